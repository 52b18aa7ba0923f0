#ifndef INCLUDED_HasAbilityEffectObjectPrerequisite_H
#define INCLUDED_HasAbilityEffectObjectPrerequisite_H

#include "shared/objectPrerequisite/GameObjectPrerequisite.h"
#include "shared/objectPrerequisite/NameObjectPrerequisite.h"

// Whether the object has an active effect of an ability effect template, named by its file
// name and kept as text, never fetched. The editor shows a file-name entry.
//
//   FORM "HAEO" > CHUNK "0000": string "AbilityEffectTemplate"
class HasAbilityEffectObjectPrerequisite : public GameObjectPrerequisite<HasAbilityEffectObjectPrerequisite, NameObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
	// Takes the file name when the encoder holds it.
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	// Warns "%s %s references missing ability effect template %s" (owner, class name, name)
	// when no file of the name exists.
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	std::vector<CrcString> getChoices() const override;
};

#endif
