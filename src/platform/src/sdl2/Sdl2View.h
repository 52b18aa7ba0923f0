#ifndef INCLUDED_Sdl2View_H
#define INCLUDED_Sdl2View_H

#include "sdl2/Sdl2Input.h"
#include "shared/PlatformView.h"

#include <SDL.h>

#include <string>

// The desktop's view: an SDL2 window of a fixed size (the screen size; it is not resizable)
// with an OpenGL ES 1.1 context that SDL makes through EGL, asked for 5/6/5 colour, 24-bit
// depth and no swap interval; what SDL actually gave is logged. The frames draw into the
// window's own framebuffer (0) and are shown with SDL_GL_SwapWindow. The pacing thread wakes
// the main thread with an SDL user event; SDL's events are pumped on the main thread only.
// SDL's text input is on only while a text entry is up, whose line shows in the title.
class Sdl2View : public PlatformView
{
public:
	Sdl2View(int width, int height);
	~Sdl2View() override;

	// Initialises SDL's video and makes the hidden window; false with the reason when there
	// is no display (SDL's off-screen and dummy drivers, its fall-backs, count as none) or no
	// window can be made.
	bool open(std::string & error);

	bool createContext() override;
	bool createGlContext() override;
	bool createFramebuffer() override;
	void destroyFramebuffer() override;
	void bindFramebuffer() override;
	void present() override;
	void finish() override;
	void show() override;
	void showTextEntry(std::string const & line) override;
	void hideTextEntry() override;

	void pumpInput(InputSink & sink) override;
	void waitForEvents(int timeoutMilliseconds) override;
	void wakeMainThread() override;

	int getWidth() const override;
	int getHeight() const override;
	float getDisplayDpi() const override;
	ProcAddressLoader getProcAddressLoader() const override;

private:
	typedef void (*BindFramebuffer)(unsigned int target, unsigned int framebuffer);
	typedef void (*DiscardFramebuffer)(unsigned int target, int count, unsigned int const * attachments);

	void logContextAttributes() const;

	int const m_width;
	int const m_height;
	bool m_videoInitialised;
	SDL_Window * m_window;
	SDL_GLContext m_context;
	Uint32 m_wakeEventType;
	Sdl2Input m_input;
	BindFramebuffer m_bindFramebuffer;
	DiscardFramebuffer m_discardFramebuffer;
};

#endif
