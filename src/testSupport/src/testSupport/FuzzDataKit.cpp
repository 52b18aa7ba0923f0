/*
 * Keeps one TestDataKit for the whole fuzz process. get builds it on its first call through
 * install, and the two writers then change the kit's files between inputs. A starter file's
 * contents are made once per name and kept, so after the first input restoring a file costs only a
 * map lookup and a write.
 */
#include "testSupport/FuzzDataKit.h"

#include "shared/core/ErrorReporter.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <map>
#include <string>

namespace FuzzDataKitNamespace
{
	TestDataKit & install()
	{
		// The throwing handler goes in before installEngine, so reports made while the engine
		// installs already go through it.
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		static TestDataKit s_kit;
		s_kit.installEngine();
		return s_kit;
	}

	// Each file's contents made once; null for a file the starter kit lacks.
	std::string const * findStarterContents(char const * const fileName)
	{
		// Entries are never erased, and std::map nodes do not move, so a returned pointer stays
		// valid for the rest of the process.
		static std::map<std::string, std::string> s_contents;
		std::map<std::string, std::string>::const_iterator const made = s_contents.find(fileName);
		if (made != s_contents.end())
			return &made->second;
		// Linear scan of the starter files; the first one whose name matches is made and cached.
		for (TestDataKit::DefaultFile const & file : TestDataKit::getDefaultFiles())
			if (std::string(file.fileName) == fileName)
				return &s_contents.emplace(fileName, file.contents()).first->second;
		return nullptr;
	}
}

TestDataKit & FuzzDataKit::get()
{
	// A function-local static, so install runs once, on the first call only.
	static TestDataKit & s_kit = FuzzDataKitNamespace::install();
	return s_kit;
}

void FuzzDataKit::restoreStarterFile(char const * const fileName)
{
	std::string const * const contents = FuzzDataKitNamespace::findStarterContents(fileName);
	if (contents)
		get().writeFile(fileName, *contents);
	else
		get().removeFile(fileName);
}

void FuzzDataKit::writeInput(char const * const fileName, uint8_t const * const data, size_t const size)
{
	if (size == 0)
		get().removeFile(fileName);
	else
		get().writeFile(fileName, std::string(reinterpret_cast<char const *>(data), size));
}
