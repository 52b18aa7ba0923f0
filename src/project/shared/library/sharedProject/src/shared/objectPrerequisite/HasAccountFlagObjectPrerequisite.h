#ifndef INCLUDED_HasAccountFlagObjectPrerequisite_H
#define INCLUDED_HasAccountFlagObjectPrerequisite_H

#include "shared/objectPrerequisite/GameObjectPrerequisite.h"
#include "shared/objectPrerequisite/NameObjectPrerequisite.h"

// Whether the player's account holds an account flag: only the zone server knows, so it
// never holds in the client. The flag may be one of the game's account flags or one of the
// authentication server's; the editor offers both lists as one, sorted by text, and
// validation looks the name up in both (an empty name too).
//
//   FORM "HAFO" > CHUNK "0000": string "Flag"
class HasAccountFlagObjectPrerequisite : public GameObjectPrerequisite<HasAccountFlagObjectPrerequisite, NameObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
	// Warns "'%s' specifies unknown account flag '%s'" (owner, flag) when neither list holds
	// the flag with that CRC and text.
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	std::vector<CrcString> getChoices() const override;
};

#endif
