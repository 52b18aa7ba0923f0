/*
 * Records GL calls for tests and loads the OES extension entry points. OPENGL_FF_CALL hands a call
 * to record only while logging is enabled; record formats it, and add appends it to one shared
 * list that is kept until clear, whatever enable is later set to. load fills the OES function
 * pointers through the platform loader, and it must run before any of them is called through the
 * macro.
 */
#include "opengl_ff/OpenGl_FF_Gl.h"

#include "shared/core/ErrorReporter.h"

#include <cstdio>
#include <cstring>

namespace OpenGl_FF_GlNamespace
{
	// Shared by every log function; switching the log off does not empty it.
	std::vector<std::string> ms_calls;

	template <typename Pointer>
	void loadEntry(OpenGl_FF_Oes::Loader const loader, Pointer & pointer, char const * const name)
	{
		// A null loader leaves the pointer null, so the check below reports the entry as missing
		// instead of the code calling through null.
		pointer = reinterpret_cast<Pointer>(loader ? loader(name) : nullptr);
		FATAL(!pointer, ("OpenGl_FF: the GL context has no %s", name));
	}
}

using namespace OpenGl_FF_GlNamespace;

bool OpenGl_FF_CallLog::ms_enabled = false;

void OpenGl_FF_CallLog::enable(bool const enabled)
{
	ms_enabled = enabled;
}

void OpenGl_FF_CallLog::clear()
{
	ms_calls.clear();
}

std::vector<std::string> const & OpenGl_FF_CallLog::getCalls()
{
	return ms_calls;
}

int OpenGl_FF_CallLog::count(char const * const name)
{
	// Matches whole names only: "glEnable" counts "glEnable(3042)" but not
	// "glEnableClientState(...)", because the character after the prefix must be '('.
	size_t const length = strlen(name);
	int result = 0;
	for (std::string const & call : ms_calls)
		if (call.compare(0, length, name) == 0 && call.size() > length && call[length] == '(')
			++result;
	return result;
}

void OpenGl_FF_CallLog::add(std::string && call)
{
	ms_calls.push_back(std::move(call));
}

// The OES entry points are called through a namespace; the log names them as GL does.
char const * OpenGl_FF_CallLog::stripQualifier(char const * const name)
{
	char const * const colon = strrchr(name, ':');
	// For "OpenGl_FF_Oes::glBindFramebufferOES" the last colon leaves "glBindFramebufferOES"; a
	// name without a colon is returned unchanged.
	return colon ? colon + 1 : name;
}

void OpenGl_FF_CallLog::appendText(std::string & text, bool & first, char const * const argument)
{
	// Puts ", " before every argument but the first, so "f(1, 2)" and "f()" both come out right.
	if (!first)
		text += ", ";
	first = false;
	text += argument;
}

std::string OpenGl_FF_CallLog::formatFloat(double const value)
{
	char buffer[32];
	// %g keeps the text short: 1.0 is logged as "1" and 0.5 as "0.5".
	snprintf(buffer, sizeof(buffer), "%g", value);
	return buffer;
}

// ======================================================================

PFNGLGENFRAMEBUFFERSOESPROC OpenGl_FF_Oes::glGenFramebuffersOES = nullptr;
PFNGLDELETEFRAMEBUFFERSOESPROC OpenGl_FF_Oes::glDeleteFramebuffersOES = nullptr;
PFNGLBINDFRAMEBUFFEROESPROC OpenGl_FF_Oes::glBindFramebufferOES = nullptr;
PFNGLFRAMEBUFFERTEXTURE2DOESPROC OpenGl_FF_Oes::glFramebufferTexture2DOES = nullptr;
PFNGLGENRENDERBUFFERSOESPROC OpenGl_FF_Oes::glGenRenderbuffersOES = nullptr;
PFNGLDELETERENDERBUFFERSOESPROC OpenGl_FF_Oes::glDeleteRenderbuffersOES = nullptr;
PFNGLBINDRENDERBUFFEROESPROC OpenGl_FF_Oes::glBindRenderbufferOES = nullptr;
PFNGLRENDERBUFFERSTORAGEOESPROC OpenGl_FF_Oes::glRenderbufferStorageOES = nullptr;
PFNGLFRAMEBUFFERRENDERBUFFEROESPROC OpenGl_FF_Oes::glFramebufferRenderbufferOES = nullptr;
PFNGLMAPBUFFEROESPROC OpenGl_FF_Oes::glMapBufferOES = nullptr;
PFNGLUNMAPBUFFEROESPROC OpenGl_FF_Oes::glUnmapBufferOES = nullptr;

void OpenGl_FF_Oes::load(Loader const loader)
{
	// Each entry is checked as soon as it is loaded, so the order only decides which missing name
	// is reported first.
	loadEntry(loader, glGenFramebuffersOES, "glGenFramebuffersOES");
	loadEntry(loader, glDeleteFramebuffersOES, "glDeleteFramebuffersOES");
	loadEntry(loader, glBindFramebufferOES, "glBindFramebufferOES");
	loadEntry(loader, glFramebufferTexture2DOES, "glFramebufferTexture2DOES");
	loadEntry(loader, glGenRenderbuffersOES, "glGenRenderbuffersOES");
	loadEntry(loader, glDeleteRenderbuffersOES, "glDeleteRenderbuffersOES");
	loadEntry(loader, glBindRenderbufferOES, "glBindRenderbufferOES");
	loadEntry(loader, glRenderbufferStorageOES, "glRenderbufferStorageOES");
	loadEntry(loader, glFramebufferRenderbufferOES, "glFramebufferRenderbufferOES");
	loadEntry(loader, glMapBufferOES, "glMapBufferOES");
	loadEntry(loader, glUnmapBufferOES, "glUnmapBufferOES");
}
