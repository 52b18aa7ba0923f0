/*
 * Checks the pop-up table as it loads from data files. makePopUpTable writes a POPT file in either
 * version into the test data kit, and runProjectInitializeChain loads it. describe then turns each
 * tag's entry into "page|sound|on-or-off". SetUp installs the engine, the sound lists, the
 * initialize chain and the table, in that order, and TearDown runs the exit chain so each case
 * starts empty. The cases cover duplicate and unknown tags, reloads with their change event, fatal
 * file errors and the starter kit's defaults.
 */
#include "shared/ui/table/PopUpTable.h"

#include "../core/ProjectChainTestKit.h"

#include "shared/audio/SampleList.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/core/CallChain.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace PopUpTableTestScope
{

namespace PopUpTableTestNamespace
{
	// Used both as a row's sound and to fetch the same template from the sound template list for
	// comparison.
	char const * const cs_soundName = "sound/defaultsound.snd";

	// One DATA chunk of the file: tag, page and sound path as strings, then the enabled byte in
	// any version except 0000.
	struct Row
	{
		char const * tag;
		char const * page;
		char const * sound;
		bool enabled;
	};

	// Version "0000" leaves out the enabled byte.
	std::string makePopUpTable(char const * const version, std::vector<Row> const & rows)
	{
		DataFileBuilder tree;
		// Nesting: the POPT form holds a version form, which holds one DATA chunk per row; the two
		// end() calls after the loop close them.
		tree.form("POPT").form(version);
		for (Row const & row : rows)
		{
			tree.chunk("DATA").str(row.tag).str(row.page).str(row.sound);
			if (std::string(version) != "0000")
				tree.u8(row.enabled ? 1 : 0);
			tree.end();
		}
		tree.end().end();
		return tree.toIff();
	}

	std::string describe(char const * const tag)
	{
		// An unknown tag still yields an entry that describes as "|-|off", so describe can be
		// called on any tag.
		PopUpTable::Entry const & entry = PopUpTable::getPopUp(CrcString(tag));
		std::shared_ptr<SoundTemplate const> const & sound = PopUpTable::getSoundTemplate(entry);
		// For example "ui/popup/level_up.uip|sound/defaultsound.snd|on"; an entry with no sound
		// shows "-" in the middle.
		return PopUpTable::getUiPage(entry).getStdString() + "|" + (sound ? sound->getFileName().getStdString() : std::string("-")) + "|" + (PopUpTable::isEnabled(entry) ? "on" : "off");
	}

	// Counts deliveries of the table's change event.
	class ChangeCounter
	{
	public:
		void onChanged() { ++changes; }
		int changes = 0;
	};

	class PopUpTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			SampleList::install();
			SoundTemplateList::install();
			SoundTemplate::install();
			ProjectInitializeChain::install();
			// The table is installed after the sound lists, because its entries hold templates
			// from them, as the first case's last check compares.
			PopUpTable::install();
		}

		void TearDown() override
		{
			// Undoes the installs, so the next test starts with an empty table and no event
			// context.
			ExitChain::run();
		}

		// Declared before m_kit, so it is built first and destroyed last.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace PopUpTableTestNamespace;

TEST_F(PopUpTableTest, entriesOfEachVersionFromHandWrittenFiles)
{
	struct Case
	{
		char const * version;
		std::vector<std::string> expected;
	};
	std::vector<Row> const rows = {
		{"level_up", "ui/popup/level_up.uip", cs_soundName, true},
		{"mission_completion", "ui/popup/done.uip", "", false},
		// A second entry of a tag is dropped.
		{"level_up", "ui/popup/other.uip", "", true},
		{"mission_navigation", "", "", true},
	};
	// In 0000 mission_completion reads "on" although its row says false, because that version
	// writes no enabled byte; in 0001 the byte gives "off". The second level_up row is dropped, so
	// the first page and sound stay.
	Case const cases[] = {
		{"0000", {"ui/popup/level_up.uip|sound/defaultsound.snd|on", "ui/popup/done.uip|-|on", "|-|on", "|-|off"}},
		{"0001", {"ui/popup/level_up.uip|sound/defaultsound.snd|on", "ui/popup/done.uip|-|off", "|-|on", "|-|off"}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.version);
		m_kit.writeFile(PopUpTable::cms_fileName, makePopUpTable(c.version, rows));
		// Each pass reruns the chain on the rewritten file, so the 0001 entries replace the 0000
		// ones.
		runProjectInitializeChain();
		std::vector<std::string> const described = {describe("level_up"), describe("mission_completion"), describe("mission_navigation"), describe("unknown")};
		EXPECT_EQ(described, c.expected);
	}
	// The entry holds the very template the sound list fetches for that name.
	EXPECT_EQ(PopUpTable::getSoundTemplate(PopUpTable::getPopUp(CrcString("level_up"))), SoundTemplateList::fetch(CrcString(cs_soundName)));
}

TEST_F(PopUpTableTest, aReloadReplacesEveryEntryAndTellsTheTablesListeners)
{
	ChangeCounter counter;
	// The subscription lives in the table's own event context, and the counter sees one change per
	// load: two loads give 2.
	FileResource::getChangedEvent().subscribe(*PopUpTable::getLocalEventContext(), &counter, &ChangeCounter::onChanged);
	m_kit.writeFile(PopUpTable::cms_fileName, makePopUpTable("0001", {{"level_up", "ui/a.uip", "", true}, {"mission_navigation", "ui/b.uip", "", true}}));
	runProjectInitializeChain();
	m_kit.writeFile(PopUpTable::cms_fileName, makePopUpTable("0001", {{"mission_navigation", "ui/c.uip", "", false}}));
	runProjectInitializeChain();
	// level_up is missing from the second file, so a reload keeps nothing from the first one.
	EXPECT_EQ(describe("level_up"), "|-|off");
	EXPECT_EQ(describe("mission_navigation"), "ui/c.uip|-|off");
	EXPECT_EQ(counter.changes, 2);

	std::vector<std::string> tags;
	for (CrcString const & tag : PopUpTable::getKnownTags())
		tags.push_back(tag.getStdString());
	// The known tags are these five in this order, whatever rows the file held: the second file
	// named only mission_navigation.
	EXPECT_EQ(tags, (std::vector<std::string>{"campaigns_all_complete", "level_up", "mission_completion", "mission_navigation", "mission_waiting_for_timer"}));

	// The exit chain empties the table and ends its context.
	ExitChain::run();
	// After the exit chain, lookups still answer the empty entry.
	EXPECT_EQ(describe("mission_navigation"), "|-|off");
	EXPECT_TRUE(PopUpTable::getKnownTags().empty());
	EXPECT_FALSE(PopUpTable::getLocalEventContext());
}

TEST_F(PopUpTableTest, anUnknownVersionOrAMissingFileIsFatalNamingTheFile)
{
	m_kit.writeFile(PopUpTable::cms_fileName, makePopUpTable("0002", {}));
	// The message names the file in brackets and the unknown version tag.
	EXPECT_FATAL(PopUpTable::load(), "[system/popup_table.xml] unknown version tag 0002, path=[");
	m_kit.removeFile(PopUpTable::cms_fileName);
	EXPECT_FATAL(PopUpTable::load(), "[system/popup_table.xml] not found");
}

TEST_F(PopUpTableTest, theStarterKitEnablesTheProgressPopUpsWithTheirPagesAndNoOther)
{
	// No file is written here, so the chain loads the pop-up file that the data kit already holds.
	runProjectInitializeChain();
	for (CrcString const & tag : PopUpTable::getKnownTags())
	{
		// Four progress tags are enabled with their pages and no sound; any other known tag reads
		// empty and off.
		std::string const expected = tag.getStdString() == "level_up" ? "ui/popup/level_up.uip|-|on"
			: tag.getStdString() == "mission_completion" ? "ui/hud/mission_completion.uip|-|on"
			: tag.getStdString() == "campaigns_all_complete" ? "ui/popup/campaigns_all_complete.uip|-|on"
			: tag.getStdString() == "mission_waiting_for_timer" ? "ui/popup/mission_waiting_for_timer.uip|-|on"
			: "|-|off";
		EXPECT_EQ(describe(tag.getString()), expected) << tag.getStdString();
	}
}
}
