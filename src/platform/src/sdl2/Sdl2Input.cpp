/*
 * Translates SDL events into InputSink calls. The left mouse button becomes a single touch with id
 * -1, ignored when SDL made it up from a touch. Finger events go through fingerEvent, which keeps
 * m_fingers as the list of fingers currently down and sends the whole list each time. Keys become
 * either alert keys or game key codes, and the shake key becomes motion. The wheel, focus,
 * minimising, restoring and closing go to the sink's matching calls.
 */
#include "sdl2/Sdl2Input.h"

#include <algorithm>

Sdl2Input::Sdl2Input(int const width, int const height) :
	m_width(width),
	m_height(height),
	m_fingers()
{
}

void Sdl2Input::translate(SDL_Event const & event, InputSink & sink)
{
	switch (event.type)
	{
	case SDL_MOUSEBUTTONDOWN:
	case SDL_MOUSEBUTTONUP:
		// Touches that SDL also reports as mouse events arrive once, as fingers.
		if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
		{
			bool const down = event.type == SDL_MOUSEBUTTONDOWN;
			InputSink::Touches const touches{{cms_mouseTouchId, static_cast<float>(event.button.x), static_cast<float>(event.button.y), down ? InputSink::TP_began : InputSink::TP_ended}};
			if (down)
				sink.touchesBegan(touches);
			else
				sink.touchesEnded(touches);
		}
		break;
	case SDL_MOUSEMOTION:
		// Motion counts as a moved touch only while the left button is held; other mouse motion is
		// ignored.
		if ((event.motion.state & SDL_BUTTON_LMASK) != 0 && event.motion.which != SDL_TOUCH_MOUSEID)
			sink.touchesMoved({{cms_mouseTouchId, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), InputSink::TP_moved}});
		break;
	case SDL_FINGERDOWN:
		fingerEvent(event.tfinger, InputSink::TP_began, sink);
		break;
	case SDL_FINGERMOTION:
		fingerEvent(event.tfinger, InputSink::TP_moved, sink);
		break;
	case SDL_FINGERUP:
		fingerEvent(event.tfinger, InputSink::TP_ended, sink);
		break;
	case SDL_KEYDOWN:
		keyDown(event.key, sink);
		break;
	case SDL_TEXTINPUT:
		sink.textTyped(event.text.text);
		break;
	case SDL_KEYUP:
		if (event.key.keysym.scancode == cms_shakeKey)
			sink.motionEnded();
		else if (int32 const code = gameKeyCode(event.key.keysym.scancode); code >= 0)
			sink.keyUp(code);
		break;
	case SDL_MOUSEWHEEL:
		{
			// A flipped wheel reports y inverted, so it is negated to keep one sign for each
			// physical direction.
			int32 const notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
			if (notches != 0)
				sink.wheelStepped(notches);
		}
		break;
	case SDL_WINDOWEVENT:
		switch (event.window.event)
		{
		case SDL_WINDOWEVENT_FOCUS_LOST: sink.focusLost(); break;
		case SDL_WINDOWEVENT_FOCUS_GAINED: sink.focusGained(); break;
		case SDL_WINDOWEVENT_MINIMIZED: sink.minimised(); break;
		case SDL_WINDOWEVENT_RESTORED: sink.restored(); break;
		case SDL_WINDOWEVENT_CLOSE: sink.closeRequested(); break;
		default: break;
		}
		break;
	case SDL_QUIT:
		sink.closeRequested();
		break;
	default:
		break;
	}
}

void Sdl2Input::keyDown(SDL_KeyboardEvent const & key, InputSink & sink)
{
	// Only a held Backspace repeats: one press answers one alert.
	switch (key.keysym.scancode)
	{
	case cms_shakeKey:
		if (!key.repeat)
			sink.motionBegan();
		break;
	case SDL_SCANCODE_RETURN:
	case SDL_SCANCODE_KP_ENTER:
		if (!key.repeat)
			sink.keyPressed(InputSink::K_return);
		break;
	case SDL_SCANCODE_ESCAPE:
		if (!key.repeat)
			sink.keyPressed(InputSink::K_escape);
		break;
	case SDL_SCANCODE_BACKSPACE:
		sink.keyPressed(InputSink::K_backspace);
		break;
	default:
		if (int32 const code = gameKeyCode(key.keysym.scancode); code >= 0 && !key.repeat)
			sink.keyDown(code);
		break;
	}
}

int32 Sdl2Input::gameKeyCode(SDL_Scancode const scancode)
{
	switch (scancode)
	{
	case SDL_SCANCODE_RETURN:
	case SDL_SCANCODE_KP_ENTER:
		return InputSink::GK_return;
	case SDL_SCANCODE_ESCAPE:
		return InputSink::GK_escape;
	case SDL_SCANCODE_LEFT:
		return InputSink::GK_left;
	case SDL_SCANCODE_UP:
		return InputSink::GK_up;
	case SDL_SCANCODE_RIGHT:
		return InputSink::GK_right;
	case SDL_SCANCODE_DOWN:
		return InputSink::GK_down;
	case SDL_SCANCODE_SLASH:
	case SDL_SCANCODE_KP_DIVIDE:
		return InputSink::GK_slash;
	default:
		return -1;
	}
}

void Sdl2Input::fingerEvent(SDL_TouchFingerEvent const & finger, InputSink::TouchPhase const phase, InputSink & sink)
{
	int64 const id = static_cast<int64>(finger.fingerId);
	// SDL gives finger positions from 0 to 1 across the window; in an 800-wide view, x 0.25
	// becomes 200.
	float const x = finger.x * static_cast<float>(m_width);
	float const y = finger.y * static_cast<float>(m_height);

	// Every finger down is listed; only the one this event is about has changed.
	for (InputSink::Touch & touch : m_fingers)
		touch.phase = InputSink::TP_stationary;
	// Looked up by SDL's finger id, so a repeated down for a listed finger updates its entry
	// instead of adding a second one.
	auto found = std::find_if(m_fingers.begin(), m_fingers.end(), [id](InputSink::Touch const & touch) { return touch.id == id; });
	if (found == m_fingers.end())
	{
		// A finger that moves or lifts without having come down here (it came down before
		// the window had it) is not one of the window's touches.
		if (phase != InputSink::TP_began)
			return;
		m_fingers.push_back(InputSink::Touch{id, x, y, phase});
		// Points at the new entry; push_back may have moved the vector's storage, so no earlier
		// iterator is reused.
		found = m_fingers.end() - 1;
	}
	found->x = x;
	found->y = y;
	found->phase = phase;

	switch (phase)
	{
	case InputSink::TP_began: sink.touchesBegan(m_fingers); break;
	case InputSink::TP_moved: sink.touchesMoved(m_fingers); break;
	// TP_ended is the only other phase passed in, so a lifted finger is reported here together
	// with the fingers still down.
	default: sink.touchesEnded(m_fingers); break;
	}
	// The finger is removed only after the sink has seen it with phase ended, so the next event
	// lists only the fingers still down.
	if (phase == InputSink::TP_ended)
		m_fingers.erase(std::find_if(m_fingers.begin(), m_fingers.end(), [id](InputSink::Touch const & touch) { return touch.id == id; }));
}

int Sdl2Input::getNumberOfFingersDown() const
{
	// Counts fingers only; a held mouse button is never in m_fingers.
	return static_cast<int>(m_fingers.size());
}
