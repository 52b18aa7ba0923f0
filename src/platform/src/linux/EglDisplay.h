#ifndef INCLUDED_EglDisplay_H
#define INCLUDED_EglDisplay_H

// The program's one use of EGL. The desktop window's OpenGL ES context is made by SDL through
// EGL; from here come the entry points of that context (the OES ones exist only this way)
// and the report of what EGL actually gave.
class EglDisplay
{
public:
	// The entry point of the current EGL client API by name; null when there is none.
	static void * getProcAddress(char const * name);
	// Logs EGL's version and vendor and the colour and depth sizes of the current context's
	// configuration; false when no EGL context is current.
	static bool describeCurrentContext();
};

#endif
