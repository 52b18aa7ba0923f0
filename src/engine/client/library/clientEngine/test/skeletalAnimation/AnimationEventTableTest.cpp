// The animation event table lists its names sorted by their bytes in both versions and warns
// about names it lacks.
#include "shared/skeletalAnimation/AnimationEventTable.h"

#include "shared/core/CallChain.h"
#include "shared/resource/FileResource.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/EventNameTableBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AnimationEventTableTestNamespace
{
	// Wraps makeEventNameTableFile with the event table's form tag "AEVT", so each test only picks
	// the version tag, the names and, for version 0001, the deprecated names.
	DataFileBuilder eventTable(std::string const & version, std::vector<std::string> const & names, std::vector<std::string> const & deprecated = {})
	{
		return makeEventNameTableFile("AEVT", version, names, deprecated);
	}

	// Copies the loaded events into plain strings in the table's own order, so a test can compare
	// that order against an expected vector.
	std::vector<std::string> names()
	{
		std::vector<std::string> texts;
		for (CrcString const & event : AnimationEventTable::getEvents())
			texts.push_back(event.getStdString());
		return texts;
	}

	// Counts how many times FileResource's changed event fires for the table's context owner; each
	// load of the table file should count once.
	class ChangeCounter
	{
	public:
		void onChanged() { ++changes; }
		int changes = 0;
	};

	class AnimationEventTableTest : public ::testing::Test
	{
	protected:
		// The kit installs the engine first and the table is installed on top of it; each test
		// then writes the table file and runs InitializeChain to load it.
		void SetUp() override
		{
			kit.installEngine();
			AnimationEventTable::install();
		}

		// The first test removes the engine itself, so the guard keeps TearDown from removing it a
		// second time.
		void TearDown() override
		{
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		// Members are built in declaration order, so the error handler exists before the kit
		// installs the engine and is destroyed after the kit.
		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
	};
}

using namespace AnimationEventTableTestNamespace;

TEST_F(AnimationEventTableTest, bothVersionsInEveryEncodingListTheNamesByTheirBytesAndAnnounceEachLoad)
{
	ChangeCounter counter;
	ASSERT_NE(AnimationEventTable::getEventContextOwner(), nullptr);
	// Subscribing dereferences the context owner, so the assertion above stops the test before a
	// null owner could be used.
	FileResource::getChangedEvent().subscribe(*AnimationEventTable::getEventContextOwner(), &counter, &ChangeCounter::onChanged);

	DataFileBuilder const first = eventTable("0000", {"b", "B", "ab", "a"});
	DataFileBuilder const second = eventTable("0001", {"b", "B", "ab", "a"}, {"old", "Older"});
	for (std::string const & bytes : {first.toIff(), first.toXml(), second.toIff(), second.toXml()})
	{
		kit.writeFile(AnimationEventTable::cms_fileName, bytes);
		InitializeChain::run();
		// Byte order puts the uppercase "B" (0x42) before every lowercase name (0x61 and up), and
		// "a" before "ab" because a prefix sorts first; the deprecated names never show up in the
		// list.
		EXPECT_EQ(names(), (std::vector<std::string>{"B", "a", "ab", "b"}));
	}
	// Four writes and four InitializeChain runs give four change notifications.
	EXPECT_EQ(counter.changes, 4);
	FileResource::getChangedEvent().unsubscribe(*AnimationEventTable::getEventContextOwner(), &counter, &ChangeCounter::onChanged);

	// Removing the engine must clear the loaded names and release the context owner.
	SetupSharedEngine::remove();
	EXPECT_TRUE(AnimationEventTable::getEvents().empty());
	EXPECT_EQ(AnimationEventTable::getEventContextOwner(), nullptr);
}

TEST_F(AnimationEventTableTest, validationWarnsOncePerCallWithTheContextFirstAndNeverForTheEmptyOrAListedName)
{
	kit.writeFile(AnimationEventTable::cms_fileName, eventTable("0001", {"footstep", "swing"}, {"old"}).toIff());
	InitializeChain::run();
	CrcString const context("animationstatehierarchy/human.ash");
	AnimationEventTable::validate(CrcString("swing"), context);
	// An empty name is accepted without lookup.
	AnimationEventTable::validate(CrcString(), context);
	EXPECT_TRUE(errors.warnings().empty());
	// A deprecated name is not an event.
	AnimationEventTable::validate(CrcString("old"), context);
	AnimationEventTable::validate(CrcString("old"), context);
	// No deduplication: two calls with the same unknown name give two warnings.
	ASSERT_EQ(errors.warnings().size(), 2u);
	EXPECT_EQ(errors.countWarningsContaining("animationstatehierarchy/human.ash: unknown animation event 'old'"), 2u);
}

TEST_F(AnimationEventTableTest, anUnknownVersionOrAMissingFileIsFatal)
{
	kit.writeFile(AnimationEventTable::cms_fileName, eventTable("0002", {"a"}).toIff());
	EXPECT_FATAL(InitializeChain::run(), "unknown version tag 0002");
	kit.removeFile(AnimationEventTable::cms_fileName);
	// A missing file is fatal, and the message names the table's file.
	EXPECT_FATAL(AnimationEventTable::load(), "animation_event_table");
}
