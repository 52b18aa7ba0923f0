#ifndef INCLUDED_LockGuard_H
#define INCLUDED_LockGuard_H

// The lock object that shared services (reports, logs, block pools) keep, and its scope
// guard. All engine work runs on the main thread, so neither locks anything; they mark
// where a threaded build would need real locks.
class Mutex
{
public:
	Mutex() = default;
	Mutex(Mutex const &) = delete;
	Mutex & operator=(Mutex const &) = delete;

	void lock() {}
	void unlock() {}
};

// Holds its lock from construction to the end of its scope. Written for any lock with lock
// and unlock, so that its scope can be observed with a lock that counts.
template <typename Lock>
class LockGuard
{
public:
	explicit LockGuard(Lock & lock) : m_lock(lock) { m_lock.lock(); }
	~LockGuard() { m_lock.unlock(); }
	LockGuard(LockGuard const &) = delete;
	LockGuard & operator=(LockGuard const &) = delete;

private:
	Lock & m_lock;
};

#endif
