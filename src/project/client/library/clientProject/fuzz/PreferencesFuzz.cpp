// Reads any bytes as the player's preferences file, of any version, as the window system reads
// it at start-up; then writes what it holds and reads that back, which must go through whole
// and hold no password; and hands the same bytes as a text to the device-id check and to the
// unscrambling. Malformed input may end the first reading with the readers' exceptions or
// fatal reports, never touch memory it should not or grow without the bytes to show for it.
#include "shared/window/GameWindow.h"
#include "shared/window/PreferenceScrambling.h"
#include "shared/window/PreferencesFile.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/setup/SetupSharedEngine.h"

#include "starterDataKit/StarterDataKit.h"
#include "testSupport/FuzzDataFile.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace PreferencesFuzzNamespace
{
	TestDataKit & getKit()
	{
		static TestDataKit kit;
		return kit;
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace PreferencesFuzzNamespace;
	static bool const s_handler = [] {
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		return true;
	}();
	static_cast<void>(s_handler);
	if (size > 1024 * 1024)
		return 0;

	std::string const text(reinterpret_cast<char const *>(data), size);
	static_cast<void>(GameWindow::isValidDeviceId(text));
	static_cast<void>(PreferenceScrambling::unscramble(text));

	// A fresh window system for each input, as at each start of the program.
	SetupSharedEngine::Data setup;
	setup.installObjectSystems = false;
	getKit().installEngine(setup);
	GameWindow::install();

	PreferencesFile::ReadResult read;
	readFuzzDataFile(data, size, [&](DataFileReadInterface & reader) { PreferencesFile::read(reader, read); });

	// Written through the client's own writer, into a text.
	std::string const saved = StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) { PreferencesFile::write(writer); });
	PreferencesFile::ReadResult again;
	std::shared_ptr<DataFileReadInterface> const written = DataFileReadInterface::openFromMemory("fuzz/written", saved.data(), static_cast<int32>(saved.size()));
	PreferencesFile::read(*written, again);
	if (again.passwordFound)
		abort();

	SetupSharedEngine::remove();
	return 0;
}
