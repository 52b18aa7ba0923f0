#ifndef INCLUDED_HasAbilityEffectCategoryObjectPrerequisite_H
#define INCLUDED_HasAbilityEffectCategoryObjectPrerequisite_H

#include "shared/objectPrerequisite/GameObjectPrerequisite.h"
#include "shared/objectPrerequisite/NameObjectPrerequisite.h"

// Whether the object has an active ability effect of a category. An empty category is never
// satisfied. The editor offers the category table's names.
//
//   FORM "HACO" > CHUNK "0000": string "abilityEffectCategory"
class HasAbilityEffectCategoryObjectPrerequisite : public GameObjectPrerequisite<HasAbilityEffectCategoryObjectPrerequisite, NameObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
	// "<class name> <category>", "-none-" for the empty category.
	std::string describe() const override;
	// The category table's warning for a category it lacks.
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	std::vector<CrcString> getChoices() const override;
};

#endif
