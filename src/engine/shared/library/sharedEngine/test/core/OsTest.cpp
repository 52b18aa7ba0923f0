#include "shared/core/Os.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <exception>
#include <string>
#include <type_traits>
#include <vector>

namespace OsTestNamespace
{
	std::string ms_osCalls;
	int32 first(int32 previous) { ms_osCalls += "1(" + std::to_string(previous) + ")"; return previous + 10; }
	int32 second(int32 previous) { ms_osCalls += "2(" + std::to_string(previous) + ")"; return previous + 10; }
}

using namespace OsTestNamespace;

TEST(Os, focusCallbacksRunOnlyWhenGainedAndOncePerFunction)
{
	Os::addGainFocusCallback(first);
	Os::addGainFocusCallback(first);
	Os::addGainFocusCallback(second);
	ms_osCalls.clear();
	Os::runFocusCallbacks(false);
	EXPECT_EQ(ms_osCalls, "");
	Os::runFocusCallbacks(true);
	// Each callback receives what the previous one returned, starting with 1.
	EXPECT_TRUE(ms_osCalls == "1(1)2(11)" || ms_osCalls == "2(1)1(11)") << ms_osCalls;
	EXPECT_TRUE(Os::removeGainFocusCallback(first));
	EXPECT_FALSE(Os::removeGainFocusCallback(first));
	EXPECT_TRUE(Os::removeGainFocusCallback(second));
}

TEST(Os, installIgnoresBrokenPipeAndKeepsRotation)
{
	Os::Data data;
	data.screenRotation = 2;
	Os::install(data);
	EXPECT_EQ(Os::getScreenRotation(), 2);
	struct sigaction action;
	sigaction(SIGPIPE, nullptr, &action);
	EXPECT_EQ(action.sa_handler, SIG_IGN);
}

TEST(Os, screenFrameAndQuit)
{
	Os::setScreenSize(1136, 640);
	EXPECT_EQ(Os::getScreenWidth(), 1136);
	EXPECT_EQ(Os::getScreenHeight(), 640);
	// Without a configuration the desktop reports a phone's density at its scale.
	EXPECT_FLOAT_EQ(Os::getScreenDpi(), 163.0f);

	uint32 const frame = Os::getFrameNumber();
	Os::incrementFrameNumber();
	EXPECT_EQ(Os::getFrameNumber(), frame + 1);

	EXPECT_TRUE(Os::isRunning());
	Os::requestQuit();
	EXPECT_FALSE(Os::isRunning());
	// A new set-up runs again.
	Os::install(Os::Data());
	EXPECT_TRUE(Os::isRunning());
}

TEST(Os, screenDpiIsHandedInOrAPhoneDensityAtTheScale)
{
	Os::setScreenDpi(96.0f);
	Os::setScreenScale(2.0f);
	EXPECT_FLOAT_EQ(Os::getScreenDpi(), 96.0f);
	// None, or a density that cannot be, leaves the phone's at the scale.
	for (float const none : {0.0f, -10.0f, std::numeric_limits<float>::quiet_NaN()})
	{
		Os::setScreenDpi(none);
		EXPECT_FLOAT_EQ(Os::getScreenDpi(), 326.0f) << none;
	}
	Os::setScreenScale(1.0f);
}

TEST(Os, clockTimestampAndSmallHelpers)
{
	uint64 const before = Os::getHighResolutionTime();
	Os::sleep(0);
	Os::sleep(-5);
	Os::sleep(2);
	uint64 const after = Os::getHighResolutionTime();
	EXPECT_GE(after - before, 2000000u);
	EXPECT_EQ(Os::getHighResolutionFrequency(), 1000000000);

	std::string const stamp = Os::getTimestampString();
	ASSERT_EQ(stamp.size(), 15u);
	EXPECT_EQ(stamp[8], '-');

	EXPECT_TRUE(Os::isDirectory("/"));
	EXPECT_FALSE(Os::isDirectory("/definitely/not/here"));
	EXPECT_FALSE(Os::getErrorText(2).empty());
	EXPECT_TRUE(Os::isNan(std::numeric_limits<float>::quiet_NaN()));
	EXPECT_TRUE(Os::isNotFinite(std::numeric_limits<float>::infinity()));
	EXPECT_FALSE(Os::isNotFinite(1.0f));
	EXPECT_TRUE(Os::isClient());
	EXPECT_FALSE(Os::isServer());
	EXPECT_FALSE(Os::isAuxiliaryServer());
	EXPECT_TRUE(Os::isMainThread());
}

namespace OsTestNamespace
{
	// Neither inlined nor left by a jump, so that its frame is on the stack it captures.
	__attribute__((noinline)) void captureHere(Os::StackTrace & trace, int const framesToSkip, int const maximumFrames)
	{
		Os::captureStackTrace(trace, framesToSkip, maximumFrames);
		asm volatile("");
	}

	// Both captures come from one frame, so every frame above it is the same in both.
	__attribute__((noinline)) void captureTwice(Os::StackTrace & all, Os::StackTrace & skippingOne)
	{
		Os::captureStackTrace(all, 0, 8);
		Os::captureStackTrace(skippingOne, 1, 8);
		asm volatile("");
	}

	template <typename First, typename Second>
	struct AVeryLongTypeNameSoThatEachLineOfTheTraceRunsToSeveralHundredCharacters
	{
	};

	typedef AVeryLongTypeNameSoThatEachLineOfTheTraceRunsToSeveralHundredCharacters<std::string, std::wstring> LongType;

	template <typename T>
	__attribute__((noinline)) void aFunctionWithALongName(T const &, T const &, T const &)
	{
		asm volatile("");
	}

	std::vector<std::string> linesOf(char const * const text)
	{
		std::vector<std::string> lines;
		std::string line;
		for (char const * character = text; *character; ++character)
			if (*character == '\n')
			{
				lines.push_back(line);
				line.clear();
			}
			else
				line += *character;
		return lines;
	}
}

TEST(Os, stackTraceIsDemangledAndBounded)
{
	Os::StackTrace trace;
	captureHere(trace, 0, 8);
	ASSERT_EQ(trace.numberOfFrames, 8) << "a test runs far deeper than eight calls";
	char text[Os::StackTrace::cms_textSize];
	Os::formatStackTrace(trace, text);
	std::vector<std::string> const lines = linesOf(text);
	ASSERT_EQ(lines.size(), 8u) << text;
	// Each line is "location( name +offset) [address]", the name demangled; the trace starts
	// where it was captured (under AddressSanitizer, its wrapper of backtrace comes first).
	size_t capture = 0;
	while (capture < 2 && lines[capture].find("( Os::captureStackTrace(Os::StackTrace&, int, int) +0x") == std::string::npos)
		++capture;
	ASSERT_LT(capture, 2u) << text;
	EXPECT_NE(lines[capture + 1].find("( OsTestNamespace::captureHere(Os::StackTrace&, int, int) +0x"), std::string::npos) << text;
	EXPECT_NE(lines[capture + 1].find(") [0x"), std::string::npos) << text;

	// Asking for more than eight frames gives eight.
	Os::StackTrace asked;
	captureHere(asked, 0, 50);
	EXPECT_EQ(asked.numberOfFrames, 8);

	// Skipped frames are the innermost ones: the frames above the helper that captured both
	// traces come one place earlier in the trace that skipped one.
	Os::StackTrace all;
	Os::StackTrace skippingOne;
	captureTwice(all, skippingOne);
	EXPECT_EQ(skippingOne.framesToSkip, 1);
	ASSERT_EQ(skippingOne.numberOfFrames, 8);
	for (int i = 2; i + 1 < 8; ++i)
		EXPECT_EQ(skippingOne.frames[i], all.frames[i + 1]) << "frame " << i;
}

TEST(Os, aStackTraceTextStopsAt2046Characters)
{
	// Eight lines of several hundred characters each would need far more room.
	Os::StackTrace trace;
	trace.numberOfFrames = 8;
	for (void * & frame : trace.frames)
		frame = reinterpret_cast<void *>(&aFunctionWithALongName<LongType>);
	char text[Os::StackTrace::cms_textSize];
	memset(text, 'x', sizeof(text));
	Os::formatStackTrace(trace, text);
	EXPECT_EQ(strlen(text), 2046u);
	EXPECT_NE(std::string(text).find("aFunctionWithALongName<OsTestNamespace::AVeryLong"), std::string::npos) << text;

	Os::StackTrace empty;
	Os::formatStackTrace(empty, text);
	EXPECT_STREQ(text, "");
}

TEST(Os, debugBreakRaisesItsOwnObject)
{
	// Nothing the engine catches may stop it on its way out of the program.
	EXPECT_FALSE((std::is_base_of_v<std::exception, Os::DebugBreak>));
	bool raised = false;
	try
	{
		Os::debugBreak();
	}
	catch (Os::DebugBreak const & breakObject)
	{
		raised = true;
		EXPECT_STREQ(breakObject.what(), "Os::debugBreak");
	}
	EXPECT_TRUE(raised);
}
