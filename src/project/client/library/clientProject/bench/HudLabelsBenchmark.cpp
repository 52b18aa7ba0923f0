// One frame of the kit heads-up page's label requests that the heads-up display of a world view
// over a session answers itself. Of the display's own labels, the kit page "ui/hud/hud.uip"
// asks, while drawn, only its health and mana bars' completion ratios: its other labels are
// its helpers', and its buttons name commands, which are fired on touches, not asked.
// Beside it the reference: the same labels looked up in a hash map keyed by their CRCs, holding
// the same answers.
#include "WorldViewBenchmarkKit.h"

#include "shared/core/CrcString.h"
#include "shared/event/EventContext.h"
#include "shared/window/WindowManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace HudLabelsBenchmarkNamespace
{
	// The float labels the kit page's bars ask, in their order on the page.
	char const * const cs_pageLabels[] = {"play|playerHealthRatio", "play|playerManaRatio"};

	// A world view over a session with no zone connection; its heads-up display is the one
	// measured.
	class Setup
	{
	public:
		Setup()
		{
			installWorldViewForBenchmarks();
			session = std::make_shared<LocalEventContext>();
			model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
			window = new ClientGameServerWindow(nullptr, model);
			for (char const * const text : cs_pageLabels)
				labels.emplace_back(text);
		}

		std::shared_ptr<LocalEventContext> session;
		std::shared_ptr<SessionTestKitNamespace::TestDynamicData> model;
		// Owned by the window manager.
		ClientGameServerWindow * window = nullptr;
		std::vector<CrcString> labels;
	};

	Setup & getSetup()
	{
		static Setup s_setup;
		return s_setup;
	}
}

using namespace HudLabelsBenchmarkNamespace;

static void BM_HudPageLabelsOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	HudWindow & hud = setup.window->getHudWindow();
	std::string const noSuffix;
	float sum = 0.0f;
	for (auto _ : state)
	{
		sum = 0.0f;
		for (CrcString const & label : setup.labels)
			sum += hud.getFloatWithSuffix(label, noSuffix);
		benchmark::DoNotOptimize(sum);
	}
	// Without a player both ratios are 0.
	if (sum != 0.0f)
		state.SkipWithError("the display answered other ratios");
	state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(setup.labels.size()));
}
BENCHMARK(BM_HudPageLabelsOfOneFrame);

// Reference: the same labels' answers looked up by their CRCs.
static void BM_ReferenceCrcHashMapLabelsOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	HudWindow & hud = setup.window->getHudWindow();
	std::unordered_map<uint32, float> answers;
	for (CrcString const & label : setup.labels)
		answers[label.getCrc()] = hud.getFloat(label);
	float sum = 0.0f;
	for (auto _ : state)
	{
		sum = 0.0f;
		for (CrcString const & label : setup.labels)
		{
			auto const found = answers.find(label.getCrc());
			sum += found != answers.end() ? found->second : 0.0f;
		}
		benchmark::DoNotOptimize(sum);
	}
	if (sum != 0.0f)
		state.SkipWithError("the map answered other ratios");
	state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(setup.labels.size()));
}
BENCHMARK(BM_ReferenceCrcHashMapLabelsOfOneFrame);
