#ifndef INCLUDED_EAGLView_H
#define INCLUDED_EAGLView_H

#include "shared/core/Types.h"

#include <condition_variable>
#include <mutex>
#include <thread>

class PlatformView;

// The one full-screen view and its frame pacing. A pacing thread does nothing but ask the
// main thread for one frame, wait until that frame is done, and sleep 2 ms, over and over;
// the frame itself (the game update, then, while rendering is on, the game render and the
// present) runs on the main thread, so frames never overlap and never queue up. There is no
// display-synchronised timer: the frame rate is the frame's own work, the main loop's sleep
// and the pacing thread's 2 ms. The window surface and its context are the PlatformView's.
class EAGLView
{
public:
	explicit EAGLView(PlatformView & view);
	~EAGLView();
	EAGLView(EAGLView const &) = delete;
	EAGLView & operator=(EAGLView const &) = delete;

	// Makes the context current; false when the view cannot draw. Rendering starts on.
	bool initialise();

	// Rebuilds the framebuffer and runs one frame at once.
	void layoutSubviews();
	// One frame; returns at once while the application is in the background.
	void runMainLoopOnce();

	// Starting twice starts one pacing thread; stopping twice is harmless.
	void startAltering();
	void stopAltering();
	bool isAltering() const;
	void startRendering();
	void stopRendering();
	bool isRendering() const;

	// Main thread: runs the frame the pacing thread is waiting for; false when it waits for none.
	bool runRequestedFrame();
	// Frames whose game update ran.
	uint32 getNumberOfFramesRun() const;

private:
	void mainLoopMainThreadFunction();
	void mainLoopUpdateThreadFunction();
	bool createFramebuffer();
	void destroyFramebuffer();

	PlatformView & m_view;
	bool m_framebuffer;
	bool m_altering;
	bool m_rendering;
	uint32 m_framesRun;

	std::thread m_updateThread;
	std::mutex m_mutex;
	std::condition_variable m_condition;
	bool m_cancelled;
	bool m_frameRequested;
};

#endif
