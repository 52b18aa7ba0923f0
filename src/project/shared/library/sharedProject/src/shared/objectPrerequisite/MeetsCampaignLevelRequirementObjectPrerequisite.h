#ifndef INCLUDED_MeetsCampaignLevelRequirementObjectPrerequisite_H
#define INCLUDED_MeetsCampaignLevelRequirementObjectPrerequisite_H

#include "shared/objectPrerequisite/GameObjectPrerequisite.h"
#include "shared/objectPrerequisite/NameObjectPrerequisite.h"

// Whether the object's level ("GetLevelQuery", 0 when nobody answers) reaches a dungeon
// category's campaign level requirement: its recommended minimum level less the configured
// level requirement allowance. A category the table lacks counts with the default minimum
// level 1. The editor offers an empty name, then the categories in table order.
//
//   FORM "MCLR" > CHUNK "0000": string "dungeon category"
class MeetsCampaignLevelRequirementObjectPrerequisite : public GameObjectPrerequisite<MeetsCampaignLevelRequirementObjectPrerequisite, NameObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
	// Warns "'%s' specifies unknown dungeon category: '%s'" (owner, category) while the
	// category table holds categories.
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	std::vector<CrcString> getChoices() const override;
};

#endif
