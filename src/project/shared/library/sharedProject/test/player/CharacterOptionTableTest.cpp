/*
 * Builds character option table files for versions "0000" to "0003" and checks what
 * CharacterOptionTable reads from them. makeOptions writes a "0001" form of "DATA" chunks, or for
 * the other versions one chunk named by the version that holds every row. Lookups go by the CRC id
 * of the option name, made here through CrcString; a local bit-by-bit CRC-32C checks the
 * well-known ids. The tests cover defaults for fields a version lacks, "0001" stopping at a
 * foreign chunk, sort order, duplicate names and fatal errors; the last one writes fuzz seeds led
 * by a table-choosing byte.
 */
#include "shared/player/CharacterOptionTable.h"

#include "GameTableTestKit.h"

#include "shared/core/Exception.h"

#include "testSupport/FuzzSeeds.h"

#include <cstring>

#include <cstdlib>
#include <utility>

using namespace GameTableTestKit;

namespace CharacterOptionTableTestNamespace
{
	// "0000" writes only name, "0001" name and flag, "0002" adds defaultValue, and "0003" adds
	// sharing.
	struct Option
	{
		std::string name;
		uint32 defaultValue;
		bool flag;
		int8 sharing;
	};

	// Each version's layout, with the fields it has.
	DataFileBuilder makeOptions(std::string const & version, std::vector<Option> const & options)
	{
		DataFileBuilder tree;
		tree.form("COPT");
		// In "0001" each row is its own "DATA" chunk inside a form named by the version.
		if (version == "0001")
		{
			tree.form("0001");
			for (Option const & option : options)
				tree.chunk("DATA").str(option.name).i8(option.flag ? 1 : 0).end();
			tree.end();
		}
		else
		{
			// The other versions put every row in one chunk whose tag is the version string.
			tree.chunk(version);
			for (Option const & option : options)
			{
				tree.str(option.name);
				// Rows of "0000" are names alone.
				if (version == "0000")
					continue;
				tree.u32(option.defaultValue).i8(option.flag ? 1 : 0);
				// Sharing is written as a signed byte, so -1 goes in as it stands.
				if (version == "0003")
					tree.i8(option.sharing);
			}
			tree.end();
		}
		tree.end();
		return tree;
	}

	// CRC-32C bit by bit, initial value 0 and no final inversion, as the option ids are made.
	uint32 crc32c(char const * const text)
	{
		// Low bit first with the reflected polynomial; a string with no characters never enters
		// the loop and gives 0.
		uint32 crc = 0;
		for (size_t i = 0; i < strlen(text); ++i)
		{
			crc ^= static_cast<uint8>(text[i]);
			for (int bit = 0; bit < 8; ++bit)
				crc = (crc & 1u) ? (crc >> 1) ^ 0x82F63B78u : crc >> 1;
		}
		return crc;
	}

	// The id the table looks up by is whatever CrcString computes for the name.
	uint32 id(char const * const name)
	{
		return CrcString(name).getCrc();
	}

	// getOptionNames appends to the vector it is given; this copies the names out as text.
	std::vector<std::string> optionNames()
	{
		std::vector<CrcString> names;
		CharacterOptionTable::getOptionNames(names);
		return texts(names);
	}

	typedef GameTableTest<&CharacterOptionTable::install, true> CharacterOptionTableTest;
}

using namespace CharacterOptionTableTestNamespace;

TEST_F(CharacterOptionTableTest, everyVersionGivesItsFieldsAndTheDefaultsOfThoseItLacks)
{
	std::vector<Option> const options = {
		{"auto_advancement", 7, false, 1},
		{"reject_gifts", 0xFFFFFFFFu, true, -1},
		{"hidden", 3, false, 2},
	};
	struct Expected
	{
		char const * name;
		uint32 defaultValue;
		int32 sharing;
		bool flag;
	};
	struct Case
	{
		char const * version;
		std::vector<Expected> rows;
	};
	// "0000" has no flag or values in the file yet reads as flag true and zeros; "0001" reads the
	// flags; "0002" adds default values; "0003" adds sharing, with -1 kept negative in the int32.
	Case const cases[] = {
		{"0000", {{"auto_advancement", 0, 0, true}, {"reject_gifts", 0, 0, true}, {"hidden", 0, 0, true}}},
		{"0001", {{"auto_advancement", 0, 0, false}, {"reject_gifts", 0, 0, true}, {"hidden", 0, 0, false}}},
		{"0002", {{"auto_advancement", 7, 0, false}, {"reject_gifts", 0xFFFFFFFFu, 0, true}, {"hidden", 3, 0, false}}},
		{"0003", {{"auto_advancement", 7, 1, false}, {"reject_gifts", 0xFFFFFFFFu, -1, true}, {"hidden", 3, 2, false}}},
	};
	// Counts events across all twelve loads.
	ChangeCounter counter(CharacterOptionTable::getLocalEventContext());
	for (Case const & check : cases)
		for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
		{
			load(CharacterOptionTable::cms_fileName, makeOptions(check.version, options), encoding);
			// Three rows after every load, so a load replaces the rows rather than adding to them.
			ASSERT_EQ(CharacterOptionTable::getRows().size(), 3u) << check.version;
			for (Expected const & expected : check.rows)
			{
				uint32 const optionId = id(expected.name);
				EXPECT_TRUE(CharacterOptionTable::hasOption(optionId)) << check.version << " " << expected.name;
				EXPECT_EQ(CharacterOptionTable::getDefaultValue(optionId), expected.defaultValue) << check.version << " " << expected.name;
				EXPECT_EQ(CharacterOptionTable::getSharing(optionId), expected.sharing) << check.version << " " << expected.name;
				bool found = false;
				// The flag is reached only through the rows, so the row is found by name.
				for (CharacterOptionTable::Row const & row : CharacterOptionTable::getRows())
					if (row.name.getStdString() == expected.name)
					{
						found = true;
						EXPECT_EQ(row.flag, expected.flag) << check.version << " " << expected.name;
					}
				EXPECT_TRUE(found) << check.version << " " << expected.name;
			}
		}
	// The table never fires.
	EXPECT_EQ(counter.changes, 0);
}

TEST_F(CharacterOptionTableTest, version0001StopsAtTheFirstBlockThatIsNotData)
{
	// Built by hand, as makeOptions writes nothing but "DATA" chunks for "0001".
	DataFileBuilder tree;
	tree.form("COPT").form("0001");
	tree.chunk("DATA").str("first").i8(1).end();
	tree.chunk("DATA").str("second").i8(0).end();
	tree.chunk("XTRA").str("third").end();
	tree.chunk("DATA").str("fourth").i8(0).end();
	tree.end().end();
	load(CharacterOptionTable::cms_fileName, tree);
	// Reading stops at "XTRA", so "fourth" is never read although it is a "DATA" chunk.
	EXPECT_EQ(CharacterOptionTable::getRows().size(), 2u);
	EXPECT_TRUE(CharacterOptionTable::hasOption(id("first")));
	EXPECT_TRUE(CharacterOptionTable::hasOption(id("second")));
	EXPECT_FALSE(CharacterOptionTable::hasOption(id("fourth")));
}

TEST_F(CharacterOptionTableTest, lookupsSearchTheRowsSortedByUnsignedId)
{
	std::vector<Option> options;
	// Each default is the name's length, so "zz" gets 2; the names are looked up one by one below.
	for (char const * const name : {"zz", "a", "display_overhead_info_other", "m", "b", "disable_xp_gain", "q", "reject_guild_invites"})
		options.push_back({name, static_cast<uint32>(strlen(name)), true, 1});
	load(CharacterOptionTable::cms_fileName, makeOptions("0003", options));
	for (Option const & option : options)
	{
		EXPECT_TRUE(CharacterOptionTable::hasOption(id(option.name.c_str()))) << option.name;
		EXPECT_EQ(CharacterOptionTable::getDefaultValue(id(option.name.c_str())), option.defaultValue) << option.name;
	}
	std::vector<CharacterOptionTable::Row> const & rows = CharacterOptionTable::getRows();
	// Strictly rising CRCs show the rows are sorted by unsigned id, with no two alike among these
	// names.
	for (size_t i = 1; i < rows.size(); ++i)
		EXPECT_LT(rows[i - 1].name.getCrc(), rows[i].name.getCrc());

	// Appended in id order behind what the caller holds.
	std::vector<CrcString> names{CrcString("held")};
	CharacterOptionTable::getOptionNames(names);
	ASSERT_EQ(names.size(), options.size() + 1);
	EXPECT_EQ(names[0].getStdString(), "held");
	for (size_t i = 0; i < rows.size(); ++i)
		EXPECT_EQ(names[i + 1], rows[i].name);

	// Unknown ids, the empty one among them.
	for (uint32 const unknown : {id("unknown"), 0u, 0xFFFFFFFFu})
	{
		EXPECT_FALSE(CharacterOptionTable::hasOption(unknown));
		// A miss answers a default of 0 and a sharing of 0.
		EXPECT_EQ(CharacterOptionTable::getDefaultValue(unknown), 0u);
		EXPECT_EQ(CharacterOptionTable::getSharing(unknown), 0);
	}
}

TEST_F(CharacterOptionTableTest, twoRowsOfOneNameBothStayAndALookupAnswersOne)
{
	// "twice" is written twice with defaults 1 and 2.
	load(CharacterOptionTable::cms_fileName, makeOptions("0003", {{"twice", 1, true, 0}, {"other", 5, true, 0}, {"twice", 2, true, 1}}));
	EXPECT_EQ(CharacterOptionTable::getRows().size(), 3u);
	EXPECT_TRUE(CharacterOptionTable::hasOption(id("twice")));
	uint32 const value = CharacterOptionTable::getDefaultValue(id("twice"));
	// Either row's value is accepted, as the test does not pin which of the two the lookup finds.
	EXPECT_TRUE(value == 1 || value == 2) << value;
	// Both rows named "twice" are listed, so three names come back.
	EXPECT_EQ(optionNames().size(), 3u);
}

TEST_F(CharacterOptionTableTest, theWellKnownIdsAreTheCrcsOfTheirNames)
{
	// Getters and constants alike must equal the CRC-32C of their option's name.
	EXPECT_EQ(CharacterOptionTable::getRegionalLocationOptionId(), crc32c("regional_location"));
	EXPECT_EQ(CharacterOptionTable::getAutoAdvancementOptionId(), crc32c("auto_advancement"));
	EXPECT_EQ(CharacterOptionTable::getDisplayOverheadInfoSelfOptionId(), crc32c("display_overhead_info_self"));
	EXPECT_EQ(CharacterOptionTable::getDisplayOverheadInfoOtherOptionId(), crc32c("display_overhead_info_other"));
	EXPECT_EQ(CharacterOptionTable::cms_disableXpGainOptionId, crc32c("disable_xp_gain"));
	EXPECT_EQ(CharacterOptionTable::cms_rejectGiftsOptionId, crc32c("reject_gifts"));
	EXPECT_EQ(CharacterOptionTable::cms_rejectGuildInvitesOptionId, crc32c("reject_guild_invites"));
	EXPECT_EQ(CharacterOptionTable::cms_disableGuildChatOptionId, crc32c("disable_guild_chat"));
}

TEST_F(CharacterOptionTableTest, aMissingFileOrAnUnknownVersionIsFatal)
{
	// "0004" is not a version the reader knows.
	write(CharacterOptionTable::cms_fileName, makeOptions("0004", {{"a", 1, true, 0}}));
	EXPECT_FATAL(runChain(), "[system/character_options.xml] unknown version tag 0004, path=[");
	m_kit.removeFile(CharacterOptionTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/character_options.xml] not found");
}

// Writes the character option table's seeds of the name tables' fuzz target into QM_WRITE_NAME_TABLES_CORPUS: the
// byte that chooses the table, then the file.
TEST(NameTablesFuzzCorpus, writeCharacterOptionSeeds)
{
	// The test is skipped unless the variable names a directory.
	char const * const directory = getenv("QM_WRITE_NAME_TABLES_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_NAME_TABLES_CORPUS not set";
	// Each seed starts with the byte '\3' that picks this table in the fuzz target; they cover
	// each version, IFF2 and XML, a repeated name and an unknown version.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"options-0000", '\3' + makeOptions("0000", {{"auto_advancement", 0, true, 0}, {"a", 0, true, 0}}).toIff()},
		{"options-0001", '\3' + makeOptions("0001", {{"auto_advancement", 0, false, 0}, {"twice", 0, true, 0}, {"twice", 0, true, 0}}).toIff()},
		{"options-0002", '\3' + makeOptions("0002", {{"reject_gifts", 0xFFFFFFFFu, true, 0}}).toIff2()},
		{"options-0003", '\3' + makeOptions("0003", {{"zz", 7, false, 1}, {"a", 3, true, -1}, {"m", 1, true, 2}}).toIff()},
		{"options-0003-xml", '\3' + makeOptions("0003", {{"display_overhead_info_self", 1, true, 1}}).toXml()},
		{"options-unknown-version", '\3' + makeOptions("0004", {{"a", 1, true, 0}}).toIff()},
	};
	// Receives the path that failed to be written, for the failure message.
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
