/*
 * Keeps the single list of dungeon templates that the whole process shares. install creates it
 * once and puts remove on the ExitChain, and fetch hands names to it, so install must run before
 * any fetch. FileResourceList gives back the default template when a name is missing or empty.
 */
#include "shared/dungeon/DungeonTemplateList.h"

#include "shared/dungeon/DungeonTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace DungeonTemplateListNamespace
{
	// A plain pointer: see FileResourceList.
	FileResourceList<DungeonTemplate> * ms_dungeonTemplateList = nullptr;
}

using namespace DungeonTemplateListNamespace;

char const * const DungeonTemplateList::cms_defaultFileName = "dungeon/default.dng";

void DungeonTemplateList::install()
{
	FATAL(ms_dungeonTemplateList, ("DungeonTemplateList::install: already installed"));
	ms_dungeonTemplateList = new FileResourceList<DungeonTemplate>("DungeonTemplateList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "DungeonTemplateList");
}

bool DungeonTemplateList::isInstalled()
{
	return ms_dungeonTemplateList != nullptr;
}

void DungeonTemplateList::remove()
{
	// Clearing the pointer makes isInstalled report false again and lets a later install pass its
	// already-installed check.
	delete ms_dungeonTemplateList;
	ms_dungeonTemplateList = nullptr;
}

std::shared_ptr<DungeonTemplate const> DungeonTemplateList::fetch(CrcString const & fileName)
{
	FATAL(!ms_dungeonTemplateList, ("not installed"));
	return ms_dungeonTemplateList->fetch(fileName);
}
