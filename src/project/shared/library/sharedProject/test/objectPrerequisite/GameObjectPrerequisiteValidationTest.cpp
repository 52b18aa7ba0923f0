// What the game library's prerequisite kinds report of their values against the shared
// configuration and the name tables written by hand, and the choices their editor fields offer.
#include "GameObjectPrerequisiteTestKit.h"

#include "shared/objectPrerequisite/ComparisonObjectPrerequisite.h"
#include "shared/objectPrerequisite/NameObjectPrerequisite.h"

#include "shared/data/DataEncoder.h"

#include "testSupport/DataEncoderText.h"

using namespace GameObjectPrerequisiteTestKit;

namespace GameObjectPrerequisiteValidationTestNamespace
{
	typedef GameObjectPrerequisiteTest GameObjectPrerequisiteValidationTest;

	std::shared_ptr<ObjectPrerequisite> withRhs(char const * const tag, int32 const rhs)
	{
		std::shared_ptr<ObjectPrerequisite> const made = ObjectPrerequisiteFactory::createByTag(tagFromText(tag));
		if (std::shared_ptr<ComparisonObjectPrerequisite<int32>> const comparison = std::dynamic_pointer_cast<ComparisonObjectPrerequisite<int32>>(made))
			comparison->set(ObjectPrerequisite::CT_greater, rhs);
		if (std::shared_ptr<ComparisonObjectPrerequisite<float>> const ratio = std::dynamic_pointer_cast<ComparisonObjectPrerequisite<float>>(made))
			ratio->set(ObjectPrerequisite::CT_greater, static_cast<float>(rhs));
		return made;
	}

	std::shared_ptr<ObjectPrerequisite> named(char const * const tag, std::string const & name)
	{
		std::shared_ptr<NameObjectPrerequisite> const made = std::dynamic_pointer_cast<NameObjectPrerequisite>(ObjectPrerequisiteFactory::createByTag(tagFromText(tag)));
		if (made)
			made->setNameValue(CrcString(name.c_str()));
		return made;
	}

	// The choices of one selection, as DataEncoderText shows them: "[a,b]=selected".
	std::string choices(ObjectPrerequisite const & prerequisite)
	{
		DataEncoder encoder;
		prerequisite.encodeData(encoder, nullptr);
		std::string const text = DataEncoderText::describe(encoder);
		size_t const start = text.find("=selection");
		return start == std::string::npos ? text : text.substr(start + 10, text.size() - start - 11);
	}
}

using namespace GameObjectPrerequisiteValidationTestNamespace;

TEST_F(GameObjectPrerequisiteValidationTest, aNegativeRightHandValueWarnsWithEachCountersTextAndStillEvaluates)
{
	// tag, warning for -2 (empty: none)
	std::pair<char const *, char const *> const cases[] = {
		{"APOP", "object/owner.obt: -2 achievement points can't be less than 0"},
		{"AIUP", "object/owner.obt: -2 auction slot in use count can't be < 0"},
		{"AUSP", "object/owner.obt: -2 auction slot count can't be less than 0"},
		{"CTFP", "object/owner.obt: -2 ctf goal count can't be less than 0"},
		{"DTHP", "object/owner.obt: -2 death count can't be less than 0"},
		{"DCTF", "object/owner.obt: -2 death count can't be less than 0"},
		{"DPDM", "object/owner.obt: -2 death count can't be less than 0"},
		{"DPVP", "object/owner.obt: -2 death count can't be less than 0"},
		{"KILP", "object/owner.obt: -2 kill count can't be less than 0"},
		{"KCTF", "object/owner.obt: -2 kill count can't be less than 0"},
		{"KPDM", "object/owner.obt: -2 kill count can't be less than 0"},
		{"KPVP", "object/owner.obt: -2 kill count can't be less than 0"},
		{"LEVP", "object/owner.obt: -2 is outside the level range for a player"},
		{"HROP", ""},
		{"UGOP", ""},
		{"UPLO", ""},
	};
	for (auto const & [tag, warning] : cases)
	{
		SCOPED_TRACE(tag);
		std::shared_ptr<ObjectPrerequisite> const prerequisite = withRhs(tag, -2);
		prerequisite->validate(CrcString(cs_owner), nullptr);
		EXPECT_EQ(warnings(), std::string(warning).empty() ? std::vector<std::string>() : std::vector<std::string>{warning});
		// Kept as written: "greater" -2 holds for a count of 0.
		EXPECT_EQ(prerequisite->isSatisfied(*m_object), std::string(tag) != "UPLO");
		withRhs(tag, 0)->validate(CrcString(cs_owner), nullptr);
		EXPECT_EQ(warnings().size(), std::string(warning).empty() ? 0u : 1u);
		m_errors.clear();
	}
}

TEST_F(GameObjectPrerequisiteValidationTest, aLevelPassesUpToTheConfiguredCap)
{
	loadConfiguration("maximumLevel", 30.0f);
	// rhs, warns
	std::pair<int32, bool> const cases[] = {{0, false}, {30, false}, {31, true}, {-1, true}};
	for (auto const & [rhs, warns] : cases)
	{
		withRhs("LEVP", rhs)->validate(CrcString(cs_owner), nullptr);
		EXPECT_EQ(warnings(), warns ? std::vector<std::string>{"object/owner.obt: " + std::to_string(rhs) + " is outside the level range for a player"} : std::vector<std::string>()) << rhs;
		m_errors.clear();
	}
}

TEST_F(GameObjectPrerequisiteValidationTest, theNameKindsLookTheirNamesUpInTheTablesWrittenByHand)
{
	DungeonCategoryTable::setCategories({category("north"), category("south")});
	loadTables();
	struct Case
	{
		char const * tag;
		std::string name;
		std::string warning;
	};
	Case const cases[] = {
		{"HAFO", "vip", ""},
		// The authentication server's flags, its service flags among them, count too.
		{"HAFO", "beta_tester", ""},
		{"HAFO", "service_c", ""},
		{"HAFO", "VIP", "'object/owner.obt' specifies unknown account flag 'VIP'"},
		// Neither list holds an empty name.
		{"HAFO", "", "'object/owner.obt' specifies unknown account flag ''"},
		{"HCFO", "met_king", ""},
		{"HCFO", "", ""},
		{"HCFO", "met_queen", "'object/owner.obt' specifies unknown character flag 'met_queen'"},
		{"HZFO", "bridge_down", ""},
		{"HZFO", "bridge_up", "'object/owner.obt' specifies unknown zone flag 'bridge_up'"},
		{"HACP", "first_blood", ""},
		{"HACP", "last_blood", "object/owner.obt: uses invalid achievement id (last_blood)."},
		{"MCLR", "south", ""},
		{"MCLR", "west", "'object/owner.obt' specifies unknown dungeon category: 'west'"},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::string(c.tag) + " " + c.name);
		named(c.tag, c.name)->validate(CrcString(cs_owner), nullptr);
		EXPECT_EQ(warnings(), c.warning.empty() ? std::vector<std::string>() : std::vector<std::string>{c.warning});
		m_errors.clear();
	}

	// An empty name that the authentication server lists passes.
	loadTables(Tables{.authenticationFlags = {"", "beta_tester"}});
	named("HAFO", "")->validate(CrcString(cs_owner), nullptr);
	EXPECT_TRUE(warnings().empty());

	// Before the dungeon categories exist nothing is reported of them.
	DungeonCategoryTable::setCategories({});
	named("MCLR", "west")->validate(CrcString(cs_owner), nullptr);
	EXPECT_TRUE(warnings().empty());

	// The kinds without data validate nothing.
	for (char const * const tag : {"AIMP", "MASP", "CEAO", "EFEO", "HGDH", "ISGD"})
		ObjectPrerequisiteFactory::createByTag(tagFromText(tag))->validate(CrcString(cs_owner), nullptr);
	EXPECT_TRUE(warnings().empty());
}

TEST_F(GameObjectPrerequisiteValidationTest, theEditorOffersEachNameKindsChoices)
{
	DungeonCategoryTable::setCategories({category("south"), category("north")});
	loadTables(Tables{
		.accountFlags = {"vip", "alpha", "Zed"},
		.authenticationFlags = {"beta_tester", "alphabet"},
		.characterFlags = {"met_queen", "met_king"},
		.zoneFlags = {"gate_open", "bridge_down"},
		.achievements = {"first_blood", "second_wind"},
	});
	// The account flags and the authentication server's, its five service flags last among
	// them, in one list sorted by text.
	EXPECT_EQ(choices(*named("HAFO", "alpha")), "[Zed,alpha,alphabet,beta_tester,service_a,service_b,service_c,service_d,service_e,vip]=alpha");
	EXPECT_EQ(choices(*named("HCFO", "met_king")), "[met_king,met_queen]=met_king");
	EXPECT_EQ(choices(*named("HZFO", "bridge_down")), "[gate_open,bridge_down]=bridge_down");
	EXPECT_EQ(choices(*named("HACP", "second_wind")), "[first_blood,second_wind]=second_wind");
	EXPECT_EQ(choices(*named("MCLR", "north")), "[,south,north]=north");

	// A choice made in the editor comes back under the kind's key; another key changes nothing.
	std::shared_ptr<ObjectPrerequisite> const flag = named("HAFO", "vip");
	DataEncoder chosen;
	chosen.setStringSelection("Flag", {CrcString("beta_tester")}, CrcString("beta_tester"));
	flag->decodeData(chosen, nullptr);
	EXPECT_EQ(flag->describe(), "HasAccountFlagObjectPrerequisite beta_tester");
	DataEncoder other;
	other.setStringSelection("ZoneFlag", {CrcString("gate_open")}, CrcString("gate_open"));
	flag->decodeData(other, nullptr);
	EXPECT_EQ(flag->describe(), "HasAccountFlagObjectPrerequisite beta_tester");

	// Made in the editor the zone flag starts at the table's first; read with an empty name it
	// holds the empty name.
	EXPECT_EQ(ObjectPrerequisiteFactory::createByTag(makeTag("HZFO"))->describe(), "HasZoneFlagObjectPrerequisite gate_open");
	DataFileBuilder empty;
	empty.form("HZFO").chunk("0000").str("").end().end();
	EXPECT_EQ(read(empty)->describe(), "HasZoneFlagObjectPrerequisite ");

	// The kinds without data put nothing into the encoder.
	for (char const * const tag : {"AIMP", "MASP", "CEAO", "EFEO", "HGDH", "ISGD"})
	{
		DataEncoder encoder;
		ObjectPrerequisiteFactory::createByTag(tagFromText(tag))->encodeData(encoder, nullptr);
		EXPECT_EQ(encoder.getNumberOfEntries(), 0) << tag;
	}
}

TEST_F(GameObjectPrerequisiteValidationTest, descriptionsStopAtTheirFormattersLimits)
{
	std::string const longName(2000, 'n');
	// The flag kinds' descriptions hold 126 characters, the achievement's 1022.
	EXPECT_EQ(named("HCFO", longName)->describe().size(), 126u);
	EXPECT_EQ(named("MCLR", longName)->describe().size(), 126u);
	EXPECT_EQ(named("HACP", longName)->describe().size(), 1022u);
	EXPECT_EQ(named("HACP", longName)->describe().substr(0, 34), "HasAchievementObjectPrerequisite n");
}
