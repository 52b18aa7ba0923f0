/*
 * Keeps ordered lists of named callbacks for three process-wide phases: exit, initialization and
 * reset. Each phase is a function-local static CallChain built on first use, and the ExitChain,
 * InitializeChain and ResetChain wrappers forward to it. The exit chain runs newest first and
 * empties itself as it goes. The other two run in order and keep their entries for later runs.
 */
#include "shared/core/CallChain.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/MemorySystem.h"

namespace CallChainNamespace
{
	CallChain & getExitChain()
	{
		static CallChain chain("ExitChain");
		return chain;
	}

	CallChain & getInitializeChain()
	{
		static CallChain chain("InitializeChain");
		return chain;
	}

	CallChain & getResetChain()
	{
		static CallChain chain("ResetChain");
		return chain;
	}
}

using namespace CallChainNamespace;

CallChain::CallChain(char const * const chainName) :
	m_chainName(chainName),
	m_entries()
{
}

void CallChain::add(Function const function, char const * const name)
{
	// The same function under the same name may be added only once; the same function under
	// another name is allowed.
	FATAL(contains(function, name), ("%s::add: %s is already on the %s", m_chainName, name, m_chainName));
	m_entries.push_back(Entry{function, name});
}

bool CallChain::contains(Function const function, char const * const name) const
{
	for (Entry const & entry : m_entries)
		if (entry.function == function && entry.name == name)
			return true;
	return false;
}

int CallChain::getNumberOfEntries() const
{
	return static_cast<int>(m_entries.size());
}

std::vector<std::string> CallChain::getEntryNames() const
{
	std::vector<std::string> names;
	names.reserve(m_entries.size());
	for (Entry const & entry : m_entries)
		names.emplace_back(entry.name);
	return names;
}

void CallChain::runAndEmptyInReverse()
{
	while (!m_entries.empty())
	{
		// The entry is copied and popped before the call. A callback that adds to the chain
		// therefore neither disturbs this entry nor is missed: the new entry runs next, before the
		// older ones.
		Entry const entry = m_entries.back();
		m_entries.pop_back();
		entry.function();
	}
}

void CallChain::runInOrder()
{
	// Entries added while running wait for the next run.
	std::vector<Entry> const entries = m_entries;
	for (Entry const & entry : entries)
		entry.function();
}

void CallChain::runEntry(int const index)
{
	FATAL(index < 0 || index >= getNumberOfEntries(), ("%s::runEntry: index %d is outside the %d entries", m_chainName, index, getNumberOfEntries()));
	m_entries[static_cast<size_t>(index)].function();
}

void CallChain::clear()
{
	m_entries.clear();
}

void ExitChain::add(CallChain::Function const function, char const * const name)
{
	getExitChain().add(function, name);
}

void ExitChain::run()
{
	// Running the exit chain leaves it empty, so a second run does nothing.
	getExitChain().runAndEmptyInReverse();
}

bool ExitChain::isOnChain(CallChain::Function const function, char const * const name)
{
	return getExitChain().contains(function, name);
}

int ExitChain::getNumberOfEntries()
{
	return getExitChain().getNumberOfEntries();
}

std::vector<std::string> ExitChain::getEntryNames()
{
	return getExitChain().getEntryNames();
}

void InitializeChain::add(CallChain::Function const function, char const * const name)
{
	getInitializeChain().add(function, name);
}

void InitializeChain::run()
{
	// The scoped registration covers only the chain's run and ends when run returns.
	MemorySystem::Scoped const memorySystem(MemorySystem::registerSystem("InitializeChain"));
	getInitializeChain().runInOrder();
}

bool InitializeChain::isOnChain(CallChain::Function const function, char const * const name)
{
	return getInitializeChain().contains(function, name);
}

int InitializeChain::getNumberOfEntries()
{
	return getInitializeChain().getNumberOfEntries();
}

std::vector<std::string> InitializeChain::getEntryNames()
{
	return getInitializeChain().getEntryNames();
}

void InitializeChain::clear()
{
	// Clearing drops the callbacks, so the next run does nothing until they are added again.
	getInitializeChain().clear();
}

void ResetChain::add(CallChain::Function const function, char const * const name)
{
	getResetChain().add(function, name);
}

void ResetChain::run()
{
	MemorySystem::Scoped const memorySystem(MemorySystem::registerSystem("ResetChain"));
	getResetChain().runInOrder();
}

bool ResetChain::isOnChain(CallChain::Function const function, char const * const name)
{
	return getResetChain().contains(function, name);
}

int ResetChain::getNumberOfEntries()
{
	return getResetChain().getNumberOfEntries();
}

void ResetChain::clear()
{
	getResetChain().clear();
}
