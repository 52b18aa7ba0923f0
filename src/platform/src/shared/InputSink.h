#ifndef INCLUDED_InputSink_H
#define INCLUDED_InputSink_H

#include "shared/core/Types.h"

#include <string>
#include <vector>

// What a view hands on from its window: touches in view points, the shake, typed text and
// the keys that answer alerts and end text entries, and the window's life-cycle changes.
// A touch event lists every touch that is down, each with its own phase, as the phone's
// touch events do; the receiver picks the ones whose phase fits.
class InputSink
{
public:
	enum TouchPhase
	{
		TP_began = 0,
		TP_moved = 1,
		TP_stationary = 2,
		TP_ended = 3,
		TP_cancelled = 4
	};

	struct Touch
	{
		int64 id;
		float x;
		float y;
		TouchPhase phase;
	};

	typedef std::vector<Touch> Touches;

	// Return accepts (an alert's accept button, a text entry's return key), Escape cancels
	// (the cancel button, leaving the text field), Backspace deletes a typed character.
	enum Key
	{
		K_return,
		K_escape,
		K_backspace
	};

	// The game's codes of the keys its windows take: Escape backs out or closes, Return opens
	// the chat, "/" starts a command and the arrows steer. Return and Escape reach the windows
	// only when no alert or text entry takes them.
	enum GameKeyCode
	{
		GK_escape = 0,
		GK_return = 27,
		GK_left = 37,
		GK_up = 38,
		GK_right = 39,
		GK_down = 40,
		GK_slash = 52
	};

	// The pinch one mouse-wheel notch makes (away from the player zooms out).
	static constexpr float cms_wheelStepAmount = 20.0f;

	virtual ~InputSink() = default;

	virtual void touchesBegan(Touches const & touches) = 0;
	virtual void touchesMoved(Touches const & touches) = 0;
	virtual void touchesEnded(Touches const & touches) = 0;
	virtual void touchesCancelled(Touches const & touches) = 0;
	virtual void motionBegan() = 0;
	virtual void motionEnded() = 0;
	virtual void motionCancelled() = 0;
	// UTF-8 text, as the desktop's text input delivers it while a text entry is up.
	virtual void textTyped(std::string const & text) = 0;
	virtual void keyPressed(Key key) = 0;
	// A key of the game's codes pressed and released (no repeats); mouse-wheel notches,
	// positive away from the player.
	virtual void keyDown(int32 keyCode) = 0;
	virtual void keyUp(int32 keyCode) = 0;
	virtual void wheelStepped(int32 notches) = 0;

	virtual void focusLost() = 0;
	virtual void focusGained() = 0;
	virtual void minimised() = 0;
	virtual void restored() = 0;
	virtual void closeRequested() = 0;
};

#endif
