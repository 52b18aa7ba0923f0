#ifndef INCLUDED_MeetsRequirementsForDungeonObjectPrerequisite_H
#define INCLUDED_MeetsRequirementsForDungeonObjectPrerequisite_H

#include "shared/objectPrerequisite/GameObjectPrerequisite.h"
#include "shared/objectPrerequisite/NameObjectPrerequisite.h"

// Whether one of the campaign missions that use a dungeon is open to the object; a dungeon no
// campaign mission uses is always open. The editor shows a file-name entry.
//
//   FORM "MRDP" > CHUNK "0000": string "dungeon"
class MeetsRequirementsForDungeonObjectPrerequisite : public GameObjectPrerequisite<MeetsRequirementsForDungeonObjectPrerequisite, NameObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
	// Warns "%s %s specifies missing dungeon template %s" (owner, class name, name).
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	FileEntry const * getFileEntry() const override;
};

#endif
