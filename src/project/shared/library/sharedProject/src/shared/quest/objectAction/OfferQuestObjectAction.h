#ifndef INCLUDED_OfferQuestObjectAction_H
#define INCLUDED_OfferQuestObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/quest/objectAction/QuestOfferObjectAction.h"

// Offers the player a quest, with an icon and a display name.
//
//   FORM "OQOA" > CHUNK "0000": string "Quest to Offer", string "Display Icon", string "Display Name"
class OfferQuestObjectAction : public GameObjectAction<OfferQuestObjectAction, QuestOfferObjectAction>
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
