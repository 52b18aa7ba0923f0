/*
 * Drives ZoneConnectingWindow against a test zone server on loopback, with a session model that
 * the windows it opens share. SetUp writes one blank page under every page name the windows load,
 * sets the notice texts and makes the model with a fresh login id. The helpers advance the window
 * manager one 0.01-second frame at a time. open builds the window on an address list, and accept
 * waits for the window's logged connection attempts before the server takes the client. logIn
 * reads the zone login, and serverSends writes encoded frames and pumps until a condition holds.
 * received collects what reached the server up to a marker frame that it sends itself.
 */
#include "../game/SessionFixture.h"
#include "WindowTestKit.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/game/SessionEvents.h"
#include "shared/ui/table/CaptionedIconTableList.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/ZoneConnectingWindow.h"
#include "shared/window/CreateCharacterWindow.h"

#include "shared/message/DungeonMessages.h"

#include "shared/core/Crc.h"

#include "clientTestSupport/TestZoneServer.h"
#include "testSupport/BaselinesBuilder.h"
#include "testSupport/PlayerBaselines.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// The zone login against the test zone server, with the session model the windows share.
namespace ZoneConnectingWindowTestNamespace
{
	using namespace WindowTestKit;

	// The object id named as the player in the zone setup frame and given to the created avatar,
	// so the model takes that object as its player; the baselines test finds it in the warning as
	// "object 9".
	uint32 const cs_connectingPlayerId = 9;

	// The id's raw bytes, cms_size of them, so they compare byte for byte with the identifiers the
	// zone login carries.
	std::string bytesOf(UniqueId const & id)
	{
		return std::string(reinterpret_cast<char const *>(id.getBytes()), UniqueId::cms_size);
	}

	// The transaction id after the store id.
	std::string inAppTransaction(std::string const & payload)
	{
		WireParser parser(payload);
		parser.u32();
		return parser.str();
	}

	// The store is the CRC of "apple", and the tests finish a purchase by that same CRC and the
	// transaction given here.
	PurchaseRecord purchase(char const * const transaction)
	{
		return PurchaseRecord{Crc::calculate("apple"), transaction, "gems", "receipt", ""};
	}

	class ZoneConnectingFixture : public SessionFixture
	{
	protected:
		// Only GameWindow is installed for the connection; the login test expects its install and
		// device ids in the zone login.
		void installConnectionServices() override
		{
			GameWindow::install();
		}

		void SetUp() override
		{
			SessionFixture::SetUp();
			// The texts the failure tests compare: "No zone." for a failed connect, "Connection
			// lost." for a drop.
			setNotices({{"connect_fail", "No zone."}, {"disconnect", "Connection lost."}});
			ClientGameConfig::install();
			// A zone setup chooses its tip from the captioned icon tables.
			CaptionedIconTableList::install();
			// One empty 480x320 page is written under every page name the windows may open, so
			// each one loads without real UI data.
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			for (char const * const name : {ZoneConnectingWindow::cms_pageName, "ui/notify.uip", "ui/account.uip", CreateCharacterWindow::cms_backgroundPageName, CreateCharacterWindow::cms_foregroundPageName})
				m_data.writeFile(name, page.toXml());
			for (char const * const name : hudPopUpPageNames())
				m_data.writeFile(name, page.toXml());
			// The login id is set before any window opens, since the zone login sends it as its
			// second identifier.
			makeModel();
			m_model->setLoginId(UniqueId::create());
		}

		void TearDown() override
		{
			// Windows built on the model are removed before the base fixture's teardown runs.
			WindowManager::removeAllWindows();
			SessionFixture::TearDown();
		}

		static void frame()
		{
			// The step that pumpUntil, accept and the server's receive calls run while they wait.
			WindowManager::alter(0.01f);
		}

		ZoneConnectingWindow & open(std::vector<NetworkAddress> const & addresses)
		{
			// Null parent; the window tries the addresses in list order, which the refused-address
			// test relies on.
			m_window = new ZoneConnectingWindow(nullptr, m_model, addresses);
			return *m_window;
		}

		size_t connectingLines() const
		{
			// Each address the window tries logs one such line, so the count tells how many
			// attempts it has made.
			return static_cast<size_t>(std::count_if(m_errors.informations().begin(), m_errors.informations().end(), [](std::string const & line) {
				return line.find("[ClientProject/ZoneConnectingWindow] connecting to zone service: 127.0.0.1:") != std::string::npos;
			}));
		}

		// Runs frames until the window tried that many more addresses, then the server accepts.
		void accept(size_t const addresses)
		{
			// The target is counted from the current total, so attempts from an earlier login in
			// the same test do not satisfy it.
			size_t const target = connectingLines() + addresses;
			ASSERT_TRUE(pumpUntil([&] { return connectingLines() >= target; }, &frame));
			ASSERT_TRUE(m_zone.acceptClient(&frame));
		}

		// Opens the window on the test server, which takes the login.
		void logIn()
		{
			open({NetworkAddress(cg_loopbackIpv4, m_zone.getPort())});
			accept(1);
			TestZoneServer::ZoneLogin login;
			ASSERT_TRUE(m_zone.receiveZoneLogin(login, &frame));
			m_login = login;
		}

		void serverSends(std::vector<ZoneFrame> const & frames, std::function<bool()> const & done)
		{
			// done decides when the client has handled the frames; a true one just lets the frames
			// be written.
			ASSERT_TRUE(m_zone.getPeer().sendBytes(TestZoneServer::encode(frames)));
			ASSERT_TRUE(pumpUntil(done, &frame));
		}

		void sendCharacters(bool const any)
		{
			std::vector<ZoneFrames::CharacterEntry> characters;
			// With any set, the list holds one avatar named Ann; without it, the list is empty.
			if (any)
				characters.push_back(ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId("object/avatar.obt"), "Ann", 3, 0});
			// The wait ends once the model holds as many characters as were sent: one or zero.
			serverSends({ZoneFrames::characterList(1, std::string(UniqueId::cms_size, '\0'), characters)}, [&] { return m_model->getCharacters().size() == characters.size(); });
		}

		void sendPlayer()
		{
			// A zone setup naming player 9, then the avatar with that id and 12 zero bytes of
			// baselines; done once the model has a player.
			serverSends({ZoneFrames::zoneSetup(0, cs_connectingPlayerId, ZoneFrames::makeId(0x30), false, 0, {}, 0, false),
				ZoneFrames::createObject(cs_connectingPlayerId, wireTypeId("object/avatar.obt"), 0.0f, 0.0f, 0.0f, 3, std::string(12, '\0'))},
				[&] { return m_model->getPlayer() != nullptr; });
		}

		// The wire names of the frames the server received, up to none for a moment.
		std::vector<std::string> received(std::vector<char const *> const & known)
		{
			std::vector<std::string> names;
			WireFrame frame;
			// The metrics request goes last as a marker: once the server reads it, the loop stops,
			// so every frame the client sent before it has been collected.
			m_model->getZoneConnection()->send(GlobalMetricsRequestMessage());
			while (m_zone.receiveFrame(frame, &ZoneConnectingFixture::frame))
			{
				if (frame.type == wireTypeId("GlobalMetricsRequest"))
					break;
				std::string name = "?";
				// Unknown types are named "?", and a purchase request gets its transaction id
				// appended, e.g. "InAppPurchaseRequest:t1".
				for (char const * const candidate : known)
					if (frame.type == wireTypeId(candidate))
						name = candidate;
				names.push_back(name + (frame.type == wireTypeId("InAppPurchaseRequest") ? ":" + inAppTransaction(frame.payload) : std::string()));
			}
			return names;
		}

		std::string topName() const
		{
			// An empty name when no window is open.
			return WindowManager::getTopWindow() ? WindowManager::getTopWindow()->getName() : "";
		}

		TestZoneServer m_zone{ConnectionTestSupportNamespace::getKeys()};
		ZoneConnectingWindow * m_window = nullptr;
		TestZoneServer::ZoneLogin m_login;
	};
}

using namespace ZoneConnectingWindowTestNamespace;

TEST_F(ZoneConnectingFixture, aRefusedAddressIsPassedAndTheLoginLeadsToTheWorldView)
{
	uint16 refused = 0;
	{
		// The server's port is kept after it closes at the end of this scope, so a connection to
		// it is refused.
		LoopbackServer closed;
		refused = closed.getPort();
	}
	// The refused address comes first, so reaching the test server takes two attempts: hence
	// accept(2) and two connecting lines.
	open({NetworkAddress(cg_loopbackIpv4, refused), NetworkAddress(cg_loopbackIpv4, m_zone.getPort())});
	EXPECT_EQ(m_window->getString(CrcString("connecting|status")), "Connecting");
	accept(2);
	TestZoneServer::ZoneLogin login;
	ASSERT_TRUE(m_zone.receiveZoneLogin(login, &frame));
	EXPECT_EQ(static_cast<int32>(login.installId), GameWindow::getInstallId());
	EXPECT_EQ(login.deviceId, GameWindow::getDeviceId());
	EXPECT_EQ(login.firstIdentifier, bytesOf(m_model->getAccountId()));
	EXPECT_EQ(login.secondIdentifier, bytesOf(m_model->getLoginId()));
	EXPECT_EQ(m_window->getStep(), ZoneConnectingWindow::S_loginSent);
	EXPECT_EQ(m_window->getString(CrcString("connecting|status")), "Authenticating");
	EXPECT_EQ(connectingLines(), 2u);

	sendCharacters(true);
	// The status is cleared once the step reaches S_awaitingPlayer.
	serverSends({ZoneFrames::loginSuccess(false, true)}, [&] { return m_window->getStep() == ZoneConnectingWindow::S_awaitingPlayer; });
	EXPECT_EQ(m_window->getString(CrcString("connecting|status")), "");
	// A frame with no player yet: the connecting window stays on top until the avatar arrives.
	frame();
	EXPECT_EQ(topName(), "ZoneConnectingWindow");
	sendPlayer();
	EXPECT_EQ(topName(), "ClientGameServerWindow");
	// The advertising identifiers: the account is marked, and there are none to send.
	EXPECT_TRUE(GameWindow::hasSentAdProviderUserIds(m_model->getAccountId()));
	std::vector<std::string> const sent = received({"AdProvider"});
	EXPECT_EQ(std::count(sent.begin(), sent.end(), "AdProvider"), 0);
}

TEST_F(ZoneConnectingFixture, anEmptyAddressListFailsAtTheFirstUpdate)
{
	// With no address to try, the connect_fail notice opens on the first frame.
	open({});
	frame();
	ASSERT_EQ(topName(), "NotifyWindow");
	EXPECT_EQ(static_cast<NotifyWindow const &>(*WindowManager::getTopWindow()).getText(), "No zone.");
}

TEST_F(ZoneConnectingFixture, pendingPurchasesGoOneAfterTheOtherAndASecondLoginSuccessIsIgnored)
{
	// Two purchases are queued before the login; the server must see t1 alone until t1 is
	// finished, then t2.
	ClientBridge::addPendingPurchase(purchase("t1"));
	ClientBridge::addPendingPurchase(purchase("t2"));
	logIn();
	sendCharacters(true);
	serverSends({ZoneFrames::loginSuccess(false, false)}, [&] { return m_window->getStep() == ZoneConnectingWindow::S_updatingPurchases; });
	EXPECT_EQ(m_window->getString(CrcString("connecting|status")), "Updating Pending Purchases");
	EXPECT_EQ(received({"InAppPurchaseRequest"}), std::vector<std::string>{"InAppPurchaseRequest:t1"});
	// A second login success while t1 is pending: the next read shows the window sends nothing
	// more.
	serverSends({ZoneFrames::loginSuccess(false, true)}, [] { return true; });
	frame();
	EXPECT_EQ(received({"InAppPurchaseRequest"}), std::vector<std::string>());

	// Finishing t1 sends t2 and keeps the window updating; finishing t2 moves it on to awaiting
	// the player.
	ClientBridge::finishPurchase(Crc::calculate("apple"), "t1", true);
	EXPECT_EQ(received({"InAppPurchaseRequest"}), std::vector<std::string>{"InAppPurchaseRequest:t2"});
	EXPECT_EQ(m_window->getStep(), ZoneConnectingWindow::S_updatingPurchases);
	ClientBridge::finishPurchase(Crc::calculate("apple"), "t2", true);
	EXPECT_EQ(m_window->getStep(), ZoneConnectingWindow::S_awaitingPlayer);

	// Not entering the world: the default lobby.
	sendPlayer();
	EXPECT_EQ(topName(), "LobbyMainWindow");
}

TEST_F(ZoneConnectingFixture, anAccountWithoutCharactersGoesToCharacterCreation)
{
	logIn();
	// An empty character list, then a login success, opens character creation with both return
	// indices at -1.
	sendCharacters(false);
	serverSends({ZoneFrames::loginSuccess(false, true)}, [&] { return topName() == "CreateCharacterWindow"; });
	CreateCharacterWindow const & creation = static_cast<CreateCharacterWindow const &>(*WindowManager::getTopWindow());
	EXPECT_EQ(creation.getReturnPageIndex(), -1);
	EXPECT_EQ(creation.getReturnSelectedIndex(), -1);
}

TEST_F(ZoneConnectingFixture, aDroppedConnectionAtEachStepShowsTheDisconnectNotice)
{
	// Step 1 drops right after the login, step 2 while a purchase waits, step 3 while awaiting the
	// player; each round first clears the windows and the model's connection.
	for (int32 const step : {1, 2, 3})
	{
		SCOPED_TRACE(step);
		WindowManager::removeAllWindows();
		m_model->getZoneConnection()->disconnect();
		// A purchase the server does not answer keeps the window at step 2.
		if (step == 2)
			ClientBridge::addPendingPurchase(purchase("t9"));
		logIn();
		if (step >= 2)
		{
			sendCharacters(true);
			serverSends({ZoneFrames::loginSuccess(false, true)}, [&] { return m_window->getStep() >= 2; });
		}
		EXPECT_EQ(m_window->getStep(), step);
		// Closing the server's end of the connection is the drop.
		m_zone.getPeer().close();
		ASSERT_TRUE(pumpUntil([&] { return topName() == "NotifyWindow"; }, &frame));
		EXPECT_EQ(static_cast<NotifyWindow const &>(*WindowManager::getTopWindow()).getText(), "Connection lost.");
		// t9 is finished as failed, so the next round begins with no pending purchase and can
		// reach step 3.
		if (step == 2)
			ClientBridge::finishPurchase(Crc::calculate("apple"), "t9", false);
	}
}

TEST_F(ZoneConnectingFixture, baselinesWithoutAPropertyIdOrAnEndFenceCloseTheZoneConnectionNotTheProgram)
{
	struct Case
	{
		char const * name;
		std::string baselines;
		char const * report;
	};
	// The first case gives 12 zero bytes with no property id. The second frames a player property
	// whose closing value the reader reports as no end fence.
	Case const cases[] = {
		{"no property id", std::string(12, '\0'), "Property id mismatch"},
		{"no end fence", BaselinesBuilder(true).framedProperty(BaselinesBuilder::propertyId("PlayerProperty"), PlayerBaselines().bytes(), 0x12345678u).bytes(), "End fence not found"},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.name);
		WindowManager::removeAllWindows();
		m_model->getZoneConnection()->disconnect();
		logIn();
		sendCharacters(true);
		serverSends({ZoneFrames::loginSuccess(true, true)}, [&] { return m_window->getStep() == ZoneConnectingWindow::S_awaitingPlayer; });
		// Errors are cleared here, so the counts below see only this object's failure.
		m_errors.clear();
		serverSends({ZoneFrames::zoneSetup(0, cs_connectingPlayerId, ZoneFrames::makeId(0x30), false, 0, {}, 0, false),
			ZoneFrames::createObject(cs_connectingPlayerId, wireTypeId("object/avatar.obt"), 0.0f, 0.0f, 0.0f, 3, row.baselines)},
			[&] { return topName() == "NotifyWindow"; });
		EXPECT_EQ(static_cast<NotifyWindow const &>(*WindowManager::getTopWindow()).getText(), "Connection lost.");
		// No player, no objects, the connection closed and no fatal error: the bad baselines end
		// the zone session, not the program.
		EXPECT_EQ(m_model->getPlayer(), nullptr);
		EXPECT_TRUE(m_model->getObjectsById().empty());
		EXPECT_FALSE(m_model->getZoneConnection()->isConnected());
		EXPECT_TRUE(m_errors->fatals.empty());
		ASSERT_EQ(m_errors.countWarningsContaining("DynamicData: object 9 ('object/avatar.obt') is not created and the zone connection is closed"), 1u);
		EXPECT_EQ(m_errors.countWarningsContaining(row.report), 1u);
	}
}
