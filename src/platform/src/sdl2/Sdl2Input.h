#ifndef INCLUDED_Sdl2Input_H
#define INCLUDED_Sdl2Input_H

#include "shared/InputSink.h"

#include <SDL.h>

#include <vector>

// Turns the SDL window's events into the phone's input: the left mouse button is one touch
// (began, moved while held, ended); SDL's finger events are the multi-touch, each event
// listing every finger that is down with the others stationary; the shake key is the shake;
// SDL's text input (on while a text entry is up) is typed text, and Return (or Enter),
// Escape and Backspace are the keys that answer alerts and edit the entry; focus,
// minimising, restoring and closing are the window's life cycle. Finger positions
// come normalised to the window and are turned into view points.
class Sdl2Input
{
public:
	static SDL_Scancode const cms_shakeKey = SDL_SCANCODE_F2;
	// The id of the mouse's one touch; SDL's finger ids are never negative.
	static int64 const cms_mouseTouchId = -1;

	Sdl2Input(int width, int height);

	// The game's code of a key its windows take (InputSink::GameKeyCode), -1 for any other.
	static int32 gameKeyCode(SDL_Scancode scancode);

	void translate(SDL_Event const & event, InputSink & sink);
	int getNumberOfFingersDown() const;

private:
	void keyDown(SDL_KeyboardEvent const & key, InputSink & sink);
	void fingerEvent(SDL_TouchFingerEvent const & finger, InputSink::TouchPhase phase, InputSink & sink);

	int const m_width;
	int const m_height;
	InputSink::Touches m_fingers;
};

#endif
