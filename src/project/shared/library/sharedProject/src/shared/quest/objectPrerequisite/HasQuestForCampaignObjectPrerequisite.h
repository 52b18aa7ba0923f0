#ifndef INCLUDED_HasQuestForCampaignObjectPrerequisite_H
#define INCLUDED_HasQuestForCampaignObjectPrerequisite_H

#include "shared/objectPrerequisite/GameObjectPrerequisite.h"
#include "shared/objectPrerequisite/NameObjectPrerequisite.h"

// Whether the object holds a quest for a campaign (a dungeon category). Only the zone server
// knows the player's quests, so it never holds in the client. The editor offers an empty
// name, then the categories in table order.
//
//   FORM "HQFC" > CHUNK "0000": string (no value name)
class HasQuestForCampaignObjectPrerequisite : public GameObjectPrerequisite<HasQuestForCampaignObjectPrerequisite, NameObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
	// Warns "'%s' specifies unknown dungeon category: '%s'" (owner, category).
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	char const * getWrittenKey() const override;
	std::vector<CrcString> getChoices() const override;
};

#endif
