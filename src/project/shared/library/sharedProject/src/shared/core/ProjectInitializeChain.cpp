#include "shared/core/ProjectInitializeChain.h"

#include "shared/memory/MemoryTracker.h"

namespace ProjectInitializeChainNamespace
{
	CallChain & getChain()
	{
		static CallChain chain("ProjectInitializeChain");
		return chain;
	}

	int32 ms_memorySystemId = 0;
}

using namespace ProjectInitializeChainNamespace;

void ProjectInitializeChain::install()
{
	ms_memorySystemId = MemoryTracker::registerSystem("ProjectInitializeChain");
	// Kept for the tests, which install again in one process: the entries go when the set-up
	// is taken down, so that a set-up after it can add them again.
	if (!ExitChain::isOnChain(remove, "ProjectInitializeChain"))
		ExitChain::add(remove, "ProjectInitializeChain");
}

void ProjectInitializeChain::remove()
{
	getChain().clear();
}

void ProjectInitializeChain::add(CallChain::Function const function, char const * const name)
{
	getChain().add(function, name);
}

int ProjectInitializeChain::getNumberOfEntries()
{
	return getChain().getNumberOfEntries();
}

std::vector<std::string> ProjectInitializeChain::getEntryNames()
{
	return getChain().getEntryNames();
}

void ProjectInitializeChain::runEntry(int const index)
{
	MemoryTracker::ScopedSystem const memorySystem(ms_memorySystemId);
	getChain().runEntry(index);
}
