// One frame of a crafting page's ten "crafting|canMakeRecipe_" rows, answered by the crafting
// helper over a player who carries two hundred items of twenty kinds; each row walks the
// inventory again. Beside it the reference: for each recipe one linear scan of the same
// inventory by plain code, crossing the needed names off a list.
#include "ItemWorldBenchmarkKit.h"
#include "WorldViewBenchmarkKit.h"

#include "shared/ui/CraftingUiHelper.h"

#include "shared/crafting/CraftingProfessionList.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemTemplate.h"

#include "shared/core/CrcString.h"
#include "shared/event/EventContext.h"

#include "testSupport/ItemTemplateFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace CraftingRecipesBenchmarkNamespace
{
	int const cs_kinds = 20;
	int const cs_carriedItems = 200;
	int const cs_recipes = 10;
	uint32 const cs_crafterId = 23;
	char const * const cs_crafterTemplate = "object/bench_crafter.obt";
	char const * const cs_professionName = "crafting/bench.crf";

	// The helper's host, which it does not ask.
	struct Host : UiParameterInterface
	{
	};

	std::string partFile(int const kind)
	{
		return "item/bench_part_" + std::to_string(kind) + ".itm";
	}

	// A page over a player carrying ten of each kind but the last two; recipe r needs part r as
	// its schematic and parts r + 1, r + 2 and r + 2 again, so the recipes of the last kinds
	// cannot be made.
	class Setup
	{
	public:
		Setup()
		{
			installItemWorldForBenchmarks();
			TestDataKit & data = BenchmarkEngine::get().data;
			for (int kind = 0; kind < cs_kinds; ++kind)
			{
				ItemTemplateFile file;
				file.name = "Part " + std::to_string(kind);
				data.writeFile(partFile(kind), file.tree().toIff());
			}
			std::string table = "schematic\tproduct\tcostType\tcost\tcomponents\n";
			for (int recipe = 0; recipe < cs_recipes; ++recipe)
			{
				int const first = (recipe * 2) % cs_kinds;
				table += partFile(first) + "\t" + partFile(0) + "\tgold\t1\t\"" + partFile((first + 1) % cs_kinds) + "," + partFile((first + 2) % cs_kinds) + "," + partFile((first + 2) % cs_kinds) + "\"\n";
			}
			data.writeFile(cs_professionName, table);
			static bool s_professionsInstalled = false;
			if (!s_professionsInstalled)
				CraftingProfessionList::install();
			s_professionsInstalled = true;

			session = std::make_shared<LocalEventContext>();
			model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
			player = createItemCarrier(*model, *session, cs_crafterId, cs_crafterTemplate);
			for (int i = 0; i < cs_carriedItems; ++i)
				InventoryProperty::Handle(*player).addItem(CrcString(partFile(i % (cs_kinds - 2))), UniqueId::create());
			helper = std::make_unique<CraftingUiHelper>(host, nullptr, model, &busy, cs_professionName);
			for (int row = 0; row < cs_recipes; ++row)
				labels.emplace_back("crafting|canMakeRecipe_" + std::to_string(row));
		}

		Host host;
		int32 busy = 0;
		std::shared_ptr<LocalEventContext> session;
		std::shared_ptr<SessionTestKitNamespace::TestDynamicData> model;
		std::shared_ptr<Object> player;
		std::unique_ptr<CraftingUiHelper> helper;
		std::vector<CrcString> labels;
	};

	Setup & getSetup()
	{
		static Setup s_setup;
		return s_setup;
	}

	// Recipes 9 (part 18) and 8 (parts 17, 18, 18) need the kinds nobody carries.
	int const cs_makeable = 8;
}

using namespace CraftingRecipesBenchmarkNamespace;

static void BM_CraftingCanMakeRowsOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	int makeable = 0;
	for (auto _ : state)
	{
		makeable = 0;
		for (CrcString const & label : setup.labels)
		{
			bool answer = false;
			setup.helper->getBoolean(label, answer);
			makeable += answer ? 1 : 0;
		}
		benchmark::DoNotOptimize(makeable);
	}
	if (makeable != cs_makeable)
		state.SkipWithError("the rows answered otherwise");
	state.SetItemsProcessed(state.iterations() * cs_recipes);
}
BENCHMARK(BM_CraftingCanMakeRowsOfOneFrame);

// Reference: each recipe's needed names crossed off in one scan of the inventory.
static void BM_ReferenceLinearScanPerRecipe(benchmark::State & state)
{
	Setup & setup = getSetup();
	std::vector<std::shared_ptr<CraftingProfession::Recipe>> const & recipes = setup.helper->getRecipes();
	int makeable = 0;
	for (auto _ : state)
	{
		makeable = 0;
		InventoryProperty::Items const & items = InventoryProperty::Handle(*setup.player).getInventoryItems();
		for (std::shared_ptr<CraftingProfession::Recipe> const & recipe : recipes)
		{
			std::vector<uint32> needed{recipe->schematic.getCrc()};
			for (CrcString const & component : recipe->components)
				needed.push_back(component.getCrc());
			for (std::shared_ptr<Item> const & item : items)
			{
				if (needed.empty())
					break;
				auto const found = std::find(needed.begin(), needed.end(), item->getItemTemplate()->getResourceName().getCrc());
				if (found != needed.end())
					needed.erase(found);
			}
			makeable += needed.empty() ? 1 : 0;
		}
		benchmark::DoNotOptimize(makeable);
	}
	if (makeable != cs_makeable)
		state.SkipWithError("the scans answered otherwise");
	state.SetItemsProcessed(state.iterations() * cs_recipes);
}
BENCHMARK(BM_ReferenceLinearScanPerRecipe);
