#ifndef INCLUDED_GameEventTable_H
#define INCLUDED_GameEventTable_H

#include "shared/core/CrcString.h"

#include <vector>

class LocalEventContext;

// The named game events the game knows, read from "system/gameevent_table.xml" (form "GEVT",
// chunk "0000": one name after another) at every run of the ProjectInitializeChain and kept
// sorted by text. The client reports a game event to the zone server only when its name is
// listed. A missing file or an unknown version is fatal.
class GameEventTable
{
public:
	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "GameEventTable", and the table's event context.
	static void install();

	static std::vector<CrcString> const & getGameEvents();
	// The first name (in sorted order) of that CRC; the shared empty name when none has it.
	static CrcString const & findGameEvent(uint32 crc);
	// Warns "%s: unknown game event '%s'" (owner, name) when a non-empty name is not listed.
	static void validateGameEvent(CrcString const & name, CrcString const & owner);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
