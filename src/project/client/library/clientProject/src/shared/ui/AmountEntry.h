#ifndef INCLUDED_AmountEntry_H
#define INCLUDED_AmountEntry_H

#include "shared/core/ClientBridge.h"
#include "shared/core/Types.h"

class Object;

// The amount of gold or potions that the stash and trade helpers ask the player to type: the
// prompt of each resource on the number keyboard, behind the host's one text-entry flag, and
// what the player carries of it.
namespace AmountEntry
{
	enum Resource
	{
		R_gold,
		R_healthPotions,
		R_manaPotions
	};

	// Opens the entry unless the host has no flag or an entry is already open; true when it
	// opened. The callback gets the typed text.
	bool open(bool * textEntryOpen, Resource resource, ClientBridge::TextCallback const & callback);

	// The host's flag down, as an answered or withdrawn entry leaves it.
	void close(bool * textEntryOpen);

	int32 getCarried(Object & player, Resource resource);
}

#endif
