/*
 * Checks the notify table, which reads a NOTT tree: one DFLT chunk holding the default entry, then
 * DATA chunks of name, title and text. The fixture writes the file before it installs the engine,
 * the initialize chain and the table, and the first test asks without running the chain. Lookups
 * go by a CrcString or by the numeric crc of the same name, and the two must agree. A name that
 * matches no DATA entry gives the default entry, and of two entries with one name the first is
 * kept. Each rerun of the chain replaces the table, and the exit chain empties it.
 */
#include "shared/core/NotifyTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "ProjectChainTestKit.h"

#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace NotifyTableTestScope
{

namespace NotifyTableTestNamespace
{
	char const * const cs_fileName = "system/notify_table.xml";

	struct Notice
	{
		char const * name;
		char const * title;
		char const * text;
	};

	// Version "0002" is the tag the table accepts; the default chunk is written first, before any
	// DATA chunk.
	std::string makeTable(Notice const & fallback, std::vector<Notice> const & notices, std::string const & version = "0002")
	{
		DataFileBuilder tree;
		tree.form("NOTT").form(version).chunk("DFLT").str(fallback.name).str(fallback.title).str(fallback.text).end();
		for (Notice const & notice : notices)
			tree.chunk("DATA").str(notice.name).str(notice.title).str(notice.text).end();
		tree.end().end();
		return tree.toIff();
	}

	// After the exit chain every part is empty, so an emptied table describes as "||".
	std::string describe(NotifyTable::Entry const & entry)
	{
		return entry.name.getStdString() + "|" + entry.title + "|" + entry.text;
	}

	class NotifyTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// "login_bad_password" appears twice; the second entry, "Never shown.", must lose to
			// the first.
			m_kit.writeFile(cs_fileName, makeTable({"fallback", "Oops", "Try again."}, {
				{"login_bad_password", "Login", "Wrong password."},
				{"server_full", "Full", "The server is full."},
				{"login_bad_password", "Later", "Never shown."},
			}));
			m_kit.installEngine();
			ProjectInitializeChain::install();
			NotifyTable::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace NotifyTableTestNamespace;

TEST_F(NotifyTableTest, namesAndIdsFindTheFirstEntryAndAnythingElseTheDefaultEntry)
{
	// The default entry's own name "fallback" and the empty name both end at the default entry
	// here, like any unknown name.
	std::vector<std::pair<char const *, std::string>> const cases = {
		{"login_bad_password", "login_bad_password|Login|Wrong password."},
		{"server_full", "server_full|Full|The server is full."},
		{"no_such_notice", "fallback|Oops|Try again."},
		{"fallback", "fallback|Oops|Try again."},
		{"", "fallback|Oops|Try again."},
	};
	for (auto const & c : cases)
	{
		EXPECT_EQ(describe(NotifyTable::getEntry(CrcString(c.first))), c.second) << c.first;
		EXPECT_EQ(describe(NotifyTable::getEntry(Crc::calculate(c.first))), c.second) << c.first;
	}
}

TEST_F(NotifyTableTest, idZeroFindsAnEntryWithAnEmptyNameWhenThereIsOne)
{
	// With no DATA entry of empty name, id 0 falls back to the default entry like any other
	// unknown id.
	EXPECT_EQ(describe(NotifyTable::getEntry(0u)), "fallback|Oops|Try again.");

	// The second DATA entry has an empty name; after the rerun both id 0 and CrcString("") find it
	// instead of the default.
	m_kit.writeFile(cs_fileName, makeTable({"fallback", "Oops", "Try again."}, {{"server_full", "Full", "Full."}, {"", "Blank", "No name."}}));
	runProjectInitializeChain();
	EXPECT_EQ(describe(NotifyTable::getEntry(0u)), "|Blank|No name.");
	EXPECT_EQ(describe(NotifyTable::getEntry(CrcString(""))), "|Blank|No name.");
}

TEST_F(NotifyTableTest, eachRunStartsFromAnEmptyTableAndTheExitChainEmptiesIt)
{
	m_kit.writeFile(cs_fileName, makeTable({"other", "Other", "Other text."}, {{"server_full", "Full", "Now full."}}));
	runProjectInitializeChain();
	// "login_bad_password" is absent from the new file, so it now resolves to the new default
	// "other": the rerun replaced the table instead of merging.
	EXPECT_EQ(describe(NotifyTable::getEntry(CrcString("login_bad_password"))), "other|Other|Other text.");
	EXPECT_EQ(describe(NotifyTable::getEntry(CrcString("server_full"))), "server_full|Full|Now full.");

	ExitChain::run();
	EXPECT_EQ(describe(NotifyTable::getEntry(CrcString("server_full"))), "||");
}

TEST_F(NotifyTableTest, anUnknownVersionOrAMissingDefaultIsRefused)
{
	m_kit.writeFile(cs_fileName, makeTable({"fallback", "", ""}, {}, "0001"));
	EXPECT_FATAL(runProjectInitializeChain(), "[system/notify_table.xml] unknown version tag 0001, path=[");

	// A NOTT tree with DATA chunks but no DFLT chunk throws, and a missing file is a fatal error
	// that names it.
	m_kit.writeFile(cs_fileName, DataFileBuilder().form("NOTT").form("0002").chunk("DATA").str("a").str("b").str("c").end().end().end().toIff());
	EXPECT_ANY_THROW(runProjectInitializeChain());
	m_kit.removeFile(cs_fileName);
	EXPECT_FATAL(runProjectInitializeChain(), "[system/notify_table.xml] not found");
}
}
