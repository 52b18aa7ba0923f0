// Reads any bytes as the client game's camera, gesture and notify tables, through the
// ProjectInitializeChain as the loading window runs it, then asks the tables what the game
// asks them. The input holds the three files as FuzzFileSet lays them out. Malformed input
// may raise the readers' exceptions or fatal reports, never touch memory it should not or
// grow without the bytes to show for it.
#include "shared/core/CameraTable.h"
#include "shared/core/GestureTable.h"
#include "shared/core/NotifyTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"

#include "starterDataKit/ClientGameKitFiles.h"

#include "FuzzProjectChain.h"

#include "testSupport/FuzzFileSet.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GameTablesFuzzNamespace
{
	char const * const cs_fileNames[] = {
		ClientGameKitFiles::cms_cameraTableName,
		ClientGameKitFiles::cms_gestureTableName,
		ClientGameKitFiles::cms_notifyTableName,
	};

	TestDataKit & getKit()
	{
		static TestDataKit kit;
		return kit;
	}

	// The gesture and notify tables load at install, from the starter kit's own files.
	bool install()
	{
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		Os::setScreenSize(1136, 640);
		getKit().installEngine();
		ProjectInitializeChain::install();
		CameraTable::install();
		GestureTable::install();
		NotifyTable::install();
		return true;
	}

	void askTables()
	{
		for (uint32 const zoneType : {0u, 2u, 4u, 5u, 7u, 4294967295u})
			for (bool const locked : {false, true})
			{
				CameraTableEntry const & entry = CameraTable::getEntry(zoneType, locked);
				static_cast<void>(CameraTable::getFractionForZoom(entry, CameraTable::applyZoomDelta(entry, CameraTable::getZoomForFraction(entry, 0.5f), 3.0f)));
			}
		for (int32 const touchCount : {1, 2, 3})
			for (int32 direction = 0; direction < 8; ++direction)
				static_cast<void>(GestureTable::getGestureAction(touchCount, direction));
		static_cast<void>(GestureTable::getShakeAction().name.getStdString().size());
		for (uint32 const id : {0u, CrcString("login_bad_password").getCrc()})
			static_cast<void>(NotifyTable::getEntry(id).text.size());
		static_cast<void>(NotifyTable::getEntry(CrcString("accountcreate_success")).title.size());
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace GameTablesFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 4 * 1024 * 1024)
		return 0;

	std::vector<std::string> const files = FuzzFileSet::split(data, size, 3);
	for (size_t i = 0; i < files.size(); ++i)
		getKit().writeFile(cs_fileNames[i], files[i]);

	runProjectInitializeChainRefusingNothing();
	askTables();
	return 0;
}
