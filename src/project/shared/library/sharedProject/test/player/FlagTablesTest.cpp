/*
 * Tests AccountFlagTable, CharacterFlagTable, AccountFirstEventTable and CharacterFlagList. The
 * make helpers build each table's file in memory: AFLG with a version chunk of names; CFLG as
 * either a 0000 chunk or a 0001 form with PRST and an optional NPST chunk; and AFET with one DATA
 * chunk per event. The describe helpers print rows back so a whole table compares in one
 * EXPECT_EQ. Each table's tests load files in every encoding, count change events, check lookups
 * and verify warnings, and confirm which bad files throw and which are fatal. CharacterFlagList is
 * tested alone as a sorted id list, and a last test writes fuzz seeds.
 */
#include "shared/player/AccountFirstEventTable.h"
#include "shared/player/AccountFlagTable.h"
#include "shared/player/CharacterFlagList.h"
#include "shared/player/CharacterFlagTable.h"

#include "GameTableTestKit.h"

#include "shared/core/Exception.h"

#include "testSupport/FuzzSeeds.h"

#include <algorithm>
#include <functional>

#include <cstdlib>
#include <utility>

using namespace GameTableTestKit;

namespace FlagTablesTestNamespace
{
	// Writes AFLG, then a version chunk of names; the default is the only version the table reads.
	DataFileBuilder makeAccountFlags(std::vector<std::string> const & names, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("AFLG").chunk(version);
		for (std::string const & name : names)
			tree.str(name);
		tree.end().end();
		return tree;
	}

	// Version 0000 carries no persistence marks, so the table decides persistence from each name.
	DataFileBuilder makeCharacterFlags0000(std::vector<std::string> const & names)
	{
		DataFileBuilder tree;
		tree.form("CFLG").chunk("0000");
		for (std::string const & name : names)
			tree.str(name);
		tree.end().end();
		return tree;
	}

	// Version 0001 lists the persistent names in PRST and the others in NPST. With withOther
	// false, NPST is left out, which makes the reader throw.
	DataFileBuilder makeCharacterFlags0001(std::vector<std::string> const & persistent, std::vector<std::string> const & other, bool const withOther = true)
	{
		DataFileBuilder tree;
		tree.form("CFLG").form("0001").chunk("PRST");
		for (std::string const & name : persistent)
			tree.str(name);
		tree.end();
		if (withOther)
		{
			tree.chunk("NPST");
			for (std::string const & name : other)
				tree.str(name);
			tree.end();
		}
		tree.end().end();
		return tree;
	}

	struct FirstEvent
	{
		std::string name;
		bool enabled;
	};

	// One DATA chunk per event, holding the name and then an enabled byte.
	DataFileBuilder makeFirstEvents(std::vector<FirstEvent> const & events, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("AFET").form(version);
		for (FirstEvent const & event : events)
			tree.chunk("DATA").str(event.name).i8(event.enabled ? 1 : 0).end();
		tree.end().end();
		return tree;
	}

	// Rows as "name" (account flags), "name:p"/"name:n" (character flags: persistent or not),
	// "name:on"/"name:off" (first events).
	std::vector<std::string> describeAccountFlags()
	{
		return texts(AccountFlagTable::getFlags());
	}

	std::vector<std::string> describeCharacterFlags()
	{
		std::vector<std::string> rows;
		for (CharacterFlagTable::Row const & row : CharacterFlagTable::getRows())
			rows.push_back(row.name.getStdString() + (row.persistent ? ":p" : ":n"));
		return rows;
	}

	std::vector<std::string> describeFirstEvents()
	{
		std::vector<std::string> rows;
		for (AccountFirstEventTable::Row const & row : AccountFirstEventTable::getRows())
			rows.push_back(row.name.getStdString() + (row.enabled ? ":on" : ":off"));
		return rows;
	}

	typedef GameTableTest<&AccountFlagTable::install, true> AccountFlagTableTest;
	typedef GameTableTest<&CharacterFlagTable::install, true> CharacterFlagTableTest;
	typedef GameTableTest<&AccountFirstEventTable::install, false> AccountFirstEventTableTest;
}

using namespace FlagTablesTestNamespace;

TEST_F(AccountFlagTableTest, readsTheNamesInFileOrderInEveryEncodingAndTellsItsContext)
{
	ChangeCounter counter(AccountFlagTable::getLocalEventContext());
	for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
	{
		// Empty names and names differing only by case are kept as written, in file order.
		load(AccountFlagTable::cms_fileName, makeAccountFlags({"zeta", "alpha", "", "Alpha"}), encoding);
		EXPECT_EQ(describeAccountFlags(), (std::vector<std::string>{"zeta", "alpha", "", "Alpha"}));
	}
	// Three loads, three events; the empty load below comes after this check.
	EXPECT_EQ(counter.changes, 3);
	load(AccountFlagTable::cms_fileName, makeAccountFlags({}));
	EXPECT_TRUE(AccountFlagTable::getFlags().empty());
	// The special flag's name does not depend on the file: the table just loaded is empty.
	EXPECT_EQ(AccountFlagTable::getLogExpandedZoneTransfersFlag(), CrcString("_logExpandedZoneTransfers"));
}

TEST_F(AccountFlagTableTest, anotherVersionOrAMissingFileIsFatal)
{
	// This table does not read version "0001", so loading is fatal, and the message names the file
	// and the tag.
	write(AccountFlagTable::cms_fileName, makeAccountFlags({"a"}, "0001"));
	EXPECT_FATAL(runChain(), "[system/accountflag_table.xml] unknown version tag 0001, path=[");
	m_kit.removeFile(AccountFlagTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/accountflag_table.xml] not found");
}

TEST_F(AccountFlagTableTest, verifyFlagWarnsOfANameNotListedWithThatVeryText)
{
	load(AccountFlagTable::cms_fileName, makeAccountFlags({"vip", "100%_done"}));
	struct Case
	{
		char const * flag;
		bool warns;
	};
	// The empty name never warns. Other names must match a listed name exactly, so "VIP" warns
	// although "vip" is listed, and the "%" in "100%_done" is plain text.
	Case const cases[] = {
		{"", false},
		{"vip", false},
		{"100%_done", false},
		{"VIP", true},
		{"unknown", true},
	};
	for (Case const & check : cases)
	{
		// Cleared for each case so the count covers only this call.
		m_errors.clear();
		AccountFlagTable::verifyFlag(CrcString("quest/%s.qst"), CrcString(check.flag));
		ASSERT_EQ(m_errors.warnings().size(), check.warns ? 1u : 0u) << check.flag;
		if (check.warns)
		{
			// The message names the owner first and then the flag as given.
			EXPECT_NE(m_errors.warnings()[0].find(std::string("'quest/%s.qst' specifies unknown account flag '") + check.flag + "'"), std::string::npos) << m_errors.warnings()[0];
		}
	}
}

TEST_F(CharacterFlagTableTest, everyVersionReadsItsRows)
{
	struct Case
	{
		char const * what;
		DataFileBuilder tree;
		std::vector<std::string> rows;
	};
	// In version 0000, for these cases, a name holding lower-case "nopersist_" is non-persistent;
	// upper case does not count, and "nopersist" without the underscore stays persistent. In 0001
	// the rows list the PRST names and then the NPST names, each in file order.
	Case const cases[] = {
		{"0000: the name tells, case-sensitively", makeCharacterFlags0000({"plain", "a_nopersist_b", "A_NOPERSIST_B", "nopersist_", "nopersist"}),
			{"plain:p", "a_nopersist_b:n", "A_NOPERSIST_B:p", "nopersist_:n", "nopersist:p"}},
		{"0000: empty", makeCharacterFlags0000({}), {}},
		{"0001: persistent first, the name no longer matters", makeCharacterFlags0001({"x_nopersist_y", "b"}, {"c", "a"}),
			{"x_nopersist_y:p", "b:p", "c:n", "a:n"}},
		{"0001: an empty PRST", makeCharacterFlags0001({}, {"first", "second"}), {"first:n", "second:n"}},
	};
	ChangeCounter counter(CharacterFlagTable::getLocalEventContext());
	int loads = 0;
	for (Case const & check : cases)
		for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
		{
			load(CharacterFlagTable::cms_fileName, check.tree, encoding);
			++loads;
			EXPECT_EQ(describeCharacterFlags(), check.rows) << check.what;
		}
	// One change event per load: 4 cases in 3 encodings make 12.
	EXPECT_EQ(counter.changes, loads);
}

TEST_F(CharacterFlagTableTest, badFilesAreTheReadersErrorOrFatal)
{
	// A 0001 file without NPST throws.
	write(CharacterFlagTable::cms_fileName, makeCharacterFlags0001({"a"}, {}, false));
	EXPECT_THROW(runChain(), FormatErrorException);
	// A file whose outer form is the account table's AFLG throws instead of being reported as an
	// unknown version.
	write(CharacterFlagTable::cms_fileName, makeAccountFlags({"a"}, "0002"));
	EXPECT_THROW(runChain(), FormatErrorException);
	DataFileBuilder unknown;
	// A CFLG form with an unknown version chunk is fatal.
	unknown.form("CFLG").chunk("0002").end().end();
	write(CharacterFlagTable::cms_fileName, unknown);
	EXPECT_FATAL(runChain(), "[system/characterflag_table.xml] unknown version tag 0002, path=[");
	m_kit.removeFile(CharacterFlagTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/characterflag_table.xml] not found");
}

TEST_F(CharacterFlagTableTest, theNameListsAreSortedByTextAndVerifyWarnsOfUnknownFlags)
{
	load(CharacterFlagTable::cms_fileName, makeCharacterFlags0001({"abc", "b"}, {"ab", "B"}));
	// getFlagNames merges both kinds and sorts them by byte text, so upper-case "B" comes before
	// "ab", "abc" and "b".
	EXPECT_EQ(texts(CharacterFlagTable::getFlagNames()), (std::vector<std::string>{"B", "ab", "abc", "b"}));
	// The same list with the empty name in front.
	EXPECT_EQ(texts(CharacterFlagTable::getFlagNamesWithNone()), (std::vector<std::string>{"", "B", "ab", "abc", "b"}));
	EXPECT_TRUE(CharacterFlagTable::getFlagNamesWithNone()[0].isEmpty());

	// The empty flag never warns, and "AB" warns because comparison is exact.
	CharacterFlagTable::verifyFlag(CrcString("skill/owner.skl"), CrcString());
	CharacterFlagTable::verifyFlag(CrcString("skill/owner.skl"), CrcString("ab"));
	EXPECT_TRUE(m_errors.warnings().empty());
	CharacterFlagTable::verifyFlag(CrcString("skill/owner.skl"), CrcString("AB"));
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("'skill/owner.skl' specifies unknown character flag 'AB'"), std::string::npos) << m_errors.warnings()[0];
}

TEST_F(AccountFirstEventTableTest, readsItsRowsAndTellsItsContextOfEachLoad)
{
	ChangeCounter counter(AccountFirstEventTable::getLocalEventContext());
	for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
	{
		load(AccountFirstEventTable::cms_fileName, makeFirstEvents({{"first_login", true}, {"first_shop", false}, {"first_login", false}}), encoding);
		// Duplicates stay as separate rows: "first_login" appears twice with different enabled
		// values.
		EXPECT_EQ(describeFirstEvents(), (std::vector<std::string>{"first_login:on", "first_shop:off", "first_login:off"}));
	}
	EXPECT_EQ(counter.changes, 3);
	// Same order and the same duplicate as the rows.
	EXPECT_EQ(texts(AccountFirstEventTable::getFirstEventNames()), (std::vector<std::string>{"first_login", "first_shop", "first_login"}));
	// The first row of a CRC; the shared empty row for one no row has.
	EXPECT_EQ(&AccountFirstEventTable::findFirstEvent(CrcString("first_login").getCrc()), &AccountFirstEventTable::getRows()[0]);
	// Any CRC no row has gets the shared empty row, with an empty name and enabled false.
	AccountFirstEventTable::Row const & unknown = AccountFirstEventTable::findFirstEvent(CrcString("unknown").getCrc());
	EXPECT_TRUE(unknown.name.isEmpty());
	EXPECT_FALSE(unknown.enabled);
	// No row here has an empty name, so CRC 0 gets the same shared row.
	EXPECT_EQ(&AccountFirstEventTable::findFirstEvent(0), &unknown);

	// An empty file empties the table and still fires one event, which brings the count to 4.
	load(AccountFirstEventTable::cms_fileName, makeFirstEvents({}));
	EXPECT_TRUE(AccountFirstEventTable::getRows().empty());
	EXPECT_EQ(counter.changes, 4);

	EXPECT_STREQ(AccountFirstEventTable::cms_namesLabel, "Names");
	EXPECT_STREQ(AccountFirstEventTable::cms_nameLabel, "Name");
	EXPECT_STREQ(AccountFirstEventTable::cms_enabledLabel, "Enabled");
}

TEST_F(AccountFirstEventTableTest, withoutTheFileTheTableIsEmptyWithTheFileSystemsWarningOnlyAndNothingFires)
{
	load(AccountFirstEventTable::cms_fileName, makeFirstEvents({{"first_login", true}}));
	// Created after the first load so that only the missing-file load is counted.
	ChangeCounter counter(AccountFirstEventTable::getLocalEventContext());
	m_kit.removeFile(AccountFirstEventTable::cms_fileName);
	m_errors.clear();
	// A missing file leaves the table empty, fires no event and logs one warning naming the file
	// instead of being fatal.
	runChain();
	EXPECT_TRUE(AccountFirstEventTable::getRows().empty());
	EXPECT_EQ(counter.changes, 0);
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("system/accountfirstevent_table.xml"), std::string::npos) << m_errors.warnings()[0];

	// Every non-empty name then draws the warning.
	m_errors.clear();
	AccountFirstEventTable::verifyFirstEvent(CrcString("ui/page"), CrcString());
	EXPECT_TRUE(m_errors.warnings().empty());
	AccountFirstEventTable::verifyFirstEvent(CrcString("ui/page"), CrcString("first_login"));
	EXPECT_EQ(m_errors.warnings().size(), 1u);
}

TEST_F(AccountFirstEventTableTest, verifyFirstEventWarnsOfANameNoRowHas)
{
	load(AccountFirstEventTable::cms_fileName, makeFirstEvents({{"first_login", true}, {"50%_off", true}}));
	// The empty name never warns, and "%" in the owner or the name is plain text.
	AccountFirstEventTable::verifyFirstEvent(CrcString("action/%d.oa"), CrcString());
	AccountFirstEventTable::verifyFirstEvent(CrcString("action/%d.oa"), CrcString("first_login"));
	AccountFirstEventTable::verifyFirstEvent(CrcString("action/%d.oa"), CrcString("50%_off"));
	EXPECT_TRUE(m_errors.warnings().empty());
	AccountFirstEventTable::verifyFirstEvent(CrcString("action/%d.oa"), CrcString("first_logout"));
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	// This table's message reads "specifies accountFirstEventName" and puts the owner first.
	EXPECT_NE(m_errors.warnings()[0].find("'action/%d.oa' specifies accountFirstEventName 'first_logout'"), std::string::npos) << m_errors.warnings()[0];
}

TEST_F(AccountFirstEventTableTest, anotherVersionIsFatal)
{
	write(AccountFirstEventTable::cms_fileName, makeFirstEvents({{"a", true}}, "0001"));
	// An unknown version is fatal for this table, even though a missing file is not.
	EXPECT_FATAL(runChain(), "[system/accountfirstevent_table.xml] unknown version tag 0001, path=[");
}

TEST(CharacterFlagList, operationsKeepTheIdsSortedAndAddNoRepeat)
{
	EXPECT_TRUE(CharacterFlagList().getIds().empty());
	EXPECT_TRUE(CharacterFlagList::cms_empty.getIds().empty());

	// The constructor sorts the ids and keeps the duplicate 5.
	CharacterFlagList list(std::vector<uint32>{5, 3, 5});
	ASSERT_EQ(list.getIds(), (std::vector<uint32>{3, 5, 5}));
	struct Step
	{
		char const * what;
		std::function<bool(CharacterFlagList &)> operation;
		bool answer;
		std::vector<uint32> ids;
	};
	// The steps run in order on one list, each starting from the last step's result. remove drops
	// one copy of a duplicate, add refuses an id already present and answers false, and both keep
	// the list sorted.
	Step const steps[] = {
		{"remove 5", [](CharacterFlagList & flags) { return flags.remove(5); }, true, {3, 5}},
		{"add 4", [](CharacterFlagList & flags) { return flags.add(4); }, true, {3, 4, 5}},
		{"add 4 again", [](CharacterFlagList & flags) { return flags.add(4); }, false, {3, 4, 5}},
		{"remove 9", [](CharacterFlagList & flags) { return flags.remove(9); }, false, {3, 4, 5}},
		// Unsigned: the largest ids sort last.
		{"add 0x80000000", [](CharacterFlagList & flags) { return flags.add(0x80000000u); }, true, {3, 4, 5, 0x80000000u}},
		{"add 0", [](CharacterFlagList & flags) { return flags.add(0); }, true, {0, 3, 4, 5, 0x80000000u}},
		{"remove 3", [](CharacterFlagList & flags) { return flags.remove(3); }, true, {0, 4, 5, 0x80000000u}},
	};
	for (Step const & step : steps)
	{
		EXPECT_EQ(step.operation(list), step.answer) << step.what;
		EXPECT_EQ(list.getIds(), step.ids) << step.what;
		// After each step contains is checked, for present and absent ids alike, against the
		// expected list.
		for (uint32 const id : {0u, 3u, 4u, 5u, 9u, 0x80000000u})
			EXPECT_EQ(list.contains(id), std::find(step.ids.begin(), step.ids.end(), id) != step.ids.end()) << step.what << " contains " << id;
	}
}

// Writes the flag tables' seeds of the name tables' fuzz target into QM_WRITE_NAME_TABLES_CORPUS: the
// byte that chooses the table, then the file.
TEST(NameTablesFuzzCorpus, writeFlagTableSeeds)
{
	char const * const directory = getenv("QM_WRITE_NAME_TABLES_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_NAME_TABLES_CORPUS not set";
	// The leading byte picks the table in the fuzz target: '\0' account flags, '\1' character
	// flags, '\2' first events. A seed of that byte alone has an empty file part.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"accountflags-0000", '\0' + makeAccountFlags({"zeta", "alpha", "", "100%_done"}).toIff()},
		{"accountflags-0000-xml", '\0' + makeAccountFlags({"vip"}).toXml()},
		{"accountflags-unknown-version", '\0' + makeAccountFlags({"a"}, "0001").toIff()},
		{"accountflags-missing", std::string(1, '\0')},
		{"characterflags-0000", '\1' + makeCharacterFlags0000({"plain", "a_nopersist_b", "A_NOPERSIST_B"}).toIff()},
		{"characterflags-0001", '\1' + makeCharacterFlags0001({"x_nopersist_y", "b"}, {"c", "a"}).toIff2()},
		{"characterflags-0001-no-npst", '\1' + makeCharacterFlags0001({"a"}, {}, false).toIff()},
		{"firstevents-0000", '\2' + makeFirstEvents({{"first_login", true}, {"first_shop", false}, {"first_login", false}}).toIff()},
		{"firstevents-0000-xml", '\2' + makeFirstEvents({{"first_login", true}}).toXml()},
		{"firstevents-unknown-version", '\2' + makeFirstEvents({{"a", true}}, "0001").toIff()},
		{"firstevents-missing", std::string(1, '\2')},
	};
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
