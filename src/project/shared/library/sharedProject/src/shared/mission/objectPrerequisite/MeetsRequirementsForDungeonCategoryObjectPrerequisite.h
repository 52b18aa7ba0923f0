#ifndef INCLUDED_MeetsRequirementsForDungeonCategoryObjectPrerequisite_H
#define INCLUDED_MeetsRequirementsForDungeonCategoryObjectPrerequisite_H

#include "shared/objectPrerequisite/GameObjectPrerequisite.h"
#include "shared/objectPrerequisite/NameObjectPrerequisite.h"

// Whether the campaigns table opens a dungeon category (a campaign) to the object: its level
// and the campaign it requires. A category the table lacks is shut. The editor offers an
// empty name, then the categories in table order.
//
//   FORM "MRDC" > CHUNK "0000": string "dungeon category"
class MeetsRequirementsForDungeonCategoryObjectPrerequisite : public GameObjectPrerequisite<MeetsRequirementsForDungeonCategoryObjectPrerequisite, NameObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
	// Warns "'%s' specifies unknown dungeon category: '%s'" (owner, category).
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	std::vector<CrcString> getChoices() const override;
};

#endif
