// The main of every test program. CTest runs each test in a process of its own; run whole,
// a program runs its tests one after another in one process, so after each test whatever
// it left installed is taken down here, as the end of its own process would have done.
#include "shared/core/CallChain.h"
#include "shared/setup/SetupSharedEngine.h"

#include <gtest/gtest.h>

namespace TestMainNamespace
{
	class EngineRemover : public testing::EmptyTestEventListener
	{
	public:
		void OnTestEnd(testing::TestInfo const &) override
		{
			// The engine's own removal also forgets its mark and the initialize entries; a
			// test that ran the exit chain itself leaves the mark behind, which this clears.
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
			else
			{
				ExitChain::run();
				InitializeChain::clear();
			}
		}
	};
}

int main(int argc, char ** argv)
{
	testing::InitGoogleTest(&argc, argv);
	testing::UnitTest::GetInstance()->listeners().Append(new TestMainNamespace::EngineRemover);
	return RUN_ALL_TESTS();
}
