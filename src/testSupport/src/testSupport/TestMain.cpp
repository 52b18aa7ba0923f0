#include "testSupport/TestMain.h"

#include "testSupport/FuzzReplay.h"

#include "shared/core/CallChain.h"
#include "shared/setup/SetupSharedEngine.h"

#include <gtest/gtest.h>

namespace TestMainNamespace
{
	class EngineRemover : public testing::EmptyTestEventListener
	{
	public:
		explicit EngineRemover(TestMain::Reset const reset) : m_reset(reset) {}

		void OnTestEnd(testing::TestInfo const &) override
		{
			// The engine's own removal also forgets its mark and the initialize and reset
			// entries; a test that ran the exit chain itself leaves them behind, which this clears.
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
			else
			{
				ExitChain::run();
				InitializeChain::clear();
				ResetChain::clear();
			}
			if (m_reset)
				m_reset();
		}

	private:
		TestMain::Reset const m_reset;
	};
}

int TestMain::run(int argc, char ** argv, Reset const reset)
{
	// The program's fuzz targets replay their corpora outside GoogleTest, as libFuzzer runs them.
	int const replayed = FuzzReplay::runIfAsked(argc, argv);
	if (replayed >= 0)
		return replayed;
	testing::InitGoogleTest(&argc, argv);
	testing::UnitTest::GetInstance()->listeners().Append(new TestMainNamespace::EngineRemover(reset));
	int const result = RUN_ALL_TESTS();
	// CTest runs suites ten to a process: a process whose every test skipped itself shows as
	// skipped (SKIP_RETURN_CODE), not as passed.
	testing::UnitTest const & run = *testing::UnitTest::GetInstance();
	if (result == 0 && run.successful_test_count() == 0 && run.skipped_test_count() > 0)
		return 77;
	return result;
}
