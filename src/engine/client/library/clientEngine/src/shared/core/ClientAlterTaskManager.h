#ifndef INCLUDED_ClientAlterTaskManager_H
#define INCLUDED_ClientAlterTaskManager_H

#include <memory>

class Task;

// The task manager through which appearances run their update tasks. The client sets it up
// without worker threads, so every task runs at once on the submitting thread.
class ClientAlterTaskManager
{
public:
	// With task threads, "numberOfTaskThreads" of "ClientEngine/ClientAlterTaskManager" (2).
	static void install(bool useTaskThreads);
	static bool isInstalled();
	static int getNumberOfThreads();

	static void submit(std::shared_ptr<Task> const & task);

private:
	static void remove();
};

#endif
