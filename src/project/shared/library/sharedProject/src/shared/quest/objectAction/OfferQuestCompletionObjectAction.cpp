/*
 * Fills in the quest-offer base for completion: the keys "Quest to Complete" and "Portrait Icon",
 * and the verb "completes" for its warnings.
 */
#include "shared/quest/objectAction/OfferQuestCompletionObjectAction.h"

Tag const OfferQuestCompletionObjectAction::cms_tag = makeTag("OQCA");
char const * const OfferQuestCompletionObjectAction::cms_name = "OfferQuestCompletionObjectAction";

char const * OfferQuestCompletionObjectAction::getQuestKey() const
{
	// Names the written quest value and its editor entry.
	return "Quest to Complete";
}

char const * OfferQuestCompletionObjectAction::getIconKey() const
{
	return "Portrait Icon";
}

char const * OfferQuestCompletionObjectAction::getVerb() const
{
	return "completes";
}
