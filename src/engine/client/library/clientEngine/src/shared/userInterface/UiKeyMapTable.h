#ifndef INCLUDED_UiKeyMapTable_H
#define INCLUDED_UiKeyMapTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <functional>
#include <vector>

class DataFileReadInterface;
class LocalEventContext;
class UiParameterInterface;
struct WindowEvent;

// Key presses as UI events, read from "system/uikeymap_table.xml" when the InitializeChain
// runs: per key code, the events to send when the key goes down and when it comes up. A
// page asks hasKeyMapping before its controls see a key event; when the key is mapped for
// its domain it consumes the event and lets processKeyEvent send at most one UI event.
class UiKeyMapTable
{
public:
	// Asked with each candidate event; true passes over it. An empty predicate skips nothing.
	typedef std::function<bool(CrcString const & event)> SkipPredicate;

	struct Entry
	{
		std::vector<CrcString> pressEvents;
		std::vector<CrcString> releaseEvents;
	};

	static char const * const cms_fileName;

	// Puts the loader and the remove step, both "UiKeyMapTable", on the InitializeChain and
	// the ExitChain, and makes the table's event context.
	static void install();
	// Reads the file (a missing file or an unknown version is fatal), then raises
	// "FileResourceChangedEvent" on the table's context.
	static void load();
	// Reads the form "UIKM" at the reader's position, replacing the map.
	static void read(DataFileReadInterface & reader);

	static bool hasKeyMapping(int32 keyCode, CrcString const & domain, SkipPredicate const & skip);
	static void processKeyEvent(WindowEvent const & event, UiParameterInterface & parameterInterface, CrcString const & domain, SkipPredicate const & skip);
	// "_all" holds everything; otherwise a global prefix or one of the domain's own.
	static bool isEventInDomain(CrcString const & event, CrcString const & domain);

	// Null when the key has no entry.
	static Entry const * findEntry(int32 keyCode);
	static int getNumberOfKeys();
	// Null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void remove();
};

#endif
