// The skill property on a player object: the skills the player property grants level by level,
// the queries, the slots and the unlock test; the template's form.
#include "../player/PlayerPropertyTestKit.h"

#include "shared/player/PlayerEvents.h"
#include "shared/player/skill/Skill.h"
#include "shared/player/skill/SkillEvents.h"
#include "shared/player/skill/SkillList.h"
#include "shared/player/skill/SkillProperty.h"
#include "shared/player/skill/SkillPropertyTemplate.h"

#include "shared/core/Crc.h"
#include "shared/object/Object.h"
#include "shared/property/PropertyTemplateList.h"

#include "testSupport/SkillFile.h"

#include <gtest/gtest.h>

#include <limits>

using namespace PlayerPropertyTestKit;

namespace SkillPropertyTestNamespace
{
	// Ranks and points as the client's subclass sets them.
	class RankedSkillProperty : public SkillProperty
	{
	public:
		using SkillProperty::SkillProperty;
		using SkillProperty::getRanksForChange;
		using SkillProperty::setNumberOfSkillPoints;
	};

	std::string names(GetSkillsQuery::Skills const & skills)
	{
		std::string text;
		for (std::shared_ptr<Skill const> const & skill : skills)
			text += skill->getName().getStdString() + " ";
		return text;
	}

	// A row of the advancement table: 10 experience to the next level, the total points, the skill.
	std::string pointsRow(int const points, std::string const & skill = "")
	{
		return "0\t10\t" + std::to_string(points) + "\t" + skill + "\t0\t0\t0\t\n";
	}

	class SkillPropertyTest : public PlayerPropertyTest
	{
	protected:
		void beforePlayerInstall() override
		{
			SkillPropertyTemplate::install();
			SkillFile active = SkillFile::passive("Active");
			active.ranks = {{"Strike", "ability/punch.abt", "", 0}, {"Calm", "", "", 0}};
			m_kit.writeFile("skill/active.skl", active.tree().toIff());
			m_kit.writeFile("skill/passive.skl", SkillFile::passive("Passive").tree().toIff());
			SkillFile locked = SkillFile::passive("Locked");
			locked.requiredFlag = "town_visited";
			locked.requiredFlagDescription = "Visit the town";
			m_kit.writeFile("skill/locked.skl", locked.tree().toIff());
			m_kit.writeFile("skill/other.skl", SkillFile::passive("Other").tree().toIff());
		}

		// A player of four levels, skills at levels 1, 3 and (again) 4, with the skill property.
		std::shared_ptr<Object> makeSkilledPlayer()
		{
			std::string const table = writeAdvancementTable({pointsRow(1, "skill/first.skl"), pointsRow(3), pointsRow(6, "skill/third.skl"), pointsRow(6, "skill/first.skl")});
			DataFileBuilder tree;
			tree.form("OBJT").form("0003").form("PROP");
			addPlayerTemplate(tree, {"", table, {}});
			tree.form("SKIL").chunk("0000").end().end();
			tree.end().end().end();
			m_kit.writeFile("object/skilled.obt", tree.toIff());
			return ObjectTemplateList::fetch(CrcString("object/skilled.obt"))->createObject();
		}

		// A player with the property the test sets ranks on, the four skills granted.
		RankedSkillProperty & makeRanked(Object & object)
		{
			std::shared_ptr<RankedSkillProperty> const property(new RankedSkillProperty(object, SkillPropertyTemplate::create()));
			object.addProperty(property);
			for (char const * const skill : {"skill/active.skl", "skill/passive.skl", "skill/locked.skl"})
				AddSkillEvent::fire(object, CrcString(skill));
			property->getRanksForChange() = {{CrcString("skill/active.skl"), 1}, {CrcString("skill/passive.skl"), 1}, {CrcString("skill/locked.skl"), 0}, {CrcString("skill/other.skl"), 2}};
			return *property;
		}
	};
}

using namespace SkillPropertyTestNamespace;

TEST_F(SkillPropertyTest, thePlayerPropertysLevelGrantsAddEachSkillOnce)
{
	std::shared_ptr<Object> const object = makeSkilledPlayer();
	std::shared_ptr<SkillProperty> const property = std::dynamic_pointer_cast<SkillProperty>(object->getProperty(SkillProperty::getPropertyClassId()));
	ASSERT_NE(property, nullptr);
	EXPECT_EQ(property->getPropertyName(), std::string("SkillProperty"));
	EXPECT_EQ(SkillProperty::getPropertyClassId(), Crc::calculate("SkillProperty"));
	EXPECT_EQ(names(GetSkillsQuery::ask(*object)), "");
	EXPECT_EQ(property->getSlots().size(), 12u);

	GrantExperienceEvent::fire(*object, 25.0f);
	ASSERT_EQ(GetLevelQuery::query(*object, 0), 3);
	EXPECT_EQ(names(GetSkillsQuery::ask(*object)), "skill/first.skl skill/third.skl ");
	EXPECT_EQ(GetSkillsQuery::ask(*object)[0]->getDisplayName(), "skill/first.skl");
	// Level 4 grants the first again: still once.
	GrantExperienceEvent::fire(*object, 10.0f);
	ASSERT_EQ(GetLevelQuery::query(*object, 0), 4);
	EXPECT_EQ(names(GetSkillsQuery::ask(*object)), "skill/first.skl skill/third.skl ");

	// The total points by level, clamped into the table.
	for (std::pair<int32, int32> const & row : std::vector<std::pair<int32, int32>>{{-2, 1}, {1, 1}, {2, 3}, {3, 6}, {40, 6}})
		EXPECT_EQ(property->getSkillPointsForLevel(row.first), row.second) << row.first;
	EXPECT_TRUE(m_errors.warnings().empty());

	// Without a player template, or with one without an advancement table: no points.
	Object bare;
	std::shared_ptr<SkillProperty> const alone(new SkillProperty(bare, SkillPropertyTemplate::create()));
	EXPECT_EQ(alone->getSkillPointsForLevel(3), 0);
	std::shared_ptr<Object> const untabled = makePlayer({"", "", {}});
	EXPECT_EQ(makeRanked(*untabled).getSkillPointsForLevel(3), 0);
}

TEST_F(SkillPropertyTest, queriesAndSlotsAnswerFromTheRanks)
{
	std::shared_ptr<Object> const object = makePlayer({"", writeAdvancementTable({pointsRow(1)}), {}});
	RankedSkillProperty & property = makeRanked(*object);
	// A skill granted twice is held once.
	AddSkillEvent::fire(*object, CrcString("skill/active.skl"));
	EXPECT_EQ(names(GetSkillsQuery::ask(*object)), "skill/active.skl skill/passive.skl skill/locked.skl ");

	EXPECT_EQ(GetSkillRankQuery::ask(*object, CrcString("skill/active.skl"), -1), 1);
	EXPECT_EQ(GetSkillRankQuery::ask(*object, CrcString("skill/never.skl"), -1), 0);
	EXPECT_EQ(GetSpentSkillPointsQuery::ask(*object, -1), 4);
	// Entries that add up past the range give its end.
	property.getRanksForChange()[CrcString("skill/other.skl")] = std::numeric_limits<int32>::max();
	EXPECT_EQ(GetSpentSkillPointsQuery::ask(*object, -1), std::numeric_limits<int32>::max());
	property.getRanksForChange()[CrcString("skill/other.skl")] = 2;
	EXPECT_EQ(GetNumberOfSkillPointsQuery::ask(*object, -1), 0);
	property.setNumberOfSkillPoints(3);
	EXPECT_EQ(GetNumberOfSkillPointsQuery::ask(*object, -1), 3);

	struct Case
	{
		char const * what;
		int32 index;
		char const * skill;
		// The slot's skill and rank asked afterwards at that index, "-" for none.
		char const * answer;
		int32 rank;
	};
	Case const cases[] = {
		{"granted, active rank", 0, "skill/active.skl", "skill/active.skl", 1},
		{"passive rank", 1, "skill/passive.skl", "-", 0},
		{"entry 0", 1, "skill/locked.skl", "-", 0},
		{"not granted", 1, "skill/other.skl", "-", 0},
		{"no entry", 1, "skill/never.skl", "-", 0},
		{"another slot", 11, "skill/active.skl", "skill/active.skl", 1},
		{"empty name clears", 11, "", "-", 0},
		{"below the slots", -1, "skill/active.skl", "-", 0},
		{"past the slots", 12, "skill/active.skl", "-", 0},
		{"far past the slots", 2147483647, "skill/active.skl", "-", 0},
	};
	for (Case const & row : cases)
	{
		SetSkillSlotEvent::fire(*object, row.index, CrcString(row.skill));
		GetSkillSlotQuery::Answer const answer = GetSkillSlotQuery::ask(*object, row.index);
		EXPECT_EQ(answer.first ? answer.first->getName().getStdString() : "-", row.answer) << row.what;
		EXPECT_EQ(answer.second, row.rank) << row.what;
	}
	std::vector<CrcString> expected(12);
	expected[0] = CrcString("skill/active.skl");
	EXPECT_EQ(property.getSlots(), expected);

	// Rank 2 of the skill is passive: no longer placed.
	property.getRanksForChange()[CrcString("skill/active.skl")] = 2;
	SetSkillSlotEvent::fire(*object, 1, CrcString("skill/active.skl"));
	EXPECT_FALSE(GetSkillSlotQuery::ask(*object, 1).first);
	// A slot whose skill lost its entry answers none, yet keeps the name.
	property.getRanksForChange().erase(CrcString("skill/active.skl"));
	EXPECT_FALSE(GetSkillSlotQuery::ask(*object, 0).first);
	EXPECT_EQ(property.getSlots()[0], CrcString("skill/active.skl"));
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(SkillPropertyTest, aSkillIsUnlockedByItsCurrentRank)
{
	std::shared_ptr<Object> const object = makePlayer({"", writeAdvancementTable({pointsRow(1)}), {}});
	makeRanked(*object);
	// No entry; entry 1 without requirements; entry 0 needing a flag the player lacks, then has.
	EXPECT_FALSE(IsSkillUnlockedQuery::ask(*object, CrcString("skill/never.skl"), true));
	EXPECT_TRUE(IsSkillUnlockedQuery::ask(*object, CrcString("skill/passive.skl"), false));
	EXPECT_FALSE(IsSkillUnlockedQuery::ask(*object, CrcString("skill/locked.skl"), true));
	GrantCharacterFlagEvent::get().fire(*object, CrcString("town_visited").getCrc(), false);
	EXPECT_TRUE(IsSkillUnlockedQuery::ask(*object, CrcString("skill/locked.skl"), false));
	// An entry above the skill's ranks is not held.
	EXPECT_FALSE(IsSkillUnlockedQuery::ask(*object, CrcString("skill/other.skl"), true));
}

TEST_F(SkillPropertyTest, theSlotsAreAsManyAsTheConfigurationSaysWithinZeroAndTheMost)
{
	// The configuration's number, none for a negative one, at most the property's own limit.
	for (std::pair<float, size_t> const & row : std::vector<std::pair<float, size_t>>{{3.0f, 3u}, {-3.0f, 0u}, {2147483520.0f, static_cast<size_t>(SkillProperty::cms_maximumSlots)}})
	{
		loadConfigurationChanging("numberOfSkillSlots", row.first);
		Object object;
		SkillProperty const property(object, SkillPropertyTemplate::create());
		EXPECT_EQ(property.getSlots().size(), row.second) << row.first;
	}
}

TEST_F(SkillPropertyTest, theTemplateIsAnEmptyVersionChunk)
{
	DataFileBuilder good;
	good.form("SKIL").chunk("0000").end().end();
	m_kit.writeFile("property/skill.spt", good.toIff());
	std::shared_ptr<PropertyTemplate const> const fetched = PropertyTemplateList::fetch(CrcString("property/skill.spt"));
	ASSERT_TRUE(std::dynamic_pointer_cast<SkillPropertyTemplate const>(fetched));
	EXPECT_STREQ(fetched->getClassName(), "SkillPropertyTemplate");
	EXPECT_EQ(fetched->getTag(), makeTag("SKIL"));
	DataFileBuilder wrong;
	wrong.form("SKIL").chunk("0001").end().end();
	m_kit.writeFile("property/wrong.spt", wrong.toIff());
	EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("property/wrong.spt")), "unknown version tag 0001");
}
