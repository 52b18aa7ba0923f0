// The road on to a secure trade: in the world beside another player, the zone opens the status
// screen's "secure_trade" page on that player; the page asks the zone to begin the trade, and
// the zone's begin makes it active; the carried sword added goes to the zone as the offer;
// both confirm, and the final confirmation window sends both offers back.
#include "RoadTestFixture.h"

#include "shared/window/StatusWindow.h"
#include "shared/window/TradeConfirmationWindow.h"

#include "opengl_ff/OpenGl_FF.h"
#include "shared/core/Crc.h"
#include "starterDataKit/UserInterfaceKitFiles.h"

#include "testSupport/InventoryBaselines.h"
#include "testSupport/ItemTemplateFile.h"

#include <chrono>
#include <future>
#include <optional>

using namespace RoadTestNamespace;

namespace RoadTradeAndStashTestNamespace
{
	uint32_t const cs_partnerId = 77;
	// The trade's final confirmation over the screen, when it is open.
	TradeConfirmationWindow * findTradeConfirmation()
	{
		for (Window * window = WindowManager::getTopWindow(); window; window = window->getNext())
			if (TradeConfirmationWindow * const confirmation = dynamic_cast<TradeConfirmationWindow *>(window))
				return confirmation;
		return nullptr;
	}

	char const * const cs_tradedItem = "item/road_trade_sword.itm";
	int const cs_tradeGlWidth = 480;
	int const cs_tradeGlHeight = 320;

	// What the zone heard of the trade and what the road saw of it.
	struct TradeHeard
	{
		std::string begin;
		std::string modify;
		std::string confirm;
		std::string reconfirm;
		bool active = false;
		bool openAfterConfirm = false;
		size_t beginsAfter = 0;
	};

	// Frames read back before the next one draws, with where the pages put their controls.
	struct TradeFramesSeen
	{
		std::optional<Picture> tradePage;
		std::optional<Picture> confirmation;
		PixelRect add{0, 0, 0, 0};
		PixelRect back{0, 0, 0, 0};
		PixelRect confirm{0, 0, 0, 0};
		PixelRect close{0, 0, 0, 0};
		PixelRect actorName{0, 0, 0, 0};
	};

	std::optional<Picture> readBackTradePicture()
	{
		if (OpenGl_FF::getInstance() == nullptr)
			return std::nullopt;
		return readBackPicture(cs_tradeGlWidth, cs_tradeGlHeight);
	}

	bool isTradeActive(Window & window)
	{
		StatusWindow & status = static_cast<StatusWindow &>(window);
		return status.getPageName() == "secure_trade" && status.getBoolean(CrcString("status|tradeActive"));
	}

	// The offer of the carried sword.
	ZoneFrames::TradeOffer swordOffer()
	{
		ZoneFrames::TradeOffer offer;
		offer.itemIds = {InventoryBaselines::makeId(1)};
		offer.templateCrcs = {wireTypeId(cs_tradedItem)};
		return offer;
	}

	// The kit's player carrying one sword: the template's properties in their order.
	std::string traderBaselines()
	{
		PlayerBaselines player;
		player.name = "Wayfarer";
		player.level = 3;
		InventoryBaselines inventory;
		inventory.carried.push_back({InventoryBaselines::makeId(1), cs_tradedItem});
		inventory.loadoutNames.resize(4);
		return baselinesBeforeInventory(player) + inventory.bytes() + baselinesAfterInventory();
	}

	class RoadTradeAndStashTest : public RoadTest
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

		// The road on to the trade's final confirmation and its answer; with pictures on GL,
		// the trade page once active and the confirmation over it.
		void walkTheTrade(TradeHeard & heard, TradeFramesSeen * const seen)
		{
			TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
			std::promise<void> inWorld;
			std::shared_future<void> const inWorldSignal = inWorld.get_future().share();
			ZoneFrames::TradeOffer const ownOffer = swordOffer();
			std::string & begin = heard.begin;
			std::string & modify = heard.modify;
			std::string & confirm = heard.confirm;
			std::string & reconfirm = heard.reconfirm;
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
				// The partner confirms; once the player has, both are confirmed and the zone asks the
				// final confirmation of both offers.
				if (modify.empty() || !zone.send(ZoneFrames::tradeConfirm(cs_partnerId, true, ZoneFrames::TradeOffer())))
					return false;
				while (confirm.empty() && zone.getPeer().receiveFrame(frame))
					if (frame.type == wireTypeId("TradeConfirm"))
						confirm = frame.payload;
				if (confirm.empty() || !zone.send(ZoneFrames::tradeConfirm(cs_playerId, true, ZoneFrames::TradeOffer())) || !zone.send(ZoneFrames::tradeReconfirm(cs_partnerId, ownOffer, ZoneFrames::TradeOffer())))
					return false;
				while (reconfirm.empty() && zone.getPeer().receiveFrame(frame))
					if (frame.type == wireTypeId("TradeReconfirm"))
						reconfirm = frame.payload;
				return !reconfirm.empty();
			});
			RoadDriver road(m_input, m_errors);
			std::vector<std::pair<std::string, int32>> clusters;
			WorldSeen world;
			signInToTheWorld(road, clusters, world);
			road.run("ClientGameServerWindow", [&inWorld](Window &) { inWorld.set_value(); }, [](Window & window) {
				return static_cast<ClientGameServerWindow &>(window).getSession()->getObjectById(cs_partnerId) != nullptr;
			});
			road.waitFor("StatusWindow", [&heard](Window & window) {
				heard.active = isTradeActive(window);
				return heard.active;
			});
			if (seen)
				road.run("StatusWindow", [seen](Window & window) {
					seen->tradePage = readBackTradePicture();
					seen->add = pixelsOfControl(*static_cast<StatusWindow &>(window).getPage(), "Add");
					seen->back = pixelsOfControl(*static_cast<StatusWindow &>(window).getPage(), "Back");
				}, heldTwice(&isTradeActive));
			// The carried sword selected on the page's inventory, then added.
			road.run("StatusWindow", [](Window & window) {
				for (char const * const command : {"inventory|EquipCategory_mainhand", "inventory|SelectCategoryItem_0", "status|TradeAdd"})
					static_cast<StatusWindow &>(window).processUiEvent(CrcString(command), 1.0f);
			});
			// Once the partner has confirmed, the player's confirmation; then the final window's.
			road.run("StatusWindow", [](Window & window) { static_cast<StatusWindow &>(window).processUiEvent(CrcString("status|TradeConfirmYours"), 1.0f); }, [](Window & window) {
				return static_cast<StatusWindow &>(window).getBoolean(CrcString("status|tradeTheirsConfirmed"));
			});
			if (seen)
				road.run("StatusWindow", [seen](Window &) {
					seen->confirmation = readBackTradePicture();
					UiPage const & page = *findTradeConfirmation()->getPage();
					seen->confirm = pixelsOfControl(page, "Confirm");
					seen->close = pixelsOfControl(page, "Close");
					seen->actorName = pixelsOfControl(page, "ActorName");
				}, heldTwice([](Window &) { return findTradeConfirmation() != nullptr; }));
			road.run("StatusWindow", [](Window &) { findTradeConfirmation()->processUiEvent(CrcString("tradeConfirmation|Confirm"), 1.0f); }, [](Window &) { return findTradeConfirmation() != nullptr; });
			road.run("StatusWindow", [&heard](Window &) { heard.openAfterConfirm = findTradeConfirmation() != nullptr; });
			road.waitFor("StatusWindow", [frames = 0](Window &) mutable { return ++frames == 3; });

			EXPECT_EQ(runRoad(road, web.getPort()), 0);
			login.thread.join();
			web.finish();
			ASSERT_TRUE(road.isFinished());
			ASSERT_TRUE(login.zoneRoadDone);
			heard.beginsAfter = login.countAfter("TradeBegin");
		}
	};

	class RoadTradeOnGlTest : public RoadTradeAndStashTest
	{
	protected:
		void SetUp() override
		{
			RoadTradeAndStashTest::SetUp();
			m_renderer = "opengl_ff";
			m_arguments = {"--size", std::to_string(cs_tradeGlWidth) + "x" + std::to_string(cs_tradeGlHeight)};
		}
	};
}

using namespace RoadTradeAndStashTestNamespace;

TEST_F(RoadTradeAndStashTest, aTradeWithTheZoneServerBeginsOffersTheCarriedSwordConfirmsAndReconfirmsBothOffers)
{
	TradeHeard heard;
	walkTheTrade(heard, nullptr);

	ZoneFrames::TradeOffer const ownOffer = swordOffer();
	// The partner's id and the reserved field.
	EXPECT_EQ(heard.begin, WireBuilder().u32(cs_partnerId).u32(0).bytes());
	EXPECT_TRUE(heard.active);
	EXPECT_EQ(heard.modify, ZoneFrames::tradeModify(cs_partnerId, ownOffer).payload);
	// The player's confirmation names the partner and carries the partner's (empty) offer.
	EXPECT_EQ(heard.confirm, ZoneFrames::tradeConfirm(cs_partnerId, true, ZoneFrames::TradeOffer()).payload);
	// The final one carries both offers, and the window waits for the zone.
	EXPECT_EQ(heard.reconfirm, ZoneFrames::tradeReconfirm(cs_partnerId, ownOffer, ZoneFrames::TradeOffer()).payload);
	EXPECT_TRUE(heard.openAfterConfirm);
	EXPECT_EQ(heard.beginsAfter, 0u);
}

// On GL the trade's final confirmation is drawn over the status screen's trade page: its
// buttons and the player's name where the trade page has none, and the trade page's own
// buttons still drawn beside it.
TEST_F(RoadTradeOnGlTest, theConfirmationPageIsDrawnOverTheStatusScreensTradePage)
{
	TradeHeard heard;
	TradeFramesSeen seen;
	walkTheTrade(heard, &seen);
	ASSERT_TRUE(seen.tradePage.has_value());
	ASSERT_TRUE(seen.confirmation.has_value());
	ASSERT_GT(seen.add.width, 0);
	ASSERT_GT(seen.back.width, 0);
	ASSERT_GT(seen.confirm.width, 0);
	ASSERT_GT(seen.close.width, 0);
	ASSERT_GT(seen.actorName.width, 0);

	Rgb const buttonUpper = rgbOfArgb(UserInterfaceKitFiles::cms_buttonUpperColor);
	Rgb const white{255, 255, 255};
	auto const upperHalf = [](PixelRect const & r) { return PixelRect{r.x, r.y, r.width, r.height / 2}; };
	auto const quarter = [](PixelRect const & r) { return r.width * r.height / 4; };
	// The trade page alone: its buttons, and nothing where the confirmation's will be.
	for (PixelRect const & button : {upperHalf(seen.add), upperHalf(seen.back)})
		EXPECT_GT(countOfColour(*seen.tradePage, button, buttonUpper), quarter(button));
	for (PixelRect const & button : {upperHalf(seen.confirm), upperHalf(seen.close)})
		EXPECT_EQ(countOfColour(*seen.tradePage, button, buttonUpper), 0);
	EXPECT_EQ(countOfColour(*seen.tradePage, seen.actorName, white), 0);
	// The confirmation over it: its buttons and the player's name, with the trade page's
	// buttons still drawn beneath.
	for (PixelRect const & button : {upperHalf(seen.confirm), upperHalf(seen.close), upperHalf(seen.add), upperHalf(seen.back)})
		EXPECT_GT(countOfColour(*seen.confirmation, button, buttonUpper), quarter(button));
	EXPECT_GT(countOfColour(*seen.confirmation, seen.actorName, white), 0);
}

// The stash on the same road: the zone gives the account's stash slots and opens the status
// screen's "stash" page; the carried sword selected and transferred sends the zone one request,
// a second before the answer sends nothing, and the zone's answer puts the sword in the stash.
TEST_F(RoadTradeAndStashTest, aStashTransferReachesTheZoneServerOnceAndItsAnswerFillsTheStash)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	std::promise<void> inWorld;
	std::shared_future<void> const inWorldSignal = inWorld.get_future().share();
	std::string request;
	ServerScript login(m_server, &m_patch, m_zone, [&](TestZoneServer & zone) {
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(0, cs_playerId, ZoneFrames::makeId(0x30), false, 0, {}, 0, false), ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, traderBaselines()),
			ZoneFrames::accountData(4, 0, 0, 0)};
		if (!zone.getPeer().sendBytes(TestZoneServer::encode(frames)) || inWorldSignal.wait_for(std::chrono::seconds(60)) != std::future_status::ready)
			return false;
		if (!zone.send(ZoneFrames::showStatusWindow("stash", "", 0, 0)))
			return false;
		WireFrame frame;
		while (request.empty() && zone.getPeer().receiveFrame(frame))
			if (frame.type == wireTypeId("AddItemToStash"))
				request = frame.payload;
		return !request.empty() && zone.send(ZoneFrames::addItemToStash(InventoryBaselines::makeId(1), wireTypeId(cs_tradedItem)));
	});
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	road.run("ClientGameServerWindow", [&inWorld](Window &) { inWorld.set_value(); });
	// The sword selected, transferred, and transferred again before the answer.
	road.run("StatusWindow", [](Window & window) {
		for (char const * const command : {"inventory|EquipCategory_mainhand", "inventory|SelectCategoryItem_0", "status|TransferToStash", "status|TransferToStash"})
			static_cast<StatusWindow &>(window).processUiEvent(CrcString(command), 1.0f);
	}, [](Window & window) { return static_cast<StatusWindow &>(window).getPageName() == "stash"; });
	bool stashed = false;
	road.waitFor("StatusWindow", [&stashed](Window & window) {
		stashed = static_cast<StatusWindow &>(window).getInteger(CrcString("status|uncategorizedStashItemCountCurrent")) == 1;
		return stashed;
	});
	road.waitFor("StatusWindow", [frames = 0](Window &) mutable { return ++frames == 3; });

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(login.zoneRoadDone);

	// The item's id and a reserved field, once.
	EXPECT_EQ(request, InventoryBaselines::makeId(1) + std::string(4, '\0'));
	EXPECT_EQ(login.countAfter("AddItemToStash"), 0u);
	EXPECT_TRUE(stashed);
}
