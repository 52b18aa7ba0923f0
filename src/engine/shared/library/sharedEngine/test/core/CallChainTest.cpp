/*
 * Tests the three registration chains through their static add, run, getNumberOfEntries,
 * getEntryNames and isOnChain calls, with each callback appending its letter to one shared log.
 * ExitChain runs newest first and empties itself. InitializeChain runs in registration order and
 * keeps its entries, and ResetChain can be run again and again. Adding the same function with the
 * same name pointer twice is fatal. Each test clears the log before it reads it, and the last test
 * shows that removing the engine empties the initialize and reset chains, including entries left
 * by earlier tests.
 */
#include "shared/core/CallChain.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CallChainTestNamespace
{
	// Every callback appends its letter here, so the string records the order in which a chain
	// called them.
	std::string ms_calls;

	void a() { ms_calls += "A"; }
	void b() { ms_calls += "B"; }
	void d() { ms_calls += "D"; }
	void c()
	{
		ms_calls += "C";
		// Registers on ExitChain while ExitChain itself is running; the first test relies on this
		// to show where such an entry runs.
		ExitChain::add(d, "D");
	}
	// Adds to InitializeChain from inside InitializeChain::run; the test expects the new entry to
	// be kept but not called in that same pass.
	void addsToInitialize() { ms_calls += "I"; InitializeChain::add(d, "late"); }
}

using namespace CallChainTestNamespace;

TEST(CallChain, exitChainRunsLastRegisteredFirstAndEmpties)
{
	ScopedThrowingErrorHandler errors;
	ms_calls.clear();
	ExitChain::add(a, "A");
	ExitChain::add(b, "B");
	ExitChain::add(c, "C");
	// Trace: the entries are A, B, C, run newest first, so C runs and adds D; D is now the newest
	// entry, so the order is C, D, B, A.
	ExitChain::run();
	// D, added while C runs, runs next.
	EXPECT_EQ(ms_calls, "CDBA");
	EXPECT_EQ(ExitChain::getNumberOfEntries(), 0);
}

TEST(CallChain, initializeChainRunsInOrderAndKeepsItsEntries)
{
	ScopedThrowingErrorHandler errors;
	ms_calls.clear();
	InitializeChain::add(a, "A");
	InitializeChain::add(addsToInitialize, "I");
	InitializeChain::add(b, "B");
	InitializeChain::run();
	EXPECT_EQ(ms_calls, "AIB");
	// The entry added while the chain ran waits at the end.
	EXPECT_EQ(InitializeChain::getEntryNames(), (std::vector<std::string>{"A", "I", "B", "late"}));
	ms_calls.clear();
	ResetChain::add(b, "B");
	ResetChain::run();
	// ResetChain keeps its entry after a run, so two runs call b twice and log "BB".
	ResetChain::run();
	EXPECT_EQ(ms_calls, "BB");
}

TEST(CallChain, duplicatesNeedTheSameFunctionAndTheSameNamePointer)
{
	ScopedThrowingErrorHandler errors;
	// A static array gives one fixed name pointer; the literal "other" is a different pointer and
	// b is a different function, so neither of the next two adds counts as a duplicate.
	static char const name[] = "A";
	ExitChain::add(a, name);
	ExitChain::add(a, "other");
	ExitChain::add(b, name);
	EXPECT_FATAL(ExitChain::add(a, name), "ExitChain::add: A is already on the ExitChain");
	InitializeChain::add(a, name);
	EXPECT_FATAL(InitializeChain::add(a, name), "InitializeChain::add: A is already on the InitializeChain");
	ResetChain::add(a, name);
	EXPECT_FATAL(ResetChain::add(a, name), "ResetChain::add: A is already on the ResetChain");
	ms_calls.clear();
	// Empties ExitChain so the three entries made here, which call a and b, do not run during a
	// later test.
	ExitChain::run();
}

TEST(CallChain, theEnginesRemovalForgetsTheInitializeAndResetEntries)
{
	ScopedThrowingErrorHandler errors;
	TestEngine::installWithoutObjectSystems();
	InitializeChain::add(a, "A");
	ResetChain::add(b, "B");
	EXPECT_TRUE(ResetChain::isOnChain(b, "B"));
	// Removing the shared engine clears InitializeChain and ResetChain, including the entries the
	// earlier test left on InitializeChain.
	SetupSharedEngine::remove();
	EXPECT_EQ(InitializeChain::getNumberOfEntries(), 0);
	EXPECT_EQ(ResetChain::getNumberOfEntries(), 0);
	EXPECT_FALSE(ResetChain::isOnChain(b, "B"));
}
