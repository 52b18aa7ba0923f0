#include "shared/resource/ResourceListManager.h"

#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/resource/ResourceList.h"

#include <set>
#include <vector>

namespace ResourceListManagerNamespace
{
	// Lists held in static pointers die during static destruction; the set must outlive them.
	std::set<ResourceList *> & getResourceLists()
	{
		static std::set<ResourceList *> * const lists = new std::set<ResourceList *>;
		return *lists;
	}

	// A list may be made or destroyed by what an operation on another list does: the
	// operation walks a copy and skips the lists that are gone by their turn.
	template <typename Operation>
	void forEachResourceList(Operation const & operation)
	{
		std::set<ResourceList *> const & lists = getResourceLists();
		std::vector<ResourceList *> const copy(lists.begin(), lists.end());
		for (ResourceList * const list : copy)
			if (lists.find(list) != lists.end())
				operation(*list);
	}

	bool ms_resourceListManagerDebugReport = false;
	bool ms_resourceListManagerDebugLog = false;
}

using namespace ResourceListManagerNamespace;

void ResourceListManager::install()
{
	DebugFlags::registerFlag(ms_resourceListManagerDebugReport, "SharedEngine/ResourceListManager", "debugReport", ResourceListManager::debugReport);
	DebugFlags::registerFlag(ms_resourceListManagerDebugLog, "SharedEngine/ResourceListManager", "debugLog", ResourceListManager::debugLog);
	ExitChain::add(ResourceListManager::remove, "ResourceListManager");
}

void ResourceListManager::remove()
{
	DebugFlags::unregisterFlag(ms_resourceListManagerDebugReport);
	DebugFlags::unregisterFlag(ms_resourceListManagerDebugLog);
}

void ResourceListManager::registerList(ResourceList * const list)
{
	getResourceLists().insert(list);
}

void ResourceListManager::unregisterList(ResourceList * const list)
{
	getResourceLists().erase(list);
}

int ResourceListManager::getNumberOfLists()
{
	return static_cast<int>(getResourceLists().size());
}

void ResourceListManager::releaseCachedResources()
{
	forEachResourceList([](ResourceList & list) { list.releaseCachedResources(); });
}

void ResourceListManager::reloadAll()
{
	forEachResourceList([](ResourceList & list) { list.reloadAll(); });
}

void ResourceListManager::debugReport()
{
	forEachResourceList([](ResourceList & list) { list.debugReport(); });
}

void ResourceListManager::debugLog()
{
	forEachResourceList([](ResourceList & list) { list.debugLog(); });
	ms_resourceListManagerDebugLog = false;
}
