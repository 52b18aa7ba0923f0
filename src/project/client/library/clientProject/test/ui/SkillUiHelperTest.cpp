// The skill page of the status screen over the helpers' test session: the player's skills
// are those of the test's answers to the skill queries (an active skill of two ranks, a
// passive skill that requires it, a skill whose required skill names no file), the requests
// reach the loopback zone server.
#include "StatusPagesTestKit.h"

#include "shared/ui/SkillLookups.h"
#include "shared/ui/SkillUiHelper.h"

#include "shared/player/PlayerEvents.h"
#include "shared/player/skill/Skill.h"
#include "shared/player/skill/SkillEvents.h"
#include "shared/player/skill/SkillList.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/player/statistic/StatisticEvents.h"

#include "shared/core/Os.h"
#include "shared/imageAtlas/ImageAtlasList.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/AbilityEffectFile.h"
#include "testSupport/AbilityTemplateFile.h"
#include "testSupport/SkillFile.h"

#include <map>

namespace SkillUiHelperTestNamespace
{
	using namespace StatusPagesTestKitNamespace;

	char const * const cs_strike = "skill/strike.skl";
	char const * const cs_calm = "skill/calm.skl";
	char const * const cs_lost = "skill/lost.skl";

	// What the player's skill property would answer.
	struct SkillAnswers
	{
		GetSkillsQuery::Skills skills;
		std::map<uint32, int32> ranks;
		std::map<int32, GetSkillSlotQuery::Answer> slots;
		int32 points = 0;
		int32 spent = 0;

		GetSkillsQuery::Skills const * answerSkills() { return &skills; }
		int32 answerRank(CrcString const & name)
		{
			auto const found = ranks.find(name.getCrc());
			return found != ranks.end() ? found->second : 0;
		}
		int32 answerPoints() { return points; }
		int32 answerSpent() { return spent; }
		bool answerUnlocked(CrcString const & name) { return answerRank(name) > 0; }
		GetSkillSlotQuery::Answer answerSlot(int32 const slot)
		{
			auto const found = slots.find(slot);
			return found != slots.end() ? found->second : GetSkillSlotQuery::Answer();
		}
	};

	// A character's statistic totals, which the numbers of rank texts are made of (the level
	// is the player's own).
	struct CharacterAnswers
	{
		StatisticData totals;

		StatisticData const * answerTotals() { return &totals; }

		void subscribe(Object & object) { GetTotalStatisticDataQuery::get().subscribe(object, this, &CharacterAnswers::answerTotals); }
		void unsubscribe(Object & object) { GetTotalStatisticDataQuery::get().unsubscribe(object, this, &CharacterAnswers::answerTotals); }
	};

	// Mana of the test's surge ability: strength * 2 + level, as the rank texts show it.
	std::string surgeMana(float const strength, Object & object)
	{
		return std::to_string(static_cast<int>(strength * 2.0f) + GetLevelQuery::query(object, 0));
	}

	std::vector<std::string> surgeTexts(std::string const & current, std::string const & mana)
	{
		return {"Surge " + current + " " + mana, "Surge two " + mana, "Costs " + mana, "Costs " + mana};
	}

	class SkillUiHelperTest : public StatusPagesFixture
	{
	protected:
		void SetUp() override
		{
			AbilityTemplateFile strike;
			strike.name = "Strike";
			strike.description = "Hits hard";
			m_data.writeFile("ability/strike.abt", strike.tree().toIff());
			AbilityEffectFile calm;
			calm.category = Skill::cms_passiveCategory;
			calm.duration = -1.0f;
			m_data.writeFile("abilityeffect/calm.aet", calm.tree().toIff());
			SkillFile active;
			active.name = "Strike";
			active.ranks = {{"Strike one", "ability/strike.abt", "", 1}, {"Strike two", "ability/strike.abt", "", 4}};
			m_data.writeFile(cs_strike, active.tree().toIff());
			SkillFile passive;
			passive.name = "Calm";
			passive.requiredSkill = cs_strike;
			passive.requiredSkillRank = 2;
			passive.ranks = {{"Calm one", "", "abilityeffect/calm.aet", 3}};
			m_data.writeFile(cs_calm, passive.tree().toIff());
			SkillFile lost = SkillFile::passive("Lost");
			lost.requiredSkill = "skill/missing.skl";
			lost.requiredSkillRank = 5;
			m_data.writeFile(cs_lost, lost.tree().toIff());
			StatusPagesFixture::SetUp();
			// The unknown image draws from the system's image atlas.
			GraphicsInstalls::installTextures(nullptr);
			ImageAtlasList::install();
			makePackedPlayer();
			for (char const * const name : {cs_strike, cs_calm, cs_lost})
				m_answers.skills.push_back(SkillList::fetch(CrcString(name)));
			GetSkillsQuery::get().subscribe(*m_player, &m_answers, &SkillAnswers::answerSkills);
			GetSkillRankQuery::get().subscribe(*m_player, &m_answers, &SkillAnswers::answerRank);
			GetNumberOfSkillPointsQuery::get().subscribe(*m_player, &m_answers, &SkillAnswers::answerPoints);
			GetSpentSkillPointsQuery::get().subscribe(*m_player, &m_answers, &SkillAnswers::answerSpent);
			IsSkillUnlockedQuery::get().subscribe(*m_player, &m_answers, &SkillAnswers::answerUnlocked);
			GetSkillSlotQuery::get().subscribe(*m_player, &m_answers, &SkillAnswers::answerSlot);
		}

		void TearDown() override
		{
			if (m_player)
			{
				GetSkillsQuery::get().unsubscribe(*m_player, &m_answers, &SkillAnswers::answerSkills);
				GetSkillRankQuery::get().unsubscribe(*m_player, &m_answers, &SkillAnswers::answerRank);
				GetNumberOfSkillPointsQuery::get().unsubscribe(*m_player, &m_answers, &SkillAnswers::answerPoints);
				GetSpentSkillPointsQuery::get().unsubscribe(*m_player, &m_answers, &SkillAnswers::answerSpent);
				IsSkillUnlockedQuery::get().unsubscribe(*m_player, &m_answers, &SkillAnswers::answerUnlocked);
				GetSkillSlotQuery::get().unsubscribe(*m_player, &m_answers, &SkillAnswers::answerSlot);
			}
			StatusPagesFixture::TearDown();
		}

		// The server's answers arrive between frames: the page reads the rows once a frame.
		void setRank(char const * const skill, int32 const rank)
		{
			m_answers.ranks[CrcString(skill).getCrc()] = rank;
			Os::incrementFrameNumber();
		}

		std::string spend(char const * const skill) const
		{
			return WireBuilder().u32(cs_playerId).u32(CrcString(skill).getCrc()).bytes();
		}

		static std::string slot(int32 const index, uint32 const skillCrc)
		{
			return WireBuilder().u32(cs_playerId).u32(static_cast<uint32>(index)).u32(skillCrc).bytes();
		}

		SkillAnswers m_answers;
	};

TEST_F(SkillUiHelperTest, theRowsAndTheSelectedSkillAtEachRank)
{
	StatusWindow & status = openStatusPage(m_player, "skills");
	setRank(cs_strike, 2);
	m_answers.points = 3;
	Os::incrementFrameNumber();
	EXPECT_EQ(number(status, "status|skillPoints"), 3);
	EXPECT_TRUE(flag(status, "status|hasUnspentSkillPoints"));
	EXPECT_FALSE(flag(status, "status|skillSelected"));
	EXPECT_EQ(number(status, "status|skillRank_0"), 2);
	EXPECT_TRUE(flag(status, "status|skillRanked_0"));
	EXPECT_FALSE(flag(status, "status|skillRanked_1"));
	EXPECT_TRUE(flag(status, "status|skillUnlocked_0"));
	EXPECT_FALSE(flag(status, "status|skillUnlocked_3"));
	EXPECT_EQ(number(status, "status|skillActive_0"), 1);
	EXPECT_EQ(number(status, "status|skillPassive_0"), 0);
	EXPECT_EQ(number(status, "status|skillRequiredSkillRank_1"), 2);
	EXPECT_EQ(text(status, "status|skillRequiredSkillName_1"), "Strike");
	// A required skill that names no file: no name and no rank.
	EXPECT_EQ(text(status, "status|skillRequiredSkillName_2"), "");
	EXPECT_EQ(number(status, "status|skillRequiredSkillRank_2"), 0);
	EXPECT_EQ(number(status, "status|skillNextRankRequiredPlayerLevel_1"), 3);

	// The last rank: no next rank; its texts show the last rank again.
	send(status, "status|SelectSkill_0");
	EXPECT_TRUE(flag(status, "status|skillSelected_0"));
	EXPECT_FALSE(flag(status, "status|skillSelected_1"));
	EXPECT_EQ(text(status, "status|selectedSkillName"), "Strike");
	EXPECT_TRUE(flag(status, "status|selectedSkillCurrentRankAvailable"));
	EXPECT_FALSE(flag(status, "status|selectedSkillNextRankAvailable"));
	EXPECT_EQ(number(status, "status|selectedSkillNextRankRequiredPlayerLevel"), 0);
	EXPECT_EQ(text(status, "status|selectedSkillCurrentRankDescription"), "Strike two");
	EXPECT_EQ(text(status, "status|selectedSkillNextRankDescription"), "Strike two");
	EXPECT_EQ(text(status, "status|selectedSkillNextRankAbilityDescription"), "Hits hard");
	EXPECT_TRUE(flag(status, "status|selectedSkillActive"));
	EXPECT_FALSE(flag(status, "status|selectedSkillPassive"));

	// The server's answer of a rank changes the labels: rank 1 has a next rank at level 4.
	setRank(cs_strike, 1);
	EXPECT_TRUE(flag(status, "status|selectedSkillNextRankAvailable"));
	EXPECT_EQ(number(status, "status|selectedSkillNextRankRequiredPlayerLevel"), 4);
	EXPECT_EQ(text(status, "status|selectedSkillCurrentRankDescription"), "Strike one");
	EXPECT_EQ(text(status, "status|selectedSkillNextRankDescription"), "Strike two");

	// Unranked, the passive skill shows its first rank's texts and is neither kind.
	send(status, "status|SelectSkill_1");
	EXPECT_FALSE(flag(status, "status|selectedSkillCurrentRankAvailable"));
	EXPECT_FALSE(flag(status, "status|selectedSkillPassive"));
	EXPECT_EQ(text(status, "status|selectedSkillCurrentRankDescription"), "Calm one");
	EXPECT_EQ(text(status, "status|selectedSkillRequiredSkillName"), "Strike");
	EXPECT_EQ(number(status, "status|selectedSkillRequiredSkillRank"), 2);
	setRank(cs_calm, 1);
	EXPECT_TRUE(flag(status, "status|selectedSkillPassive"));
	EXPECT_EQ(number(status, "status|skillPassive_1"), 1);
}

TEST_F(SkillUiHelperTest, theRequestsAndWhenTheyAreNotSent)
{
	StatusWindow & status = openStatusPage(m_player, "skills");
	setRank(cs_strike, 2);
	// The passive skill is unranked, the active one at its last rank.
	struct Case
	{
		char const * name;
		int32 points;
		// Empty: the selection cleared.
		std::string select;
		bool sent;
	};
	for (Case const & c : std::vector<Case>{{"no points", 0, "status|SelectSkill_1", false}, {"no selection", 3, "", false}, {"last rank", 3, "status|SelectSkill_0", false}, {"past the list", 3, "status|SelectSkill_3", false}, {"allowed", 3, "status|SelectSkill_1", true}})
	{
		SCOPED_TRACE(c.name);
		m_answers.points = c.points;
		Os::incrementFrameNumber();
		send(status, "status|SelectSkill_-1");
		if (!c.select.empty())
			send(status, c.select);
		send(status, "status|IncreaseRank");
		EXPECT_EQ(payloadsNamed("SpendSkillPoint"), c.sent ? std::vector<std::string>{spend(cs_calm)} : std::vector<std::string>());
	}
	EXPECT_TRUE(flag(status, "status|skillSelected")) << "the selection stays";
	send(status, "status|SelectSkill_-1");
	setRank(cs_calm, 1);

	// A slot with nothing selected is emptied; a passive skill is not put in one; an active
	// skill is. The selection goes in every case.
	send(status, "status|SelectSlot_2");
	EXPECT_EQ(payloadsNamed("SetSkillSlot"), std::vector<std::string>{slot(2, 0)});
	send(status, "status|SelectSkill_1");
	send(status, "status|SelectSlot_2");
	EXPECT_TRUE(receivedNamed("SetSkillSlot").empty());
	EXPECT_FALSE(flag(status, "status|skillSelected"));
	send(status, "status|SelectSkill_0");
	send(status, "status|SelectSlot_3");
	EXPECT_EQ(payloadsNamed("SetSkillSlot"), std::vector<std::string>{slot(3, CrcString(cs_strike).getCrc())});
	EXPECT_FALSE(flag(status, "status|skillSelected"));

	// The respec goes out without a local check.
	EXPECT_FALSE(flag(status, "status|respecSkillPointsAvailable"));
	send(status, "status|RespecSkillPoints");
	EXPECT_EQ(payloadsNamed("RespecSkillPoints"), std::vector<std::string>{std::string(1, '\0')});
}

// The page reads the rows once a frame: what the server changed between two frames shows in
// the second, a new player at once.
TEST_F(SkillUiHelperTest, theRowsFollowTheServersAnswersFromFrameToFrame)
{
	StatusWindow & status = openStatusPage(m_player, "skills");
	Os::incrementFrameNumber();
	std::shared_ptr<UiImage const> const unknown = status.getImage(CrcString("status|skillIcon_3"));
	EXPECT_FALSE(flag(status, "status|skillRanked_0"));
	EXPECT_EQ(number(status, "status|skillRank_1"), 0);
	EXPECT_EQ(number(status, "status|skillActive_0"), 0);
	EXPECT_EQ(number(status, "status|skillPoints"), 0);
	EXPECT_FALSE(flag(status, "status|hasUnspentSkillPoints"));
	EXPECT_FALSE(flag(status, "status|respecSkillPointsAvailable"));
	EXPECT_EQ(number(status, "status|skillRank_3"), 0) << "past the list";
	send(status, "status|SelectSkill_3");
	EXPECT_EQ(text(status, "status|selectedSkillName"), "");

	// The server grants a skill and ranks, gives points and counts spent ones.
	m_answers.ranks[CrcString(cs_strike).getCrc()] = 1;
	m_answers.ranks[CrcString(cs_calm).getCrc()] = 1;
	m_answers.points = 2;
	m_answers.spent = 2;
	m_answers.skills.push_back(SkillList::fetch(CrcString(cs_strike)));
	Os::incrementFrameNumber();
	EXPECT_TRUE(flag(status, "status|skillRanked_0"));
	EXPECT_EQ(number(status, "status|skillRank_1"), 1);
	EXPECT_EQ(number(status, "status|skillActive_0"), 1);
	EXPECT_EQ(number(status, "status|skillPassive_1"), 1);
	EXPECT_EQ(number(status, "status|skillPoints"), 2);
	EXPECT_TRUE(flag(status, "status|hasUnspentSkillPoints"));
	EXPECT_TRUE(flag(status, "status|respecSkillPointsAvailable"));
	EXPECT_EQ(number(status, "status|skillRank_3"), 1) << "the new row";
	EXPECT_EQ(status.getImage(CrcString("status|skillIcon_3")), unknown);
	EXPECT_EQ(text(status, "status|selectedSkillName"), "Strike");
	EXPECT_TRUE(flag(status, "status|selectedSkillNextRankAvailable"));
	EXPECT_EQ(text(status, "status|selectedSkillCurrentRankDescription"), "Strike one");

	// The last rank, then the list taken back to its first skill.
	m_answers.ranks[CrcString(cs_strike).getCrc()] = 2;
	Os::incrementFrameNumber();
	EXPECT_FALSE(flag(status, "status|selectedSkillNextRankAvailable"));
	EXPECT_EQ(text(status, "status|selectedSkillCurrentRankDescription"), "Strike two");
	m_answers.skills.resize(1);
	Os::incrementFrameNumber();
	EXPECT_EQ(number(status, "status|skillRank_1"), 0);
	EXPECT_EQ(text(status, "status|selectedSkillName"), "");

	// Another player, whose skill property answers nothing, in the same frame: no rows.
	m_model->setPlayerId(cs_otherId);
	std::shared_ptr<Object> const other = makeOther();
	ASSERT_TRUE(other);
	ASSERT_EQ(m_model->getPlayer(), other);
	EXPECT_EQ(number(status, "status|skillRank_0"), 0);
	EXPECT_FALSE(flag(status, "status|hasUnspentSkillPoints"));
	EXPECT_EQ(number(status, "status|skillPoints"), 0);
}

// The kit's skills have no icons: every row shows the unknown image, made once.
TEST_F(SkillUiHelperTest, theIconsOfTheRowsAndSlots)
{
	StatusWindow & status = openStatusPage(m_player, "skills");
	std::shared_ptr<UiImage const> const pastTheList = status.getImage(CrcString("status|skillIcon_3"));
	ASSERT_NE(pastTheList, nullptr);
	EXPECT_EQ(status.getImage(CrcString("status|skillIcon_-1")), pastTheList);
	EXPECT_EQ(status.getImage(CrcString("status|skillIcon_0")), pastTheList);
	EXPECT_EQ(status.getImage(CrcString("status|skillSlotIcon_0")), nullptr) << "an empty slot";
	m_answers.slots[0] = GetSkillSlotQuery::Answer(m_answers.skills[0], 1);
	EXPECT_EQ(status.getImage(CrcString("status|skillSlotIcon_0")), pastTheList);
}

// The icons found for the rows are kept while the list stays the same: a new list shows its
// own skills' icons from the next frame.
TEST_F(SkillUiHelperTest, theRowIconsFollowTheListFromFrameToFrame)
{
	std::vector<std::shared_ptr<Skill const>> iconed;
	for (char const * const name : {"bolt", "ward"})
	{
		std::string const icon = std::string("icon/") + name + ".icn";
		m_data.writeFile(icon, DataFileBuilder().form("ICON").form("0000").form("IMAG").form("0009").chunk("LABE").str(name).end().end().end().end().end().toIff());
		SkillFile skill = SkillFile::passive(name);
		skill.icon = icon;
		std::string const file = std::string("skill/") + name + ".skl";
		m_data.writeFile(file, skill.tree().toIff());
		iconed.push_back(SkillList::fetch(CrcString(file.c_str())));
	}
	StatusWindow & status = openStatusPage(m_player, "skills");
	auto const iconLabels = [&status]() {
		std::vector<std::string> labels;
		for (char const * const row : {"status|skillIcon_0", "status|skillIcon_1"})
		{
			std::shared_ptr<UiImage const> const image = status.getImage(CrcString(row));
			labels.push_back(image ? image->getLabel().getStdString() : "none");
		}
		return labels;
	};
	m_answers.skills = iconed;
	Os::incrementFrameNumber();
	EXPECT_EQ(iconLabels(), (std::vector<std::string>{"bolt", "ward"}));
	Os::incrementFrameNumber();
	EXPECT_EQ(iconLabels(), (std::vector<std::string>{"bolt", "ward"})) << "the same list in the next frame";
	m_answers.skills = {iconed[1], iconed[0]};
	Os::incrementFrameNumber();
	EXPECT_EQ(iconLabels(), (std::vector<std::string>{"ward", "bolt"})) << "the list in another order";
	m_answers.skills = {iconed[1]};
	Os::incrementFrameNumber();
	std::vector<std::string> const shorter = iconLabels();
	EXPECT_EQ(shorter[0], "ward");
	EXPECT_NE(shorter[1], "bolt") << "past the list";
}

// The look-ups by place in the player's skill list, as the skill page reads them.
TEST_F(SkillUiHelperTest, theLookUpsReadTheAnsweredListByPlace)
{
	struct Case
	{
		char const * skill;
		int32 rank;
		int32 index;
		std::string requiredName;
		int32 requiredRank;
		int32 nextLevel;
	};
	Case const cases[] = {
		// Strike's ranks ask levels 1 and 4: rank 0 gives the first, the last rank 0.
		{cs_strike, 0, 0, "", 0, 1},
		{cs_strike, 1, 0, "", 0, 4},
		{cs_strike, 2, 0, "", 0, 0},
		{cs_strike, -1, 0, "", 0, 0},
		{cs_calm, 0, 1, "Strike", 2, 3},
		{cs_calm, 1, 1, "Strike", 2, 0},
		// The required skill names no file: no name and no rank, though a rank is set.
		{cs_lost, 0, 2, "", 0, 0},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::string(c.skill) + " " + std::to_string(c.rank));
		setRank(c.skill, c.rank);
		ASSERT_TRUE(SkillLookups::getSkillByIndex(*m_player, c.index));
		EXPECT_EQ(SkillLookups::getSkillByIndex(*m_player, c.index)->getName().getStdString(), c.skill);
		EXPECT_EQ(SkillLookups::getRequiredSkillName(*m_player, c.index), c.requiredName);
		EXPECT_EQ(SkillLookups::getRequiredSkillRank(*m_player, c.index), c.requiredRank);
		EXPECT_EQ(SkillLookups::getNextRankRequiredLevel(*m_player, c.index), c.nextLevel);
	}
	// Outside the list, and with nobody answering the list, every look-up is empty.
	for (bool const answered : {true, false})
	{
		if (!answered)
			GetSkillsQuery::get().unsubscribe(*m_player, &m_answers, &SkillAnswers::answerSkills);
		for (int32 const index : {-1, 3, answered ? 3 : 0})
		{
			SCOPED_TRACE(std::to_string(answered) + " " + std::to_string(index));
			EXPECT_FALSE(SkillLookups::getSkillByIndex(*m_player, index));
			EXPECT_EQ(SkillLookups::getRequiredSkillName(*m_player, index), "");
			EXPECT_EQ(SkillLookups::getRequiredSkillRank(*m_player, index), 0);
			EXPECT_EQ(SkillLookups::getNextRankRequiredLevel(*m_player, index), 0);
		}
	}
	GetSkillsQuery::get().subscribe(*m_player, &m_answers, &SkillAnswers::answerSkills);
}

// The page asks the selected skill's texts every frame: a change of the rank, of the player's
// level or statistics, of the selection or of the player shows at the next ask.
TEST_F(SkillUiHelperTest, theRankTextsFollowWhatTheyAreMadeOf)
{
	char const * const surgeName = "skill/surge.skl";
	AbilityTemplateFile surge;
	surge.description = "Costs %MANA%";
	// Mana: strength * 2 + level.
	surge.manaCostFormula = [](DataFileBuilder & tree) {
		tree.form("SFML").form("0000").form("ADDX");
		tree.form("MULX").chunk("STAT").str("strength", "statistic").end().chunk("CNST").f32(2.0f, "value").end().end();
		tree.chunk("LEVL").end().end().end().end();
	};
	m_data.writeFile("ability/surge.abt", surge.tree().toIff());
	SkillFile skill;
	skill.name = "Surge";
	skill.ranks = {{"Surge one %MANA%", "ability/surge.abt", "", 1}, {"Surge two %MANA%", "ability/surge.abt", "", 2}};
	m_data.writeFile(surgeName, skill.tree().toIff());
	m_answers.skills.push_back(SkillList::fetch(CrcString(surgeName)));
	CharacterAnswers mine;
	mine.totals.setStatistic(StatisticData::cms_strength, 10.0f);
	mine.subscribe(*m_player);

	StatusWindow & status = openStatusPage(m_player, "skills");
	setRank(surgeName, 1);
	send(status, "status|SelectSkill_3");
	auto const texts = [&status] {
		return std::vector<std::string>{text(status, "status|selectedSkillCurrentRankDescription"), text(status, "status|selectedSkillNextRankDescription"), text(status, "status|selectedSkillCurrentRankAbilityDescription"), text(status, "status|selectedSkillNextRankAbilityDescription")};
	};
	std::string const mana = surgeMana(10.0f, *m_player);
	EXPECT_EQ(texts(), surgeTexts("one", mana));
	EXPECT_EQ(texts(), surgeTexts("one", mana)) << "asked again";
	setRank(surgeName, 2);
	EXPECT_EQ(texts(), surgeTexts("two", mana)) << "a new rank";
	mine.totals.setStatistic(StatisticData::cms_strength, 11.0f);
	Os::incrementFrameNumber();
	std::string const stronger = surgeMana(11.0f, *m_player);
	ASSERT_NE(stronger, mana);
	EXPECT_EQ(texts(), surgeTexts("two", stronger)) << "new statistics";
	send(status, "status|SelectSkill_0");
	EXPECT_EQ(texts(), (std::vector<std::string>{"Strike one", "Strike one", "Hits hard", "Hits hard"})) << "another selection";
	send(status, "status|SelectSkill_3");
	EXPECT_EQ(texts(), surgeTexts("two", stronger));

	// Another player of the same skills, stronger still, becomes the session's player.
	m_model->setPlayerId(cs_otherId);
	std::shared_ptr<Object> const other = makeOther();
	ASSERT_TRUE(other);
	ASSERT_EQ(m_model->getPlayer(), other);
	GetSkillsQuery::get().subscribe(*other, &m_answers, &SkillAnswers::answerSkills);
	GetSkillRankQuery::get().subscribe(*other, &m_answers, &SkillAnswers::answerRank);
	CharacterAnswers theirs;
	theirs.totals.setStatistic(StatisticData::cms_strength, 20.0f);
	theirs.subscribe(*other);
	EXPECT_EQ(texts(), surgeTexts("two", surgeMana(20.0f, *other))) << "another player";
	theirs.unsubscribe(*other);
	GetSkillsQuery::get().unsubscribe(*other, &m_answers, &SkillAnswers::answerSkills);
	GetSkillRankQuery::get().unsubscribe(*other, &m_answers, &SkillAnswers::answerRank);
	mine.unsubscribe(*m_player);
}
}
