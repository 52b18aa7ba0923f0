/*
 * Stores the thread's name; stop and run have empty bodies.
 */
#include "shared/task/Thread.h"

Thread::Thread(std::string const & name) :
	m_name(name)
{
}

Thread::~Thread() = default;

void Thread::stop()
{
}

void Thread::run()
{
}

std::string const & Thread::getName() const
{
	return m_name;
}
