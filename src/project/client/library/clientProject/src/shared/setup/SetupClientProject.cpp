#include "shared/setup/SetupClientProject.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/EmailTable.h"
#include "shared/game/DynamicData.h"

#include "shared/core/ErrorReporter.h"
#include "shared/memory/MemoryTracker.h"

namespace SetupClientProjectNamespace
{
	bool ms_installed = false;
}

using namespace SetupClientProjectNamespace;

void SetupClientProject::install()
{
	FATAL(ms_installed, ("SetupClientProject::install: already installed"));
	ms_installed = true;

	MemoryTracker::ScopedSystem const memorySystem(MemoryTracker::registerSystem("SetupClientProject"));

	// The configuration comes before the tables and windows that read it when they load.
	ClientGameConfig::install();
	EmailTable::install();
	DynamicData::install();
}
