#ifndef INCLUDED_Thread_H
#define INCLUDED_Thread_H

#include <string>

// The base of the engine's threads. The engine starts none: every body is empty, and the
// interface stays so that code is written for a pool.
class Thread
{
public:
	explicit Thread(std::string const & name);
	virtual ~Thread();
	Thread(Thread const &) = delete;
	Thread & operator=(Thread const &) = delete;

	virtual void stop();
	virtual void run();

	std::string const & getName() const;

private:
	std::string const m_name;
};

#endif
