/*
 * Drives Sdl2Input with SDL events built by hand for a 1000x500 window and checks which InputSink
 * calls each event becomes. RecordingSink turns each call into a line of text, so a whole run
 * compares as one vector. The translate helper makes a fresh Sdl2Input and sink for every run, so
 * no finger or button state carries from one run to the next. The last test swaps in a sink that
 * forwards touches and motion to a GraphicsViewController, then reads what reaches a
 * RecordingWindow. That checks the whole path from SDL event to window event in pixels.
 */
#include "headless/HeadlessView.h"
#include "sdl2/Sdl2Input.h"
#include "shared/EAGLView.h"
#include "shared/GraphicsViewController.h"

#include "shared/setup/SetupSharedEngine.h"
#include "shared/window/WindowManager.h"

#include "testSupport/RecordingWindow.h"
#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// SDL's events are made by hand here: SDL's video is never initialised in a test.
namespace Sdl2InputTestNamespace
{
	// Writes each call with its touches: "began 1:began@10,20 2:stationary@5,5".
	class RecordingSink : public InputSink
	{
	public:
		void touchesBegan(Touches const & touches) override { note("began", touches); }
		void touchesMoved(Touches const & touches) override { note("moved", touches); }
		void touchesEnded(Touches const & touches) override { note("ended", touches); }
		void touchesCancelled(Touches const & touches) override { note("cancelled", touches); }
		void motionBegan() override { calls.push_back("motionBegan"); }
		void motionEnded() override { calls.push_back("motionEnded"); }
		void motionCancelled() override { calls.push_back("motionCancelled"); }
		void textTyped(std::string const & text) override { calls.push_back("typed " + text); }
		void keyPressed(Key const key) override
		{
			// Indexed by the Key value, so this order has to follow the order of the Key enum.
			static char const * const names[] = {"return", "escape", "backspace"};
			calls.push_back(std::string("key ") + names[key]);
		}
		void keyDown(int32 const keyCode) override { calls.push_back("keyDown " + std::to_string(keyCode)); }
		void keyUp(int32 const keyCode) override { calls.push_back("keyUp " + std::to_string(keyCode)); }
		void wheelStepped(int32 const notches) override { calls.push_back("wheel " + std::to_string(notches)); }
		void focusLost() override { calls.push_back("focusLost"); }
		void focusGained() override { calls.push_back("focusGained"); }
		void minimised() override { calls.push_back("minimised"); }
		void restored() override { calls.push_back("restored"); }
		void closeRequested() override { calls.push_back("closeRequested"); }

		// Every handler appends here in arrival order, and the tests compare the whole vector.
		std::vector<std::string> calls;

	private:
		void note(char const * const handler, Touches const & touches)
		{
			// Indexed by the touch phase, so this order has to follow the phase enum's order.
			// Positions are cast to int, which truncates: 100.7 is written as 100.
			static char const * const phases[] = {"began", "moved", "stationary", "ended", "cancelled"};
			std::string text = handler;
			for (Touch const & touch : touches)
				text += " " + std::to_string(touch.id) + ":" + phases[touch.phase] + "@" + std::to_string(static_cast<int>(touch.x)) + "," + std::to_string(static_cast<int>(touch.y));
			calls.push_back(text);
		}
	};

	// Only type, button and position are set. Every other field, including which, stays zero from
	// the {} initialiser, so the event does not carry SDL_TOUCH_MOUSEID unless a test sets it.
	SDL_Event mouseButton(Uint32 const type, Uint8 const button, int const x, int const y)
	{
		SDL_Event event = {};
		event.type = type;
		event.button.button = button;
		event.button.x = x;
		event.button.y = y;
		return event;
	}

	// state is the button mask held during the move: 0 means no button, SDL_BUTTON_LMASK the left
	// one.
	SDL_Event mouseMotion(Uint32 const state, int const x, int const y)
	{
		SDL_Event event = {};
		event.type = SDL_MOUSEMOTION;
		event.motion.state = state;
		event.motion.x = x;
		event.motion.y = y;
		return event;
	}

	// x and y are SDL's normalised 0 to 1 positions. Sdl2Input scales them by its size, so 0.1,
	// 0.1 on 1000x500 becomes 100, 50.
	SDL_Event finger(Uint32 const type, SDL_FingerID const id, float const x, float const y)
	{
		SDL_Event event = {};
		event.type = type;
		event.tfinger.fingerId = id;
		event.tfinger.x = x;
		event.tfinger.y = y;
		return event;
	}

	// A nonzero repeat marks SDL's auto-repeat of a held key; the tests use it to check which keys
	// ignore repeats.
	SDL_Event key(Uint32 const type, SDL_Scancode const scancode, Uint8 const repeat = 0)
	{
		SDL_Event event = {};
		event.type = type;
		event.key.keysym.scancode = scancode;
		event.key.repeat = repeat;
		return event;
	}

	SDL_Event window(Uint8 const change)
	{
		SDL_Event event = {};
		event.type = SDL_WINDOWEVENT;
		event.window.event = change;
		return event;
	}

	// A fresh Sdl2Input sized 1000x500 is made for each call, so the fingers it knows of start
	// empty every time.
	std::vector<std::string> translate(std::vector<SDL_Event> const & events)
	{
		Sdl2Input input(1000, 500);
		RecordingSink sink;
		for (SDL_Event const & event : events)
			input.translate(event, sink);
		return sink.calls;
	}
}

using namespace Sdl2InputTestNamespace;

TEST(Sdl2Input, theLeftMouseButtonIsOneTouch)
{
	// The mouse is touch -1. The motion with no button held gives nothing, the right button is
	// ignored, and the left release ends the touch at the release point 16,26.
	EXPECT_EQ(translate({
		mouseMotion(0, 1, 1),
		mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
		mouseMotion(SDL_BUTTON_LMASK, 15, 25),
		mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 15, 25),
		mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 16, 26),
	}), (std::vector<std::string>{"began -1:began@10,20", "moved -1:moved@15,25", "ended -1:ended@16,26"}));

	// A touch that SDL also reports as the mouse arrives once, as a finger.
	SDL_Event fromTouch = mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
	// This marks the click as SDL's mouse copy of a touch. It is dropped because the finger events
	// already carry that touch.
	fromTouch.button.which = SDL_TOUCH_MOUSEID;
	EXPECT_TRUE(translate({fromTouch}).empty());
}

TEST(Sdl2Input, fingersAreTheMultiTouchEachEventListingEveryFingerDown)
{
	// Each call lists every finger down. Finger 1 rides along as stationary when 2 begins or
	// moves, and 2 rides along as stationary when 1 ends. Positions scale by 1000 and 500, so 0.6,
	// 0.5 gives 600, 250. Finger 3 was never seen going down, so its motion and release produce
	// nothing.
	EXPECT_EQ(translate({
		finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f),
		finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f),
		finger(SDL_FINGERMOTION, 2, 0.6f, 0.5f),
		finger(SDL_FINGERUP, 1, 0.2f, 0.1f),
		finger(SDL_FINGERUP, 2, 0.6f, 0.5f),
		// A finger that came down before the window had it is not the window's.
		finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f),
		finger(SDL_FINGERUP, 3, 0.5f, 0.5f),
	}), (std::vector<std::string>{
		"began 1:began@100,50",
		"began 1:stationary@100,50 2:began@500,250",
		"moved 1:stationary@100,50 2:moved@600,250",
		"ended 1:ended@200,50 2:stationary@600,250",
		"ended 2:ended@600,250",
	}));
}

TEST(Sdl2Input, theShakeKeyAndTheWindowsLifeCycle)
{
	// The shake key's down and up become motionBegan and motionEnded. Its repeat and key A give
	// nothing, and a window move has no call.
	EXPECT_EQ(translate({
		key(SDL_KEYDOWN, Sdl2Input::cms_shakeKey),
		key(SDL_KEYDOWN, Sdl2Input::cms_shakeKey, 1),
		key(SDL_KEYUP, Sdl2Input::cms_shakeKey),
		key(SDL_KEYDOWN, SDL_SCANCODE_A),
		window(SDL_WINDOWEVENT_FOCUS_LOST),
		window(SDL_WINDOWEVENT_MINIMIZED),
		window(SDL_WINDOWEVENT_RESTORED),
		window(SDL_WINDOWEVENT_FOCUS_GAINED),
		window(SDL_WINDOWEVENT_MOVED),
		window(SDL_WINDOWEVENT_CLOSE),
	}), (std::vector<std::string>{"motionBegan", "motionEnded", "focusLost", "minimised", "restored", "focusGained", "closeRequested"}));

	// SDL_QUIT and the window's close event both end as closeRequested.
	SDL_Event quit = {};
	quit.type = SDL_QUIT;
	EXPECT_EQ(translate({quit}), std::vector<std::string>{"closeRequested"});
}

TEST(Sdl2Input, typedTextAndTheKeysThatAnswerAlertsAndEndEntries)
{
	// strcpy fits because SDL's text field is a fixed 32-byte array, far longer than these bytes.
	SDL_Event typed = {};
	typed.type = SDL_TEXTINPUT;
	strcpy(typed.text.text, "\xc3\xa9t\xc3\xa9");
	// Typed text passes through byte for byte. Escape's repeat is dropped but each Backspace
	// repeat counts again. Escape's release arrives as the game key 0.
	EXPECT_EQ(translate({
		typed,
		key(SDL_KEYDOWN, SDL_SCANCODE_RETURN),
		key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, 1),
		key(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER),
		key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE),
		key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 1),
		key(SDL_KEYUP, SDL_SCANCODE_ESCAPE),
		key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE),
		key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, 1),
	}), (std::vector<std::string>{"typed \xc3\xa9t\xc3\xa9", "key return", "key return", "key escape", "keyUp 0", "key backspace", "key backspace"}));
}

// The game's key codes: Return 27, "/" 52, Escape 0, the arrows 37 to 40; held keys do not
// repeat; Return and Escape go down as the alerts' keys (the bridge passes them on) and come
// up as game keys; each wheel notch is one step, up positive.
TEST(Sdl2Input, gameKeysGiveTheSettledCodesAndTheWheelItsNotches)
{
	// With the direction flipped the step is negated, so y 2 becomes -2. A sideways move along x
	// alone gives no call.
	SDL_Event up = {};
	up.type = SDL_MOUSEWHEEL;
	up.wheel.y = 1;
	SDL_Event flipped = up;
	flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
	flipped.wheel.y = 2;
	SDL_Event sideways = up;
	sideways.wheel.y = 0;
	sideways.wheel.x = 1;
	// The arrows map to 37 to 40 and Slash to 52, going down and coming up; the Left repeat is
	// dropped. Return goes down as the alert key but comes up as keyUp 27. Releasing A, which has
	// no game code, gives nothing.
	EXPECT_EQ(translate({
		key(SDL_KEYDOWN, SDL_SCANCODE_LEFT),
		key(SDL_KEYDOWN, SDL_SCANCODE_LEFT, 1),
		key(SDL_KEYUP, SDL_SCANCODE_LEFT),
		key(SDL_KEYDOWN, SDL_SCANCODE_UP),
		key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT),
		key(SDL_KEYDOWN, SDL_SCANCODE_DOWN),
		key(SDL_KEYDOWN, SDL_SCANCODE_SLASH),
		key(SDL_KEYUP, SDL_SCANCODE_SLASH),
		key(SDL_KEYDOWN, SDL_SCANCODE_RETURN),
		key(SDL_KEYUP, SDL_SCANCODE_RETURN),
		key(SDL_KEYUP, SDL_SCANCODE_A),
		up,
		flipped,
		sideways,
	}), (std::vector<std::string>{"keyDown 37", "keyUp 37", "keyDown 38", "keyDown 39", "keyDown 40", "keyDown 52", "keyUp 52", "key return", "keyUp 27", "wheel 1", "wheel -2"}));
}

// From SDL's events through the view controller and the bridge to the windows.
TEST(Sdl2Input, eventsReachTheWindowsAsTheirEventKindsAtPixelPoints)
{
	// Installs an engine without object systems and one RecordingWindow to receive the
	// controller's events; SetupSharedEngine::remove at the end undoes it.
	ScopedThrowingErrorHandler errors;
	TestEngine::installWithoutObjectSystems();
	std::vector<WindowEvent> events;
	WindowManager::addWindow(new RecordingWindow(events));
	HeadlessView view(1000, 500, nullptr);
	EAGLView glView(view);
	GraphicsViewController controller(glView, 1.0f);

	// Forwards touches and motion to the controller. Every other call falls back to RecordingSink,
	// which only records it.
	class ControllerSink : public RecordingSink
	{
	public:
		explicit ControllerSink(GraphicsViewController & controller) : m_controller(controller) {}
		void touchesBegan(Touches const & touches) override { m_controller.touchesBegan(touches); }
		void touchesMoved(Touches const & touches) override { m_controller.touchesMoved(touches); }
		void touchesEnded(Touches const & touches) override { m_controller.touchesEnded(touches); }
		void motionBegan() override { m_controller.motionBegan(); }
		void motionEnded() override { m_controller.motionEnded(); }

	private:
		GraphicsViewController & m_controller;
	} sink(controller);

	// The size matches the headless view's 1000x500 and the scale is 1, so the finger at 0.25, 0.5
	// reaches the window at 250, 250.
	Sdl2Input input(1000, 500);
	for (SDL_Event const & event : {
		mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
		mouseMotion(SDL_BUTTON_LMASK, 30, 40),
		mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40),
		finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f),
		finger(SDL_FINGERUP, 7, 0.25f, 0.5f),
		key(SDL_KEYDOWN, Sdl2Input::cms_shakeKey),
		key(SDL_KEYUP, Sdl2Input::cms_shakeKey),
	})
		input.translate(event, sink);

	std::string text;
	// The kinds match the controller's test: 9 comes from a begin, 11 from a move, and 10 from an
	// end. Each end comes just after a move to the touch's last place. 13 and 14 come from the
	// shake's motion calls.
	for (WindowEvent const & event : RecordingWindow::getInputEvents(events))
		text += std::to_string(event.kind) + "@" + std::to_string(event.x) + "," + std::to_string(event.y) + " ";
	EXPECT_EQ(text, "9@10,20 11@30,40 11@30,40 10@30,40 9@250,250 11@250,250 10@250,250 13@0,0 14@0,0 ");
	SetupSharedEngine::remove();
}
