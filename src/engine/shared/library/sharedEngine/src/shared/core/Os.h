#ifndef INCLUDED_Os_H
#define INCLUDED_Os_H

#include "shared/core/Types.h"

#include <cstdio>
#include <string>

// The engine's thin layer over the operating system: process set-up, screen metrics,
// the frame counter and quit request, focus callbacks, the monotonic clock, small file
// helpers, standard error and stack traces.
class Os
{
public:
	struct Data
	{
		int32 screenRotation = 0;
	};

	// Return addresses of a captured stack.
	struct StackTrace
	{
		static int const cms_maximumFrames = 8;
		static int const cms_textSize = 2048;

		void * frames[cms_maximumFrames] = {};
		int framesToSkip = 0;
		int numberOfFrames = 0;
	};

	// What a fatal report raises; it derives from nothing that the engine catches.
	struct DebugBreak
	{
		char const * what() const { return "Os::debugBreak"; }
	};

	typedef int32 (*GainFocusCallback)(int32 previous);
	typedef void (*ToggleCallback)();

	static void install(Data const & data);

	static void setScreenSize(int32 width, int32 height);
	static int32 getScreenWidth();
	static int32 getScreenHeight();
	static int32 getScreenRotation();
	static void setScreenScale(float scale);
	static float getScreenScale();
	// The launch hands in the screen's density; none (0) means a phone's at the screen's scale.
	static void setScreenDpi(float dotsPerInch);
	static float getScreenDpi();
	static int getUserInterfaceIdiom();

	static uint32 getFrameNumber();
	static void incrementFrameNumber();

	static void requestQuit();
	static bool isRunning();
	// The end of each frame; on Linux the view presents its surface itself.
	static void present();
	// Keeps nothing on Linux: no key or gesture toggles rendering.
	static void setToggleCallback(ToggleCallback callback);

	static void addGainFocusCallback(GainFocusCallback callback);
	static bool removeGainFocusCallback(GainFocusCallback callback);
	static void runFocusCallbacks(bool gained);

	static void sleep(int milliseconds);
	static uint64 getHighResolutionTime();
	static int64 getHighResolutionFrequency();
	static std::string getTimestampString();

	static bool isDirectory(char const * path);
	static FILE * openFile(char const * path, char const * mode);
	// What an open stream's file is; a regular file's length comes from the same look-up.
	enum class OpenFileKind
	{
		directory,
		regularFile,
		other,
		unknown
	};
	static OpenFileKind getOpenFileKind(FILE * file, long long & length);
	// Reads through the stream's descriptor, bypassing its buffer: only for a stream not read
	// or moved yet, which is then closed. The bytes read, or -1 with errno set.
	static long long readUnbufferedFromStart(FILE * file, void * destination, long long count);
	static std::string getErrorText(int errorNumber);

	static bool isMainThread();
	static bool isNan(float value);
	static bool isNotFinite(float value);

	static void writeToStandardError(char const * text);
	[[noreturn]] static void debugBreak();

	static void captureStackTrace(StackTrace & stackTrace, int framesToSkip, int maximumFrames);
	static void formatStackTrace(StackTrace const & stackTrace, char (&text)[StackTrace::cms_textSize]);

	static bool isClient();
	static bool isServer();
	// The second kind of non-client application; never this program.
	static bool isAuxiliaryServer();
	static bool isTool();
	static bool isEditor();
};

#endif
