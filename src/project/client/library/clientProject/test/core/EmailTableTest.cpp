/*
 * Tests the email table. SetUp writes a three-row file in which the key tell_friend appears twice,
 * then installs the engine, the project initialize chain and the table. TearDown runs the exit
 * chain so no entries carry into the next test. Lookups go through describe, which joins an
 * entry's five texts with '|', so an absent key reads "||||". The expandText cases check that
 * placeholders are filled in one pass and that the device texts come from the installed platform
 * bridge.
 */
#include "shared/core/EmailTable.h"

#include "clientTestSupport/RecordingBridgeImplementation.h"

#include "shared/core/ProjectInitializeChain.h"

#include "ProjectChainTestKit.h"

#include "shared/core/CallChain.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace EmailTableTestScope
{

namespace EmailTableTestNamespace
{
	char const * const cs_fileName = "system/email_table.xml";

	struct Row
	{
		char const * key;
		char const * address;
		char const * subject;
		char const * body;
		char const * success;
	};

	// Writes form EMAT, then the version form, with one DATA chunk of five strings per row, in row
	// order; no rows gives a version form with no chunks.
	std::string makeTable(std::vector<Row> const & rows, std::string const & version = "0001")
	{
		DataFileBuilder tree;
		tree.form("EMAT").form(version);
		for (Row const & row : rows)
			tree.chunk("DATA").str(row.key).str(row.address).str(row.subject).str(row.body).str(row.success).end();
		tree.end().end();
		return tree.toXml();
	}

	// Joins the five fields in a fixed order, so a single string comparison checks them all.
	std::string describe(EmailTable::Entry const & entry)
	{
		return entry.key.getStdString() + "|" + entry.emailAddress.getStdString() + "|" + entry.subject.getStdString() + "|" + entry.body.getStdString() + "|" + entry.successMessage.getStdString();
	}

	class EmailTableTest : public ::testing::Test
	{
	protected:
		// The file is written before anything is installed, yet it is only read when a test runs
		// the initialize chain; the first test relies on that to find the table empty.
		void SetUp() override
		{
			m_kit.writeFile(cs_fileName, makeTable({
				{"tell_friend", "friend@example.com", "Play with %CHARACTER_NAME%", "Level %CHARACTER_LEVEL%", "Sent."},
				{"support", "help@example.com", "Help", "From %ACCOUNT_NAME%", "Thanks."},
				{"tell_friend", "other@example.com", "Later", "Later body", "Later."},
			}));
			m_kit.installEngine();
			ProjectInitializeChain::install();
			EmailTable::install();
		}

		void TearDown() override
		{
			// Running the exit chain empties the table, as the second test checks; tests that run
			// it themselves have it run again here.
			ExitChain::run();
		}

		static std::string lookUp(char const * const key)
		{
			return describe(EmailTable::getEmail(CrcString(key)));
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace EmailTableTestNamespace;

TEST_F(EmailTableTest, isEmptyUntilTheChainRunsThenTheFirstEntryOfAKeyAnswers)
{
	// Nothing is loaded yet even though the file exists, so the lookup gives the empty entry.
	EXPECT_EQ(lookUp("tell_friend"), "||||");

	runProjectInitializeChain();
	EXPECT_EQ(lookUp("tell_friend"), "tell_friend|friend@example.com|Play with %CHARACTER_NAME%|Level %CHARACTER_LEVEL%|Sent.");
	EXPECT_EQ(lookUp("support"), "support|help@example.com|Help|From %ACCOUNT_NAME%|Thanks.");
	EXPECT_EQ(lookUp("unknown"), "||||");
	EXPECT_EQ(lookUp(""), "||||");
}

TEST_F(EmailTableTest, eachRunStartsFromAnEmptyTableAndTheExitChainEmptiesIt)
{
	runProjectInitializeChain();
	// The rewritten file holds only support, and the second run must start from an empty table
	// rather than merging with the first.
	m_kit.writeFile(cs_fileName, makeTable({{"support", "new@example.com", "New", "New body", "New."}}));
	runProjectInitializeChain();
	EXPECT_EQ(lookUp("tell_friend"), "||||");
	EXPECT_EQ(lookUp("support"), "support|new@example.com|New|New body|New.");

	ExitChain::run();
	EXPECT_EQ(lookUp("support"), "||||");
}

TEST_F(EmailTableTest, anUnknownVersionIsFatal)
{
	m_kit.writeFile(cs_fileName, makeTable({}, "0002"));
	EXPECT_FATAL(runProjectInitializeChain(), "[system/email_table.xml] unknown version tag 0002, path=[");
}

TEST_F(EmailTableTest, aMissingFileIsFatal)
{
	m_kit.removeFile(cs_fileName);
	EXPECT_FATAL(runProjectInitializeChain(), "[system/email_table.xml] not found");
}

TEST(EmailTableExpandText, fillsThePlaceholdersInOnePassLeavingWhatTheValuesHold)
{
	struct Case
	{
		char const * text;
		char const * account;
		char const * character;
		int level;
		char const * target;
		char const * expected;
	};
	Case const cases[] = {
		{"%ACCOUNT_NAME% plays %CHARACTER_NAME% (%CHARACTER_LEVEL%) against %TARGET_NAME%", "acc", "Hero", 12, "Ogre", "acc plays Hero (12) against Ogre"},
		{"%CHARACTER_NAME% and %CHARACTER_NAME%", "acc", "Hero", 1, "", "Hero and Hero"},
		{"level %CHARACTER_LEVEL%", "", "", 0, "", "level 0"},
		{"level %CHARACTER_LEVEL%", "", "", -7, "", "level -7"},
		// A value holding a placeholder, later or earlier, is never expanded.
		{"%CHARACTER_NAME%", "", "Hero of %TARGET_NAME%", 1, "Ogre", "Hero of %TARGET_NAME%"},
		{"%ACCOUNT_NAME%", "me as %CHARACTER_NAME%", "Hero", 1, "", "me as %CHARACTER_NAME%"},
		{"%TARGET_NAME%", "acc", "Hero", 1, "%ACCOUNT_NAME%", "%ACCOUNT_NAME%"},
		{"to %TARGET_NAME%!", "acc", "Hero", 1, "%CHARACTER_LEVEL%%", "to %CHARACTER_LEVEL%%!"},
		// Without a platform the device's texts are empty.
		{"[%SYSTEM_NAME%|%SYSTEM_VERSION%|%DEVICE_MODEL%]", "", "", 1, "", "[||]"},
		{"no placeholders", "acc", "Hero", 1, "Ogre", "no placeholders"},
	};
	for (Case const & c : cases)
	{
		std::string text = c.text;
		// expandText edits the string in place, so each case starts from its own copy of the text.
		EmailTable::expandText(text, c.account, c.character, c.level, c.target);
		EXPECT_EQ(text, c.expected) << c.text;
	}
}

TEST(EmailTableExpandText, theDeviceTextsComeFromThePlatform)
{
	// The recording bridge supplies the system name and version, and the model set here carries a
	// placeholder that must stay unexpanded.
	RecordingBridgeImplementation platform;
	platform.hardwareModel = "x86_64 %TARGET_NAME%";
	ClientBridge::install(&platform);
	std::string text = "[%SYSTEM_NAME%|%SYSTEM_VERSION%|%DEVICE_MODEL%]";
	EmailTable::expandText(text, "", "", 1, "box");
	EXPECT_EQ(text, "[Linux|6.1|x86_64 %TARGET_NAME%]");
	// This test has no fixture, so it runs the exit chain itself to undo the install above.
	ExitChain::run();
}
}
