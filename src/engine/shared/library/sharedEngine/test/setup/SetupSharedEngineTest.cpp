/*
 * Checks that SetupSharedEngine::install loads the given configuration text into ConfigFile,
 * refuses a second install unless Data::reinstall is set, and that remove undoes it, leaving
 * ConfigFile uninstalled and the exit and initialize chains empty. Each test builds a Data with
 * installObjectSystems off, or goes through TestEngine, and runs under a
 * ScopedThrowingErrorHandler, in whose scope EXPECT_FATAL checks a fatal message. The shared
 * counter ms_called shows how often opensFirstWindow ran when the initialize chain is run.
 */
#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/Os.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

namespace SetupSharedEngineTestNamespace
{
	// Counts calls of opensFirstWindow; tests set it to 0 right before the run they measure, since
	// earlier tests may have raised it.
	int ms_called = 0;
	void opensFirstWindow() { ++ms_called; }
}

using namespace SetupSharedEngineTestNamespace;

TEST(SetupSharedEngine, installRemoveAndReinstall)
{
	ScopedThrowingErrorHandler errors;
	SetupSharedEngine::Data data;
	data.configurationText = "[Game]\nvalue=3\n";
	data.installObjectSystems = false;
	SetupSharedEngine::install(data);
	EXPECT_TRUE(SetupSharedEngine::isInstalled());
	EXPECT_EQ(ConfigFile::getKeyInt("Game", "value", 0), 3);
	// The install adds at least one exit-chain entry; the remove at the end must bring the count
	// back to 0.
	EXPECT_GT(ExitChain::getNumberOfEntries(), 0);

	// A second install without reinstall set is fatal with this message.
	EXPECT_FATAL(SetupSharedEngine::install(data), "SetupSharedEngine::install already installed");

	// With reinstall set, install replaces the configuration, so the same key now reads 4 instead
	// of 3.
	data.reinstall = true;
	data.configurationText = "[Game]\nvalue=4\n";
	SetupSharedEngine::install(data);
	EXPECT_EQ(ConfigFile::getKeyInt("Game", "value", 0), 4);

	SetupSharedEngine::remove();
	EXPECT_FALSE(SetupSharedEngine::isInstalled());
	EXPECT_FALSE(ConfigFile::isInstalled());
	EXPECT_EQ(ExitChain::getNumberOfEntries(), 0);
}

TEST(SetupSharedEngine, handsTheConfiguredScreenDpiToOs)
{
	ScopedThrowingErrorHandler errors;
	SetupSharedEngine::Data data;
	data.configurationText = "[SharedEngine/Os]\nscreenDpi=120\n";
	data.installObjectSystems = false;
	SetupSharedEngine::install(data);
	EXPECT_FLOAT_EQ(Os::getScreenDpi(), 120.0f);

	// A configuration without the key leaves a phone's density at scale 1.
	data.reinstall = true;
	data.configurationText = "";
	SetupSharedEngine::install(data);
	// The 120 from the previous install is not kept: empty text gives 163.
	EXPECT_FLOAT_EQ(Os::getScreenDpi(), 163.0f);
	SetupSharedEngine::remove();
}

TEST(SetupSharedEngine, removingTheEngineForgetsTheInitializeChainSoThatItsPartsInstallAgain)
{
	ScopedThrowingErrorHandler errors;
	TestEngine::installWithoutObjectSystems();
	InitializeChain::add(opensFirstWindow, "counted");
	SetupSharedEngine::remove();
	EXPECT_EQ(InitializeChain::getNumberOfEntries(), 0);

	TestEngine::installWithoutObjectSystems();
	InitializeChain::add(opensFirstWindow, "counted");
	// Reset after the second add, so the count of 1 shows that only the entry added since the
	// reinstall runs, and the one added before remove does not.
	ms_called = 0;
	// A null callback is accepted; only the chain's entries run.
	SetupSharedEngine::runInitializeChainAndCall(nullptr);
	EXPECT_EQ(ms_called, 1);
	SetupSharedEngine::remove();
}

TEST(SetupSharedEngine, runInitializeChainAndCall)
{
	ScopedThrowingErrorHandler errors;
	ms_called = 0;
	InitializeChain::add(opensFirstWindow, "counted");
	// The chain's one entry runs and then the given function, which here is the same one, so the
	// counter reaches 2; no engine is installed first in this test.
	SetupSharedEngine::runInitializeChainAndCall(opensFirstWindow);
	EXPECT_EQ(ms_called, 2);
}
