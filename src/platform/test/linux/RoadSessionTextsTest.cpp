// The session's texts and settings on the real program: the zone's "SystemMessage" shows on
// the heads-up display's message line beside the connection indicator's one grade; the menu's
// options page turns the sound off, and the preferences file keeps it.
#include "RoadTestFixture.h"

#include "shared/window/GameWindow.h"
#include "shared/window/HudWindow.h"
#include "shared/window/StatusWindow.h"

#include "shared/core/Crc.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"

#include "starterDataKit/DungeonKitFiles.h"

#include <string>
#include <vector>

using namespace RoadTestNamespace;

namespace RoadSessionTextsTestNamespace
{
	// The zone's message text; the display step below waits until the heads-up display's
	// "systemMessage|text" equals it, and the final check compares against it again.
	std::string const cs_message("The old mill bridge is closed until dawn.");

	// What the heads-up display showed, filled inside a road step and only read after runRoad has
	// returned and the zone's thread has joined.
	struct HudSeen
	{
		std::string messageLine;
		bool messageLineShown = false;
		// Names of the grade controls found visible, in the order they are probed: LatencyLow,
		// LatencyMedium, LatencyHigh, BadConnection.
		std::vector<std::string> gradesShown;
	};

	HudWindow & hudOf(Window & window)
	{
		return static_cast<ClientGameServerWindow &>(window).getHudWindow();
	}

	// The session's zone page can still be empty before the display has loaded, which is why the
	// wait condition below tests it before reading any text.
	std::shared_ptr<UiPage> const & hudPageOf(Window & window)
	{
		return static_cast<ClientGameServerWindow &>(window).getSession()->getZoneUiPage();
	}

	// Schedules a one-finger tap at the rectangle's centre: down on the next frame, up on the one
	// after. For x0=100, x1=200, y0=40, y1=60 the touch lands at (150, 50).
	void tapMiddle(ScriptedInput & input, uint32 const frame, IntRectangle const & place)
	{
		float const x = static_cast<float>(place.getX0() + place.getX1()) / 2.0f;
		float const y = static_cast<float>(place.getY0() + place.getY1()) / 2.0f;
		input.touches(frame + 1, ScriptedInput::H_began, {{1, x, y, InputSink::TP_began}});
		input.touches(frame + 2, ScriptedInput::H_ended, {{1, x, y, InputSink::TP_ended}});
	}
}

using namespace RoadSessionTextsTestNamespace;

TEST_F(RoadTest, theZonesSystemMessageShowsOnTheDisplayWithAConnectionGradeAndTheOptionsPageSavesTheSoundOff)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	// The zone sends every frame in one write and ends; with no patch server and nothing read
	// back, the road alone drives what follows.
	ServerScript login(m_server, nullptr, m_zone, [](TestZoneServer & zone) {
		// The tutorial dungeon, whose display is the kit's heads-up page; then the message.
		std::vector<ZoneFrame> const frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(wireTypeId(DungeonKitFiles::cms_tutorialDungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, Crc::calculate(DungeonKitFiles::cms_tutorialSpawnLocationName), {}, 0, false),
			ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, playerBaselines()), ZoneFrames::systemMessage(cs_message, 0)};
		return zone.getPeer().sendBytes(TestZoneServer::encode(frames));
	});
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);

	// Once the message is in: what the display shows, then a tap on its menu button.
	HudSeen hud;
	bool soundBefore = false;
	// The tap is scheduled from road.getFrame(), so it lands on the frames after this step, once
	// the display has been read.
	road.run("ClientGameServerWindow", [this, &road, &hud, &soundBefore](Window & window) {
		HudWindow & display = hudOf(window);
		hud.messageLine = display.getString(CrcString("systemMessage|text"));
		std::shared_ptr<UiPage> const & page = hudPageOf(window);
		std::shared_ptr<UiControl> const line = page->findControl(CrcString("SystemMessage"));
		hud.messageLineShown = line && line->isVisible(display, std::string());
		for (char const * const grade : {"LatencyLow", "LatencyMedium", "LatencyHigh", "BadConnection"})
			if (std::shared_ptr<UiControl> const control = page->findControl(CrcString(grade)); control && control->isVisible(display, std::string()))
				hud.gradesShown.push_back(grade);
		// Read before any toggle, so it shows that sound starts enabled.
		soundBefore = GameWindow::getSoundEnabled();
		// If no "Menu" control is found, no tap is scheduled and the next step's wait for the
		// "menu" page never holds.
		if (std::shared_ptr<UiControl> const menu = page->findControl(CrcString("Menu")))
			tapMiddle(m_input, road.getFrame(), menu->getPageRectangle());
	}, [](Window & window) { return hudPageOf(window) && hudOf(window).getString(CrcString("systemMessage|text")) == cs_message; });

	// The menu, its options button, the sound toggle.
	road.tap("StatusWindow", "Page_options", [](Window & window) { return static_cast<StatusWindow &>(window).getPageName() == "menu"; });
	road.tap("StatusWindow", "Sound", [](Window & window) { return static_cast<StatusWindow &>(window).getPageName() == "options"; });
	// Starts true so that, if the step never runs, EXPECT_FALSE(soundOffShown) fails.
	bool soundOffShown = true;
	// Waits until the global sound setting is off, then reads what the options page shows for it.
	road.run("StatusWindow", [&soundOffShown](Window & window) {
		StatusWindow & status = static_cast<StatusWindow &>(window);
		soundOffShown = status.getBoolean(CrcString("options|sound"));
	}, [](Window &) { return !GameWindow::getSoundEnabled(); });

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(login.zoneRoadDone);

	EXPECT_EQ(hud.messageLine, cs_message);
	EXPECT_TRUE(hud.messageLineShown);
	// A loopback connection: exactly one grade, the good one.
	EXPECT_EQ(hud.gradesShown, (std::vector<std::string>{"LatencyLow"}));
	EXPECT_TRUE(soundBefore);
	EXPECT_FALSE(soundOffShown);
	// Read after the program has exited, so it holds what was saved.
	std::string const preferences = readWholeFile(documents() + "/preferences.xml");
	// The switch's label, then its value: off.
	std::string const valueTag("<int8 name=\"value\" value=\"");
	// The value tag is searched from the label onward, so it is the value that follows
	// "soundEnabled" rather than an earlier one.
	std::string::size_type const sound = preferences.find("\"soundEnabled\"");
	ASSERT_NE(sound, std::string::npos) << preferences;
	std::string::size_type const value = preferences.find(valueTag, sound);
	ASSERT_NE(value, std::string::npos) << preferences;
	// Compares two characters so the value must be exactly "0" followed by its closing quote; a
	// stored "10" would give "10" and fail.
	EXPECT_EQ(preferences.substr(value + valueTag.size(), 2), "0\"");
}
