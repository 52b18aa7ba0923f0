#ifndef INCLUDED_QualifiesForQuestObjectPrerequisite_H
#define INCLUDED_QualifiesForQuestObjectPrerequisite_H

#include "shared/objectPrerequisite/GameObjectPrerequisite.h"
#include "shared/objectPrerequisite/NameObjectPrerequisite.h"

// Whether the object qualifies for a quest, named by its template's file name. Only the zone server knows the
// player's quests, so it never holds in the client. The editor shows a file-name entry.
//
//   FORM "QFQO" > CHUNK "0000": string (no value name)
class QualifiesForQuestObjectPrerequisite : public GameObjectPrerequisite<QualifiesForQuestObjectPrerequisite, NameObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
	// Warns "%s %s specifies missing quest template %s" (owner, class name, name).
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	char const * getWrittenKey() const override;
	FileEntry const * getFileEntry() const override;
};

#endif
