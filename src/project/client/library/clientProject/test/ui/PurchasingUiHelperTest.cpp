// The purchases' labels and commands on the heads-up display and the status screen: prices
// from a vendor file, requests that reach the loopback zone server, and the confirmation
// window that the helper opens for a page or for the server.
#include "UiHelperTestKit.h"

#include "shared/ui/PurchasingUiHelper.h"
#include "shared/window/ItemPurchaseConfirmationWindow.h"

#include "shared/game/SessionEvents.h"
#include "testSupport/WireBytes.h"

namespace PurchasingUiHelperTestNamespace
{
	using namespace UiHelperTestKitNamespace;

	char const * const cs_vendor = "vendor/test.vnd";
	char const * const cs_lateVendor = "vendor/late.vnd";

	// A vendor of the fixture's items, in the vendor file's columns: category, item, store
	// id, platinum, original platinum, gold, original gold, four flags, unavailable, access.
	std::string vendorFile(std::vector<std::array<std::string, 3>> const & rows)
	{
		std::string file = "category\titemTemplateFileName\titunesProductId\tplatinumCost\toriginalPlatinumCost\tgoldCost\toriginalGoldCost\trenderAvatar\tshowAvatarStatistics\tshowPotions\tfeatured\tunavailable\taccessFlags\n";
		for (std::array<std::string, 3> const & row : rows)
			file += "weapons\t" + row[0] + "\t\t" + row[1] + "\t0\t" + row[2] + "\t0\t0\t0\t0\t0\t0\t\n";
		return file;
	}

	class PurchasingUiHelperTest : public UiHelperHostFixture
	{
	protected:
		void SetUp() override
		{
			// The first sword twice: the first entry's prices hold.
			m_data.writeFile(cs_vendor, vendorFile({{"item/sword_00.itm", "7", "11"}, {"item/sword_00.itm", "99", "99"}, {"item/sword_01.itm", "1000", "0"}}));
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			m_data.writeFile(ItemPurchaseConfirmationWindow::cms_pageName, page.toXml());
			UiHelperHostFixture::SetUp();
		}

		static std::string offer(char const * const vendor, char const * const item)
		{
			return std::string(vendor) + ":" + item;
		}

		static std::string requestBytes(char const * const item, char const * const vendor)
		{
			return WireBuilder().u32(CrcString(item).getCrc()).u32(CrcString(vendor).getCrc()).bytes();
		}

		static ItemPurchaseConfirmationWindow * openConfirmation()
		{
			return dynamic_cast<ItemPurchaseConfirmationWindow *>(WindowManager::getTopWindow());
		}
	};

TEST_F(PurchasingUiHelperTest, pricesAndWhatThePlayerCanPayOnBothHosts)
{
	PlayerBaselines poor;
	poor.cash = 10;
	makePackedPlayer(poor);
	m_model->setPlatinumTotals(10, 2);
	HudWindow & hud = openHud();
	StatusWindow & status = openStatus(m_player);
	for (UiParameterInterface * const host : std::vector<UiParameterInterface *>{&hud, &status})
	{
		SCOPED_TRACE(host == &hud ? "heads-up display" : "status screen");
		EXPECT_EQ(number(*host, "purchasing|platinum"), 8);
		EXPECT_EQ(number(*host, "purchasing|platinumCost_" + offer(cs_vendor, "item/sword_00.itm")), 7);
		EXPECT_EQ(number(*host, "purchasing|goldCost_" + offer(cs_vendor, "item/sword_00.itm")), 11);
		EXPECT_TRUE(flag(*host, "purchasing|hasPlatinum_" + offer(cs_vendor, "item/sword_00.itm")));
		EXPECT_FALSE(flag(*host, "purchasing|hasPlatinum_" + offer(cs_vendor, "item/sword_01.itm")));
		// Ten gold: not enough for eleven, enough for any unknown offer.
		EXPECT_FALSE(flag(*host, "purchasing|hasGold_" + offer(cs_vendor, "item/sword_00.itm")));
		EXPECT_TRUE(flag(*host, "purchasing|hasGold_" + offer(cs_vendor, "item/helm_0.itm")));
		EXPECT_TRUE(flag(*host, "purchasing|hasGold_vendor/none.vnd:item/sword_00.itm"));
		EXPECT_TRUE(flag(*host, "purchasing|hasGold_nocolon"));
		EXPECT_EQ(number(*host, "purchasing|platinumCost_" + std::string(cs_vendor)), 0);
	}
}

TEST_F(PurchasingUiHelperTest, immediatePurchasesNeedTwoNamesAndUseTheFirstTwo)
{
	makePackedPlayer();
	HudWindow & hud = openHud();
	drain();
	send(hud, "purchasing|PurchaseItemGoldEventName_nocolon");
	send(hud, "purchasing|PurchaseItemPlatinumEventName_");
	send(hud, "purchasing|PurchaseItemConfirmationWindowGoldEventName_nocolon");
	EXPECT_TRUE(received().empty());
	send(hud, "purchasing|PurchaseItemGoldEventName_vendor/a.vnd:item/b.itm:extra");
	send(hud, "purchasing|PurchaseItemPlatinumEventName_" + offer(cs_vendor, "item/sword_01.itm"));
	// Nothing is checked of an immediate purchase.
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(sent.size(), 2u);
	EXPECT_EQ(sent[0].type, wireTypeId("ItemPurchaseRequest"));
	EXPECT_EQ(sent[0].payload, requestBytes("item/b.itm", "vendor/a.vnd"));
	EXPECT_EQ(sent[1].type, wireTypeId("PlatinumItemPurchaseRequest"));
	EXPECT_EQ(sent[1].payload.substr(0, 8), requestBytes("item/sword_01.itm", cs_vendor));
}

TEST_F(PurchasingUiHelperTest, confirmingSetsTheHostsStateOnceAndTheRequestReachesTheServer)
{
	// No player: the confirmation shows no icon, which this data kit lacks.
	HudWindow & hud = openHud();
	int32 & state = *hud.getPurchasingUiHelper()->getPurchaseState();
	drain();
	// The server asks for a vendor that lacks the item, or for a vendor that is no file.
	int const windows = WindowManager::getNumberOfWindows();
	ItemPurchaseConfirmationWindowMessageEvent::get().fire(*m_session, CrcString("item/helm_0.itm"), CrcString(cs_vendor), true);
	ItemPurchaseConfirmationWindowMessageEvent::get().fire(*m_session, CrcString("item/sword_00.itm"), CrcString("vendor/none.vnd"), true);
	EXPECT_EQ(WindowManager::getNumberOfWindows(), windows);
	EXPECT_EQ(hud.getPurchasingUiHelper()->getNumberOfVendors(), 1u);

	// Declining changes nothing.
	send(hud, "purchasing|PurchaseItemConfirmationWindowGoldEventName_" + offer(cs_vendor, "item/sword_00.itm"));
	ItemPurchaseConfirmationWindow * declined = openConfirmation();
	ASSERT_NE(declined, nullptr);
	EXPECT_EQ(declined->getInteger(CrcString("purchaseConfirmation|itemCost")), 11);
	declined->processUiEvent(CrcString("purchaseConfirmation|No"), 1.0f);
	WindowManager::alter(0.1f);
	EXPECT_EQ(state, 0);
	EXPECT_TRUE(received().empty());

	// The server's request opens the platinum confirmation; Yes sets the state once.
	ItemPurchaseConfirmationWindowMessageEvent::get().fire(*m_session, CrcString("item/sword_00.itm"), CrcString(cs_vendor), true);
	ItemPurchaseConfirmationWindow * const confirmed = openConfirmation();
	ASSERT_NE(confirmed, nullptr);
	EXPECT_EQ(confirmed->getInteger(CrcString("purchaseConfirmation|itemCost")), 7);
	confirmed->processUiEvent(CrcString("purchaseConfirmation|Yes"), 1.0f);
	EXPECT_EQ(state, 1);
	state = 5;
	confirmed->processUiEvent(CrcString("purchaseConfirmation|Yes"), 1.0f);
	WindowManager::alter(0.1f);
	EXPECT_EQ(state, 5);
	std::vector<WireFrame> const sent = receivedNamed("PlatinumItemPurchaseRequest");
	ASSERT_EQ(sent.size(), 1u);
	EXPECT_EQ(sent[0].payload.substr(0, 8), requestBytes("item/sword_00.itm", cs_vendor));
}

TEST_F(PurchasingUiHelperTest, aVendorFileThatAppearsAfterAFailedLookUpIsFound)
{
	makePackedPlayer();
	HudWindow & hud = openHud();
	std::string const label = "purchasing|platinumCost_" + offer(cs_lateVendor, "item/sword_02.itm");
	EXPECT_EQ(number(hud, label), 0);
	EXPECT_EQ(hud.getPurchasingUiHelper()->getNumberOfVendors(), 0u);
	m_data.writeFile(cs_lateVendor, vendorFile({{"item/sword_02.itm", "42", "3"}}));
	EXPECT_EQ(number(hud, label), 42);
	EXPECT_EQ(hud.getPurchasingUiHelper()->getNumberOfVendors(), 1u);
}
}
