#ifndef INCLUDED_OfferQuestCompletionObjectAction_H
#define INCLUDED_OfferQuestCompletionObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/quest/objectAction/QuestOfferObjectAction.h"

// Offers the player the completion of a quest, with an icon and a display name.
//
//   FORM "OQCA" > CHUNK "0000": string "Quest to Complete", string "Portrait Icon", string "Display Name"
class OfferQuestCompletionObjectAction : public GameObjectAction<OfferQuestCompletionObjectAction, QuestOfferObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	char const * getQuestKey() const override;
	char const * getIconKey() const override;
	char const * getVerb() const override;
};

#endif
