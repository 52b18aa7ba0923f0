#ifndef INCLUDED_ScriptedTouches_H
#define INCLUDED_ScriptedTouches_H

#include "headless/ScriptedInput.h"

// Gestures for the headless view's script, as a finger or the mouse makes them: each touch
// event lists the touch with its phase, so the view controller sees what a window sends.
//
//   ScriptedInput input;
//   ScriptedTouches touches(input);
//   touches.tap(2, 100.0f, 50.0f);                  // down after frame 2, up after frame 3
//   touches.drag(4, 10.0f, 10.0f, 90.0f, 10.0f, 3); // down, three moves, up: one per frame
class ScriptedTouches
{
public:
	explicit ScriptedTouches(ScriptedInput & input);

	// Down once the engine has run afterFrames frames, up a frame later.
	void tap(uint32 afterFrames, float x, float y);
	// Down, then the moves in equal steps to the end point, then up; one event per frame.
	void drag(uint32 afterFrames, float fromX, float fromY, float toX, float toY, int moves);
	// Down, then lifted by the platform instead of the player.
	void cancelledTouch(uint32 afterFrames, float x, float y);
	void shake(uint32 afterFrames);

private:
	ScriptedInput & m_input;
	int64 m_nextId;
};

#endif
