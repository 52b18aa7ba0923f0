#ifndef INCLUDED_AbilityTimerTable_H
#define INCLUDED_AbilityTimerTable_H

#include "shared/core/CrcString.h"

#include <vector>

class LocalEventContext;

// The names of the recharge timers that ability templates and object actions may use, read
// from "system/abilitytimer_table.xml" (form "ATMT", chunk "0000": one name after another) at
// every run of the ProjectInitializeChain. A timer runs under the CRC-32C of its name, so
// abilities that name one timer share its cool-down. The first entry is always "<unique>",
// which an ability template uses for a timer of its own (keyed by the template's file name);
// the file's names follow in file order, duplicates and empty names included. A missing file
// or an unknown version is fatal.
class AbilityTimerTable
{
public:
	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "AbilityTimerTable", and the table's event context.
	static void install();
	static void load();
	// Empties the list, "<unique>" too.
	static void remove();

	// "<unique>".
	static CrcString const & getUniqueTimerName();
	// The editors' choices of a recharge timer's name.
	static std::vector<CrcString> const & getTimerNames();
	// Warns "[%s] references bad ability timer [%s]" (context, timer) when no entry equals the
	// name; letter case counts.
	static void validateTimer(CrcString const & timerName, CrcString const & contextName);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();
};

#endif
