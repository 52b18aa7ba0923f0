/*
 * Tests DebugFlags, which registers bool switches under a section and key. A switch takes its
 * start value from ConfigFile when it is registered, flags are indexed in name order, and report
 * functions run only for flags that are on. Unregistering a switch's last name gives it back the
 * value it had before its first registration. SetUp installs ConfigFile from inline text before
 * DebugFlags, and TearDown runs ExitChain after each test.
 */
#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

namespace DebugFlagsTestNamespace
{
	// Counts calls to report, the report function given to the flags in the name-order test.
	int ms_reports = 0;
	void report()
	{
		++ms_reports;
	}

	class DebugFlagsTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Supplies debugReport=1 and Z/off=0, the values registration is expected to copy into
			// the bools.
			ConfigFile::install(nullptr, nullptr, "[SharedEngine/Object]\ndebugReport=1\n[Z]\noff=0\n");
			DebugFlags::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		ScopedThrowingErrorHandler m_errors;
	};
}

using namespace DebugFlagsTestNamespace;

TEST_F(DebugFlagsTest, startValueComesFromConfiguration)
{
	bool fromConfig = false;
	bool keepsDefault = true;
	bool turnedOff = true;
	DebugFlags::registerFlag(fromConfig, "SharedEngine/Object", "debugReport");
	DebugFlags::registerFlag(keepsDefault, "SharedEngine/Object", "other");
	DebugFlags::registerFlag(turnedOff, "Z", "off");
	EXPECT_TRUE(fromConfig);
	// No key for "other" exists, so keepsDefault keeps its own true.
	EXPECT_TRUE(keepsDefault);
	EXPECT_FALSE(turnedOff);
}

TEST_F(DebugFlagsTest, duplicateAndUnknownFlagsAreFatal)
{
	bool a = false;
	bool b = false;
	DebugFlags::registerFlag(a, "SharedEngine/Object", "debugReport");
	// The second name match is fatal, and b ends up unregistered, as the next fatal shows.
	EXPECT_FATAL(DebugFlags::registerFlag(b, "SharedEngine/Object", "debugReport"), "DebugFlags::registerFlag: SharedEngine/Object/debugReport is already registered");
	EXPECT_FATAL(DebugFlags::unregisterFlag(b), "DebugFlags::unregisterFlag: flag");
	DebugFlags::unregisterFlag(a);
	// Zero after removing a shows the failed registration of b added nothing.
	EXPECT_EQ(DebugFlags::getNumberOfFlags(), 0);
}

TEST_F(DebugFlagsTest, indicesFollowNameOrderAndReportFunctionsRunWhenOn)
{
	bool b = false;
	bool a = false;
	DebugFlags::registerFlag(b, "B", "flag", report);
	DebugFlags::registerFlag(a, "A", "flag", report);
	ASSERT_EQ(DebugFlags::getNumberOfFlags(), 2);
	// B was registered before A, but index 0 is A/flag: indices follow name order.
	EXPECT_EQ(DebugFlags::getFlagName(0), "A/flag");
	EXPECT_EQ(DebugFlags::getFlagName(1), "B/flag");

	ms_reports = 0;
	DebugFlags::callReportFunctions();
	EXPECT_EQ(ms_reports, 0);
	// Index 1 is B/flag; setting it writes straight through to the bool b.
	DebugFlags::setFlagValue(1, true);
	EXPECT_TRUE(b);
	EXPECT_TRUE(DebugFlags::getFlagValue(1));
	DebugFlags::callReportFunctions();
	// Only B/flag is on, so its report function runs once.
	EXPECT_EQ(ms_reports, 1);

	// Indices past the end and below zero are both fatal.
	EXPECT_FATAL(DebugFlags::getFlagName(2), "index 2 out of range, 0..2");
	EXPECT_FATAL(DebugFlags::getFlagValue(-1), "index -1 out of range, 0..2");
}

TEST_F(DebugFlagsTest, aBoolUnderTwoNamesLosesTheFirstNameAtEachRemovalAndOthersStay)
{
	bool shared = false;
	bool other = false;
	DebugFlags::registerFlag(shared, "B", "flag");
	DebugFlags::registerFlag(other, "C", "flag");
	DebugFlags::registerFlag(shared, "A", "flag");
	EXPECT_TRUE(DebugFlags::isRegistered(shared));

	// The first removal drops A/flag, the name that comes first in name order, although B/flag was
	// registered first; shared stays registered under B.
	DebugFlags::unregisterFlag(shared);
	ASSERT_EQ(DebugFlags::getNumberOfFlags(), 2);
	EXPECT_EQ(DebugFlags::getFlagName(0), "B/flag");
	EXPECT_EQ(DebugFlags::getFlagName(1), "C/flag");
	EXPECT_TRUE(DebugFlags::isRegistered(shared));

	DebugFlags::unregisterFlag(shared);
	ASSERT_EQ(DebugFlags::getNumberOfFlags(), 1);
	EXPECT_EQ(DebugFlags::getFlagName(0), "C/flag");
	EXPECT_FALSE(DebugFlags::isRegistered(shared));
	EXPECT_TRUE(DebugFlags::isRegistered(other));
	// A third removal finds no name left and is fatal.
	EXPECT_FATAL(DebugFlags::unregisterFlag(shared), "DebugFlags::unregisterFlag: flag");
}

TEST_F(DebugFlagsTest, anUnregisteredSwitchGoesBackToItsValueFromBeforeItsFirstRegistration)
{
	// From the configuration, from the debug menu, and under a second name.
	bool fromConfig = false;
	bool fromMenu = false;
	DebugFlags::registerFlag(fromConfig, "SharedEngine/Object", "debugReport");
	DebugFlags::registerFlag(fromMenu, "A", "flag");
	// In name order A/flag comes before SharedEngine/Object/debugReport, so index 0 is fromMenu's
	// flag.
	DebugFlags::setFlagValue(0, true);
	DebugFlags::registerFlag(fromMenu, "N", "flag");
	ASSERT_TRUE(fromConfig);
	ASSERT_TRUE(fromMenu);

	DebugFlags::unregisterFlag(fromConfig);
	// fromConfig goes back to false, its value before registration set it from the configuration.
	EXPECT_FALSE(fromConfig);
	DebugFlags::unregisterFlag(fromMenu);
	// Still registered under N/flag, fromMenu keeps true; only the removal of its last name below
	// puts back its original false.
	EXPECT_TRUE(fromMenu);
	DebugFlags::unregisterFlag(fromMenu);
	EXPECT_FALSE(fromMenu);
}
