#ifndef INCLUDED_AdvancementTable_H
#define INCLUDED_AdvancementTable_H

#include "shared/core/CrcString.h"
#include "shared/resource/FileResource.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class Skill;

// Level by level, what a player needs and gets: the experience to the next level, the total
// skill points, the skill the level grants, the attribute points and the skills granted
// automatically. A data table (".adv"): row 0 is the header, row i is level i, read by column
// index (0 to 2 and 4 to 6 numbers, 3 a skill file name, 7 skill file names joined by "|").
// A table without a file or without rows holds one all-zero level; a header alone holds none.
class AdvancementTable : public FileResource
{
public:
	struct Level
	{
		// Carried, never read.
		int32 firstValue = 0;
		int32 experienceToNextLevel = 0;
		// The total at this level.
		int32 skillPoints = 0;
		// Empty when the level grants none; for a missing file the skill list's default.
		std::shared_ptr<Skill const> skill;
		int32 strengthGranted = 0;
		int32 dexterityGranted = 0;
		int32 intelligenceGranted = 0;
		std::vector<CrcString> automaticSkills;
	};

	typedef std::map<CrcString, int32> SkillCounts;

	explicit AdvancementTable(CrcString const & fileName);
	~AdvancementTable() override;

	// Warns about every level whose automatic skills cannot be granted; the table stays in use.
	void validate() const override;

	int getNumberOfLevels() const;
	// The record of the level clamped into 1 to the number of records (an empty one when
	// there are none).
	Level const & getLevel(int level) const;
	// The new level and the fraction of it already earned. Surplus experience carries over
	// level by level up to the level cap, which keeps no progress; experience that is not
	// above 0 (NaN included) changes nothing. With no records the level stays and nothing is
	// earned.
	std::pair<int32, float> addExperience(int32 level, float progress, float experience) const;
	// How often each skill is granted automatically at levels 1 to the level (at most the
	// number of records).
	SkillCounts getAutomaticSkillCounts(int level) const;

private:
	std::vector<Level> m_levels;
};

#endif
