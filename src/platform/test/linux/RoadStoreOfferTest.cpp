// The store offers on the road. The deal of the day is switched on in this road's kit alone
// (switched on, every lobby holds its input for the deal's delay). The zone names the premium
// vendor's helmet as the deal: the lobby opens the deal window by itself, which shows the
// helmet, its costs, the player's platinum and the character wearing it at the lobby scene's
// "avatar"; "Buy" and the confirmation's "Buy" send the platinum purchase request, which the
// zone answers with the item in the inventory and the account's new totals, and the window
// then shows the item owned. Continue returns to the lobby, which does not open the deal
// again the same day. Once its delay has run, the lobby's "Premium" opens the premium
// character's window, with the character at the scene's two preview hardpoints, in its gear and
// wearing the helmet; its purchase goes the same way, and Continue returns to the lobby. Drawn
// with GL, both windows show their characters at those hardpoints under their pages.
#include "RoadTestFixture.h"

#include "opengl_ff/OpenGl_FF.h"
#include "shared/inventory/ClientInventoryProperty.h"
#include "shared/ui/scene/PreviewStage.h"
#include "shared/window/DealOfTheDayWindow.h"
#include "shared/window/PurchasePremiumCharacterWindow.h"
#include "shared/window/lobby/LobbyMainWindow.h"

#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/store/Vendor.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "clientTestSupport/FrustumProjection.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "starterDataKit/ClientDataTableKitFiles.h"
#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/SampleKitFiles.h"
#include "starterDataKit/StoreKitFiles.h"
#include "starterDataKit/UserInterfaceKitFiles.h"
#include "starterDataKit/WornEquipmentKitFiles.h"
#include "testSupport/InjectedClock.h"

#include <optional>

using namespace RoadTestNamespace;

namespace RoadStoreOfferTestNamespace
{
	uint32_t const cs_platinumReceived = 500;
	int32 const cs_helmetCost = StoreKitFiles::cms_premiumPlatinumCost;

	// The account's data with its platinum totals, the rest empty.
	ZoneFrame accountTotals(uint32_t const platinumReceived, uint32_t const platinumSpent)
	{
		return ZoneFrame{"AccountData", WireBuilder().u32(platinumReceived).u32(platinumSpent).u8(0).u16(0).u16(0).u32(0).u16(0).u16(0).u64(0).u16(0).u16(0).bytes()};
	}

	// What the zone heard; read once its thread has ended.
	struct StoreHeard
	{
		int dealRequests = 0;
		int lobbies = 0;
		std::vector<std::string> purchases;
	};

	// The zone's side: the account's character and its platinum; each lobby's deal request
	// answered with the premium vendor's first item, stamped now, and its counts; each platinum
	// purchase answered with the item given to the player and the platinum spent. Until the third
	// lobby has its answers.
	bool runStoreZone(TestZoneServer & zone, StoreHeard & heard)
	{
		for (uint32_t const time : zone.getClockRequestTimes())
			if (!zone.send(ZoneFrames::clockAnswer(time, time)))
				return false;
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, false)};
		for (ZoneFrame const & frame : playerFrames())
			frames.push_back(frame);
		frames.push_back(accountTotals(cs_platinumReceived, 0));
		if (!zone.getPeer().sendBytes(TestZoneServer::encode(frames)))
			return false;
		uint32_t spent = 0;
		auto const until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
		WireFrame frame;
		while (heard.lobbies < 3 && std::chrono::steady_clock::now() < until)
		{
			if (!zone.getPeer().receiveFrame(frame, 20))
				continue;
			bool sent = true;
			if (frame.type == wireTypeId("TimeSyncRequest"))
			{
				uint32_t const time = WireParser(frame.payload).u32();
				sent = zone.send(ZoneFrames::clockAnswer(time, time));
			}
			else if (frame.type == wireTypeId("DealOfTheDayRequest"))
			{
				++heard.dealRequests;
				sent = zone.send(ZoneFrames::dealOfTheDayResponse(InjectedClock::cms_defaultSecondsSinceEpoch, wireTypeId(StoreKitFiles::cms_premiumVendorName), 0));
			}
			else if (frame.type == wireTypeId("GlobalMetricsRequest"))
			{
				++heard.lobbies;
				sent = zone.send(ZoneFrames::globalMetricsResponse(12, 3));
			}
			else if (frame.type == wireTypeId("PlatinumItemPurchaseRequest"))
			{
				heard.purchases.push_back(frame.payload);
				uint32_t const item = WireParser(frame.payload).u32();
				spent += static_cast<uint32_t>(cs_helmetCost);
				ZoneFrame const given{"ItemCreate", WireBuilder().u32(cs_playerId).raw(ZoneFrames::makeId(static_cast<unsigned char>(0x60 + heard.purchases.size()))).u32(item).u32(0).str("").bytes()};
				sent = zone.getPeer().sendBytes(TestZoneServer::encode({given, accountTotals(cs_platinumReceived, spent)}));
			}
			if (!sent)
				return false;
		}
		return heard.lobbies == 3;
	}

	std::vector<std::string> wornOnStage(Object & character)
	{
		std::vector<std::string> worn;
		if (ClientInventoryProperty const * const inventory = ClientInventoryProperty::find(character))
			for (auto const & [key, child] : inventory->getWorn())
				worn.push_back(key.objectTemplate->getName().getStdString() + "@" + key.hardpointName.getStdString());
		return worn;
	}

	std::string const cs_helmetWorn = std::string(WornEquipmentKitFiles::cms_helmetObjectTemplateName) + "@" + SampleKitFiles::cms_headHardpointName;
	std::string const cs_headWorn = std::string(WornEquipmentKitFiles::cms_headObjectTemplateName) + "@" + SampleKitFiles::cms_headHardpointName;

	// A preview character as a frame showed it.
	struct CharacterSeen
	{
		Vector position_w;
		std::vector<std::string> worn;
	};

	CharacterSeen seeCharacter(Object & character)
	{
		return CharacterSeen{character.getPosition_w(), wornOnStage(character)};
	}

	// A store window's frame: its picture (with GL), its stage camera's view and where its page
	// put the "Buy" button.
	struct StoreFrameSeen
	{
		std::optional<Picture> picture;
		std::optional<FrustumProjection> view;
		PixelRect purchase{0, 0, 0, 0};
	};

	int const cs_glWidth = 480;
	int const cs_glHeight = 320;

	void seeFrame(GameWindow & window, PreviewStage const & stage, StoreFrameSeen & seen)
	{
		if (OpenGl_FF::getInstance() != nullptr)
			seen.picture = readBackPicture(cs_glWidth, cs_glHeight);
		seen.view = FrustumProjection::of(*stage.getCamera().getFrustum());
		if (std::shared_ptr<UiControl> const control = window.getPage() ? window.getPage()->findControl(CrcString("Purchase")) : nullptr)
		{
			IntRectangle const r = control->getPageRectangle();
			seen.purchase = PixelRect{r.getX0(), r.getY0(), r.getX1() - r.getX0(), r.getY1() - r.getY0()};
		}
	}

	struct DealSeen
	{
		std::string itemName;
		int32 cost = -1;
		int32 originalCost = -1;
		int32 platinum = -1;
		bool discounted = false;
		bool affordable = false;
		bool fromLobby = false;
		bool showCharacter = false;
		bool expired = true;
		bool ownedBefore = true;
		std::optional<CharacterSeen> character;
		StoreFrameSeen frame;
		// After the purchase's answer.
		int32 awaitingPurchase = 0;
		bool owned = false;
		int32 platinumAfter = -1;
	};

	struct PremiumSeen
	{
		bool fromLobby = false;
		std::string vendor;
		int32 cost = -1;
		int32 platinum = -1;
		bool affordable = false;
		std::optional<CharacterSeen> previews[2];
		StoreFrameSeen frame;
		int32 awaitingPurchase = 0;
		int32 platinumAfter = -1;
	};

	struct LobbyAgainSeen
	{
		bool reached = false;
		bool dealOpen = true;
		std::string top;
	};

	// Everything the road saw and the zone heard.
	struct StoreRoadSeen
	{
		DealSeen deal;
		LobbyAgainSeen again;
		PremiumSeen premium;
		StoreHeard heard;
	};

	class RoadStoreOfferTest : public RoadTest
	{
	protected:
		void SetUp() override
		{
			RoadTest::SetUp();
			m_kit.writeFile(ClientDataTableKitFiles::cms_dealOfTheDayName, ClientDataTableKitFiles::makeDealOfTheDaySwitched(true));
		}

		// The whole road; what the windows showed.
		void walk(StoreRoadSeen & seen)
		{
			DealSeen & deal = seen.deal;
			LobbyAgainSeen & again = seen.again;
			PremiumSeen & premium = seen.premium;
			StoreHeard & heard = seen.heard;
			TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
			ServerScript login(m_server, nullptr, m_zone, [&heard](TestZoneServer & zone) { return runStoreZone(zone, heard); });
			RoadDriver road(m_input, m_errors);
			signIn(road);
			std::vector<std::pair<std::string, int32>> clusters;
			chooseSecondCluster(road, clusters);

			// The lobby opens the deal by itself once the zone has named it.
			road.run("DealOfTheDayWindow", [&deal](Window & window) {
				DealOfTheDayWindow & offer = static_cast<DealOfTheDayWindow &>(window);
				deal.itemName = offer.getString(CrcString("dealOfTheDay|itemName"));
				deal.cost = offer.getInteger(CrcString("dealOfTheDay|itemCost"));
				deal.originalCost = offer.getInteger(CrcString("dealOfTheDay|itemOriginalCost"));
				deal.platinum = offer.getInteger(CrcString("dealOfTheDay|platinum"));
				deal.discounted = offer.getBoolean(CrcString("dealOfTheDay|discounted"));
				deal.affordable = offer.getBoolean(CrcString("dealOfTheDay|affordable"));
				deal.fromLobby = offer.getBoolean(CrcString("dealOfTheDay|fromLobby"));
				deal.showCharacter = offer.getBoolean(CrcString("dealOfTheDay|showCharacter"));
				deal.expired = offer.getBoolean(CrcString("dealOfTheDay|expired"));
				deal.ownedBefore = offer.getBoolean(CrcString("dealOfTheDay|itemOwned"));
				deal.character = seeCharacter(*offer.getCharacter());
				seeFrame(offer, *offer.getStage(), deal.frame);
			}, heldTwice([](Window & window) {
				DealOfTheDayWindow & offer = static_cast<DealOfTheDayWindow &>(window);
				return offer.getItem() && offer.getCharacter() && offer.getStage() && !offer.getBoolean(CrcString("dealOfTheDay|waiting"));
			}));
			road.tap("DealOfTheDayWindow", "Purchase", [](Window & window) { return showsControl(window, "Purchase"); });
			road.run("DealOfTheDayWindow", [&road](Window &) { road.tapControl(findPurchaseConfirmation()->getPage(), "Yes"); }, [](Window &) { return findPurchaseConfirmation() != nullptr; });
			road.run("DealOfTheDayWindow", [&deal](Window & window) {
				DealOfTheDayWindow & offer = static_cast<DealOfTheDayWindow &>(window);
				deal.awaitingPurchase = UiStateRegistry::getStateIndex(CrcString("-dotd:awaiting_purchase"));
				deal.owned = offer.getBoolean(CrcString("dealOfTheDay|itemOwned"));
				deal.platinumAfter = offer.getInteger(CrcString("dealOfTheDay|platinum"));
			}, [](Window & window) {
				DealOfTheDayWindow & offer = static_cast<DealOfTheDayWindow &>(window);
				return offer.getBoolean(CrcString("dealOfTheDay|itemOwned")) && offer.getInteger(CrcString("dealOfTheDay|platinum")) == static_cast<int32>(cs_platinumReceived) - cs_helmetCost;
			});
			road.tap("DealOfTheDayWindow", "Continue");

			// The lobby again, answered, its delay run on the clock; the deal stays shut.
			road.run("LobbyMainWindow", [&again](Window &) { again.reached = true; }, [this](Window & window) {
				m_clock.advanceSeconds(0.1);
				LobbyMainWindow & lobby = static_cast<LobbyMainWindow &>(window);
				return lobby.getSession()->hasDealOfTheDay() && !lobby.isWaiting() && lobby.getInteger(CrcString("lobby|gameCount")) == 3;
			});
			road.run("LobbyMainWindow", [&again](Window & window) {
				again.dealOpen = DealOfTheDayWindow::isOpen();
				again.top = window.getName();
			}, afterFrames(5));
			road.tap("LobbyMainWindow", "PremiumCharacter");

			road.run("PurchasePremiumCharacterWindow", [&premium](Window & window) {
				PurchasePremiumCharacterWindow & offer = static_cast<PurchasePremiumCharacterWindow &>(window);
				premium.fromLobby = offer.getBoolean(CrcString("premiumCharacter|fromLobby"));
				premium.vendor = offer.getVendor() ? offer.getVendor()->getName().getStdString() : std::string();
				premium.cost = offer.getInteger(CrcString("premiumCharacter|cost"));
				premium.platinum = offer.getInteger(CrcString("premiumCharacter|platinum"));
				premium.affordable = offer.getBoolean(CrcString("premiumCharacter|affordable"));
				for (int index = 0; index < 2; ++index)
					premium.previews[index] = seeCharacter(*offer.getPreviewCharacter(index));
				seeFrame(offer, offer.getStage(), premium.frame);
			}, heldTwice([](Window & window) {
				PurchasePremiumCharacterWindow & offer = static_cast<PurchasePremiumCharacterWindow &>(window);
				return offer.getPreviewCharacter(0) && offer.getPreviewCharacter(1);
			}));
			road.tap("PurchasePremiumCharacterWindow", "Purchase", [](Window & window) { return showsControl(window, "Purchase"); });
			road.run("PurchasePremiumCharacterWindow", [&road](Window &) { road.tapControl(findPurchaseConfirmation()->getPage(), "Yes"); }, [](Window &) { return findPurchaseConfirmation() != nullptr; });
			road.run("PurchasePremiumCharacterWindow", [&premium](Window & window) {
				premium.awaitingPurchase = UiStateRegistry::getStateIndex(CrcString("-awaiting_purchase"));
				premium.platinumAfter = static_cast<PurchasePremiumCharacterWindow &>(window).getInteger(CrcString("premiumCharacter|platinum"));
			}, [](Window & window) {
				return static_cast<PurchasePremiumCharacterWindow &>(window).getInteger(CrcString("premiumCharacter|platinum")) == static_cast<int32>(cs_platinumReceived) - 2 * cs_helmetCost;
			});
			road.tap("PurchasePremiumCharacterWindow", "Continue");
			road.waitFor("LobbyMainWindow", [this](Window & window) {
				m_clock.advanceSeconds(0.1);
				return static_cast<LobbyMainWindow &>(window).getSession()->hasDealOfTheDay() && !static_cast<LobbyMainWindow &>(window).isWaiting();
			});

			EXPECT_EQ(runRoad(road, web.getPort()), 0);
			login.thread.join();
			web.finish();
			EXPECT_TRUE(road.isFinished());
			EXPECT_TRUE(login.zoneRoadDone);
		}
	};

	class RoadStoreOfferOnGlTest : public RoadStoreOfferTest
	{
	protected:
		void SetUp() override
		{
			RoadStoreOfferTest::SetUp();
			m_renderer = "opengl_ff";
			m_arguments = {"--size", std::to_string(cs_glWidth) + "x" + std::to_string(cs_glHeight)};
		}
	};

	// The character standing at the position shows its body's red at the body's middle and, at
	// its head, the helmet's blue or the bare head's yellow, and not the other.
	::testing::AssertionResult drawnAt(StoreFrameSeen const & frame, Vector const & position_w, bool const helmeted)
	{
		using namespace SampleKitFiles;
		Vector const body_w = position_w + Vector(0.0f, (cms_bodyBox.min[1] + cms_bodyBox.max[1]) * 0.5f, 0.0f);
		// Low in the head's box, below the name tag's anchor.
		Vector const head_w = position_w + Vector(cms_headHardpointPosition[0], cms_headHardpointPosition[1], cms_headHardpointPosition[2]) + Vector(0.0f, cms_propYellowBox.min[1] * 0.6f, 0.0f);
		std::optional<PixelRect> const body = spotAt(*frame.view, body_w);
		std::optional<PixelRect> const head = spotAt(*frame.view, head_w);
		if (!body || !head)
			return ::testing::AssertionFailure() << "behind the camera";
		Rgb const blue = rgbOfArgb(cms_propBlueBox.color);
		Rgb const yellow = rgbOfArgb(cms_propYellowBox.color);
		int const bodyRed = countOfColour(*frame.picture, *body, rgbOfArgb(cms_bodyBox.color));
		int const headWanted = countOfColour(*frame.picture, *head, helmeted ? blue : yellow);
		int const headOther = countOfColour(*frame.picture, *head, helmeted ? yellow : blue);
		if (bodyRed != 25 || headWanted != 25 || headOther != 0)
			return ::testing::AssertionFailure() << "body red " << bodyRed << "/25 at " << body->x << ", " << body->y << "; head " << (helmeted ? "blue " : "yellow ") << headWanted << "/25, other " << headOther << " at " << head->x << ", " << head->y;
		return ::testing::AssertionSuccess();
	}
}

using namespace RoadStoreOfferTestNamespace;

TEST_F(RoadStoreOfferTest, theLobbyOpensTheDealOnceItsPurchaseIsAnsweredWithTheItemAndThePremiumWindowShowsTheCharacterTwice)
{
	StoreRoadSeen seen;
	walk(seen);
	ASSERT_FALSE(HasFailure());
	DealSeen const & deal = seen.deal;
	PremiumSeen const & premium = seen.premium;

	// The deal: the premium vendor's helmet, discounted from no price before, affordable.
	EXPECT_EQ(deal.itemName, WornEquipmentKitFiles::cms_helmetItemDisplayName);
	EXPECT_EQ(deal.cost, cs_helmetCost);
	EXPECT_EQ(deal.originalCost, 0);
	EXPECT_EQ(deal.platinum, static_cast<int32>(cs_platinumReceived));
	EXPECT_TRUE(deal.discounted);
	EXPECT_TRUE(deal.affordable);
	EXPECT_TRUE(deal.fromLobby);
	EXPECT_FALSE(deal.expired);
	EXPECT_FALSE(deal.ownedBefore);
	// The character at the scene's "avatar", the stage's origin, wearing the helmet.
	EXPECT_TRUE(deal.showCharacter);
	ASSERT_TRUE(deal.character.has_value());
	EXPECT_NEAR(deal.character->position_w.x, 0.0f, 1e-4f);
	EXPECT_NEAR(deal.character->position_w.z, 0.0f, 1e-4f);
	EXPECT_EQ(deal.character->worn, std::vector<std::string>{cs_helmetWorn});
	// Bought: the request names the helmet and the deal's vendor with the default fields; the
	// zone's answer puts the helmet in the inventory.
	ASSERT_EQ(seen.heard.purchases.size(), 2u);
	std::string const request = WireBuilder().u32(wireTypeId(WornEquipmentKitFiles::cms_helmetItemName)).u32(wireTypeId(StoreKitFiles::cms_premiumVendorName)).raw(std::string(16, '\0')).u32(0).str("").bytes();
	EXPECT_EQ(seen.heard.purchases[0], request);
	EXPECT_EQ(deal.awaitingPurchase, 1);
	EXPECT_TRUE(deal.owned);

	// Back in the lobby the deal does not open again the same day, though the zone named it.
	EXPECT_TRUE(seen.again.reached);
	EXPECT_FALSE(seen.again.dealOpen);
	EXPECT_EQ(seen.again.top, "LobbyMainWindow");
	EXPECT_EQ(seen.heard.dealRequests, 3);

	// The premium window from the lobby: the creation entry's lobby vendor, the helmet's price.
	EXPECT_TRUE(premium.fromLobby);
	EXPECT_EQ(premium.vendor, StoreKitFiles::cms_premiumVendorName);
	EXPECT_EQ(premium.cost, cs_helmetCost);
	EXPECT_EQ(premium.platinum, static_cast<int32>(cs_platinumReceived) - cs_helmetCost);
	EXPECT_TRUE(premium.affordable);
	// Left and right of the stage's origin: the character in its gear (carrying the helmet, not
	// wearing it: the bare head), then wearing the helmet.
	for (int index = 0; index < 2; ++index)
	{
		SCOPED_TRACE(index);
		ASSERT_TRUE(premium.previews[index].has_value());
		EXPECT_NEAR(premium.previews[index]->position_w.x, (index == 0 ? -1.0f : 1.0f) * ClientDataTableKitFiles::cms_premiumPreviewOffset, 1e-4f);
		EXPECT_NEAR(premium.previews[index]->position_w.z, 0.0f, 1e-4f);
		EXPECT_EQ(premium.previews[index]->worn, std::vector<std::string>{index == 0 ? cs_headWorn : cs_helmetWorn});
	}
	EXPECT_EQ(seen.heard.purchases[1], request);
	EXPECT_EQ(premium.awaitingPurchase, 1);
}

TEST_F(RoadStoreOfferOnGlTest, theDealAndThePremiumWindowDrawTheirCharactersAtTheScenesHardpointsUnderThePage)
{
	StoreRoadSeen seen;
	walk(seen);
	ASSERT_FALSE(HasFailure());
	DealSeen const & deal = seen.deal;
	PremiumSeen const & premium = seen.premium;
	ASSERT_TRUE(deal.frame.picture.has_value());
	ASSERT_TRUE(premium.frame.picture.has_value());
	ASSERT_TRUE(deal.character.has_value());

	// The deal's character wears the deal's helmet at the stage's origin.
	EXPECT_TRUE(drawnAt(deal.frame, deal.character->position_w, true));
	// The premium window's two: the bare head on the left hardpoint, the helmet on the right.
	for (int index = 0; index < 2; ++index)
	{
		SCOPED_TRACE(index);
		ASSERT_TRUE(premium.previews[index].has_value());
		EXPECT_TRUE(drawnAt(premium.frame, premium.previews[index]->position_w, index == 1));
	}
	// The pages lie over the scenes: their "Buy" buttons are drawn.
	Rgb const buttonUpper = rgbOfArgb(UserInterfaceKitFiles::cms_buttonUpperColor);
	for (StoreFrameSeen const * const frame : {&deal.frame, &premium.frame})
	{
		PixelRect const upperHalf{frame->purchase.x, frame->purchase.y, frame->purchase.width, frame->purchase.height / 2};
		ASSERT_GT(upperHalf.width, 0);
		EXPECT_GT(countOfColour(*frame->picture, upperHalf, buttonUpper), upperHalf.width * upperHalf.height / 4);
	}
}
