#ifndef INCLUDED_MeetsRequirementsForMissionObjectPrerequisite_H
#define INCLUDED_MeetsRequirementsForMissionObjectPrerequisite_H

#include "shared/objectPrerequisite/GameObjectPrerequisite.h"
#include "shared/objectPrerequisite/NameObjectPrerequisite.h"

// Whether a mission is open to the object: it has a progress record, its level reaches the
// template's, the required missions are complete or finishing, and the mission's campaign is
// open. The editor shows a file-name entry; the mission goals make one from a mission name.
//
//   FORM "MRMP" > CHUNK "0000": string "mission"
class MeetsRequirementsForMissionObjectPrerequisite : public GameObjectPrerequisite<MeetsRequirementsForMissionObjectPrerequisite, NameObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	MeetsRequirementsForMissionObjectPrerequisite();
	explicit MeetsRequirementsForMissionObjectPrerequisite(CrcString const & missionTemplateName);

	bool isSatisfied(Object const & object) const override;
	// Warns "%s %s specifies missing mission template %s" (owner, class name, name).
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	FileEntry const * getFileEntry() const override;
};

#endif
