#ifndef INCLUDED_ProjectInitializeChain_H
#define INCLUDED_ProjectInitializeChain_H

#include "shared/core/CallChain.h"

#include <string>
#include <vector>

// The game's own ordered list of table loaders. The game library's tables and then the
// client game's register here at set-up; the loading window runs every entry, in order, one
// asset request each, after every login, so the tables are read afresh for each session.
// Entries stay until the exit chain takes the set-up down. Like the engine's chains, an entry is its function and its name
// pointer: adding the same pair twice is fatal, the same function under another name is not.
class ProjectInitializeChain
{
public:
	// Registers the chain's memory-tracking system.
	static void install();
	// Forgets every entry; on the exit chain once installed.
	static void remove();

	static void add(CallChain::Function function, char const * name);
	static int getNumberOfEntries();
	// The entries' names in registration order.
	static std::vector<std::string> getEntryNames();
	// Calls the entry at an index of registration order (0 to getNumberOfEntries() - 1).
	static void runEntry(int index);
};

#endif
