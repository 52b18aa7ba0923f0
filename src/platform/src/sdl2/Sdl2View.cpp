/*
 * Opens an SDL window with an OpenGL ES 1.1 context through EGL and acts as the platform view: it
 * draws to the window's default framebuffer, presents by swapping, and pumps SDL events into
 * Sdl2Input. The calls run in order. open initialises SDL video and events, rejects drivers that
 * show nothing, registers a wake event type and makes the hidden window. createContext then makes
 * and binds the context and loads the OES framebuffer entry points, and show reveals the window.
 * The destructor undoes whichever of these steps happened, in reverse order.
 */
#include "sdl2/Sdl2View.h"

#include "linux/EglDisplay.h"
#include "shared/ExtensionString.h"

#include "shared/core/ErrorReporter.h"

#include <GLES/gl.h>
#include <GLES/glext.h>

namespace Sdl2ViewNamespace
{
	char const * const cms_title = "Quillmarch";
	// SDL falls back to these when no display can be reached: a window there is never seen.
	char const * const cms_invisibleDrivers[] = {"offscreen", "dummy", "evdev"};

	bool showsNothing(char const * const driver)
	{
		for (char const * const invisible : cms_invisibleDrivers)
			if (SDL_strcasecmp(driver, invisible) == 0)
				return true;
		return false;
	}
}

using namespace Sdl2ViewNamespace;

Sdl2View::Sdl2View(int const width, int const height) :
	m_width(width),
	m_height(height),
	m_videoInitialised(false),
	m_window(nullptr),
	m_context(nullptr),
	m_wakeEventType(0),
	m_input(width, height),
	m_bindFramebuffer(nullptr),
	m_discardFramebuffer(nullptr)
{
}

Sdl2View::~Sdl2View()
{
	if (m_context)
		SDL_GL_DeleteContext(m_context);
	if (m_window)
		SDL_DestroyWindow(m_window);
	if (m_videoInitialised)
		SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Sdl2View::open(std::string & error)
{
	// The program records SIGINT and SIGTERM itself; SDL must not turn them into a quit event.
	SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
	// The context comes through EGL, as on every platform the game knows.
	SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
	// A touch is a finger, a click is the mouse: neither is reported as the other too.
	SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
	SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

	if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
	{
		error = std::string("cannot open a window: ") + SDL_GetError();
		return false;
	}
	// Set before any later failure, so the destructor still quits the subsystems when open returns
	// false.
	m_videoInitialised = true;
	char const * const driver = SDL_GetCurrentVideoDriver();
	if (!driver || showsNothing(driver))
	{
		error = std::string("cannot open a window: no display could be reached (SDL's video driver is \"") + (driver ? driver : "none") + "\", which shows nothing)";
		return false;
	}
	// One user event type is reserved for waking: wakeMainThread pushes it to end a wait, and
	// pumpInput drops it.
	m_wakeEventType = SDL_RegisterEvents(1);
	// SDL starts its text input with the video; typed text is wanted only during an entry.
	SDL_StopTextInput();

	// These are requests; logContextAttributes reports what SDL actually gave.
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
	SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 5);
	SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 6);
	SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 5);
	SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
	SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

	// The window is made hidden, and show reveals it later.
	m_window = SDL_CreateWindow(cms_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_width, m_height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
	if (!m_window)
	{
		error = std::string("cannot make the window: ") + SDL_GetError();
		return false;
	}
	REPORT_INFORMATION(("Sdl2View: a window of %dx%d on SDL's \"%s\" video driver", m_width, m_height, driver));
	return true;
}

bool Sdl2View::createContext()
{
	if (!m_window)
		return false;
	m_context = SDL_GL_CreateContext(m_window);
	if (!m_context || SDL_GL_MakeCurrent(m_window, m_context) != 0)
	{
		WARNING(true, ("Sdl2View: no OpenGL ES 1.1 context: %s", SDL_GetError()));
		return false;
	}
	// An interval of 0 asks SDL not to wait for the vertical blank; a refusal is only logged.
	if (SDL_GL_SetSwapInterval(0) != 0)
		REPORT_INFORMATION(("Sdl2View: the swap interval stays as it is: %s", SDL_GetError()));

	logContextAttributes();
	static_cast<void>(EglDisplay::describeCurrentContext());

	// The framebuffer entry points exist only as OES extensions.
	char const * const extensions = reinterpret_cast<char const *>(glGetString(GL_EXTENSIONS));
	// Each pointer stays null when its extension is missing, and bindFramebuffer and present then
	// skip that call.
	if (hasExtension(extensions, "GL_OES_framebuffer_object"))
		m_bindFramebuffer = reinterpret_cast<BindFramebuffer>(EglDisplay::getProcAddress("glBindFramebufferOES"));
	if (hasExtension(extensions, "GL_EXT_discard_framebuffer"))
		m_discardFramebuffer = reinterpret_cast<DiscardFramebuffer>(EglDisplay::getProcAddress("glDiscardFramebufferEXT"));
	return true;
}

// Only reports whether createContext succeeded; it makes no context itself.
bool Sdl2View::createGlContext()
{
	// The window's context is made with the window.
	return m_context != nullptr;
}

void Sdl2View::logContextAttributes() const
{
	int red = 0;
	int green = 0;
	int blue = 0;
	int depth = 0;
	int major = 0;
	int minor = 0;
	SDL_GL_GetAttribute(SDL_GL_RED_SIZE, &red);
	SDL_GL_GetAttribute(SDL_GL_GREEN_SIZE, &green);
	SDL_GL_GetAttribute(SDL_GL_BLUE_SIZE, &blue);
	SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth);
	SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
	SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &minor);
	char const * const version = reinterpret_cast<char const *>(glGetString(GL_VERSION));
	char const * const renderer = reinterpret_cast<char const *>(glGetString(GL_RENDERER));
	REPORT_INFORMATION(("Sdl2View: %s on %s; SDL gave colour %d/%d/%d, depth %d, context %d.%d, swap interval %d", version ? version : "?", renderer ? renderer : "?", red, green, blue, depth, major, minor, SDL_GL_GetSwapInterval()));
}

bool Sdl2View::createFramebuffer()
{
	// The window's own framebuffer: it exists with the context and takes the window's size.
	bindFramebuffer();
	// Clears the window to black once, before the first frame.
	glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
	glClear(GL_COLOR_BUFFER_BIT);
	return true;
}

// Nothing to release: the window's framebuffer goes with the context.
void Sdl2View::destroyFramebuffer()
{
}

void Sdl2View::bindFramebuffer()
{
	// Framebuffer 0 is the window's own; binding it replaces any offscreen framebuffer bound for
	// drawing.
	if (m_bindFramebuffer)
		m_bindFramebuffer(GL_FRAMEBUFFER_OES, 0);
}

void Sdl2View::present()
{
	if (m_discardFramebuffer)
	{
		// Tells the driver the depth buffer's contents need not be kept past the swap.
		GLenum const depth = GL_DEPTH_EXT;
		m_discardFramebuffer(GL_FRAMEBUFFER_OES, 1, &depth);
	}
	SDL_GL_SwapWindow(m_window);
}

void Sdl2View::finish()
{
	if (m_context)
		glFinish();
}

void Sdl2View::show()
{
	if (m_window)
		SDL_ShowWindow(m_window);
}

void Sdl2View::showTextEntry(std::string const & line)
{
	// Text input is started only once; later calls only update the title, which shows the line
	// being typed.
	if (!SDL_IsTextInputActive())
		SDL_StartTextInput();
	if (m_window)
		SDL_SetWindowTitle(m_window, (std::string(cms_title) + ": " + line).c_str());
}

void Sdl2View::hideTextEntry()
{
	SDL_StopTextInput();
	if (m_window)
		SDL_SetWindowTitle(m_window, cms_title);
}

void Sdl2View::pumpInput(InputSink & sink)
{
	SDL_Event event;
	// Each call drains every queued event; the wake events carry nothing and are skipped.
	while (SDL_PollEvent(&event))
		if (event.type != m_wakeEventType)
			m_input.translate(event, sink);
}

void Sdl2View::waitForEvents(int const timeoutMilliseconds)
{
	// A null event waits without taking the event off the queue, so pumpInput still sees it.
	SDL_WaitEventTimeout(nullptr, timeoutMilliseconds);
}

void Sdl2View::wakeMainThread()
{
	SDL_Event event = {};
	event.type = m_wakeEventType;
	// SDL_PushEvent may be called from another thread, which lets a worker end the main thread's
	// wait.
	SDL_PushEvent(&event);
}

int Sdl2View::getWidth() const
{
	return m_width;
}

int Sdl2View::getHeight() const
{
	return m_height;
}

float Sdl2View::getDisplayDpi() const
{
	float dpi = 0.0f;
	// Returns 0 when there is no window or SDL cannot tell the display's DPI; only the diagonal
	// DPI is read.
	if (!m_window || SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_window), &dpi, nullptr, nullptr) != 0)
		return 0.0f;
	return dpi;
}

PlatformView::ProcAddressLoader Sdl2View::getProcAddressLoader() const
{
	return &EglDisplay::getProcAddress;
}
