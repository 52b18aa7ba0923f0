/*
 * Checks the engine's memory tracker and its allocation primitive, with the program's global new
 * and delete routed through them. Live byte and allocation totals must rise and fall exactly with
 * each allocation. Taking a per-frame counter must empty it, alignment requests must be met, and
 * out-of-memory requests must throw or return null. The new handler is captured when the tracker
 * is made, and system ids nest through scoped guards. Because the totals are process-wide, each
 * test compares readings taken before and after its own work. ConfigFile and DebugFlags are
 * installed before MemoryTracker::install, and ExitChain::run takes everything down again.
 */
#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/WarningCollector.h"
#include "shared/memory/MemoryManager.h"
#include "shared/memory/MemoryTracker.h"

#include "testSupport/FreshProcess.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <string>
#include <vector>

// This program links the engine's global allocation operators, so every allocation it makes
// reaches the tracker.

namespace MemoryTrackerTestNamespace
{
	// Copies the collector's queued warning texts, in queue order, into a vector the test can
	// compare.
	struct CollectedWarnings : public WarningCollector::Callback
	{
		void visit(WarningCollector::Queue const & warnings) override { texts.assign(warnings.begin(), warnings.end()); }
		std::vector<std::string> texts;
	};

	// Returns what the error reporter's collector holds now; the result is empty once collection
	// is off and nothing has been kept.
	std::vector<std::string> collectedWarnings()
	{
		CollectedWarnings collected;
		ErrorReporter::getWarningCollector()->visit(collected);
		return collected.texts;
	}

	// Its alignment is larger than the default, so allocating one must go through the aligned
	// path; it counts as 64 tracked bytes.
	struct alignas(64) Wide
	{
		char bytes[64];
	};

	// Holds the live totals as they stand when it is built. Tests take the difference between two
	// readings so that allocations made elsewhere in the process cancel out.
	struct Reading
	{
		Reading() :
			bytes(MemoryTracker::getCurrentBytesAllocated()),
			allocations(MemoryTracker::getCurrentAllocations())
		{
		}
		int64 bytes;
		int64 allocations;
	};

	// Counts calls of the handler across a test; the test resets it by hand between the two
	// allocation forms.
	int ms_handlerCalls = 0;
	// Returns normally twice and throws on the third call. An allocation loop that retries through
	// it therefore ends after exactly three calls.
	void handlerThatGivesUp()
	{
		if (++ms_handlerCalls == 3)
			throw std::bad_alloc();
	}

	// So large that no allocator can serve it, which forces the failure paths.
	size_t const cms_impossibleSize = SIZE_MAX - 4;

	// The compiler may remove a new that is paired with a delete and whose block is never
	// used; a block handed to a volatile store has been used, so it is really allocated.
	void * volatile ms_escaped = nullptr;
	// Returns its argument unchanged after storing it in the volatile pointer.
	template <typename T>
	T * escape(T * const block)
	{
		ms_escaped = block;
		return block;
	}
}

using namespace MemoryTrackerTestNamespace;

TEST(MemoryTracker, countsEveryAllocationOfTheProgramExactly)
{
	// Taking both frame counters first empties them, so the values taken below cover only the
	// three news.
	MemoryTracker::takeFrameBytesAllocated();
	MemoryTracker::takeFrameAllocations();
	Reading const before;

	char * const text = escape(new char[100]);
	int64 * const number = escape(new int64(5));
	Wide * const wide = escape(new Wide);
	Reading const during;
	int64 const frameBytes = MemoryTracker::takeFrameBytesAllocated();
	int64 const frameAllocations = MemoryTracker::takeFrameAllocations();
	// A take returns the counter and resets it, so taking again at once gives 0.
	int64 const frameBytesAgain = MemoryTracker::takeFrameBytesAllocated();
	int64 const frameAllocationsAgain = MemoryTracker::takeFrameAllocations();
	uintptr_t const wideAddress = reinterpret_cast<uintptr_t>(wide);

	delete [] text;
	delete number;
	delete wide;
	Reading const after;

	// Tracked bytes are the requested sizes, with no header or padding counted: 100 + 8 + 64 =
	// 172.
	EXPECT_EQ(during.bytes - before.bytes, 100 + 8 + 64);
	EXPECT_EQ(during.allocations - before.allocations, 3);
	EXPECT_EQ(frameBytes, 100 + 8 + 64);
	EXPECT_EQ(frameAllocations, 3);
	EXPECT_EQ(frameBytesAgain, 0);
	EXPECT_EQ(frameAllocationsAgain, 0);
	EXPECT_EQ(after.bytes, before.bytes);
	EXPECT_EQ(after.allocations, before.allocations);
	// The maxima are high-water marks, so they can never be below any live total seen during the
	// test.
	EXPECT_GE(MemoryTracker::getMaximumBytesAllocated(), during.bytes);
	EXPECT_GE(MemoryTracker::getMaximumAllocations(), during.allocations);
	EXPECT_EQ(wideAddress % 64, 0u);
}

TEST(MemoryTracker, theAllocationPrimitiveCountsAndAlignsItsBlocks)
{
	Reading const before;
	// The first argument is the system id the block is charged to. The blocks of 1000 and 24 bytes
	// together add 1024 tracked bytes.
	void * const block = MemoryManager::allocate(7, 1000);
	void * const aligned = MemoryManager::allocate(7, 24, 256);
	Reading const during;
	MemoryManager::free(7, block);
	MemoryManager::free(7, aligned);
	// Freeing null is allowed and changes no total, as the equal readings before and after show.
	MemoryManager::free(7, nullptr);
	Reading const after;

	EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % MemoryManager::cms_defaultAlignment, 0u);
	EXPECT_EQ(reinterpret_cast<uintptr_t>(aligned) % 256, 0u);
	EXPECT_EQ(during.bytes - before.bytes, 1024);
	EXPECT_EQ(during.allocations - before.allocations, 2);
	EXPECT_EQ(after.bytes, before.bytes);
	EXPECT_EQ(after.allocations, before.allocations);
}

TEST(MemoryTracker, outOfMemoryRetriesThroughTheCapturedHandlerThenThrows)
{
	// The primitive reports failure by returning null; only the operator forms throw.
	EXPECT_EQ(MemoryManager::allocate(0, cms_impossibleSize), nullptr);

	// Without a handler: straight to the exception, or null for the no-throw form.
	EXPECT_THROW(MemoryManager::operatorNew(cms_impossibleSize), std::bad_alloc);
	EXPECT_EQ(MemoryManager::operatorNewNoThrow(cms_impossibleSize), nullptr);
}

// The tracker reads std::get_new_handler only when it is made, so a fresh process guarantees it is
// made after the handler is set. Both operator forms retry through the handler until it throws,
// which is the third call.
TEST(MemoryTracker, capturesTheNewHandlerWhenItIsMade)
{
	// The tracker is made once per process.
	EXPECT_IN_FRESH_PROCESS(
		std::set_new_handler(handlerThatGivesUp);
		EXPECT_EQ(MemoryTracker::getInstance().getNewHandler(), &handlerThatGivesUp);
		// Capturing it leaves it in place.
		EXPECT_EQ(std::get_new_handler(), &handlerThatGivesUp);
		EXPECT_TRUE(ErrorReporter::getCollectWarnings());

		EXPECT_THROW(MemoryManager::operatorNew(cms_impossibleSize), std::bad_alloc);
		EXPECT_EQ(ms_handlerCalls, 3);
		ms_handlerCalls = 0;
		EXPECT_EQ(MemoryManager::operatorNewNoThrow(cms_impossibleSize), nullptr);
		EXPECT_EQ(ms_handlerCalls, 3);
		std::set_new_handler(nullptr);
	);
}

// Every name registers as system 0. ScopedSystem makes its id current and puts back the previous
// one when it ends, so the current system goes 5, 0, 5 and then 0 again.
TEST(MemoryTracker, scopedSystemsNestAndEveryNameIsSystemZero)
{
	int32 const setup = MemoryTracker::registerSystem("SetupSharedEngine");
	EXPECT_EQ(setup, 0);
	EXPECT_EQ(MemoryTracker::registerSystem("InitializeChain"), 0);
	{
		MemoryTracker::ScopedSystem outer(5);
		EXPECT_EQ(MemoryTracker::getCurrentSystem(), 5);
		{
			MemoryTracker::ScopedSystem inner(setup);
			EXPECT_EQ(MemoryTracker::getCurrentSystem(), 0);
		}
		EXPECT_EQ(MemoryTracker::getCurrentSystem(), 5);
	}
	EXPECT_EQ(MemoryTracker::getCurrentSystem(), 0);
	// The dump runs after both scopes have closed.
	MemoryTracker::dump();
}

TEST(MemoryTracker, theWarningsAreCollectedFromItsInstallToItsRemoval)
{
	ScopedThrowingErrorHandler errors;
	// ConfigFile and DebugFlags come first because the tracker's install registers its debug
	// flags.
	ConfigFile::install(nullptr, nullptr, "");
	DebugFlags::install();
	// Made by now or not (the first making turns the collection on too), the tracker's
	// removal turns it off.
	MemoryTracker::install();
	MemoryTracker::remove();
	EXPECT_FALSE(ErrorReporter::getCollectWarnings());
	MemoryTracker::install();
	EXPECT_TRUE(ErrorReporter::getCollectWarnings());
	// Collected text carries a "WARNING " prefix.
	WARNING(true, ("kept"));
	EXPECT_EQ(collectedWarnings(), std::vector<std::string>{"WARNING kept"});

	// Removed, it collects nothing and keeps nothing.
	MemoryTracker::remove();
	EXPECT_FALSE(ErrorReporter::getCollectWarnings());
	WARNING(true, ("dropped"));
	EXPECT_TRUE(collectedWarnings().empty());
	// Takes down everything installed here so the next test starts clean.
	ExitChain::run();
}

TEST(MemoryTracker, registersItsSixDebugFlags)
{
	ScopedThrowingErrorHandler errors;
	// The configuration turns logAllocations on, so its flag, at index 1 in the name order below,
	// reads true without being set.
	ConfigFile::install(nullptr, nullptr, "[SharedEngine/MemoryTracker]\nlogAllocations=true\n");
	DebugFlags::install();
	MemoryTracker::install();

	char const * const expected[] = {"debugReport", "logAllocations", "logAllocationsNextFrame", "logLongerThanOneFramePerFrameAllocations", "logSystemsNextFrame", "reportSystems"};
	ASSERT_EQ(DebugFlags::getNumberOfFlags(), 6);
	for (int i = 0; i < 6; ++i)
		EXPECT_EQ(DebugFlags::getFlagName(i), std::string("SharedEngine/MemoryTracker/") + expected[i]);
	EXPECT_TRUE(DebugFlags::getFlagValue(1));
	EXPECT_FALSE(DebugFlags::getFlagValue(0));
	// Turning debugReport on and calling the report functions runs the tracker's report; the
	// throwing handler would fail the test on any fatal.
	DebugFlags::setFlagValue(0, true);
	DebugFlags::callReportFunctions();

	// Removal unregisters all six flags, and a second removal is accepted without a fatal.
	MemoryTracker::remove();
	EXPECT_EQ(DebugFlags::getNumberOfFlags(), 0);
	MemoryTracker::remove();

	// Installed again and removed after the registry has gone: nothing to take away.
	MemoryTracker::install();
	// The exit chain removes the flag registry first, so the removal that follows has no flags
	// left to take away.
	ExitChain::run();
	MemoryTracker::remove();
	EXPECT_TRUE(errors->fatals.empty());
}
