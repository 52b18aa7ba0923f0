// Reads any bytes as steps of random text given to the purchasing, alert and tutorial helpers
// over a session without a zone server or player: each step's first byte picks a family (a
// purchase label or command with the text as its "vendor:item" argument, an alert whose action
// is the text, plain or behind "alert|ShowStatusWindow_", used; a tutorial label or command
// with the text as its category tail), the second the text's length. Nothing may crash; every
// label is handled; only the kit's one vendor file is ever read; a purchase request leaves only
// for an argument of at least two colon-separated names and names the first two; an alert
// opens a status page only for its own prefix, once, with the text's first piece; the tutorial
// sends nothing without a player.
#include "shared/ui/AlertUiHelper.h"
#include "shared/ui/PurchasingUiHelper.h"
#include "shared/ui/TutorialUiHelper.h"

#include "FuzzClientEnvironment.h"

#include "shared/core/AlertTable.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"

#include "shared/inventory/ItemTemplateList.h"
#include "shared/message/ItemMessages.h"
#include "shared/player/tutorial/TutorialMessages.h"
#include "shared/store/VendorList.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/EventContext.h"

#include "testSupport/DataFileBuilder.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace HelperArgumentTailsFuzzNamespace
{
	char const * const cs_vendor = "vendor/fuzz.vnd";

	struct Environment : FuzzClientEnvironment
	{
	};

	Environment & getEnvironment()
	{
		static Environment environment;
		return environment;
	}

	bool install()
	{
		Environment & e = getEnvironment();
		e.install([] {
			ItemTemplateList::install();
			VendorList::install();
		});
		// One vendor of one item, whose template is no file: no confirmation opens.
		e.kit.writeFile(cs_vendor, "category\titemTemplateFileName\titunesProductId\tplatinumCost\toriginalPlatinumCost\tgoldCost\toriginalGoldCost\trenderAvatar\tshowAvatarStatistics\tshowPotions\tfeatured\tunavailable\taccessFlags\n"
			"weapons\titem/sword.itm\t\t7\t0\t11\t0\t0\t0\t0\t0\t0\t\n");
		return true;
	}

	enum Kind
	{
		K_boolean,
		K_integer,
		K_string,
		K_command,
		K_alert
	};

	struct Family
	{
		char const * prefix;
		Kind kind;
	};

	Family const cs_families[] = {
		{"purchasing|platinumCost_", K_integer},
		{"purchasing|goldCost_", K_integer},
		{"purchasing|hasPlatinum_", K_boolean},
		{"purchasing|hasGold_", K_boolean},
		{"purchasing|PurchaseItemPlatinumEventName_", K_command},
		{"purchasing|PurchaseItemGoldEventName_", K_command},
		{"purchasing|PurchaseItemConfirmationWindowPlatinumEventName_", K_command},
		{"purchasing|PurchaseItemConfirmationWindowGoldEventName_", K_command},
		{"", K_alert},
		{"alert|ShowStatusWindow_", K_alert},
		{"tutorial|inTaggedCategory_", K_boolean},
		{"tutorial|taggedCategoryCurrentStage_", K_string},
		{"tutorial|AdvanceToNextStageInTaggedCategory_", K_command},
	};

	// An alert as the table's form gives it, with the action given and no request path.
	std::shared_ptr<Alert> makeAlert(std::string const & action)
	{
		DataFileBuilder tree;
		tree.form("LERT").chunk("0001").str("ui/alert.uip").str("").str("Got it").str("News").str("Something new.").str(action).str("").end().end();
		std::string const bytes = tree.toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("alert", bytes.data(), static_cast<int32>(bytes.size()));
		return std::make_shared<Alert>(*reader);
	}

	// What left for the zone server and the status pages asked for.
	struct Heard
	{
		std::vector<std::pair<uint32, uint32>> purchases;
		int others = 0;
		std::vector<std::string> statusPages;

		void onSend(MessageBase const & message)
		{
			if (ItemPurchaseRequestMessage const * const gold = dynamic_cast<ItemPurchaseRequestMessage const *>(&message))
				purchases.emplace_back(gold->getVendorCrc(), gold->getItemTemplateCrc());
			else if (PlatinumItemPurchaseRequestMessage const * const platinum = dynamic_cast<PlatinumItemPurchaseRequestMessage const *>(&message))
				purchases.emplace_back(platinum->getVendorCrc(), platinum->getItemTemplateCrc());
			else
				++others;
		}

		void onShowStatus(std::string const & page, std::string const &, CrcString const &, int32) { statusPages.push_back(page); }
	};

	void require(bool const holds)
	{
		if (!holds)
			std::abort();
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace HelperArgumentTailsFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	std::shared_ptr<LocalEventContext> const context = std::make_shared<LocalEventContext>();
	std::shared_ptr<DynamicData> const model = std::make_shared<DynamicData>(context);
	Heard heard;
	SendMessageToZoneServiceEvent::get().subscribe(*model, &heard, &Heard::onSend);
	ShowStatusWindowEvent::get().subscribe(*context, &heard, &Heard::onShowStatus);
	{
		int32 purchaseState = 0;
		std::shared_ptr<PurchasingUiHelper> const purchasing = std::make_shared<PurchasingUiHelper>(nullptr, model, &purchaseState);
		std::shared_ptr<TutorialUiHelper> const tutorial = std::make_shared<TutorialUiHelper>(nullptr, model, nullptr, nullptr);
		size_t offset = 0;
		for (int steps = 0; steps < 64 && offset + 2 <= size; ++steps)
		{
			Family const & family = cs_families[data[offset] % std::size(cs_families)];
			size_t const length = std::min<size_t>(data[offset + 1], size - offset - 2);
			// A label's text ends at its first NUL.
			std::string const tail = std::string(reinterpret_cast<char const *>(data + offset + 2), length).c_str();
			offset += 2 + length;
			std::string const text = family.prefix + tail;
			CrcString const label(text);
			size_t const purchasesBefore = heard.purchases.size();
			size_t const pagesBefore = heard.statusPages.size();
			switch (family.kind)
			{
			case K_boolean:
			{
				bool out = false;
				require(purchasing->getBoolean(label, out) || tutorial->getBoolean(label, out));
				break;
			}
			case K_integer:
			{
				int32 out = 0;
				require(purchasing->getInteger(label, out));
				break;
			}
			case K_string:
			{
				std::string const * out = nullptr;
				require(tutorial->getString(label, out));
				break;
			}
			case K_command:
				require(purchasing->processUiEvent(label, 1.0f) || tutorial->processUiEvent(label, 1.0f));
				break;
			case K_alert:
			{
				// The platinum store's window is the lobby's to open; not here.
				if (text == "alert|PurchasePlatinum")
					break;
				AlertUiHelper alert(makeAlert(text), nullptr, model);
				require(alert.processUiEvent(CrcString("alert|Action"), 1.0f));
				// The action dismissed it: a second dismissal is not the helper's.
				require(!alert.processUiEvent(CrcString("alert|Dismiss"), 1.0f));
				break;
			}
			}
			// A request only for two names or more, and for the first two.
			size_t const colon = tail.find(':');
			std::string const vendor = tail.substr(0, colon);
			std::string const item = colon == std::string::npos ? std::string() : tail.substr(colon + 1, tail.find(':', colon + 1) - colon - 1);
			if (heard.purchases.size() != purchasesBefore)
			{
				require(heard.purchases.size() == purchasesBefore + 1 && family.kind == K_command && colon != std::string::npos);
				require(heard.purchases.back() == std::make_pair(CrcString(vendor).getCrc(), CrcString(item).getCrc()));
			}
			// A status page only from an alert action of that prefix, once, named by the first
			// piece after it.
			if (heard.statusPages.size() != pagesBefore)
			{
				std::string const statusPrefix("alert|ShowStatusWindow_");
				require(heard.statusPages.size() == pagesBefore + 1 && family.kind == K_alert && text.compare(0, statusPrefix.size(), statusPrefix) == 0);
				require(heard.statusPages.back() == text.substr(statusPrefix.size(), text.find(':') == std::string::npos ? std::string::npos : text.find(':') - statusPrefix.size()));
			}
			// Only the kit's vendor is ever read.
			require(purchasing->getNumberOfVendors() <= 1);
		}
	}
	SendMessageToZoneServiceEvent::get().unsubscribe(*model, &heard, &Heard::onSend);
	ShowStatusWindowEvent::get().unsubscribe(*context, &heard, &Heard::onShowStatus);
	// Without a player, the tutorial asks nothing of the server; nothing else leaves.
	require(heard.others == 0);
	return 0;
}
