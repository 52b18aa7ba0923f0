#ifndef INCLUDED_TaskThread_H
#define INCLUDED_TaskThread_H

#include "shared/task/Thread.h"

#include <deque>
#include <memory>

class Task;

// A worker of a TaskManager, sharing its queue. Never started in this engine.
class TaskThread : public Thread
{
public:
	typedef std::deque<std::shared_ptr<Task>> Queue;

	TaskThread(std::string const & name, std::shared_ptr<Queue> const & queue);
	~TaskThread() override;

	void stop() override;
	void run() override;

private:
	std::shared_ptr<Queue> m_queue;
};

#endif
