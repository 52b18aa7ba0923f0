// What the launch reads from outside before anything is installed: the program's arguments
// (the input split at NUL bytes) and the stored device id (the input as the file's bytes).
// Neither may read past its input, and what they accept must hold their promises.
#include "linux/DeviceIdFile.h"
#include "shared/ClientCommandLine.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileSaver.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace LaunchInputFuzzNamespace
{
	// Splitting stops once 64 arguments, the program name included, are collected; the trailing
	// piece is still appended afterwards, so argv holds at most 65 entries.
	size_t const cms_maximumArguments = 64;

	// One directory for the whole run, as the user's Documents directory; gone at exit.
	char s_directory[] = "/tmp/qm_launch_fuzz_XXXXXX";

	// Runs at exit and removes the device id file first, since rmdir removes only an empty
	// directory.
	void removeDirectory()
	{
		std::remove((std::string(s_directory) + "/" + DeviceIdFile::cms_fileName).c_str());
		rmdir(s_directory);
	}

	std::string const & getDirectory()
	{
		// mkdtemp fills in the XXXXXX of s_directory in place, which is why it is a writable
		// array; the static makes one directory per process, or an empty path when mkdtemp fails.
		static std::string const directory = [] {
			if (!mkdtemp(s_directory))
				return std::string();
			std::atexit(removeDirectory);
			return std::string(s_directory);
		}();
		return directory;
	}

	void parseArguments(uint8_t const * const data, size_t const size)
	{
		std::vector<std::string> arguments{"quillmarch"};
		std::string current;
		for (size_t i = 0; i < size && arguments.size() < cms_maximumArguments; ++i)
		{
			if (data[i] == 0)
			{
				arguments.push_back(current);
				current.clear();
			}
			else
				current += static_cast<char>(data[i]);
		}
		// The piece after the last NUL is always an argument: empty input gives {"quillmarch",
		// ""}, and input ending in NUL gives a trailing empty argument.
		arguments.push_back(current);

		std::vector<char const *> argv;
		for (std::string const & argument : arguments)
			argv.push_back(argument.c_str());
		ClientCommandLine::Options options;
		std::string error;
		if (!ClientCommandLine::parse(static_cast<int>(argv.size()), argv.data(), options, error))
		{
			// A rejection must come with a message.
			if (error.empty())
				abort();
			return;
		}
		// Accepted options must keep their limits, and a data directory is required unless help
		// was asked for.
		bool const sizeHolds = options.width >= 1 && options.width <= ClientCommandLine::cms_maximumSide && options.height >= 1 && options.height <= ClientCommandLine::cms_maximumSide && std::min(options.width, options.height) <= ClientCommandLine::cms_maximumShorterSide;
		bool const framesHold = options.frames >= 0 && options.frames <= ClientCommandLine::cms_maximumFrames;
		if (!sizeHolds || !framesHold || (!options.help && options.dataDirectory.empty()))
			abort();
	}

	void readDeviceId(uint8_t const * const data, size_t const size)
	{
		std::string const & directory = getDirectory();
		if (directory.empty())
			return;
		std::string const path = directory + "/" + DeviceIdFile::cms_fileName;
		if (!DataFileSaver::save(path.c_str(), data, size))
			return;
		std::string const id = DeviceIdFile::load(directory);
		// An input longer than cms_maximumLength must load as an empty id; otherwise the loaded id
		// must equal the bytes saved.
		std::string const expected = size <= DeviceIdFile::cms_maximumLength ? std::string(reinterpret_cast<char const *>(data), size) : std::string();
		if (id != expected)
			abort();
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	// Static, so the handler outlives every input; the lambda installs it only on the first call.
	static QuietThrowingErrorHandler handler;
	static bool const installed = [] {
		ErrorReporter::setErrorHandler(&handler);
		return true;
	}();
	static_cast<void>(installed);

	LaunchInputFuzzNamespace::parseArguments(data, size);
	LaunchInputFuzzNamespace::readDeviceId(data, size);
	return 0;
}
