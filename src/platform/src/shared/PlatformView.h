#ifndef INCLUDED_PlatformView_H
#define INCLUDED_PlatformView_H

#include <string>

class InputSink;

// The phone's view and its view controller's window in one: the window surface with its GL
// context and framebuffer, the input source, and the main thread's wait for work. The
// desktop implements it with an SDL2 window (sdl2/Sdl2View), tests and CI with no window
// (headless/HeadlessView); the launch, the frame pacing and the frame do not know which one
// runs. Everything but wakeMainThread is called on the main thread.
class PlatformView
{
public:
	// Finds an OpenGL ES entry point by name; null where there is no context.
	typedef void * (*ProcAddressLoader)(char const * name);

	virtual ~PlatformView() = default;

	// Makes the GL context current (headless, only the one createGlContext made); false
	// when it cannot be made.
	virtual bool createContext() = 0;
	// Where the view makes its GL context only for a renderer that draws with GL (headless):
	// makes it now. True when the view has a GL context, current.
	virtual bool createGlContext() = 0;
	// Readies the framebuffer the frames draw into, cleared; false when it is not complete.
	virtual bool createFramebuffer() = 0;
	virtual void destroyFramebuffer() = 0;
	virtual void bindFramebuffer() = 0;
	// Shows the frame: the depth buffer is discarded where that is supported, then swapped.
	virtual void present() = 0;
	// Waits until GL has finished every command.
	virtual void finish() = 0;
	// Makes the window visible.
	virtual void show() = 0;
	// While a text entry is up typed text arrives as input, and the line is what the player
	// may see of the entry (a secure entry's characters hidden); called again as it changes.
	virtual void showTextEntry(std::string const & line) = 0;
	virtual void hideTextEntry() = 0;

	// Hands every input that arrived to the sink, without waiting.
	virtual void pumpInput(InputSink & sink) = 0;
	// Waits until input arrives, the main thread is woken, or the time is up.
	virtual void waitForEvents(int timeoutMilliseconds) = 0;
	// Any thread: ends a wait of the main thread.
	virtual void wakeMainThread() = 0;

	virtual int getWidth() const = 0;
	virtual int getHeight() const = 0;
	// The display's dots per inch; 0 when the view cannot tell.
	virtual float getDisplayDpi() const = 0;
	virtual ProcAddressLoader getProcAddressLoader() const = 0;
};

#endif
