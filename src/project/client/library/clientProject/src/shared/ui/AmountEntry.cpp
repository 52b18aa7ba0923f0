/*
 * Opens a number-keyboard prompt for a resource amount behind the caller's text-entry flag, lowers
 * that flag again, and reads how much of a resource the player carries through the player queries.
 */
#include "shared/ui/AmountEntry.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/player/PlayerEvents.h"

#include "shared/object/Object.h"

#include <string>

bool AmountEntry::open(bool * const textEntryOpen, Resource const resource, ClientBridge::TextCallback const & callback)
{
	if (!textEntryOpen || *textEntryOpen)
		return false;
	// Any resource other than gold or health potions gets the mana-potion prompt.
	std::string const & prompt = resource == R_gold ? ClientGameConfig::getEnterGoldAmountText() : resource == R_healthPotions ? ClientGameConfig::getEnterHealthPotionAmountText() : ClientGameConfig::getEnterManaPotionAmountText();
	*textEntryOpen = true;
	// The entry starts empty and accepts at most 10 characters.
	ClientBridge::requestTextInput(ClientBridge::TIF_numberKeyboard, std::string(), prompt, 10, false, callback);
	return true;
}

void AmountEntry::close(bool * const textEntryOpen)
{
	if (textEntryOpen)
		*textEntryOpen = false;
}

int32 AmountEntry::getCarried(Object & player, Resource const resource)
{
	switch (resource)
	{
	case R_gold:
		return GetCashQuery::ask(player, 0);
	case R_healthPotions:
		return GetHealthPotionsQuery::ask(player, 0);
	case R_manaPotions:
		return GetManaPotionsQuery::ask(player, 0);
	}
	// A value outside the three resources reads as 0.
	return 0;
}
