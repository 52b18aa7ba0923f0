/*
 * Tests the nesting Profiler and the DebugOutput text channel. Profiler::enter and leave nest
 * named blocks; leaving the outermost block ends a frame, and the profiler then calls the added
 * Reporter (begin with the frame's total ticks, one report per shown block with its depth, then
 * end) and writes the same tree as text to DebugOutput's sink. ProfilerTest adds a recording
 * reporter and sink before each test and removes them and disables the profiler afterwards, so no
 * test sees another's state. Time comes from an InjectedClock, where one millisecond is 1,000,000
 * ticks, so every block lasts exactly as set.
 */
#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/time/DebugOutput.h"
#include "shared/time/Profiler.h"

#include "testSupport/InjectedClock.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ProfilerTestNamespace
{
	class RecordingSink : public DebugOutput::Sink
	{
	public:
		void beginFrame() override { text += "<frame>"; }
		void write(char const * const written) override { text += written; }
		std::string text;
	};

	class RecordingReporter : public Profiler::Reporter
	{
	public:
		bool begin(int64 const frameTotal) override
		{
			lines.push_back("begin " + std::to_string(frameTotal));
			// Returning false makes the profiler skip the rest of that frame's report after begin.
			return wanted;
		}
		void end() override { lines.push_back("end"); }
		void report(int const depth, int64 const value, int32 const count, char const * const name) override
		{
			// Each line is the depth, the name, the value and the call count after x.
			lines.push_back(std::to_string(depth) + " " + name + " " + std::to_string(value) + " x" + std::to_string(count));
		}
		bool wanted = true;
		std::vector<std::string> lines;
	};

	char const * const cms_frame = "frame";
	char const * const cms_draw = "draw";
	char const * const cms_sound = "sound";

	class ProfilerTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Profiler::addReporter(reporter);
			DebugOutput::setSink(sink);
		}

		void TearDown() override
		{
			DebugOutput::setSink(nullptr);
			Profiler::removeReporter(reporter);
			Profiler::disable();
		}

		// Times one block of exactly the given milliseconds inside whichever block is open.
		void block(char const * const name, uint64 const milliseconds)
		{
			Profiler::enter(name);
			time.advanceMilliseconds(milliseconds);
			Profiler::leave();
		}

		ScopedThrowingErrorHandler errors;
		InjectedClock time;
		std::shared_ptr<RecordingReporter> reporter = std::make_shared<RecordingReporter>();
		std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
	};
}

using namespace ProfilerTestNamespace;

TEST_F(ProfilerTest, reportsPercentagesAndHidesSmallBlocksInTheFirstReport)
{
	Profiler::enable();
	EXPECT_TRUE(Profiler::isEnabled());

	Profiler::enter(cms_frame);
	time.advanceMilliseconds(30);
	block(cms_draw, 60);
	block(cms_sound, 1);
	Profiler::leave();

	// 91 ms in all: draw is 65 per cent, sound 1 per cent and hidden.
	std::vector<std::string> const expected = {"begin 91000000", "1 frame 100 x1", "2 draw 65 x1", "end"};
	EXPECT_EQ(reporter->lines, expected);
	// The text report has one line per shown block with value, count and name, and a child is
	// indented further than its parent.
	EXPECT_EQ(sink->text,
		">> Profiler report begin <<\n"
		"           100         1  frame\n"
		"              65         1  draw\n"
		">> Profiler report end <<\n");

	// From now on shown blocks stay shown, and hidden ones appear only above the threshold.
	reporter->lines.clear();
	Profiler::enter(cms_frame);
	time.advanceMilliseconds(10);
	block(cms_draw, 1);
	block(cms_sound, 20);
	Profiler::leave();
	// Over 31 ms, draw is 1 / 31, rounded down to 3 per cent, and stays shown because it was shown
	// before; sound is 20 / 31, rounded down to 64, and now rises above the threshold.
	std::vector<std::string> const second = {"begin 31000000", "1 frame 100 x1", "2 draw 3 x1", "2 sound 64 x1", "end"};
	EXPECT_EQ(reporter->lines, second);

	// Asking to hide again hides the small ones once more.
	reporter->lines.clear();
	Profiler::hideBelowThreshold();
	Profiler::enter(cms_frame);
	block(cms_draw, 1);
	block(cms_sound, 99);
	Profiler::leave();
	// After hideBelowThreshold the 1 per cent draw is hidden again, while sound at 99 is shown.
	std::vector<std::string> const third = {"begin 100000000", "1 frame 100 x1", "2 sound 99 x1", "end"};
	EXPECT_EQ(reporter->lines, third);
}

TEST_F(ProfilerTest, theSameNameUnderOneParentAccumulatesAndNamesCompareByAddress)
{
	Profiler::enable();
	char const otherDraw[] = "draw";
	Profiler::enter(cms_frame);
	block(cms_draw, 10);
	block(cms_draw, 10);
	block(otherDraw, 20);
	Profiler::leave();
	// The two cms_draw blocks use the same pointer and merge into one entry of 20 ms, 50 per cent,
	// with count 2; otherDraw holds the same text in a separate array and gets its own entry.
	std::vector<std::string> const expected = {"begin 40000000", "1 frame 100 x1", "2 draw 50 x2", "2 draw 50 x1", "end"};
	EXPECT_EQ(reporter->lines, expected);
}

TEST_F(ProfilerTest, everyTopBlockEndsAFrameAndCountsAreCleared)
{
	Profiler::enable();
	block(cms_frame, 10);
	block(cms_frame, 30);
	// Each outermost block ends its own frame and report, and the count starts again at 1.
	std::vector<std::string> const expected = {"begin 10000000", "1 frame 100 x1", "end", "begin 30000000", "1 frame 100 x1", "end"};
	EXPECT_EQ(reporter->lines, expected);
}

TEST_F(ProfilerTest, withoutPercentValuesAreTicksOverTheTickScale)
{
	Profiler::enable();
	Profiler::setReportPercent(false);
	block(cms_frame, 3);
	// 3,000,000 ticks x 100 / (100 x 100).
	std::vector<std::string> const expected = {"begin 3000000", "1 frame 30000 x1", "end"};
	EXPECT_EQ(reporter->lines, expected);
}

TEST_F(ProfilerTest, readsItsSettingsWhenEnabled)
{
	// With percentages off and a threshold of 2500, draw at 0 is hidden and sound at 3000 is
	// shown.
	ConfigFile::install(nullptr, nullptr, "[SharedEngine/Profiler]\ntickScale=0\nreportPercent=false\nreportThreshold=2500\n");
	Profiler::enable();
	// A tick scale of 0 becomes 1, so values are plain ticks (per microsecond here).
	time.setFrequency(1000000);
	Profiler::enter(cms_frame);
	time.advanceTicks(5000);
	block(cms_draw, 0);
	time.advanceTicks(2000);
	Profiler::enter(cms_sound);
	time.advanceTicks(3000);
	Profiler::leave();
	Profiler::leave();
	// Frame total is 5000 + 2000 + 3000 = 10000 ticks; the 2000 between draw and sound belong to
	// frame alone.
	std::vector<std::string> const expected = {"begin 10000", "1 frame 10000 x1", "2 sound 3000 x1", "end"};
	EXPECT_EQ(reporter->lines, expected);
	ExitChain::run();
}

TEST_F(ProfilerTest, enabledAgainWithoutAConfigurationItTakesTheDefaultsAndANewTree)
{
	ConfigFile::install(nullptr, nullptr, "[SharedEngine/Profiler]\ntickScale=0\nreportPercent=false\nreportThreshold=2500\n");
	Profiler::enable();
	Profiler::enter(cms_frame);
	block(cms_sound, 5);
	block(cms_draw, 5);
	Profiler::leave();
	Profiler::disable();
	ExitChain::run();

	// Percentages again, and the blocks in the order of this run.
	reporter->lines.clear();
	// Enabled again with no configuration, the profiler reports percentages and builds a new tree,
	// so draw now comes before sound, though sound came first in the run before.
	Profiler::enable();
	Profiler::enter(cms_frame);
	block(cms_draw, 60);
	block(cms_sound, 40);
	Profiler::leave();
	std::vector<std::string> const expected = {"begin 100000000", "1 frame 100 x1", "2 draw 60 x1", "2 sound 40 x1", "end"};
	EXPECT_EQ(reporter->lines, expected);
}

TEST_F(ProfilerTest, doesNothingWhileDisabledOrUnwanted)
{
	block(cms_frame, 10);
	// A leave with nothing entered, while disabled, is ignored.
	Profiler::leave();
	EXPECT_TRUE(reporter->lines.empty());
	EXPECT_EQ(sink->text, "");

	Profiler::enable();
	reporter->wanted = false;
	block(cms_frame, 10);
	// An unwanted report stops after begin: no block lines and no end.
	std::vector<std::string> const expected = {"begin 10000000"};
	EXPECT_EQ(reporter->lines, expected);

	Profiler::disable();
	EXPECT_FALSE(Profiler::isEnabled());
	{
		// A Block made while disabled reports nothing when it goes out of scope.
		Profiler::Block scope(cms_frame);
	}
	EXPECT_EQ(reporter->lines, expected);
}

TEST(DebugOutput, dropsTextWithoutASinkAndCutsLongTexts)
{
	// Without a sink, printf and beginFrame produce no output.
	DebugOutput::printf("nobody hears %d", 1);
	DebugOutput::beginFrame();

	std::shared_ptr<RecordingSink> const sink = std::make_shared<RecordingSink>();
	DebugOutput::setSink(sink);
	DebugOutput::beginFrame();
	DebugOutput::printf("%s=%d", "fps", 60);
	EXPECT_EQ(sink->text, "<frame>fps=60");

	sink->text.clear();
	std::string const longText(600, 'x');
	DebugOutput::printf("%s", longText.c_str());
	// A text of 600 characters comes out cut to 510.
	EXPECT_EQ(sink->text, std::string(510, 'x'));
	DebugOutput::setSink(nullptr);
}
