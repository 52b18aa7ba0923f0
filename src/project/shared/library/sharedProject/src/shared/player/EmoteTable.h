#ifndef INCLUDED_EmoteTable_H
#define INCLUDED_EmoteTable_H

#include "shared/core/CrcString.h"

#include <vector>

class LocalEventContext;

// The emotes a character can perform, in groups, read from "system/emote_table.xml" (form
// "EMOT", version form "0000") at every run of the ProjectInitializeChain. The first group,
// from chunk "FGRP", is free and has no name; each further group comes from one chunk "PGRP"
// and is named after the account flag that unlocks it. The client names an emote to the
// server only by its group's index and its own index in the group, so both follow file order.
// A missing file or an unknown version is fatal.
class EmoteTable
{
public:
	struct Emote
	{
		CrcString icon;
		// Kept as read; nothing in the client asks it.
		CrcString auxiliaryName;
		CrcString name;
	};

	struct Group
	{
		// Empty for the free group.
		CrcString name;
		std::vector<Emote> emotes;
	};

	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "EmoteTable", and the table's event context.
	static void install();

	// By group index; once loaded, group 0 is the free group.
	static std::vector<Group> const & getEmotes();

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
