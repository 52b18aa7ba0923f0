// Most of the client library's tests set up the game library without the client's
// tutorial event monitor kinds, so they read the starter kit's tutorial table without its
// entries; the tutorial's own tests write the kit's table with them.
#include "starterDataKit/SharedGameKitFiles.h"
#include "starterDataKit/TutorialKitFiles.h"
#include "testSupport/TestDataKit.h"

namespace ClientKitTutorialTableWithoutEntriesNamespace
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
