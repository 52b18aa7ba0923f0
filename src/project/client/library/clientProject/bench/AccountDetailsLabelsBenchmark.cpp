// One frame of the kit account page's labels, answered by the status screen's account helper
// over a purchase history of two rows a page whose entries name a kit item: the account's kind
// and subscription, each row's name, date, cost and whether it is there, the paging and the
// referral button. Beside it the reference: the same answers looked up in a hash map keyed by
// the labels' CRCs.
#include "BenchmarkEngine.h"
#include "ItemWorldBenchmarkKit.h"
#include "LabelFrameBenchmarkKit.h"
#include "WorldViewBenchmarkKit.h"

#include "shared/core/GameSettings.h"
#include "shared/game/SessionEvents.h"
#include "shared/ui/AccountDetailsUiHelper.h"
#include "shared/utility/AssetLoader.h"

#include "shared/message/MessageRecords.h"

#include "shared/core/Crc.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/userInterface/UiParameterInterface.h"

#include "clientTestSupport/GameSettingsFile.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace AccountDetailsLabelsBenchmarkNamespace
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
			// Purchase-history pages of two, as the kit's.
			std::vector<int32_t> integers(18, 0);
			integers[13] = 2;
			std::string const bytes = GameSettingsFile::make(0, true, {"menu", "accountdetails"}, 0, {}, integers);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			settings = std::make_shared<GameSettings>(*reader, loader);
			session = std::make_shared<LocalEventContext>();
			model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
			helper = std::make_unique<AccountDetailsUiHelper>(host, settings, model, &textEntryOpen);
			helper->activate(CrcString(AccountDetailsUiHelper::cms_pageName), nullptr, nullptr, host);
			std::vector<PurchaseLogEntry> entries(2);
			for (size_t i = 0; i < entries.size(); ++i)
			{
				entries[i].firstValue = Crc::calculate("item/w.itm");
				entries[i].text = "2026-12-0" + std::to_string(i + 1);
				entries[i].secondValue = 100 + static_cast<int32>(i);
			}
			ReceivedPlatinumLogDataEvent::get().fire(*session, entries, 5);

			add("status|accountCredentialType", K_string);
			add("status|hasSubscription", K_boolean);
			for (int row = 0; row < 2; ++row)
			{
				std::string const index = std::to_string(row);
				add("status|accountDetailsItemAvailable_" + index, K_boolean);
				add("status|accountDetailsItemName_" + index, K_string);
				add("status|accountDetailsItemPurchaseDate_" + index, K_string);
				add("status|accountDetailsItemCost_" + index, K_integer);
			}
			add("status|accountDetailsPurchaseHistoryCanPageUp", K_boolean);
			add("status|accountDetailsPurchaseHistoryPageCurrent", K_integer);
			add("status|accountDetailsPurchaseHistoryPageTotal", K_integer);
			add("status|accountDetailsPurchaseHistoryCanPageDown", K_boolean);
			add("status|referralAllowed", K_boolean);
			add("status|accountIsTrial", K_boolean);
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
		std::unique_ptr<AccountDetailsUiHelper> helper;
		std::vector<Label> labels;
	};

	// Kept until the process ends: its settings' pages and its session must not be taken
	// down after the engine that the other benchmarks' set-ups remove at exit.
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

using namespace AccountDetailsLabelsBenchmarkNamespace;

static void BM_AccountDetailsHelperLabelsOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	measureFrames(state, setup.labels, asker(setup));
}
BENCHMARK(BM_AccountDetailsHelperLabelsOfOneFrame);

// Reference: the same answers looked up by the labels' CRCs.
static void BM_ReferenceCrcHashMapAccountDetailsLabelsOfOneFrame(benchmark::State & state)
{
	Setup & setup = getSetup();
	measureReferenceFrames(state, setup.labels, asker(setup));
}
BENCHMARK(BM_ReferenceCrcHashMapAccountDetailsLabelsOfOneFrame);
