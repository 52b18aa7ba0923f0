/*
 * A fixed-size stack of the files being loaded, each with the list loading it, is pushed by the
 * AutoFetch constructor and popped by its destructor. The top is therefore the innermost load, and
 * a push can scan the entries below it for the same list and name. The module also holds the
 * validate debug flag and the fetch-allowed switch. Each ResourceList registers with
 * ResourceListManager from its construction to its destruction.
 */
#include "shared/resource/ResourceList.h"

#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/ResourceListManager.h"

namespace ResourceListNamespace
{
	int const ms_maximumNumberOfFileNames = 256;

	struct LoadingEntry
	{
		CrcString name;
		ResourceList const * list = nullptr;
	};

	// Made on first use and never destroyed: loads may run during static destruction.
	struct LoadingStack
	{
		// Indexed by top: slots below top are live loads, outermost first, and slots at or above
		// it are unused.
		LoadingEntry entries[ms_maximumNumberOfFileNames];
		int top = 0;
	};

	LoadingStack & getLoadingStack()
	{
		static LoadingStack * const stack = new LoadingStack;
		return *stack;
	}

	CrcString const & getNullFileName()
	{
		// Made on the heap and never destroyed, like the stack, so the returned reference stays
		// valid during static destruction.
		static CrcString const * const name = new CrcString("<null>");
		return *name;
	}

	bool ms_fetchAllowed = false;
	bool ms_resourceListValidate = false;

	// "a -> b -> a": the files from the first load of the name to the innermost one, then the name.
	std::string describeLoadingCycle(LoadingStack const & stack, int const first, CrcString const & name)
	{
		std::string chain;
		// With "a" at index 0 and "b" at index 1, and name "a" found at index 0, the result is "a
		// -> b -> a".
		for (int i = first; i < stack.top; ++i)
		{
			chain += stack.entries[i].name.getStdString();
			chain += " -> ";
		}
		chain += name.getStdString();
		return chain;
	}
}

using namespace ResourceListNamespace;

ResourceList::AutoFetch::AutoFetch(CrcString const & name, ResourceList const * const list)
{
	LoadingStack & stack = getLoadingStack();
	FATAL(stack.top >= ms_maximumNumberOfFileNames, ("ResourceList::AutoFetch: Out of fileName handles.  Increase ResourceListNamespace::ms_maximumNumberOfFileNames (%d)", ms_maximumNumberOfFileNames));

	// Loading a name that the same list is still loading would never end: the cache only
	// learns of a resource once it is made.
	if (list)
	{
		// A push without a list skips the scan, so a load bracketed without a list is never
		// reported as a cycle.
		std::string const cycle = describeCycle(name, list);
		FATAL(!cycle.empty(), ("ResourceList::AutoFetch: %s refers back to itself through %s: %s", name.getString(), list->getName(), cycle.c_str()));
	}

	// The push happens only after both checks, so a fatal report leaves the stack as it was.
	LoadingEntry & entry = stack.entries[stack.top];
	entry.name = name;
	entry.list = list;
	++stack.top;
}

ResourceList::AutoFetch::~AutoFetch() noexcept(false)
{
	LoadingStack & stack = getLoadingStack();
	FATAL(stack.top <= 0, ("ResourceList::AutoFetch: Push/pop mismatch with fileName handles."));
	--stack.top;
	LoadingEntry & entry = stack.entries[stack.top];
	entry.name.clear();
	entry.list = nullptr;
}

CrcString const & ResourceList::AutoFetch::getCurrentFileName()
{
	LoadingStack const & stack = getLoadingStack();
	return stack.top > 0 ? stack.entries[stack.top - 1].name : getNullFileName();
}

int ResourceList::AutoFetch::getDepth()
{
	return getLoadingStack().top;
}

int ResourceList::AutoFetch::getMaximumDepth()
{
	return ms_maximumNumberOfFileNames;
}

std::string ResourceList::AutoFetch::describeCycle(CrcString const & name, ResourceList const * const list)
{
	LoadingStack const & stack = getLoadingStack();
	for (int i = 0; i < stack.top; ++i)
	{
		LoadingEntry const & entry = stack.entries[i];
		// Both the list and the name must match, so the same file nested under a different list is
		// allowed. The scan runs from the bottom, so the chain starts at the outermost load of the
		// name.
		if (entry.list == list && entry.name == name)
			return describeLoadingCycle(stack, i, name);
	}
	return std::string();
}

void ResourceList::install()
{
	DebugFlags::registerFlag(ms_resourceListValidate, "SharedEngine/ResourceList", "validate");
	ExitChain::add(ResourceList::remove, "ResourceList");
}

void ResourceList::remove()
{
	DebugFlags::unregisterFlag(ms_resourceListValidate);
}

void ResourceList::allowFetch()
{
	ms_fetchAllowed = true;
}

bool ResourceList::isFetchAllowed()
{
	return ms_fetchAllowed;
}

ResourceList::ResourceList(char const * const name) :
	m_name(name ? name : "")
{
	ResourceListManager::registerList(this);
}

ResourceList::~ResourceList()
{
	ResourceListManager::unregisterList(this);
}

char const * ResourceList::getName() const
{
	return m_name.c_str();
}
