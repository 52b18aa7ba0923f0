// One road, whole, as a new player, drawn with GL and heard on OpenAL Soft's loopback device:
// the sign-in, the patch, the cluster, a character created, quick join into the newbie
// dungeon, a walk, the training dummy targeted and struck, a quest taken from a giver, the
// dummy's loot, the status screen's inventory, the way back to the lobby, a game hosted on a
// second zone server and left again, then the lobby's way back to the account window. A small
// frame is read back at each stretch and judged by what that stretch must show.
#include "RoadTestFixture.h"

#include "opengl_ff/OpenGl_FF.h"
#include "shared/ability/GetAbilityTargetQuery.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/player/PlayerEvents.h"
#include "shared/quest/ClientQuesterProperty.h"
#include "shared/ui/InventoryUiHelper.h"
#include "shared/window/ConversationPopupWindow.h"
#include "shared/window/HudWindow.h"
#include "shared/window/StatusWindow.h"
#include "shared/window/lobby/LobbyHostWindow.h"

#include "shared/core/Crc.h"

#include "clientTestSupport/SurfacelessGl.h"
#include "starterDataKit/DungeonKitFiles.h"
#include "starterDataKit/QuestKitFiles.h"
#include "starterDataKit/SampleKitFiles.h"
#include "starterDataKit/UserInterfaceKitFiles.h"
#include "testSupport/ItemTemplateFile.h"

#include <cmath>
#include <map>
#include <optional>

using namespace RoadTestNamespace;

namespace RoadWholeTestNamespace
{
	int const cms_roadWidth = 240;
	int const cms_roadHeight = 160;

	uint32_t const cs_roadDummyId = 44;
	uint32_t const cs_roadGiverId = 45;
	// Beside the player's walk, which runs up the screen along +x (the spawn location turns the
	// camera a quarter turn): the dummy beside its start, the giver within the reach of talk (4)
	// of its end.
	float const cms_roadDummyPosition[3] = {1.5f, 0.0f, 6.0f};
	float const cms_roadGiverPosition[3] = {5.0f, 0.0f, 2.0f};
	float const cms_roadDummyHealth = 80.0f;
	// The zone's damage for the cast, as the half float its message carries (30).
	uint16_t const cs_roadDamageBits = 0x4F80;
	// The giver: the kit's, with the default target box that a tap finds.
	char const * const cms_roadGiverTemplate = "object/road_quest_giver.obt";
	// What the dummy leaves.
	char const * const cms_roadLootFile = "item/road_loot_blade.itm";
	char const * const cms_roadLootName = "Dummy's blade";

	// What the zone heard in the newbie dungeon.
	struct DungeonHeard
	{
		Creation created;
		size_t motions = 0;
		uint32_t target = 0;
		uint32_t castAbility = 0;
		std::string talkedTo;
		std::string questGrant;
	};

	// The first zone server's side of the whole road; the second's is the lobby tests' hosting.
	class WholeRoadZone : public LobbyZone
	{
	public:
		WholeRoadZone(TestZoneServer & zone, LobbyHeard & heard, DungeonHeard & dungeon) :
			LobbyZone(zone, heard),
			m_dungeon(dungeon)
		{
		}

		bool run(TestZoneServer & second, LobbyHeard & secondHeard)
		{
			// The new character; then its quick join, answered once the road has seen the
			// waiting window, puts it into the newbie dungeon.
			if (!createCharacter(m_zone, m_dungeon.created) || !answerClockRequestsOfTheLogin())
				return false;
			if (!until("JoinDungeon", &m_heard.joinDungeon.emplace_back()) || !waitFor(m_heard.joinWaiting) || !m_zone.send(ZoneFrames::gameJoinResponse(0, {})))
				return false;
			if (!waitFor(m_heard.gameWindowWaiting) || !m_zone.getPeer().sendBytes(TestZoneServer::encode(newbieDungeonFrames())))
				return false;
			// The walk, the target and the cast; the giver's quest offered as the player talks to
			// it, and granted; the dummy's loot.
			if (!fight() || !until("ConversationStartMessage", &m_dungeon.talkedTo) || !m_zone.send(ZoneFrames::questOffer(cs_roadGiverId, wireTypeId(QuestKitFiles::cms_defaultQuestName), 0, "Elder")))
				return false;
			if (!until("QuestGrant", &m_dungeon.questGrant) || !m_zone.send(ZoneFrames::questGrant(cs_roadGiverId, cs_playerId, wireTypeId(QuestKitFiles::cms_defaultQuestName))))
				return false;
			if (!m_zone.send(ZoneFrame{"ItemCreate", WireBuilder().u32(cs_playerId).raw(ZoneFrames::makeId(0x61)).u32(wireTypeId(cms_roadLootFile)).u32(0).str("").bytes()}))
				return false;
			// Back in the lobby, the crypt open to the character; hosted on the second server.
			ZoneFrames::DungeonAccess crypt;
			crypt.dungeonId = wireTypeId(DungeonKitFiles::cms_cryptDungeonName);
			if (!until("LeaveDungeon") || !m_zone.send(ZoneFrames::dungeonAccessDataResponse({crypt})) || !answerLobby())
				return false;
			++m_heard.leaves;
			if (!hostElsewhere({{cg_loopbackIpv4, second.getPort()}}, second, secondHeard))
				return false;
			m_heard.done = true;
			return true;
		}

	private:
		// The newbie dungeon at its spawn location: the player, the training dummy and a giver
		// whose quest the player may take.
		static std::vector<ZoneFrame> newbieDungeonFrames()
		{
			return {ZoneFrames::zoneSetup(wireTypeId(DungeonKitFiles::cms_tutorialDungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, Crc::calculate(DungeonKitFiles::cms_tutorialSpawnLocationName), {}, 0, false),
				ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, playerBaselines()),
				ZoneFrames::createObject(cs_roadDummyId, wireTypeId(SampleKitFiles::cms_trainingDummyTemplateName), cms_roadDummyPosition[0], cms_roadDummyPosition[1], cms_roadDummyPosition[2], 3,
					trainingDummyBaselines(cms_roadDummyHealth, 100.0f)),
				ZoneFrames::createObject(cs_roadGiverId, wireTypeId(cms_roadGiverTemplate), cms_roadGiverPosition[0], cms_roadGiverPosition[1], cms_roadGiverPosition[2], 3, std::string()),
				ZoneFrames::questAvailability({wireTypeId(QuestKitFiles::cms_defaultQuestName)}, 0)};
		}

		// The walk's motions counted; every target confirmed; the cast confirmed and answered
		// with damage to the dummy.
		bool fight()
		{
			WireFrame frame;
			while (next(frame))
			{
				WireParser fields(frame.payload);
				if (frame.type == wireTypeId("MotionSimple"))
					++m_dungeon.motions;
				else if (frame.type == wireTypeId("SetAbilityTarget"))
				{
					uint32_t const objectId = fields.u32();
					m_dungeon.target = fields.u32();
					if (!m_zone.send(ZoneFrames::objectValue("SetAbilityTarget", objectId, m_dungeon.target)))
						return false;
				}
				else if (frame.type == wireTypeId("CastAbility"))
				{
					fields.u32();
					fields.f32();
					fields.f32();
					fields.f32();
					m_dungeon.castAbility = fields.u32();
					return m_zone.send(ZoneFrames::objectId("CastAbilityConfirm", m_dungeon.castAbility)) && m_zone.send(ZoneFrames::applyHealthDamage(cs_roadDummyId, cs_roadDamageBits, cs_playerId, false));
				}
			}
			return false;
		}

		DungeonHeard & m_dungeon;
	};

	// A frame read back at the start of the frame after it, with the world's camera when
	// there is one.
	struct StretchFrame
	{
		std::optional<Picture> picture;
		std::optional<FrustumProjection> view;
	};

	void seeStretchFrame(Window & window, StretchFrame & seen)
	{
		if (OpenGl_FF::getInstance() != nullptr)
			seen.picture = readBackPicture(cms_roadWidth, cms_roadHeight);
		if (ClientGameServerWindow * const world = dynamic_cast<ClientGameServerWindow *>(&window))
			if (auto const * const camera = dynamic_cast<Camera const *>(world->getSession()->getCamera().get()))
				seen.view = FrustumProjection::of(*camera->getFrustum());
	}

	// The upper half of a page's button, where the kit draws its upper colour.
	PixelRect buttonUpperHalf(UiPage const & page, char const * const control)
	{
		PixelRect const r = pixelsOfControl(page, control);
		return PixelRect{r.x, r.y, r.width, r.height / 2};
	}

	// Whether the frame shows most of the button's upper half in the kit's colour.
	bool drawsButton(StretchFrame const & seen, PixelRect const & upperHalf)
	{
		return seen.picture && upperHalf.width > 0 && countOfColour(*seen.picture, upperHalf, rgbOfArgb(UserInterfaceKitFiles::cms_buttonUpperColor)) > upperHalf.width * upperHalf.height / 4;
	}

	// The pixels of about the colour around the point in a frame of the world; -1 when the
	// frame is not of the world or the point is not in view.
	int countAroundPoint(StretchFrame const & seen, Vector const & point_w, Rgb const & colour)
	{
		return seen.picture && seen.view ? countAround(*seen.picture, *seen.view, point_w, colour) : -1;
	}

	ClientGameServerWindow & worldViewOf(Window & window)
	{
		return static_cast<ClientGameServerWindow &>(window);
	}

	std::shared_ptr<Object> objectInWorld(Window & window, uint32_t const id)
	{
		return worldViewOf(window).getSession()->getObjectById(id);
	}

	class RoadWholeTest : public RoadLoopbackTest
	{
	protected:
		void SetUp() override
		{
			RoadLoopbackTest::SetUp();
			m_renderer = "opengl_ff";
			m_arguments.insert(m_arguments.begin(), {"--size", std::to_string(cms_roadWidth) + "x" + std::to_string(cms_roadHeight)});
			// Before the program starts, so that the zone names them by CRC.
			ItemTemplateFile loot;
			loot.name = cms_roadLootName;
			loot.slots = {"mainhand"};
			m_kit.writeFile(cms_roadLootFile, loot.tree().toIff());
			m_kit.writeFile(cms_roadGiverTemplate, makeSampleCharacterTemplate({SampleKitFiles::cms_npcQuestsTemplateName, SampleKitFiles::cms_npcConversationName, ClientPropertyKitFiles::cms_defaultTargetTemplateName}));
		}

		// The frames seen, kept for a look whenever an assertion failed.
		void TearDown() override
		{
			if (HasFailure())
				for (auto const & [name, seen] : m_frames)
					if (seen.picture)
						seen.picture->writePpm("/tmp/road_whole_" + name + ".ppm");
			RoadLoopbackTest::TearDown();
		}

		// Once the condition held at two steps running, the frame drawn between them read back
		// under that name, with whatever else the stretch notes.
		void keepFrame(RoadDriver & road, std::string const & windowName, std::string const & name, RoadDriver::Condition const & condition, std::function<void(Window &)> const & also = {})
		{
			RoadDriver::Condition const held = condition ? condition : RoadDriver::Condition([](Window &) { return true; });
			road.run(windowName, [this, name, also](Window & window) {
				seeStretchFrame(window, m_frames[name]);
				if (also)
					also(window);
			}, heldTwice(held));
		}

		std::map<std::string, StretchFrame> m_frames;
	};
}

using namespace RoadWholeTestNamespace;

TEST_F(RoadWholeTest, aNewPlayerSignsInPatchesCreatesACharacterPlaysTheNewbieDungeonHostsElsewhereAndLogsOut)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	LobbyHeard heard;
	LobbyHeard secondHeard;
	DungeonHeard dungeon;
	TestZoneServer second(getKeys());
	ServerScript login(m_server, &m_patch, m_zone, [&](TestZoneServer & zone) { return WholeRoadZone(zone, heard, dungeon).run(second, secondHeard); });
	SoundHeard sound;
	renderEveryFrame(sound);
	RoadDriver road(m_input, m_errors);

	// The sign-in: the account page, then the taps, the first of which clicks.
	PixelRect loginButton{0, 0, 0, 0};
	std::string shownStatus;
	keepFrame(road, "AccountWindow", "account", [](Window & window) { return static_cast<AccountWindow &>(window).getStatus() == AccountWindow::S_loginAllowed; }, [&](Window & window) {
		loginButton = buttonUpperHalf(*static_cast<GameWindow &>(window).getPage(), "Login");
		shownStatus = static_cast<AccountWindow &>(window).getString(CrcString("account|serverStatus"));
		sound.tapped = sound.levels.size();
	});
	signIn(road);
	// The patch's page while it fetches.
	PixelRect patchCancel{0, 0, 0, 0};
	keepFrame(road, "PatchWindow", "patch", {}, [&patchCancel](Window & window) { patchCancel = buttonUpperHalf(*static_cast<GameWindow &>(window).getPage(), "Cancel"); });
	// The cluster window, where the front end's music plays on as the frames' clock runs.
	size_t clustersOpened = 0;
	road.run("SelectClusterWindow", [&](Window &) { clustersOpened = sound.levels.size(); });
	road.waitFor("SelectClusterWindow", [this, &sound, &clustersOpened](Window &) {
		m_clock.advanceSeconds(0.1);
		return sound.levels.size() > clustersOpened + 40;
	});
	PixelRect clusterContinue{0, 0, 0, 0};
	keepFrame(road, "SelectClusterWindow", "cluster", {}, [&clusterContinue](Window & window) { clusterContinue = buttonUpperHalf(*static_cast<GameWindow &>(window).getPage(), "Continue"); });
	std::vector<std::pair<std::string, int32>> clusters;
	chooseSecondCluster(road, clusters);

	// The creation, its character standing in its scene.
	PixelRect createButton{0, 0, 0, 0};
	keepFrame(road, "CreateCharacterWindow", "create", [](Window & window) { return static_cast<CreateCharacterWindow &>(window).getName() == cs_generatedNames[0]; }, [&createButton](Window & window) {
		createButton = buttonUpperHalf(*static_cast<GameWindow &>(window).getPage(), "Create");
	});
	createTheCharacter(road);
	// Quick join: the waiting page until the zone answers.
	PixelRect waitingLine{0, 0, 0, 0};
	keepFrame(road, "QuickJoinWindow", "quickJoin", {}, [&](Window & window) {
		if (std::shared_ptr<UiPage> const waiting = static_cast<QuickJoinWindow &>(window).getStaticData()->getWaitingPage())
			waitingLine = pixelsOfControl(*waiting, "Waiting");
		heard.joinWaiting = true;
	});
	road.run("LobbyGameWindow", [&heard](Window &) { heard.gameWindowWaiting = true; });
	// The newbie dungeon has no story page: its story window enters the world at once.

	// The newbie dungeon, the player standing at the spawn location with the dummy and the giver.
	std::string dungeonName;
	keepFrame(road, "ClientGameServerWindow", "dungeon", [](Window & window) {
		std::shared_ptr<DynamicData> const & session = worldViewOf(window).getSession();
		HudWindow & hud = worldViewOf(window).getHudWindow();
		return session->getPlayer() && session->getPlayer()->isInWorld() && objectInWorld(window, cs_roadDummyId) && objectInWorld(window, cs_roadGiverId) && session->getZoneUiPage() && !hud.getStaticAbilityButton().name.isEmpty();
	}, [&dungeonName](Window & window) {
		std::shared_ptr<DynamicData> const & session = worldViewOf(window).getSession();
		dungeonName = session->getDungeonTemplate() ? session->getDungeonTemplate()->getName().getStdString() : std::string();
	});
	// The walk: the up arrow held for half a second on the frames' clock, then a rest.
	road.run("ClientGameServerWindow", [this, &road](Window &) { m_input.keyDown(road.getFrame() + 1, InputSink::GK_up); });
	road.run("ClientGameServerWindow", [this, &road](Window &) { m_input.keyUp(road.getFrame() + 1, InputSink::GK_up); }, afterFrames(5));
	Vector walkedTo;
	keepFrame(road, "ClientGameServerWindow", "walked", [this, frames = 0](Window &) mutable {
		m_clock.advanceSeconds(0.1);
		return ++frames >= 6;
	}, [&walkedTo](Window & window) { walkedTo = worldViewOf(window).getSession()->getPlayer()->getPosition_w(); });
	// The dummy tapped where the camera shows it; once the zone confirmed it, "Power" tapped.
	road.run("ClientGameServerWindow", [&road](Window & window) { tapWhereSeen(road, window, vectorOf(cms_roadDummyPosition) + Vector(0.0f, 0.5f, 0.0f)); });
	road.run("ClientGameServerWindow", [&road](Window & window) { road.tapControl(worldViewOf(window).getSession()->getZoneUiPage(), "AbilityStatic"); }, [](Window & window) {
		std::shared_ptr<Object> const & player = worldViewOf(window).getSession()->getPlayer();
		return player && GetAbilityTargetQuery::ask(*player, 0) == cs_roadDummyId;
	});
	// The zone's damage lowers the dummy's health.
	float dummyHealthAfter = -1.0f;
	keepFrame(road, "ClientGameServerWindow", "struck", [](Window & window) {
		std::shared_ptr<Object> const dummy = objectInWorld(window, cs_roadDummyId);
		return dummy && GetCurrentHealthQuery::ask(*dummy, -1.0f) < cms_roadDummyHealth;
	}, [&](Window & window) {
		dummyHealthAfter = GetCurrentHealthQuery::ask(*objectInWorld(window, cs_roadDummyId), -1.0f);
	});
	// A tap on the giver, which offers its quest: its pop-up's "Take".
	road.run("ClientGameServerWindow", [&road](Window & window) { tapWhereSeen(road, window, vectorOf(cms_roadGiverPosition) + Vector(0.0f, 1.0f, 0.0f)); });
	PixelRect takeButton{0, 0, 0, 0};
	keepFrame(road, "ClientGameServerWindow", "offer", [](Window & window) { return worldViewOf(window).getHudWindow().isConversationPopupVisible(); }, [&](Window & window) {
		std::shared_ptr<UiPage> const & page = worldViewOf(window).getHudWindow().getConversationPopupWindow().getPage();
		takeButton = buttonUpperHalf(*page, "Take");
		road.tapControl(page, "Take");
	});
	// The quest granted and the loot carried: the status screen's inventory lists the loot.
	size_t questsAfter = 0;
	openTheMenu(road, [&questsAfter](Window & window) {
		std::shared_ptr<Object> const & player = worldViewOf(window).getSession()->getPlayer();
		ClientQuesterProperty const * const quester = player ? ClientQuesterProperty::find(*player) : nullptr;
		questsAfter = quester ? quester->getQuests().size() : 0;
		return questsAfter == 1 && player && InventoryProperty::Handle(*player).getNumberOfInventoryItems() == 1;
	});
	road.tap("StatusWindow", "Page_inventory", [](Window & window) { return static_cast<StatusWindow &>(window).getPageName() == "menu"; });
	road.tap("StatusWindow", "CategoryMainhand", [](Window & window) { return static_cast<StatusWindow &>(window).getPageName() == "inventory"; });
	std::vector<std::string> carried;
	PixelRect backButton{0, 0, 0, 0};
	keepFrame(road, "StatusWindow", "inventory", [](Window & window) { return static_cast<StatusWindow &>(window).getInventoryUiHelper().getFilter() == Crc::calculate("mainhand"); }, [&](Window & window) {
		StatusWindow & status = static_cast<StatusWindow &>(window);
		for (int32 row = 0; row < status.getInteger(CrcString("inventory|categoryItemCount")); ++row)
			carried.push_back(status.getString(CrcString("inventory|categoryItemName_" + std::to_string(row))));
		backButton = buttonUpperHalf(*status.getPage(), "Back");
	});
	road.tap("StatusWindow", "Back");
	road.tap("StatusWindow", "Close", [](Window & window) { return static_cast<StatusWindow &>(window).getPageName() == "menu"; });
	WorldEntered tutorial;
	seeWorldAndLeave(road, tutorial);

	// The lobby, its character in its scene.
	LobbySeen lobby;
	PixelRect hostButton{0, 0, 0, 0};
	keepFrame(road, "LobbyMainWindow", "lobby", &lobbyAnswered, [&](Window & window) {
		seeLobby(window, lobby);
		hostButton = buttonUpperHalf(*static_cast<GameWindow &>(window).getPage(), "Host");
	});
	// Hosting the crypt, which the first server sends to the second.
	road.tap("LobbyMainWindow", "Host");
	road.tap("LobbyHostWindow", "CategoryNext");
	road.tap("LobbyHostWindow", "Dungeon1", [](Window & window) { return static_cast<LobbyHostWindow &>(window).getString(CrcString("host|categoryName")) == "Highlands"; });
	road.tap("LobbyHostWindow", "Create", [](Window & window) { return static_cast<LobbyHostWindow &>(window).getString(CrcString("host|selectedDungeonName")) == DungeonKitFiles::cms_cryptDisplayName; });
	road.run("LobbyGameWindow", [&secondHeard](Window &) { secondHeard.gameWindowWaiting = true; });
	road.tap("StoryWindow", "Continue");
	keepFrame(road, "ClientGameServerWindow", "crypt", [](Window & window) {
		std::shared_ptr<DynamicData> const & session = worldViewOf(window).getSession();
		return session->getPlayer() && session->getPlayer()->isInWorld() && session->getDungeonTemplate();
	});
	WorldEntered crypt;
	seeWorldAndLeave(road, crypt);
	// Back in the lobby, now the second server's; its way back logs out.
	LobbySeen back;
	keepFrame(road, "LobbyMainWindow", "back", &lobbyAnswered, [&back](Window & window) { seeLobby(window, back); });
	road.tap("LobbyMainWindow", "Back");
	PixelRect nameField{0, 0, 0, 0};
	keepFrame(road, "AccountWindow", "loggedOut", {}, [&nameField](Window & window) { nameField = buttonUpperHalf(*static_cast<GameWindow &>(window).getPage(), "Name"); });

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	std::vector<std::string> const requests = web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(heard.done);

	Rgb const body = rgbOfArgb(SampleKitFiles::cms_bodyBox.color);
	Rgb const white{255, 255, 255};
	PixelRect const whole{0, 0, cms_roadWidth, cms_roadHeight};
	for (char const * const name : {"account", "patch", "cluster", "create", "quickJoin", "dungeon", "walked", "struck", "offer", "inventory", "lobby", "crypt", "back", "loggedOut"})
		ASSERT_TRUE(m_frames[name].picture.has_value()) << name;

	// Signed in and patched: the account page's button drawn under the web server's status;
	// the first tap clicked on the loopback device, before which all was silent; the patch's
	// page drawn while it fetched; the loading fetched the blurb and the news.
	EXPECT_TRUE(drawsButton(m_frames["account"], loginButton));
	EXPECT_EQ(shownStatus, cs_status);
	EXPECT_EQ(requests.size(), 3u);
	EXPECT_TRUE(login.patched);
	EXPECT_EQ(login.credentialsAfterPatch.password, cs_password);
	EXPECT_LT(loudestBetween(sound.levels, 0, sound.tapped), 1.0e-4f) << "before the first tap";
	EXPECT_GT(loudestBetween(sound.levels, sound.tapped, sound.tapped + 15), 0.02f) << "the click";
	EXPECT_TRUE(drawsButton(m_frames["patch"], patchCancel));
	// The cluster page drawn, the music playing on through every frame there.
	EXPECT_TRUE(drawsButton(m_frames["cluster"], clusterContinue));
	float quietest = 1.0f;
	for (size_t frame = clustersOpened + 10; frame < std::min(clustersOpened + 40, sound.levels.size()); ++frame)
		quietest = std::min(quietest, sound.levels[frame]);
	EXPECT_GT(quietest, 0.004f) << "the music on the cluster window";
	EXPECT_EQ(login.chosenCluster, "south");

	// The creation: the new character in its scene under the page; its name reached the zone.
	EXPECT_TRUE(drawsButton(m_frames["create"], createButton));
	EXPECT_GT(countOfColour(*m_frames["create"].picture, whole, body), 0);
	EXPECT_TRUE(dungeon.created.read);
	EXPECT_EQ(dungeon.created.name, "Marchwarden");
	// Quick join: one request for any game, the waiting page's line written while it waited.
	ASSERT_EQ(heard.joinDungeon.size(), 1u);
	EXPECT_EQ(heard.joinDungeon[0], WireBuilder().str("").raw(std::string(16, '\0')).str("").bytes());
	EXPECT_GT(countOfColour(*m_frames["quickJoin"].picture, waitingLine, white), 0);

	// The newbie dungeon: the player's body drawn where it stands; the walk moved it on, drawn
	// there, and the zone heard its motions.
	EXPECT_EQ(dungeonName, DungeonKitFiles::cms_tutorialDungeonName);
	Vector const bodyCentre(0.0f, 0.5f * (SampleKitFiles::cms_bodyBox.min[1] + SampleKitFiles::cms_bodyBox.max[1]), 0.0f);
	EXPECT_GT(countAroundPoint(m_frames["dungeon"], bodyCentre, body), 0);
	EXPECT_GT(std::hypot(walkedTo.x, walkedTo.z), 0.5f);
	EXPECT_GT(countAroundPoint(m_frames["walked"], walkedTo + bodyCentre, body), 0);
	EXPECT_GT(dungeon.motions, 0u);
	// The dummy targeted and struck with "Power": the zone's damage drawn with the dummy still
	// standing there.
	EXPECT_EQ(dungeon.target, cs_roadDummyId);
	EXPECT_EQ(dungeon.castAbility, wireTypeId(SampleKitFiles::cms_powerAbilityName));
	EXPECT_FLOAT_EQ(dummyHealthAfter, cms_roadDummyHealth - 30.0f);
	EXPECT_GT(countAroundPoint(m_frames["struck"], vectorOf(cms_roadDummyPosition) + vectorOf(SampleKitFiles::cms_propBluePosition), rgbOfArgb(SampleKitFiles::cms_propBlueBox.color)), 0);
	// The giver talked to; its offer drawn with its "Take", which asked the zone for the quest.
	EXPECT_EQ(dungeon.talkedTo, WireBuilder().u32(cs_roadGiverId).bytes());
	EXPECT_TRUE(drawsButton(m_frames["offer"], takeButton));
	EXPECT_EQ(dungeon.questGrant, WireBuilder().u32(cs_roadGiverId).u32(cs_playerId).u32(wireTypeId(QuestKitFiles::cms_defaultQuestName)).bytes());
	EXPECT_EQ(questsAfter, 1u);
	// The loot in the status screen's inventory, its page drawn.
	EXPECT_EQ(carried, std::vector<std::string>{cms_roadLootName});
	EXPECT_TRUE(drawsButton(m_frames["inventory"], backButton));

	// The lobby after the dungeon: its page over the character's scene.
	EXPECT_EQ(tutorial.dungeon, DungeonKitFiles::cms_tutorialDungeonName);
	EXPECT_EQ(heard.leaves, 1u);
	EXPECT_TRUE(lobby.characterInScene);
	EXPECT_EQ(lobby.gameCount, 3);
	EXPECT_TRUE(drawsButton(m_frames["lobby"], hostButton));
	EXPECT_GT(countOfColour(*m_frames["lobby"].picture, whole, body), 0);
	// Hosted on the second server, logged in with the first one's fields, and played there.
	EXPECT_EQ(heard.preHost, WireBuilder().u32(0).bytes());
	EXPECT_EQ(heard.secondLogin.secondIdentifier, login.zoneLogin.secondIdentifier);
	EXPECT_EQ(heard.hostDungeon, WireBuilder().u32(wireTypeId(DungeonKitFiles::cms_cryptDungeonName)).str("").bytes());
	EXPECT_EQ(crypt.dungeon, DungeonKitFiles::cms_cryptDungeonName);
	EXPECT_GT(countAroundPoint(m_frames["crypt"], bodyCentre, body), 0);
	EXPECT_EQ(secondHeard.leaves, 1u);
	// Back in the lobby of the second server, then logged out to the account window.
	EXPECT_EQ(back.gameCount, 3);
	EXPECT_TRUE(back.characterInScene);
	EXPECT_GT(countOfColour(*m_frames["back"].picture, whole, body), 0);
	EXPECT_TRUE(drawsButton(m_frames["loggedOut"], nameField));
}
