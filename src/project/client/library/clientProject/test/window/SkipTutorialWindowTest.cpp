/*
 * Exercises the skip-tutorial window against a loopback zone server. The fixture builds a
 * DynamicData session over a local event context, opens the window on it and connects the
 * session's zone connection to the server, consuming the time-sync request the connection sends
 * first. Tests drive the window with page commands, with join answers fired on the session context
 * or sent as wire bytes, and with a dropped connection. After stepping WindowManager one frame,
 * they read the window stack from the top down.
 */
#include "shared/window/SkipTutorialWindow.h"

#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/window/NotifyWindow.h"

#include "shared/setup/SetupClientProject.h"

#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/DungeonMessages.h"

#include "WindowTestKit.h"

#include "shared/clientEffect/ClientEffectObject.h"

#include "shared/event/EventContext.h"
#include "shared/math/Transform.h"

#include "clientTestSupport/ClientEffectFiles.h"
#include "clientTestSupport/NullClientData.h"
#include "clientTestSupport/RecordingClientEffectKinds.h"
#include "clientTestSupport/TestZoneServer.h"
#include "testSupport/LoopbackPeer.h"
#include "testSupport/WireBytes.h"

#include <algorithm>

namespace SkipTutorialWindowTestNamespace
{
	using namespace WindowTestKit;

	class SkipTutorialFixture : public WindowFixture
	{
	protected:
		void SetUp() override
		{
			WindowFixture::SetUp();
			// The session is built before the window, which takes it at construction, and before
			// connectZone, which reaches the connection through it.
			m_session = std::make_shared<DynamicData>(m_sessionContext);
			m_window = new SkipTutorialWindow(nullptr, m_session);
			connectZone();
		}

		// The windows that follow serve the session's requests: a zone connection is there.
		void connectZone()
		{
			ZoneConnection & connection = *m_session->getZoneConnection();
			ASSERT_TRUE(connection.connect(NetworkAddress(0x7f000001u, m_server.getPort())));
			m_peer = m_server.accept();
			ASSERT_TRUE(m_peer);
			// Only the connection: the window would take a connection still on its way as lost.
			ASSERT_TRUE(pumpUntil([&] { return connection.isConnected() && !connection.isConnecting(); }, [&] { connection.update(0.01f); }));
			WireFrame received;
			// Reading the time-sync frame here empties the peer's queue. A test's first
			// receiveFrame then sees what the window sent, as the slash-command test expects of
			// ChatFromClient.
			ASSERT_TRUE(m_peer->receiveFrame(received));
			ASSERT_EQ(received.type, wireTypeId("TimeSyncRequest"));
		}

		void TearDown() override
		{
			// Windows go first, while the session they were given still exists, then the session,
			// then the base fixture.
			WindowManager::removeAllWindows();
			m_session.reset();
			WindowFixture::TearDown();
		}

		static void frame()
		{
			// One 0.01 s step. Join answers and a lost connection change the window stack only
			// after it, so tests read the stack before and after.
			WindowManager::alter(0.01f);
		}

		static std::vector<std::string> windowNames()
		{
			std::vector<std::string> names;
			// Walks from the top window down, so front() is the topmost window and back() the
			// bottom one.
			for (Window const * window = WindowManager::getTopWindow(); window; window = window->getNext())
				names.push_back(window->getName());
			return names;
		}

		void respond(uint32 const result, std::vector<ParameterPair> const & parameters = {})
		{
			// Fires straight on the session context without the zone connection; the last test
			// sends the same answer as wire bytes instead.
			GameJoinResponseEvent::get().fire(*m_sessionContext, GameJoinResponseMessage(result, parameters));
		}

		LoopbackServer m_server;
		std::unique_ptr<LoopbackPeer> m_peer;
		std::shared_ptr<LocalEventContext> m_sessionContext = std::make_shared<LocalEventContext>();
		std::shared_ptr<DynamicData> m_session;
		SkipTutorialWindow * m_window = nullptr;
	};
}

using namespace SkipTutorialWindowTestNamespace;

TEST_F(SkipTutorialFixture, playingTheTutorialTwiceInOneFrameOpensOneStory)
{
	// Two DoNotSkip commands before any frame; the stack must still hold a single StoryWindow
	// above the skip window.
	m_window->processUiEvent(CrcString("skipTutorial|DoNotSkip"), 1.0f);
	m_window->processUiEvent(CrcString("skipTutorial|DoNotSkip"), 1.0f);
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"StoryWindow", "SkipTutorialWindow"}));
}

// The story is shown on entering a zone: the effects played once per zone entry play again.
TEST_F(SkipTutorialFixture, theStoryWindowPlaysTheOncePerZoneEntryEffectsAgain)
{
	RecordingClientEffectKinds::installClientEffects();
	ClientEffectFiles::Effect perEntry;
	perEntry.oncePerZoneEntry = true;
	m_kit.writeFile("clienteffect/welcome.cef", ClientEffectFiles::makeFile(perEntry).toIff());
	std::shared_ptr<NullClientData> const data = std::make_shared<NullClientData>();
	// True when the effect is created. A once-per-zone-entry effect is created once per entry, as
	// the two calls before the story show.
	auto plays = [&data] { return ClientEffectObject::create(data, CrcString("clienteffect/welcome.cef"), Transform::identity, nullptr) != nullptr; };
	EXPECT_TRUE(plays());
	EXPECT_FALSE(plays());

	m_window->processUiEvent(CrcString("skipTutorial|DoNotSkip"), 1.0f);
	ASSERT_EQ(windowNames().front(), "StoryWindow");
	EXPECT_TRUE(plays());
	EXPECT_FALSE(plays());
}

TEST_F(SkipTutorialFixture, aJoinAnswerOpensTheGameOrTheLobbyUnderTheNoticeOfItsRefusal)
{
	respond(0);
	frame();
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"LobbyGameWindow"}));

	WindowManager::removeAllWindows();
	m_window = new SkipTutorialWindow(nullptr, m_session);
	// A refusal: the result is the CRC of the notice key, and the parameters fill %CURRENT% and
	// %MAXIMUM% so the text holds "(50 of 60)".
	respond(CrcString("inventory_full").getCrc(), {{"%CURRENT%", "50"}, {"%MAXIMUM%", "60"}});
	frame();
	ASSERT_EQ(windowNames(), (std::vector<std::string>{"NotifyWindow", "LobbyMainWindow"}));
	NotifyWindow & notice = static_cast<NotifyWindow &>(*WindowManager::getTopWindow());
	EXPECT_NE(notice.getString(CrcString("notify|text")).find("(50 of 60)"), std::string::npos) << notice.getString(CrcString("notify|text"));
}

TEST_F(SkipTutorialFixture, aJoinAnswerWhileTransitioningIsIgnored)
{
	m_window->processUiEvent(CrcString("skipTutorial|DoNotSkip"), 1.0f);
	// Both answers, the accepting 0 and the refusing 7, arrive during the story transition, and
	// neither opens a game or notice window.
	respond(0);
	respond(7);
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"StoryWindow", "SkipTutorialWindow"}));
	frame();
	for (std::string const & name : windowNames())
		EXPECT_TRUE(name != "LobbyGameWindow" && name != "NotifyWindow") << name;
}

TEST_F(SkipTutorialFixture, aSlashCommandOfThePageReachesTheZoneServer)
{
	m_window->processUiEvent(CrcString("slashCommand|skipTutorial"), 1.0f);
	frame();
	WireFrame received;
	ASSERT_TRUE(m_peer->receiveFrame(received));
	EXPECT_EQ(received.type, wireTypeId("ChatFromClient"));
	EXPECT_NE(received.payload.find("skipTutorial"), std::string::npos);
	EXPECT_FALSE(m_window->isTransitioning());
}

TEST_F(SkipTutorialFixture, aLostZoneConnectionShowsItsNoticeOverTheSignInWindow)
{
	m_session->getZoneConnection()->disconnect();
	frame();
	std::vector<std::string> const names = windowNames();
	ASSERT_FALSE(names.empty());
	EXPECT_EQ(names.front(), "NotifyWindow");
	EXPECT_EQ(names.back(), "AccountWindow");
	EXPECT_EQ(std::count(names.begin(), names.end(), "SkipTutorialWindow"), 0);
}


TEST_F(SkipTutorialFixture, aJoinAnswerAndALostConnectionInOneUpdateTransitionOnce)
{
	// The real zone handlers turn the peer's GameJoinResponse frame into the session's join
	// answer.
	SetupClientProject::installZoneMessageHandlers();
	BufferedMessageWriter writer;
	GameJoinResponseMessage(0, {}).pack(writer);
	std::string const payload(reinterpret_cast<char const *>(writer.getData()), writer.getSize());
	ASSERT_TRUE(m_peer->sendBytes(TestZoneServer::encode({ZoneFrame{"GameJoinResponse", payload}})));
	// Dropping the peer after the answer is written lets one frame read the answer and see the
	// loss together; the stack must end with the lobby game window alone.
	m_peer.reset();
	frame();
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"LobbyGameWindow"}));
	EXPECT_FALSE(m_session->getZoneConnection()->isConnected());
}
