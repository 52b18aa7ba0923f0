// The game library registers no tutorial event monitor kind (the client's set-up registers
// them), so its tests and fuzz targets read the starter kit's tutorial table without its
// entries.
#include "starterDataKit/SharedGameKitFiles.h"
#include "starterDataKit/TutorialKitFiles.h"
#include "testSupport/TestDataKit.h"

namespace KitTutorialTableWithoutEntriesNamespace
{
	struct UseTheTableWithoutEntries
	{
		UseTheTableWithoutEntries()
		{
			TestDataKit::addDefaultFile(SharedGameKitFiles::cms_tutorialTableName, &TutorialKitFiles::makeTutorialTableWithoutEntries);
		}
	};

	UseTheTableWithoutEntries const cs_useTheTableWithoutEntries;
}
