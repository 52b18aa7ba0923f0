#ifndef INCLUDED_TaskManager_H
#define INCLUDED_TaskManager_H

#include "shared/task/TaskThread.h"

#include <memory>
#include <string>
#include <vector>

class Task;

// Hands tasks to worker threads, or, made without threads (as the client makes it), runs
// each task at once on the submitting thread.
class TaskManager
{
public:
	TaskManager(std::string const & name, int numberOfThreads);
	virtual ~TaskManager();
	TaskManager(TaskManager const &) = delete;
	TaskManager & operator=(TaskManager const &) = delete;

	void submit(std::shared_ptr<Task> const & task);

	std::string const & getName() const;
	int getNumberOfThreads() const;
	// Tasks waiting for a worker (only ever non-zero with threads).
	int getNumberOfQueuedTasks() const;
	// Starts at 1; each queued task adds one until it completes.
	int getPendingCount() const;

private:
	std::string const m_name;
	std::shared_ptr<TaskThread::Queue> m_queue;
	std::vector<std::shared_ptr<TaskThread>> m_threads;
	std::shared_ptr<int> m_pending;
};

#endif
