// The road on to the journal: the player enters the kit's newbie dungeon and the zone server
// grants the kit's default quest. The heads-up display shows the quest's name; its menu button
// opens the status screen's menu, whose journal button shows the quest among the active ones.
#include "RoadTestFixture.h"

#include "shared/window/HudWindow.h"
#include "shared/window/StatusWindow.h"

#include "shared/core/Crc.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"

#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/DungeonKitFiles.h"
#include "starterDataKit/QuestKitFiles.h"

using namespace RoadTestNamespace;

namespace RoadJournalTestNamespace
{
	// The kit's default quest's name.
	char const * const cms_questName = "Quest";

	// The player enters the newbie dungeon, whose heads-up page is the kit's; then the zone
	// grants the default quest.
	bool enterAndGrant(TestZoneServer & zone)
	{
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(wireTypeId(DungeonKitFiles::cms_tutorialDungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, Crc::calculate(DungeonKitFiles::cms_tutorialSpawnLocationName), {}, 0, false),
			ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, playerBaselines()),
			ZoneFrames::questGrant(0, cs_playerId, wireTypeId(QuestKitFiles::cms_defaultQuestName))};
		return zone.getPeer().sendBytes(TestZoneServer::encode(frames));
	}

	// A page's text as a visible control shows it: the label's answer, or empty when the
	// control is missing or hidden.
	struct Shown
	{
		std::string text;
		bool visible = false;
	};

	Shown shownOn(UiParameterInterface & host, std::shared_ptr<UiPage> const & page, char const * const control, char const * const label)
	{
		Shown shown;
		std::shared_ptr<UiControl> const found = page ? page->findControl(CrcString(control)) : nullptr;
		shown.visible = found && found->isVisible(host, std::string());
		shown.text = host.getString(CrcString(label));
		return shown;
	}

	class RoadJournalTest : public RoadTest
	{
	protected:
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

using namespace RoadJournalTestNamespace;

TEST_F(RoadJournalTest, aGrantedQuestShowsOnTheDisplayAndInTheJournalOpenedFromTheMenu)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, &m_patch, m_zone, &enterAndGrant);
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);

	// Once the quest is the current one: the display's quest name, then a tap on its menu.
	Shown onDisplay;
	road.run("ClientGameServerWindow", [&road, &onDisplay](Window & window) {
		onDisplay = shownOn(hudOf(window), hudPageOf(window), "QuestName", "quest|questSelectionName");
		road.tapControl(hudPageOf(window), "Menu");
	}, [](Window & window) { return hudPageOf(window) && hudOf(window).getBoolean(CrcString("quest|questHasSelection")); });

	// The menu's journal button, then the journal's first quest.
	road.tap("StatusWindow", "Page_journal", [](Window & window) { return static_cast<StatusWindow &>(window).getPageName() == "menu"; });
	Shown inJournal;
	Shown secondInJournal;
	std::string pageName;
	road.run("StatusWindow", [&inJournal, &secondInJournal, &pageName](Window & window) {
		StatusWindow & status = static_cast<StatusWindow &>(window);
		pageName = status.getPageName();
		inJournal = shownOn(status, status.getPage(), "Quest_0", "quest|questName_0");
		secondInJournal = shownOn(status, status.getPage(), "Quest_1", "quest|questName_1");
	}, [](Window & window) { return static_cast<StatusWindow &>(window).getPageName() == "journal"; });

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());

	EXPECT_TRUE(onDisplay.visible);
	EXPECT_EQ(onDisplay.text, cms_questName);
	EXPECT_EQ(pageName, "journal");
	EXPECT_TRUE(inJournal.visible);
	EXPECT_EQ(inJournal.text, cms_questName);
	// One quest: the second row is hidden.
	EXPECT_FALSE(secondInJournal.visible);
	EXPECT_EQ(secondInJournal.text, "");
}
