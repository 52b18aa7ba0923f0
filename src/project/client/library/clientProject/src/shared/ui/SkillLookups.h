#ifndef INCLUDED_SkillLookups_H
#define INCLUDED_SkillLookups_H

#include "shared/core/Types.h"

#include <memory>
#include <string>

class Object;
class Skill;

// An object's skills read by their place in its skill list ("GetSkillsQuery"): the skill, the
// skill it requires and the level its next rank asks. They keep no state; an index outside the
// list gives the empty answers.
namespace SkillLookups
{
	std::shared_ptr<Skill const> getSkillByIndex(Object & object, int32 index);
	// The display name of the required skill; empty without a skill, without a required skill,
	// or when the skill list holds no file of that name.
	std::string getRequiredSkillName(Object & object, int32 index);
	// The rank of the required skill asked for when that skill exists; else 0.
	int32 getRequiredSkillRank(Object & object, int32 index);
	// With r the object's rank of the skill: the level rank r + 1 asks when 0 <= r < the number
	// of ranks; else 0.
	int32 getNextRankRequiredLevel(Object & object, int32 index);
}

#endif
