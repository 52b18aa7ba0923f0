#ifndef INCLUDED_HasAchievementObjectPrerequisite_H
#define INCLUDED_HasAchievementObjectPrerequisite_H

#include "shared/objectPrerequisite/GameObjectPrerequisite.h"
#include "shared/objectPrerequisite/NameObjectPrerequisite.h"

// Whether the player holds an achievement: the answer of "HasAchievementQuery" for the
// achievement id's CRC (false when nobody answers), asked for an id the table lacks too. The
// editor offers every achievement id, category by category.
//
//   FORM "HACP" > FORM "0000" > CHUNK "DATA": string "Achievement Id"
class HasAchievementObjectPrerequisite : public GameObjectPrerequisite<HasAchievementObjectPrerequisite, NameObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
	// Warns "%s: uses invalid achievement id (%s)." (owner, id).
	void validate(CrcString const & ownerName, void * context) const override;

private:
	Layout getLayout() const override;
	char const * getKey() const override;
	std::vector<CrcString> getChoices() const override;
};

#endif
