// The client-effect event table lists its names sorted by text in both versions, turns ids back
// into names and warns about names it lacks.
#include "shared/clientEffect/ClientEffectEventTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/resource/FileResource.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/EventNameTableBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ClientEffectEventTableTestNamespace
{
	// Builds a table file with the CEVT tag through the shared event-name builder; only the "0001"
	// file in these tests is given deprecated names.
	DataFileBuilder eventTable(std::string const & version, std::vector<std::string> const & names, std::vector<std::string> const & deprecated = {})
	{
		return makeEventNameTableFile("CEVT", version, names, deprecated);
	}

	// The event names as text, in the order the table returns them.
	std::vector<std::string> names()
	{
		std::vector<std::string> texts;
		for (CrcString const & event : ClientEffectEventTable::getEvents())
			texts.push_back(event.getStdString());
		return texts;
	}

	class ChangeCounter
	{
	public:
		void onChanged() { ++changes; }
		int changes = 0;
	};

	class ClientEffectEventTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			kit.installEngine();
		}

		void TearDown() override
		{
			// Guarded because one test removes the engine itself before TearDown runs.
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		// The table is read when the initialize chain runs, so the file must be written first.
		void load(DataFileBuilder const & table)
		{
			kit.writeFile(ClientEffectEventTable::cms_fileName, table.toIff());
			InitializeChain::run();
		}

		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
	};
}

using namespace ClientEffectEventTableTestNamespace;

TEST_F(ClientEffectEventTableTest, bothVersionsInEveryEncodingListTheNamesByTheirBytesAndAnnounceEachLoad)
{
	// The engine's set-up installs the table and the kit's table is read.
	EXPECT_EQ(names(), (std::vector<std::string>{}));
	ChangeCounter counter;
	ASSERT_NE(ClientEffectEventTable::getEventContextOwner(), nullptr);
	// Subscribed on the table's context owner; the count at the end expects exactly one change
	// event for each of the four loads.
	FileResource::getChangedEvent().subscribe(*ClientEffectEventTable::getEventContextOwner(), &counter, &ChangeCounter::onChanged);

	DataFileBuilder const first = eventTable("0000", {"b", "B", "ab", "a"});
	DataFileBuilder const second = eventTable("0001", {"b", "B", "ab", "a"}, {"old", "Older"});
	for (std::string const & bytes : {first.toIff(), first.toXml(), second.toIff(), second.toXml()})
	{
		kit.writeFile(ClientEffectEventTable::cms_fileName, bytes);
		InitializeChain::run();
		// Sorted by their bytes, so "B" comes before every lowercase name and "a" before "ab";
		// each encoding and version gives the same order.
		EXPECT_EQ(names(), (std::vector<std::string>{"B", "a", "ab", "b"}));
		EXPECT_EQ(ClientEffectEventTable::getEvent(Crc::calculate("ab")).getStdString(), "ab");
		// The deprecated names never enter.
		EXPECT_TRUE(ClientEffectEventTable::getEvent(Crc::calculate("old")).isEmpty());
		EXPECT_TRUE(ClientEffectEventTable::getEvent(Crc::calculate("z")).isEmpty());
	}
	EXPECT_EQ(counter.changes, 4);
	FileResource::getChangedEvent().unsubscribe(*ClientEffectEventTable::getEventContextOwner(), &counter, &ChangeCounter::onChanged);

	// Removing the engine empties the table and clears its context owner.
	SetupSharedEngine::remove();
	EXPECT_TRUE(ClientEffectEventTable::getEvents().empty());
	EXPECT_EQ(ClientEffectEventTable::getEventContextOwner(), nullptr);
}

TEST_F(ClientEffectEventTableTest, validationWarnsOncePerCallWithTheContextFirstAndNeverForTheEmptyName)
{
	load(eventTable("0001", {"hit", "cast"}, {"old"}));
	CrcString const context("object/ability.iff");
	// A listed name and the empty name give no warning.
	ClientEffectEventTable::validateEvent(CrcString("hit"), context);
	ClientEffectEventTable::validateEvent(CrcString(), context);
	EXPECT_TRUE(errors.warnings().empty());
	// A deprecated name warns again on each call, and each warning starts with the context name.
	ClientEffectEventTable::validateEvent(CrcString("old"), context);
	ClientEffectEventTable::validateEvent(CrcString("old"), context);
	ASSERT_EQ(errors.warnings().size(), 2u);
	EXPECT_EQ(errors.countWarningsContaining("object/ability.iff: unknown client effect event 'old'"), 2u);
}

TEST_F(ClientEffectEventTableTest, anUnknownVersionOrAMissingFileIsFatal)
{
	kit.writeFile(ClientEffectEventTable::cms_fileName, eventTable("0002", {"a"}).toIff());
	// A version the table does not read is fatal while the chain runs.
	EXPECT_FATAL(InitializeChain::run(), "unknown version tag 0002");
	kit.removeFile(ClientEffectEventTable::cms_fileName);
	// With the file gone, a direct load is fatal with a message that names the table file.
	EXPECT_FATAL(ClientEffectEventTable::load(), "clienteffect_event_table");
}
