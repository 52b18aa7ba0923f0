#include "RoadTestFixture.h"

#include "shared/window/PlatinumPurchaseWindow.h"

#include "shared/core/Crc.h"

using namespace RoadTestNamespace;

// In the lobby, the zone asks to show the platinum store, which opens over the lobby with the
// kit's two products. The second product's buy command asks the zone's pre-check; the
// zone's token starts the store stand-in's payment (test mode: purchased), whose record goes to
// the zone once; the zone's success returns the store to idle.
TEST_F(RoadTest, theZoneOpensThePlatinumStoreOverTheLobbyAndABuyRunsThePrecheckTheStandInsPaymentAndTheRecordOnce)
{
	m_arguments = {"[Client/BridgeImplementation]", "storeTestMode=true", "storeProducts=platinum100=$0.99|platinum500=$4.99"};
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	std::string precheck;
	std::string record;
	std::atomic<bool> answered{false};
	ServerScript login(m_server, nullptr, m_zone, [&precheck, &record, &answered](TestZoneServer & zone) {
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, false)};
		for (ZoneFrame const & frame : playerFrames())
			frames.push_back(frame);
		frames.push_back(ZoneFrame{"ShowPlatinumPurchaseWindow", WireBuilder().u32(0).u32(0).bytes()});
		if (!zone.getPeer().sendBytes(TestZoneServer::encode(frames)))
			return false;
		WireFrame frame;
		while (precheck.empty() && zone.getPeer().receiveFrame(frame))
			if (frame.type == wireTypeId("InAppPurchasePrecheckRequest"))
				precheck = WireParser(frame.payload).str();
		if (precheck.empty() || !zone.send(ZoneFrames::inAppPurchasePrecheckResponse(ZoneFrames::makeId(0x77), "")))
			return false;
		while (record.empty() && zone.getPeer().receiveFrame(frame))
			if (frame.type == wireTypeId("InAppPurchaseRequest"))
				record = frame.payload;
		if (record.empty())
			return false;
		WireParser parser(record);
		uint32_t const storeId = parser.u32();
		std::string const transactionId = parser.str();
		answered = zone.send(ZoneFrames::inAppPurchaseResponse(storeId, transactionId, true));
		return answered.load();
	});
	RoadDriver road(m_input, m_errors);
	signIn(road);
	std::vector<std::pair<std::string, int32>> clusters;
	chooseSecondCluster(road, clusters);
	// The driver steps through the game's own windows: the store is reached over the lobby.
	std::string beneath;
	int32 products = 0;
	std::vector<std::string> names;
	road.run("LobbyMainWindow", [&](Window &) {
		PlatinumPurchaseWindow & store = *PlatinumPurchaseWindow::getOpenWindow();
		beneath = store.getNext() ? store.getNext()->getName() : "";
		products = store.getInteger(CrcString("platinumPurchase|numberOfItems"));
		for (int32 index = 0; index < products; ++index)
			names.push_back(store.getString(CrcString(("platinumPurchase|itemName_" + std::to_string(index)).c_str())));
		// The second product's buy button's command.
		store.processUiEvent(CrcString("platinumPurchase|ItemSelected_1"), 1.0f);
	}, [](Window &) { return PlatinumPurchaseWindow::getOpenWindow() != nullptr; });
	// Once the zone's success is in, the store is idle and the platform keeps no purchase.
	bool backToIdle = false;
	road.waitFor("LobbyMainWindow", [&backToIdle, &answered](Window &) {
		PlatinumPurchaseWindow const * const store = PlatinumPurchaseWindow::getOpenWindow();
		backToIdle = answered && store && store->getSelectedItem() == 1 && store->getPurchaseState() == PlatinumPurchaseWindow::PS_idle && store->getPendingProductId().empty() && ClientBridge::getPendingPurchases().empty();
		return backToIdle;
	});

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();

	EXPECT_TRUE(road.isFinished());
	ASSERT_TRUE(login.zoneRoadDone);
	EXPECT_EQ(beneath, "LobbyMainWindow");
	EXPECT_EQ(products, 2);
	EXPECT_EQ(names, (std::vector<std::string>{"100 platinum", "500 platinum"}));
	EXPECT_EQ(precheck, "platinum500");
	// The stand-in's record: its own store, a transaction, the product.
	WireParser parser(record);
	EXPECT_EQ(parser.u32(), Crc::calculate("standIn"));
	EXPECT_FALSE(parser.str().empty());
	EXPECT_EQ(parser.str(), "platinum500");
	EXPECT_TRUE(backToIdle);
	// Once: nothing sent it again after the zone's answer.
	EXPECT_EQ(login.countAfter("InAppPurchaseRequest"), 0u);
	EXPECT_EQ(login.countAfter("InAppPurchasePrecheckRequest"), 0u);
}
