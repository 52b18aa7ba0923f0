/*
 * Fills in the quest-offer base for offering: the keys "Quest to Offer" and "Display Icon", and
 * the verb "offers".
 */
#include "shared/quest/objectAction/OfferQuestObjectAction.h"

Tag const OfferQuestObjectAction::cms_tag = makeTag("OQOA");
char const * const OfferQuestObjectAction::cms_name = "OfferQuestObjectAction";

char const * OfferQuestObjectAction::getQuestKey() const
{
	// Names both the written value and the editor entry.
	return "Quest to Offer";
}

char const * OfferQuestObjectAction::getIconKey() const
{
	return "Display Icon";
}

char const * OfferQuestObjectAction::getVerb() const
{
	return "offers";
}
