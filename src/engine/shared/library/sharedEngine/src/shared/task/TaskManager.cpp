/*
 * Runs each task at once when made with no threads. Otherwise it gives each task the shared
 * pending counter, raises that counter and appends the task to the queue the workers share.
 */
#include "shared/task/TaskManager.h"

#include "shared/task/Task.h"

TaskManager::TaskManager(std::string const & name, int const numberOfThreads) :
	m_name(name),
	m_queue(std::make_shared<TaskThread::Queue>()),
	m_threads(),
	m_pending(std::make_shared<int>(1))
{
	for (int i = 0; i < numberOfThreads; ++i)
		m_threads.push_back(std::make_shared<TaskThread>("Task Thread", m_queue));
}

TaskManager::~TaskManager()
{
	for (std::shared_ptr<TaskThread> const & thread : m_threads)
		thread->stop();
	m_threads.clear();
	m_pending.reset();
	m_queue.reset();
}

void TaskManager::submit(std::shared_ptr<Task> const & task)
{
	// A null task is ignored.
	if (!task)
		return;

	if (m_threads.empty())
	{
		task->run();
		task->completed();
		return;
	}

	task->setCounter(m_pending);
	task->queued();
	m_queue->push_back(task);
}

std::string const & TaskManager::getName() const
{
	return m_name;
}

int TaskManager::getNumberOfThreads() const
{
	return static_cast<int>(m_threads.size());
}

int TaskManager::getNumberOfQueuedTasks() const
{
	return static_cast<int>(m_queue->size());
}

int TaskManager::getPendingCount() const
{
	return *m_pending;
}
