// The road through the lobby: after the character selection the lobby shows the character in
// its scene; the zone server answers the deal of the day (none) and the counts; "Enter town"
// goes through the waiting game window into the town at once; the heads-up display's way back
// returns to the lobby; "Quick join" enters the kit's crypt through its story page; and a
// refused quick join shows its notice, then the host window. Drawn with GL, the lobby's page
// lies over the character's scene, and the waiting page over both while a town entry is pending;
// so does the join page, with the waiting page over it while its list is requested. The world
// map opens from the lobby and by the game window's command, outside a game, in the town and in
// the crypt; each asks the zone server for what its buttons say, leaving a game first. Drawn
// with GL, a drag moves the map's campaigns, which a map opened again shows where they were left.
#include "RoadTestFixture.h"

#include "opengl_ff/OpenGl_FF.h"
#include "shared/core/GameSettings.h"
#include "shared/dungeon/DungeonTemplate.h"
#include "shared/ui/scene/UiScene.h"
#include "shared/window/MapWindow.h"
#include "shared/window/StoryWindow.h"
#include "shared/window/lobby/LobbyGameWindow.h"
#include "shared/window/lobby/LobbyHostWindow.h"
#include "shared/window/lobby/LobbyJoinWindow.h"
#include "shared/window/lobby/LobbyMainWindow.h"

#include "shared/core/Crc.h"

#include "clientTestSupport/SurfacelessGl.h"
#include "starterDataKit/DungeonKitFiles.h"
#include "starterDataKit/SampleKitFiles.h"
#include "starterDataKit/UserInterfaceKitFiles.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>

using namespace RoadTestNamespace;

namespace RoadLobbyTestNamespace
{
	// The lobby tests' own roads of the zone server.
	class LobbyRoads : public LobbyZone
	{
	public:
		using LobbyZone::LobbyZone;

		bool run()
		{
			if (!reachLobby())
				return false;
			// The town, entered at once.
			if (!until("EnterTowne", &m_heard.enterTowne.emplace_back()) || !waitFor(m_heard.lobbyWaiting) || !enter(DungeonKitFiles::cms_townDungeonName))
				return false;
			if (!until("LeaveDungeon") || !answerLobby())
				return false;
			++m_heard.leaves;
			// The crypt, through its story.
			m_heard.gameWindowWaiting = false;
			if (!until("JoinDungeon", &m_heard.joinDungeon.emplace_back()) || !enter(DungeonKitFiles::cms_cryptDungeonName))
				return false;
			if (!until("LeaveDungeon") || !answerLobby())
				return false;
			++m_heard.leaves;
			// A quick join refused: the game is full.
			if (!until("JoinDungeon", &m_heard.joinDungeon.emplace_back()) || !m_zone.send(ZoneFrames::gameJoinResponse(Crc::calculate("game_full"), {{"%NAME%", DungeonKitFiles::cms_cryptDisplayName}})))
				return false;
			m_heard.done = true;
			return true;
		}

		// The lobby answered, then a town entry left pending while the road looks at the lobby.
		bool runUntilTownEntry()
		{
			if (!reachLobby())
				return false;
			if (!until("EnterTowne", &m_heard.enterTowne.emplace_back()) || !waitFor(m_heard.lobbyWaiting))
				return false;
			m_heard.done = true;
			return true;
		}

		// The lobby answered, then the join window's search left pending while the road looks at
		// the window, and answered with the games after.
		bool runUntilJoinListHeld(std::vector<ZoneFrames::JoinableGame> const & games)
		{
			if (!reachLobby() || !until("GetJoinableDungeons", &m_heard.listRequest) || !waitFor(m_heard.joinWaiting) || !m_zone.send(ZoneFrames::joinableDungeons(games)))
				return false;
			m_heard.done = true;
			return true;
		}
		// The lobby answered; asked to host, this server sends the client to a refusing
		// address and then to the second server, which logs the client in, makes the player,
		// hears the request to host, puts the player in the crypt and answers the lobby after
		// the player leaves it.
		bool runHostElsewhere(TestZoneServer & second, LobbyHeard & secondHeard)
		{
			// The crypt is open to the player's character.
			ZoneFrames::DungeonAccess crypt;
			crypt.dungeonId = wireTypeId(DungeonKitFiles::cms_cryptDungeonName);
			if (!reachLobby({ZoneFrames::dungeonAccessDataResponse({crypt})}) || !hostElsewhere({{cg_loopbackIpv4, LoopbackServer::findRefusingPort()}, {cg_loopbackIpv4, second.getPort()}}, second, secondHeard))
				return false;
			m_heard.done = true;
			return true;
		}

		// The lobby answered; the join window's search answered with two games in the crypt;
		// asked to join one, this server sends the client to the second server, which takes the
		// same request, accepts it and puts the player in the crypt.
		bool runJoinElsewhere(TestZoneServer & second, LobbyHeard & secondHeard, std::vector<ZoneFrames::JoinableGame> const & games)
		{
			if (!reachLobby() || !until("GetJoinableDungeons", &m_heard.listRequest) || !m_zone.send(ZoneFrames::joinableDungeons(games)))
				return false;
			if (!until("JoinDungeon", &m_heard.joinDungeon.emplace_back()) || !m_zone.send(ZoneFrames::connectToZoneService({{cg_loopbackIpv4, second.getPort()}})))
				return false;
			LobbyZone there(second, secondHeard);
			if (!takeSwitchedClient(second, secondHeard, m_heard.secondLogin) || !there.until("JoinDungeon", &m_heard.joinDungeon.emplace_back()))
				return false;
			if (!second.send(ZoneFrames::gameJoinResponse(0, {})) || !there.waitFor(secondHeard.gameWindowWaiting))
				return false;
			if (!second.getPeer().sendBytes(TestZoneServer::encode(playerFrames(wireTypeId(DungeonKitFiles::cms_cryptDungeonName)))))
				return false;
			// In the world, the window command that joins a game by its id with a text: the
			// client leaves and asks at once.
			if (!there.waitFor(secondHeard.inWorld) || !second.send(ZoneFrames::showStatusWindow("lobby_join", commandArgument, 0, 0)))
				return false;
			if (!there.until("LeaveDungeon") || !there.until("JoinDungeon", &m_heard.joinDungeon.emplace_back()))
				return false;
			m_heard.done = true;
			return true;
		}

		// Frames up to the first of that kind, its payload kept; the kinds a map sends on its
		// way out noted in order.
		bool untilNoting(char const * const wireName, std::vector<std::string> & noted, std::string * const payload = nullptr)
		{
			WireFrame frame;
			while (next(frame))
			{
				for (char const * const kind : {"LeaveDungeon", "EnterTowne", "JoinDungeon"})
					if (frame.type == wireTypeId(kind))
						noted.push_back(kind);
				if (frame.type == wireTypeId(wireName))
				{
					if (payload)
						*payload = frame.payload;
					return true;
				}
			}
			return false;
		}

		// The game window's map command, once the road saw the flag.
		bool openMapAfter(std::atomic<bool> & flag)
		{
			return waitFor(flag) && m_zone.send(ZoneFrames::showStatusWindow("map", "", 0, 0));
		}

		// The lobby outside a game, answered twice (the map's way back opens it again); the
		// map of the window command there, whose way back asks for the town; in the town, the
		// map's quick join into the crypt; in the crypt, the map's town entry.
		bool runMap()
		{
			if (!reachLobby({}, std::string(16, '\0')) || !answerLobby())
				return false;
			m_heard.gameWindowWaiting = false;
			if (!openMapAfter(m_heard.lobbyAgain) || !untilNoting("EnterTowne", m_heard.mapRequests.emplace_back(), &m_heard.enterTowne.emplace_back()))
				return false;
			if (!waitFor(m_heard.mapWaiting) || !enter(DungeonKitFiles::cms_townDungeonName))
				return false;
			m_heard.mapWaiting = false;
			m_heard.gameWindowWaiting = false;
			if (!openMapAfter(m_heard.inTown) || !untilNoting("JoinDungeon", m_heard.mapRequests.emplace_back(), &m_heard.mapQuickJoin))
				return false;
			if (!waitFor(m_heard.mapWaiting) || !enter(DungeonKitFiles::cms_cryptDungeonName))
				return false;
			m_heard.mapWaiting = false;
			m_heard.gameWindowWaiting = false;
			if (!openMapAfter(m_heard.inCrypt) || !untilNoting("EnterTowne", m_heard.mapRequests.emplace_back(), &m_heard.enterTowne.emplace_back()))
				return false;
			if (!waitFor(m_heard.mapWaiting) || !enter(DungeonKitFiles::cms_townDungeonName))
				return false;
			m_heard.done = true;
			return true;
		}

		// The lobby answered twice (the map's way back opens it again), then the map's quick
		// join left pending while the road looks at the map.
		bool runUntilMapQuickJoin()
		{
			if (!reachLobby() || !answerLobby() || !until("JoinDungeon", &m_heard.mapQuickJoin) || !waitFor(m_heard.mapWaiting))
				return false;
			m_heard.done = true;
			return true;
		}

		std::string commandArgument;
	};

	class RoadLobbyTest : public RoadTest
	{
	};
}

namespace RoadLobbyTestNamespace
{
	int const cms_glWidth = 480;
	int const cms_glHeight = 320;

	// A frame of the lobby, read back before the next one draws, with where the page put the
	// town button and the waiting page its line.
	struct LobbyFrameSeen
	{
		std::optional<Picture> picture;
		PixelRect townButton{0, 0, 0, 0};
		PixelRect waitingLine{0, 0, 0, 0};
	};

	void seeLobbyFrame(Window & window, LobbyFrameSeen & seen)
	{
		LobbyMainWindow & lobby = static_cast<LobbyMainWindow &>(window);
		if (OpenGl_FF::getInstance() != nullptr)
			seen.picture = readBackPicture(cms_glWidth, cms_glHeight);
		seen.townButton = pixelsOfControl(*lobby.getPage(), "EnterTowne");
		if (std::shared_ptr<UiPage> const waiting = lobby.getStaticData()->getWaitingPage())
			seen.waitingLine = pixelsOfControl(*waiting, "Waiting");
	}


	// A frame of the join window, read back before the next one draws, with where its page put
	// the refresh button and the first row's pick, and the waiting page its line.
	struct JoinFrameSeen
	{
		std::optional<Picture> picture;
		PixelRect refreshButton{0, 0, 0, 0};
		PixelRect firstPick{0, 0, 0, 0};
		PixelRect waitingLine{0, 0, 0, 0};
	};

	void seeJoinFrame(Window & window, JoinFrameSeen & seen)
	{
		LobbyJoinWindow & join = static_cast<LobbyJoinWindow &>(window);
		if (OpenGl_FF::getInstance() != nullptr)
			seen.picture = readBackPicture(cms_glWidth, cms_glHeight);
		seen.refreshButton = pixelsOfControl(*join.getPage(), "Refresh");
		seen.firstPick = pixelsOfControl(*join.getPage(), "Pick0");
		if (std::shared_ptr<UiPage> const waiting = join.getStaticData()->getWaitingPage())
			seen.waitingLine = pixelsOfControl(*waiting, "Waiting");
	}

	// The join list the zone server answers: two games in the kit's crypt.
	std::vector<ZoneFrames::JoinableGame> twoCryptGames()
	{
		std::vector<ZoneFrames::JoinableGame> games(2);
		for (size_t i = 0; i < games.size(); ++i)
		{
			games[i].name = i == 0 ? "Willow Run" : "Ash Hollow";
			games[i].dungeonId = wireTypeId(DungeonKitFiles::cms_cryptDungeonName);
			games[i].instanceId = std::string(15, '\0') + static_cast<char>(0x41 + i);
			games[i].level = static_cast<uint8_t>(2 + i);
			games[i].population = static_cast<uint32_t>(1 + i);
		}
		return games;
	}

	// What a map showed as it opened: where it returns to, its selection, whether the player
	// was in a game.
	struct MapSeen
	{
		std::string returnName;
		std::string selected;
		bool inGame = false;
	};

	void seeMap(Window & window, MapSeen & seen)
	{
		MapWindow & map = static_cast<MapWindow &>(window);
		seen.returnName = map.getReturnName();
		seen.selected = map.getSelected().getStdString();
		seen.inGame = map.getSession()->getZoneInstanceId().isValid();
	}

	bool mapWaits(Window & window)
	{
		return static_cast<MapWindow &>(window).isWaiting();
	}

	// The world view with the player in the world of that dungeon.
	RoadDriver::Condition inWorldOf(char const * const dungeon)
	{
		return [dungeon](Window & window) {
			std::shared_ptr<DynamicData> const & session = static_cast<ClientGameServerWindow &>(window).getSession();
			return session->getPlayer() && session->getPlayer()->isInWorld() && session->getDungeonTemplate() && session->getDungeonTemplate()->getName() == CrcString(dungeon);
		};
	}

	// A frame of the map, read back before the next one draws, with where the page put the
	// first campaign's button and the waiting page its line, and the program's pan offset.
	struct MapFrameSeen
	{
		std::optional<Picture> picture;
		PixelRect campaignButton{0, 0, 0, 0};
		PixelRect waitingLine{0, 0, 0, 0};
		int32 panX = 1;
	};

	void seeMapFrame(Window & window, MapFrameSeen & seen)
	{
		MapWindow & map = static_cast<MapWindow &>(window);
		if (OpenGl_FF::getInstance() != nullptr)
			seen.picture = readBackPicture(cms_glWidth, cms_glHeight);
		seen.campaignButton = pixelsOfControl(*map.getPage(), "Category_tutorial");
		if (std::shared_ptr<UiPage> const waiting = map.getStaticData()->getWaitingPage())
			seen.waitingLine = pixelsOfControl(*waiting, "Waiting");
		seen.panX = MapWindow::getPanX();
	}

	bool insideOf(PixelRect const & r, int const x, int const y)
	{
		return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
	}

	// A drag to the left by that many pixels from a point of the map where no control of its
	// own lies (only the dragged area), a step a frame.
	void dragMapLeft(RoadDriver & road, ScriptedInput & input, Window & window, int const distance)
	{
		UiPage const & page = *static_cast<MapWindow &>(window).getPage();
		std::vector<PixelRect> taken;
		for (std::shared_ptr<UiControl> const & control : page.getControls())
			if (control && control->getName() != CrcString(MapWindow::cms_scrollAreaName))
				taken.push_back(pixelsOfControl(page, control->getName().getStdString().c_str()));
		for (char const * const name : {"Category_tutorial", "Category_highlands"})
			taken.push_back(pixelsOfControl(page, name));
		for (int y = 10; y < cms_glHeight; y += 20)
			for (int x = cms_glWidth - 10; x >= distance; x -= 20)
				if (std::none_of(taken.begin(), taken.end(), [x, y, distance](PixelRect const & r) { return insideOf(r, x, y) || insideOf(r, x - distance / 2, y) || insideOf(r, x - distance, y); }))
				{
					float const fx = static_cast<float>(x);
					float const fy = static_cast<float>(y);
					float const step = static_cast<float>(distance) / 2.0f;
					input.touches(road.getFrame() + 1, ScriptedInput::H_began, {{1, fx, fy, InputSink::TP_began}});
					input.touches(road.getFrame() + 2, ScriptedInput::H_moved, {{1, fx - step, fy, InputSink::TP_moved}});
					input.touches(road.getFrame() + 3, ScriptedInput::H_moved, {{1, fx - 2.0f * step, fy, InputSink::TP_moved}});
					input.touches(road.getFrame() + 4, ScriptedInput::H_ended, {{1, fx - 2.0f * step, fy, InputSink::TP_ended}});
					return;
				}
		ADD_FAILURE() << "the map has no free point to drag from";
	}

	class RoadLobbyOnGlTest : public RoadLobbyTest
	{
	protected:
		void SetUp() override
		{
			RoadLobbyTest::SetUp();
			m_renderer = "opengl_ff";
			m_arguments = {"--size", std::to_string(cms_glWidth) + "x" + std::to_string(cms_glHeight)};
		}
	};
}

using namespace RoadLobbyTestNamespace;

TEST_F(RoadLobbyOnGlTest, theLobbyDrawsItsPageOverTheCharactersSceneAndTheWaitingPageOverBothWhileATownEntryIsPending)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	LobbyHeard heard;
	ServerScript login(m_server, nullptr, m_zone, [&heard](TestZoneServer & zone) { return LobbyRoads(zone, heard).runUntilTownEntry(); });
	RoadDriver road(m_input, m_errors);
	signIn(road);
	std::vector<std::pair<std::string, int32>> clusters;
	chooseSecondCluster(road, clusters);

	// Input reaches the window before the road's steps look at it: a state seen at two steps
	// running was the state of the frame drawn between them, which is read back.
	LobbyFrameSeen answered;
	road.run("LobbyMainWindow", [&answered](Window & window) { seeLobbyFrame(window, answered); }, [answeredBefore = false](Window & window) mutable {
		bool const now = lobbyAnswered(window);
		bool const twice = now && answeredBefore;
		answeredBefore = now;
		return twice;
	});
	road.tap("LobbyMainWindow", "EnterTowne");
	LobbyFrameSeen waiting;
	road.run("LobbyMainWindow", [&heard, &waiting](Window & window) {
		seeLobbyFrame(window, waiting);
		heard.lobbyWaiting = true;
	}, [waitingBefore = false](Window & window) mutable {
		bool const now = static_cast<LobbyMainWindow &>(window).isWaiting();
		bool const twice = now && waitingBefore;
		waitingBefore = now;
		return twice;
	});

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(heard.done);
	ASSERT_TRUE(answered.picture.has_value());
	ASSERT_TRUE(waiting.picture.has_value());
	ASSERT_GT(answered.townButton.width, 0);
	ASSERT_GT(waiting.waitingLine.width, 0);

	Rgb const body = rgbOfArgb(SampleKitFiles::cms_bodyBox.color);
	Rgb const buttonUpper = rgbOfArgb(UserInterfaceKitFiles::cms_buttonUpperColor);
	Rgb const white{255, 255, 255};
	PixelRect const whole{0, 0, cms_glWidth, cms_glHeight};
	PixelRect const townUpperHalf{answered.townButton.x, answered.townButton.y, answered.townButton.width, answered.townButton.height / 2};
	// The character stands in the lobby's scene under the page, whose buttons are drawn.
	EXPECT_GT(countOfColour(*answered.picture, whole, body), 0);
	EXPECT_GT(countOfColour(*answered.picture, townUpperHalf, buttonUpper), townUpperHalf.width * townUpperHalf.height / 4);
	// While the town entry is pending, the waiting page's line is written over them both, which
	// are still drawn beneath it.
	EXPECT_GT(countOfColour(*waiting.picture, waiting.waitingLine, white), countOfColour(*answered.picture, waiting.waitingLine, white));
	EXPECT_GT(countOfColour(*waiting.picture, whole, body), 0);
	EXPECT_GT(countOfColour(*waiting.picture, townUpperHalf, buttonUpper), 0);
}

TEST_F(RoadLobbyOnGlTest, theJoinPageDrawsOverTheJoinSceneAndTheWaitingPageOverBothWhileTheListIsRequested)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	std::vector<ZoneFrames::JoinableGame> const games = twoCryptGames();
	LobbyHeard heard;
	ServerScript login(m_server, nullptr, m_zone, [&heard, &games](TestZoneServer & zone) { return LobbyRoads(zone, heard).runUntilJoinListHeld(games); });
	RoadDriver road(m_input, m_errors);
	signIn(road);
	std::vector<std::pair<std::string, int32>> clusters;
	chooseSecondCluster(road, clusters);

	// Where the lobby drew a button the join page has nothing over.
	PixelRect lobbyQuickJoin{0, 0, 0, 0};
	road.run("LobbyMainWindow", [&lobbyQuickJoin](Window & window) { lobbyQuickJoin = pixelsOfControl(*static_cast<LobbyMainWindow &>(window).getPage(), "QuickJoin"); }, &lobbyAnswered);
	road.tap("LobbyMainWindow", "Join");
	// Input reaches the window before the road's steps look at it: a state seen at two steps
	// running was the state of the frame drawn between them, which is read back.
	JoinFrameSeen waiting;
	road.run("LobbyJoinWindow", [&heard, &waiting](Window & window) {
		seeJoinFrame(window, waiting);
		heard.joinWaiting = true;
	}, heldTwice([](Window & window) {
		LobbyJoinWindow & join = static_cast<LobbyJoinWindow &>(window);
		return join.getState() == LobbyJoinWindow::S_listRequested && join.isWaiting();
	}));
	JoinFrameSeen listed;
	road.run("LobbyJoinWindow", [&listed](Window & window) { seeJoinFrame(window, listed); }, heldTwice([](Window & window) {
		LobbyJoinWindow & join = static_cast<LobbyJoinWindow &>(window);
		return !join.isWaiting() && join.getGames().size() == 2 && join.getScene().isFocusVisible();
	}));

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(heard.done);
	ASSERT_TRUE(waiting.picture.has_value());
	ASSERT_TRUE(listed.picture.has_value());
	ASSERT_GT(listed.refreshButton.width, 0);
	ASSERT_GT(listed.firstPick.width, 0);
	ASSERT_GT(waiting.waitingLine.width, 0);
	ASSERT_GT(lobbyQuickJoin.width, 0);

	Rgb const body = rgbOfArgb(SampleKitFiles::cms_bodyBox.color);
	Rgb const buttonUpper = rgbOfArgb(UserInterfaceKitFiles::cms_buttonUpperColor);
	Rgb const white{255, 255, 255};
	PixelRect const whole{0, 0, cms_glWidth, cms_glHeight};
	auto upperHalf = [](PixelRect const & r) { return PixelRect{r.x, r.y, r.width, r.height / 2}; };
	PixelRect const refreshUpper = upperHalf(listed.refreshButton);
	PixelRect const pickUpper = upperHalf(listed.firstPick);
	// The character stands in the join scene under the page, whose buttons are drawn, and the
	// first row's pick once the list is shown.
	EXPECT_GT(countOfColour(*listed.picture, whole, body), 0);
	EXPECT_GT(countOfColour(*listed.picture, refreshUpper, buttonUpper), refreshUpper.width * refreshUpper.height / 4);
	EXPECT_GT(countOfColour(*listed.picture, pickUpper, buttonUpper), pickUpper.width * pickUpper.height / 4);
	// Nothing of the lobby's page is left under the join window's frames.
	PixelRect const quickJoinUpper = upperHalf(lobbyQuickJoin);
	EXPECT_EQ(countOfColour(*listed.picture, quickJoinUpper, buttonUpper), 0);
	EXPECT_EQ(countOfColour(*waiting.picture, quickJoinUpper, buttonUpper), 0);
	// While the list is requested, the waiting page's line is written over the scene and the
	// page, which are still drawn beneath it; no row has a game to pick yet.
	EXPECT_GT(countOfColour(*waiting.picture, waiting.waitingLine, white), countOfColour(*listed.picture, waiting.waitingLine, white));
	EXPECT_GT(countOfColour(*waiting.picture, whole, body), 0);
	EXPECT_GT(countOfColour(*waiting.picture, refreshUpper, buttonUpper), 0);
	EXPECT_LT(countOfColour(*waiting.picture, pickUpper, buttonUpper), pickUpper.width * pickUpper.height / 4);
}

TEST_F(RoadLobbyOnGlTest, theMapDrawsItsPageAtTheStoredOffsetAfterADragAndWhenOpenedAgainAndTheWaitingPageOverIt)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	LobbyHeard heard;
	ServerScript login(m_server, nullptr, m_zone, [&heard](TestZoneServer & zone) { return LobbyRoads(zone, heard).runUntilMapQuickJoin(); });
	// The offset is the program's; a run before this one in the same process may have left one.
	MapWindow::resetPan();
	int const distance = 120;
	RoadDriver road(m_input, m_errors);
	signIn(road);
	std::vector<std::pair<std::string, int32>> clusters;
	chooseSecondCluster(road, clusters);

	// Input reaches the window before the road's steps look at it: a state seen at two steps
	// running was the state of the frame drawn between them, which is read back.
	auto const always = [](Window &) { return true; };
	auto const panned = [distance](Window &) { return MapWindow::getPanX() == -distance; };
	road.tap("LobbyMainWindow", "WorldMap", &lobbyAnswered);
	MapFrameSeen start;
	road.run("MapWindow", [&](Window & window) {
		seeMapFrame(window, start);
		dragMapLeft(road, m_input, window, distance);
	}, heldTwice(always));
	MapFrameSeen moved;
	road.run("MapWindow", [&moved](Window & window) { seeMapFrame(window, moved); }, heldTwice(panned));
	road.tap("MapWindow", "Back");
	road.tap("LobbyMainWindow", "WorldMap", &lobbyAnswered);
	MapFrameSeen reopened;
	road.run("MapWindow", [&reopened](Window & window) { seeMapFrame(window, reopened); }, heldTwice(panned));
	road.tap("MapWindow", "QuickJoin");
	MapFrameSeen waiting;
	road.run("MapWindow", [&heard, &waiting](Window & window) {
		seeMapFrame(window, waiting);
		heard.mapWaiting = true;
	}, heldTwice(&mapWaits));

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(heard.done);
	for (MapFrameSeen const * const seen : {&start, &moved, &reopened, &waiting})
		ASSERT_TRUE(seen->picture.has_value());
	ASSERT_GT(start.campaignButton.width, 0);
	ASSERT_LT(start.campaignButton.width, distance);
	ASSERT_GT(waiting.waitingLine.width, 0);

	// The drag moved the dragged area, campaign button and all, by its length; a map opened
	// again shows it where the last one left it.
	EXPECT_EQ(start.panX, 0);
	EXPECT_EQ(moved.panX, -distance);
	EXPECT_EQ(moved.campaignButton.x, start.campaignButton.x - distance);
	EXPECT_EQ(moved.campaignButton.y, start.campaignButton.y);
	EXPECT_EQ(reopened.campaignButton.x, moved.campaignButton.x);
	EXPECT_EQ(waiting.campaignButton.x, moved.campaignButton.x);

	Rgb const buttonUpper = rgbOfArgb(UserInterfaceKitFiles::cms_buttonUpperColor);
	Rgb const white{255, 255, 255};
	auto upperHalf = [](PixelRect const & r) { return PixelRect{r.x, r.y, r.width, r.height / 2}; };
	PixelRect const before = upperHalf(start.campaignButton);
	PixelRect const after = upperHalf(moved.campaignButton);
	int const quarter = before.width * before.height / 4;
	// Drawn where the offset puts it, and no longer where it was.
	EXPECT_GT(countOfColour(*start.picture, before, buttonUpper), quarter);
	EXPECT_LT(countOfColour(*start.picture, after, buttonUpper), quarter);
	for (MapFrameSeen const * const seen : {&moved, &reopened})
	{
		EXPECT_GT(countOfColour(*seen->picture, after, buttonUpper), quarter);
		EXPECT_LT(countOfColour(*seen->picture, before, buttonUpper), quarter);
	}
	// While the quick join is pending, the waiting page's line is written over the map, which
	// is still drawn beneath it at the offset.
	EXPECT_GT(countOfColour(*waiting.picture, waiting.waitingLine, white), countOfColour(*reopened.picture, waiting.waitingLine, white));
	EXPECT_GT(countOfColour(*waiting.picture, after, buttonUpper), 0);
	EXPECT_EQ(heard.mapQuickJoin, WireBuilder().str("").raw(std::string(16, '\0')).str("").bytes());
}

TEST_F(RoadLobbyTest, fromTheLobbyIntoTheTownAndTheCryptAndBackAndAFullGameRefused)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	LobbyHeard heard;
	ServerScript login(m_server, nullptr, m_zone, [&heard](TestZoneServer & zone) { return LobbyRoads(zone, heard).run(); });
	RoadDriver road(m_input, m_errors);
	signIn(road);
	std::vector<std::pair<std::string, int32>> clusters;
	chooseSecondCluster(road, clusters);

	// The lobby, its requests answered.
	LobbySeen first;
	road.run("LobbyMainWindow", [&first](Window & window) { seeLobby(window, first); }, &lobbyAnswered);
	road.tap("LobbyMainWindow", "EnterTowne");
	bool waitingPageOnTop = false;
	road.run("LobbyMainWindow", [&heard, &waitingPageOnTop](Window & window) {
		waitingPageOnTop = static_cast<LobbyMainWindow &>(window).isWaiting();
		heard.lobbyWaiting = true;
	}, [](Window & window) { return static_cast<LobbyMainWindow &>(window).isWaiting(); });
	bool gameWindowWaited = false;
	road.run("LobbyGameWindow", [&heard, &gameWindowWaited](Window & window) {
		gameWindowWaited = static_cast<LobbyGameWindow &>(window).getSession()->isAwaitingPlayer();
		heard.gameWindowWaiting = true;
	});
	WorldEntered town;
	seeWorldAndLeave(road, town);

	LobbySeen back;
	road.run("LobbyMainWindow", [&back](Window & window) { seeLobby(window, back); }, &lobbyAnswered);
	road.tap("LobbyMainWindow", "QuickJoin");
	road.run("LobbyGameWindow", [&heard](Window &) { heard.gameWindowWaiting = true; });
	std::string storyName;
	std::string storyLine;
	road.run("StoryWindow", [&](Window & window) {
		storyName = static_cast<StoryWindow &>(window).getString(CrcString("story|dungeonName"));
		storyLine = static_cast<StoryWindow &>(window).getString(CrcString("story|dungeonDescription_0"));
	});
	road.tap("StoryWindow", "Continue");
	WorldEntered crypt;
	seeWorldAndLeave(road, crypt);

	LobbySeen again;
	road.run("LobbyMainWindow", [&again](Window & window) { seeLobby(window, again); }, &lobbyAnswered);
	road.tap("LobbyMainWindow", "QuickJoin");
	std::string refusal;
	std::string underNotice;
	road.run("NotifyWindow", [&](Window & window) {
		refusal = static_cast<NotifyWindow &>(window).getText();
		Window const * const followUp = static_cast<NotifyWindow &>(window).getFollowUpWindow();
		underNotice = followUp ? followUp->getName() : std::string();
	});
	road.tap("NotifyWindow", "Ok");
	road.waitFor("LobbyHostWindow");

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();

	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(heard.done);
	// Each lobby asked for the deal, then the counts; its page showed the character and the counts.
	ASSERT_EQ(heard.lobbyRequests.size(), 3u);
	for (std::vector<std::string> const & requests : heard.lobbyRequests)
		EXPECT_EQ(requests, (std::vector<std::string>{"DealOfTheDayRequest", "GlobalMetricsRequest"}));
	for (LobbySeen const * const seen : {&first, &back, &again})
	{
		EXPECT_EQ(seen->name, "Wayfarer");
		EXPECT_TRUE(seen->characterInScene);
		EXPECT_EQ(seen->playerCount, 12);
		EXPECT_EQ(seen->gameCount, 3);
		EXPECT_TRUE(seen->waitingGone);
	}
	// The town: an empty name; the waiting page over the lobby, the game window waiting, the
	// town's world without a story.
	ASSERT_EQ(heard.enterTowne.size(), 1u);
	EXPECT_EQ(heard.enterTowne[0], WireBuilder().str("").bytes());
	EXPECT_TRUE(waitingPageOnTop);
	EXPECT_TRUE(gameWindowWaited);
	EXPECT_EQ(town.dungeon, DungeonKitFiles::cms_townDungeonName);
	EXPECT_TRUE(town.playerInWorld);
	// The crypt: one quick join (two empty strings around the null id), its story, its world.
	ASSERT_EQ(heard.joinDungeon.size(), 2u);
	EXPECT_EQ(heard.joinDungeon[0], WireBuilder().str("").raw(std::string(16, '\0')).str("").bytes());
	EXPECT_EQ(storyName, DungeonKitFiles::cms_cryptDisplayName);
	EXPECT_EQ(storyLine, DungeonKitFiles::cms_cryptDescriptionLines[0]);
	EXPECT_EQ(crypt.dungeon, DungeonKitFiles::cms_cryptDungeonName);
	EXPECT_TRUE(crypt.playerInWorld);
	EXPECT_EQ(heard.leaves, 2u);
	// The refusal: the notice with the game's name, the host window after it.
	EXPECT_EQ(refusal, std::string(DungeonKitFiles::cms_cryptDisplayName) + " is full. Please try another game.");
	EXPECT_EQ(underNotice, "LobbyHostWindow");
	EXPECT_GT(heard.clockAnswers, 0u);
}

TEST_F(RoadLobbyTest, hostingFromTheLobbySwitchesToTheZoneServerItIsSentToAndTheCryptIsPlayedThere)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	LobbyHeard heard;
	LobbyHeard secondHeard;
	TestZoneServer second(getKeys());
	ServerScript login(m_server, nullptr, m_zone, [&](TestZoneServer & zone) { return LobbyRoads(zone, heard).runHostElsewhere(second, secondHeard); });
	RoadDriver road(m_input, m_errors);
	signIn(road);
	std::vector<std::pair<std::string, int32>> clusters;
	chooseSecondCluster(road, clusters);

	road.waitFor("LobbyMainWindow", &lobbyAnswered);
	road.tap("LobbyMainWindow", "Host");
	road.tap("LobbyHostWindow", "CategoryNext");
	std::string category;
	// The kit's campaigns: the tutorial, then the highlands (the town, then the crypt).
	road.run("LobbyHostWindow", [&category](Window & window) { category = static_cast<LobbyHostWindow &>(window).getString(CrcString("host|categoryName")); }, [](Window & window) {
		return static_cast<LobbyHostWindow &>(window).getString(CrcString("host|categoryName")) == "Highlands";
	});
	road.tap("LobbyHostWindow", "Dungeon1");
	std::string chosen;
	bool selectedMark = false;
	bool otherMarked = true;
	road.run("LobbyHostWindow", [&](Window & window) {
		LobbyHostWindow & host = static_cast<LobbyHostWindow &>(window);
		chosen = host.getString(CrcString("host|selectedDungeonName"));
		selectedMark = host.getImage(CrcString("host|dungeonState_1")) != nullptr;
		otherMarked = host.getImage(CrcString("host|dungeonState_0")) != nullptr;
	}, [](Window & window) { return static_cast<LobbyHostWindow &>(window).getString(CrcString("host|selectedDungeonName")) == DungeonKitFiles::cms_cryptDisplayName; });
	road.tap("LobbyHostWindow", "Password");
	road.type("LobbyHostWindow", "pw1");
	road.tap("LobbyHostWindow", "Create");
	// A refused address is given up when its connect time runs out.
	road.waitFor("LobbyHostWindow", [this](Window & window) {
		int const state = static_cast<LobbyHostWindow &>(window).getZoneState();
		if (state == LobbyHostWindow::ZS_connecting)
			m_clock.advanceSeconds(0.5);
		return state >= LobbyHostWindow::ZS_loginSent;
	});
	road.run("LobbyGameWindow", [&secondHeard](Window &) { secondHeard.gameWindowWaiting = true; });
	road.tap("StoryWindow", "Continue");
	WorldEntered crypt;
	seeWorldAndLeave(road, crypt);
	LobbySeen back;
	road.run("LobbyMainWindow", [&back](Window & window) { seeLobby(window, back); }, &lobbyAnswered);

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();

	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(heard.done);
	EXPECT_EQ(category, "Highlands");
	EXPECT_EQ(chosen, DungeonKitFiles::cms_cryptDisplayName);
	EXPECT_TRUE(selectedMark) << "the kit's mark of the chosen dungeon";
	EXPECT_FALSE(otherMarked);
	// The first server was asked to host (0), then left for the second: one report for each
	// address tried.
	EXPECT_EQ(heard.preHost, WireBuilder().u32(0).bytes());
	size_t connecting = 0;
	for (std::string const & line : m_errors.informations())
		connecting += line.find("[ClientProject/LobbyHostWindow] connecting to zone service: 127.0.0.1:") != std::string::npos ? 1 : 0;
	EXPECT_EQ(connecting, 2u);
	// The second server's login carried the first one's fields.
	EXPECT_EQ(heard.secondLogin.installId, login.zoneLogin.installId);
	EXPECT_EQ(heard.secondLogin.deviceId, login.zoneLogin.deviceId);
	EXPECT_EQ(heard.secondLogin.firstIdentifier, login.zoneLogin.firstIdentifier);
	EXPECT_EQ(heard.secondLogin.secondIdentifier, login.zoneLogin.secondIdentifier);
	// Hosted there: the crypt and the typed password; played there and left.
	EXPECT_EQ(heard.hostDungeon, WireBuilder().u32(wireTypeId(DungeonKitFiles::cms_cryptDungeonName)).str("pw1").bytes());
	EXPECT_EQ(crypt.dungeon, DungeonKitFiles::cms_cryptDungeonName);
	EXPECT_TRUE(crypt.playerInWorld);
	EXPECT_EQ(secondHeard.leaves, 1u);
	// The lobby after it asked the second server, which also answered the clock.
	ASSERT_EQ(secondHeard.lobbyRequests.size(), 1u);
	EXPECT_EQ(secondHeard.lobbyRequests[0], (std::vector<std::string>{"DealOfTheDayRequest", "GlobalMetricsRequest"}));
	EXPECT_EQ(back.gameCount, 3);
	EXPECT_GT(secondHeard.clockAnswers, 0u);
}

TEST_F(RoadLobbyTest, joiningAGameFromTheLobbyFollowsItToItsZoneServerWithTheSameRequest)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	std::vector<ZoneFrames::JoinableGame> const games = twoCryptGames();
	LobbyHeard heard;
	LobbyHeard secondHeard;
	TestZoneServer second(getKeys());
	std::string const commandGame = "{00000000-0000-0000-0000-0000000000aa}";
	ServerScript login(m_server, nullptr, m_zone, [&](TestZoneServer & zone) {
		LobbyRoads first(zone, heard);
		first.commandArgument = commandGame + ":hello";
		return first.runJoinElsewhere(second, secondHeard, games);
	});
	RoadDriver road(m_input, m_errors);
	signIn(road);
	std::vector<std::pair<std::string, int32>> clusters;
	chooseSecondCluster(road, clusters);

	road.waitFor("LobbyMainWindow", &lobbyAnswered);
	road.tap("LobbyMainWindow", "Join");
	std::vector<std::string> rows;
	road.run("LobbyJoinWindow", [&rows](Window & window) {
		for (int row = 0; row < 3; ++row)
			rows.push_back(static_cast<LobbyJoinWindow &>(window).getString(CrcString("join|gameName_" + std::to_string(row))));
	}, [](Window & window) { return !static_cast<LobbyJoinWindow &>(window).getString(CrcString("join|gameName_1")).empty(); });
	road.tap("LobbyJoinWindow", "Pick1");
	road.tap("LobbyJoinWindow", "Join", [](Window & window) { return static_cast<LobbyJoinWindow &>(window).getBoolean(CrcString("join|gameSelected")); });
	road.run("LobbyGameWindow", [&secondHeard](Window &) { secondHeard.gameWindowWaiting = true; });
	road.tap("StoryWindow", "Continue");
	WorldEntered crypt;
	road.run("ClientGameServerWindow", [&crypt, &secondHeard](Window & window) {
		std::shared_ptr<DynamicData> const & session = static_cast<ClientGameServerWindow &>(window).getSession();
		crypt.dungeon = session->getDungeonTemplate() ? session->getDungeonTemplate()->getName().getStdString() : std::string();
		crypt.playerInWorld = true;
		secondHeard.inWorld = true;
	}, [](Window & window) {
		std::shared_ptr<DynamicData> const & session = static_cast<ClientGameServerWindow &>(window).getSession();
		return session->getPlayer() && session->getPlayer()->isInWorld();
	});
	// The window command's join window, opened from the world, asks for its game at once.
	road.waitFor("LobbyJoinWindow");

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();

	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(heard.done);
	// The search carried the saved (empty) filters: any name, levels 0 to 1000.
	EXPECT_EQ(heard.listRequest.substr(0, 10), WireBuilder().str("").u32(0).u32(1000).bytes());
	// The two games, by name; the second row's game asked for on both servers alike.
	EXPECT_EQ(rows, (std::vector<std::string>{"Ash Hollow", "Willow Run", ""}));
	ASSERT_EQ(heard.joinDungeon.size(), 3u);
	EXPECT_EQ(heard.joinDungeon[0], WireBuilder().str("").raw(games[0].instanceId).str("").bytes());
	EXPECT_EQ(heard.joinDungeon[1], heard.joinDungeon[0]);
	// The window command's: no password, the game it named, its text.
	std::string const commandId(reinterpret_cast<char const *>(UniqueId(commandGame).getBytes()), 16);
	EXPECT_EQ(heard.joinDungeon[2], WireBuilder().str("").raw(commandId).str("hello").bytes());
	EXPECT_EQ(heard.secondLogin.secondIdentifier, login.zoneLogin.secondIdentifier);
	size_t connecting = 0;
	for (std::string const & line : m_errors.informations())
		connecting += line.find("[ClientProject/LobbyJoinWindow] connecting to zone service: 127.0.0.1:") != std::string::npos ? 1 : 0;
	EXPECT_EQ(connecting, 1u);
	EXPECT_EQ(crypt.dungeon, DungeonKitFiles::cms_cryptDungeonName);
	EXPECT_TRUE(crypt.playerInWorld);
	EXPECT_GT(secondHeard.clockAnswers, 0u);
}

TEST_F(RoadLobbyTest, theMapOpensByItsOriginsItsWayBackAsksForTheTownAndInTheCryptItLeavesForTheHighlandsTown)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	LobbyHeard heard;
	ServerScript login(m_server, nullptr, m_zone, [&heard](TestZoneServer & zone) { return LobbyRoads(zone, heard).runMap(); });
	RoadDriver road(m_input, m_errors);
	signIn(road);
	std::vector<std::pair<std::string, int32>> clusters;
	chooseSecondCluster(road, clusters);

	// From the lobby: the map returns there.
	road.tap("LobbyMainWindow", "WorldMap", &lobbyAnswered);
	MapSeen fromLobby;
	road.run("MapWindow", [&fromLobby](Window & window) { seeMap(window, fromLobby); });
	road.tap("MapWindow", "Back");
	road.run("LobbyMainWindow", [&heard](Window &) { heard.lobbyAgain = true; }, &lobbyAnswered);
	// The window command's map, outside a game: its way back asks for the town and waits.
	MapSeen outside;
	road.run("MapWindow", [&outside](Window & window) { seeMap(window, outside); });
	road.tap("MapWindow", "Back");
	road.run("MapWindow", [&heard](Window &) { heard.mapWaiting = true; }, &mapWaits);
	road.run("LobbyGameWindow", [&heard](Window &) { heard.gameWindowWaiting = true; });
	road.run("ClientGameServerWindow", [&heard](Window &) { heard.inTown = true; }, inWorldOf(DungeonKitFiles::cms_townDungeonName));
	// In the town: quick join.
	MapSeen inTown;
	road.run("MapWindow", [&inTown](Window & window) { seeMap(window, inTown); });
	road.tap("MapWindow", "QuickJoin");
	road.run("MapWindow", [&heard](Window &) { heard.mapWaiting = true; }, &mapWaits);
	road.run("LobbyGameWindow", [&heard](Window &) { heard.gameWindowWaiting = true; });
	road.tap("StoryWindow", "Continue");
	road.run("ClientGameServerWindow", [&heard](Window &) { heard.inCrypt = true; }, inWorldOf(DungeonKitFiles::cms_cryptDungeonName));
	// In the crypt: the highlands' town.
	MapSeen inCrypt;
	road.run("MapWindow", [&inCrypt](Window & window) { seeMap(window, inCrypt); });
	road.tap("MapWindow", "EnterTowne");
	std::string lastMapCategory;
	road.run("MapWindow", [&heard, &lastMapCategory](Window &) {
		lastMapCategory = GameWindow::getLastMapCategory();
		heard.mapWaiting = true;
	}, &mapWaits);
	road.run("LobbyGameWindow", [&heard](Window &) { heard.gameWindowWaiting = true; });
	road.waitFor("ClientGameServerWindow", inWorldOf(DungeonKitFiles::cms_townDungeonName));

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();

	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(heard.done);
	// Opened from the lobby or outside a game, the map selects the table's first campaign; in
	// the town or the crypt, their campaign, which has the town.
	EXPECT_EQ(fromLobby.returnName, "lobby_main");
	EXPECT_EQ(fromLobby.selected, "tutorial");
	EXPECT_EQ(outside.returnName, "");
	EXPECT_EQ(outside.selected, "tutorial");
	EXPECT_FALSE(outside.inGame);
	EXPECT_EQ(inTown.selected, DungeonKitFiles::cms_highlandsCategoryName);
	EXPECT_TRUE(inTown.inGame);
	EXPECT_EQ(inCrypt.returnName, "");
	EXPECT_EQ(inCrypt.selected, DungeonKitFiles::cms_highlandsCategoryName);
	EXPECT_TRUE(inCrypt.inGame);
	// Outside a game the way back asks for the town by an empty name; in a game each map
	// leaves first: the quick join, then the highlands' town, stored for the join windows.
	ASSERT_EQ(heard.mapRequests.size(), 3u);
	EXPECT_EQ(heard.mapRequests[0], std::vector<std::string>{"EnterTowne"});
	EXPECT_EQ(heard.mapRequests[1], (std::vector<std::string>{"LeaveDungeon", "JoinDungeon"}));
	EXPECT_EQ(heard.mapRequests[2], (std::vector<std::string>{"LeaveDungeon", "EnterTowne"}));
	ASSERT_EQ(heard.enterTowne.size(), 2u);
	EXPECT_EQ(heard.enterTowne[0], WireBuilder().str("").bytes());
	EXPECT_EQ(heard.mapQuickJoin, WireBuilder().str("").raw(std::string(16, '\0')).str("").bytes());
	EXPECT_EQ(heard.enterTowne[1], WireBuilder().str(DungeonKitFiles::cms_highlandsCategoryName).bytes());
	EXPECT_EQ(lastMapCategory, DungeonKitFiles::cms_highlandsCategoryName);
	// The lobby asked twice: before the map and when the map's way back opened it again.
	EXPECT_EQ(heard.lobbyRequests.size(), 2u);
}
