/*
 * Tests GameWindow through WindowFixture: which window events it keeps and which it passes to the
 * window below, how it clears the frame, and which server addresses, ports, chat length, game id,
 * version and account kind it reports from configuration and admin state. The last test checks how
 * the interface's queries answer while the window system is installed and after it is taken down.
 * Each test starts from the fixture's state. restart is given the configuration text a test needs,
 * and stop takes the window system away.
 */
#include "WindowTestKit.h"

#include "shared/gameNotification/GameNotificationManager.h"

#include "clientTestSupport/SharedGameConfigKit.h"

#include "shared/userInterface/IsAdminQuery.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/event/EventContext.h"

#include "testSupport/RecordingWindow.h"

#include <vector>

using namespace WindowTestKit;

namespace GameWindowTestNamespace
{
	// Fixes the authentication server's address and port, so the tests can show that the
	// configured values win over the ones set in code unless debug options are on.
	char const * const cs_serverConfiguration =
		"[ClientProject/GameWindow]\n"
		"authServerAddress=auth.example.org\n"
		"authServerPort=5000\n";
}

using namespace GameWindowTestNamespace;

TEST_F(WindowFixture, theWindowRuleHoldsForEveryKindOfEvent)
{
	// One row per event kind: whether the window transitions while it handles an update, the
	// answer it records, whether the recording window below receives the event last, and whether
	// the game window has left the top afterwards.
	struct Case
	{
		char const * name;
		int32 kind;
		bool transitionInUpdate;
		int answer;
		bool windowBelowSeesIt;
		bool windowGoneAfterwards;
	};
	// In this table only an update without a transition and a reset of input reach the window
	// below. The input kinds record answer 1 and stop at the game window, and a transitioning
	// update records 3 and takes the game window off the stack.
	Case const cases[] = {
		{"an update", WindowEvent::K_update, false, 0, true, false},
		{"an update that transitions", WindowEvent::K_update, true, 3, false, true},
		{"a reset of input", WindowEvent::K_resetInput, false, 0, true, false},
		{"a touch that nothing takes", WindowEvent::K_touchBegan, false, 1, false, false},
		{"a key down", WindowEvent::K_keyDown, false, 1, false, false},
		{"a key up", WindowEvent::K_keyUp, false, 1, false, false},
		{"a shake", WindowEvent::K_motionBegan, false, 1, false, false},
		{"a step", WindowEvent::K_step, false, 1, false, false},
	};
	for (Case const & test : cases)
	{
		SCOPED_TRACE(test.name);
		// Each case starts from an empty stack, so the window count is exactly 1 or 2.
		WindowManager::removeAllWindows();
		std::vector<WindowEvent> below;
		WindowManager::addWindow(new RecordingWindow(below));
		// The test expects this window on top of the recording one, although addWindow is never
		// called for it.
		TestGameWindow * const window = new TestGameWindow;
		window->transitionOnUpdate = test.transitionInUpdate;
		// Drops whatever the recording window received before the event, so only the event itself
		// can count as passed down.
		below.clear();

		WindowEvent event;
		event.kind = test.kind;
		WindowManager::handleEvent(event);
		// lastAnswer is read only while the window is still on top; a window that transitioned
		// away is not touched again.
		bool const gone = WindowManager::getTopWindow() != window;
		if (!gone)
		{
			EXPECT_EQ(window->lastAnswer, test.answer);
		}
		EXPECT_EQ(gone, test.windowGoneAfterwards);
		// An empty record counts as not seen; otherwise the last recorded event must be of this
		// row's kind.
		EXPECT_EQ(!below.empty() && below.back().kind == test.kind, test.windowBelowSeesIt);
		// A transitioned game window leaves only the recording window; otherwise both windows
		// remain.
		EXPECT_EQ(WindowManager::getNumberOfWindows(), gone ? 1 : 2);
	}

	// A window that transitions once cannot do it again.
	TestGameWindow * const window = new TestGameWindow("NotTwice");
	EXPECT_FALSE(window->isTransitioning());
	window->transition(nullptr);
	EXPECT_TRUE(window->isTransitioning());
	// A second transition while the first is pending must fail fatally, with the source window's
	// name in the message.
	EXPECT_FATAL(window->transition(nullptr), "already transitioning, source window: NotTwice");
	// Transitioning to a null window leaves the return window name empty.
	EXPECT_EQ(window->getReturnWindowName(), "");
}

TEST_F(WindowFixture, aFullScreenWindowPaintsTheWholeFrameFromAnOpaqueBlackClear)
{
	new TestGameWindow;
	m_renderer->clearCalls();
	WindowManager::draw(Graphics::getRenderInterface());
	// The renderer's log was cleared just before the draw, so this must be the single
	// clearViewport call, compared as exact text.
	EXPECT_EQ(m_renderer->getCalls("clearViewport"), (std::vector<std::string>{"clearViewport 1 ff000000 1 1 1 0"}));
}

TEST_F(WindowFixture, theAuthenticationServerIsTheConfiguredOneUnlessDebugOptionsAllowAnother)
{
	restart(cs_serverConfiguration);
	// These overrides are stored now but only take effect once debug options are supported.
	GameWindow::setAuthServerAddress("test.example.org");
	GameWindow::setAuthServerPort(6000);
	EXPECT_FALSE(GameWindow::getSupportDebugOptions());
	EXPECT_EQ(GameWindow::getAuthServerAddress(), "auth.example.org");
	EXPECT_EQ(GameWindow::getAuthServerPort(), 5000);
	// The web server follows the authentication server, and has its own port.
	EXPECT_EQ(GameWindow::getWebServerAddress(), "auth.example.org");
	// With no web server configured, the address follows the authentication server and the port is
	// 80.
	EXPECT_EQ(GameWindow::getWebServerPort(), 80);

	// Becoming admin turns debug options on, so the overrides replace the configured address and
	// port. getConfiguredAuthServerAddress still reports the file's value.
	GameWindow::setAdmin(true);
	EXPECT_TRUE(GameWindow::getSupportDebugOptions());
	EXPECT_EQ(GameWindow::getAuthServerAddress(), "test.example.org");
	EXPECT_EQ(GameWindow::getAuthServerPort(), 6000);
	EXPECT_EQ(GameWindow::getWebServerAddress(), "test.example.org");
	EXPECT_EQ(GameWindow::getConfiguredAuthServerAddress(), "auth.example.org");

	// The configuration's debug options allow the override too; a web server of its own wins.
	restart(std::string(cs_serverConfiguration) + "supportDebugOptions=true\nwebServerAddress=web.example.org\nwebServerPort=8080\n");
	GameWindow::setAuthServerAddress("test.example.org");
	EXPECT_FALSE(GameWindow::isAdmin());
	EXPECT_EQ(GameWindow::getAuthServerAddress(), "test.example.org");
	EXPECT_EQ(GameWindow::getWebServerAddress(), "web.example.org");
	EXPECT_EQ(GameWindow::getWebServerPort(), 8080);

	// Without a configuration: the local defaults.
	restart();
	// With an empty configuration the address is the loopback default and the port is 4050.
	EXPECT_EQ(GameWindow::getAuthServerAddress(), "127.0.0.1");
	EXPECT_EQ(GameWindow::getAuthServerPort(), 4050);
}

TEST_F(WindowFixture, anAdministratorMayChatAThousandCharacters)
{
	int const maximumChatLength = 25;
	SharedGameConfigKit().set(maximumChatLength, 200).load(m_kit);
	// The shared configuration's 200 is used for a normal player; an admin gets a fixed 1000
	// whatever is configured.
	EXPECT_EQ(GameWindow::getMaximumChatLength(), 200);
	GameWindow::setAdmin(true);
	EXPECT_EQ(GameWindow::getMaximumChatLength(), 1000);
}

TEST_F(WindowFixture, theGameAndVersionComeFromTheConfigurationAndTheAccountKindFromItsState)
{
	restart("[Network]\ngameId={5a1f3c2e-8d4b-4e6f-9a70-b1c2d3e4f506}\n[Client]\nversion=17\n");
	EXPECT_EQ(GameWindow::getGameId().getString(), "5a1f3c2e-8d4b-4e6f-9a70-b1c2d3e4f506");
	EXPECT_EQ(GameWindow::getClientVersion(), 17);
	// Without a name set, the account name is "unknown" and the type is AT_own.
	EXPECT_EQ(GameWindow::getAccountName(), "unknown");
	EXPECT_EQ(GameWindow::getAccountType(), GameWindow::AT_own);

	// The kind and its state go together; a name makes the account one's own again.
	GameWindow::setAccountType(GameWindow::AT_trial);
	EXPECT_TRUE(GameWindow::isTrialAccount());
	// The account type is kept as the "account_type" UI state index: AT_trial is 4, AT_facebook 2,
	// AT_none 0 and AT_google 3. Writing the index directly changes what getAccountType returns.
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("account_type")), 4);
	UiStateRegistry::setStateIndex(CrcString("account_type"), 2);
	EXPECT_EQ(GameWindow::getAccountType(), GameWindow::AT_facebook);
	GameWindow::setAccountType(GameWindow::AT_none);
	EXPECT_EQ(GameWindow::getAccountType(), GameWindow::AT_none);
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("account_type")), 0);
	GameWindow::setAccountType(GameWindow::AT_google);
	// After a name is set, getAccountType reports AT_own, while the state index keeps 3 from
	// AT_google.
	GameWindow::setAccountName("ann@example.com");
	EXPECT_EQ(GameWindow::getAccountType(), GameWindow::AT_own);
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("account_type")), 3);
}

TEST_F(WindowFixture, theWindowSystemAnswersTheInterfacesQuestions)
{
	// The notifications' context exists before the window system is installed.
	m_withNotificationManager = true;
	restart("[ClientProject/GameWindow]\ntouchpadOpen=true\n");
	std::shared_ptr<LocalEventContext> const notifications = GameNotificationManager::getLocalEventContext();
	ASSERT_TRUE(notifications);
	LocalEventContext & ui = UiParameterTable::getLocalEventContext();

	// Each first query passes the opposite of the expected result as its fallback, so a matching
	// result must come from a real answer.
	EXPECT_FALSE(IsAdminQuery::query(ui, true));
	GameWindow::setAdmin(true);
	EXPECT_TRUE(IsAdminQuery::query(ui, false));
	EXPECT_FALSE(UiParameterInterface::Events::isKeyboardVisible().ask(ui, true));
	// The fixture's platform text-input flag drives whether the keyboard counts as visible.
	m_platform.textInputActive = true;
	EXPECT_TRUE(UiParameterInterface::Events::isKeyboardVisible().ask(ui, false));
	EXPECT_TRUE(UiParameterInterface::Events::isTouchpadOpen().ask(ui, false));
	EXPECT_FALSE(GameNotificationManager::getIsTrialAccountQuery().ask(*notifications, true));
	GameWindow::setAccountType(GameWindow::AT_trial);
	EXPECT_TRUE(GameNotificationManager::getIsTrialAccountQuery().ask(*notifications, false));

	// Taken down, nothing answers any more.
	stop();
	// Once stopped, the admin query gives back its fallback of true, the trial query gives back
	// false, and the notification context is gone.
	EXPECT_TRUE(IsAdminQuery::query(ui, true));
	EXPECT_FALSE(GameNotificationManager::getIsTrialAccountQuery().ask(*notifications, false));
	EXPECT_FALSE(GameNotificationManager::getLocalEventContext());
}
