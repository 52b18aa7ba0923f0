#ifndef INCLUDED_ContentEventTable_H
#define INCLUDED_ContentEventTable_H

#include "shared/core/CrcString.h"
#include "shared/time/Timestamp.h"

#include <vector>

class LocalEventContext;

// The dated content events of "system/content_event_table.xml" (form "COEV", version form
// "0000" or "0001", one form "INFO" per event): each a key, a start and an end date, a chance,
// an optional required ability effect, an object to spawn and the object templates it
// allows. Only server-side applications install it; the client never does, and nothing in it
// reads the records. A missing file or an unknown version is fatal.
class ContentEventTable
{
public:
	struct ContentEvent
	{
		CrcString key;
		Timestamp startDate;
		Timestamp endDate;
		float chance = 0.0f;
		// Empty in version "0000" files.
		CrcString requiredAbilityEffectTemplate;
		CrcString spawnObjectTemplate;
		std::vector<CrcString> allowedObjectTemplateForms;
		std::vector<CrcString> allowedObjectTemplates;
	};

	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "ContentEventTable", and the table's event context.
	static void install();

	// In file order.
	static std::vector<ContentEvent> const & getContentEvents();

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
