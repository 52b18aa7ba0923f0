/*
 * Checks ProjectInitializeChain. Entries run by index in the order they were added, as often as
 * asked. Adding the same function with the same name pointer twice is fatal, while the same text
 * at another address is allowed. An index outside the chain is fatal and calls nothing. ExitChain
 * forgets every entry. Each load function appends its word to ms_calls, which SetUp clears.
 */
#include "shared/core/ProjectInitializeChain.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ProjectInitializeChainTestNamespace
{
	// Records the calls in order, one word and a space per call, so whole runs can be compared as
	// one string.
	std::string ms_calls;

	void loadFirst() { ms_calls += "first "; }
	void loadSecond() { ms_calls += "second "; }
	void loadThird() { ms_calls += "third "; }

	// Two names with the same text at different addresses.
	char const cs_name[] = "SomeTable";
	// This is a separate array, so its address differs from cs_name even though the text is the
	// same.
	char const cs_sameText[] = "SomeTable";

	void runWholeChain()
	{
		for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
			ProjectInitializeChain::runEntry(index);
	}

	class ProjectInitializeChainTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			ms_calls.clear();
			// Installed for each test because TearDown's ExitChain takes the chain down.
			ProjectInitializeChain::install();
		}

		// The chain's entries go with the set-up.
		void TearDown() override { ExitChain::run(); }

		ScopedThrowingErrorHandler const errors;
	};
}

using namespace ProjectInitializeChainTestNamespace;

TEST_F(ProjectInitializeChainTest, runsItsEntriesInRegistrationOrderEachTimeAndKeepsThem)
{
	EXPECT_EQ(ProjectInitializeChain::getNumberOfEntries(), 0);

	ProjectInitializeChain::add(loadSecond, "Second");
	ProjectInitializeChain::add(loadFirst, "First");
	ProjectInitializeChain::add(loadThird, "Third");
	ASSERT_EQ(ProjectInitializeChain::getNumberOfEntries(), 3);
	EXPECT_EQ(ProjectInitializeChain::getEntryNames(), (std::vector<std::string>{"Second", "First", "Third"}));

	runWholeChain();
	// The entries run in the order they were added, not in name order. A second run repeats them
	// all.
	EXPECT_EQ(ms_calls, "second first third ");
	runWholeChain();
	EXPECT_EQ(ms_calls, "second first third second first third ");

	ms_calls.clear();
	// Index 1 is the second entry added, which is loadFirst.
	ProjectInitializeChain::runEntry(1);
	EXPECT_EQ(ms_calls, "first ");
}

TEST_F(ProjectInitializeChainTest, theSameFunctionAndNamePointerTwiceIsFatal)
{
	ProjectInitializeChain::add(loadFirst, cs_name);
	EXPECT_FATAL(ProjectInitializeChain::add(loadFirst, cs_name), "ProjectInitializeChain::add: SomeTable is already on the ProjectInitializeChain");
	// The refused add leaves the count at 1.
	EXPECT_EQ(ProjectInitializeChain::getNumberOfEntries(), 1);
}

TEST_F(ProjectInitializeChainTest, onlyThePairIsCheckedNotTheText)
{
	ProjectInitializeChain::add(loadFirst, cs_name);
	ProjectInitializeChain::add(loadFirst, cs_sameText);
	// The same name pointer with another function makes a different pair, so it is accepted as
	// well.
	ProjectInitializeChain::add(loadSecond, cs_name);
	EXPECT_EQ(ProjectInitializeChain::getNumberOfEntries(), 3);

	runWholeChain();
	EXPECT_EQ(ms_calls, "first first second ");
}

TEST_F(ProjectInitializeChainTest, anIndexOutsideTheChainIsFatalAndCallsNothing)
{
	ProjectInitializeChain::add(loadFirst, "First");
	EXPECT_FATAL(ProjectInitializeChain::runEntry(1), "ProjectInitializeChain::runEntry: index 1 is outside the 1 entries");
	EXPECT_FATAL(ProjectInitializeChain::runEntry(-1), "index -1");
	// Neither index reached any function.
	EXPECT_EQ(ms_calls, "");
}

TEST_F(ProjectInitializeChainTest, takingTheSetUpDownForgetsTheEntriesSoTheNextSetUpCanAddThemAgain)
{
	ProjectInitializeChain::add(loadFirst, "First");
	ProjectInitializeChain::add(loadSecond, "Second");
	ExitChain::run();
	EXPECT_EQ(ProjectInitializeChain::getNumberOfEntries(), 0);

	// The chain has to be installed again before an add, since ExitChain took it down.
	ProjectInitializeChain::install();
	ProjectInitializeChain::add(loadFirst, "First");
	runWholeChain();
	EXPECT_EQ(ms_calls, "first ");
}
