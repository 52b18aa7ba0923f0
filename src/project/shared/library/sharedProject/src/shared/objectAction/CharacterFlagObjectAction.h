#ifndef INCLUDED_CharacterFlagObjectAction_H
#define INCLUDED_CharacterFlagObjectAction_H

#include "shared/objectAction/NameObjectAction.h"

// The shape of the kinds that grant or revoke a character flag: the editor offers the
// character-flag table's names, sorted by text, under "Flag".
class CharacterFlagObjectAction : public NameObjectAction
{
public:
	// Warns "'%s' specifies unknown character flag '%s'" (owner, flag); the empty flag passes.
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	std::vector<CrcString> getChoices() const override;
};

#endif
