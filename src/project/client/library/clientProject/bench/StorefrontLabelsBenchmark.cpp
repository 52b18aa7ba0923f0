// One frame of the kit storefront page's labels, answered by the status screen's shop over the
// kit's general vendor opened on its forged items: the page's texts and counts, eight item rows
// of eight labels each (the mark, icon, name, both costs, whether each may be paid and the
// requirement text) and the selected item's texts, icon and purchase switches. Beside it the
// reference: the same answers looked up in a hash map keyed by the labels' CRCs.
#include "BenchmarkEngine.h"
#include "ItemWorldBenchmarkKit.h"
#include "LabelFrameBenchmarkKit.h"
#include "WorldViewBenchmarkKit.h"

#include "shared/ui/VendorUiHelper.h"
#include "shared/utility/VendorCategoryTable.h"

#include "shared/store/ItunesStore.h"
#include "shared/store/VendorList.h"

#include "shared/graphics/ShaderTemplateList.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/userInterface/UiImage.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "starterDataKit/StoreKitFiles.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace StorefrontLabelsBenchmarkNamespace
{
	using namespace LabelFrameBenchmarkKit;

	struct Host : UiParameterInterface
	{
	};

	class Setup
	{
	public:
		Setup()
		{
			installItemWorldForBenchmarks();
			if (!ShaderTemplateList::isInstalled())
				GraphicsInstalls::installShaders(nullptr);
			BenchmarkEngine::get().installImageAtlases();
			IconList::install();
			VendorList::install();
			ItunesStore::install();
			ItunesStore::initialize();
			VendorCategoryTable::install();
			VendorCategoryTable::load();
			session = std::make_shared<LocalEventContext>();
			model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
			helper = std::make_unique<VendorUiHelper>(host, nullptr, model, StoreKitFiles::cms_generalVendorName, CrcString(), &busy);
			helper->activate(CrcString("storefront"), nullptr, nullptr, host);
			// The root's fourth category: the forged items.
			helper->processUiEvent(CrcString("status|VendorSelectCategory_3"), 1.0f);

			add("status|vendorCategoryPath", K_string);
			add("status|vendorCategoryName", K_string);
			add("status|vendorCategoryDescription", K_string);
			add("status|vendorShowCategory", K_boolean);
			add("status|vendorShowItem", K_boolean);
			add("status|vendorCanBack", K_boolean);
			add("status|vendorNumberOfItems", K_integer);
			add("status|vendorSelectedItem", K_integer);
			for (int row = 0; row < 8; ++row)
			{
				std::string const index = std::to_string(row);
				add("status|vendorItemSelected_" + index, K_boolean);
				add("status|vendorItemIcon_" + index, K_image);
				add("status|vendorItemName_" + index, K_string);
				add("status|vendorItemGoldCost_" + index, K_integer);
				add("status|vendorItemPlatinumCost_" + index, K_integer);
				add("status|vendorItemCanPurchaseWithGold_" + index, K_boolean);
				add("status|vendorItemCanPurchaseWithPlatinum_" + index, K_boolean);
				add("status|vendorItemRequirements_" + index, K_string);
			}
			add("status|vendorSelectedItemIcon", K_image);
			add("status|vendorSelectedItemName", K_string);
			add("status|vendorSelectedItemDescription", K_string);
			add("status|vendorSelectedItemRequirements", K_string);
			add("status|vendorSelectedItemModifications", K_string);
			add("status|vendorSelectedItemCanPurchaseWithGold", K_boolean);
			add("status|vendorSelectedItemCanPurchaseWithPlatinum", K_boolean);
			add("status|vendorSelectedItemAvailable", K_boolean);
		}

		void add(std::string const & text, Kind const kind)
		{
			labels.push_back({CrcString(text), kind});
		}

		Host host;
		int32 busy = 0;
		std::shared_ptr<LocalEventContext> session;
		std::shared_ptr<SessionTestKitNamespace::TestDynamicData> model;
		std::unique_ptr<VendorUiHelper> helper;
		std::vector<Label> labels;
	};

	Setup & getSetup()
	{
		static Setup s_setup;
		return s_setup;
	}

	// The page's answerer, asked one label.
	auto asker(Setup & setup)
	{
		return [&setup](Label const & label) { return askHelper(*setup.helper, label); };
	}
}

using namespace StorefrontLabelsBenchmarkNamespace;

static void BM_StorefrontHelperLabelsOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	measureFrames(state, setup.labels, asker(setup));
}
BENCHMARK(BM_StorefrontHelperLabelsOfOneFrame);

// Reference: the same answers looked up by the labels' CRCs.
static void BM_ReferenceCrcHashMapStorefrontLabelsOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	measureReferenceFrames(state, setup.labels, asker(setup));
}
BENCHMARK(BM_ReferenceCrcHashMapStorefrontLabelsOfOneFrame);
