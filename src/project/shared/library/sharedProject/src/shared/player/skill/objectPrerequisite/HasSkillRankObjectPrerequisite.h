#ifndef INCLUDED_HasSkillRankObjectPrerequisite_H
#define INCLUDED_HasSkillRankObjectPrerequisite_H

#include "shared/objectPrerequisite/CounterObjectPrerequisite.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

#include "shared/core/CrcString.h"

// Compares the character's rank of a skill ("GetSkillRankQuery", 0 when nobody answers) with a
// right-hand value. By default an empty skill, "less" than 0. The editor shows a file-name
// entry "skill" before the comparison's fields.
//
//   FORM "HSRP" > FORM "0000" > CHUNK "DATA": string skill "skill", comparison word
//     "operator", int32 "rhs"
class HasSkillRankObjectPrerequisite : public GameObjectPrerequisite<HasSkillRankObjectPrerequisite, CounterObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	CrcString const & getSkill() const;

	void encodeData(DataEncoder & encoder, void * context) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void write(DataFileWriteInterface & writer) const override;
	// Warns "%s: %d skill rank can't be less than 0" (owner, rhs), then "%s: skill filename
	// can't be empty." (owner).
	void validate(CrcString const & ownerName, void * context) const override;

	// The form at the reader's position; an unknown version or word is fatal.
	void load(DataFileReadInterface & reader);

private:
	int32 getValue(Object const & object) const override;
	char const * getNegativeValueWarning() const override;

	CrcString m_skill;
};

#endif
