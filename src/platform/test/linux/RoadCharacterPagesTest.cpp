// The road on to the character pages: the kit's test character holds the first of the kit's
// two achievements and carries a lasting ward from its baselines; the zone puts a second
// lasting effect on it. The status screen's menu leads to the achievements, which mark the held
// one, and to the lasting effects, which list both; ending one sends its request to the zone.
#include "RoadTestFixture.h"

#include "shared/ability/AbilityEffectInterface.h"
#include "shared/window/StatusWindow.h"

#include "shared/core/Crc.h"

#include "starterDataKit/DungeonKitFiles.h"
#include "testSupport/AbilityEffectFile.h"
#include "testSupport/ItemTemplateFile.h"

using namespace RoadTestNamespace;

namespace RoadCharacterPagesTestNamespace
{
	// A lasting effect of the road and the item that names it on the effects page.
	struct RoadEffect
	{
		char const * file;
		char const * item;
		char const * name;
		float duration;
	};

	RoadEffect const cms_ward{"abilityeffect/road_ward.aet", "item/abilityeffect/road_ward.itm", "Road ward", 9000.0f};
	RoadEffect const cms_vigour{"abilityeffect/road_vigour.aet", "item/abilityeffect/road_vigour.itm", "Road vigour", 3600.0f};
	// What is left of the ward when the player enters.
	float const cms_wardSecondsLeft = 7322.0f;

	// The character with the first achievement and the ward, as the zone's login sets it.
	std::string characterBaselines()
	{
		PlayerBaselines player = roadPlayer();
		player.achievements = {Crc::calculate("first_blood")};
		return playerBaselines(player, std::string(1, '\0'), WireBuilder().u16(1).u32(wireTypeId(cms_ward.file)).f32(cms_wardSecondsLeft).bytes());
	}

	// The player enters the newbie dungeon; then the zone puts the vigour on it.
	bool enterWithTheWard(TestZoneServer & zone)
	{
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(wireTypeId(DungeonKitFiles::cms_tutorialDungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, Crc::calculate(DungeonKitFiles::cms_tutorialSpawnLocationName), {}, 0, false),
			ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, characterBaselines()),
			ZoneFrame{"AddAbilityEffect", WireBuilder().u32(cs_playerId).u32(wireTypeId(cms_vigour.file)).bytes()}};
		return zone.getPeer().sendBytes(TestZoneServer::encode(frames));
	}

	// What the achievements page showed of the kit's category.
	struct AchievementsSeen
	{
		std::string pageName;
		int32 count = -1;
		std::vector<std::string> captions;
		std::vector<bool> granted;
		int32 grantedCount = -1;
		int32 grantedPoints = -1;
		std::string selectedName;
		bool selectedGranted = false;
	};

	// What the effects page showed: the count and each row's name and remaining time.
	struct EffectsSeen
	{
		std::string pageName;
		int32 count = -1;
		std::vector<std::string> names;
		std::vector<std::string> durations;
		bool thirdRowShown = true;
	};

	class RoadCharacterPagesTest : public RoadTest
	{
	protected:
		void SetUp() override
		{
			RoadTest::SetUp();
			// Before the program starts, so that the baselines and the zone name them by CRC.
			for (RoadEffect const & effect : {cms_ward, cms_vigour})
			{
				AbilityEffectFile file;
				file.duration = effect.duration;
				file.persistType = "PT_persistCountDownAlways";
				m_kit.writeFile(effect.file, file.tree().toIff());
				ItemTemplateFile item;
				item.name = effect.name;
				m_kit.writeFile(effect.item, item.tree().toIff());
			}
		}

		static StatusWindow & statusOf(Window & window)
		{
			return static_cast<StatusWindow &>(window);
		}

		static size_t effectsOf(Window & window)
		{
			std::shared_ptr<Object> const & player = static_cast<ClientGameServerWindow &>(window).getSession()->getPlayer();
			std::vector<std::shared_ptr<AbilityEffect>> effects;
			if (player)
				GetAbilityEffectsQuery::ask(*player, effects, false);
			return effects.size();
		}
	};
}

using namespace RoadCharacterPagesTestNamespace;

TEST_F(RoadCharacterPagesTest, theMenuShowsTheCharactersAchievementAndLastingEffectsAndEndingOneReachesTheZone)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, &m_patch, m_zone, &enterWithTheWard);
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	// The heads-up display's menu, once the zone's effect has joined the ward.
	openTheMenu(road, [](Window & window) { return effectsOf(window) == 2; });

	// The achievements: the kit's one category, then the held one selected.
	AchievementsSeen achievements;
	road.tap("StatusWindow", "Page_achievements", [](Window & window) { return statusOf(window).getPageName() == "menu"; });
	road.tap("StatusWindow", "CategoryCombat", [](Window & window) { return statusOf(window).getPageName() == "achievements"; });
	road.run("StatusWindow", [&achievements](Window & window) {
		StatusWindow & status = statusOf(window);
		achievements.pageName = status.getPageName();
		achievements.count = status.getInteger(CrcString("status|achievementsNumberOfItems"));
		for (int32 row = 0; row < achievements.count; ++row)
		{
			achievements.captions.push_back(status.getString(CrcString("status|achievementsItemCaption_" + std::to_string(row))));
			achievements.granted.push_back(status.getBoolean(CrcString("status|achievementsItemGranted_" + std::to_string(row))));
		}
		achievements.grantedCount = status.getInteger(CrcString("status|achievementsCurrentCategoryGrantedCount"));
		achievements.grantedPoints = status.getInteger(CrcString("status|achievementsCurrentCategoryGrantedPoints"));
	}, [](Window & window) { return statusOf(window).getInteger(CrcString("status|achievementsNumberOfItems")) == 2; });
	road.run("StatusWindow", [](Window & window) { statusOf(window).processUiEvent(CrcString("status|AchievementsItemSelected_1"), 0.0f); });
	road.run("StatusWindow", [&achievements](Window & window) {
		achievements.selectedName = statusOf(window).getString(CrcString("status|achievementsSelectedItemName"));
		achievements.selectedGranted = showsControl(window, "SelectedGranted");
	}, [](Window & window) { return statusOf(window).getInteger(CrcString("status|achievementsSelectedItemIndex")) == 1; });

	// Back to the menu and on to the lasting effects; the second row's effect ended.
	EffectsSeen effects;
	road.tap("StatusWindow", "Back");
	road.tap("StatusWindow", "Page_abilityeffectdetails", [](Window & window) { return statusOf(window).getPageName() == "menu"; });
	road.run("StatusWindow", [&effects](Window & window) {
		StatusWindow & status = statusOf(window);
		effects.pageName = status.getPageName();
		effects.count = status.getInteger(CrcString("status|abilityEffectDetailsCount"));
		for (int32 row = 0; row < effects.count; ++row)
		{
			effects.names.push_back(status.getString(CrcString("status|abilityEffectDetailsItemName_" + std::to_string(row))));
			effects.durations.push_back(status.getString(CrcString("status|abilityEffectDetailsItemDuration_" + std::to_string(row))));
		}
		effects.thirdRowShown = showsControl(window, "Name_2");
	}, [](Window & window) { return statusOf(window).getPageName() == "abilityeffectdetails" && showsControl(window, "Name_1"); });
	road.tap("StatusWindow", "Remove_1");
	// A few frames for the request to go out.
	road.waitFor("StatusWindow", [frames = 0](Window &) mutable { return ++frames == 3; });
	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(login.zoneRoadDone);

	// By id: "explorer" first, then the held "first_blood" and its ten points.
	EXPECT_EQ(achievements.pageName, "achievements");
	EXPECT_EQ(achievements.count, 2);
	EXPECT_EQ(achievements.captions, (std::vector<std::string>{"Explorer", "First Blood"}));
	EXPECT_EQ(achievements.granted, (std::vector<bool>{false, true}));
	EXPECT_EQ(achievements.grantedCount, 1);
	EXPECT_EQ(achievements.grantedPoints, 10);
	EXPECT_EQ(achievements.selectedName, "First Blood");
	EXPECT_TRUE(achievements.selectedGranted);

	// The ward of the baselines with what was left of it, then the zone's vigour; no third row.
	EXPECT_EQ(effects.pageName, "abilityeffectdetails");
	EXPECT_EQ(effects.count, 2);
	EXPECT_EQ(effects.names, (std::vector<std::string>{cms_ward.name, cms_vigour.name}));
	EXPECT_EQ(effects.durations, (std::vector<std::string>{"2 hours 2 minutes 2 seconds ", "1 hour 0 seconds "}));
	EXPECT_FALSE(effects.thirdRowShown);

	// The player's id and the vigour's file name as its CRC.
	EXPECT_EQ(login.payloadsOf("RemoveAbilityEffect"), std::vector<std::string>{WireBuilder().u32(cs_playerId).u32(wireTypeId(cms_vigour.file)).bytes()});
}
