/*
 * Reads a levels data table into one record per level and answers questions about it. It gives the
 * record for a level, carries experience up through levels, counts the automatic skill grants up
 * to a level, and checks the automatic skills against the skill rules. Row 0 is the header, so
 * record i holds level i+1. A missing file leaves one empty record, and a header-only table leaves
 * none; the answering methods handle both cases.
 */
#include "shared/advancement/AdvancementTable.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/player/CharacterFlagList.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/skill/Skill.h"
#include "shared/player/skill/SkillList.h"
#include "shared/player/skill/SkillRules.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataTable.h"
#include "shared/data/DataTableList.h"
#include "shared/file/FileSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace AdvancementTableNamespace
{
	// The enumerators are the column indices readLevel reads, in the table's column order.
	enum Column
	{
		C_firstValue,
		C_experienceToNextLevel,
		C_skillPoints,
		C_skill,
		C_strength,
		C_dexterity,
		C_intelligence,
		C_automaticSkills
	};

	void readLevel(DataTable const & table, int32 const row, AdvancementTable::Level & level)
	{
		level.firstValue = table.getInt(row, C_firstValue);
		level.experienceToNextLevel = table.getInt(row, C_experienceToNextLevel);
		level.skillPoints = table.getInt(row, C_skillPoints);
		// An empty skill cell leaves the record's skill unset, and grant ignores an unset skill.
		std::string const & skillName = table.getString(row, C_skill);
		if (!skillName.empty())
			level.skill = SkillList::fetch(CrcString(skillName));
		level.strengthGranted = table.getInt(row, C_strength);
		level.dexterityGranted = table.getInt(row, C_dexterity);
		level.intelligenceGranted = table.getInt(row, C_intelligence);
		std::vector<std::string> names;
		// Automatic skills share one cell split on "|": "a|b|a" gives a, b, a, so a repeated name
		// counts twice.
		StringUtilities::split(table.getString(row, C_automaticSkills), "|", names);
		for (std::string const & name : names)
			level.automaticSkills.emplace_back(name);
	}

	bool isGranted(SkillRules::Skills const & skills, Skill const & skill)
	{
		// Compares by name, so two Skill objects with the same name count as one. Entries are
		// never null, because grant only adds a non-null skill.
		return std::any_of(skills.begin(), skills.end(), [&skill](std::shared_ptr<Skill const> const & granted) { return granted->getName() == skill.getName(); });
	}

	void grant(SkillRules::Skills & skills, std::shared_ptr<Skill const> const & skill)
	{
		if (skill && !isGranted(skills, *skill))
			skills.push_back(skill);
	}

	char const * describeRefusal(SkillRules::Result const result)
	{
		switch (result)
		{
		case SkillRules::SR_maximumRank: return "the skill is already at the maximum rank";
		case SkillRules::SR_requiredSkill: return "the required skill is missing";
		case SkillRules::SR_characterLevel: return "the player is not at the right level";
		case SkillRules::SR_notGranted: return "the player skill is not granted";
		// Any other refusal, including a result not listed here, is reported as needing a
		// character flag.
		default: return "it requires a character flag";
		}
	}
}

using namespace AdvancementTableNamespace;

AdvancementTable::AdvancementTable(CrcString const & fileName) :
	FileResource(fileName),
	m_levels()
{
	// The data table list has no default: only a file that is there may be asked of it.
	int32 rows = 0;
	if (FileSystem::exists(fileName, true))
	{
		std::shared_ptr<DataTable const> const table = DataTableList::fetch(fileName);
		rows = table->getNumberOfRows();
		for (int32 row = 1; row < rows; ++row)
			readLevel(*table, row, m_levels.emplace_back());
		// A header alone leaves no level: the answers keep the level and earn nothing.
		WARNING(rows == 1, ("%s has no levels", fileName.getString()));
	}
	// rows stays 0 for a missing file or a table without rows. One default record then gives
	// getLevel something to return. A header-only table has rows 1, so it skips this and stays
	// empty.
	if (rows == 0)
		m_levels.emplace_back();
}

AdvancementTable::~AdvancementTable() = default;

int AdvancementTable::getNumberOfLevels() const
{
	return static_cast<int>(m_levels.size());
}

AdvancementTable::Level const & AdvancementTable::getLevel(int const level) const
{
	// With no records there is none to give: the empty one, as for a template without a table.
	static Level const s_empty;
	if (m_levels.empty())
		return s_empty;
	// Clamps the level into 1..count and then makes it an index. With 10 records, level 0 gives 0,
	// level 4 gives 3 and level 25 gives 9.
	int const index = std::max(1, std::min(level, getNumberOfLevels())) - 1;
	return m_levels[static_cast<size_t>(index)];
}

std::pair<int32, float> AdvancementTable::addExperience(int32 level, float progress, float experience) const
{
	if (m_levels.empty())
		return {level, 0.0f};
	int32 const maximumLevel = SharedGameConfig::getMaximumLevel();
	if (level >= maximumLevel)
		return {maximumLevel, 0.0f};
	// Not above 0, NaN included: a level needing 0 would divide by it, and NaN would pass
	// every level up to the cap.
	if (!(experience > 0.0f))
		return {level, progress};

	while (true)
	{
		float const needed = static_cast<float>(getLevel(level).experienceToNextLevel);
		float const remaining = needed - progress * needed;
		// With 100 needed and progress 0.25, 75 remain. 30 experience stays on this level at 0.55,
		// while 80 levels up with 5 left over.
		if (experience < remaining)
			return {level, experience / needed + progress};
		experience -= remaining;
		++level;
		progress = 0.0f;
		if (level >= maximumLevel)
			return {maximumLevel, 0.0f};

		// Below the first record and past the last, every level needs the same: such a run
		// is crossed at once, so that a level or a cap far from the table costs no step per level.
		int64 const runEnd = level < 1 ? 1 : (level >= getNumberOfLevels() ? maximumLevel : level);
		if (runEnd == level)
			continue;
		float const perLevel = static_cast<float>(getLevel(level).experienceToNextLevel);
		// A level needing 0 gives an infinite count, so the whole run is crossed.
		float const levels = perLevel > 0.0f ? std::floor(experience / perLevel) : std::numeric_limits<float>::infinity();
		// Past a last record needing 200, 450 experience gains 2 levels and returns progress
		// 50/200 = 0.25, provided the cap is further off than 2 levels.
		if (levels < static_cast<float>(runEnd - level))
		{
			level += static_cast<int32>(levels);
			experience -= levels * perLevel;
			return {level, experience / perLevel};
		}
		if (runEnd >= maximumLevel)
			return {maximumLevel, 0.0f};
		if (perLevel > 0.0f)
			experience = std::max(0.0f, experience - static_cast<float>(runEnd - level) * perLevel);
		level = static_cast<int32>(runEnd);
	}
}

AdvancementTable::SkillCounts AdvancementTable::getAutomaticSkillCounts(int const level) const
{
	SkillCounts counts;
	// Counts the records of levels 1..level: level 3 counts the first three, a level past the
	// table counts all of them, and 0 or below counts none.
	int const last = std::min(level, getNumberOfLevels());
	for (int index = 0; index < last; ++index)
		for (CrcString const & name : m_levels[static_cast<size_t>(index)].automaticSkills)
			++counts[name];
	return counts;
}

void AdvancementTable::validate() const
{
	char const * const name = getName().getString();
	int const numberOfLevels = getNumberOfLevels();
	bool const allLevels = SharedGameConfig::isGrantingSkillsOfAllLevels();
	// The per-level count check applies only when that option's default value is 1.
	bool const autoAdvancement = CharacterOptionTable::getDefaultValue(CharacterOptionTable::getAutoAdvancementOptionId()) == 1;

	SkillRules::Skills granted;
	// When skills of all levels are granted, every record's skill is available from level 1.
	// Otherwise skills are added as the levels are walked.
	if (allLevels)
		for (Level const & level : m_levels)
			grant(granted, level.skill);

	SkillRules::Ranks ranks;
	for (int playerLevel = 1; playerLevel <= numberOfLevels; ++playerLevel)
	{
		Level const & level = m_levels[static_cast<size_t>(playerLevel - 1)];
		if (!allLevels)
			grant(granted, level.skill);

		// skillPoints is cumulative: records holding 1, 3 and 4 give 1, 2 and 1 points at levels 1
		// to 3. Each level's automatic skill count must equal its gain.
		int32 const pointsGained = playerLevel == 1 ? level.skillPoints : level.skillPoints - m_levels[static_cast<size_t>(playerLevel - 2)].skillPoints;
		WARNING(autoAdvancement && static_cast<int64>(level.automaticSkills.size()) != static_cast<int64>(pointsGained), ("%s has insufficient autoskills at level %d for skill points granted", name, playerLevel));

		for (CrcString const & skillName : level.automaticSkills)
		{
			// Ranks grow only on success, so later checks at this level and above see the ranks
			// without a refused skill.
			SkillRules::Result const result = SkillRules::checkSpendSkillPoint(granted, ranks, playerLevel, CharacterFlagList::cms_empty, skillName);
			if (result == SkillRules::SR_ok)
				++ranks[skillName];
			else
				WARNING(true, ("%s could not autogrant '%s' for playerLevel %d because %s", name, skillName.getString(), playerLevel, describeRefusal(result)));
		}
	}

	WARNING(!SkillRules::ranksMatchAutoskills(ranks, numberOfLevels, *this), ("%s could not be verified", name));
}
