#ifndef INCLUDED_CharacterOptionTable_H
#define INCLUDED_CharacterOptionTable_H

#include "shared/core/CrcString.h"

#include <vector>

class LocalEventContext;
class Object;
class PlayerProperty;

// The per-character options that exist, each with its default value and how widely a
// character's value is shared, read from "system/character_options.xml" (form "COPT",
// versions "0000" to "0003") at every run of the ProjectInitializeChain and kept sorted by
// option id, the CRC of the option's name. A character's own values live with its player
// state, which asks here for everything it does not hold. A missing file or an unknown version
// is fatal. The table has an event context like the other tables but never fires on it.
class CharacterOptionTable
{
public:
	struct Row
	{
		CrcString name;
		uint32 defaultValue = 0;
		// Kept as read; nothing in the client asks it.
		bool flag = true;
		// 2: not in the full baselines; 1: also in the reduced ones.
		int32 sharing = 0;
	};

	static char const * const cms_fileName;

	// The well-known options' ids.
	static uint32 const cms_disableXpGainOptionId;
	static uint32 const cms_regionalLocationOptionId;
	static uint32 const cms_autoAdvancementOptionId;
	static uint32 const cms_rejectGiftsOptionId;
	static uint32 const cms_rejectGuildInvitesOptionId;
	static uint32 const cms_disableGuildChatOptionId;
	static uint32 const cms_displayOverheadInfoSelfOptionId;
	static uint32 const cms_displayOverheadInfoOtherOptionId;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "CharacterOptionTable", and the table's event context.
	static void install();

	// An id no row has is no error: no option, default 0, sharing 0.
	static bool hasOption(uint32 optionId);
	static uint32 getDefaultValue(uint32 optionId);
	static int32 getSharing(uint32 optionId);
	// The object's value through its player property; the default for an object without one.
	static int32 getValue(Object & object, uint32 optionId);
	// The same for a player property found once for many reads (null: the default).
	static int32 getValue(PlayerProperty const * player, uint32 optionId);
	static bool isOptionSet(Object & object, uint32 optionId);
	// The same; the default for a null object.
	static int32 getValueOrDefault(Object * object, uint32 optionId);
	static bool isOptionSet(Object * object, uint32 optionId);
	// Appends every name, in option-id order.
	static void getOptionNames(std::vector<CrcString> & names);

	static uint32 getRegionalLocationOptionId();
	static uint32 getAutoAdvancementOptionId();
	static uint32 getDisplayOverheadInfoSelfOptionId();
	static uint32 getDisplayOverheadInfoOtherOptionId();

	// In option-id order.
	static std::vector<Row> const & getRows();

	// Null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
