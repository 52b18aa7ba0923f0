/*
 * Owns the single shared cache of level loot tables behind static calls. install creates it with
 * the default file name and queues remove on the exit chain, fetch forwards to it, and remove
 * deletes it and resets the pointer.
 */
#include "shared/loot/LevelLootTableList.h"

#include "shared/loot/LevelLootTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace LevelLootTableListNamespace
{
	// A plain pointer: the list unregisters from services that static destruction may
	// already have taken down.
	FileResourceList<LevelLootTable> * ms_levelLootTableList = nullptr;
}

using namespace LevelLootTableListNamespace;

char const * const LevelLootTableList::cms_defaultFileName = "levelloot/default.llt";

void LevelLootTableList::install()
{
	// A second install is fatal; after remove the pointer is null again, so install may run anew.
	FATAL(ms_levelLootTableList, ("LevelLootTableList already installed"));
	ms_levelLootTableList = new FileResourceList<LevelLootTable>("LevelLootTableList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "LevelLootTableList");
}

void LevelLootTableList::remove()
{
	delete ms_levelLootTableList;
	ms_levelLootTableList = nullptr;
}

std::shared_ptr<LevelLootTable const> LevelLootTableList::fetch(CrcString const & fileName)
{
	FATAL(!ms_levelLootTableList, ("not installed"));
	return ms_levelLootTableList->fetch(fileName);
}
