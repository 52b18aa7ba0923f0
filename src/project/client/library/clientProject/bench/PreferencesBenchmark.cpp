#include "BenchmarkEngine.h"

#include "shared/core/ClientBridge.h"
#include "shared/window/GameWindow.h"

#include "shared/userInterface/UiStateRegistry.h"

#include "shared/data/DataFileSaver.h"
#include "shared/data/Mapping.h"
#include "shared/random/UniqueId.h"

#include "clientTestSupport/RecordingBridgeImplementation.h"
#include "testSupport/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <string>

namespace PreferencesBenchmarkNamespace
{
	int const cs_stateCount = 300;
	int const cs_mappingCount = 20;

	// The window system over a platform whose Documents directory is a temporary one, with
	// preferences as a player of long standing has them: 300 user-interface states and 20
	// mappings each of accounts and of characters. Made once for the program.
	class Setup
	{
	public:
		Setup()
		{
			BenchmarkEngine::get();
			platform.documentsPath = documents.getPath();
			ClientBridge::install(&platform);
			BenchmarkEngine::get().installGameWindow();
			for (int i = 0; i < cs_stateCount; ++i)
				UiStateRegistry::setStateIndex(CrcString("state_" + std::to_string(i)), 1 + i % 7);
			for (int i = 0; i < cs_mappingCount; ++i)
			{
				std::shared_ptr<Mapping> const account = GameWindow::getAccountMapping(UniqueId::create());
				account->setBoolean("hasViewedIntroMovie", true);
				account->setBoolean("notificationDisabled_tell", i % 2 == 0);
				account->setInteger("registrationDisplayDay", i);
				std::shared_ptr<Mapping> const character = GameWindow::getCharacterMapping(UniqueId::create());
				character->setBoolean("goal_acknowledged:" + std::to_string(i) + ":1", true);
				character->setBoolean("goal_acknowledged:" + std::to_string(i) + ":2", true);
			}
			GameWindow::setAccountName("ann@example.com");
			GameWindow::savePreferences();
			bytes = readWholeFile(documents / GameWindow::cms_preferencesFileName);
			path = documents / "reference.xml";
		}

		TemporaryDirectory documents;
		RecordingBridgeImplementation platform;
		std::string bytes;
		std::string path;
	};

	Setup & getSetup()
	{
		static Setup setup;
		return setup;
	}
}

using namespace PreferencesBenchmarkNamespace;

// The whole file built from the state and saved for its owner, as every saving setter does.
static void BM_PreferencesSaved(benchmark::State & state)
{
	Setup & setup = getSetup();
	for (auto _ : state)
		GameWindow::savePreferences();
	state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(setup.bytes.size()));
}
BENCHMARK(BM_PreferencesSaved)->Unit(benchmark::kMicrosecond);

// The reference: the same bytes, already made, saved once through the same saver.
static void BM_ReferencePreferencesBytesSaved(benchmark::State & state)
{
	Setup & setup = getSetup();
	for (auto _ : state)
		benchmark::DoNotOptimize(DataFileSaver::save(setup.path.c_str(), setup.bytes.data(), setup.bytes.size(), DataFileSaver::A_ownerOnly));
	state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(setup.bytes.size()));
}
BENCHMARK(BM_ReferencePreferencesBytesSaved)->Unit(benchmark::kMicrosecond);
