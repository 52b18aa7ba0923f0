// The client's skill property: the ranks and slots of the baselines (an unknown skill warned
// about and the rest read in step, a short block refused whole), the points left (those
// granted at the level less the ranks), the server's rank changes, level advances and respecs.
#include "../player/PlayerRecordsTestKit.h"

#include "shared/game/PlayerSessionEvents.h"
#include "shared/skill/ClientSkillProperty.h"

#include "shared/player/statistic/StatisticEvents.h"

#include <cstdio>

using namespace PlayerRecordsTestKitNamespace;

namespace ClientSkillPropertyTestNamespace
{
	uint32 const cs_fire = wireTypeId("skill/fire.skl");
	uint32 const cs_ice = wireTypeId("skill/ice.skl");
	uint32 const cs_unknown = 0x0badf00du;

	// The skill block: present, the (skill, rank) pairs, then the slots given, the rest empty.
	std::string skillBlock(std::vector<std::pair<uint32, uint8>> const & ranks, std::vector<uint32> slots)
	{
		WireBuilder block;
		block.u8(1).u8(static_cast<uint8>(ranks.size()));
		for (auto const & [skill, rank] : ranks)
			block.u32(skill).u8(rank);
		slots.resize(static_cast<size_t>(SharedGameConfig::getNumberOfSkillSlots()), 0);
		for (uint32 const slot : slots)
			block.u32(slot);
		return block.bytes();
	}

	std::string ranksText(SkillProperty const & skills)
	{
		std::string text;
		for (auto const & [skill, rank] : skills.getRanks())
			text += (text.empty() ? "" : " ") + skill.getStdString() + "=" + std::to_string(rank);
		return text;
	}

	std::string slotsText(SkillProperty const & skills)
	{
		std::string text;
		for (size_t index = 0; index < skills.getSlots().size(); ++index)
			text += (index ? "|" : "") + skills.getSlots()[index].getStdString();
		return text;
	}

	std::string unknownSkillWarning(uint32 const crc)
	{
		char text[128];
		snprintf(text, sizeof(text), "warning:Unable to determine asset name for asset crc 0x%08x (skill, baselines)", crc);
		return text;
	}

	ClientSkillProperty & skillsOf(Object & object)
	{
		return *dynamic_cast<ClientSkillProperty *>(object.getProperty(SkillProperty::getPropertyClassId()).get());
	}
}

using namespace ClientSkillPropertyTestNamespace;

TEST_F(PlayerRecordsFixture, skillBaselinesGiveRanksSlotsAndPointsAndSkipAnUnknownSkillInStep)
{
	struct Row
	{
		char const * what;
		std::string block;
		std::string ranks;
		std::string slots;
		int32 points;
		std::vector<std::string> heard;
	};
	std::string const noSlots(11, '|');
	// Level 3 of the kit's advancement table grants 3 points.
	Row const rows[] = {
		{"absent: nothing changes", std::string(1, '\0'), "", noSlots, 0, {}},
		{"two known skills around an unknown one", skillBlock({{cs_fire, 2}, {cs_unknown, 7}, {cs_ice, 1}}, {cs_ice, 0, cs_unknown, cs_fire}), "skill/fire.skl=2 skill/ice.skl=1",
			"skill/ice.skl|||skill/fire.skl" + std::string(8, '|'), 0, {unknownSkillWarning(cs_unknown), unknownSkillWarning(cs_unknown)}},
		{"no ranks, slot 0 empty", skillBlock({}, {0, cs_fire}), "", "|skill/fire.skl" + std::string(10, '|'), 3, {}},
	};
	uint32 id = 20;
	for (Row const & row : rows)
	{
		SCOPED_TRACE(row.what);
		HeroBaselines baselines;
		baselines.player.level = 3;
		baselines.skills = row.block;
		std::vector<std::string> lines = heard([&] { createCharacter(id++, baselines); });
		ASSERT_FALSE(lines.empty());
		EXPECT_EQ(lines.front(), "session:CreateObjectEvent(" + std::to_string(id - 1) + ",object/hero.obt,(0 0 0),unread 0)");
		lines.erase(lines.begin());
		Object & character = *m_model->getObjectById(id - 1);
		ClientSkillProperty const & skills = skillsOf(character);
		EXPECT_EQ(lines, row.heard);
		EXPECT_EQ(ranksText(skills), row.ranks);
		EXPECT_EQ(slotsText(skills), row.slots);
		EXPECT_EQ(skills.getNumberOfSkillPoints(), row.points);
		// Whatever came after the block was still read in step: the next property's block.
		EXPECT_NE(ClientMissionProgressProperty::find(character), nullptr);
	}
}

TEST_F(PlayerRecordsFixture, aSkillBlockShorterThanItsFieldsChangesNothingWithOneWarning)
{
	struct Row
	{
		char const * what;
		std::string block;
		char const * warning;
	};
	// The payload ends inside the block: no mission or goal block follows.
	Row const rows[] = {
		{"a count of 255 over one entry", WireBuilder().u8(1).u8(255).u32(cs_fire).u8(2).bytes(), "does not fit"},
		{"a rank entry cut inside", WireBuilder().u8(1).u8(1).u32(cs_fire).bytes(), "does not fit"},
		{"the ranks whole, the slots cut after three", WireBuilder().u8(1).u8(1).u32(cs_fire).u8(1).u32(cs_ice).u32(0).u32(cs_fire).bytes(), "read past end"},
		{"no count", WireBuilder().u8(1).bytes(), "read past end"},
	};
	uint32 id = 40;
	for (Row const & row : rows)
	{
		SCOPED_TRACE(row.what);
		HeroBaselines baselines;
		baselines.player.level = 3;
		baselines.skills = row.block;
		baselines.missions.clear();
		baselines.goals.clear();
		std::vector<std::string> lines = heard([&] { createCharacter(id++, baselines); });
		ASSERT_FALSE(lines.empty());
		lines.erase(lines.begin());
		ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
		EXPECT_NE(lines.front().find(row.warning), std::string::npos) << lines.front();
		ClientSkillProperty const & skills = skillsOf(*m_model->getObjectById(id - 1));
		EXPECT_EQ(ranksText(skills), "");
		EXPECT_EQ(slotsText(skills), std::string(11, '|'));
	}
}

TEST_F(PlayerRecordsFixture, thePointsLeftFollowTheRanksTheLevelAndRespecs)
{
	HeroBaselines baselines;
	baselines.player.level = 1;
	baselines.skills = skillBlock({}, {});
	Object & hero = createHero(baselines);
	ClientSkillProperty const & skills = skillsOf(hero);
	// Level 1 grants 1 point.
	EXPECT_EQ(skills.getNumberOfSkillPoints(), 1);

	// The server ranks a skill the character had no rank in.
	static_cast<void>(exchange({ZoneFrames::skillRankChanged(cs_fire, 1)}));
	EXPECT_EQ(ranksText(skills), "skill/fire.skl=1");
	EXPECT_EQ(skills.getNumberOfSkillPoints(), 0);
	EXPECT_EQ(GetNumberOfSkillPointsQuery::ask(hero, -1), 0);

	// A level gained (100 experience at level 1) grants the next level's points.
	GrantExperienceEvent::fire(hero, 100.0f);
	ASSERT_EQ(GetLevelQuery::query(hero, 0), 2);
	EXPECT_EQ(skills.getNumberOfSkillPoints(), 1);

	// A respec empties the ranks, gives every point back and says so; the second finds nothing.
	bool changed = false;
	RespecSkillsEvent::fire(hero, changed);
	EXPECT_TRUE(changed);
	EXPECT_EQ(ranksText(skills), "");
	EXPECT_EQ(skills.getNumberOfSkillPoints(), 2);
	changed = false;
	RespecEvent::fire(hero, changed);
	EXPECT_FALSE(changed);
}

TEST_F(PlayerRecordsFixture, theServersRankAnswersTellThePointsLeft)
{
	HeroBaselines baselines;
	baselines.player.level = 2;
	baselines.skills = skillBlock({}, {});
	Object & hero = createHero(baselines);
	struct Told
	{
		std::vector<int32> points;
		void onChanged(int32 const available) { points.push_back(available); }
	} told;
	AvailableSkillPointsChangedEvent::get().subscribe(hero, &told, &Told::onChanged);

	// Level 2 grants 2 points: ranking a skill leaves 1, another rank 0, a respec all 2 again.
	static_cast<void>(exchange({ZoneFrames::skillRankChanged(cs_fire, 1)}));
	static_cast<void>(exchange({ZoneFrames::skillRankChanged(cs_ice, 1)}));
	bool changed = false;
	RespecSkillsEvent::fire(hero, changed);
	EXPECT_EQ(told.points, (std::vector<int32>{1, 0, 2}));
	// A respec that finds no rank tells nothing.
	RespecSkillsEvent::fire(hero, changed);
	EXPECT_EQ(told.points.size(), 3u);
	AvailableSkillPointsChangedEvent::get().unsubscribe(hero, &told, &Told::onChanged);
}

TEST_F(PlayerRecordsFixture, aRespecWithoutRanksLeavesTheSharedResultOfTheOthers)
{
	Object & hero = createHero();
	// Another part of the character (its statistics) had something to respec.
	bool changed = true;
	RespecEvent::fire(hero, changed);
	EXPECT_TRUE(changed);
}
