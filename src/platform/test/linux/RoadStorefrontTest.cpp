// The road on to the shop: once the player is in the world, the zone opens the status screen's
// storefront on the kit's general vendor; the player walks its categories to the armor, whose
// first item is bought for gold: "Yes" sends the purchase request, the screen stays busy (a
// second buy opens nothing) until the zone's answer.
#include "RoadTestFixture.h"

#include "shared/window/StatusWindow.h"

#include "shared/core/Crc.h"

#include "starterDataKit/StoreKitFiles.h"

#include <chrono>
#include <future>

using namespace RoadTestNamespace;

namespace RoadStorefrontTestNamespace
{
	StatusWindow & statusOf(Window & window)
	{
		return static_cast<StatusWindow &>(window);
	}

	// Selects the listed category of that shown name; false when none is listed.
	bool selectCategory(Window & window, char const * const name)
	{
		StatusWindow & status = statusOf(window);
		int32 const count = status.getInteger(CrcString("status|vendorNumberOfCategories"));
		for (int32 index = 0; index < count; ++index)
			if (status.getString(CrcString(("status|vendorCategoryName_" + std::to_string(index)).c_str())) == name)
			{
				status.processUiEvent(CrcString(("status|VendorSelectCategory_" + std::to_string(index)).c_str()), 1.0f);
				return true;
			}
		return false;
	}

	// A bounded wait for the program's side, never a sleep.
	bool arrived(std::shared_future<void> const & signal)
	{
		return signal.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
	}
}

using namespace RoadStorefrontTestNamespace;

TEST_F(RoadTest, theZonesStorefrontSellsAnItemForGoldAndItsAnswerEndsTheBusyState)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	std::promise<void> inWorld;
	std::promise<void> busySeen;
	std::shared_future<void> const inWorldSignal = inWorld.get_future().share();
	std::shared_future<void> const busySignal = busySeen.get_future().share();
	std::string request;
	std::atomic<bool> answered{false};
	ServerScript login(m_server, &m_patch, m_zone, [&](TestZoneServer & zone) {
		if (!enterWorld(zone) || !arrived(inWorldSignal))
			return false;
		if (!zone.send(ZoneFrames::showStatusWindow("storefront", StoreKitFiles::cms_generalVendorName, 0, 0)))
			return false;
		WireFrame frame;
		while (request.empty() && zone.getPeer().receiveFrame(frame))
			if (frame.type == wireTypeId("ItemPurchaseRequest"))
				request = frame.payload;
		if (request.empty() || !arrived(busySignal))
			return false;
		answered = zone.send(ZoneFrames::itemPurchaseResponse(true));
		return answered.load();
	});
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	road.run("ClientGameServerWindow", [&inWorld](Window &) { inWorld.set_value(); });
	// The storefront at the vendor's root, then Gear and Armor and its first item (the list
	// itself answers no selection; the row's mark does).
	std::vector<std::string> itemNames;
	road.run("StatusWindow", [](Window & window) { selectCategory(window, "Gear"); }, [](Window & window) {
		return statusOf(window).getPageName() == "storefront" && statusOf(window).getInteger(CrcString("status|vendorNumberOfCategories")) > 0;
	});
	road.run("StatusWindow", [](Window & window) { selectCategory(window, "Armor"); });
	road.run("StatusWindow", [](Window & window) { statusOf(window).processUiEvent(CrcString("status|VendorSelectItem_0"), 1.0f); }, [](Window & window) {
		return statusOf(window).getInteger(CrcString("status|vendorNumberOfItems")) > 0;
	});
	road.run("StatusWindow", [&itemNames](Window & window) {
		for (int32 index = 0; index < statusOf(window).getInteger(CrcString("status|vendorNumberOfItems")); ++index)
			itemNames.push_back(statusOf(window).getString(CrcString(("status|vendorItemName_" + std::to_string(index)).c_str())));
	}, [](Window & window) { return statusOf(window).getBoolean(CrcString("status|vendorItemSelected_0")); });
	// Buy for gold; the confirmation's "Yes".
	road.tap("StatusWindow", "BuyWithGold", [](Window & window) { return statusOf(window).getBoolean(CrcString("status|vendorSelectedItemCanPurchaseWithGold")); });
	road.run("StatusWindow", [&road](Window &) { road.tapControl(findPurchaseConfirmation()->getPage(), "Yes"); }, [](Window &) { return findPurchaseConfirmation() != nullptr; });
	// Busy: a second buy opens no confirmation; then the zone may answer.
	int32 busyState = 0;
	bool secondConfirmation = true;
	road.run("StatusWindow", [&busyState](Window & window) { busyState = statusOf(window).getRequestState(); }, [](Window & window) { return statusOf(window).getRequestState() != 0; });
	road.tap("StatusWindow", "BuyWithGold");
	road.run("StatusWindow", [&secondConfirmation, &busySeen](Window &) {
		secondConfirmation = findPurchaseConfirmation() != nullptr;
		busySeen.set_value();
	});
	bool idleAfterAnswer = false;
	road.waitFor("StatusWindow", [&idleAfterAnswer, &answered](Window & window) {
		idleAfterAnswer = answered && statusOf(window).getRequestState() == 0;
		return idleAfterAnswer;
	});
	road.waitFor("StatusWindow", [frames = 0](Window &) mutable { return ++frames == 3; });

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(login.zoneRoadDone);

	EXPECT_EQ(itemNames, std::vector<std::string>{StoreKitFiles::cms_storefrontItems[3].name});
	// The item's and the vendor's file names as their CRCs.
	EXPECT_EQ(request, WireBuilder().u32(wireTypeId(StoreKitFiles::cms_storefrontItems[3].fileName)).u32(wireTypeId(StoreKitFiles::cms_generalVendorName)).bytes());
	EXPECT_EQ(busyState, 1);
	EXPECT_FALSE(secondConfirmation);
	EXPECT_TRUE(idleAfterAnswer);
	// Once: the busy screen sent nothing more.
	EXPECT_EQ(login.countAfter("ItemPurchaseRequest"), 0u);
}
