/*
 * Holds the process-wide state and platform services of this Linux client build. These cover
 * screen metrics and a frame counter set by the caller, a quit flag, focus callbacks, monotonic
 * timing, small file helpers, and capturing and formatting stack traces. install resets the quit
 * flag and the frame counter for each new set-up. The type queries report a client that is neither
 * a server, a tool nor an editor.
 */
#include "shared/core/Os.h"

#include "shared/time/TimeSource.h"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cxxabi.h>
#include <execinfo.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace OsNamespace
{
	int32 ms_screenWidth = 0;
	int32 ms_screenHeight = 0;
	int32 ms_screenRotation = 0;
	float ms_screenScale = 1.0f;
	float ms_screenDpi = 0.0f;
	uint32 ms_frameNumber = 0;
	bool ms_quitRequested = false;

	std::set<Os::GainFocusCallback> & getGainFocusCallbacks()
	{
		static std::set<Os::GainFocusCallback> callbacks;
		return callbacks;
	}

	// Dots per inch of a phone screen at scale 1, for a screen whose density nobody handed in.
	float const cms_phoneDotsPerInch = 163.0f;

	void appendText(char (&text)[Os::StackTrace::cms_textSize], size_t & length, char const * part)
	{
		// Copies as much of part as fits, stopping two short of the array size, and always leaves
		// text terminated; anything beyond that is dropped without notice.
		size_t const capacity = sizeof(text) - 2;
		while (*part && length < capacity)
			text[length++] = *part++;
		text[length] = '\0';
	}
}

using namespace OsNamespace;

void Os::install(Data const & data)
{
	ms_screenRotation = data.screenRotation;
	// A quit asked of an earlier set-up does not stop this one, and its frames count from zero.
	ms_quitRequested = false;
	ms_frameNumber = 0;
	// Writing to a dropped connection must fail with an error, not end the process.
	signal(SIGPIPE, SIG_IGN);
}

void Os::setScreenSize(int32 const width, int32 const height)
{
	ms_screenWidth = width;
	ms_screenHeight = height;
}

int32 Os::getScreenWidth()
{
	return ms_screenWidth;
}

int32 Os::getScreenHeight()
{
	return ms_screenHeight;
}

int32 Os::getScreenRotation()
{
	return ms_screenRotation;
}

void Os::setScreenScale(float const scale)
{
	ms_screenScale = scale > 0.0f ? scale : 1.0f;
}

float Os::getScreenScale()
{
	return ms_screenScale;
}

void Os::setScreenDpi(float const dotsPerInch)
{
	ms_screenDpi = dotsPerInch > 0.0f ? dotsPerInch : 0.0f;
}

float Os::getScreenDpi()
{
	// Without a density that was handed in, the scale decides: a scale of 2 gives 2 * 163 = 326
	// dots per inch.
	return ms_screenDpi > 0.0f ? ms_screenDpi : ms_screenScale * cms_phoneDotsPerInch;
}

int Os::getUserInterfaceIdiom()
{
	// A desktop reports no device kind.
	return 0;
}

uint32 Os::getFrameNumber()
{
	return ms_frameNumber;
}

void Os::incrementFrameNumber()
{
	++ms_frameNumber;
}

void Os::requestQuit()
{
	ms_quitRequested = true;
}

bool Os::isRunning()
{
	return !ms_quitRequested;
}

void Os::present()
{
}

void Os::setToggleCallback(ToggleCallback)
{
}

void Os::addGainFocusCallback(GainFocusCallback const callback)
{
	// The set ignores a callback that is added twice, so one removal takes it out.
	getGainFocusCallbacks().insert(callback);
}

bool Os::removeGainFocusCallback(GainFocusCallback const callback)
{
	return getGainFocusCallbacks().erase(callback) != 0;
}

void Os::runFocusCallbacks(bool const gained)
{
	if (!gained)
		return;
	int32 value = 1;
	// Callbacks run in the set's pointer order, not the order they were added, and each receives
	// the value the previous one returned, starting from 1; losing focus runs none of them.
	for (GainFocusCallback const callback : getGainFocusCallbacks())
		value = callback(value);
}

void Os::sleep(int const milliseconds)
{
	if (milliseconds <= 0)
		return;
	timespec request;
	request.tv_sec = milliseconds / 1000;
	request.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
	// nanosleep writes the time still left into request, so an interrupted sleep resumes with only
	// the remainder; 1500 ms starts as 1 s plus 500000000 ns.
	while (nanosleep(&request, &request) != 0 && errno == EINTR)
	{
	}
}

uint64 Os::getHighResolutionTime()
{
	// An installed TimeSource supplies both the ticks and the frequency, so the two come from the
	// same place.
	if (TimeSource::Implementation const * const source = TimeSource::getImplementation())
		return source->getTicks();
	timespec now;
	clock_gettime(CLOCK_MONOTONIC, &now);
	// Nanoseconds of the monotonic clock, which matches the frequency of 1000000000 reported
	// below.
	return static_cast<uint64>(now.tv_sec) * 1000000000ull + static_cast<uint64>(now.tv_nsec);
}

int64 Os::getHighResolutionFrequency()
{
	if (TimeSource::Implementation const * const source = TimeSource::getImplementation())
		return source->getFrequency();
	return 1000000000ll;
}

std::string Os::getTimestampString()
{
	time_t const now = time(nullptr);
	tm local;
	localtime_r(&now, &local);
	char buffer[32];
	strftime(buffer, sizeof(buffer), "%Y%m%d-%H%M%S", &local);
	return buffer;
}

bool Os::isDirectory(char const * const path)
{
	struct stat status;
	return path && stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

FILE * Os::openFile(char const * const path, char const * const mode)
{
	return fopen(path, mode);
}

Os::OpenFileKind Os::getOpenFileKind(FILE * const file, long long & length)
{
	length = 0;
	struct stat status;
	if (!file || fstat(fileno(file), &status) != 0)
		return OpenFileKind::unknown;
	if (S_ISDIR(status.st_mode))
		return OpenFileKind::directory;
	if (!S_ISREG(status.st_mode))
		return OpenFileKind::other;
	length = static_cast<long long>(status.st_size);
	return OpenFileKind::regularFile;
}

long long Os::readUnbufferedFromStart(FILE * const file, void * const destination, long long const count)
{
	// Reads through the descriptor at its current offset and bypasses the FILE buffer. A short
	// total means the end came first, and -1 means an error even after some bytes were read.
	int const descriptor = fileno(file);
	long long total = 0;
	while (total < count)
	{
		ssize_t const got = ::read(descriptor, static_cast<char *>(destination) + total, static_cast<size_t>(count - total));
		if (got < 0)
		{
			if (errno == EINTR)
				continue;
			return -1;
		}
		if (got == 0)
			break;
		total += got;
	}
	return total;
}

std::string Os::getErrorText(int const errorNumber)
{
	char buffer[8192];
	// The GNU form of strerror_r may return a fixed string instead of filling buffer, so the text
	// is taken from the returned pointer.
	char const * const text = strerror_r(errorNumber, buffer, sizeof(buffer));
	return std::string(text).substr(0, 8191);
}

bool Os::isMainThread()
{
	return true;
}

bool Os::isNan(float const value)
{
	return std::isnan(value);
}

bool Os::isNotFinite(float const value)
{
	return !std::isfinite(value);
}

void Os::writeToStandardError(char const * const text)
{
	fputs(text, stderr);
	fflush(stderr);
}

void Os::debugBreak()
{
	// Throws instead of stopping the process, so a caller can catch DebugBreak.
	throw DebugBreak();
}

void Os::captureStackTrace(StackTrace & stackTrace, int const framesToSkip, int const maximumFrames)
{
	int const wanted = maximumFrames < StackTrace::cms_maximumFrames ? maximumFrames : StackTrace::cms_maximumFrames;
	int const skip = framesToSkip > 0 ? framesToSkip : 0;
	void * addresses[64];
	int const total = skip + wanted < 64 ? skip + wanted : 64;
	// Skipped frames are captured too and dropped afterwards, and the 64-entry array caps skip
	// plus wanted: skipping 2 with 10 wanted captures 12 addresses and keeps entries 2 to 11.
	int const captured = backtrace(addresses, total);

	stackTrace.framesToSkip = skip;
	stackTrace.numberOfFrames = 0;
	for (int i = skip; i < captured && stackTrace.numberOfFrames < wanted; ++i)
		stackTrace.frames[stackTrace.numberOfFrames++] = addresses[i];
}

void Os::formatStackTrace(StackTrace const & stackTrace, char (&text)[StackTrace::cms_textSize])
{
	text[0] = '\0';
	size_t length = 0;
	if (stackTrace.numberOfFrames <= 0)
		return;

	// backtrace_symbols returns one allocated block that holds every line, released by the single
	// free at the end.
	char ** const lines = backtrace_symbols(const_cast<void * const *>(stackTrace.frames), stackTrace.numberOfFrames);
	if (!lines)
		return;

	for (int i = 0; i < stackTrace.numberOfFrames; ++i)
	{
		// glibc writes "path(mangled+offset) [address]": the location, the mangled name and the offset.
		std::string const line = lines[i] ? lines[i] : "";
		size_t const open = line.find('(');
		size_t const plus = line.find('+', open == std::string::npos ? 0 : open);
		// A line such as "prog(_Z3foov+0x1a) [...]" splits into "prog(", "_Z3foov" and "+0x1a)
		// [...]" and becomes "prog( foo() +0x1a) [...]"; a line with no name before the plus is
		// copied as it stands.
		if (open != std::string::npos && plus != std::string::npos && plus > open + 1)
		{
			std::string const location = line.substr(0, open + 1);
			std::string const mangled = line.substr(open + 1, plus - open - 1);
			std::string const offset = line.substr(plus);

			int status = 0;
			char * const demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
			std::string const name = (status == 0 && demangled) ? demangled : mangled;
			free(demangled);

			appendText(text, length, (location + " " + name + " " + offset + "\n").c_str());
		}
		else
			appendText(text, length, (line + "\n").c_str());
	}
	free(lines);
}

// These type queries give fixed answers for this build: a client only.
bool Os::isClient()
{
	return true;
}

bool Os::isServer()
{
	return false;
}

bool Os::isAuxiliaryServer()
{
	return false;
}

bool Os::isTool()
{
	return false;
}

bool Os::isEditor()
{
	return false;
}
