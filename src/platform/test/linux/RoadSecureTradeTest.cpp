// The road on to a secure trade: in the world beside another player, the zone opens the status
// screen's "secure_trade" page on that player; the page asks the zone to begin the trade, and
// the zone's begin makes it active; the carried sword added goes to the zone as the offer.
#include "RoadTestFixture.h"

#include "shared/window/StatusWindow.h"

#include "shared/core/Crc.h"

#include "testSupport/InventoryBaselines.h"
#include "testSupport/ItemTemplateFile.h"

#include <chrono>
#include <future>

using namespace RoadTestNamespace;

namespace RoadSecureTradeTestNamespace
{
	uint32_t const cs_partnerId = 77;
	char const * const cs_tradedItem = "item/road_trade_sword.itm";

	// The kit's player carrying one sword: the template's properties in their order.
	std::string traderBaselines()
	{
		PlayerBaselines player;
		player.name = "Wayfarer";
		player.level = 3;
		InventoryBaselines inventory;
		inventory.carried.push_back({InventoryBaselines::makeId(1), cs_tradedItem});
		inventory.loadoutNames.resize(4);
		return player.bytes() + WireBuilder().f32(1.0f).f32(1.0f).u32(0).u8(0).u16(0).bytes() + inventory.bytes() + WireBuilder().u8(0).u8(0).u8(0).bytes() + QuesterBaselines().bytes() +
			StatisticBaselines().bytes();
	}

	class RoadSecureTradeTest : public RoadTest
	{
	protected:
		void SetUp() override
		{
			RoadTest::SetUp();
			ItemTemplateFile file;
			file.name = "Trade sword";
			file.slots = {"mainhand"};
			m_kit.writeFile(cs_tradedItem, file.tree().toIff());
		}
	};
}

using namespace RoadSecureTradeTestNamespace;

TEST_F(RoadSecureTradeTest, theZonesTradePageOnAnotherPlayerBeginsTheTradeAndAnAddedItemReachesTheZoneServer)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	std::promise<void> inWorld;
	std::shared_future<void> const inWorldSignal = inWorld.get_future().share();
	std::string begin;
	std::string modify;
	ServerScript login(m_server, &m_patch, m_zone, [&](TestZoneServer & zone) {
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true)};
		frames.push_back(ZoneFrames::zoneSetup(0, cs_playerId, ZoneFrames::makeId(0x30), false, 0, {}, 0, false));
		frames.push_back(ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, traderBaselines()));
		frames.push_back(ZoneFrames::createObject(cs_partnerId, wireTypeId(cs_playerTemplate), 2.0f, 0.0f, 2.0f, 3, playerBaselines("Partner")));
		// A bounded wait for the program's side, never a sleep.
		if (!zone.getPeer().sendBytes(TestZoneServer::encode(frames)) || inWorldSignal.wait_for(std::chrono::seconds(60)) != std::future_status::ready)
			return false;
		if (!zone.send(ZoneFrames::showStatusWindow("secure_trade", "", 0, cs_partnerId)))
			return false;
		WireFrame frame;
		while (begin.empty() && zone.getPeer().receiveFrame(frame))
			if (frame.type == wireTypeId("TradeBegin"))
				begin = frame.payload;
		if (begin.empty() || !zone.send(ZoneFrames::tradeBegin(cs_partnerId)))
			return false;
		while (modify.empty() && zone.getPeer().receiveFrame(frame))
			if (frame.type == wireTypeId("TradeModify"))
				modify = frame.payload;
		return !modify.empty();
	});
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	road.run("ClientGameServerWindow", [&inWorld](Window &) { inWorld.set_value(); }, [](Window & window) {
		return static_cast<ClientGameServerWindow &>(window).getSession()->getObjectById(cs_partnerId) != nullptr;
	});
	bool active = false;
	road.waitFor("StatusWindow", [&active](Window & window) {
		StatusWindow & status = static_cast<StatusWindow &>(window);
		active = status.getPageName() == "secure_trade" && status.getBoolean(CrcString("status|tradeActive"));
		return active;
	});
	// The carried sword selected on the page's inventory, then added.
	road.run("StatusWindow", [](Window & window) {
		for (char const * const command : {"inventory|EquipCategory_mainhand", "inventory|SelectCategoryItem_0", "status|TradeAdd"})
			static_cast<StatusWindow &>(window).processUiEvent(CrcString(command), 1.0f);
	});
	road.waitFor("StatusWindow", [frames = 0](Window &) mutable { return ++frames == 3; });

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(login.zoneRoadDone);

	// The partner's id and the reserved field.
	EXPECT_EQ(begin, WireBuilder().u32(cs_partnerId).u32(0).bytes());
	EXPECT_TRUE(active);
	ZoneFrames::TradeOffer offer;
	offer.itemIds = {InventoryBaselines::makeId(1)};
	offer.templateCrcs = {wireTypeId(cs_tradedItem)};
	EXPECT_EQ(modify, ZoneFrames::tradeModify(cs_partnerId, offer).payload);
	EXPECT_EQ(login.countAfter("TradeBegin"), 0u);
}
