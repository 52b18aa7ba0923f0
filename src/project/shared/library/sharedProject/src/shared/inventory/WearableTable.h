#ifndef INCLUDED_WearableTable_H
#define INCLUDED_WearableTable_H

#include "shared/core/CrcString.h"

#include <utility>
#include <vector>

class LocalEventContext;

// The wearables that items put on, read from the spreadsheet "system/wearable_table.tab" at
// every run of the ProjectInitializeChain. Row 0 is the header: its cells from column 4 on
// each name a wearer group, the wearer object templates joined by "|". Every other row is
// one wearable: its name, the hardpoint it is attached at, the animation-state modifier that
// equipping it adds, its default object template, then per wearer group the object template
// to attach (an empty cell takes the default). A wearable named in two rows takes the later
// row's hardpoint and modifier but keeps the earlier row's object templates. A missing file,
// or a row whose number of cells differs from the header's, is fatal.
class WearableTable
{
public:
	// The hardpoint name and the object template name to attach.
	typedef std::pair<CrcString const &, CrcString const &> Attachment;

	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "WearableTable", and the table's event context.
	static void install();
	// Reads the file again; the ProjectInitializeChain's entry.
	static void load();
	// Empties the table and releases its event context.
	static void remove();

	// From the first group, in column order, that holds the wearer; two empty names when the
	// wearable is not in the table or the wearer in no group. The names live until the next load.
	static Attachment getWearableAttachment(CrcString const & wearerObjectTemplateName, CrcString const & wearableName);
	// Empty when the wearable is not in the table.
	static CrcString const & getAnimationStateModifier(CrcString const & wearableName);
	// One empty name, then every wearable's name sorted by text: the editor's choices.
	static std::vector<CrcString> getWearableNames();
	// True for any default or group object template of any row.
	static bool isWearableObjectTemplate(CrcString const & objectTemplateName);

	// Warns "[%s] references bad wearableName [%s]" (owner, wearable) when the wearable is not
	// in the table.
	static void validateWearableName(CrcString const & wearableName, CrcString const & owner);
	// For each group's object template of the wearable: fetches it between the wearable image
	// atlas check's begin and end, and warns
	// "%s slot item [%s] references wearable [%s] with %s wearable obt [%s]" when its
	// slot-occlusion template (vanity when its name starts "property/occlusion/vanity_")
	// disagrees with the kind of slot the item goes to. Templates without one are not checked.
	static void validateVanity(CrcString const & wearableName, CrcString const & itemTemplateName, bool vanitySlot);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();
};

#endif
