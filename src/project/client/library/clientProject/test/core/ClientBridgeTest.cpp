/*
 * Tests the client bridge between the game and a platform implementation: alerts, text input,
 * touch and motion events, local notifications, purchases and device queries. Each test calls
 * install, which sets up the shared engine over a test data kit with an optional screen rotation,
 * then the client engine. It then gives the bridge the recording platform or none, and puts a
 * recording window on the stack to capture window events. Platform calls are read back as strings
 * from the recorder. The recorder's dismissAlert and answerTextInput answer for the user, so each
 * ClientBridge::update can be seen moving queued requests on one at a time.
 */
#include "shared/core/ClientBridge.h"

#include "ClientGameConfigTestKit.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/window/AccountWindow.h"

#include "clientTestSupport/RecordingBridgeImplementation.h"
#include "testSupport/FreshProcess.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/setup/SetupClientEngine.h"

#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/setup/SetupSharedEngine.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/window/WindowManager.h"

#include "testSupport/InjectedClock.h"
#include "testSupport/RecordingWindow.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace ClientBridgeTestNamespace
{
	// Something in the game waiting for typed text.
	class TextReceiver
	{
	public:
		// Each text is tagged with the method that received it, so both the order and the target
		// of callbacks show in one list.
		void first(std::string const & text) { texts.push_back("first:" + text); }
		void second(std::string const & text) { texts.push_back("second:" + text); }
		std::vector<std::string> texts;
	};

	// Logs purchase events as lines. prices logs the answer's size and its first product with the
	// price text.
	class PurchaseListener
	{
	public:
		void pending(PurchaseRecord const & record) { log.push_back("pending " + record.transactionId + " " + record.productId); }
		void complete(std::string const & productId, bool const success, std::string const & message) { log.push_back("complete " + productId + (success ? " ok " : " failed ") + message); }
		void prices(ClientBridge::ProductPrices const & answer) { log.push_back("prices " + std::to_string(answer.size()) + " " + answer.begin()->first + "=" + answer.begin()->second); }
		std::vector<std::string> log;
	};

	// The engine over a data kit with its frame, a recording window on the stack, and the
	// bridge with or without the recording platform.
	class ClientBridgeTest : public ::testing::Test
	{
	protected:
		void TearDown() override
		{
			SetupSharedEngine::remove();
		}

		// The rotation goes into the engine data before the engine installs. With withPlatform
		// false the bridge gets a null implementation and must answer every service by itself. The
		// recording window is added last, so it is the top window.
		void install(bool const withPlatform, int const screenRotation = 0)
		{
			SetupSharedEngine::Data data;
			data.screenRotation = screenRotation;
			m_kit.installEngine(data);
			SetupClientEngine::install(SetupClientEngine::Data());
			ClientBridge::install(withPlatform ? &m_platform : nullptr);
			WindowManager::addWindow(new RecordingWindow(m_events));
		}

		// Counts the update events the recording window logged, one for each frame that updated
		// the game.
		size_t getUpdates() const
		{
			return RecordingWindow::getUpdateTimes(m_events).size();
		}

		// kind is matched against WindowEvent's kinds, such as K_resetInput.
		size_t countEvents(int const kind) const
		{
			size_t count = 0;
			for (WindowEvent const & event : m_events)
				count += event.kind == kind ? 1 : 0;
			return count;
		}

		ScopedThrowingErrorHandler m_errors;
		InjectedClock m_clock;
		TestDataKit m_kit;
		RecordingBridgeImplementation m_platform;
		std::vector<WindowEvent> m_events;
	};
}

using namespace ClientBridgeTestNamespace;

TEST_F(ClientBridgeTest, alertsShowOneAtATimeAndTheGameStandsStillWhileOneIsUp)
{
	install(true);
	ClientBridge::showAlert("one", "first");
	// Only the first alert reaches the platform; the second waits in the bridge until the first is
	// dismissed.
	ClientBridge::showAlert("two", "second");
	EXPECT_EQ(m_platform.calls, std::vector<std::string>{"showAlert(one,first)"});

	// Up: the frame updates nothing, but answers that the game runs.
	EXPECT_TRUE(ClientBridge::update());
	EXPECT_EQ(getUpdates(), 0u);
	EXPECT_EQ(m_platform.calls.size(), 1u);

	// Dismissing the first alert lets the next update show the second, again without updating the
	// game. Only the update after the second dismissal updates the window.
	m_platform.dismissAlert();
	EXPECT_TRUE(ClientBridge::update());
	EXPECT_EQ(m_platform.calls.back(), "showAlert(two,second)");
	EXPECT_EQ(getUpdates(), 0u);

	m_platform.dismissAlert();
	EXPECT_TRUE(ClientBridge::update());
	EXPECT_EQ(getUpdates(), 1u);
	EXPECT_EQ(m_platform.calls.size(), 2u);
}

TEST_F(ClientBridgeTest, aTextRequestWaitsForTheActiveOneAndIsHandedOverWithoutAnInputReset)
{
	install(true);
	TextReceiver receiver;
	// The maximum length of 3 cuts "abcdef" to "abc" before the platform sees it, and TIF_secure
	// is recorded as flag 1. Starting this request sends the windows one input reset.
	ClientBridge::requestTextInput(ClientBridge::TIF_secure, "abcdef", "{password}", 3, true, ClientBridge::TextCallback(&receiver, &TextReceiver::first));
	EXPECT_EQ(countEvents(WindowEvent::K_resetInput), 1u);
	// Queued behind the active request, so nothing reaches the platform until the first is
	// answered.
	ClientBridge::requestTextInput(0, "name", "", 64, false, ClientBridge::TextCallback(&receiver, &TextReceiver::second));
	EXPECT_EQ(m_platform.calls, std::vector<std::string>{"requestTextInput(1,abc,{password},3,true)"});

	ClientBridge::update();
	EXPECT_EQ(m_platform.calls.size(), 1u);

	// The answer goes to the first callback, and the next update starts the queued request. The
	// reset count stays at one, so a request taken from the queue does not reset input again.
	m_platform.answerTextInput("typed");
	ClientBridge::update();
	EXPECT_EQ(m_platform.calls.back(), "requestTextInput(0,name,,64,false)");
	EXPECT_EQ(countEvents(WindowEvent::K_resetInput), 1u);
	m_platform.answerTextInput("later");
	EXPECT_EQ(receiver.texts, (std::vector<std::string>{"first:typed", "second:later"}));
}

TEST_F(ClientBridgeTest, cancellingTakesTheQueuedRequestsOfThatCallbackOnly)
{
	install(true);
	TextReceiver receiver;
	ClientBridge::TextCallback const first(&receiver, &TextReceiver::first);
	ClientBridge::TextCallback const second(&receiver, &TextReceiver::second);
	// A maximum length of -1 leaves each text whole, as the recorded call shows.
	ClientBridge::requestTextInput(0, "active", "", -1, false, first);
	ClientBridge::requestTextInput(0, "queued", "", -1, false, second);
	ClientBridge::requestTextInput(0, "kept", "", -1, false, first);

	// Cancelling second takes only the queued middle request, leaving the first active. Cancelling
	// first then ends the active request and drops the queued "kept" one. The next update starts
	// nothing, and the platform records two cancels.
	ClientBridge::cancelTextInput(second);
	EXPECT_TRUE(ClientBridge::isTextInputActive());
	ClientBridge::cancelTextInput(first);
	EXPECT_FALSE(ClientBridge::isTextInputActive());
	ClientBridge::update();
	EXPECT_EQ(m_platform.calls, (std::vector<std::string>{"requestTextInput(0,active,,-1,false)", "cancelTextInput", "cancelTextInput"}));
}

TEST_F(ClientBridgeTest, textIsCutAtABytesCountWithoutSplittingACharacter)
{
	struct Case
	{
		char const * text;
		int32 maximumLength;
		char const * expected;
	};
	// Lengths count bytes. A maximum of 0 gives an empty text, and a maximum at or above the
	// length, or a negative one, keeps the whole text. A cut inside a multi-byte character backs
	// off to that character's start.
	Case const cases[] = {
		{"abcdef", 3, "abc"},
		{"abcdef", 10, "abcdef"},
		{"abcdef", 6, "abcdef"},
		{"abcdef", 0, ""},
		{"abcdef", -1, "abcdef"},
		// "a", then e-acute in two bytes: a cut through it backs off to its start.
		{"a\xC3\xA9z", 2, "a"},
		{"a\xC3\xA9z", 3, "a\xC3\xA9"},
		// A four-byte character cut after any of its first three bytes.
		{"\xF0\x9F\x98\x80!", 1, ""},
		{"\xF0\x9F\x98\x80!", 3, ""},
		{"\xF0\x9F\x98\x80!", 4, "\xF0\x9F\x98\x80"},
	};
	for (Case const & c : cases)
		EXPECT_EQ(ClientBridge::cutText(c.text, c.maximumLength), c.expected) << c.text << " at " << c.maximumLength;
}

// The first update starts the clock. After 119 calendar seconds the first window is still on top.
// After 240 in all, past the two minutes, every window has been replaced.
TEST_F(ClientBridgeTest, theUserInterfaceRestartsAfterTwoMinutesOfCalendarTime)
{
	// Two minutes is the interval before any game configuration is loaded: an earlier test
	// of the process may have loaded one.
	EXPECT_IN_FRESH_PROCESS(
		install(false);
		Window * const first = WindowManager::getTopWindow();
		ClientBridge::update();
		EXPECT_EQ(WindowManager::getNumberOfWindows(), 1);

		m_clock.advanceCalendarSeconds(119);
		ClientBridge::update();
		EXPECT_EQ(WindowManager::getTopWindow(), first);

		// The restart removes every window and opens the debug overlay over the account window.
		m_clock.advanceCalendarSeconds(121);
		ClientBridge::update();
		ASSERT_EQ(WindowManager::getNumberOfWindows(), 2);
		EXPECT_STREQ(WindowManager::getTopWindow()->getName(), "ClientDebugWindow");
		EXPECT_TRUE(dynamic_cast<AccountWindow *>(WindowManager::getTopWindow()->getNext()));
	);
}

TEST_F(ClientBridgeTest, theRestartIntervalIsTheGameConfigurations)
{
	// The configuration's restart interval is 45.25 seconds.
	m_kit.writeFile(ClientGameConfigTestKit::cms_sharedName, ClientGameConfigTestKit::makeSharedFile(ClientGameConfigTestKit::makeFullLists()).toIff());
	m_kit.writeFile(ClientGameConfigTestKit::cms_platformName, ClientGameConfigTestKit::makePlatformFile(1).toIff());
	install(false);
	// The chain and the configuration install after the bridge and read the two files written
	// above, so the bridge's following updates use the file's interval.
	ProjectInitializeChain::install();
	ClientGameConfig::install();

	Window * const first = WindowManager::getTopWindow();
	ClientBridge::update();
	// 45 seconds is under the 45.25 interval, so no restart. 46 more makes 91, past it, and the
	// next update restarts with the account window under the top one.
	m_clock.advanceCalendarSeconds(45);
	ClientBridge::update();
	EXPECT_EQ(WindowManager::getTopWindow(), first);

	m_clock.advanceCalendarSeconds(46);
	ClientBridge::update();
	ASSERT_EQ(WindowManager::getNumberOfWindows(), 2);
	EXPECT_TRUE(dynamic_cast<AccountWindow *>(WindowManager::getTopWindow()->getNext()));
}

namespace ClientBridgeTestNamespace
{
	// A screen rotation and the window point a touch at (10.7, 20.2) is expected to reach.
	struct RotationCase
	{
		int rotation;
		int x;
		int y;
	};

	// Lets the test library name a failing parameter by its rotation alone.
	void PrintTo(RotationCase const & entry, std::ostream * const stream)
	{
		*stream << "rotation " << entry.rotation;
	}

	// One test per rotation: the engine installs once per process, since what it puts on the
	// InitializeChain stays there.
	class ClientBridgeRotationTest : public ClientBridgeTest, public ::testing::WithParamInterface<RotationCase>
	{
	};

	// The screen is 1136 by 640; the touch ends at (10.7, 20.2).
	RotationCase const cms_rotationCases[] = {{0, 10, 20}, {1, 20, 630}, {2, 1116, 10}, {3, 1126, 620}, {7, 10, 20}};
}

// The touch is truncated to (10, 20) and then turned on the 1136 by 640 screen. Rotation 1 expects
// (20, 640 - 10 = 630), rotation 2 expects (1136 - 20 = 1116, 10), and rotation 3 expects (1136 -
// 10 = 1126, 640 - 20 = 620). Rotations 0 and 7 expect the point unturned.
TEST_P(ClientBridgeRotationTest, touchesBecomeWindowEventsAtTruncatedPointsTurnedByTheScreenRotation)
{
	RotationCase const & c = GetParam();
	install(false, c.rotation);
	// Set after install, so every case's expected point rests on a 1136 by 640 screen.
	Os::setScreenSize(1136, 640);
	// The window manager passes on the end of a touch it tracks.
	ClientBridge::touchBegan(10.7f, 20.2f);
	// The events of the touch's start are cleared, so only those of its end remain: a move to the
	// end point, then the end itself.
	m_events.clear();
	ClientBridge::touchEnded(10.7f, 20.2f);
	std::vector<WindowEvent> const input = RecordingWindow::getInputEvents(m_events);
	ASSERT_EQ(input.size(), 2u);
	EXPECT_EQ(input[0].kind, WindowEvent::K_touchMoved);
	EXPECT_EQ(input[1].kind, WindowEvent::K_touchEnded);
	for (WindowEvent const & event : input)
	{
		EXPECT_EQ(event.x, c.x);
		EXPECT_EQ(event.y, c.y);
	}
}

INSTANTIATE_TEST_SUITE_P(Rotations, ClientBridgeRotationTest, ::testing::ValuesIn(cms_rotationCases),
	[](::testing::TestParamInfo<RotationCase> const & testCase) { return "rotation" + std::to_string(testCase.param.rotation); });

TEST_F(ClientBridgeTest, touchesAndMotionSendTheirEventKinds)
{
	install(false);
	// The expected kinds are 9, 11, 11, 10, 13, 14, 15. The cancelled touch yields two events, and
	// the fourth event carries x 5, truncated from 5.9.
	ClientBridge::touchBegan(1.0f, 2.0f);
	ClientBridge::touchMoved(3.0f, 4.0f);
	ClientBridge::touchCancelled(5.9f, 6.9f);
	ClientBridge::motionBegan();
	ClientBridge::motionEnded();
	ClientBridge::motionCancelled();
	std::vector<int> kinds;
	for (WindowEvent const & event : RecordingWindow::getInputEvents(m_events))
		kinds.push_back(event.kind);
	EXPECT_EQ(kinds, (std::vector<int>{9, 11, 11, 10, 13, 14, 15}));
	EXPECT_EQ(RecordingWindow::getInputEvents(m_events)[3].x, 5);
}

TEST_F(ClientBridgeTest, localNotificationsAreReplacedByIdAndOnlyThoseToComeWithATextAreListed)
{
	// Id 5 added twice keeps its second text. The empty text, the zero delay and the negative
	// delay are left out, so only id 5 is listed, due 60 seconds from now.
	install(false);
	ClientBridge::addLocalNotification(5, "first", TimeSpan(60));
	ClientBridge::addLocalNotification(5, "second", TimeSpan(60));
	ClientBridge::addLocalNotification(6, "", TimeSpan(60));
	ClientBridge::addLocalNotification(7, "due", TimeSpan(0));
	ClientBridge::addLocalNotification(8, "past", TimeSpan(-5));
	ClientBridge::LocalNotifications notifications;
	ClientBridge::getLocalNotifications(notifications);
	ASSERT_EQ(notifications.size(), 1u);
	EXPECT_EQ(notifications[5].text, "second");
	EXPECT_EQ(notifications[5].fireTime, Timestamp::now() + TimeSpan(60));
}

// The server's delay is any signed 64-bit value: a due time before the epoch stops there
// instead of wrapping round into the future, so it is never scheduled.
TEST_F(ClientBridgeTest, aLocalNotificationDelayFarBackInTimeIsNeverScheduled)
{
	install(false);
	int64 const now = InjectedClock::cms_defaultSecondsSinceEpoch;
	ClientBridge::addLocalNotification(1, "far back", TimeSpan(INT64_MIN));
	ClientBridge::addLocalNotification(2, "just before the epoch", TimeSpan(-now - 1));
	ClientBridge::addLocalNotification(3, "far ahead", TimeSpan(INT64_MAX));
	ClientBridge::LocalNotifications notifications;
	ClientBridge::getLocalNotifications(notifications);
	ASSERT_EQ(notifications.size(), 1u);
	// Compared as an unsigned sum because now plus INT64_MAX is past the signed range.
	EXPECT_EQ(notifications[3].fireTime.getSecondsSinceEpoch(), static_cast<uint64>(now) + static_cast<uint64>(INT64_MAX));
}

TEST_F(ClientBridgeTest, aRepeatedPurchaseReplacesTheFirstAndTheServersAnswerFinishesIt)
{
	install(true);
	PurchaseListener listener;
	ClientBridge::Events::inAppPurchasePending().subscribe(ClientBridge::getLocalEventContext(), &listener, &PurchaseListener::pending);
	ClientBridge::Events::inAppPurchaseComplete().subscribe(ClientBridge::getLocalEventContext(), &listener, &PurchaseListener::complete);

	// Purchases are matched by store and transaction id. The third add, with the same store and
	// t1, replaces the first, so t2 comes first and t1 follows with the receipt "again". Each add,
	// including the replacing one, fires a pending event.
	uint32 const store = Crc::calculate("teststore");
	ClientBridge::addPendingPurchase(PurchaseRecord{store, "t1", "gems", "receipt", ""});
	ClientBridge::addPendingPurchase(PurchaseRecord{store, "t2", "gold", "receipt", ""});
	ClientBridge::addPendingPurchase(PurchaseRecord{store, "t1", "gems", "again", ""});
	ASSERT_EQ(ClientBridge::getPendingPurchases().size(), 2u);
	EXPECT_EQ(ClientBridge::getPendingPurchases()[0].transactionId, "t2");
	EXPECT_EQ(ClientBridge::getPendingPurchases()[1].receipt, "again");

	// The second finish of t1 finds no record and adds no event. Only the successful t1 reaches
	// the platform's finishTransaction. The failed t2 and the failure with no pending record each
	// give only a completion event.
	ClientBridge::finishPurchase(store, "t1", true);
	ClientBridge::finishPurchase(store, "t1", true);
	ClientBridge::finishPurchase(store, "t2", false);
	ClientBridge::onPurchaseFailed("silver", "declined");
	EXPECT_TRUE(ClientBridge::getPendingPurchases().empty());
	EXPECT_EQ(m_platform.calls, std::vector<std::string>{"finishTransaction(" + std::to_string(store) + ",t1)"});
	EXPECT_EQ(listener.log, (std::vector<std::string>{"pending t1 gems", "pending t2 gold", "pending t1 gems", "complete gems ok ", "complete gold failed ", "complete silver failed declined"}));

	// The listener lives on this test's stack, so both subscriptions end before it goes.
	ClientBridge::Events::inAppPurchasePending().unsubscribe(ClientBridge::getLocalEventContext(), &listener, &PurchaseListener::pending);
	ClientBridge::Events::inAppPurchaseComplete().unsubscribe(ClientBridge::getLocalEventContext(), &listener, &PurchaseListener::complete);
}

TEST_F(ClientBridgeTest, withoutAnImplementationEveryServiceAnswersItsDefault)
{
	// With no implementation the alert and the text request are not kept, so no text input is
	// active and the next update runs the frame at once.
	install(false);
	TextReceiver receiver;
	ClientBridge::showAlert("title", "text");
	ClientBridge::requestTextInput(0, "text", "", 10, false, ClientBridge::TextCallback(&receiver, &TextReceiver::first));
	EXPECT_FALSE(ClientBridge::isTextInputActive());
	EXPECT_TRUE(ClientBridge::update());
	EXPECT_EQ(getUpdates(), 1u);

	PurchaseListener listener;
	ClientBridge::requestProducts({"gems", "gold"}, ClientBridge::ProductsCallback(&listener, &PurchaseListener::prices));
	// Products are answered at once, each with the same fixed price text.
	EXPECT_EQ(listener.log, std::vector<std::string>{"prices 2 gems=<PH>"});

	EXPECT_FALSE(ClientBridge::canMakePayments());
	EXPECT_FALSE(ClientBridge::isPushNotificationsEnabled());
	EXPECT_EQ(ClientBridge::getPushToken(), "");
	// Without a platform, both the documents path and the caches path are the working directory.
	EXPECT_EQ(ClientBridge::getDocumentsPath(), ".");
	EXPECT_EQ(ClientBridge::getCachesPath(), ".");
	EXPECT_EQ(ClientBridge::getSystemName(), "");
	EXPECT_EQ(ClientBridge::getSystemVersion(), "");
	EXPECT_EQ(ClientBridge::getHardwareModel(), "");
	EXPECT_EQ(ClientBridge::getApplicationVersion(), "");
	EXPECT_EQ(ClientBridge::getCountryCode(), "");
	EXPECT_EQ(ClientBridge::getLanguageCode(), "");
	EXPECT_TRUE(ClientBridge::getDeviceIdentifiers().empty());
	EXPECT_EQ(ClientBridge::getFreeDiskSpace(), 0u);
	EXPECT_EQ(ClientBridge::getFreeMemory(), 0u);
	EXPECT_EQ(ClientBridge::getBatteryLevel(), 1.0f);
	EXPECT_TRUE(ClientBridge::isOnExternalPower());
	EXPECT_EQ(ClientBridge::getPlatformId(), Crc::calculate("win32"));
	EXPECT_EQ(ClientBridge::getDeviceConfigId(), Crc::calculate("unknown"));
	EXPECT_FALSE(ClientBridge::isLowEndDevice());
	EXPECT_FALSE(ClientBridge::isTouchpadOpen());
	EXPECT_FALSE(ClientBridge::isSessionActive());
	EXPECT_FALSE(ClientBridge::Events::canHandleUrl().ask(ClientBridge::getLocalEventContext(), true, std::string("https://example.org")));
	ClientBridge::Events::handleUrl().fire(ClientBridge::getLocalEventContext(), std::string("https://example.org"));
	ClientBridge::sendMail("a@b.c", "subject", "body");
	ClientBridge::purchaseProduct(UniqueId::create(), "gems");
	ClientBridge::finishPurchase(1, "t", true);
	ClientBridge::setAccountId(UniqueId::create());
	ClientBridge::disableIdleTimer();
	EXPECT_EQ(ClientBridge::getLaunchReason(), 0);
	// Nothing is remembered without a platform.
	ClientBridge::setRememberedPassword("secret");
	EXPECT_EQ(ClientBridge::getRememberedPassword(), "");
}

TEST_F(ClientBridgeTest, servicesAreForwardedToTheImplementation)
{
	install(true);
	// The hardware model set on the recorder makes the device count as low end. The other answers
	// below are the recorder's own values.
	m_platform.hardwareModel = "iPod1,1";
	EXPECT_TRUE(ClientBridge::isLowEndDevice());
	EXPECT_EQ(ClientBridge::getDocumentsPath(), "/documents");
	EXPECT_EQ(ClientBridge::getFreeDiskSpace(), 5000000000u);
	EXPECT_EQ(ClientBridge::getBatteryLevel(), 0.5f);
	EXPECT_FALSE(ClientBridge::isOnExternalPower());
	EXPECT_EQ(ClientBridge::getPlatformId(), Crc::calculate("Linux"));
	EXPECT_TRUE(ClientBridge::Events::canHandleUrl().ask(ClientBridge::getLocalEventContext(), false, std::string("https://example.org")));
	// Both %SOURCE% markers in the link are replaced by the platform's source name before it is
	// opened.
	ClientBridge::Events::handleUrl().fire(ClientBridge::getLocalEventContext(), std::string("https://example.org/?from=%SOURCE%&again=%SOURCE%"));
	ClientBridge::purchaseProduct(UniqueId::create(), "gems");
	EXPECT_EQ(m_platform.calls, (std::vector<std::string>{"canOpenUrl(https://example.org)", "openUrl(https://example.org/?from=ios&again=ios)", "purchaseProduct(gems)"}));
}

namespace ClientBridgeTestNamespace
{
	// A page host with no helpers of its own: its "url|" labels go to the user interface.
	class PageHost : public UiParameterInterface
	{
	};
}

// A "url|" boolean asks the platform whether the link can be opened, and a "url|" event opens it
// with %SOURCE% filled in. The page adds no handling of its own, so both go through the base
// interface.
TEST_F(ClientBridgeTest, aPagesLinkLabelAndButtonReachThePlatform)
{
	install(true);
	ClientBridgeTestNamespace::PageHost page;
	EXPECT_TRUE(page.getBoolean(CrcString("url|https://example.org")));
	page.processUiEvent(CrcString("url|https://example.org/?from=%SOURCE%"), 1.0f);
	EXPECT_EQ(m_platform.calls, (std::vector<std::string>{"canOpenUrl(https://example.org)", "openUrl(https://example.org/?from=ios)"}));
}
