// The road on to the inventory: the player enters the kit's newbie dungeon carrying three items
// and some potions, and the zone tells the action points; the heads-up display shows the level,
// the potions and the points; its menu button opens the status screen's menu, whose inventory
// button shows the carried weapons; a tap on the first row and on "Equip" sends the zone an
// equip request for that item.
#include "RoadTestFixture.h"

#include "shared/ui/InventoryUiHelper.h"
#include "shared/window/HudWindow.h"
#include "shared/window/StatusWindow.h"

#include "shared/core/Crc.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"

#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/DungeonKitFiles.h"
#include "testSupport/InventoryBaselines.h"
#include "testSupport/ItemTemplateFile.h"

using namespace RoadTestNamespace;

namespace RoadInventoryTestNamespace
{
	// The carried items: two weapons and a cap, by their ids' last byte.
	struct RoadItem
	{
		char const * file;
		char const * name;
		char const * slot;
		uint32_t number;
	};

	RoadItem const cms_roadItems[] = {
		{"item/road_sword.itm", "Road sword", "mainhand", 1},
		{"item/road_cap.itm", "Road cap", "head", 2},
		{"item/road_axe.itm", "Road axe", "mainhand", 3},
	};

	int32_t const cms_actionPoints = 4;

	// The kit's player with potions and the carried items, its other blocks as the road's.
	std::string carrierBaselines()
	{
		PlayerBaselines player;
		player.name = "Wayfarer";
		player.level = 3;
		player.healthPotions = 5;
		player.manaPotions = 6;
		InventoryBaselines inventory;
		for (RoadItem const & item : cms_roadItems)
			inventory.carried.push_back({InventoryBaselines::makeId(item.number), item.file});
		// The kit's four loadouts, unnamed.
		inventory.loadoutNames.resize(4);
		return baselinesBeforeInventory(player) + inventory.bytes() + baselinesAfterInventory();
	}

	// The player enters the newbie dungeon, whose heads-up page is the kit's, with the items;
	// then the zone tells the action points.
	bool enterCarrying(TestZoneServer & zone)
	{
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(wireTypeId(DungeonKitFiles::cms_tutorialDungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, Crc::calculate(DungeonKitFiles::cms_tutorialSpawnLocationName), {}, 0, false),
			ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, carrierBaselines()),
			ZoneFrames::updateActionPoints(cms_actionPoints, 120)};
		return zone.getPeer().sendBytes(TestZoneServer::encode(frames));
	}

	// What the heads-up display answered once the points had come.
	struct HudSeen
	{
		int32 level = -1;
		int32 healthPotions = -1;
		int32 manaPotions = -1;
		int32 actionPoints = -1;
		int64 secondsToNextPoint = -1;
		std::vector<std::string> controls;
	};

	// What the inventory page listed of the weapons.
	struct InventorySeen
	{
		std::string pageName;
		int32 count = -1;
		std::vector<std::string> names;
		bool listShown = false;
	};

	void tapAt(ScriptedInput & input, uint32 const frame, IntRectangle const & place, float const alongY)
	{
		float const x = static_cast<float>(place.getX0() + place.getX1()) / 2.0f;
		float const y = static_cast<float>(place.getY0()) + alongY;
		input.touches(frame + 1, ScriptedInput::H_began, {{1, x, y, InputSink::TP_began}});
		input.touches(frame + 2, ScriptedInput::H_ended, {{1, x, y, InputSink::TP_ended}});
	}

	class RoadInventoryTest : public RoadTest
	{
	protected:
		void SetUp() override
		{
			RoadTest::SetUp();
			// Before the program starts, so that the baselines name the items by CRC.
			for (RoadItem const & item : cms_roadItems)
			{
				ItemTemplateFile file;
				file.name = item.name;
				file.slots = {item.slot};
				m_kit.writeFile(item.file, file.tree().toIff());
			}
		}

		static HudWindow & hudOf(Window & window)
		{
			return static_cast<ClientGameServerWindow &>(window).getHudWindow();
		}

		static std::shared_ptr<UiPage> const & hudPageOf(Window & window)
		{
			return static_cast<ClientGameServerWindow &>(window).getSession()->getZoneUiPage();
		}
	};
}

using namespace RoadInventoryTestNamespace;

TEST_F(RoadInventoryTest, theDisplayShowsThePotionsAndPointsAndItsMenuLeadsToTheInventoryWhoseEquipReachesTheZone)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, &m_patch, m_zone, &enterCarrying);
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);

	// Once the points have come and the display has counted the potions: what it shows, then a
	// tap on its menu button.
	HudSeen hud;
	road.run("ClientGameServerWindow", [&road, &hud](Window & window) {
		HudWindow & display = hudOf(window);
		hud.level = display.getInteger(CrcString("player|level"));
		hud.healthPotions = display.getInteger(CrcString("inventory|playerHealthPotions"));
		hud.manaPotions = display.getInteger(CrcString("inventory|playerManaPotions"));
		hud.actionPoints = display.getInteger(CrcString("actionPoint|actionPoints"));
		hud.secondsToNextPoint = display.getInterval(CrcString("actionPoint|nextActionPointInterval")).getTotalSeconds();
		std::shared_ptr<UiPage> const & page = hudPageOf(window);
		for (char const * const name : {"Menu", "HealthPotion", "HealthPotionCount", "ManaPotion", "ManaPotionCount", "Level", "Experience", "ActionPoints", "ActionPointCountdown"})
			if (page && page->findControl(CrcString(name)))
				hud.controls.push_back(name);
		road.tapControl(page, "Menu");
	}, [](Window & window) {
		return hudPageOf(window) && hudOf(window).getInteger(CrcString("actionPoint|actionPoints")) == cms_actionPoints && hudOf(window).getInteger(CrcString("inventory|playerHealthPotions")) > 0;
	});

	// The menu, its inventory button, the weapons.
	road.tap("StatusWindow", "Page_inventory", [](Window & window) { return static_cast<StatusWindow &>(window).getPageName() == "menu"; });
	road.tap("StatusWindow", "CategoryMainhand", [](Window & window) { return static_cast<StatusWindow &>(window).getPageName() == "inventory"; });
	InventorySeen inventory;
	road.run("StatusWindow", [this, &road, &inventory](Window & window) {
		StatusWindow & status = static_cast<StatusWindow &>(window);
		inventory.pageName = status.getPageName();
		inventory.count = status.getInteger(CrcString("inventory|categoryItemCount"));
		for (int32 row = 0; row < inventory.count; ++row)
			inventory.names.push_back(status.getString(CrcString("inventory|categoryItemName_" + std::to_string(row))));
		std::shared_ptr<UiControl> const list = status.getPage() ? status.getPage()->findControl(CrcString(ClientGameKitFiles::cms_inventoryListName)) : nullptr;
		inventory.listShown = list && list->isVisible(status, std::string());
		// The first row: an eighth of the list's height from its top is inside it.
		if (list)
			tapAt(m_input, road.getFrame(), list->getPageRectangle(), static_cast<float>(list->getPageRectangle().getY1() - list->getPageRectangle().getY0()) / 16.0f);
	}, [](Window & window) { return static_cast<StatusWindow &>(window).getInventoryUiHelper().getFilter() == Crc::calculate("mainhand"); });
	road.tap("StatusWindow", "Equip", [](Window & window) { return static_cast<StatusWindow &>(window).getInventoryUiHelper().getSelection() == 0; });
	// A few frames for the request to go out.
	road.waitFor("StatusWindow", [frames = 0](Window &) mutable { return ++frames == 3; });

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(login.zoneRoadDone);

	// The display: the player's level and potions from the baselines, the zone's points.
	EXPECT_EQ(hud.level, 3);
	EXPECT_EQ(hud.healthPotions, 5);
	EXPECT_EQ(hud.manaPotions, 6);
	EXPECT_EQ(hud.actionPoints, cms_actionPoints);
	EXPECT_GT(hud.secondsToNextPoint, 100);
	EXPECT_LE(hud.secondsToNextPoint, 120);
	EXPECT_EQ(hud.controls, (std::vector<std::string>{"Menu", "HealthPotion", "HealthPotionCount", "ManaPotion", "ManaPotionCount", "Level", "Experience", "ActionPoints", "ActionPointCountdown"}));

	// The weapons of the baselines, by name, in the inventory's order.
	EXPECT_EQ(inventory.pageName, "inventory");
	EXPECT_TRUE(inventory.listShown);
	EXPECT_EQ(inventory.count, 2);
	EXPECT_EQ(inventory.names, (std::vector<std::string>{"Road axe", "Road sword"}));

	// The first row was the axe: its id went to the zone.
	EXPECT_EQ(login.payloadsOf("ItemEquipRequest"), std::vector<std::string>{InventoryBaselines::makeId(3)});
}
