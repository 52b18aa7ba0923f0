#ifndef INCLUDED_SkillFile_H
#define INCLUDED_SkillFile_H

#include "testSupport/DataFileBuilder.h"

#include <string>
#include <vector>

// A skill's ".skl" file written by hand in any version from "0003" to "0007", each value where
// that version lays it out and left out where it has no place:
//
//   SkillFile file;
//   file.name = "Fireball";
//   file.ranks = {{"Burns for %DMG_MIN%", "ability/fireball.abt", "", 3}};
//   std::string const bytes = file.tree().toIff();
struct SkillFile
{
	struct Rank
	{
		// "0003" writes the skill's description instead.
		std::string description;
		std::string abilityTemplate;
		// From "0004".
		std::string passiveEffect;
		// From "0005".
		int32 requiredLevel = 0;
	};

	// A file of that version with one passive rank of that description.
	static SkillFile passive(std::string const & name, std::string const & version = "0007");

	std::string version = "0007";
	std::string name;
	std::string icon;
	// "0003" alone: every rank's description.
	std::string description;
	// From "0005".
	std::string requiredSkill;
	int32 requiredSkillRank = 0;
	// From "0006".
	std::string requiredFlag;
	std::string requiredFlagDescription;
	// From "0007".
	std::string passiveDescription;
	std::vector<Rank> ranks;

	DataFileBuilder tree() const;
};

#endif
