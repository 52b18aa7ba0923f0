/*
 * Holds the one task manager that submit forwards to. install builds it with zero worker threads
 * unless task threads are asked for, in which case the config count is used. It also puts remove
 * on the ExitChain, and remove drops the pointer; isInstalled and getNumberOfThreads read that
 * same pointer.
 */
#include "shared/core/ClientAlterTaskManager.h"

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/ErrorReporter.h"
#include "shared/task/TaskManager.h"

namespace ClientAlterTaskManagerNamespace
{
	std::shared_ptr<TaskManager> ms_taskManager;
}

using namespace ClientAlterTaskManagerNamespace;

void ClientAlterTaskManager::install(bool const useTaskThreads)
{
	int const numberOfThreads = useTaskThreads ? ConfigFile::getKeyInt("ClientEngine/ClientAlterTaskManager", "numberOfTaskThreads", 2) : 0;
	ms_taskManager = std::make_shared<TaskManager>("ClientAlterTaskManager", numberOfThreads);
	ExitChain::add(remove, "ClientAlterTaskManager");
}

void ClientAlterTaskManager::remove()
{
	ms_taskManager.reset();
}

bool ClientAlterTaskManager::isInstalled()
{
	return ms_taskManager != nullptr;
}

int ClientAlterTaskManager::getNumberOfThreads()
{
	// When not installed this reads as 0, the same as an install without task threads.
	return ms_taskManager ? ms_taskManager->getNumberOfThreads() : 0;
}

void ClientAlterTaskManager::submit(std::shared_ptr<Task> const & task)
{
	// Submitting before install or after remove stops here rather than calling through a null
	// pointer.
	FATAL(!ms_taskManager, ("ClientAlterTaskManager not installed"));
	ms_taskManager->submit(task);
}
