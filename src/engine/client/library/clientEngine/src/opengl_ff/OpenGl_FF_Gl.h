#ifndef INCLUDED_OpenGl_FF_Gl_H
#define INCLUDED_OpenGl_FF_Gl_H

#include "shared/core/Types.h"

#include <GLES/gl.h>
#include <GLES/glext.h>

#include <string>
#include <type_traits>
#include <vector>

// Every GL call of the back end goes through OPENGL_FF_CALL, so that a test can switch on the
// call log and see which calls a step issued ("glBindTexture(3553, 4)": the name, then the
// arguments as numbers; pointers as "pointer" or "null"). Off, the log costs one test of a
// flag a call.
class OpenGl_FF_CallLog
{
public:
	static void enable(bool enabled);
	static bool isEnabled() { return ms_enabled; }
	static void clear();
	static std::vector<std::string> const & getCalls();
	// How many logged calls have the name (without arguments).
	static int count(char const * name);

	// The text a call is logged as.
	template <typename... Arguments>
	static std::string format(char const * name, Arguments const &... arguments)
	{
		std::string text(name);
		text += '(';
		bool first = true;
		(appendArgument(text, arguments, first), ...);
		static_cast<void>(first);
		text += ')';
		return text;
	}

	template <typename... Arguments>
	static void record(char const * name, Arguments const &... arguments)
	{
		add(format(stripQualifier(name), arguments...));
	}

private:
	static void add(std::string && call);
	static char const * stripQualifier(char const * name);
	static void appendText(std::string & text, bool & first, char const * argument);

	template <typename Argument>
	static void appendArgument(std::string & text, Argument const & argument, bool & first)
	{
		typedef std::decay_t<Argument> Value;
		if constexpr (std::is_array_v<Argument>)
			appendText(text, first, "pointer");
		else if constexpr (std::is_pointer_v<Value> || std::is_null_pointer_v<Value>)
			appendText(text, first, argument ? "pointer" : "null");
		else if constexpr (std::is_floating_point_v<Argument>)
			appendText(text, first, formatFloat(static_cast<double>(argument)).c_str());
		else
			appendText(text, first, std::to_string(static_cast<long long>(argument)).c_str());
	}

	static std::string formatFloat(double value);

	static bool ms_enabled;
};

// The OES entry points, loaded through the platform's loader when the renderer is made (they
// exist only that way).
namespace OpenGl_FF_Oes
{
	typedef void * (*Loader)(char const * name);

	// Fatal when the context lacks one.
	void load(Loader loader);

	extern PFNGLGENFRAMEBUFFERSOESPROC glGenFramebuffersOES;
	extern PFNGLDELETEFRAMEBUFFERSOESPROC glDeleteFramebuffersOES;
	extern PFNGLBINDFRAMEBUFFEROESPROC glBindFramebufferOES;
	extern PFNGLFRAMEBUFFERTEXTURE2DOESPROC glFramebufferTexture2DOES;
	extern PFNGLGENRENDERBUFFERSOESPROC glGenRenderbuffersOES;
	extern PFNGLDELETERENDERBUFFERSOESPROC glDeleteRenderbuffersOES;
	extern PFNGLBINDRENDERBUFFEROESPROC glBindRenderbufferOES;
	extern PFNGLRENDERBUFFERSTORAGEOESPROC glRenderbufferStorageOES;
	extern PFNGLFRAMEBUFFERRENDERBUFFEROESPROC glFramebufferRenderbufferOES;
	extern PFNGLMAPBUFFEROESPROC glMapBufferOES;
	extern PFNGLUNMAPBUFFEROESPROC glUnmapBufferOES;
}

#define OPENGL_FF_CALL(function, ...) \
	((OpenGl_FF_CallLog::isEnabled() ? OpenGl_FF_CallLog::record(#function __VA_OPT__(,) __VA_ARGS__) : void()), function(__VA_ARGS__))

#endif
