/*
 * Keeps the window stack as a doubly linked list through the windows' own neighbour pointers,
 * headed by ms_topWindow, with all state in file-scope statics. Each event is copied, given a
 * touch id or dropped by touch tracking, checked for the debug key combinations, then offered from
 * the top window down until one consumes it; a window may also ask to be deleted in its answer.
 * install registers debug flags, a focus callback and remove on the exit chain; remove deletes
 * every window and clears the input state.
 */
#include "shared/window/WindowManager.h"

#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/Os.h"
#include "shared/window/Window.h"
#include "shared/window/WindowEvent.h"

#include <climits>
#include <vector>

namespace WindowManagerNamespace
{
	// Last known position of one touch and the id it was given when it began.
	struct TrackedTouch
	{
		int32 x;
		int32 y;
		int32 id;
	};

	char const * const cms_windowManagerSection = "SharedEngine/WindowManager";

	// Debug key combinations: 28 pressed and released alone, and 27 held with 55 or 117.
	int32 const cms_keyAlone = 28;
	int32 const cms_keyHeld = 27;
	int32 const cms_keyWithHeldFirst = 55;
	int32 const cms_keyWithHeldSecond = 117;

	Window * ms_topWindow = nullptr;
	std::vector<TrackedTouch> ms_trackedTouches;
	int32 ms_lastTouchId = 0;
	// Set by a key-down of the lone key and cleared by any other key-down, so its key-up fires the
	// action only if no other key went down in between.
	bool ms_keyAlonePending = false;
	bool ms_keyHeldDown = false;
	bool ms_keyWithHeldFirstDown = false;
	bool ms_keyWithHeldSecondDown = false;
	bool ms_printEvent = false;
	bool ms_printWindowStack = false;
	bool ms_windowManagerInstalled = false;

	// The combinations have no debug action on this platform.
	void windowManagerDebugAction()
	{
	}

	// On regaining focus every tracked touch is dropped, the windows get K_resetInput, and a
	// pending lone key no longer counts; the argument is returned unchanged.
	int32 onWindowManagerGainFocus(int32 const previous)
	{
		WindowManager::resetInput();
		ms_keyAlonePending = false;
		return previous;
	}

	// Index of the tracked touch nearest by city-block distance, or -1 when none is tracked;
	// 64-bit sums keep large coordinates from overflowing. Touches at (0,0) and (10,0) and a point
	// (4,3) give distances 7 and 9, so index 0.
	int findNearestTouch(int32 const x, int32 const y)
	{
		int nearest = -1;
		int64 nearestDistance = 0;
		for (size_t i = 0; i < ms_trackedTouches.size(); ++i)
		{
			int64 const dx = static_cast<int64>(x) - ms_trackedTouches[i].x;
			int64 const dy = static_cast<int64>(y) - ms_trackedTouches[i].y;
			int64 const distance = (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
			// Strictly nearer only: on a tie the touch tracked first wins.
			if (nearest < 0 || distance < nearestDistance)
			{
				nearest = static_cast<int>(i);
				nearestDistance = distance;
			}
		}
		return nearest;
	}

	// Gives the record its touch id; false when it is to be dropped.
	bool trackTouches(WindowEvent & event)
	{
		switch (event.kind)
		{
		case WindowEvent::K_touchBegan:
			// A counter of 0 gives 1 for the first touch; after INT_MAX the next id is 1 again.
			ms_lastTouchId = ms_lastTouchId == INT_MAX ? 1 : ms_lastTouchId + 1;
			if (ms_lastTouchId <= 1)
				ms_lastTouchId = 1;
			ms_trackedTouches.push_back(TrackedTouch{event.x, event.y, ms_lastTouchId});
			event.touchId = ms_lastTouchId;
			return true;

		case WindowEvent::K_touchEnded:
		case WindowEvent::K_touchMoved:
			{
				// An end or move with no touch tracked is dropped; otherwise the nearest touch
				// lends its id, and is forgotten on an end or moved to the new point on a move.
				int const nearest = findNearestTouch(event.x, event.y);
				if (nearest < 0)
					return false;
				TrackedTouch & touch = ms_trackedTouches[static_cast<size_t>(nearest)];
				event.touchId = touch.id;
				if (event.kind == WindowEvent::K_touchEnded)
					ms_trackedTouches.erase(ms_trackedTouches.begin() + nearest);
				else
				{
					touch.x = event.x;
					touch.y = event.y;
				}
			}
			return true;

		case WindowEvent::K_resetInput:
			ms_trackedTouches.clear();
			return true;

		default:
			return true;
		}
	}

	void trackKeys(WindowEvent const & event)
	{
		bool const down = event.kind == WindowEvent::K_keyDown;
		if (!down && event.kind != WindowEvent::K_keyUp)
			return;

		if (down)
		{
			// A held key and one of its partner keys fire the action whichever of them goes down
			// second.
			if ((event.keyCode == cms_keyWithHeldFirst || event.keyCode == cms_keyWithHeldSecond) && ms_keyHeldDown)
				windowManagerDebugAction();
			else if (event.keyCode == cms_keyHeld && (ms_keyWithHeldFirstDown || ms_keyWithHeldSecondDown))
				windowManagerDebugAction();
			ms_keyAlonePending = event.keyCode == cms_keyAlone;
		}
		else if (event.keyCode == cms_keyAlone && ms_keyAlonePending)
		{
			ms_keyAlonePending = false;
			windowManagerDebugAction();
		}

		if (event.keyCode == cms_keyHeld)
			ms_keyHeldDown = down;
		else if (event.keyCode == cms_keyWithHeldFirst)
			ms_keyWithHeldFirstDown = down;
		else if (event.keyCode == cms_keyWithHeldSecond)
			ms_keyWithHeldSecondDown = down;
	}
}

using namespace WindowManagerNamespace;

void WindowManager::install()
{
	DebugFlags::registerFlag(ms_printEvent, cms_windowManagerSection, "printEvent");
	DebugFlags::registerFlag(ms_printWindowStack, cms_windowManagerSection, "printWindowStack");
	Os::addGainFocusCallback(onWindowManagerGainFocus);
	ExitChain::add(WindowManager::remove, "WindowManager");
	ms_windowManagerInstalled = true;
}

void WindowManager::remove()
{
	removeAllWindows();
	// A set-up after this one starts with no touch or key held from before.
	ms_trackedTouches.clear();
	ms_lastTouchId = 0;
	ms_keyAlonePending = false;
	ms_keyHeldDown = false;
	ms_keyWithHeldFirstDown = false;
	ms_keyWithHeldSecondDown = false;
	Os::removeGainFocusCallback(onWindowManagerGainFocus);
	// Flags are unregistered only when install ran and DebugFlags still reports itself installed.
	if (ms_windowManagerInstalled && DebugFlags::isInstalled())
	{
		DebugFlags::unregisterFlag(ms_printEvent);
		DebugFlags::unregisterFlag(ms_printWindowStack);
	}
	ms_windowManagerInstalled = false;
}

void WindowManager::addWindow(Window * const window)
{
	if (!window)
		return;

	Window * above = nullptr;
	Window * below = ms_topWindow;
	// Walks past every window of a higher layer: with layers 5, 3, 3, 1 from the top, a new
	// layer-3 window goes between the 5 and the first 3.
	while (below && below->m_layer > window->m_layer)
	{
		above = below;
		below = below->m_next;
	}
	window->m_previous = above;
	window->m_next = below;
	if (above)
		above->m_next = window;
	else
		ms_topWindow = window;
	if (below)
		below->m_previous = window;

	// The window stays whatever it answers.
	WindowEvent event;
	event.kind = WindowEvent::K_added;
	static_cast<void>(window->handleEvent(event));
	window->added();
}

void WindowManager::handleEvent(WindowEvent const & event)
{
	// The copy lets touch tracking write the touch id without changing the caller's record.
	WindowEvent copy = event;
	if (!ms_topWindow)
		return;
	if (!trackTouches(copy))
		return;
	trackKeys(copy);

	Window * window = ms_topWindow;
	while (window)
	{
		int const answer = window->handleEvent(copy);
		// Taken after the handler: it may have added windows, which are not offered this event.
		Window * const below = window->m_next;
		// The window is unlinked before deletion so the stack never holds a deleted pointer; the
		// walk goes on with the saved window below unless the answer also consumes the event.
		if (answer & Window::A_delete)
		{
			unlink(window);
			delete window;
		}
		if (answer & Window::A_consumed)
			return;
		window = below;
	}
}

bool WindowManager::alter(float const elapsedSeconds)
{
	if (!ms_topWindow)
		return false;
	WindowEvent event;
	event.kind = WindowEvent::K_update;
	event.elapsedSeconds = elapsedSeconds >= 1.0f ? 1.0f : elapsedSeconds;
	handleEvent(event);
	return true;
}

void WindowManager::draw(RenderInterface & renderInterface)
{
	if (ms_topWindow)
		ms_topWindow->draw(renderInterface);
}

void WindowManager::removeAllWindows()
{
	while (ms_topWindow)
	{
		Window * const window = ms_topWindow;
		unlink(window);
		delete window;
	}
}

void WindowManager::resetInput()
{
	ms_trackedTouches.clear();
	if (!ms_topWindow)
		return;
	WindowEvent event;
	event.kind = WindowEvent::K_resetInput;
	handleEvent(event);
}

// Splices the window out, moving the top to its lower neighbour when it was on top, and leaves it
// with no neighbours; it does not delete it.
void WindowManager::unlink(Window * const window)
{
	if (window->m_previous)
		window->m_previous->m_next = window->m_next;
	else
		ms_topWindow = window->m_next;
	if (window->m_next)
		window->m_next->m_previous = window->m_previous;
	window->m_next = nullptr;
	window->m_previous = nullptr;
}

Window * WindowManager::getTopWindow()
{
	return ms_topWindow;
}

int WindowManager::getNumberOfWindows()
{
	int count = 0;
	for (Window const * window = ms_topWindow; window; window = window->m_next)
		++count;
	return count;
}

int WindowManager::getNumberOfTrackedTouches()
{
	return static_cast<int>(ms_trackedTouches.size());
}
