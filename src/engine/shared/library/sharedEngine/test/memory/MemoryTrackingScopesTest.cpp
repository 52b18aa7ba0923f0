/*
 * Checks that SetupSharedEngine installs the memory tracker together with its debug flags.
 * InitializeChain and ResetChain must run their callbacks in system 0 and restore the caller's
 * system afterwards. A reinstall registers the flags again, and SetupSharedEngine::remove
 * uninstalls DebugFlags.
 */
#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/memory/MemoryTracker.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MemoryTrackingScopesTestNamespace
{
	std::vector<int32> ms_systemsSeen;
	// Records the current system each time a chain calls it, one entry per call.
	void recordSystem() { ms_systemsSeen.push_back(MemoryTracker::getCurrentSystem()); }

	// Linear search of the registry by full flag name.
	bool hasFlag(std::string const & name)
	{
		for (int i = 0; i < DebugFlags::getNumberOfFlags(); ++i)
			if (DebugFlags::getFlagName(i) == name)
				return true;
		return false;
	}
}

using namespace MemoryTrackingScopesTestNamespace;

TEST(MemoryTrackingScopes, engineSetUpRegistersTheTrackerFlagsAndChainsRunInTheirOwnSystem)
{
	ScopedThrowingErrorHandler errors;
	SetupSharedEngine::Data data;
	data.configurationText = "[SharedEngine/MemoryTracker]\nreportSystems=true\n";
	data.installObjectSystems = false;
	SetupSharedEngine::install(data);
	EXPECT_TRUE(hasFlag("SharedEngine/MemoryTracker/debugReport"));
	EXPECT_TRUE(hasFlag("SharedEngine/MemoryTracker/reportSystems"));

	InitializeChain::add(recordSystem, "recordSystem");
	ResetChain::add(recordSystem, "recordSystem");
	{
		// System 9 is current around both runs. The recorded 0s show each chain switches to its
		// own system, and the check after the runs shows 9 is put back.
		MemoryTracker::ScopedSystem const outside(9);
		InitializeChain::run();
		ResetChain::run();
		EXPECT_EQ(MemoryTracker::getCurrentSystem(), 9);
	}
	std::vector<int32> const expected = {0, 0};
	EXPECT_EQ(ms_systemsSeen, expected);

	// A reinstall takes the flags away and registers them again.
	data.reinstall = true;
	data.installObjectSystems = false;
	SetupSharedEngine::install(data);
	EXPECT_TRUE(hasFlag("SharedEngine/MemoryTracker/logAllocations"));
	SetupSharedEngine::remove();
	EXPECT_FALSE(DebugFlags::isInstalled());
	EXPECT_TRUE(errors->fatals.empty());
}
