/*
 * Tests for the lobby's host window, run over a session connected to a loopback zone server. Setup
 * writes the notice and page files, two label-only icons and a dungeon table: seven highland
 * dungeons, the last one unlisted, one marsh dungeon, and a hidden category. The player is made
 * last. The helpers drive the window by UI event labels and read back the booleans, strings and
 * lists it exposes, while access() fakes the zone server's dungeon access reply and sent() picks
 * out frames the server received. The draw fixture adds a recording renderer and the cutscenes, so
 * drawing can be checked.
 */
#include "shared/window/lobby/LobbyHostWindow.h"

#include "shared/AuthAccountFlagTable.h"
#include "shared/core/GameSettings.h"
#include "shared/utility/AssetLoader.h"
#include "shared/window/lobby/LobbyJoinWindow.h"

#include "shared/message/DungeonMessages.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/mission/MissionProgressEvents.h"
#include "shared/object/Object.h"
#include "shared/ui/scene/UiScene.h"
#include "shared/ui/scene/UiSceneTemplate.h"
#include "shared/ui/scene/UiSceneTemplateList.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiStateRegistry.h"
#include "shared/cutscene/CutsceneHelper.h"
#include "shared/cutscene/CutsceneList.h"
#include "shared/core/CallChain.h"
#include "shared/graphics/Graphics.h"
#include "shared/setup/SetupClientEngine.h"

#include "clientTestSupport/CutsceneFiles.h"
#include "clientTestSupport/GameSettingsFile.h"
#include "clientTestSupport/TestZoneServer.h"

#include "testSupport/MissionTestFiles.h"

#include "../game/DungeonTablesTestKit.h"
#include "../ui/UiSceneTestKit.h"
#include "LobbyWindowsTestKit.h"
#include "WorldViewSessionFixture.h"
#include "HostedHelpersTestKit.h"

#include <algorithm>
#include <string>
#include <vector>

// The lobby's host window over a session connected to a loopback zone server, with its
// player, two campaigns of dungeons and a second zone server to switch to.
namespace LobbyHostWindowTestNamespace
{
	// The highlands hold seven dungeons, "dungeon/h0" to "dungeon/h6"; "dungeon/h6" is unlisted.
	int32 const cs_hostHighlandDungeons = 7;
	// The marsh campaign's own page and scene.
	char const * const cs_hostMarshPage = "ui/lobby/marsh_campaign.uip";
	char const * const cs_hostMarshScene = "uiscene/marsh_campaign.ust";

	// Builds the same names the highland rows use, so tests can refer to table rows by index; for
	// example, 3 gives "dungeon/h3".
	std::string hostDungeonName(int32 const index)
	{
		return "dungeon/h" + std::to_string(index);
	}

	class LobbyHostWindowTest : public WorldViewSessionFixtureNamespace::WorldViewSessionFixture
	{
	protected:
		void SetUp() override
		{
			// The base fixture runs first; the files below go into its m_data before any window
			// opens.
			WorldViewSessionFixture::SetUp();
			LobbyWindowsTestKit::writeNoticesAndPages(m_data);
			// The window's two marks: icons whose image is a label alone.
			for (char const * const name : {LobbyHostWindow::cms_selectedIconName, LobbyHostWindow::cms_lockedIconName})
			{
				DataFileBuilder icon;
				// Four nested forms, ICON, 0000, IMAG and 0009, then a LABE chunk holding the
				// name; the five end() calls close the chunk and the four forms in turn.
				icon.form("ICON").form("0000").form("IMAG").form("0009").chunk("LABE").str(name).end().end().end().end().end();
				// The file is stored under the icon's own name, which is the name IconList::fetch
				// is given when a test compares a dungeon's icon.
				m_data.writeFile(name, icon.toIff());
			}

			std::vector<DungeonTableFiles::Row> rows;
			for (int32 i = 0; i < cs_hostHighlandDungeons; ++i)
			{
				DungeonTableFiles::Row row = DungeonTableFiles::row(hostDungeonName(i), 2, "highlands");
				// The display name and the one-line description are what host|selectedDungeonName
				// and host|selectedDungeonDescription_0 read back.
				row.displayName = "Highland " + std::to_string(i);
				row.lobbyDescription = {"line " + std::to_string(i)};
				// Only index 6 is unlisted, so an ordinary account sees six highland dungeons and
				// a service account sees all seven.
				row.visible = i != cs_hostHighlandDungeons - 1;
				rows.push_back(row);
			}
			// The marsh's only dungeon, so opening on the marsh lists exactly {"dungeon/bog"}.
			rows.push_back(DungeonTableFiles::row("dungeon/bog", 2, "marsh"));
			DungeonTableFiles::Category highlands{"highlands"};
			highlands.displayName = "Highlands";
			// Read back through host|categoryRecommendedLevelMinimum.
			highlands.recommendedLevelMinimum = 4;
			DungeonTableFiles::Category marsh{"marsh"};
			marsh.displayName = "Marsh";
			// An access item is what makes host|canPurchase true for the marsh for an ordinary
			// account.
			marsh.accessItemTemplate = "item/unlock_marsh.itm";
			marsh.mapUiPage = cs_hostMarshPage;
			DungeonTableFiles::Category hidden{"hidden"};
			hidden.visible = false;
			// Table order is highlands, hidden, marsh. The hidden category is left out, so the
			// window cycles over two categories.
			loadDungeonTables(m_data, rows, {highlands, hidden, marsh});
			// The player is made only after the tables and files above are in place.
			makePlayer();
		}

		void TearDown() override
		{
			// Runs before the base teardown, so that teardown starts with no windows open.
			WindowManager::removeAllWindows();
			WorldViewSessionFixture::TearDown();
		}

		// Settings with this many dungeons a page.
		void useSettings(int32 const perPage)
		{
			// Overrides only the dungeons-per-page value. Until this is called, m_settings is
			// empty and open() passes it that way.
			m_settings = LobbyWindowsTestKit::makeSettings(m_loader, GameSettings::DI_dungeonsPerPage, perPage);
		}

		// Keeps the pointer in m_host, so command(), boolean(), text() and listedNames() act on
		// the window opened most recently.
		LobbyHostWindow & open(int32 const origin = LobbyHostWindow::O_lobby, char const * const category = "")
		{
			m_host = new LobbyHostWindow(m_settings, m_model, CrcString(category), origin);
			return *m_host;
		}

		// The zone server grants (notice 0) or refuses these dungeons.
		void access(std::vector<std::pair<std::string, bool>> const & verdicts)
		{
			std::vector<ZoneFrames::DungeonAccess> entries;
			for (auto const & [name, granted] : verdicts)
				entries.push_back({Crc::calculate(name.c_str()), granted ? 0u : wireTypeId("join_refused"), {}});
			ZoneFrame const frame = ZoneFrames::dungeonAccessDataResponse(entries);
			// back() needs at least one verdict, so the list must not be empty.
			std::string const last = verdicts.back().first;
			bool const lastGranted = verdicts.back().second;
			// The query's default is the opposite of the last verdict. It can only equal
			// lastGranted once the response has reached the session; for {"dungeon/h1", true}, the
			// default false turns true only after the frame has been handled.
			serverSends(frame.wireName, frame.payload, [&] { return HasDungeonAccessQuery::query(*m_session, Crc::calculate(last.c_str()), !lastGranted) == lastGranted; });
		}

		std::vector<WireFrame> sent(char const * const wireName)
		{
			std::vector<WireFrame> frames;
			// Keeps the server's received frames of that wire type, in the order they arrived.
			for (WireFrame const & frame : received())
				if (frame.type == wireTypeId(wireName))
					frames.push_back(frame);
			return frames;
		}

		void command(std::string const & label)
		{
			// Every command is sent with the value 1.0f.
			m_host->processUiEvent(CrcString(label), 1.0f);
		}

		bool boolean(std::string const & label)
		{
			return m_host->getBoolean(CrcString(label));
		}

		std::string text(std::string const & label)
		{
			return m_host->getString(CrcString(label));
		}

		// Names in the window's list order, for the campaign shown now.
		std::vector<std::string> listedNames() const
		{
			std::vector<std::string> names;
			for (LobbyHostWindow::ListedDungeon const & listed : m_host->getDungeons())
				names.push_back(listed.dungeon->getName().getStdString());
			return names;
		}

		size_t connectingLines() const
		{
			// Counts the error-log lines tagged with the window's name; the switch test reads one
			// per address tried.
			return LobbyWindowsTestKit::countConnectingLines(m_errors, "LobbyHostWindow");
		}

		static void step()
		{
			// One pump step of 0.01 seconds, also handed to pumpUntil and the zone server's waits.
			WindowManager::alter(0.01f);
		}

		AssetLoader m_loader;
		std::shared_ptr<GameSettings> m_settings;
		LobbyHostWindow * m_host = nullptr;
		// A second zone server using the fixture's keys, for the test that switches servers.
		TestZoneServer m_zone{ConnectionTestSupportNamespace::getKeys()};
	};

	// The window drawn into a recording renderer, with the cutscenes installed.
	class LobbyHostWindowDrawTest : public WorldViewSessionFixtureNamespace::RecordingGraphicsFixture<LobbyHostWindowTest>
	{
	protected:
		void beforeModel() override
		{
			RecordingGraphicsFixture::beforeModel();
			// The check keeps the cutscenes from being installed again by a later test in the same
			// process.
			if (!CutsceneList::isInstalled())
				SetupClientEngine::installCutscenes();
		}
	};
}

using namespace LobbyHostWindowTestNamespace;

TEST_F(LobbyHostWindowTest, theVisibleCampaignsTurnInTableOrderAndAServiceAccountSeesUnlistedDungeons)
{
	// Opening on the marsh by name starts the window on that campaign.
	LobbyHostWindow & host = open(LobbyHostWindow::O_lobby, "marsh");
	// Two categories: the hidden one is dropped.
	ASSERT_EQ(host.getCategories().size(), 2u);
	EXPECT_EQ(text("host|categoryName"), "Marsh");
	EXPECT_EQ(listedNames(), std::vector<std::string>{"dungeon/bog"});
	// The marsh sells its access; the highlands need none.
	EXPECT_TRUE(boolean("host|canPurchase"));
	// The marsh is the last visible category, so Next wraps around to the highlands.
	command("host|CategoryNext");
	EXPECT_EQ(text("host|categoryName"), "Highlands");
	EXPECT_FALSE(boolean("host|canPurchase"));
	EXPECT_EQ(host.getInteger(CrcString("host|categoryRecommendedLevelMinimum")), 4);
	// Six, because "dungeon/h6" is unlisted for an ordinary account.
	EXPECT_EQ(listedNames().size(), static_cast<size_t>(cs_hostHighlandDungeons - 1));
	command("host|CategoryPrevious");
	// With two campaigns, two steps back go Highlands to Marsh to Highlands again.
	command("host|CategoryPrevious");
	EXPECT_EQ(text("host|categoryName"), "Highlands");

	WindowManager::removeAllWindows();
	m_model->setAccountFlags({AuthAccountFlagTable::getFirstServiceFlagId()});
	// A name that matches no campaign falls back to index 0.
	LobbyHostWindow & service = open(LobbyHostWindow::O_lobby, "no such campaign");
	EXPECT_TRUE(service.isServiceAccount());
	EXPECT_EQ(service.getCategoryIndex(), 0);
	EXPECT_EQ(listedNames().size(), static_cast<size_t>(cs_hostHighlandDungeons));
	command("host|CategoryNext");
	// A service account buys nothing.
	EXPECT_FALSE(boolean("host|canPurchase"));
}

TEST_F(LobbyHostWindowTest, dungeonsPageByTheSettingsCountAndAtZeroAPageNeverAdvance)
{
	// The service flag lists all seven highland dungeons, so three a page gives pages 0, 1 and 2.
	useSettings(3);
	m_model->setAccountFlags({AuthAccountFlagTable::getFirstServiceFlagId()});
	LobbyHostWindow & host = open();
	// Seven dungeons at three a page: pages 0 to 2.
	EXPECT_FALSE(boolean("host|canPageUp"));
	command("host|PageDown");
	command("host|SelectDungeon_2");
	EXPECT_EQ(host.getSelected(), 2);
	// Position 2 of page 1 is index 1*3+2 = 5.
	EXPECT_EQ(text("host|selectedDungeonName"), "Highland 5");
	EXPECT_EQ(text("host|selectedDungeonDescription_0"), "line 5");
	// The row has one description line, so the second slot is empty.
	EXPECT_EQ(text("host|selectedDungeonDescription_1"), "");
	command("host|PageDown");
	// Position 2 of page 2 is index 8, outside the list: the selection goes back to 0.
	EXPECT_EQ(host.getListPage(), 2);
	EXPECT_EQ(host.getSelected(), 0);
	EXPECT_FALSE(boolean("host|canPageDown"));
	command("host|PageDown");
	// On the last page, a further PageDown leaves the page where it is.
	EXPECT_EQ(host.getListPage(), 2);
	// Position 1 of page 2 is index 7, past the last index 6, so the selection stays 0.
	command("host|SelectDungeon_1");
	EXPECT_EQ(host.getSelected(), 0);
	command("host|PageUp");
	// Back on page 1, page 0 is still above it.
	EXPECT_TRUE(boolean("host|canPageUp"));

	WindowManager::removeAllWindows();
	// The service flag set above still holds on the model, so the new window lists h6.
	useSettings(0);
	LobbyHostWindow & flat = open();
	EXPECT_FALSE(boolean("host|canPageDown"));
	command("host|PageDown");
	EXPECT_EQ(flat.getListPage(), 0);
	// With zero a page, the whole list is one page and index 6 is reached directly.
	command("host|SelectDungeon_6");
	EXPECT_EQ(text("host|selectedDungeonName"), "Highland 6");
}

TEST_F(LobbyHostWindowTest, aDungeonWithoutAccessThatNoPurchaseGrantsIsLockedAndCreatesNothing)
{
	// The verdicts are queued before the window opens. h0 is refused and h1 granted.
	access({{hostDungeonName(0), false}, {hostDungeonName(1), true}});
	LobbyHostWindow & host = open();
	// Lets the window take in the access data before its lock states are read.
	drain();
	ASSERT_GE(host.getDungeons().size(), 2u);
	EXPECT_TRUE(host.getDungeons()[0].locked);
	EXPECT_FALSE(host.getDungeons()[1].locked);
	// The selection is still 0, the refused dungeon.
	command("host|Create");
	EXPECT_TRUE(sent("PreHostDungeon").empty());
	EXPECT_EQ(host.getZoneState(), LobbyHostWindow::ZS_idle);
	EXPECT_FALSE(host.isWaiting());
	EXPECT_EQ(host.getDungeons()[0].icon, IconList::fetch(CrcString(LobbyHostWindow::cms_lockedIconName)));
	// The granted dungeon shows no state image.
	EXPECT_FALSE(m_host->getImage(CrcString("host|dungeonState_1")));
	// The dungeon the player may enter is hosted.
	command("host|SelectDungeon_1");
	command("host|Create");
	EXPECT_EQ(sent("PreHostDungeon").size(), 1u);
	EXPECT_EQ(host.getHostedDungeon(), CrcString(hostDungeonName(1)));
}

TEST_F(LobbyHostWindowTest, thePasswordReadsItsPlaceholderUntilTypedAndOneEntryIsOpenAtATime)
{
	LobbyHostWindow & host = open();
	EXPECT_EQ(text("host|password"), "<Password>");
	command("host|EnterGamePassword");
	// A second request while the first entry is still open asks for no new input.
	command("host|EnterGamePassword");
	EXPECT_EQ(m_platform.getTextRequests().size(), 1u);
	// An empty answer leaves the placeholder in place.
	m_platform.answerTextInput("");
	EXPECT_EQ(text("host|password"), "<Password>");
	command("host|EnterGamePassword");
	m_platform.answerTextInput("secret");
	EXPECT_EQ(text("host|password"), "secret");
	EXPECT_EQ(host.getPassword(), "secret");
	// An entry is left open so that Back can be seen closing it.
	command("host|EnterGamePassword");
	ASSERT_TRUE(m_platform.textInputActive);
	command("host|Back");
	EXPECT_FALSE(m_platform.textInputActive);
}

TEST_F(LobbyHostWindowTest, backGoesWhereTheWindowWasOpenedFrom)
{
	struct Case
	{
		int32 origin;
		char const * opened;
	};
	// An origin of 7 leaves the host window itself on top after Back.
	for (Case const & c : {Case{LobbyHostWindow::O_lobby, "LobbyMainWindow"}, Case{LobbyHostWindow::O_map, "MapWindow"}, Case{LobbyHostWindow::O_mapFromLobby, "MapWindow"}, Case{7, "LobbyHostWindow"}})
	{
		SCOPED_TRACE(c.origin);
		WindowManager::removeAllWindows();
		open(c.origin);
		command("host|Back");
		// The window change shows only after a step.
		step();
		EXPECT_EQ(topName(), c.opened);
	}
}

TEST_F(LobbyHostWindowTest, theSelectedCampaignsSceneShowsAtOnceAndItsPageOnTheNextFrame)
{
	UiSceneTemplateList::install();
	m_data.writeFile(cs_hostMarshScene, UiSceneTestKit::makeTemplate(UiSceneTestKit::Fields()));
	DataFileBuilder page;
	UiPageTestKit::openPage(page, 480, 320, "");
	UiPageTestKit::closePage(page);
	m_data.writeFile(cs_hostMarshPage, page.toXml());
	m_data.writeFile("mission/m.mis", MissionTestFiles::makeMission(MissionTestFiles::Mission()).toIff());
	m_data.writeFile(DungeonCategoryMissionsTable::cms_fileName,
		MissionTestFiles::makeCampaignTable({{"marsh", 1, "", cs_hostMarshScene, {{{"m", "mission/m.mis"}}}}, {"highlands", 1, "", "", {{{"m", "mission/m.mis"}}}}}).toIff());
	installMissionTables(m_data);
	DungeonTablesTestKitNamespace::runEntry("DungeonCategoryMissionsTable");
	CrcString const campaignSelect("-shared:campaign_select");
	CrcString const missionSelect("-shared:mission_select");
	// Non-zero indexes are set first, so their reset to 0 can be seen.
	UiStateRegistry::setStateIndex(campaignSelect, 2);
	UiStateRegistry::setStateIndex(missionSelect, 1);

	// The first campaign is the player's at the start: its scene at once, its page asked for.
	LobbyHostWindow & host = open();
	ASSERT_TRUE(host.getScene().getSceneTemplate());
	EXPECT_EQ(host.getScene().getSceneTemplate()->getName().getStdString(), cs_hostMarshScene);
	EXPECT_EQ(host.getPageName().getStdString(), LobbyHostWindow::cms_pageName);
	EXPECT_EQ(host.getRequestedPage().getStdString(), cs_hostMarshPage);
	// The step replaces the window's page with the requested one and clears the request.
	step();
	EXPECT_EQ(host.getPageName().getStdString(), cs_hostMarshPage);
	EXPECT_EQ(host.getPage(), UiPageList::fetch(CrcString(cs_hostMarshPage)));
	EXPECT_TRUE(host.getRequestedPage().isEmpty());
	// A newly shown campaign page starts with its lists closed.
	EXPECT_EQ(UiStateRegistry::getStateIndex(campaignSelect), 0);
	EXPECT_EQ(UiStateRegistry::getStateIndex(missionSelect), 0);

	// Another campaign without a scene of its own empties the scene; its page comes back.
	CampaignSelectedEvent::fire(*m_player, CrcString("highlands"), 1);
	EXPECT_FALSE(host.getScene().getSceneTemplate());
	step();
	EXPECT_EQ(host.getPageName().getStdString(), LobbyHostWindow::cms_pageName);
	EXPECT_EQ(host.getPage(), UiPageList::fetch(CrcString(LobbyHostWindow::cms_pageName)));
}

TEST_F(LobbyHostWindowTest, hostingWhereThePlayerIsSendsTheDungeonAndPassword)
{
	access({{hostDungeonName(1), true}});
	LobbyHostWindow & host = open();
	host.processUiEvent(CrcString("host|SelectDungeon_1"), 1.0f);
	drain();
	command("host|EnterGamePassword");
	m_platform.answerTextInput("pw");
	command("host|Create");
	EXPECT_EQ(host.getZoneState(), LobbyHostWindow::ZS_requestSent);
	EXPECT_TRUE(host.isWaiting());
	std::vector<WireFrame> const preHost = sent("PreHostDungeon");
	ASSERT_EQ(preHost.size(), 1u);
	// The pre-host request carries only a 32-bit zero.
	EXPECT_EQ(preHost[0].payload, WireBuilder().u32(0).bytes());
	// An empty address list keeps hosting on the current connection.
	ConnectToZoneServiceEvent::fire(*m_session, {});
	std::vector<WireFrame> const hosted = sent("HostDungeon");
	ASSERT_EQ(hosted.size(), 1u);
	// The host request carries the CRC of the dungeon name, then the typed password.
	EXPECT_EQ(hosted[0].payload, WireBuilder().u32(Crc::calculate(hostDungeonName(1).c_str())).str("pw").bytes());
	step();
	EXPECT_EQ(topName(), "LobbyGameWindow");
}

TEST_F(LobbyHostWindowTest, hostingOnAnotherZoneServerLogsInThereAndHostsOnceThePlayerArrives)
{
	access({{hostDungeonName(1), true}});
	LobbyHostWindow & host = open();
	command("host|SelectDungeon_1");
	command("host|Create");
	drain();
	// The first address refuses the connection, so the window goes on to the second, which is
	// m_zone.
	ConnectToZoneServiceEvent::fire(*m_session, {NetworkAddress(cg_loopbackIpv4, LoopbackServer::findRefusingPort()), NetworkAddress(cg_loopbackIpv4, m_zone.getPort())});
	EXPECT_EQ(host.getZoneState(), LobbyHostWindow::ZS_connecting);
	// Two connecting lines show that both addresses were tried.
	ASSERT_TRUE(pumpUntil([&] { return connectingLines() >= 2; }, &step));
	ASSERT_TRUE(m_zone.acceptClient(&step));
	TestZoneServer::ZoneLogin login;
	ASSERT_TRUE(m_zone.receiveZoneLogin(login, &step));
	// The login's second identifier is the model's 16-byte login id, taken as raw bytes.
	EXPECT_EQ(login.secondIdentifier, std::string(reinterpret_cast<char const *>(m_model->getLoginId().getBytes()), 16));
	EXPECT_EQ(host.getZoneState(), LobbyHostWindow::ZS_loginSent);
	ASSERT_TRUE(m_zone.getPeer().sendBytes(TestZoneServer::encode({ZoneFrames::loginSuccess(false, false)})));
	ASSERT_TRUE(pumpUntil([&] { return host.getZoneState() == LobbyHostWindow::ZS_loggedIn; }, &step));
	EXPECT_TRUE(m_model->isAwaitingPlayer());
	step();
	// Logged in but with no player yet, the host window stays on top.
	EXPECT_EQ(topName(), "LobbyHostWindow");
	// The second server makes the player; then the window hosts there.
	ASSERT_TRUE(m_zone.getPeer().sendBytes(TestZoneServer::encode({ZoneFrames::zoneSetup(0, 21, ZoneFrames::makeId(0x30), true, 0, {}, 0, false),
		ZoneFrames::createObject(21, wireTypeId("object/avatar.obt"), 0.0f, 0.0f, 0.0f, 3, std::string(12, '\0'))})));
	ASSERT_TRUE(pumpUntil([&] { return topName() == "LobbyGameWindow"; }, &step));
	WireFrame frame;
	// Frames sent before the host request are skipped.
	do
		ASSERT_TRUE(m_zone.receiveFrame(frame, &step));
	while (frame.type != wireTypeId("HostDungeon"));
	// No password was typed, so the string is empty.
	EXPECT_EQ(frame.payload, WireBuilder().u32(Crc::calculate(hostDungeonName(1).c_str())).str("").bytes());
	// Still two, so nothing was tried after the address that worked.
	EXPECT_EQ(connectingLines(), 2u);
}

TEST_F(LobbyHostWindowTest, openedByTheWindowCommandInADungeonItWaitsForThePlayerObject)
{
	// The window command sets the flag before it opens the host window, which leaves it set.
	m_model->setAwaitingPlayer(true);
	LobbyHostWindow & host = open();
	EXPECT_TRUE(m_model->isAwaitingPlayer());
	EXPECT_TRUE(host.isWaiting());
	step();
	EXPECT_TRUE(host.isWaiting());
	m_model->setAwaitingPlayer(false);
	EXPECT_FALSE(host.isWaiting());
}

TEST_F(LobbyHostWindowTest, aLostConnectionOrAFailedSwitchEndsAtItsNotice)
{
	struct Case
	{
		char const * what;
		std::function<void()> fail;
		char const * noticeText;
	};
	// The first case drops the peer and the second offers only a refusing address. Each case ends
	// with the same account-window follow-up.
	for (Case const & c : {Case{"a lost connection", [this] { m_peer.reset(); }, "Connection lost."},
			 Case{"every address refused", [this] { ConnectToZoneServiceEvent::fire(*m_session, {NetworkAddress(cg_loopbackIpv4, LoopbackServer::findRefusingPort())}); }, "No zone."}})
	{
		SCOPED_TRACE(c.what);
		WindowManager::removeAllWindows();
		// Reconnects if the previous case left the session without a connection.
		if (!m_model->getZoneConnection()->isConnected())
			connect();
		open();
		c.fail();
		ASSERT_TRUE(pumpUntil([&] { return topName() == "NotifyWindow"; }, &step));
		NotifyWindow const & notice = static_cast<NotifyWindow const &>(*WindowManager::getTopWindow());
		EXPECT_EQ(notice.getText(), c.noticeText);
		ASSERT_TRUE(notice.getFollowUpWindow());
		EXPECT_STREQ(notice.getFollowUpWindow()->getName(), "AccountWindow");
	}
}

TEST_F(LobbyHostWindowTest, aJoinedGameLeavesTheDungeonAndARefusalKeepsIt)
{
	struct Case
	{
		char const * what;
		uint32 result;
		char const * top;
		bool inDungeon;
	};
	for (Case const & c : {Case{"refused", Crc::calculate("join_refused"), "NotifyWindow", true}, Case{"joined", 0u, "LobbyGameWindow", false}})
	{
		SCOPED_TRACE(c.what);
		WindowManager::removeAllWindows();
		// The model is put in a dungeon first, so it can be seen whether the join response clears
		// it.
		m_model->setDungeon(&DungeonTable::getDungeonByName(CrcString(hostDungeonName(1).c_str())));
		open();
		// A result of 0 is a joined game; the join_refused CRC is a refusal.
		GameJoinResponseEvent::get().fire(*m_session, GameJoinResponseMessage(c.result, {}));
		step();
		EXPECT_EQ(topName(), c.top);
		EXPECT_EQ(m_model->isInDungeon(), c.inDungeon);
		EXPECT_EQ(m_model->getDungeon() != nullptr, c.inDungeon);
		if (c.result != 0)
		{
			NotifyWindow const * const notice = dynamic_cast<NotifyWindow const *>(WindowManager::getTopWindow());
			ASSERT_NE(notice, nullptr);
			ASSERT_NE(notice->getFollowUpWindow(), nullptr);
			// After a refusal, the notice leads back to the game server window, not the account
			// window.
			EXPECT_STREQ(notice->getFollowUpWindow()->getName(), "ClientGameServerWindow");
		}
	}
}

TEST_F(LobbyHostWindowTest, itsHelpersAnswerTheirDomainsInTheirOrder)
{
	using namespace HostedHelpersTestKit;
	// The list is checked in order; the game flow helper is expected twice, the second time after
	// chat.
	expectHosted(open(), {actionPoint(), ad(), dailyReward(), friends(), gameFlow(), gameNotification(), goal(), inventory(), options(), player(), purchasing(), systemMessage(), wait(), activeCharacter(), chat(),
		again<GameFlowUiHelper>("GameFlow again"), tutorial(), campaign(), mission()});
}

TEST_F(LobbyHostWindowDrawTest, aCutsceneShownOverThePageIsDrawnUntilItHasRunItsLength)
{
	CutsceneFiles::Canvas canvas;
	// A clear colour seen nowhere else, so the cutscene's viewport clears can be counted by its
	// hex text.
	canvas.clearColor = 0xff204060u;
	m_data.writeFile("cutscene/host.cut", CutsceneFiles::lasting(1.0f, canvas));
	// The cutscenes' renderer comes with the chain's run.
	if (!CutsceneHelper::getRenderer())
		InitializeChain::run();
	LobbyHostWindow & host = open();
	host.showCutscene(CutsceneList::fetch(CrcString("cutscene/host.cut")));
	// Clears the recorded calls, draws once, and counts the clearViewport calls made with the
	// cutscene's colour.
	auto const cutsceneClears = [&] {
		m_renderer->clearCalls();
		host.draw(Graphics::getRenderInterface());
		std::vector<std::string> const clears = m_renderer->getCalls("clearViewport");
		return std::count_if(clears.begin(), clears.end(), [](std::string const & call) { return call.find("ff204060") != std::string::npos; });
	};
	EXPECT_EQ(cutsceneClears(), 1);
	// 1.5 seconds is past the cutscene's 1.0-second length, so it is no longer drawn.
	host.alter(1.5f);
	EXPECT_EQ(cutsceneClears(), 0);
}
