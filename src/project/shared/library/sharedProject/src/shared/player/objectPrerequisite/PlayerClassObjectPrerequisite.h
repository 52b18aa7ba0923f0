#ifndef INCLUDED_PlayerClassObjectPrerequisite_H
#define INCLUDED_PlayerClassObjectPrerequisite_H

#include "shared/objectPrerequisite/GameObjectPrerequisite.h"
#include "shared/objectPrerequisite/NameObjectPrerequisite.h"

// Whether the character is of a class: the answer of "GetClassNameQuery" (the empty name when
// nobody answers) equals the stored class name. The editor offers every class of the class
// table, hidden ones too.
//
//   FORM "PCLS" > CHUNK "0000": string "class"
class PlayerClassObjectPrerequisite : public GameObjectPrerequisite<PlayerClassObjectPrerequisite, NameObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
	// Warns "'%s' specifies unknown class '%s'" (owner, class) when no class has its CRC.
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	std::vector<CrcString> getChoices() const override;
};

#endif
