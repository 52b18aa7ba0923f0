// One frame of the kit "auction_buy" page's labels as the auction helper answers them: five
// result rows of eight labels each (whether listed, selected, usable by the player; the level,
// price, item name, seller and time left) over the second page of a search's answer, and the
// selected listing's and the page's own labels. Beside it the reference: the same answers
// looked up in a hash map keyed by the labels' CRCs.
#include "ItemWorldBenchmarkKit.h"
#include "LabelFrameBenchmarkKit.h"
#include "WorldViewBenchmarkKit.h"

#include "shared/core/GameSettings.h"
#include "shared/ui/AuctionUiHelper.h"
#include "shared/utility/AssetLoader.h"

#include "shared/message/AuctionMessages.h"

#include "shared/core/Crc.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/EventContext.h"

#include "clientTestSupport/GameSettingsFile.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/ItemTemplateFile.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace AuctionBuyLabelsBenchmarkNamespace
{
	using namespace LabelFrameBenchmarkKit;

	int32 const cs_rows = 5;
	int32 const cs_firstResult = 6;
	int32 const cs_resultsTotal = 23;
	uint32 const cs_buyerId = 25;
	char const * const cs_buyerTemplate = "object/bench_bidder.obt";
	char const * const cs_lotIcon = "icon/bench_lot.icn";

	// The helper's host, which it does not ask.
	struct Host : UiParameterInterface
	{
	};

	std::string lotFile(int const index)
	{
		return "item/bench_lot_" + std::to_string(index) + ".itm";
	}

	class Setup
	{
	public:
		Setup()
		{
			installItemWorldForBenchmarks();
			BenchmarkEngine::get().installImageLists();
			BenchmarkEngine::get().installPageParts();
			TestDataKit & data = BenchmarkEngine::get().data;
			DataFileBuilder icon;
			icon.form("ICON").form("0000").form("IMAG").form("0009").chunk("LABE").str("lot").end().end().end().end().end();
			data.writeFile(cs_lotIcon, icon.toIff());
			for (int i = 0; i < cs_rows; ++i)
			{
				ItemTemplateFile file;
				file.name = "Lot " + std::to_string(100 + i);
				file.icon = cs_lotIcon;
				file.level = 10 + i;
				file.slots = {"mainhand"};
				file.requirements = {{"strength", static_cast<float>(i % 3)}};
				data.writeFile(lotFile(i), file.tree().toIff());
			}
			// Search pages of five, as the kit's.
			std::vector<int32_t> integers(13, 0);
			integers[GameSettings::DI_auctionSearchPageSize - 2] = cs_rows;
			std::string const bytes = GameSettingsFile::make(0, true, {"menu", "auction_buy"}, 0, {}, integers);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			settings = std::make_shared<GameSettings>(*reader, loader);

			session = std::make_shared<LocalEventContext>();
			model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
			player = createItemCarrier(*model, *session, cs_buyerId, cs_buyerTemplate);

			helper = std::make_unique<AuctionUiHelper>(host, settings, model, &textEntryOpen, nullptr);
			helper->activate(CrcString("auction_buy"), nullptr, nullptr, host);
			// The second page of the answer, listing k of the kit's lot k.
			std::vector<AuctionSearchResult> results;
			for (int i = 0; i < cs_rows; ++i)
			{
				uint8 bytesOfId[UniqueId::cms_size] = {};
				bytesOfId[0] = static_cast<uint8>(i + 1);
				bytesOfId[15] = 2;
				results.push_back({UniqueId::fromBytes(bytesOfId), Crc::calculate(lotFile(i).c_str()), 150 * (i + 1), "Seller " + std::to_string(i), 3600 * i + 30});
			}
			AuctionSearchResponseEvent::get().fire(*session, AuctionSearchResponseMessage(cs_firstResult, cs_resultsTotal, results));
			helper->processUiEvent(CrcString("status|auctionSearchItemSelected_2"), 1.0f);

			for (int32 row = 0; row < cs_rows; ++row)
			{
				std::string const index = std::to_string(row);
				add("status|auctionSearchItemExists_" + index, K_boolean);
				add("status|auctionSearchItemSelected_" + index, K_boolean);
				add("status|auctionSearchItemQualifies_" + index, K_boolean);
				add("status|auctionSearchItemLevel_" + index, K_integer);
				add("status|auctionSearchItemPrice_" + index, K_integer);
				add("status|auctionSearchItemName_" + index, K_string);
				add("status|auctionSearchItemSeller_" + index, K_string);
				add("status|auctionSearchItemExpire_" + index, K_string);
			}
			add("status|auctionSearchSelectedItemExists", K_boolean);
			add("status|auctionSearchSelectedItemAffordable", K_boolean);
			add("status|auctionSearchSelectedItemIcon", K_image);
			add("status|auctionSearchSelectedItemLevel", K_integer);
			add("status|auctionSearchSelectedItemPrice", K_integer);
			add("status|auctionSearchSelectedItemName", K_string);
			add("status|auctionSearchSelectedItemSeller", K_string);
			add("status|auctionSearchResultsTotal", K_integer);
			add("status|auctionSearchCanPageUp", K_boolean);
			add("status|auctionSearchCanPageDown", K_boolean);
		}

		void add(std::string const & text, Kind const kind)
		{
			labels.push_back({CrcString(text), kind});
		}

		Host host;
		bool textEntryOpen = false;
		AssetLoader loader;
		std::shared_ptr<GameSettings> settings;
		std::shared_ptr<LocalEventContext> session;
		std::shared_ptr<SessionTestKitNamespace::TestDynamicData> model;
		std::shared_ptr<Object> player;
		std::unique_ptr<AuctionUiHelper> helper;
		std::vector<Label> labels;
	};

	// Kept until the process ends: its settings and its session must not be taken down after
	// the engine that the other benchmarks' set-ups remove at exit.
	Setup & getSetup()
	{
		static Setup & s_setup = *new Setup;
		return s_setup;
	}

	auto asker(Setup & setup)
	{
		return [&setup](Label const & label) { return askHelper(*setup.helper, label); };
	}
}

using namespace AuctionBuyLabelsBenchmarkNamespace;

static void BM_AuctionHelperBuyPageLabelsOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	measureFrames(state, setup.labels, asker(setup));
}
BENCHMARK(BM_AuctionHelperBuyPageLabelsOfOneFrame);

// Reference: the same answers looked up by the labels' CRCs.
static void BM_ReferenceCrcHashMapAuctionBuyLabelsOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	measureReferenceFrames(state, setup.labels, asker(setup));
}
BENCHMARK(BM_ReferenceCrcHashMapAuctionBuyLabelsOfOneFrame);
