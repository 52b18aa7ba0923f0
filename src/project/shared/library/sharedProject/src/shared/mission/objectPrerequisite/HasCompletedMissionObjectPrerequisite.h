#ifndef INCLUDED_HasCompletedMissionObjectPrerequisite_H
#define INCLUDED_HasCompletedMissionObjectPrerequisite_H

#include "shared/objectPrerequisite/GameObjectPrerequisite.h"
#include "shared/objectPrerequisite/NameObjectPrerequisite.h"

// Whether the object's progress record of a mission ("GetMissionProgressQuery") has completed
// all the template's iterations; false without a record. The editor shows a file-name entry.
//
//   FORM "HCMP" > CHUNK "0000": string (no value name)
class HasCompletedMissionObjectPrerequisite : public GameObjectPrerequisite<HasCompletedMissionObjectPrerequisite, NameObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
	// Warns "%s %s specifies missing mission template %s" (owner, class name, name).
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	char const * getWrittenKey() const override;
	FileEntry const * getFileEntry() const override;
};

#endif
