// Reads any bytes as the shared and as the platform configuration file. Malformed input may
// raise the reader's exceptions or the fatal unknown-version report, never touch memory it
// should not; a format that survives reading is one printf can take with two integers.
#include "shared/core/ClientEngineConfig.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"

#include "testSupport/FuzzDataFile.h"

#include <cstdlib>

namespace ClientEngineConfigFuzzNamespace
{
	bool install()
	{
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		return true;
	}

	void useFormat(std::string const & format)
	{
		if (!ClientEngineConfig::isIntervalFormat(format.c_str()))
			abort();
		char buffer[StringUtilities::cms_smallBufferSize];
		StringUtilities::formatSmall(buffer, format.c_str(), -12345, 67);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace ClientEngineConfigFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 1024 * 1024)
		return 0;

	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) { ClientEngineConfig::readShared(reader); });
	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) { ClientEngineConfig::readPlatform(reader); });
	useFormat(ClientEngineConfig::getDayHourFormat());
	useFormat(ClientEngineConfig::getHourMinuteFormat());
	useFormat(ClientEngineConfig::getMinuteSecondFormat());
	return 0;
}
