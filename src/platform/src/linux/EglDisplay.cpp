/*
 * Wraps the two EGL queries the program needs: looking up a client-API entry point by name, and
 * logging what the current context really got. The report reads the current display and context,
 * finds the context's configuration by its id, and asks that configuration for its colour and
 * depth sizes.
 */
#include "linux/EglDisplay.h"

#include "shared/core/ErrorReporter.h"

#include <EGL/egl.h>

void * EglDisplay::getProcAddress(char const * const name)
{
	return reinterpret_cast<void *>(eglGetProcAddress(name));
}

bool EglDisplay::describeCurrentContext()
{
	EGLDisplay const display = eglGetCurrentDisplay();
	EGLContext const context = eglGetCurrentContext();
	if (display == EGL_NO_DISPLAY || context == EGL_NO_CONTEXT)
	{
		REPORT_INFORMATION(("EglDisplay: no EGL context is current"));
		return false;
	}

	EGLint configId = 0;
	eglQueryContext(display, context, EGL_CONFIG_ID, &configId);
	EGLint const attributes[] = {EGL_CONFIG_ID, configId, EGL_NONE};
	EGLConfig config = nullptr;
	EGLint count = 0;
	EGLint red = 0;
	EGLint green = 0;
	EGLint blue = 0;
	EGLint depth = 0;
	// Asking for the configuration whose EGL_CONFIG_ID matches returns exactly that one; if the
	// lookup fails, the sizes are logged as 0.
	if (eglChooseConfig(display, attributes, &config, 1, &count) == EGL_TRUE && count == 1)
	{
		eglGetConfigAttrib(display, config, EGL_RED_SIZE, &red);
		eglGetConfigAttrib(display, config, EGL_GREEN_SIZE, &green);
		eglGetConfigAttrib(display, config, EGL_BLUE_SIZE, &blue);
		eglGetConfigAttrib(display, config, EGL_DEPTH_SIZE, &depth);
	}
	char const * const version = eglQueryString(display, EGL_VERSION);
	char const * const vendor = eglQueryString(display, EGL_VENDOR);
	REPORT_INFORMATION(("EglDisplay: EGL %s (%s), configuration %d: colour %d/%d/%d, depth %d", version ? version : "?", vendor ? vendor : "?", configId, red, green, blue, depth));
	return true;
}
