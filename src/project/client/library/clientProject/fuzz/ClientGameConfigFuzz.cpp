// Reads any bytes as the client game's configuration files (shared and platform) and its
// e-mail table, through the ProjectInitializeChain as the loading window runs it, then asks
// the lists what the game asks them. The input holds the three files as FuzzFileSet lays
// them out. Malformed input may raise the readers' exceptions or fatal reports, never touch
// memory it should not or grow without the bytes to show for it.
#include "shared/core/ClientGameConfig.h"
#include "shared/core/EmailTable.h"
#include "shared/setup/SetupClientProject.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/ErrorReporter.h"

#include "starterDataKit/ClientGameKitFiles.h"

#include "FuzzProjectChain.h"

#include "clientTestSupport/ClientSetUpInstalls.h"

#include "testSupport/FuzzFileSet.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ClientGameConfigFuzzNamespace
{
	char const * const cs_fileNames[] = {
		ClientGameKitFiles::cms_configurationSharedName,
		ClientGameKitFiles::cms_configurationPlatformName,
		ClientGameKitFiles::cms_emailTableName,
	};

	TestDataKit & getKit()
	{
		static TestDataKit kit;
		return kit;
	}

	// The set-up loads the configuration at once, from the starter kit's own files.
	bool install()
	{
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		getKit().installEngine();
		ProjectInitializeChain::install();
		// The game library's kinds that the set-up replaces.
		ClientSetUpInstalls::installReplacedGameKinds();
		SetupClientProject::install();
		return true;
	}

	void askLists()
	{
		for (int32 const value : {-2147483647 - 1, -1, 0, 1, 100, 2147483647})
			static_cast<void>(ClientGameConfig::getPopulationCategoryText(value));
		for (bool const flagged : {false, true})
			for (float const days : {0.0f, 1.0e6f})
				static_cast<void>(ClientGameConfig::chooseAd(flagged, days));
		static_cast<void>(ClientGameConfig::getPromptText("enterChatText"));
		EmailTable::Entry const & entry = EmailTable::getEmail(CrcString("tell_friend"));
		std::string body = entry.body.getStdString();
		EmailTable::expandText(body, entry.subject.getStdString(), "%TARGET_NAME%", -1, entry.emailAddress.getStdString());
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace ClientGameConfigFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 4 * 1024 * 1024)
		return 0;

	std::vector<std::string> const files = FuzzFileSet::split(data, size, 3);
	for (size_t i = 0; i < files.size(); ++i)
		getKit().writeFile(cs_fileNames[i], files[i]);

	runProjectInitializeChainRefusingNothing();
	askLists();
	return 0;
}
