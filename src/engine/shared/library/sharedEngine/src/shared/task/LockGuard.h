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

class LockGuard
{
public:
	explicit LockGuard(Mutex & mutex) : m_mutex(mutex) { m_mutex.lock(); }
	~LockGuard() { m_mutex.unlock(); }
	LockGuard(LockGuard const &) = delete;
	LockGuard & operator=(LockGuard const &) = delete;

private:
	Mutex & m_mutex;
};

#endif
