#include "shared/window/SkipTutorialWindow.h"

#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/window/NotifyWindow.h"

#include "shared/message/DungeonMessages.h"

#include "WindowTestKit.h"

#include "shared/event/EventContext.h"

#include "testSupport/LoopbackPeer.h"
#include "testSupport/WireBytes.h"

namespace SkipTutorialWindowTestNamespace
{
	using namespace WindowTestKit;

	class SkipTutorialFixture : public WindowFixture
	{
	protected:
		void SetUp() override
		{
			WindowFixture::SetUp();
			m_session = std::make_shared<DynamicData>(m_sessionContext);
			m_window = new SkipTutorialWindow(nullptr, m_session);
		}

		void TearDown() override
		{
			WindowManager::removeAllWindows();
			m_session.reset();
			WindowFixture::TearDown();
		}

		static void frame()
		{
			WindowManager::alter(0.01f);
		}

		static std::vector<std::string> windowNames()
		{
			std::vector<std::string> names;
			for (Window const * window = WindowManager::getTopWindow(); window; window = window->getNext())
				names.push_back(window->getName());
			return names;
		}

		void respond(uint32 const result, std::vector<ParameterPair> const & parameters = {})
		{
			GameJoinResponseEvent::get().fire(*m_sessionContext, GameJoinResponseMessage(result, parameters));
		}

		std::shared_ptr<LocalEventContext> m_sessionContext = std::make_shared<LocalEventContext>();
		std::shared_ptr<DynamicData> m_session;
		SkipTutorialWindow * m_window = nullptr;
	};
}

using namespace SkipTutorialWindowTestNamespace;

TEST_F(SkipTutorialFixture, playingTheTutorialTwiceInOneFrameOpensOneStory)
{
	m_window->processUiEvent(CrcString("skipTutorial|DoNotSkip"), 1.0f);
	m_window->processUiEvent(CrcString("skipTutorial|DoNotSkip"), 1.0f);
	frame();
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"StoryWindow"}));
}

TEST_F(SkipTutorialFixture, aJoinAnswerOpensTheGameOrTheLobbyUnderTheNoticeOfItsRefusal)
{
	respond(0);
	frame();
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"LobbyGameWindow"}));

	WindowManager::removeAllWindows();
	m_window = new SkipTutorialWindow(nullptr, m_session);
	respond(CrcString("inventory_full").getCrc(), {{"%CURRENT%", "50"}, {"%MAXIMUM%", "60"}});
	frame();
	ASSERT_EQ(windowNames(), (std::vector<std::string>{"NotifyWindow", "LobbyMainWindow"}));
	NotifyWindow & notice = static_cast<NotifyWindow &>(*WindowManager::getTopWindow());
	EXPECT_NE(notice.getString(CrcString("notify|text")).find("(50 of 60)"), std::string::npos) << notice.getString(CrcString("notify|text"));
}

TEST_F(SkipTutorialFixture, aJoinAnswerWhileTransitioningIsIgnored)
{
	m_window->processUiEvent(CrcString("skipTutorial|DoNotSkip"), 1.0f);
	respond(0);
	respond(7);
	frame();
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"StoryWindow"}));
}

TEST_F(SkipTutorialFixture, aSlashCommandOfThePageReachesTheZoneServer)
{
	LoopbackServer server;
	ZoneConnection & connection = *m_session->getZoneConnection();
	ASSERT_TRUE(connection.connect(NetworkAddress(0x7f000001u, server.getPort())));
	std::unique_ptr<LoopbackPeer> const peer = server.accept();
	ASSERT_TRUE(peer);
	ASSERT_TRUE(pumpUntil([&] { return connection.isConnected() && !connection.isConnecting(); }, &frame));
	WireFrame received;
	ASSERT_TRUE(peer->receiveFrame(received));
	ASSERT_EQ(received.type, wireTypeId("TimeSyncRequest"));

	m_window->processUiEvent(CrcString("slashCommand|skipTutorial"), 1.0f);
	frame();
	ASSERT_TRUE(peer->receiveFrame(received));
	EXPECT_EQ(received.type, wireTypeId("ChatFromClient"));
	EXPECT_NE(received.payload.find("skipTutorial"), std::string::npos);
	EXPECT_FALSE(m_window->isTransitioning());
}
