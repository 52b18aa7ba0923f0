// The team, title, subscription, server-tracked-event and zone-flag tables, each read from
// files written by hand in every encoding, with their lookups and validation warnings.
#include "shared/player/SubscriptionAccountFlagTable.h"
#include "shared/player/TeamTable.h"
#include "shared/player/TitleTable.h"
#include "shared/player/ZoneFlagTable.h"
#include "shared/player/serverTrackedEvent/ServerTrackedEventTable.h"

#include "GameTableTestKit.h"

#include "shared/core/Crc.h"
#include "shared/core/Exception.h"

#include "testSupport/FuzzSeeds.h"

#include <cstdlib>
#include <utility>

using namespace GameTableTestKit;

namespace PlayerNameTablesTestNamespace
{
	// Rows of two strings, kept in the given order; the tests rely on that order to place
	// duplicates after the entries they repeat.
	typedef std::vector<std::pair<std::string, std::string>> Pairs;

	// The three fields of one team chunk, in the order makeTeams writes them; color is packed ARGB
	// with alpha in the top byte, as the expected "80ff0000" text shows.
	struct Team
	{
		std::string name;
		std::string indicator;
		uint32 color;
	};

	// Each team becomes one "DATA" chunk, in vector order, inside a version form (default "0000")
	// inside "TEAT". An empty vector leaves the version form with no chunks, which is how the
	// tests get an empty table. The two end() calls close the version form and then "TEAT".
	DataFileBuilder makeTeams(std::vector<Team> const & teams, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("TEAT").form(version);
		for (Team const & team : teams)
			tree.chunk("DATA").str(team.name, "Team").str(team.indicator, "Indicator ObjectTemplate").u32(team.color, "Color").end();
		tree.end().end();
		return tree;
	}

	// A version form of "DATA" chunks of two strings each: titles {id, text} and subscriptions
	// {item, flag}.
	DataFileBuilder makePairs(char const * const form, Pairs const & rows, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form(form).form(version);
		// Each row gives one chunk with its two strings in order, so a duplicate first string
		// stays in the file after the row it repeats.
		for (auto const & [first, second] : rows)
			tree.chunk("DATA").str(first).str(second).end();
		tree.end().end();
		return tree;
	}

	// "name|indicator|argb|code" of a team.
	std::string describe(TeamTable::Team const & team)
	{
		// Sixteen bytes hold the eight hex digits and the terminator; "%08x" keeps leading zeros,
		// so a colour of 0 prints as "00000000" and not "0".
		char argb[16];
		snprintf(argb, sizeof(argb), "%08x", team.color.getArgb());
		return team.name.getStdString() + "|" + team.indicatorObjectTemplate.getStdString() + "|" + argb + "|" + team.colorCode;
	}

	// Follows the table's own order, so the tests see file order and every duplicate name, not
	// only the one find returns.
	std::vector<std::string> describeTeams()
	{
		std::vector<std::string> rows;
		for (TeamTable::Team const & team : TeamTable::getTeams())
			rows.push_back(describe(team));
		return rows;
	}

	// The tests set this CRC against the tables' CRC lookups, so it has to be the same CRC the
	// tables compute from a name.
	uint32 nameCrc(char const * const text)
	{
		return Crc::calculate(text);
	}

	// One fixture for each table, each tied to that table's install function.
	typedef GameTableTest<&TeamTable::install, true> TeamTableTest;
	typedef GameTableTest<&TitleTable::install, false> TitleTableTest;
	typedef GameTableTest<&SubscriptionAccountFlagTable::install, false> SubscriptionAccountFlagTableTest;
	typedef GameTableTest<&ServerTrackedEventTable::install, true> ServerTrackedEventTableTest;
	typedef GameTableTest<&ZoneFlagTable::install, true> ZoneFlagTableTest;
}

using namespace PlayerNameTablesTestNamespace;

TEST_F(TeamTableTest, readsTheTeamsInFileOrderWithTheirColourCodesAndFindsTheFirstOfAName)
{
	std::vector<Team> const teams = {
		{"red", "object/marker_red.obt", 0x80FF0000u},
		{"green", "", 0xFF00FF7Fu},
		{"red", "object/marker_other.obt", 0xFF0000FFu},
		{"", "", 0x00000000u},
	};
	// Counts change notifications on the team table's event context; each load in the loop should
	// add exactly one.
	ChangeCounter counter(TeamTable::getLocalEventContext());
	for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
	{
		// Every pass loads the same teams in another encoding, so each encoding has to give the
		// same rows as the others.
		load(TeamTable::cms_fileName, makeTeams(teams), encoding);
		// Alpha is dropped from the code.
		EXPECT_EQ(describeTeams(), (std::vector<std::string>{"red|object/marker_red.obt|80ff0000|{#ff0000}", "green||ff00ff7f|{#00ff7f}",
			"red|object/marker_other.obt|ff0000ff|{#0000ff}", "||00000000|{#000000}"}));
		// Two teams are named "red"; find returns the first in file order (marker_red), not
		// marker_other.
		EXPECT_EQ(describe(TeamTable::find(CrcString("red"))), "red|object/marker_red.obt|80ff0000|{#ff0000}");
		// The empty name is a team of the file here.
		EXPECT_EQ(describe(TeamTable::find(CrcString())), "||00000000|{#000000}");
	}
	// Three, one for each encoding's load; the loads after this check are not counted.
	EXPECT_EQ(counter.changes, 3);
	// A name no team has, or one that differs in case, gets the default team.
	EXPECT_EQ(describe(TeamTable::find(CrcString("Red"))), "||37ffffff|{#ffffff}");
	// The code is the low 24 bits in lowercase hex: 0x12AbCdEf gives "{#abcdef}", and the alpha
	// 0x12 is dropped.
	EXPECT_EQ(TeamTable::makeColorCode(PackedArgb(0x12AbCdEfu)), "{#abcdef}");

	// An empty version form: no team, and every name, the empty one too, gets the default.
	load(TeamTable::cms_fileName, makeTeams({}));
	EXPECT_TRUE(TeamTable::getTeams().empty());
	EXPECT_EQ(describe(TeamTable::find(CrcString())), "||37ffffff|{#ffffff}");
	EXPECT_EQ(describe(TeamTable::find(CrcString("red"))), "||37ffffff|{#ffffff}");
}

// Running the exit chain empties the teams and leaves the event context false.
TEST_F(TeamTableTest, theExitChainEmptiesTheTable)
{
	load(TeamTable::cms_fileName, makeTeams({{"blue", "", 0xFF0000FFu}}));
	ExitChain::run();
	EXPECT_TRUE(TeamTable::getTeams().empty());
	EXPECT_FALSE(TeamTable::getLocalEventContext());
}

TEST_F(TeamTableTest, anotherVersionOrAMissingFileIsFatal)
{
	// write only puts the file on disk; the table reads it when runChain runs, and that is where
	// the bad version is reported together with the file's path.
	write(TeamTable::cms_fileName, makeTeams({{"red", "", 1u}}, "0001"));
	EXPECT_FATAL(runChain(), "[system/team_table.xml] unknown version tag 0001, path=[");
	// With the file removed, the chain stops as fatal too.
	m_kit.removeFile(TeamTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/team_table.xml] not found");
}

// Of a repeated id only the first text is kept, and names match case-sensitively, so "Title_Brave"
// finds nothing.
TEST_F(TitleTableTest, keepsTheFirstTextOfAnIdAndLooksTitlesUpByNameAndById)
{
	ChangeCounter counter(TitleTable::getLocalEventContext());
	for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
	{
		load(TitleTable::cms_fileName, makePairs("TTBL", {{"title_brave", "the Brave"}, {"title_wise", "the Wise"}, {"title_brave", "the Bold"}}), encoding);
		EXPECT_EQ(TitleTable::getTitle(CrcString("title_brave")), "the Brave");
		EXPECT_EQ(TitleTable::getTitle(CrcString("title_wise")), "the Wise");
		EXPECT_EQ(TitleTable::getTitle(CrcString("Title_Brave")), "");
		EXPECT_EQ(TitleTable::getTitleByCrc(nameCrc("title_brave")), "the Brave");
		EXPECT_EQ(TitleTable::getTitleByCrc(nameCrc("title_none")), "");
		// A CRC of 0 matches no title and gives an empty text.
		EXPECT_EQ(TitleTable::getTitleByCrc(0), "");
		// getTitleName maps a CRC back to its name; an unknown CRC gives the empty name.
		EXPECT_EQ(TitleTable::getTitleName(nameCrc("title_wise")), CrcString("title_wise"));
		EXPECT_TRUE(TitleTable::getTitleName(nameCrc("title_none")).isEmpty());
	}
	EXPECT_EQ(counter.changes, 3);
	// The option and its guild-name value are the CRCs of their names, not title lookups.
	EXPECT_EQ(TitleTable::getTitleDisplayOptionId(), nameCrc("_title_display"));
	EXPECT_EQ(TitleTable::getGuildNameOptionId(), nameCrc("_guildName"));
	// The guild-name option's CRC is not the CRC of any loaded title, so it reads as no title.
	EXPECT_EQ(TitleTable::getTitleByCrc(TitleTable::getGuildNameOptionId()), "");

	// An empty form clears the titles loaded before it.
	load(TitleTable::cms_fileName, makePairs("TTBL", {}));
	EXPECT_EQ(TitleTable::getTitle(CrcString("title_brave")), "");
	write(TitleTable::cms_fileName, makePairs("TTBL", {}, "0001"));
	EXPECT_FATAL(runChain(), "[system/title_table.xml] unknown version tag 0001, path=[");
	m_kit.removeFile(TitleTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/title_table.xml] not found");
}

TEST_F(SubscriptionAccountFlagTableTest, givesTheFlagsInTheOrderOfTheirItemsAndMayBeMissing)
{
	// Without the file the table is empty, with no warning.
	m_kit.removeFile(SubscriptionAccountFlagTable::cms_fileName);
	runChain();
	EXPECT_TRUE(SubscriptionAccountFlagTable::getAccountFlags().empty());
	EXPECT_TRUE(m_errors.warnings().empty());

	// The first flag of an item stays; the flags come in the items' CRC order.
	std::vector<std::string> items = {"item/gold.itm", "item/silver.itm"};
	// After sorting, items[0] has the lower CRC. The file lists items[1] first, so getting
	// flag_first first shows the table orders flags by item CRC and not by file order. The later
	// "flag_again" for items[1] is dropped.
	std::sort(items.begin(), items.end(), [](std::string const & a, std::string const & b) { return nameCrc(a.c_str()) < nameCrc(b.c_str()); });
	for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
	{
		load(SubscriptionAccountFlagTable::cms_fileName, makePairs("SAFT", {{items[1], "flag_second"}, {items[0], "flag_first"}, {items[1], "flag_again"}}), encoding);
		// The flags come back as the CRCs of their names.
		EXPECT_EQ(SubscriptionAccountFlagTable::getAccountFlags(), (std::vector<uint32>{nameCrc("flag_first"), nameCrc("flag_second")}));
	}
	load(SubscriptionAccountFlagTable::cms_fileName, makePairs("SAFT", {}));
	EXPECT_TRUE(SubscriptionAccountFlagTable::getAccountFlags().empty());
	// A missing file is accepted but a wrong version is not: the chain stops as fatal.
	write(SubscriptionAccountFlagTable::cms_fileName, makePairs("SAFT", {}, "0001"));
	EXPECT_FATAL(runChain(), "[system/subscription_account_flag_table.xml] unknown version tag 0001, path=[");
}

TEST_F(ServerTrackedEventTableTest, namesAnEventByItsCrcAndWarnsOfOneNotListed)
{
	for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
	{
		// "opened_map" is listed twice here, and the table still loads.
		load(ServerTrackedEventTable::cms_fileName, makeNames("STET", {"opened_map", "used_potion", "opened_map"}), encoding);
		EXPECT_EQ(ServerTrackedEventTable::getEventName(nameCrc("used_potion")), CrcString("used_potion"));
		EXPECT_TRUE(ServerTrackedEventTable::getEventName(nameCrc("unknown")).isEmpty());
	}
	// A name to validate and whether validating it should give a warning.
	struct Case
	{
		char const * name;
		bool warns;
	};
	Case const cases[] = {
		{"opened_map", false},
		{"used_potion", false},
		{"Opened_Map", true},
		{"", true},
	};
	for (Case const & check : cases)
	{
		// Cleared before each case so the count below holds only this case's warning.
		m_errors.clear();
		// The second argument is the context text that starts the warning; "%s" comes out
		// literally in the expected text, so it is not a format.
		ServerTrackedEventTable::validateEventName(CrcString(check.name), CrcString("goal/%s.gol"));
		// ASSERT stops the case before warnings()[0] is read when the count is wrong.
		ASSERT_EQ(m_errors.warnings().size(), check.warns ? 1u : 0u) << check.name;
		if (check.warns)
		{
			// Case is kept in the name, so "Opened_Map" is unknown; the empty name warns as well.
			EXPECT_TRUE(m_errors.hasWarningContaining(std::string("goal/%s.gol:  Event name ") + check.name + " does not exist in ServerTrackedEventTable")) << m_errors.warnings()[0];
		}
	}

	load(ServerTrackedEventTable::cms_fileName, makeNames("STET", {}));
	// With the list empty, CRC 0 gives no name.
	EXPECT_TRUE(ServerTrackedEventTable::getEventName(0).isEmpty());
	write(ServerTrackedEventTable::cms_fileName, makeNames("STET", {}, "0001"));
	EXPECT_FATAL(runChain(), "[system/server_tracked_event_table.xml] unknown version tag 0001, path=[");
	m_kit.removeFile(ServerTrackedEventTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/server_tracked_event_table.xml] not found");
}

TEST_F(ZoneFlagTableTest, validatesByTextWhateverTheOrderAndTheFirstNameIsTheDefault)
{
	for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
	{
		load(ZoneFlagTable::cms_fileName, makeNames("ZFLG", {"zeta_gate", "alpha_bridge", "mid_door"}), encoding);
		// The flags keep file order; they are not sorted, so the first one, "zeta_gate", is the
		// default.
		EXPECT_EQ(texts(ZoneFlagTable::getZoneFlags()), (std::vector<std::string>{"zeta_gate", "alpha_bridge", "mid_door"}));
		EXPECT_EQ(ZoneFlagTable::getFirstName(), CrcString("zeta_gate"));
	}
	// Each listed name passes, wherever it sits in the file.
	for (char const * const name : {"zeta_gate", "alpha_bridge", "mid_door"})
		ZoneFlagTable::validateZoneFlag(CrcString("dungeon/crypt.dng"), CrcString(name));
	EXPECT_TRUE(m_errors.warnings().empty());
	// Zone flags match case-sensitively, so "Zeta_Gate" gets a warning that names the file and the
	// flag.
	ZoneFlagTable::validateZoneFlag(CrcString("dungeon/crypt.dng"), CrcString("Zeta_Gate"));
	EXPECT_TRUE(m_errors.hasWarningContaining("'dungeon/crypt.dng' specifies unknown zone flag 'Zeta_Gate'"));

	// An empty chunk: no default, and every name warns, the empty one too.
	load(ZoneFlagTable::cms_fileName, makeNames("ZFLG", {}));
	EXPECT_TRUE(ZoneFlagTable::getFirstName().isEmpty());
	// Cleared so the count below takes in only the next two warnings.
	m_errors.clear();
	ZoneFlagTable::validateZoneFlag(CrcString("edge"), CrcString("zeta_gate"));
	ZoneFlagTable::validateZoneFlag(CrcString("edge"), CrcString());
	// Two: "zeta_gate" is unknown now that the chunk is empty, and the empty name is unknown as
	// well.
	EXPECT_EQ(m_errors.countWarningsContaining("' specifies unknown zone flag '"), 2u);

	write(ZoneFlagTable::cms_fileName, makeNames("ZFLG", {}, "0001"));
	EXPECT_FATAL(runChain(), "[system/zoneflag_table.xml] unknown version tag 0001, path=[");
}

// Writes the seeds of the player name tables' fuzz target into
// QM_WRITE_PLAYER_NAME_TABLES_CORPUS: the byte that chooses the table, then the file.
TEST(PlayerNameTablesFuzzCorpus, writeSeeds)
{
	// Without the variable the test is skipped, so normal runs write nothing.
	char const * const directory = getenv("QM_WRITE_PLAYER_NAME_TABLES_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_PLAYER_NAME_TABLES_CORPUS not set";
	// The first byte picks the table: 0 teams, 1 titles, 2 subscriptions, 3 tracked events, 4 zone
	// flags. The seeds take in duplicates, each encoding, an unknown version, an empty list, and
	// for subscriptions the selector byte alone with no file.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"teams", '\0' + makeTeams({{"red", "object/marker.obt", 0x80FF0000u}, {"red", "", 1u}}).toIff()},
		{"teams-xml", '\0' + makeTeams({{"blue", "", 0xFF0000FFu}}).toXml()},
		{"teams-unknown-version", '\0' + makeTeams({}, "0001").toIff()},
		{"titles", '\1' + makePairs("TTBL", {{"title_brave", "the Brave"}, {"title_brave", "the Bold"}}).toIff()},
		{"titles-iff2", '\1' + makePairs("TTBL", {{"title_wise", "the Wise"}}).toIff2()},
		{"subscriptions", '\2' + makePairs("SAFT", {{"item/gold.itm", "gold"}, {"item/gold.itm", "again"}}).toIff()},
		{"subscriptions-missing", std::string(1, '\2')},
		{"tracked-events", '\3' + makeNames("STET", {"opened_map", "used_potion"}).toIff()},
		{"zone-flags", '\4' + makeNames("ZFLG", {"zeta_gate", "alpha_bridge"}).toXml()},
		{"zone-flags-empty", '\4' + makeNames("ZFLG", {}).toIff()},
	};
	std::string failedPath;
	// On failure FuzzSeeds::write gives back the path it could not write, which is printed.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
