/*
 * Tests TaskManager's two ways of handling submit, plus TaskThread's name and LockGuard's scoped
 * lock. RecordingTask appends each hook call to a caller's string, so a test reads the order in
 * which the manager called run, onQueued and onCompleted. With zero threads submit runs and
 * completes the task before returning; with threads it only queues it, and completion waits for
 * completed() to be called. A Task::Counter is a shared int that completion decrements, and the
 * manager's pending count reads 1 when nothing is outstanding.
 */
#include "shared/task/LockGuard.h"
#include "shared/task/Task.h"
#include "shared/task/TaskManager.h"

#include <gtest/gtest.h>

#include <string>

namespace TaskManagerTestNamespace
{
	class RecordingTask : public Task
	{
	public:
		// Keeps a reference to the caller's log, so that string must outlive the task; without a
		// counter argument the task has an empty Counter.
		explicit RecordingTask(std::string & log, Counter const & counter = Counter()) : Task(counter), m_log(log) {}
		void run() override { m_log += "run "; }
		void onQueued() override { m_log += "queued "; }
		// Prints the counter as seen inside onCompleted, or - for a task without one; the first
		// test uses this to show the value is still 1 during the hook.
		void onCompleted() override { m_log += "completed(" + (getCounter() ? std::to_string(*getCounter()) : std::string("-")) + ") "; }
	private:
		std::string & m_log;
	};
}

using namespace TaskManagerTestNamespace;

TEST(TaskManager, withoutThreadsATaskHasRunAndCompletedWhenSubmitReturns)
{
	TaskManager manager("ClientAlterTaskManager", 0);
	EXPECT_EQ(manager.getName(), "ClientAlterTaskManager");
	EXPECT_EQ(manager.getNumberOfThreads(), 0);

	std::string log;
	Task::Counter const counter = std::make_shared<int>(1);
	manager.submit(std::make_shared<RecordingTask>(log, counter));
	// The counter drops after onCompleted, exactly once.
	EXPECT_EQ(log, "run completed(1) ");
	EXPECT_EQ(*counter, 0);
	EXPECT_EQ(manager.getNumberOfQueuedTasks(), 0);
	// One is the reading with no task outstanding; the threaded test shows 2 while one task waits.
	EXPECT_EQ(manager.getPendingCount(), 1);

	log.clear();
	manager.submit(std::make_shared<RecordingTask>(log));
	EXPECT_EQ(log, "run completed(-) ");
	// A null task is accepted and returns without any effect the test can see.
	manager.submit(nullptr);
}

TEST(TaskManager, withThreadsATaskIsCountedAndQueued)
{
	TaskManager manager("pool", 2);
	EXPECT_EQ(manager.getNumberOfThreads(), 2);

	std::string log;
	std::shared_ptr<RecordingTask> const task = std::make_shared<RecordingTask>(log);
	manager.submit(task);
	// At submit only onQueued runs; run has not been logged when submit returns.
	EXPECT_EQ(log, "queued ");
	EXPECT_EQ(manager.getNumberOfQueuedTasks(), 1);
	EXPECT_EQ(manager.getPendingCount(), 2);
	// The task now counts against the manager.
	task->completed();
	// Calling completed() by hand brings the pending count back to 1.
	EXPECT_EQ(manager.getPendingCount(), 1);
}

TEST(TaskThread, isNamedAndDoesNothing)
{
	// Given a fresh empty queue, run returns and stop follows with no task logged or run.
	TaskThread thread("Task Thread", std::make_shared<TaskThread::Queue>());
	thread.run();
	thread.stop();
	EXPECT_EQ(thread.getName(), "Task Thread");
}

namespace TaskManagerTestNamespace
{
	// Records when it is taken and given back.
	class RecordingLock
	{
	public:
		explicit RecordingLock(std::string & log) : m_log(log) {}
		void lock() { m_log += "lock "; }
		void unlock() { m_log += "unlock "; }

	private:
		std::string & m_log;
	};
}

TEST(LockGuard, guardsAScope)
{
	std::string log;
	RecordingLock lock(log);
	{
		// The guard calls lock on construction and unlock when the enclosing block ends, as the
		// log shows.
		LockGuard const guard(lock);
		EXPECT_EQ(log, "lock ");
		log += "work ";
	}
	EXPECT_EQ(log, "lock work unlock ");
}
