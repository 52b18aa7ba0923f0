// One frame of the kit inventory page's list rows: eight rows of four labels each (the item's
// name, whether it is selected, whether the player may equip it and whether its requirements
// fail), answered by the inventory helper over a player who carries fifty weapons, each asking
// for some strength: asked of the helper itself, and as the heads-up display asks them, its own
// labels and three helpers before the inventory's. Every frame is a new one, so the helper reads
// the player's requirement values again. Beside them the reference: the same labels' answers
// looked up in a hash map keyed by their CRCs.
#include "ItemWorldBenchmarkKit.h"
#include "WorldViewBenchmarkKit.h"

#include "shared/ui/InventoryUiHelper.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/player/statistic/StatisticEvents.h"

#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/event/EventContext.h"
#include "shared/window/WindowManager.h"

#include "testSupport/ItemTemplateFile.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace InventoryPageBenchmarkNamespace
{
	int const cs_carriedItems = 50;
	int const cs_rows = 8;
	uint32 const cs_carrierId = 21;
	char const * const cs_carrierTemplate = "object/bench_carrier.obt";
	// The row families of the kit's inventory page, in their order in a row.
	char const * const cs_rowFamilies[] = {"inventory|categoryItemName_", "inventory|categoryItemSelected_", "inventory|categoryItemEquippable_", "inventory|categoryItemReqFail_"};

	// Strength 3 for the player's requirement tests.
	struct CarrierStatistics
	{
		StatisticData statistics{3.0f, 0.0f, 0.0f};
		StatisticData const * answer() { return &statistics; }
	};

	// An answer of either kind, as the rows ask them.
	struct RowAnswer
	{
		std::string const * text = nullptr;
		bool flag = false;
	};

	// A world view over a session whose player carries the weapons, on the main hand's
	// category with the fourth row selected; the labels of the first eight rows.
	class Setup
	{
	public:
		Setup()
		{
			installItemWorldForBenchmarks();
			TestDataKit & data = BenchmarkEngine::get().data;
			for (int i = 0; i < cs_carriedItems; ++i)
			{
				ItemTemplateFile file;
				file.name = "Blade " + std::to_string(100 + i);
				file.slots = {"mainhand"};
				file.requirements = {{"strength", static_cast<float>(i % 5)}};
				data.writeFile(itemFile(i), file.tree().toIff());
			}

			session = std::make_shared<LocalEventContext>();
			model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
			player = createItemCarrier(*model, *session, cs_carrierId, cs_carrierTemplate);
			for (int i = 0; i < cs_carriedItems; ++i)
				InventoryProperty::Handle(*player).addItem(CrcString(itemFile(i)), UniqueId::create());
			GetBaseStatisticDataQuery::get().subscribe(*player, &strength, &CarrierStatistics::answer);

			window = new ClientGameServerWindow(nullptr, model);
			HudWindow & hud = window->getHudWindow();
			hud.processUiEvent(CrcString("inventory|EquipCategory_mainhand"), 1.0f);
			hud.processUiEvent(CrcString("inventory|SelectCategoryItem_3"), 1.0f);
			for (int row = 0; row < cs_rows; ++row)
				for (char const * const family : cs_rowFamilies)
					labels.emplace_back(family + std::to_string(row));
		}

		static std::string itemFile(int const index)
		{
			return "item/bench_blade_" + std::to_string(index) + ".itm";
		}

		std::shared_ptr<LocalEventContext> session;
		std::shared_ptr<SessionTestKitNamespace::TestDynamicData> model;
		std::shared_ptr<Object> player;
		CarrierStatistics strength;
		// Owned by the window manager.
		ClientGameServerWindow * window = nullptr;
		std::vector<CrcString> labels;
	};

	Setup & getSetup()
	{
		static Setup s_setup;
		return s_setup;
	}

	// A row's answer as the page asks it: the names as texts, the marks as flags.
	RowAnswer ask(UiParameterInterface & host, CrcString const & label, size_t const index)
	{
		RowAnswer answer;
		if (index % 4 == 0)
			answer.text = &host.getString(label);
		else
			answer.flag = host.getBoolean(label);
		return answer;
	}

	RowAnswer ask(InventoryUiHelper & helper, CrcString const & label, size_t const index)
	{
		RowAnswer answer;
		if (index % 4 == 0)
			helper.getString(label, answer.text);
		else
			helper.getBoolean(label, answer.flag);
		return answer;
	}

	InventoryUiHelper & inventoryOf(HudWindow & hud)
	{
		for (std::shared_ptr<UiParameterInterfaceHelper> const & helper : hud.getHelpers())
			if (InventoryUiHelper * const inventory = dynamic_cast<InventoryUiHelper *>(helper.get()))
				return *inventory;
		throw std::logic_error("the display has no inventory helper");
	}

	// Eight names of nine characters, one selected row, and each row either equippable or
	// failing its requirements.
	size_t const cs_frameTotal = 8 * 9 + 1 + 8;

	template <typename Host>
	void measureRows(benchmark::State & state, Host & host)
	{
		Setup & setup = getSetup();
		size_t total = 0;
		for (auto _ : state)
		{
			Os::incrementFrameNumber();
			total = 0;
			for (size_t index = 0; index < setup.labels.size(); ++index)
				total += tally(ask(host, setup.labels[index], index));
			benchmark::DoNotOptimize(total);
		}
		if (total != cs_frameTotal)
			state.SkipWithError("the rows answered otherwise");
		state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(setup.labels.size()));
	}

	// What a frame's answers add up to: the names' lengths and the flags set.
	size_t tally(RowAnswer const & answer)
	{
		return answer.text ? answer.text->size() : (answer.flag ? 1 : 0);
	}
}

using namespace InventoryPageBenchmarkNamespace;

static void BM_InventoryHelperRowsOfOneFrame(benchmark::State & state)
{
	measureRows(state, inventoryOf(getSetup().window->getHudWindow()));
}
BENCHMARK(BM_InventoryHelperRowsOfOneFrame);

static void BM_HudInventoryRowsOfOneFrame(benchmark::State & state)
{
	measureRows(state, getSetup().window->getHudWindow());
}
BENCHMARK(BM_HudInventoryRowsOfOneFrame);

// Reference: the same answers looked up by the labels' CRCs.
static void BM_ReferenceCrcHashMapRowsOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	HudWindow & hud = setup.window->getHudWindow();
	std::unordered_map<uint32, RowAnswer> answers;
	for (size_t index = 0; index < setup.labels.size(); ++index)
		answers[setup.labels[index].getCrc()] = ask(hud, setup.labels[index], index);
	size_t total = 0;
	for (auto _ : state)
	{
		Os::incrementFrameNumber();
		total = 0;
		for (CrcString const & label : setup.labels)
		{
			auto const found = answers.find(label.getCrc());
			total += found != answers.end() ? tally(found->second) : 0;
		}
		benchmark::DoNotOptimize(total);
	}
	if (total != cs_frameTotal)
		state.SkipWithError("the map answered otherwise");
	state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(setup.labels.size()));
}
BENCHMARK(BM_ReferenceCrcHashMapRowsOfOneFrame);

