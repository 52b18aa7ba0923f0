#ifndef INCLUDED_EnterDungeonForQuestFromCampaignObjectAction_H
#define INCLUDED_EnterDungeonForQuestFromCampaignObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/NameObjectAction.h"

// Enters a dungeon for a quest of a campaign (a dungeon category). The zone server acts on
// it; performing does nothing in the client. The editor offers an empty name, then the
// categories in table order.
//
//   FORM "EDQC" > CHUNK "0000": string "dungeon category"
class EnterDungeonForQuestFromCampaignObjectAction : public GameObjectAction<EnterDungeonForQuestFromCampaignObjectAction, NameObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	// Warns "'%s' specifies unknown dungeon category: '%s'" (owner, category).
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	std::vector<CrcString> getChoices() const override;
};

#endif
