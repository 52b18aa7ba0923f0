/*
 * Writes a skill file's form tree for its version: every version gets name and icon, and each
 * later version adds fields to the DATA chunk and to each rank.
 */
#include "testSupport/SkillFile.h"

SkillFile SkillFile::passive(std::string const & name, std::string const & version)
{
	SkillFile file;
	file.version = version;
	file.name = name;
	file.description = "Passive";
	file.passiveDescription = "Passive";
	file.ranks = {{"Passive", "", "", 0}};
	return file;
}

DataFileBuilder SkillFile::tree() const
{
	// The version text gives the number, so "0005" gives 5; text that is not a number makes stoi
	// throw.
	int const number = std::stoi(version);
	DataFileBuilder tree;
	tree.form("_SKL").form(version).chunk("DATA").str(name, "Name").str(icon, "Icon");
	if (number == 3)
		tree.str(description, "Description");
	if (number >= 5)
		tree.str(requiredSkill, "Required Skill").i32(requiredSkillRank, "Required Skill Rank");
	if (number >= 6)
		tree.str(requiredFlag, "Required Character Flag").str(requiredFlagDescription, "Required Character Flag Description");
	if (number >= 7)
		tree.str(passiveDescription, "Passive Description");
	// Version 3 keeps its ranks in "ABIL", later ones in "RANK".
	tree.end().chunk(number == 3 ? "ABIL" : "RANK");
	for (Rank const & rank : ranks)
	{
		if (number == 3)
		{
			tree.str(rank.abilityTemplate, "rank abt");
			continue;
		}
		// For "0004" each rank is three strings; "0005" and later add the level, so a rank then
		// has four values.
		tree.str(rank.description, "rank description").str(rank.abilityTemplate, "rank abt").str(rank.passiveEffect, "rank passive aet");
		if (number >= 5)
			tree.i32(rank.requiredLevel, "required character level");
	}
	// Closes the ranks' chunk, the version form and the "_SKL" form, in that order.
	tree.end().end().end();
	return tree;
}
