// Reads any bytes as a configuration: a command line and files that include one another.
// The input holds its pieces one after another, each ending at a NUL byte: the command line,
// then "1.cfg" (the configuration file), then "2.cfg", "3.cfg" and so on, which the others
// name in their #include entries. The configuration is loaded, asked for keys of every kind
// and loaded again. However the files nest, include and condition themselves, a load must
// end soon, never recurse without bound or touch memory it should not.
#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace ConfigFileFuzzNamespace
{
	std::vector<std::string> ms_files;

	// Serves "<n>.cfg" from the input's pieces; any other name is missing.
	bool readPiece(char const * const fileName, std::string & contents)
	{
		char * end = nullptr;
		long const number = strtol(fileName, &end, 10);
		if (number < 1 || static_cast<size_t>(number) >= ms_files.size() || std::string(end) != ".cfg")
			return false;
		contents = ms_files[static_cast<size_t>(number)];
		return true;
	}

	char const * const cms_sections[] = {"S", "SharedEngine/FileSystem", "A/B"};
	char const * const cms_keys[] = {"k", "x", "searchPath0"};
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace ConfigFileFuzzNamespace;
	static bool const installed = (ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler), ConfigFile::setFileReader(&readPiece), true);
	(void)installed;
	if (size > 256 * 1024)
		return 0;

	ms_files.clear();
	std::string const input(reinterpret_cast<char const *>(data), size);
	for (size_t start = 0; start <= input.size();)
	{
		size_t const end = input.find('\0', start);
		ms_files.push_back(input.substr(start, end == std::string::npos ? std::string::npos : end - start));
		if (end == std::string::npos)
			break;
		start = end + 1;
	}

	try
	{
		ConfigFile::install(ms_files.size() > 1 ? "1.cfg" : nullptr, ms_files[0].c_str(), nullptr);
		for (char const * const section : cms_sections)
		{
			for (char const * const key : cms_keys)
			{
				static_cast<void>(ConfigFile::getKeyBool(section, key, false));
				static_cast<void>(ConfigFile::getKeyInt(section, key, 0));
				static_cast<void>(ConfigFile::getKeyFloat(section, key, 0.0f));
				static_cast<void>(ConfigFile::getKeyString(section, key, ""));
			}
		}
		ConfigFile::reload();
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	ExitChain::run();
	return 0;
}
