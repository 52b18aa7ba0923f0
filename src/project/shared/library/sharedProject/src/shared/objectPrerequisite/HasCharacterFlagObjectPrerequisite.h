#ifndef INCLUDED_HasCharacterFlagObjectPrerequisite_H
#define INCLUDED_HasCharacterFlagObjectPrerequisite_H

#include "shared/objectPrerequisite/GameObjectPrerequisite.h"
#include "shared/objectPrerequisite/NameObjectPrerequisite.h"

// Whether the player holds a character flag: the answer of "HasCharacterFlagQuery" for the
// flag name's CRC (false when nobody answers), asked for a name the table lacks too. The
// editor offers the character flags sorted by text; validation passes an empty name.
//
//   FORM "HCFO" > CHUNK "0000": string "Flag"
class HasCharacterFlagObjectPrerequisite : public GameObjectPrerequisite<HasCharacterFlagObjectPrerequisite, NameObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
	// Warns "'%s' specifies unknown character flag '%s'" (owner, flag).
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	std::vector<CrcString> getChoices() const override;
};

#endif
