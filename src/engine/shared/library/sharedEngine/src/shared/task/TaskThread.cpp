/*
 * Holds the queue it shares with its manager; stop and run do nothing.
 */
#include "shared/task/TaskThread.h"

#include "shared/task/Task.h"

TaskThread::TaskThread(std::string const & name, std::shared_ptr<Queue> const & queue) :
	Thread(name),
	m_queue(queue)
{
}

TaskThread::~TaskThread() = default;

void TaskThread::stop()
{
}

void TaskThread::run()
{
}
