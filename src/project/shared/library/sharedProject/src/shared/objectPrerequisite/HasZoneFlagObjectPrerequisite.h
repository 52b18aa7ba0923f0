#ifndef INCLUDED_HasZoneFlagObjectPrerequisite_H
#define INCLUDED_HasZoneFlagObjectPrerequisite_H

#include "shared/objectPrerequisite/GameObjectPrerequisite.h"
#include "shared/objectPrerequisite/NameObjectPrerequisite.h"

// Whether a zone flag is set: only the zone server knows, so it never holds in the client.
// Made in the editor it starts at the zone-flag table's first name; read from a file, at the
// file's name. The editor offers the zone flags in table order.
//
//   FORM "HZFO" > CHUNK "0000": string "ZoneFlag"
class HasZoneFlagObjectPrerequisite : public GameObjectPrerequisite<HasZoneFlagObjectPrerequisite, NameObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	static std::shared_ptr<ObjectPrerequisite> defaultCreate();

	bool isSatisfied(Object const & object) const override;
	// Warns "'%s' specifies unknown zone flag '%s'" (owner, flag).
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	std::vector<CrcString> getChoices() const override;
};

#endif
