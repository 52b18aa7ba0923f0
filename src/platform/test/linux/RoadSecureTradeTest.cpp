// The road on to a secure trade: in the world beside another player, the zone opens the status
// screen's "secure_trade" page on that player; the page asks the zone to begin the trade, and
// the zone's begin makes it active.
#include "RoadTestFixture.h"

#include "shared/window/StatusWindow.h"

#include "shared/core/Crc.h"

#include <chrono>
#include <future>

using namespace RoadTestNamespace;

namespace RoadSecureTradeTestNamespace
{
	uint32_t const cs_partnerId = 77;
}

using namespace RoadSecureTradeTestNamespace;

TEST_F(RoadTest, theZonesTradePageOnAnotherPlayerBeginsTheTradeThroughTheZoneServer)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	std::promise<void> inWorld;
	std::shared_future<void> const inWorldSignal = inWorld.get_future().share();
	std::string begin;
	ServerScript login(m_server, &m_patch, m_zone, [&](TestZoneServer & zone) {
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true)};
		for (ZoneFrame const & frame : playerFrames())
			frames.push_back(frame);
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
		return !begin.empty() && zone.send(ZoneFrames::tradeBegin(cs_partnerId));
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
	road.waitFor("StatusWindow", [frames = 0](Window &) mutable { return ++frames == 3; });

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(login.zoneRoadDone);

	// The partner's id and the reserved field.
	EXPECT_EQ(begin, WireBuilder().u32(cs_partnerId).u32(0).bytes());
	EXPECT_TRUE(active);
	EXPECT_EQ(login.countAfter("TradeBegin"), 0u);
}
