/*
 * Tests whether the character's rank of a named skill has reached that skill's number of ranks.
 * The name is kept in the editor's data under the key "skill".
 */
#include "shared/player/skill/objectPrerequisite/HasMaximumSkillRankObjectPrerequisite.h"

#include "shared/player/skill/Skill.h"
#include "shared/player/skill/SkillEvents.h"
#include "shared/player/skill/SkillList.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"

Tag const HasMaximumSkillRankObjectPrerequisite::cms_tag = makeTag("HMSR");
char const * const HasMaximumSkillRankObjectPrerequisite::cms_name = "HasMaximumSkillRankObjectPrerequisite";

bool HasMaximumSkillRankObjectPrerequisite::isSatisfied(Object const & object) const
{
	CrcString const & skillName = getNameValue();
	// No name, no skill: the list would hand out its default for it.
	if (skillName.isEmpty())
		return false;
	std::shared_ptr<Skill const> const skill = SkillList::fetch(skillName);
	// A skill the list cannot fetch fails; e.g. for a skill of 3 ranks, a reported rank of 3 or
	// more satisfies and 2 does not.
	return skill && GetSkillRankQuery::ask(asked(object), skillName, 0) >= skill->getNumberOfRanks();
}

std::string HasMaximumSkillRankObjectPrerequisite::describe() const
{
	return "HasMaximumSkillRank";
}

void HasMaximumSkillRankObjectPrerequisite::encodeData(DataEncoder & encoder, void *) const
{
	// Uses the same key as decodeData, so an encoded name decodes back.
	encoder.setFileName(getKey(), "select a skill", "skill", getNameValue(), false);
}

void HasMaximumSkillRankObjectPrerequisite::decodeData(DataEncoder const & encoder, void *)
{
	CrcString name;
	// A missing key leaves the current name unchanged.
	if (encoder.getFileName(getKey(), name))
		setNameValue(name);
}

void HasMaximumSkillRankObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	WARNING(getNameValue().isEmpty(), ("%s: skill filename can't be empty.", ownerName.getString()));
}

HasMaximumSkillRankObjectPrerequisite::Layout HasMaximumSkillRankObjectPrerequisite::getLayout() const
{
	return L_form;
}

char const * HasMaximumSkillRankObjectPrerequisite::getKey() const
{
	return "skill";
}

std::vector<CrcString> HasMaximumSkillRankObjectPrerequisite::getChoices() const
{
	// No fixed choices are offered, because the name is picked as a file.
	return {};
}
