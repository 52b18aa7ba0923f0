#ifndef INCLUDED_MissionItemRewardEffectTable_H
#define INCLUDED_MissionItemRewardEffectTable_H

#include "shared/core/CrcString.h"

#include <map>

class LocalEventContext;

// The names of "system/mission_item_reward_effect_table.xml": form "MIRE", chunk "0000" of
// key and value strings; a repeated key keeps the later value. The client loads it and looks
// nothing up in it. A missing file or an unknown version is fatal.
class MissionItemRewardEffectTable
{
public:
	typedef std::map<CrcString, CrcString> Map;

	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "MissionItemRewardEffectTable", and the table's event context.
	static void install();

	static Map const & getEffects();

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
