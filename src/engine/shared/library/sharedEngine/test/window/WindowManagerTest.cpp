/*
 * Tests WindowManager, which keeps its windows in a stack linked both ways and ordered by layer,
 * and offers each event to them from the top down. RecordingWindow logs every event it is offered
 * into ms_log by the kind's number, with touch id and point or elapsed seconds where they apply,
 * and returns the answer set for that kind, so a test reads both the order of the offer and how
 * answers steer it. Windows are made with new and the manager deletes them, as the destructor's
 * log lines show. The manager also gives touches ids and matches each move or end to the nearest
 * tracked touch.
 */
#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/Os.h"
#include "shared/setup/SetupSharedEngine.h"
#include "shared/window/Window.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace WindowManagerTestNamespace
{
	std::vector<std::string> ms_log;

	// Logs what it is offered; answers by event kind (0 unless told otherwise).
	class RecordingWindow : public Window
	{
	public:
		RecordingWindow(std::string const & name, int const layer) : Window(name, layer) {}
		// Logging from the destructor lets tests see when, and in which order, the manager deletes
		// windows.
		~RecordingWindow() override { ms_log.push_back(std::string("~") + getName()); }

		int handleEvent(WindowEvent & event) override
		{
			std::string entry = std::string(getName()) + ":" + std::to_string(event.kind);
			// Relies on the touch kinds lying in one range from K_touchBegan to K_touchMoved.
			if (event.kind >= WindowEvent::K_touchBegan && event.kind <= WindowEvent::K_touchMoved)
				entry += " id" + std::to_string(event.touchId) + " (" + std::to_string(event.x) + "," + std::to_string(event.y) + ")";
			if (event.kind == WindowEvent::K_update)
				entry += " " + std::to_string(event.elapsedSeconds);
			ms_log.push_back(entry);
			if (onEvent)
				onEvent(event);
			// A kind with no answer set returns 0, which lets the offer go on to the window below.
			std::map<int, int>::const_iterator const answer = answers.find(event.kind);
			return answer == answers.end() ? 0 : answer->second;
		}

		void draw(RenderInterface & renderInterface) override
		{
			// For an overlay the base draw runs first and draws the window below, so the log lists
			// windows bottom first; with overlay off the walk down stops at this window.
			if (overlay)
				Window::draw(renderInterface);
			ms_log.push_back(std::string("draw ") + getName());
		}

		void added() override { ms_log.push_back(std::string("added ") + getName()); }

		std::map<int, int> answers;
		std::function<void(WindowEvent &)> onEvent;
		bool overlay = true;
	};

	class WindowManagerTest : public ::testing::Test
	{
	protected:
		void SetUp() override { ms_log.clear(); }
		// Removing forgets the touches too, so that each test's ids start at 1.
		void TearDown() override { WindowManager::remove(); }

		// The manager owns the window from here on; the returned pointer is kept only to set
		// answers or hooks.
		RecordingWindow * add(std::string const & name, int const layer)
		{
			RecordingWindow * const window = new RecordingWindow(name, layer);
			WindowManager::addWindow(window);
			return window;
		}

		// Only kind and point are set; every other field keeps its default.
		static void post(int const kind, int32 const x = 0, int32 const y = 0)
		{
			WindowEvent event;
			event.kind = kind;
			event.x = x;
			event.y = y;
			WindowManager::handleEvent(event);
		}

		static std::vector<std::string> stack()
		{
			std::vector<std::string> names;
			// Follows getNext from the top, so names come out top first.
			for (Window const * window = WindowManager::getTopWindow(); window; window = window->getNext())
				names.push_back(window->getName());
			return names;
		}

		ScopedThrowingErrorHandler errors;
	};

	typedef std::vector<std::string> Lines;
}

using namespace WindowManagerTestNamespace;

TEST_F(WindowManagerTest, higherLayersLieAboveAndTheNewestOfALayerIsOnTop)
{
	add("a", 1);
	add("b", 5);
	add("c", 1);
	add("d", 3);
	add("e", 5);
	// Higher layers lie nearer the top, and within a layer the newest window goes above the older
	// ones: e over b, c over a.
	EXPECT_EQ(stack(), (Lines{"e", "b", "d", "c", "a"}));
	EXPECT_EQ(WindowManager::getNumberOfWindows(), 5);
	// The links run both ways.
	Window const * bottom = WindowManager::getTopWindow();
	while (bottom->getNext())
		bottom = bottom->getNext();
	Lines upwards;
	for (Window const * window = bottom; window; window = window->getPrevious())
		upwards.push_back(window->getName());
	EXPECT_EQ(upwards, (Lines{"a", "c", "d", "b", "e"}));

	ms_log.clear();
	post(WindowEvent::K_motionBegan);
	// With every answer 0 each window is offered the event, top first; 13 is the kind number
	// K_motionBegan logs as.
	EXPECT_EQ(ms_log, (Lines{"e:13", "b:13", "d:13", "c:13", "a:13"}));
}

TEST_F(WindowManagerTest, onlyTheNewWindowHearsItWasAddedAndItsAnswerIsIgnored)
{
	add("below", 0);
	ms_log.clear();
	RecordingWindow * const window = new RecordingWindow("new", 1);
	window->answers[WindowEvent::K_added] = 3;
	WindowManager::addWindow(window);
	// Only the new window is offered K_added, logged as kind 1, and then its added hook runs; its
	// answer of 3, which deletes a window elsewhere, is ignored and the window stays.
	EXPECT_EQ(ms_log, (Lines{"new:1", "added new"}));
	EXPECT_EQ(stack(), (Lines{"new", "below"}));
}

TEST_F(WindowManagerTest, twoTouchesGetStableIdsMatchedToTheNearestPoint)
{
	RecordingWindow * const top = add("top", 2);
	add("bottom", 1);
	ms_log.clear();

	post(WindowEvent::K_touchBegan, 0, 0);
	// The first two touches get ids 1 and 2 in order of arrival.
	post(WindowEvent::K_touchBegan, 100, 100);
	// Nearer the second touch.
	post(WindowEvent::K_touchMoved, 90, 96);
	// Equally far from (0, 0) and (90, 96): the touch tracked first wins, and the
	// platform sends the end point as a move before the end.
	post(WindowEvent::K_touchMoved, 45, 48);
	post(WindowEvent::K_touchEnded, 45, 48);
	// The end at (45,48) goes to touch 1, which then stops being tracked.
	EXPECT_EQ(WindowManager::getNumberOfTrackedTouches(), 1);
	// Only the second touch is left, however far away.
	post(WindowEvent::K_touchMoved, 10, 10);
	post(WindowEvent::K_touchEnded, 10, 10);
	EXPECT_EQ(WindowManager::getNumberOfTrackedTouches(), 0);
	// With no touch tracked, moves and ends reach no window.
	post(WindowEvent::K_touchMoved, 10, 10);
	post(WindowEvent::K_touchEnded, 10, 10);

	// In this log 9 is a begin, 11 a move and 10 an end, matching the kinds posted above.
	EXPECT_EQ(ms_log, (Lines{
		"top:9 id1 (0,0)", "bottom:9 id1 (0,0)",
		"top:9 id2 (100,100)", "bottom:9 id2 (100,100)",
		"top:11 id2 (90,96)", "bottom:11 id2 (90,96)",
		"top:11 id1 (45,48)", "bottom:11 id1 (45,48)",
		"top:10 id1 (45,48)", "bottom:10 id1 (45,48)",
		"top:11 id2 (10,10)", "bottom:11 id2 (10,10)",
		"top:10 id2 (10,10)", "bottom:10 id2 (10,10)"}));

	// Ids keep rising across touches; a window consuming a touch still has it tracked.
	ms_log.clear();
	// A_consumed on the begin stops the offer at top, yet the touch is tracked and its end still
	// reaches both windows.
	top->answers[WindowEvent::K_touchBegan] = Window::A_consumed;
	post(WindowEvent::K_touchBegan, 7, 7);
	post(WindowEvent::K_touchEnded, 7, 7);
	EXPECT_EQ(ms_log, (Lines{"top:9 id3 (7,7)", "top:10 id3 (7,7)", "bottom:10 id3 (7,7)"}));
}

TEST_F(WindowManagerTest, theExampleOfTwoTouchesAtEqualDistance)
{
	add("only", 0);
	ms_log.clear();
	post(WindowEvent::K_touchBegan, 0, 0);
	post(WindowEvent::K_touchBegan, 100, 100);
	// (50,50) is equally far from both touches, so the end goes to touch 1, the one tracked first,
	// and the move afterwards to touch 2.
	post(WindowEvent::K_touchEnded, 50, 50);
	post(WindowEvent::K_touchMoved, 10, 10);
	EXPECT_EQ(ms_log, (Lines{"only:9 id1 (0,0)", "only:9 id2 (100,100)", "only:10 id1 (50,50)", "only:11 id2 (10,10)"}));
}

TEST_F(WindowManagerTest, answersStopTheOfferAndDeleteWindows)
{
	struct Case
	{
		int answer;
		Lines log;
		Lines stackAfter;
	};
	// Answer 0 passes the event on, 1 stops it, 2 deletes the window and passes on, 3 deletes it
	// and stops.
	Case const cases[] = {
		{0, {"top:4", "middle:4", "bottom:4"}, {"top", "middle", "bottom"}},
		{1, {"top:4", "middle:4"}, {"top", "middle", "bottom"}},
		{2, {"top:4", "middle:4", "~middle", "bottom:4"}, {"top", "bottom"}},
		{3, {"top:4", "middle:4", "~middle"}, {"top", "bottom"}},
	};
	for (Case const & test : cases)
	{
		add("bottom", 0);
		RecordingWindow * const middle = add("middle", 1);
		add("top", 2);
		middle->answers[WindowEvent::K_keyDown] = test.answer;
		ms_log.clear();
		post(WindowEvent::K_keyDown);
		EXPECT_EQ(ms_log, test.log) << "answer " << test.answer;
		EXPECT_EQ(stack(), test.stackAfter) << "answer " << test.answer;
		// Clears the stack so each case builds its three windows afresh.
		WindowManager::removeAllWindows();
	}
}

TEST_F(WindowManagerTest, theTopWindowDeletingItselfMovesTheTopDown)
{
	RecordingWindow * const top = add("top", 1);
	add("bottom", 0);
	top->answers[WindowEvent::K_update] = Window::A_delete;
	// alter sends K_update and returns true because a window is there; the top's delete answer
	// deletes it, bottom becomes the top, and its previous link is cleared.
	EXPECT_TRUE(WindowManager::alter(0.5f));
	EXPECT_EQ(stack(), (Lines{"bottom"}));
	EXPECT_EQ(WindowManager::getTopWindow()->getPrevious(), nullptr);
}

TEST_F(WindowManagerTest, windowsAddedWhileHandlingAreNotOfferedTheEvent)
{
	RecordingWindow * const middle = add("middle", 1);
	add("bottom", 0);
	// Captures this so the handler can add windows while the event is being offered.
	middle->onEvent = [this](WindowEvent & event)
	{
		if (event.kind == WindowEvent::K_motionEnded)
		{
			add("popup", 5);
			add("sibling", 0);
		}
	};
	ms_log.clear();
	post(WindowEvent::K_motionEnded);
	// The walk goes on from the window below the answering one, read after it answered.
	EXPECT_EQ(ms_log, (Lines{"middle:14", "popup:1", "added popup", "sibling:1", "added sibling", "sibling:14", "bottom:14"}));
	// popup goes on top by layer and is never offered the event; sibling, newest at layer 0, lies
	// just below middle, so the walk reaches it.
	EXPECT_EQ(stack(), (Lines{"popup", "middle", "sibling", "bottom"}));
}

TEST_F(WindowManagerTest, alterLimitsTheElapsedTimeAndNeedsAWindow)
{
	// With no windows alter returns false and sends nothing.
	EXPECT_FALSE(WindowManager::alter(0.5f));
	EXPECT_TRUE(ms_log.empty());
	add("window", 0);
	ms_log.clear();
	EXPECT_TRUE(WindowManager::alter(2.5f));
	EXPECT_TRUE(WindowManager::alter(0.016f));
	EXPECT_TRUE(WindowManager::alter(1.0f));
	// 2.5 seconds arrives as 1.0 while 0.016 and 1.0 pass unchanged, so the elapsed time is
	// limited to 1 second.
	EXPECT_EQ(ms_log, (Lines{"window:2 " + std::to_string(1.0f), "window:2 " + std::to_string(0.016f), "window:2 " + std::to_string(1.0f)}));
}

TEST_F(WindowManagerTest, recordsPassThroughWithTheirOtherFieldsUntouched)
{
	RecordingWindow * const window = add("window", 0);
	std::vector<WindowEvent> seen;
	window->onEvent = [&seen](WindowEvent & event) { seen.push_back(event); };

	WindowEvent notification;
	notification.kind = WindowEvent::K_userInterfaceNotification;
	notification.nameCrc = 0xdeadbeef;
	notification.secondValue = 12;
	notification.flag = true;
	// Fields besides kind reach the window as set, and touchId stays 0 for an event that is not a
	// touch.
	WindowManager::handleEvent(notification);

	WindowEvent pinch;
	pinch.kind = WindowEvent::K_step;
	pinch.amount = -2.5f;
	WindowManager::handleEvent(pinch);

	WindowEvent touchpad;
	touchpad.kind = WindowEvent::K_touchpad;
	touchpad.touchpadKind = 6;
	touchpad.touchpadA = 0.5f;
	touchpad.touchpadB = -0.5f;
	WindowManager::handleEvent(touchpad);

	// Key events go out whatever combination they make.
	WindowEvent key;
	key.kind = WindowEvent::K_keyDown;
	key.keyCode = 28;
	// The same record goes out again as a key up, and both reach the window.
	WindowManager::handleEvent(key);
	key.kind = WindowEvent::K_keyUp;
	WindowManager::handleEvent(key);

	ASSERT_EQ(seen.size(), 5u);
	EXPECT_EQ(seen[0].nameCrc, 0xdeadbeefu);
	EXPECT_EQ(seen[0].firstValue, 0);
	EXPECT_EQ(seen[0].secondValue, 12);
	EXPECT_TRUE(seen[0].flag);
	EXPECT_EQ(seen[0].touchId, 0);
	EXPECT_FLOAT_EQ(seen[1].amount, -2.5f);
	EXPECT_EQ(seen[2].touchpadKind, 6);
	EXPECT_FLOAT_EQ(seen[2].touchpadB, -0.5f);
	EXPECT_EQ(seen[3].keyCode, 28);
	EXPECT_EQ(seen[4].kind, WindowEvent::K_keyUp);
	// None of these records starts a tracked touch.
	EXPECT_EQ(WindowManager::getNumberOfTrackedTouches(), 0);
}

TEST_F(WindowManagerTest, aWindowChangingItsCopyDoesNotChangeWhatTheNextOneSees)
{
	RecordingWindow * const top = add("top", 1);
	add("bottom", 0);
	top->onEvent = [](WindowEvent & event) { event.x += 1000; };
	WindowEvent event;
	event.kind = WindowEvent::K_touchBegan;
	event.x = 5;
	ms_log.clear();
	WindowManager::handleEvent(event);
	// The caller's event is left alone: the id is set on the manager's copy only.
	EXPECT_EQ(event.touchId, 0);
	// One copy per dispatch: the windows share it.
	EXPECT_EQ(ms_log, (Lines{"top:9 id1 (5,0)", "bottom:9 id1 (1005,0)"}));
}

TEST_F(WindowManagerTest, drawingStartsAtTheTopAndOverlaysShowWhatLiesBeneath)
{
	int renderTarget = 0;
	RenderInterface & renderInterface = reinterpret_cast<RenderInterface &>(renderTarget);
	// Drawing an empty stack draws nothing.
	WindowManager::draw(renderInterface);
	EXPECT_TRUE(ms_log.empty());

	RecordingWindow * const fullScreen = add("world", 0);
	fullScreen->overlay = false;
	add("hud", 1);
	add("debug", 2);
	add("ignored", -1);
	ms_log.clear();
	WindowManager::draw(renderInterface);
	// Drawing starts at the top; each overlay draws the window below first, and world has overlay
	// off, so the walk stops there and ignored, on layer -1 beneath it, is never drawn.
	EXPECT_EQ(ms_log, (Lines{"draw world", "draw hud", "draw debug"}));
}

TEST_F(WindowManagerTest, resetInputForgetsTouchesAndTellsTheWindows)
{
	// A reset with no windows and no touches shows no effect.
	WindowManager::resetInput();
	add("window", 0);
	post(WindowEvent::K_touchBegan, 1, 1);
	post(WindowEvent::K_touchBegan, 2, 2);
	ms_log.clear();
	WindowManager::resetInput();
	EXPECT_EQ(WindowManager::getNumberOfTrackedTouches(), 0);
	// Each window is offered the reset once, logged as kind 3.
	EXPECT_EQ(ms_log, (Lines{"window:3"}));

	// A reset record from elsewhere forgets them too.
	post(WindowEvent::K_touchBegan, 1, 1);
	post(WindowEvent::K_resetInput);
	EXPECT_EQ(WindowManager::getNumberOfTrackedTouches(), 0);
}

TEST(WindowManagerSetUp, theEngineInstallsItAndRemovingTheEngineDeletesEveryWindow)
{
	ScopedThrowingErrorHandler errors;
	ms_log.clear();
	TestEngine::installWithoutObjectSystems();
	int flags = 0;
	// Counts the debug flags under the window manager's prefix; the engine install adds two.
	for (int i = 0; i < DebugFlags::getNumberOfFlags(); ++i)
		if (DebugFlags::getFlagName(i).rfind("SharedEngine/WindowManager/", 0) == 0)
			++flags;
	EXPECT_EQ(flags, 2);

	WindowManager::addWindow(new RecordingWindow("lower", 0));
	WindowManager::addWindow(new RecordingWindow("upper", 1));
	WindowEvent touch;
	touch.kind = WindowEvent::K_touchBegan;
	WindowManager::handleEvent(touch);
	EXPECT_EQ(WindowManager::getNumberOfTrackedTouches(), 1);

	// Regaining focus resets input.
	ms_log.clear();
	// The engine install added a gain-focus callback that resets input: both windows are offered
	// the reset, top first, and the touch is forgotten.
	Os::runFocusCallbacks(true);
	EXPECT_EQ(ms_log, (Lines{"upper:3", "lower:3"}));
	EXPECT_EQ(WindowManager::getNumberOfTrackedTouches(), 0);

	ms_log.clear();
	SetupSharedEngine::remove();
	// Removing the engine deletes the windows top first and leaves the stack empty.
	EXPECT_EQ(ms_log, (Lines{"~upper", "~lower"}));
	EXPECT_EQ(WindowManager::getTopWindow(), nullptr);
	EXPECT_FALSE(Os::removeGainFocusCallback(nullptr));
	// Prints the first fatal message, if one was raised, when the check fails.
	EXPECT_TRUE(errors->fatals.empty()) << (errors->fatals.empty() ? "" : errors->fatals[0]);

	// Installed again after the exit chain ran, with windows left for its remove function
	// and a touch still held.
	TestEngine::installWithoutObjectSystems();
	WindowManager::addWindow(new RecordingWindow("left", 0));
	WindowManager::handleEvent(touch);
	ms_log.clear();
	// The exit chain alone deletes the window left behind; the focus callbacks then run with no
	// window there.
	ExitChain::run();
	EXPECT_EQ(ms_log, (Lines{"~left"}));
	Os::runFocusCallbacks(true);

	// The next set-up holds no touch from before: its first touch is a new one, id 1.
	SetupSharedEngine::Data again;
	again.reinstall = true;
	// reinstall set lets this install follow the earlier one through TestEngine.
	TestEngine::installWithoutObjectSystems(std::string(), again);
	EXPECT_EQ(WindowManager::getNumberOfTrackedTouches(), 0);
	WindowManager::addWindow(new RecordingWindow("again", 0));
	ms_log.clear();
	WindowManager::handleEvent(touch);
	// The expected line is built from the kind's number, as handleEvent logs it.
	EXPECT_EQ(ms_log, (Lines{"again:" + std::to_string(WindowEvent::K_touchBegan) + " id1 (0,0)"}));
	SetupSharedEngine::remove();
}
