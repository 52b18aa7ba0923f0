// How the game library's prerequisite kinds evaluate on an object whose queries the test
// answers as the player's properties would: the comparison codes through the kinds, what each
// kind asks, and what it decides without asking.
#include "GameObjectPrerequisiteTestKit.h"

#include "shared/objectPrerequisite/ComparisonObjectPrerequisite.h"
#include "shared/objectPrerequisite/NameObjectPrerequisite.h"

#include "shared/core/Crc.h"
#include "shared/data/DataEncoder.h"

#include <limits>

using namespace GameObjectPrerequisiteTestKit;

namespace GameObjectPrerequisiteEvaluationTestNamespace
{
	// The alias gives this file's tests their own suite name while they share the fixture's set-up
	// of engine, configuration, name tables and registered prerequisite kinds.
	typedef GameObjectPrerequisiteTest GameObjectPrerequisiteEvaluationTest;

	template <typename Value>
	std::shared_ptr<ComparisonObjectPrerequisite<Value>> comparison(char const * const tag, int32 const code, Value const rhs)
	{
		// The factory makes the kind registered for the tag, and the cast keeps it only when that
		// kind compares values of type Value. For any other kind the result is null and set is
		// skipped, so every tag passed here must name such a kind, since the tests call
		// isSatisfied on the result directly.
		std::shared_ptr<ComparisonObjectPrerequisite<Value>> const made = std::dynamic_pointer_cast<ComparisonObjectPrerequisite<Value>>(ObjectPrerequisiteFactory::createByTag(tagFromText(tag)));
		if (made)
			made->set(code, rhs);
		return made;
	}

	// Same pattern for the kinds that hold one name: a tag whose kind is no NameObjectPrerequisite
	// gives null, and the name is stored as a CrcString.
	std::shared_ptr<ObjectPrerequisite> named(char const * const tag, char const * const name)
	{
		std::shared_ptr<NameObjectPrerequisite> const made = std::dynamic_pointer_cast<NameObjectPrerequisite>(ObjectPrerequisiteFactory::createByTag(tagFromText(tag)));
		if (made)
			made->setNameValue(CrcString(name));
		return made;
	}

	// These are the fourteen integer comparisons a plain object answers with 0; UPLO is kept apart
	// because it holds under no code.
	char const * const cs_integerComparisonTags[] = {
		"APOP", "AIUP", "AUSP", "CTFP", "DTHP", "DCTF", "DPDM", "DPVP", "KILP", "KCTF", "KPDM", "KPVP", "LEVP", "UGOP",
	};
}

using namespace GameObjectPrerequisiteEvaluationTestNamespace;

TEST_F(GameObjectPrerequisiteEvaluationTest, levelAndHealthRatioCompareTheirValueOnTheLeftByEveryCode)
{
	// While answers is in scope, the object's queries are answered from it, so the counts and
	// ratio set inside the loop reach each evaluation.
	PlayerQueryAnswers answers(*m_object);
	// code: below, equal, above the right-hand value
	std::array<char const *, 8> const expected = {"---", "-x-", "x-x", "x--", "xx-", "--x", "-xx", "---"};
	int32 const levels[] = {4, 5, 6};
	float const ratios[] = {0.25f, 0.5f, 0.75f};
	for (int32 code = 0; code < 8; ++code)
	{
		// Each code gets a fresh pair compared with 5 and 0.5, so index 0, 1 and 2 put the left
		// value below, on and above the right-hand value.
		std::shared_ptr<ObjectPrerequisite const> const level = comparison<int32>("LEVP", code, 5);
		std::shared_ptr<ObjectPrerequisite const> const ratio = comparison<float>("HROP", code, 0.5f);
		std::string levelResults;
		std::string ratioResults;
		for (int i = 0; i < 3; ++i)
		{
			answers.setCount("GetLevelQuery", levels[i]);
			answers.healthRatio = ratios[i];
			// One expected string serves both kinds, which ties the integer and float comparisons
			// to the same code table.
			levelResults += level->isSatisfied(*m_object) ? 'x' : '-';
			ratioResults += ratio->isSatisfied(*m_object) ? 'x' : '-';
		}
		EXPECT_EQ(levelResults, expected[static_cast<size_t>(code)]) << code;
		EXPECT_EQ(ratioResults, expected[static_cast<size_t>(code)]) << code;
	}

	// A ratio that is no number holds only for "notEqual", "less" and "lessEqual".
	answers.healthRatio = std::numeric_limits<float>::quiet_NaN();
	std::string nanResults;
	for (int32 code = 0; code < 8; ++code)
		nanResults += comparison<float>("HROP", code, 0.5f)->isSatisfied(*m_object) ? 'x' : '-';
	// Under IEEE rules NaN < 0.5 and NaN <= 0.5 are false, so codes 3 and 4 holding means the kind
	// does not evaluate them as the plain operators; codes 1, 5 and 6 fail as plain operators
	// would.
	EXPECT_EQ(nanResults, "--xxx---");
}

TEST_F(GameObjectPrerequisiteEvaluationTest, aPlainObjectComparesZeroAndUnspentPlatinumNeverHolds)
{
	// Nobody answers: every count and the health ratio are 0.
	for (char const * const tag : cs_integerComparisonTags)
	{
		SCOPED_TRACE(tag);
		// Equal 0, lessEqual 0, less 1 and greater -1 hold while greater 0 fails, which pins each
		// tag's unanswered left value at exactly 0.
		EXPECT_TRUE(comparison<int32>(tag, ObjectPrerequisite::CT_equal, 0)->isSatisfied(*m_object));
		EXPECT_TRUE(comparison<int32>(tag, ObjectPrerequisite::CT_lessEqual, 0)->isSatisfied(*m_object));
		EXPECT_TRUE(comparison<int32>(tag, ObjectPrerequisite::CT_less, 1)->isSatisfied(*m_object));
		EXPECT_TRUE(comparison<int32>(tag, ObjectPrerequisite::CT_greater, -1)->isSatisfied(*m_object));
		EXPECT_FALSE(comparison<int32>(tag, ObjectPrerequisite::CT_greater, 0)->isSatisfied(*m_object));
		// Made by default: below 0.
		EXPECT_FALSE(ObjectPrerequisiteFactory::createByTag(tagFromText(tag))->isSatisfied(*m_object));
	}
	EXPECT_TRUE(comparison<float>("HROP", ObjectPrerequisite::CT_equal, 0.0f)->isSatisfied(*m_object));

	// Answers are attached only now, so asked records just the 24 UPLO evaluations (eight codes by
	// three right-hand values), and none of them asks anything.
	PlayerQueryAnswers answers(*m_object);
	for (int32 code = 0; code < 8; ++code)
		for (int32 const rhs : {-1, 0, 1})
			EXPECT_FALSE(comparison<int32>("UPLO", code, rhs)->isSatisfied(*m_object)) << code << " " << rhs;
	EXPECT_TRUE(answers.asked.empty());
}

TEST_F(GameObjectPrerequisiteEvaluationTest, eachCounterAsksItsOwnQueriesAndTheArenaKindsAddTwo)
{
	// counts are the answers set before evaluating; asked is the exact ordered list of queries the
	// kind made, so extra counts such as GetDmDeathsQuery for DTHP check that a kind reads nothing
	// outside its own queries.
	struct Case
	{
		char const * tag;
		std::vector<std::pair<char const *, int32>> counts;
		int32 code;
		int32 rhs;
		bool expected;
		std::vector<std::string> asked;
	};
	// With most as a count, DPVP's most + 1 >= 5 holds and KPVP's most + most == most holds, so
	// the PvP sums stop at the largest int32 instead of wrapping.
	int32 const most = std::numeric_limits<int32>::max();
	Case const cases[] = {
		{"APOP", {{"GetAchievementPointsQuery", 40}}, ObjectPrerequisite::CT_greaterEqual, 40, true, {"GetAchievementPointsQuery"}},
		{"AIUP", {{"GetAuctionSlotsInUseQuery", 2}}, ObjectPrerequisite::CT_equal, 2, true, {"GetAuctionSlotsInUseQuery"}},
		{"AUSP", {{"GetAuctionSlotsTotalQuery", 6}}, ObjectPrerequisite::CT_less, 6, false, {"GetAuctionSlotsTotalQuery"}},
		{"CTFP", {{"GetCtfGoalsQuery", 3}}, ObjectPrerequisite::CT_greater, 2, true, {"GetCtfGoalsQuery"}},
		{"DTHP", {{"GetDeathsQuery", 9}, {"GetDmDeathsQuery", 1}}, ObjectPrerequisite::CT_equal, 9, true, {"GetDeathsQuery"}},
		{"DCTF", {{"GetCtfDeathsQuery", 4}}, ObjectPrerequisite::CT_equal, 4, true, {"GetCtfDeathsQuery"}},
		{"DPDM", {{"GetDmDeathsQuery", 4}}, ObjectPrerequisite::CT_notEqual, 4, false, {"GetDmDeathsQuery"}},
		{"DPVP", {{"GetCtfDeathsQuery", 2}, {"GetDmDeathsQuery", 3}}, ObjectPrerequisite::CT_greaterEqual, 5, true, {"GetCtfDeathsQuery", "GetDmDeathsQuery"}},
		{"DPVP", {{"GetCtfDeathsQuery", 2}, {"GetDmDeathsQuery", 2}}, ObjectPrerequisite::CT_greaterEqual, 5, false, {"GetCtfDeathsQuery", "GetDmDeathsQuery"}},
		// Counts as large as they come do not wrap round into negatives when added.
		{"DPVP", {{"GetCtfDeathsQuery", most}, {"GetDmDeathsQuery", 1}}, ObjectPrerequisite::CT_greaterEqual, 5, true, {"GetCtfDeathsQuery", "GetDmDeathsQuery"}},
		{"KILP", {{"GetKillsQuery", 10}, {"GetCtfKillsQuery", 90}}, ObjectPrerequisite::CT_lessEqual, 10, true, {"GetKillsQuery"}},
		{"KCTF", {{"GetCtfKillsQuery", 7}}, ObjectPrerequisite::CT_equal, 7, true, {"GetCtfKillsQuery"}},
		{"KPDM", {{"GetDmKillsQuery", 7}}, ObjectPrerequisite::CT_greater, 7, false, {"GetDmKillsQuery"}},
		{"KPVP", {{"GetCtfKillsQuery", 4}, {"GetDmKillsQuery", 6}}, ObjectPrerequisite::CT_equal, 10, true, {"GetCtfKillsQuery", "GetDmKillsQuery"}},
		{"KPVP", {{"GetCtfKillsQuery", most}, {"GetDmKillsQuery", most}}, ObjectPrerequisite::CT_equal, most, true, {"GetCtfKillsQuery", "GetDmKillsQuery"}},
		{"LEVP", {{"GetLevelQuery", 12}}, ObjectPrerequisite::CT_greaterEqual, 12, true, {"GetLevelQuery"}},
		{"UGOP", {{"GetCashQuery", 500}}, ObjectPrerequisite::CT_less, 1000, true, {"GetCashQuery"}},
		{"UPLO", {{"GetCashQuery", 500}}, ObjectPrerequisite::CT_less, 1000, false, {}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.tag);
		// Fresh answers per case, so no count or asked entry carries over from the case before.
		PlayerQueryAnswers answers(*m_object);
		for (auto const & [query, value] : c.counts)
			answers.setCount(query, value);
		EXPECT_EQ(comparison<int32>(c.tag, c.code, c.rhs)->isSatisfied(*m_object), c.expected);
		// Order counts here: the PvP kinds ask the CTF query before the DM one.
		EXPECT_EQ(answers.asked, c.asked);
	}
}

TEST_F(GameObjectPrerequisiteEvaluationTest, theAuctionSlotKindsHoldFromTheConfiguredMaximumOn)
{
	loadConfiguration("maximumAuctionSlots", 3.0f);
	// The ASSERT stops the test if the configured value did not come through as the integer 3.
	ASSERT_EQ(SharedGameConfig::getMaximumAuctionSlots(), 3);
	std::shared_ptr<ObjectPrerequisite const> const inUseMaxed = ObjectPrerequisiteFactory::createByTag(makeTag("AIMP"));
	std::shared_ptr<ObjectPrerequisite const> const hasMaximum = ObjectPrerequisiteFactory::createByTag(makeTag("MASP"));
	// Without an answer the slots count as 0.
	EXPECT_FALSE(inUseMaxed->isSatisfied(*m_object));
	EXPECT_FALSE(hasMaximum->isSatisfied(*m_object));

	PlayerQueryAnswers answers(*m_object);
	// in use, total, AIMP, MASP
	std::array<int32, 4> const cases[] = {{2, 2, 0, 0}, {3, 2, 1, 0}, {2, 3, 0, 1}, {4, 9, 1, 1}};
	for (std::array<int32, 4> const & c : cases)
	{
		answers.setCount("GetAuctionSlotsInUseQuery", c[0]);
		answers.setCount("GetAuctionSlotsTotalQuery", c[1]);
		EXPECT_EQ(inUseMaxed->isSatisfied(*m_object), c[2] != 0) << c[0];
		EXPECT_EQ(hasMaximum->isSatisfied(*m_object), c[3] != 0) << c[1];
	}

	// A maximum of 0 is reached without an answer.
	loadConfiguration("maximumAuctionSlots", 0.0f);
	// The prerequisites made under a maximum of 3 now follow the maximum of 0, so the maximum is
	// read at evaluation and not when they are made. The plain object has no answers, and 0 slots
	// reach 0.
	std::shared_ptr<Object> const plain = std::make_shared<Object>();
	EXPECT_TRUE(inUseMaxed->isSatisfied(*plain));
	EXPECT_TRUE(hasMaximum->isSatisfied(*plain));
}

TEST_F(GameObjectPrerequisiteEvaluationTest, theCampaignLevelIsTheCategorysMinimumLessTheConfiguredAllowance)
{
	// The category table is set directly rather than read from a written file.
	DungeonCategoryTable::setCategories({category("north", 10)});
	struct Case
	{
		char const * category;
		float allowance;
		int32 level;
		bool expected;
	};
	// This is the int32 minimum as a float; 10 less it lies beyond the int32 range.
	float const lowest = static_cast<float>(std::numeric_limits<int32>::min());
	// The requirement is the category's minimum less the allowance, and it is met by level >= it.
	// North with allowance 3 needs 10 - 3 = 7, so 7 holds and 6 fails; unknown with allowance 2
	// needs 1 - 2 = -1, which level 0 meets.
	Case const cases[] = {
		// A category the table lacks has the minimum level 1.
		{"unknown", 0.0f, 0, false},
		{"unknown", 0.0f, 1, true},
		{"", 0.0f, 0, false},
		{"", 0.0f, 1, true},
		{"unknown", 2.0f, 0, true},
		{"north", 0.0f, 9, false},
		{"north", 0.0f, 10, true},
		{"north", 3.0f, 7, true},
		{"north", 3.0f, 6, false},
		// An allowance so low that the requirement passes the largest level stays the largest.
		{"north", lowest, std::numeric_limits<int32>::max() - 1, false},
		{"north", lowest, std::numeric_limits<int32>::max(), true},
	};
	// -1 is no case's allowance, so the first case always loads the configuration; later cases
	// reload only on a change, since each load reruns the whole project chain.
	float allowance = -1.0f;
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::string(c.category) + " " + std::to_string(c.allowance) + " " + std::to_string(c.level));
		if (c.allowance != allowance)
		{
			allowance = c.allowance;
			loadConfiguration("levelRequirementAllowance", allowance);
		}
		PlayerQueryAnswers answers(*m_object);
		answers.setCount("GetLevelQuery", c.level);
		EXPECT_EQ(named("MCLR", c.category)->isSatisfied(*m_object), c.expected);
		// Only the level is asked, for known, unknown and empty categories alike; the minimum
		// comes from the table, not from a query.
		EXPECT_EQ(answers.asked, std::vector<std::string>{"GetLevelQuery"});
	}
	// No answer is level 0.
	loadConfiguration("levelRequirementAllowance", 0.0f);
	// A new object has no answers, so its level 0 falls below the empty category's requirement of
	// 1.
	EXPECT_FALSE(named("MCLR", "")->isSatisfied(*std::make_shared<Object>()));
}

TEST_F(GameObjectPrerequisiteEvaluationTest, theFlagKindsAskWithTheNamesCrcAndTheServersKindsHoldWithoutAsking)
{
	PlayerQueryAnswers answers(*m_object);
	answers.achievements.insert(Crc::calculate("first_blood"));
	answers.characterFlags.insert(Crc::calculate("met_king"));
	answers.setCount("GetLevelQuery", 99);
	answers.setCount("GetAuctionSlotsInUseQuery", 99);
	answers.healthRatio = 1.0f;
	struct Case
	{
		char const * tag;
		char const * name;
		bool expected;
		std::vector<std::string> asked;
	};
	// asked records each flag query with the name's CRC in decimal, so the expected texts are
	// built by running Crc::calculate on the same names.
	std::string const bloodCrc = std::to_string(Crc::calculate("first_blood"));
	std::string const kingCrc = std::to_string(Crc::calculate("met_king"));
	Case const cases[] = {
		{"HACP", "first_blood", true, {"HasAchievementQuery(" + bloodCrc + ")"}},
		// A name no table holds is asked like any other.
		{"HACP", "no_such_deed", false, {"HasAchievementQuery(" + std::to_string(Crc::calculate("no_such_deed")) + ")"}},
		{"HCFO", "met_king", true, {"HasCharacterFlagQuery(" + kingCrc + ")"}},
		{"HCFO", "", false, {"HasCharacterFlagQuery(0)"}},
		{"HAFO", "vip", false, {}},
		{"HZFO", "gate_open", false, {}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::string(c.tag) + " " + c.name);
		// One answers object serves every case, so asked is cleared before each.
		answers.asked.clear();
		EXPECT_EQ(named(c.tag, c.name)->isSatisfied(*m_object), c.expected);
		EXPECT_EQ(answers.asked, c.asked);
	}

	// Nothing in the client answers the free elixir's query; the others only the zone
	// server decides.
	for (char const * const tag : {"EFEO", "CEAO", "HGDH", "ISGD", "OEWR"})
	{
		answers.asked.clear();
		// Each kind is made with its defaults, fails, and asks nothing, even though level, slots
		// and ratio are all answered.
		EXPECT_FALSE(ObjectPrerequisiteFactory::createByTag(tagFromText(tag))->isSatisfied(*m_object)) << tag;
		EXPECT_TRUE(answers.asked.empty()) << tag;
	}
}

TEST_F(GameObjectPrerequisiteEvaluationTest, theEditorChoosesAmongTheOperatorsAndAnythingElseIsNoComparison)
{
	std::shared_ptr<ObjectPrerequisite> const level = ObjectPrerequisiteFactory::createByTag(makeTag("LEVP"));
	DataEncoder chosen;
	// The choices are the comparison symbols and ">=" is chosen, which decodes to code 6 and
	// describes back as its symbol; the float rhs below prints with six decimals.
	chosen.setStringSelection("operator", ObjectPrerequisite::getComparisonSymbols(), CrcString(">="));
	chosen.setInteger("rhs", 4);
	level->decodeData(chosen, nullptr);
	EXPECT_EQ(level->describe(), "LevelObjectPrerequisite >= 4");

	std::shared_ptr<ObjectPrerequisite> const ratio = ObjectPrerequisiteFactory::createByTag(makeTag("HROP"));
	DataEncoder ratioChosen;
	ratioChosen.setStringSelection("operator", ObjectPrerequisite::getComparisonSymbols(), CrcString("!="));
	ratioChosen.setFloat("rhs", 0.25f);
	ratio->decodeData(ratioChosen, nullptr);
	EXPECT_EQ(ratio->describe(), "HealthRatioObjectPrerequisite != 0.250000");

	// "(null)" and a text that is no operator give code 0; a missing value stays.
	for (char const * const symbol : {"(null)", "=>", "lessEqual"})
	{
		DataEncoder odd;
		// Each odd selection offers only itself as a choice. "lessEqual" also gives code 0 because
		// the editor matches symbols, not the words the file readers accept; rhs is absent, so the
		// 4 from the first decode remains.
		odd.setStringSelection("operator", {CrcString(symbol)}, CrcString(symbol));
		level->decodeData(odd, nullptr);
		EXPECT_EQ(level->describe(), "LevelObjectPrerequisite (null) 4") << symbol;
		EXPECT_FALSE(level->isSatisfied(*m_object));
		// The code-0 prerequisite writes a form that reads back to the same form, so an unmatched
		// editor choice still round-trips.
		EXPECT_EQ(written(*level).toXml(), written(*read(written(*level))).toXml());
	}
}
