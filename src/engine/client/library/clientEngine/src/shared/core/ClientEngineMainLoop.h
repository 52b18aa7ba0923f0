#ifndef INCLUDED_ClientEngineMainLoop_H
#define INCLUDED_ClientEngineMainLoop_H

#include "shared/core/Types.h"

#include <memory>
#include <string>

class DrawCommand;
class WarningCollector;

// One frame of the client engine, run each time the game update asks for it: the frame is
// counted, its elapsed time measured (or fixed at 1/60 s) and clamped to "maximumFrameTime",
// the windows are updated, and the frame sleeps for the configurable time. Everything the
// game does per frame happens inside the window manager's update; this class owns the frame
// around it, the frame-timing figures the session samples, the on-screen warnings and the
// frame's debug switches (section "ClientEngine/ClientEngineMainLoop").
//
// Each InitializeChain run builds two warning draw commands with the default font, the error
// reporter's warnings in the top half of the screen and the on-screen warnings in the bottom
// half, and sizes both collectors to the lines that fit there. No frame step submits them.
//
// The main clock is made at install, so the first frame measures its initial 1.0 s. Once a
// frame sees a quit request or an empty window stack the loop is stopped for good: later
// frames still run in full, but answer false.
class ClientEngineMainLoop
{
public:
	// Called with the frame's elapsed seconds after audio and before the windows.
	typedef void (*Callback)(float elapsedSeconds);

	static void install();
	static bool isInstalled();

	// Runs one frame; true while running, false once stopped.
	static bool runMainLoopOnce(Callback callback = nullptr);

	static float getFrameRate();
	static void addOnScreenWarning(std::string const & text);
	static std::shared_ptr<WarningCollector> const & getOnScreenWarnings();
	// How many lines of that height fill half the screen: the capacity that the InitializeChain
	// gives the error reporter's and the on-screen warning collectors with the default font's
	// line height; 0 for a line height of 0 or less.
	static int computeWarningCapacity(int screenHeight, int lineHeight);
	// The draw command of the error reporter's warnings (top half) or of the on-screen
	// warnings (bottom half); empty before the InitializeChain has run with a default font.
	static std::shared_ptr<DrawCommand> const & getWarningsDrawCommand(bool onScreenWarnings);

	// The game render adds the time of each rendered frame; returns the new total.
	static float addRenderTime(float seconds);
	// The accumulated update or render time; reset sets it to 0 after reading.
	static float getUpdateTime(bool reset);
	static float getRenderTime(bool reset);

	// Milliseconds slept at the end of every frame; 0 or below never sleeps.
	static void setFrameSleepTime(int milliseconds);
	static int getFrameSleepTime();

private:
	static void initialize();
	static void remove();
};

#endif
