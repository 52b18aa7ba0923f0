/*
 * Checks the game event table, which loads from a "GEVT" form holding one chunk whose tag is the
 * version and whose contents are the names as strings. The fixture installs the engine, then
 * ProjectInitializeChain, then the table, so the table is the chain's only entry and runEntry(0)
 * loads it. Each load replaces the names, sorted by their bytes, and fires FileResource's changed
 * event on the table's own context. findGameEvent maps a CRC back to its listed name.
 * validateGameEvent warns of names that are not listed. ExitChain empties the table and releases
 * the context.
 */
#include "shared/core/GameEventTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameEventTableTestNamespace
{
	// The path the table reads. Each load test overwrites it through the kit before running the
	// chain entry.
	char const * const cs_fileName = "system/gameevent_table.xml";

	// The table written by hand: the version is a chunk of names.
	std::string makeTable(std::vector<std::string> const & names, std::string const & version = "0000")
	{
		// The version is the tag of the single chunk, so makeTable(names, "0001") gives the tag
		// that the last test expects to be rejected.
		DataFileBuilder tree;
		tree.form("GEVT").chunk(version);
		for (std::string const & name : names)
			tree.str(name);
		tree.end().end();
		return tree.toIff();
	}

	std::vector<std::string> describeGameEvents()
	{
		std::vector<std::string> names;
		for (CrcString const & name : GameEventTable::getGameEvents())
			names.push_back(name.getStdString());
		return names;
	}

	// Counts the changed events that arrive on the table's context, one per load.
	class ChangeCounter
	{
	public:
		void onChanged() { ++changes; }
		int changes = 0;
	};

	// The engine over a kit, with the table the only entry of the game's chain.
	class GameEventTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			// The chain is installed before the table because GameEventTable::install adds its
			// entry to that chain.
			ProjectInitializeChain::install();
			GameEventTable::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		void load(std::vector<std::string> const & names)
		{
			m_kit.writeFile(cs_fileName, makeTable(names));
			// Runs entry 0, the table's own, which reads the file just written.
			ProjectInitializeChain::runEntry(0);
		}

		// Declared before the kit, so the handler is built first and destroyed last, after the
		// kit.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace GameEventTableTestNamespace;

TEST_F(GameEventTableTest, eachLoadReplacesTheNamesSortedByTextAndTellsTheTablesContext)
{
	ASSERT_TRUE(GameEventTable::getLocalEventContext());
	ChangeCounter counter;
	FileResource::getChangedEvent().subscribe(*GameEventTable::getLocalEventContext(), &counter, &ChangeCounter::onChanged);

	load({"b", "a", "c"});
	EXPECT_EQ(describeGameEvents(), (std::vector<std::string>{"a", "b", "c"}));
	EXPECT_EQ(counter.changes, 1);
	// By bytes: upper case before lower case, a prefix before the longer name.
	load({"event_b", "Event_c", "event", "event_a"});
	EXPECT_EQ(describeGameEvents(), (std::vector<std::string>{"Event_c", "event", "event_a", "event_b"}));
	EXPECT_EQ(counter.changes, 2);
	// Unsubscribes while the context still exists, since ExitChain below releases it.
	FileResource::getChangedEvent().unsubscribe(*GameEventTable::getLocalEventContext(), &counter, &ChangeCounter::onChanged);

	// The remove step empties the table and releases the context.
	ExitChain::run();
	EXPECT_TRUE(GameEventTable::getGameEvents().empty());
	EXPECT_FALSE(GameEventTable::getLocalEventContext());
}

TEST_F(GameEventTableTest, findGameEventAnswersTheListedNameOfACrcOrTheSharedEmptyName)
{
	load({"tutorial_completed", "dungeon_completed"});
	for (char const * const name : {"tutorial_completed", "dungeon_completed"})
	{
		CrcString const & found = GameEventTable::findGameEvent(CrcString(name).getCrc());
		EXPECT_EQ(found.getStdString(), name);
		EXPECT_EQ(found.getCrc(), CrcString(name).getCrc());
	}
	// Unknown CRCs and 0 get a reference to CrcString::empty itself, so the check compares
	// addresses rather than text.
	EXPECT_EQ(&GameEventTable::findGameEvent(CrcString("unlisted").getCrc()), &CrcString::empty);
	EXPECT_EQ(&GameEventTable::findGameEvent(0), &CrcString::empty);

	// An empty name in the file is the entry found for 0.
	load({"b", "", "a"});
	ASSERT_EQ(describeGameEvents(), (std::vector<std::string>{"", "a", "b"}));
	// The listed empty name sorts first and is returned itself for CRC 0, not CrcString::empty.
	EXPECT_EQ(&GameEventTable::findGameEvent(0), &GameEventTable::getGameEvents()[0]);
}

TEST_F(GameEventTableTest, validationWarnsOfAnUnknownNameWithTheOwnerFirst)
{
	load({"listed"});
	// An empty name and a listed name both pass without a warning.
	GameEventTable::validateGameEvent(CrcString(), CrcString("object/owner.iff"));
	GameEventTable::validateGameEvent(CrcString("listed"), CrcString("object/owner.iff"));
	EXPECT_TRUE(m_errors.warnings().empty());
	GameEventTable::validateGameEvent(CrcString("unlisted"), CrcString("object/owner.iff"));
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("object/owner.iff: unknown game event 'unlisted'"), std::string::npos) << m_errors.warnings()[0];
}

TEST_F(GameEventTableTest, aMissingFileOrAnUnknownVersionIsFatal)
{
	m_kit.removeFile(cs_fileName);
	EXPECT_FATAL(ProjectInitializeChain::runEntry(0), "[system/gameevent_table.xml] not found");
	// Only version "0000" is read. Any other chunk tag is fatal in the same way as a removed file.
	m_kit.writeFile(cs_fileName, makeTable({"a"}, "0001"));
	EXPECT_FATAL(ProjectInitializeChain::runEntry(0), "[system/gameevent_table.xml] unknown version tag 0001, path=[");
}
