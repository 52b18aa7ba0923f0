/*
 * Sets up an OpenGL ES 1 context without a window on Mesa's surfaceless EGL platform. create runs
 * fixed steps in order: it fetches the platform-display entry point, gets and initialises the
 * display, picks a configuration, binds the ES API, creates the context and makes it current. Any
 * failure after the display is stored calls destroy, so the object goes back to its not-created
 * state. isCreated looks at the context alone, so a display without a context counts as not
 * created. The destructor calls destroy, which releases the context and forgets the display
 * handle.
 */
#include "linux/SurfacelessEglContext.h"

#include "linux/EglDisplay.h"

#include "shared/core/ErrorReporter.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <vector>

namespace SurfacelessEglContextNamespace
{
	// Must run straight after the failing EGL call, because eglGetError returns and clears the
	// thread's last error. Descriptions longer than 95 characters are cut off by the buffer.
	std::string describeError(char const * const what)
	{
		char buffer[96];
		snprintf(buffer, sizeof(buffer), "%s failed (EGL error 0x%04x)", what, static_cast<unsigned>(eglGetError()));
		return buffer;
	}

	// A failed query leaves value at 0, so a configuration whose attribute cannot be read fails
	// the size checks rather than matching.
	EGLint getAttribute(EGLDisplay const display, EGLConfig const config, EGLint const attribute)
	{
		EGLint value = 0;
		eglGetConfigAttrib(display, config, attribute, &value);
		return value;
	}

	// The first OpenGL ES 1 configuration with RGB565 colour and a 24-bit depth buffer.
	EGLConfig pickConfig(EGLDisplay const display)
	{
		// The first call, with a null array, only counts the configurations. The second call fills
		// the vector and may report fewer, hence the resize.
		EGLint count = 0;
		if (eglGetConfigs(display, nullptr, 0, &count) != EGL_TRUE || count <= 0)
			return nullptr;
		std::vector<EGLConfig> configs(static_cast<size_t>(count));
		if (eglGetConfigs(display, configs.data(), count, &count) != EGL_TRUE)
			return nullptr;
		configs.resize(static_cast<size_t>(count));
		for (EGLConfig const config : configs)
		{
			if ((getAttribute(display, config, EGL_RENDERABLE_TYPE) & EGL_OPENGL_ES_BIT) == 0)
				continue;
			if (getAttribute(display, config, EGL_RED_SIZE) == 5 && getAttribute(display, config, EGL_GREEN_SIZE) == 6 && getAttribute(display, config, EGL_BLUE_SIZE) == 5 && getAttribute(display, config, EGL_DEPTH_SIZE) == 24)
				return config;
		}
		return nullptr;
	}
}

using namespace SurfacelessEglContextNamespace;

SurfacelessEglContext::SurfacelessEglContext() :
	m_display(EGL_NO_DISPLAY),
	m_context(EGL_NO_CONTEXT)
{
}

SurfacelessEglContext::~SurfacelessEglContext()
{
	destroy();
}

bool SurfacelessEglContext::create(std::string & error)
{
	// A second create on a created object does nothing and leaves error untouched.
	if (isCreated())
		return true;

	// The platform display is an extension entry point: it exists only through the loader.
	auto const getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
	if (!getPlatformDisplay)
	{
		error = "EGL has no eglGetPlatformDisplayEXT";
		return false;
	}
	EGLDisplay const display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
	EGLint major = 0;
	EGLint minor = 0;
	if (display == EGL_NO_DISPLAY || eglInitialize(display, &major, &minor) != EGL_TRUE)
	{
		error = describeError("the surfaceless EGL display");
		return false;
	}
	// Stored before the later steps so that destroy, called on each failure below, has a display
	// to work with.
	m_display = display;

	EGLConfig const config = pickConfig(display);
	if (!config)
	{
		error = "no OpenGL ES 1 configuration with RGB565 colour and 24-bit depth";
		destroy();
		return false;
	}
	if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE)
	{
		error = describeError("eglBindAPI(OpenGL ES)");
		destroy();
		return false;
	}
	EGLint const attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
	m_context = eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
	if (m_context == EGL_NO_CONTEXT)
	{
		error = describeError("an OpenGL ES 1.1 context");
		destroy();
		return false;
	}
	if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context) != EGL_TRUE)
	{
		error = describeError("making the surfaceless context current");
		destroy();
		return false;
	}
	static_cast<void>(EglDisplay::describeCurrentContext());
	return true;
}

bool SurfacelessEglContext::isCreated() const
{
	return m_context != EGL_NO_CONTEXT;
}

void SurfacelessEglContext::makeCurrent() const
{
	if (isCreated())
		eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context);
}

void * SurfacelessEglContext::getProcAddress(char const * const name)
{
	return EglDisplay::getProcAddress(name);
}

void SurfacelessEglContext::destroy()
{
	if (m_display == EGL_NO_DISPLAY)
		return;
	if (m_context != EGL_NO_CONTEXT)
	{
		// Releases the context from this thread first when it is current here, so the thread is
		// not left bound to a destroyed context.
		if (eglGetCurrentContext() == m_context)
			eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
		eglDestroyContext(m_display, m_context);
		m_context = EGL_NO_CONTEXT;
	}
	// The display is never terminated: Mesa hands every caller the same one, terminating it
	// ends it for all of them, and it unloads the driver, whose own leaks then cannot be told
	// from ours. It lives as long as the process, as a window system's display would.
	m_display = EGL_NO_DISPLAY;
}
