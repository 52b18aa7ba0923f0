#ifndef INCLUDED_ClientEngineMainLoop_H
#define INCLUDED_ClientEngineMainLoop_H

#include "shared/core/Types.h"

#include <memory>
#include <string>

class WarningCollector;

// One frame of the client engine, run each time the game update asks for it: the frame is
// counted, its elapsed time measured (or fixed at 1/60 s) and clamped to "maximumFrameTime",
// the windows are updated, and the frame sleeps for the configurable time. Everything the
// game does per frame happens inside the window manager's update; this class owns the frame
// around it, the frame-timing figures the session samples, the on-screen warnings and the
// frame's debug switches (section "ClientEngine/ClientEngineMainLoop").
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

	// The game render adds the time of each rendered frame; returns the new total.
	static float addRenderTime(float seconds);
	// The accumulated update or render time; reset sets it to 0 after reading.
	static float getUpdateTime(bool reset);
	static float getRenderTime(bool reset);

	// Milliseconds slept at the end of every frame; 0 or below never sleeps.
	static void setFrameSleepTime(int milliseconds);

private:
	static void remove();
};

#endif
