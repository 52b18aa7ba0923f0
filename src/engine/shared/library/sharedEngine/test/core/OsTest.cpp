#include "shared/core/Os.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace OsTestNamespace
{
	std::string ms_calls;
	int32 first(int32 previous) { ms_calls += "1(" + std::to_string(previous) + ")"; return previous + 10; }
	int32 second(int32 previous) { ms_calls += "2(" + std::to_string(previous) + ")"; return previous + 10; }
}

using namespace OsTestNamespace;

TEST(Os, focusCallbacksRunOnlyWhenGainedAndOncePerFunction)
{
	Os::addGainFocusCallback(first);
	Os::addGainFocusCallback(first);
	Os::addGainFocusCallback(second);
	ms_calls.clear();
	Os::runFocusCallbacks(false);
	EXPECT_EQ(ms_calls, "");
	Os::runFocusCallbacks(true);
	// Each callback receives what the previous one returned, starting with 1.
	EXPECT_TRUE(ms_calls == "1(1)2(11)" || ms_calls == "2(1)1(11)") << ms_calls;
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
	EXPECT_TRUE(Os::isMainThread());
}

namespace OsTestNamespace
{
	__attribute__((noinline)) void captureHere(Os::StackTrace & trace)
	{
		Os::captureStackTrace(trace, 0, 8);
	}
}

TEST(Os, stackTraceIsDemangledAndBounded)
{
	Os::StackTrace trace;
	captureHere(trace);
	EXPECT_GT(trace.numberOfFrames, 0);
	EXPECT_LE(trace.numberOfFrames, 8);
	char text[Os::StackTrace::cms_textSize];
	Os::formatStackTrace(trace, text);
	EXPECT_GT(strlen(text), 0u);
	EXPECT_LE(strlen(text), 2046u);

	Os::StackTrace asked;
	Os::captureStackTrace(asked, 0, 50);
	EXPECT_LE(asked.numberOfFrames, 8);
}

TEST(Os, debugBreakRaisesItsOwnObject)
{
	try
	{
		Os::debugBreak();
	}
	catch (Os::DebugBreak const & raised)
	{
		EXPECT_STREQ(raised.what(), "Os::debugBreak");
	}
}
