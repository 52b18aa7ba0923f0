#ifndef INCLUDED_WindowManager_H
#define INCLUDED_WindowManager_H

#include "shared/core/Types.h"

class RenderInterface;
class Window;
struct WindowEvent;

// Keeps every live window in one stack ordered by layer, topmost first, and drives them:
// the frame's update, drawing, and the touches, keys and device motion of the platform.
// Each event is offered from the top down until a window consumes it. Touch points get
// stable touch ids: an ended or moved touch is matched to the nearest tracked one.
class WindowManager
{
public:
	static void install();
	static void remove();

	// Takes ownership. Above every window of a lower or equal layer, so the newest of a layer is on top.
	static void addWindow(Window * window);
	static void handleEvent(WindowEvent const & event);
	// Sends the update, its elapsed time limited to a second; false when there is no window.
	static bool alter(float elapsedSeconds);
	static void draw(RenderInterface & renderInterface);
	static void removeAllWindows();
	static void resetInput();

	static Window * getTopWindow();
	static int getNumberOfWindows();
	static int getNumberOfTrackedTouches();

private:
	static void unlink(Window * window);
};

#endif
