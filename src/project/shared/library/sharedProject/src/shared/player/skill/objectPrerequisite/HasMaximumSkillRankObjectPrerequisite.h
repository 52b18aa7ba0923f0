#ifndef INCLUDED_HasMaximumSkillRankObjectPrerequisite_H
#define INCLUDED_HasMaximumSkillRankObjectPrerequisite_H

#include "shared/objectPrerequisite/GameObjectPrerequisite.h"
#include "shared/objectPrerequisite/NameObjectPrerequisite.h"

// Whether the character's rank of a skill ("GetSkillRankQuery", 0 when nobody answers) has
// reached the skill's number of ranks; a skill without ranks is reached by everybody, an empty
// name by nobody. The editor shows a file-name entry.
//
//   FORM "HMSR" > FORM "0000" > CHUNK "DATA": string skill file name "skill"
class HasMaximumSkillRankObjectPrerequisite : public GameObjectPrerequisite<HasMaximumSkillRankObjectPrerequisite, NameObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool isSatisfied(Object const & object) const override;
	// "HasMaximumSkillRank".
	std::string describe() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	// Takes the file name when the encoder holds it.
	void decodeData(DataEncoder const & encoder, void * context) override;
	// Warns "%s: skill filename can't be empty." (owner).
	void validate(CrcString const & ownerName, void * context) const override;

private:
	Layout getLayout() const override;
	char const * getKey() const override;
	std::vector<CrcString> getChoices() const override;
};

#endif
