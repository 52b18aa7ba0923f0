#ifndef INCLUDED_CallChain_H
#define INCLUDED_CallChain_H

#include <string>
#include <vector>

// An ordered list of {function, name} pairs: the shape of the exit, initialize and reset
// chains. Two entries are the same when both the function and the name pointer are
// identical; names are literals and are not copied.
class CallChain
{
public:
	typedef void (*Function)();

	struct Entry
	{
		Function function;
		char const * name;
	};

	explicit CallChain(char const * chainName);

	void add(Function function, char const * name);
	bool contains(Function function, char const * name) const;
	int getNumberOfEntries() const;
	// The entries' names in registration order, for the tests of what a set-up registers.
	std::vector<std::string> getEntryNames() const;

	// Last-registered first; each entry is taken off before it is called, so the chain ends
	// empty and an entry added while it runs is called too.
	void runAndEmptyInReverse();
	// First-registered first over the entries present when the run starts; they stay.
	void runInOrder();
	// The one entry at an index of registration order; an index outside the chain is fatal.
	void runEntry(int index);
	void clear();

private:
	char const * const m_chainName;
	std::vector<Entry> m_entries;
};

class ExitChain
{
public:
	static void add(CallChain::Function function, char const * name);
	static void run();
	static bool isOnChain(CallChain::Function function, char const * name);
	static int getNumberOfEntries();
	// In registration order: the reverse of the order in which they run.
	static std::vector<std::string> getEntryNames();
};

class InitializeChain
{
public:
	static void add(CallChain::Function function, char const * name);
	static void run();
	static bool isOnChain(CallChain::Function function, char const * name);
	static int getNumberOfEntries();
	static std::vector<std::string> getEntryNames();
	// The engine's removal forgets the entries of the parts it took down.
	static void clear();
};

class ResetChain
{
public:
	static void add(CallChain::Function function, char const * name);
	static void run();
	static bool isOnChain(CallChain::Function function, char const * name);
	static int getNumberOfEntries();
	// The engine's removal forgets the entries of the parts it took down.
	static void clear();
};

#endif
