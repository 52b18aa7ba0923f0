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

	virtual void focusLost() = 0;
	virtual void focusGained() = 0;
	virtual void minimised() = 0;
	virtual void restored() = 0;
	virtual void closeRequested() = 0;
};

#endif
