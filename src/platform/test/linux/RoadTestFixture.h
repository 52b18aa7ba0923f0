#ifndef INCLUDED_RoadTestFixture_H
#define INCLUDED_RoadTestFixture_H

// The road's servers, script and fixture, shared by the test files that walk the road.
#include "RoadTestKit.h"

#include "shared/game/DynamicData.h"
#include "shared/service/NativeX.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/IntroCutsceneWindow.h"
#include "shared/window/ItemPurchaseConfirmationWindow.h"
#include "shared/window/LoadWindow.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/CreateCharacterWindow.h"
#include "shared/window/SelectClusterWindow.h"
#include "shared/window/lobby/LobbyMainWindow.h"
#include "shared/window/lobby/QuickJoinWindow.h"
#include "shared/ui/scene/UiScene.h"
#include "shared/dungeon/DungeonTemplate.h"
#include "shared/window/ClientGameServerWindow.h"

#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiParameterInterface.h"

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/graphics/Camera.h"
#include "shared/object/Object.h"
#include "shared/world/World.h"

#include "shared/core/Crc.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/setup/SetupClientEngine.h"
#include "shared/player/PlayerProperty.h"
#include "shared/utility/AssetLoader.h"

#include "shared/file/File.h"
#include "shared/file/FileSystem.h"

#include "shared/message/MessageHandler.h"
#include "shared/network/UserAuthConnection.h"
#include "shared/network/ZoneConnection.h"

#include "clientTestSupport/AlLoopbackDevice.h"
#include "clientTestSupport/FrustumProjection.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "clientTestSupport/TestHttpResponder.h"
#include "clientTestSupport/TestLoginServer.h"
#include "clientTestSupport/TestPatchServer.h"
#include "clientTestSupport/TestZoneServer.h"
#include "starterDataKit/ClientPropertyKitFiles.h"
#include "starterDataKit/DungeonKitFiles.h"
#include "starterDataKit/SampleKitFiles.h"
#include "testSupport/DataFileBuilder.h"
#include "starterDataKit/SharedGameKitFiles.h"
#include "testSupport/PakWriter.h"
#include "testSupport/PlayerBaselines.h"
#include "testSupport/QuesterBaselines.h"
#include "testSupport/RsaTestKeyPair.h"
#include "testSupport/StatisticBaselines.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <thread>

namespace RoadTestNamespace
{
	inline RsaTestKeyPair const & getKeys()
	{
		return RsaTestKeyPair::getShared();
	}

	// Where a page put a control, in the picture's pixels; empty without the control.
	inline PixelRect pixelsOfControl(UiPage const & page, char const * const name)
	{
		std::shared_ptr<UiControl> const control = page.findControl(CrcString(name));
		if (!control)
			return PixelRect{0, 0, 0, 0};
		IntRectangle const r = control->getPageRectangle();
		return PixelRect{r.getX0(), r.getY0(), r.getX1() - r.getX0(), r.getY1() - r.getY0()};
	}

	// The pixels within a rectangle (clipped to the picture) of about the colour.
	inline int countOfColour(Picture const & picture, PixelRect const & rectangle, Rgb const & colour)
	{
		int count = 0;
		for (int y = std::max(rectangle.y, 0); y < std::min(rectangle.y + rectangle.height, picture.getHeight()); ++y)
			for (int x = std::max(rectangle.x, 0); x < std::min(rectangle.x + rectangle.width, picture.getWidth()); ++x)
				count += isWithinOneStep(picture.at(x, y), colour) ? 1 : 0;
		return count;
	}

	inline Vector vectorOf(float const (&values)[3])
	{
		return Vector(values[0], values[1], values[2]);
	}

	// The small square around where the view projects the point; none when it does not.
	inline std::optional<PixelRect> spotAt(FrustumProjection const & view, Vector const & point_w)
	{
		std::optional<PixelRect> const pixel = view.projectToPixel(point_w);
		if (!pixel)
			return std::nullopt;
		return PixelRect{pixel->x - 2, pixel->y - 2, 5, 5};
	}

	// The pixels of about the colour in that square (clipped to the picture); -1 when the
	// point is not in view.
	inline int countAround(Picture const & picture, FrustumProjection const & view, Vector const & point_w, Rgb const & colour)
	{
		std::optional<PixelRect> const spot = spotAt(view, point_w);
		return spot ? countOfColour(picture, *spot, colour) : -1;
	}

	// A tap where the world view's camera shows the point; false when it does not show it.
	inline bool tapWhereSeen(RoadDriver & road, Window & window, Vector const & point_w)
	{
		auto const * const camera = dynamic_cast<Camera const *>(static_cast<ClientGameServerWindow &>(window).getSession()->getCamera().get());
		std::optional<PixelRect> const pixel = camera ? FrustumProjection::of(*camera->getFrustum()).projectToPixel(point_w) : std::nullopt;
		if (!pixel)
			return false;
		road.tapAt(static_cast<float>(pixel->x) + 0.5f, static_cast<float>(pixel->y) + 0.5f);
		return true;
	}

	// True once the condition held at this step and the one before: input reaches the window
	// before the road's steps look at it, so such a state was the one of the frame drawn between.
	inline std::function<bool(Window &)> heldTwice(std::function<bool(Window &)> condition)
	{
		return [condition = std::move(condition), before = false](Window & window) mutable {
			bool const now = condition(window);
			bool const twice = now && before;
			before = now;
			return twice;
		};
	}

	inline std::string const cs_status("All realms are open. Welcome back, adventurer!");
	inline std::string const cs_password("road pass 42");
	inline std::string const cs_blurb("The march begins at dawn.");
	inline std::string const cs_news("New: the road goes on to the loading screen.");

	inline std::string idText(UniqueId const & id)
	{
		return std::string(reinterpret_cast<char const *>(id.getBytes()), 16);
	}

	// Whether the named control of the window's page shows now (its visibility asked of the
	// window's answers); false when the page has no such control.
	inline bool showsControl(Window & window, char const * const controlName)
	{
		std::shared_ptr<UiPage> const & page = static_cast<GameWindow &>(window).getPage();
		std::shared_ptr<UiControl> const control = page ? page->findControl(CrcString(controlName)) : std::shared_ptr<UiControl>();
		UiParameterInterface * const answers = dynamic_cast<UiParameterInterface *>(&window);
		return control && answers && control->isVisible(*answers, std::string());
	}

	// The purchase confirmation over the windows, when it is open.
	inline ItemPurchaseConfirmationWindow * findPurchaseConfirmation()
	{
		for (Window * window = WindowManager::getTopWindow(); window; window = window->getNext())
			if (ItemPurchaseConfirmationWindow * const confirmation = dynamic_cast<ItemPurchaseConfirmationWindow *>(window))
				return confirmation;
		return nullptr;
	}

	// A file the kit lacks, which the login server lists and the patch server sends in parts.
	inline char const * const cs_patchedName = "system/road_patch.tab";
	inline std::string const cs_patched("Patched on the road: the march was rerouted past the old mill.");

	// The server's clusters, neither of them in the kit's cluster table ("local").
	inline std::vector<TestLoginServer::Cluster> const cs_clusters{{"north", 0, {{"zm_players", "12"}}}, {"south", 0, {{"zm_players", "3"}}}};
	// The player's object: the kit's player object template, the sample character.
	inline char const * const cs_playerTemplate = SampleKitFiles::cms_playerObjectTemplateName;
	inline uint32_t const cs_playerId = 41;
	// The kit's sample prop, a few units in front of the player (who faces +z), off to the side.
	inline char const * const cs_propTemplate = SampleKitFiles::cms_propObjectTemplateName;
	inline uint32_t const cs_propId = 42;
	inline float const cs_propPosition[3] = {3.0f, 0.0f, 4.0f};

	// The glow that the prop's "_onCreate" plays, in the session's world (the data source's
	// list), when it is there.
	inline std::shared_ptr<ClientEffectObject const> findGlow(DynamicData const & session)
	{
		World const & world = *session.getWorld();
		for (int index = 0; index < world.getNumberOfObjects(3); ++index)
		{
			std::shared_ptr<ClientEffectObject const> const effect = std::dynamic_pointer_cast<ClientEffectObject const>(world.getObject(index, 3));
			if (effect && effect->getObjectTemplateName() == CrcString(SampleKitFiles::cms_glowEffectName))
				return effect;
		}
		return nullptr;
	}

	// The kit player's blocks before its inventory's: the player property's, the motion
	// property's two multipliers and the ability property's (no target, no auto-attack, no
	// ability beyond the template's).
	inline std::string baselinesBeforeInventory(PlayerBaselines const & player)
	{
		return player.bytes() + WireBuilder().f32(1.0f).f32(1.0f).u32(0).u8(0).u16(0).bytes();
	}

	// The kit player's blocks after its inventory's: the skill block (none), the mission
	// progress block given, the goal block (none), the quester's empty lists, the ability
	// effect block given (none unless given), then the statistic property's.
	inline std::string baselinesAfterInventory(std::string const & missions = std::string(1, '\0'), std::string const & effects = WireBuilder().u16(0).bytes())
	{
		return WireBuilder().u8(0).raw(missions).u8(0).bytes() + QuesterBaselines().bytes() + effects + StatisticBaselines().bytes();
	}

	// The player's baselines, unfenced as the zone's login sets it, one block for each property
	// of the template that has baselines, in their order, with the inventory's between them
	// (no private data, the template's own inventory template, nothing equipped).
	inline std::string playerBaselines(PlayerBaselines const & player, std::string const & missions = std::string(1, '\0'), std::string const & effects = WireBuilder().u16(0).bytes())
	{
		return baselinesBeforeInventory(player) + WireBuilder().u8(0).u32(0).u8(0).bytes() + baselinesAfterInventory(missions, effects);
	}

	// The road's own player property: the name given, level 3.
	inline PlayerBaselines roadPlayer(char const * const name = "Wayfarer")
	{
		PlayerBaselines player;
		player.name = name;
		player.level = 3;
		return player;
	}

	inline std::string playerBaselines(char const * const name = "Wayfarer", std::string const & missions = std::string(1, '\0'))
	{
		return playerBaselines(roadPlayer(name), missions);
	}

	// A character of the sample appearance with the given player property template, the
	// default motion, a team (when asked), an ability property without abilities of its own,
	// a target template (when named) and the kit's base statistics; its baselines are the
	// player's, the motion's, the team's, the ability property's and the statistics', in that
	// order.
	inline std::string makeCharacterTemplate(char const * const playerPropertyTemplate, bool const withTeam, char const * const targetTemplate)
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003");
		tree.chunk("APPR").i8(0).str(SampleKitFiles::cms_characterAppearanceName).end();
		tree.form("PROP");
		for (char const * const name : {playerPropertyTemplate, SharedGameKitFiles::cms_motionTemplateName})
			tree.form("NAME").chunk("DATA").str(name).end().end();
		if (withTeam)
			tree.form("TEAM").chunk("0000").end().end();
		tree.form("ABTP").chunk("0001").end().end();
		if (targetTemplate)
			tree.form("NAME").chunk("DATA").str(targetTemplate).end().end();
		tree.form("STAT").form("0001").form("STAT").chunk("0002");
		for (SampleKitFiles::BaseStatistic const & statistic : SampleKitFiles::cms_playerStatistics)
			tree.str(statistic.name).f32(statistic.value);
		tree.end().end().end().end();
		tree.end().end().end();
		return tree.toIff();
	}

	// The kit's training dummy's baselines: its AI property's level, current and maximum health
	// and the invulnerable flag (the target box has none).
	inline std::string trainingDummyBaselines(float const health, float const maximumHealth)
	{
		return WireBuilder().u32(2).f32(health).f32(maximumHealth).u8(0).bytes();
	}

	// An object of the sample character's appearance with the property templates named.
	inline std::string makeSampleCharacterTemplate(std::initializer_list<char const *> const propertyTemplates)
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003");
		tree.chunk("APPR").i8(0).str(SampleKitFiles::cms_characterAppearanceName).end();
		tree.form("PROP");
		for (char const * const name : propertyTemplates)
			tree.form("NAME").chunk("DATA").str(name).end().end();
		tree.end().end().end();
		return tree.toIff();
	}

	// The zone's answer that puts the player into the world: the zone setup (in no dungeon,
	// or the one of that template CRC; in the game of that id, none when it is all zeros), the
	// player and the prop beside it.
	inline std::vector<ZoneFrame> playerFrames(uint32_t const dungeonCrc = 0, std::string const & gameId = ZoneFrames::makeId(0x30))
	{
		return {ZoneFrames::zoneSetup(dungeonCrc, cs_playerId, gameId, false, 0, {}, 0, false), ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, playerBaselines()),
			ZoneFrames::createObject(cs_propId, wireTypeId(cs_propTemplate), cs_propPosition[0], cs_propPosition[1], cs_propPosition[2], 3, std::string())};
	}

	// The account has a character and enters the world.
	inline bool enterWorld(TestZoneServer & zone)
	{
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true)};
		for (ZoneFrame const & frame : playerFrames())
			frames.push_back(frame);
		return zone.getPeer().sendBytes(TestZoneServer::encode(frames));
	}

	// The account has a character and enters the newbie dungeon on the mission, whose one
	// record waits on its timer a minute in, no iteration done; no campaigns.
	inline bool enterTutorialOnTheMission(TestZoneServer & zone, uint32_t const mission)
	{
		std::string const missions = WireBuilder().u8(1).u32(1).u32(mission).u32(0).u8(1).u8(0).u64(60).u16(0).bytes();
		std::vector<ZoneFrame> const frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}),
			ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(wireTypeId(DungeonKitFiles::cms_tutorialDungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, Crc::calculate(DungeonKitFiles::cms_tutorialSpawnLocationName), {}, mission, false),
			ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, playerBaselines("Wayfarer", missions))};
		return zone.getPeer().sendBytes(TestZoneServer::encode(frames));
	}

	// What the zone server heard, and the road's signals to it (set from the program's frames).
	struct LobbyHeard
	{
		std::atomic<bool> lobbyWaiting{false};
		std::atomic<bool> gameWindowWaiting{false};
		std::atomic<bool> inWorld{false};
		std::atomic<bool> joinWaiting{false};
		// Requests of each lobby before its answers: the deal, then the counts.
		std::vector<std::vector<std::string>> lobbyRequests;
		std::vector<std::string> enterTowne;
		std::vector<std::string> joinDungeon;
		// Hosting on another zone server: what the first heard, and the second's login and
		// request.
		std::string preHost;
		TestZoneServer::ZoneLogin secondLogin;
		std::string hostDungeon;
		std::string listRequest;
		size_t leaves = 0;
		size_t clockAnswers = 0;
		bool done = false;
		// The map's road: the road's signals, and the kinds of the requests each map sent
		// (outside a game, in the town, in the crypt) up to the one the server answers.
		std::atomic<bool> lobbyAgain{false};
		std::atomic<bool> mapWaiting{false};
		std::atomic<bool> inTown{false};
		std::atomic<bool> inCrypt{false};
		std::vector<std::vector<std::string>> mapRequests;
		std::string mapQuickJoin;
	};

	// The zone's side: every frame read answers the clock requests open; frames are taken in
	// order.
	class LobbyZone
	{
	public:
		LobbyZone(TestZoneServer & zone, LobbyHeard & heard) :
			m_zone(zone),
			m_heard(heard)
		{
		}

		// The next frame other than a clock request (which is answered), within a bounded wait.
		bool next(WireFrame & frame)
		{
			auto const until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
			while (std::chrono::steady_clock::now() < until)
			{
				if (!m_zone.getPeer().receiveFrame(frame, 20))
					continue;
				if (frame.type != wireTypeId("TimeSyncRequest"))
					return true;
				uint32_t const time = WireParser(frame.payload).u32();
				if (!m_zone.send(ZoneFrames::clockAnswer(time, time)))
					return false;
				++m_heard.clockAnswers;
			}
			return false;
		}

		// Frames up to the first of that kind, its payload kept.
		bool until(char const * const wireName, std::string * const payload = nullptr)
		{
			WireFrame frame;
			while (next(frame))
				if (frame.type == wireTypeId(wireName))
				{
					if (payload)
						*payload = frame.payload;
					return true;
				}
			return false;
		}

		// The lobby's two requests (in the order they came), answered: no deal, then 12 and 3.
		bool answerLobby()
		{
			std::vector<std::string> & requests = m_heard.lobbyRequests.emplace_back();
			WireFrame frame;
			while (requests.size() < 2 && next(frame))
				if (frame.type == wireTypeId("DealOfTheDayRequest"))
					requests.push_back("DealOfTheDayRequest");
				else if (frame.type == wireTypeId("GlobalMetricsRequest"))
					requests.push_back("GlobalMetricsRequest");
			return requests.size() == 2 && m_zone.send(ZoneFrames::dealOfTheDayResponse(0, 0, 0)) && m_zone.send(ZoneFrames::globalMetricsResponse(12, 3));
		}

		// Until the road saw the flag, the clock answered meanwhile.
		bool waitFor(std::atomic<bool> const & flag)
		{
			auto const until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
			WireFrame frame;
			while (!flag && std::chrono::steady_clock::now() < until)
				if (m_zone.getPeer().receiveFrame(frame, 20))
				{
					if (frame.type != wireTypeId("TimeSyncRequest"))
						m_early.push_back(frame.type);
					else
					{
						uint32_t const time = WireParser(frame.payload).u32();
						m_zone.send(ZoneFrames::clockAnswer(time, time));
						++m_heard.clockAnswers;
					}
				}
			return flag;
		}

		// The join accepted; once the game window waits, the zone of that dungeon with the player.
		bool enter(char const * const dungeonName)
		{
			return m_zone.send(ZoneFrames::gameJoinResponse(0, {})) && waitFor(m_heard.gameWindowWaiting) && m_zone.getPeer().sendBytes(TestZoneServer::encode(playerFrames(wireTypeId(dungeonName))));
		}

		// The clock requests the zone login took.
		bool answerClockRequestsOfTheLogin()
		{
			for (uint32_t const time : m_zone.getClockRequestTimes())
			{
				if (!m_zone.send(ZoneFrames::clockAnswer(time, time)))
					return false;
				++m_heard.clockAnswers;
			}
			return true;
		}

		// The clock requests the zone login took, answered first; the account's character, the
		// login's success and the player; then the lobby's requests.
		bool reachLobby(std::vector<ZoneFrame> const & extraFrames = {}, std::string const & gameId = ZoneFrames::makeId(0x30))
		{
			if (!answerClockRequestsOfTheLogin())
				return false;
			std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, false)};
			for (ZoneFrame const & frame : playerFrames(0, gameId))
				frames.push_back(frame);
			frames.insert(frames.end(), extraFrames.begin(), extraFrames.end());
			return m_zone.getPeer().sendBytes(TestZoneServer::encode(frames)) && answerLobby();
		}

		// Asked to host, this server sends the client to the addresses, the last of them the
		// second server's, which logs the client in, makes the player, hears the request to
		// host, puts the player in the crypt and answers the lobby after the player leaves it.
		bool hostElsewhere(std::vector<ZoneFrames::Address> const & addresses, TestZoneServer & second, LobbyHeard & secondHeard)
		{
			if (!until("PreHostDungeon", &m_heard.preHost) || !m_zone.send(ZoneFrames::connectToZoneService(addresses)))
				return false;
			LobbyZone there(second, secondHeard);
			if (!takeSwitchedClient(second, secondHeard, m_heard.secondLogin) || !there.until("HostDungeon", &m_heard.hostDungeon))
				return false;
			if (!there.waitFor(secondHeard.gameWindowWaiting) || !second.getPeer().sendBytes(TestZoneServer::encode(playerFrames(wireTypeId(DungeonKitFiles::cms_cryptDungeonName)))))
				return false;
			if (!there.until("LeaveDungeon") || !there.answerLobby())
				return false;
			++secondHeard.leaves;
			return true;
		}


		// The second server's side of a switch: the client accepted, its login taken, the clock
		// answered, the account's character, the login's success and the player.
		static bool takeSwitchedClient(TestZoneServer & second, LobbyHeard & secondHeard, TestZoneServer::ZoneLogin & login)
		{
			auto const idle = [] {};
			if (!second.acceptClient(idle) || !second.receiveZoneLogin(login, idle))
				return false;
			for (uint32_t const time : second.getClockRequestTimes())
			{
				if (!second.send(ZoneFrames::clockAnswer(time, time)))
					return false;
				++secondHeard.clockAnswers;
			}
			std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, false)};
			for (ZoneFrame const & frame : playerFrames())
				frames.push_back(frame);
			return second.getPeer().sendBytes(TestZoneServer::encode(frames));
		}

	protected:
		TestZoneServer & m_zone;
		LobbyHeard & m_heard;
		std::vector<uint32_t> m_early;
	};

	struct LobbySeen
	{
		std::string name;
		bool characterInScene = false;
		int32 playerCount = -1;
		int32 gameCount = -1;
		bool waitingGone = false;
	};

	inline void seeLobby(Window & window, LobbySeen & seen)
	{
		LobbyMainWindow & lobby = static_cast<LobbyMainWindow &>(window);
		seen.name = lobby.getString(CrcString("lobby|selectedCharacterName"));
		// The kit's lobby scene stands a copy of the player.
		std::shared_ptr<Object> const & copy = lobby.getScene().getFocusCopy();
		seen.characterInScene = lobby.getScene().isFocusVisible() && copy && copy->getObjectTemplateName().getStdString() == cs_playerTemplate;
		seen.playerCount = lobby.getInteger(CrcString("lobby|playerCount"));
		seen.gameCount = lobby.getInteger(CrcString("lobby|gameCount"));
		seen.waitingGone = !lobby.isWaiting();
	}

	inline bool lobbyAnswered(Window & window)
	{
		LobbyMainWindow & lobby = static_cast<LobbyMainWindow &>(window);
		return lobby.getSession()->getPlayer() && !lobby.isWaiting() && lobby.getInteger(CrcString("lobby|gameCount")) == 3;
	}

	struct WorldEntered
	{
		std::string dungeon;
		bool playerInWorld = false;
	};

	// The login, patch and zone servers' side of the road, on a thread of their own: the
	// account window's check; with a patch, the connecting window's login answered with a file
	// to fetch, the patch window's request for the patch servers and its download; the login
	// (after the reset, when the file is in place), answered with the clusters; the chosen
	// cluster's zone service; the zone login; the zone's own part of the road; then every frame
	// the client sends until it closes.
	struct ServerScript
	{
		typedef std::function<bool(TestZoneServer &)> ZoneRoad;

		// With an install id, each login gives it to the client after the login status.
		ServerScript(TestLoginServer & server, TestPatchServer * patch, TestZoneServer & zone, ZoneRoad const & zoneRoad, int32_t const installIdGiven = 0) :
			installId(installIdGiven),
			thread([this, &server, patch, &zone, zoneRoad] { run(server, patch, zone, zoneRoad); })
		{
		}

		// The patch lists and fetches the given file instead of the road's own, in the given
		// number of part requests.
		ServerScript(TestLoginServer & server, TestPatchServer * patch, TestZoneServer & zone, ZoneRoad const & zoneRoad, std::string const & fileName, std::string const & fileBytes, int const partRequestsGiven) :
			patchedName(fileName),
			patchedBytes(fileBytes),
			partRequests(partRequestsGiven),
			installId(0),
			thread([this, &server, patch, &zone, zoneRoad] { run(server, patch, zone, zoneRoad); })
		{
		}

		void run(TestLoginServer & server, TestPatchServer * const patch, TestZoneServer & zone, ZoneRoad const & zoneRoad)
		{
			auto const idle = [] {};
			auto const giveInstallId = [this, &server] {
				deviceReports.push_back(server.getDeviceReport());
				return installId == 0 || server.send("ClientInstallIdMessage", TestLoginServer::installIdMessage(installId, 0x2545F491u));
			};
			std::vector<TestLoginServer::FileEntry> files;
			checked = server.acceptClient(idle, LoopbackServer::cms_startUpMilliseconds) && server.runCheck(idle, true, 0, codeVersion) && server.getPeer().waitForClose();
			bool ready = checked;
			if (patch)
			{
				files.resize(1);
				files[0].name = patchedName;
				files[0].crc = TestLoginServer::dataCrc(patchedBytes);
				files[0].length = static_cast<uint32_t>(patchedBytes.size());
				listed = checked && server.acceptClient(idle) && server.runCheck(idle, true, 0, codeVersion) && giveInstallId() && server.receiveCredentials(credentials, idle) && server.send("UserAuthenticateSuccess_0001", TestLoginServer::authenticateSuccess(62020, files, accountId, false));
				// Three parts: the file's response carries the first, each of two requests one more.
				patched = listed && server.receivePatchAddressRequest(idle) && server.send("PatchServerAddressResponse", TestLoginServer::patchServerAddresses({{cg_loopbackIpv4, patch->getPort()}})) && patch->acceptClient(idle) && patch->serve([this, patch] { return patch->getPartRequests() == partRequests; }, idle);
				ready = patched;
			}
			loggedIn = ready && server.acceptClient(idle) && server.runCheck(idle, true, 0, codeVersion) && giveInstallId() && server.receiveCredentials(credentialsAfterPatch, idle) && server.send("UserAuthenticateSuccess_0001", TestLoginServer::authenticateSuccess(62020, files, accountId, cs_clusters, false));
			ZoneFrame const zoneService = ZoneFrames::connectToZoneService({{cg_loopbackIpv4, zone.getPort()}});
			chosen = loggedIn && server.receiveChooseCluster(chosenCluster, idle) && server.send(zoneService.wireName, zoneService.payload);
			zoneLoggedIn = chosen && zone.acceptClient(idle) && zone.receiveZoneLogin(zoneLogin, idle);
			zoneRoadDone = zoneLoggedIn && zoneRoad(zone);
			// Until the client closes, the clock requests left out.
			WireFrame frame;
			while (zoneLoggedIn && zone.getPeer().receiveFrame(frame))
				if (frame.type != wireTypeId("TimeSyncRequest"))
				{
					zoneFramesAfter.push_back(frame.type);
					zoneFramesAfterWhole.push_back(frame);
				}
		}

		size_t countAfter(char const * const wireName) const
		{
			return static_cast<size_t>(std::count(zoneFramesAfter.begin(), zoneFramesAfter.end(), wireTypeId(wireName)));
		}

		std::string const accountId = std::string("road-account-id!", 16);
		bool checked = false;
		bool listed = false;
		bool patched = false;
		bool loggedIn = false;
		bool chosen = false;
		bool zoneLoggedIn = false;
		bool zoneRoadDone = false;
		uint32_t codeVersion = 0;
		TestLoginServer::Credentials credentials;
		// The login that leads on (after the patch, when there is one).
		TestLoginServer::Credentials credentialsAfterPatch;
		std::string chosenCluster;
		TestZoneServer::ZoneLogin zoneLogin;
		std::vector<uint32_t> zoneFramesAfter;
		// The same frames with their payloads.
		std::vector<WireFrame> zoneFramesAfterWhole;

		// The payloads of the frames of that name among them, in order.
		std::vector<std::string> payloadsOf(char const * const wireName) const
		{
			std::vector<std::string> payloads;
			for (WireFrame const & frame : zoneFramesAfterWhole)
				if (frame.type == wireTypeId(wireName))
					payloads.push_back(frame.payload);
			return payloads;
		}
		// The file the patch lists and fetches.
		std::string const patchedName = cs_patchedName;
		std::string const patchedBytes = cs_patched;
		int const partRequests = 2;
		int32_t const installId;
		// The device report of each login, in order.
		std::vector<TestLoginServer::DeviceReport> deviceReports;
		std::thread thread;
	};

	// What the zone server read of the character creation.
	struct Creation
	{
		size_t nameRequests = 0;
		bool read = false;
		int32_t classIndex = -1;
		std::vector<std::pair<std::string, int32_t>> customizations;
		std::string name;
	};

	// The names the zone generates, one per request.
	inline std::vector<std::string> const cs_generatedNames{"Roadwarden", "Milestone"};

	// The account has no character: an empty list, then the login that would enter the world.
	// The creation window asks for a generated name as it opens and once more on the player's
	// tap, then sends the request (the class's index, one option per customisation category,
	// the name), which the zone answers with the new player.
	inline bool createCharacter(TestZoneServer & zone, Creation & created)
	{
		auto const idle = [] {};
		if (!zone.getPeer().sendBytes(TestZoneServer::encode({ZoneFrames::characterList(-1, std::string(16, '\0'), {}), ZoneFrames::loginSuccess(false, true)})))
			return false;
		WireFrame frame;
		while (zone.receiveFrame(frame, idle) && frame.type == wireTypeId("CharacterNameRequest") && frame.payload == std::string(8, '\0') && created.nameRequests < cs_generatedNames.size())
			if (!zone.send(ZoneFrames::characterNameResponse(cs_generatedNames[created.nameRequests++])))
				return false;
		if (frame.type != wireTypeId("CreateCharacter"))
			return false;
		WireParser fields(frame.payload);
		created.classIndex = static_cast<int32_t>(fields.u32());
		uint16_t const count = fields.u16();
		for (uint16_t i = 0; i < count && fields.ok(); ++i)
		{
			std::string const category = fields.str();
			created.customizations.emplace_back(category, static_cast<int32_t>(fields.u32()));
		}
		created.name = fields.str();
		created.read = fields.ok() && fields.remaining() == 0;
		return created.read && zone.getPeer().sendBytes(TestZoneServer::encode(playerFrames()));
	}

	// The road laid out as an install: the kit's idle lives in an installed directory searched
	// below a pak that the patch delivers into Caches. The copy in the working directory, which
	// is searched before every configured location, must go once the program has started (its
	// start-up check wants the whole kit there).
	inline char const * const cs_installedDirectory = "installed";
	inline char const * const cs_patchPakName = "sample_patch.pak";
	inline size_t const cs_patchPartSize = 24;

	// Writes the installed idle into the kit and gives the patch server the pak holding the
	// patched idle (its bytes kept in pakBytes); answers the configuration entries.
	inline std::vector<std::string> layOutAsAnInstall(TestDataKit & kit, TestPatchServer & patch, std::string const & patchedIdle, std::string & pakBytes)
	{
		kit.writeFile(std::string(cs_installedDirectory) + "/" + SampleKitFiles::cms_characterIdleName, SampleKitFiles::makeCharacterIdle(SampleKitFiles::cms_idleShoulderRotation));
		PakWriter pak;
		pak.add(SampleKitFiles::cms_characterIdleName, patchedIdle, PakWriter::S_lzma);
		pakBytes = pak.write();
		patch.addFile(cs_patchPakName, pakBytes);
		patch.setPartSize(cs_patchPartSize);
		return {"[SharedEngine/FileSystem]", std::string("searchPath1=") + cs_installedDirectory, std::string("searchPak2=") + cs_patchPakName};
	}

	// The part requests of the pak: the file's response carries the first part, each request one more.
	inline int patchPartRequests(std::string const & pakBytes)
	{
		return static_cast<int>((pakBytes.size() + cs_patchPartSize - 1) / cs_patchPartSize) - 1;
	}

	// What the cluster page showed: the rows shown (by their name control), the population of
	// each, and the rows marked chosen before and after the tap on the second.
	struct ClusterPageSeen
	{
		std::vector<std::string> rows;
		std::vector<std::string> populations;
		std::vector<std::string> chosenBefore;
		std::vector<std::string> chosenAfter;
	};

	inline std::vector<std::string> shownOf(Window & window, char const * const prefix)
	{
		std::vector<std::string> shown;
		for (int row = 0; row < 4; ++row)
			if (showsControl(window, (prefix + std::to_string(row)).c_str()))
				shown.push_back(prefix + std::to_string(row));
		return shown;
	}

	// What the road saw of the world view.
	struct WorldSeen
	{
		uint32 frame = 0;
		bool drawnOnce = false;
		bool playerInWorld = false;
		int32 playerId = 0;
		std::string playerTemplate;
		// From the player property's baselines.
		std::string playerName;
		std::string lastCluster;
		int32 installId = 0;
		std::string deviceId;
	};

	class RoadTest : public ClientRunTest
	{
	protected:
		// A backstop only: the road closes the program when its script has run or a step has
		// given up, which on a loaded machine can take more frames than on a quiet one.
		static constexpr char const * cms_frameLimit = "100000";

		void SetUp() override
		{
			ClientRunTest::SetUp();
			m_kit.writeFile(RsaTestKeyPair::getPublicKeyFileName(62020), getKeys().getPublicKeyDer());
			m_patch.addFile(cs_patchedName, cs_patched);
			m_patch.setPartSize(24);
		}

		std::vector<std::string> serverArguments(uint16_t const webPort) const
		{
			return {"[ClientProject/GameWindow]", "authServerAddress=127.0.0.1", "authServerPort=" + std::to_string(m_server.getPort()), "webServerAddress=127.0.0.1", "webServerPort=" + std::to_string(webPort)};
		}

		// The program on the servers, the script started; its exit status.
		int runRoad(RoadDriver & road, uint16_t const webPort, ClientApplication::Hooks hooks = ClientApplication::Hooks())
		{
			return runRoad(road, m_input, webPort, hooks);
		}

		int runRoad(RoadDriver & road, ScriptedInput & input, uint16_t const webPort, ClientApplication::Hooks hooks)
		{
			road.start();
			hooks.input = &input;
			std::vector<std::string> arguments{"--frames", cms_frameLimit};
			arguments.insert(arguments.end(), m_arguments.begin(), m_arguments.end());
			std::vector<std::string> const servers = serverArguments(webPort);
			arguments.insert(arguments.end(), servers.begin(), servers.end());
			return run(arguments, hooks);
		}

		// The program in a process of its own on the servers that `startServers` starts in
		// this one after the fork (answering the web server's port); its exit status, or what
		// `answer` makes of it in the child, where whatever the road's steps saw stays.
		int runRoadInChild(RoadDriver & road, ScriptedInput & input, std::function<uint16_t()> const & startServers, std::function<int(int)> const & answer, ClientApplication::Hooks hooks = ClientApplication::Hooks())
		{
			road.start();
			hooks.input = &input;
			return runInChild([this, &startServers] {
				std::vector<std::string> arguments{"--frames", cms_frameLimit};
				std::vector<std::string> const servers = serverArguments(startServers());
				arguments.insert(arguments.end(), servers.begin(), servers.end());
				return arguments;
			}, hooks, answer);
		}

		// The account window's sign-in with the road's name (unless the window kept it from
		// the run before) and password, remembered when asked.
		static void signIn(RoadDriver & road, bool const nameKept = false, bool const remember = false)
		{
			road.waitFor("AccountWindow", [](Window & window) { return static_cast<AccountWindow &>(window).getStatus() == AccountWindow::S_loginAllowed; });
			if (!nameKept)
			{
				road.tap("AccountWindow", "Name");
				road.type("AccountWindow", "road@example.com");
			}
			road.tap("AccountWindow", "EnterPassword", [](Window & window) { return !static_cast<AccountWindow &>(window).isTextInputPending(); });
			road.type("AccountWindow", cs_password.c_str());
			if (remember)
				road.tap("AccountWindow", "RememberPassword", [](Window & window) { return !static_cast<AccountWindow &>(window).isTextInputPending(); });
			// The page shows the remember switch's state beside it.
			road.tap("AccountWindow", "Login", [remember](Window & window) {
				return static_cast<AccountWindow &>(window).getBoolean(CrcString("account|rememberPassword")) == remember && showsControl(window, remember ? "PasswordRemembered" : "PasswordNotRemembered")
					&& !showsControl(window, remember ? "PasswordNotRemembered" : "PasswordRemembered") && static_cast<AccountWindow &>(window).getBoolean(CrcString("account|loginCredentialsValid"));
			});
		}

		// The cluster window: what it shows (name and status, in order), then a tap on the
		// second cluster and "Continue".
		static void chooseSecondCluster(RoadDriver & road, std::vector<std::pair<std::string, int32>> & shown, ClusterPageSeen * const page = nullptr)
		{
			road.run("SelectClusterWindow", [&shown, page](Window & window) {
				for (SelectClusterWindow::ClusterEntry const & entry : static_cast<SelectClusterWindow &>(window).getClusters())
					shown.emplace_back(entry.info->name.getStdString(), entry.status);
				if (!page)
					return;
				page->rows = shownOf(window, "Name");
				for (size_t row = 0; row < page->rows.size(); ++row)
					page->populations.push_back(static_cast<SelectClusterWindow &>(window).getString(CrcString(("selectCluster|property:zm_pop_cat_" + std::to_string(row)).c_str())));
				page->chosenBefore = shownOf(window, "Chosen");
			});
			road.tap("SelectClusterWindow", "Select1");
			road.tap("SelectClusterWindow", "Continue", [page](Window & window) {
				if (static_cast<SelectClusterWindow &>(window).getSelectedIndex() != 1)
					return false;
				if (page)
					page->chosenAfter = shownOf(window, "Chosen");
				return true;
			});
		}

		// The creation window: the name generated as it opened, another on a tap, then one typed
		// in lower case, which gets its capital ("Marchwarden"); then "Create".
		static void createTheCharacter(RoadDriver & road)
		{
			road.tap("CreateCharacterWindow", "GenerateName", [](Window & window) { return static_cast<CreateCharacterWindow &>(window).getName() == cs_generatedNames[0]; });
			road.tap("CreateCharacterWindow", "EnterName", [](Window & window) { return static_cast<CreateCharacterWindow &>(window).getName() == cs_generatedNames[1]; });
			road.type("CreateCharacterWindow", "marchwarden");
			road.tap("CreateCharacterWindow", "Create", [](Window & window) { return static_cast<CreateCharacterWindow &>(window).getName() == "Marchwarden"; });
		}

		// The world view with the player; then, after the frame it drew, what it shows.
		static void reachWorld(RoadDriver & road, WorldSeen & seen)
		{
			road.run("ClientGameServerWindow", [&road, &seen](Window &) { seen.frame = road.getFrame(); }, [](Window & window) { return static_cast<ClientGameServerWindow &>(window).getSession()->getPlayer() != nullptr; });
			road.run("ClientGameServerWindow", [&road, &seen](Window & window) {
				seen.drawnOnce = road.getFrame() > seen.frame;
				std::shared_ptr<Object> const & player = static_cast<ClientGameServerWindow &>(window).getSession()->getPlayer();
				seen.playerInWorld = player && player->isInWorld();
				seen.playerId = player ? player->getNetworkId() : 0;
				seen.playerTemplate = player ? player->getObjectTemplateName().getStdString() : std::string();
				if (PlayerProperty * const property = player ? PlayerProperty::find(*player) : nullptr)
					seen.playerName = property->getName();
				seen.lastCluster = GameWindow::getLastCluster();
				seen.installId = GameWindow::getInstallId();
				seen.deviceId = GameWindow::getDeviceId();
			});
		}

		// The sign-in, the second cluster and the world, with the player in it.
		static void signInToTheWorld(RoadDriver & road, std::vector<std::pair<std::string, int32>> & clusters, WorldSeen & world)
		{
			signIn(road);
			chooseSecondCluster(road, clusters);
			reachWorld(road, world);
		}

		// A tap on the heads-up display's menu once its page is there and the condition holds.
		static void openTheMenu(RoadDriver & road, RoadDriver::Condition const & ready)
		{
			road.run("ClientGameServerWindow", [&road](Window & window) { road.tapControl(static_cast<ClientGameServerWindow &>(window).getSession()->getZoneUiPage(), "Menu"); }, [ready](Window & window) {
				return static_cast<ClientGameServerWindow &>(window).getSession()->getZoneUiPage() && ready(window);
			});
		}

	protected:
		// In the world view with the player: what it holds; then a tap on the heads-up page's
		// way back to the lobby.
		void seeWorldAndLeave(RoadDriver & road, WorldEntered & seen)
		{
			road.run("ClientGameServerWindow", [this, &road, &seen](Window & window) {
				std::shared_ptr<DynamicData> const & session = static_cast<ClientGameServerWindow &>(window).getSession();
				seen.dungeon = session->getDungeonTemplate() ? session->getDungeonTemplate()->getName().getStdString() : std::string();
				seen.playerInWorld = session->getPlayer() && session->getPlayer()->isInWorld();
				std::shared_ptr<UiControl> const control = session->getZoneUiPage()->findControl(CrcString("ExitToLobby"));
				IntRectangle const place = control->getPageRectangle();
				float const x = static_cast<float>(place.getX0() + place.getX1()) / 2.0f;
				float const y = static_cast<float>(place.getY0() + place.getY1()) / 2.0f;
				m_input.touches(road.getFrame() + 1, ScriptedInput::H_began, {{1, x, y, InputSink::TP_began}});
				m_input.touches(road.getFrame() + 2, ScriptedInput::H_ended, {{1, x, y, InputSink::TP_ended}});
			}, [](Window & window) {
				std::shared_ptr<DynamicData> const & session = static_cast<ClientGameServerWindow &>(window).getSession();
				return session->getPlayer() && session->getPlayer()->isInWorld() && session->getZoneUiPage() && session->getZoneUiPage()->findControl(CrcString("ExitToLobby"));
			});
		}

		// A step condition that holds at its given frame, each frame a tenth of a second on
		// the injected clock.
		RoadDriver::Condition afterFrames(int const count)
		{
			return [this, count, frames = 0](Window &) mutable {
				m_clock.advanceSeconds(0.1);
				return ++frames == count;
			};
		}

		ScriptedInput m_input;
		TestLoginServer m_server{getKeys()};
		TestPatchServer m_patch;
		TestZoneServer m_zone{getKeys()};
		// Given to every run before the servers' entries (a window size, say).
		std::vector<std::string> m_arguments;
	};
	// What the frames rendered on the loopback device: one main-loop frame's worth of its mix each.
	struct SoundHeard
	{
		std::vector<float> levels;
		// The frame (an index into levels) of the tap.
		size_t tapped = 0;
	};

	inline float loudestBetween(std::vector<float> const & levels, size_t const from, size_t const to)
	{
		float loudest = 0.0f;
		for (size_t frame = from; frame < std::min(to, levels.size()); ++frame)
			loudest = std::max(loudest, levels[frame]);
		return loudest;
	}

	// The program with a sound device: the set-up is given OpenAL Soft's loopback device in
	// place of the default one, and each frame's sound is rendered from it between the frames.
	class RoadLoopbackTest : public RoadTest
	{
	protected:
		void SetUp() override
		{
			RoadTest::SetUp();
			SetupClientEngine::setAudioDeviceOpener(&AlLoopbackDevice::openForSetUp);
			m_arguments = {"[ClientEngine/SetupClientEngine]", "audio=openal11"};
		}

		void TearDown() override
		{
			SetupClientEngine::setAudioDeviceOpener(&AlLoopbackDevice::openNone);
			RoadTest::TearDown();
		}

		// Renders after every frame, from the first, for as long as the program runs.
		void renderEveryFrame(SoundHeard & heard)
		{
			m_render = [this, &heard] {
				heard.levels.push_back(AlLoopbackDevice::getRms(AlLoopbackDevice::render(AlLoopbackDevice::getLastOpened(), AlLoopbackDevice::cms_framesPerMainLoopFrame)));
				m_input.call(static_cast<uint32>(heard.levels.size() + 1), m_render);
			};
			m_input.call(1, m_render);
		}

		std::function<void()> m_render;
	};
}

#endif
