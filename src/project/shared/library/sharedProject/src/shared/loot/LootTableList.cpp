/*
 * Keeps one process-wide FileResourceList of loot tables. install creates it once, naming
 * "loot/default.ltb" as its default, and registers remove on the ExitChain. fetch hands each file
 * name to that list.
 */
#include "shared/loot/LootTableList.h"

#include "shared/loot/LootTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace LootTableListNamespace
{
	// A plain pointer: the list unregisters from services that static destruction may
	// already have taken down.
	FileResourceList<LootTable> * ms_lootTableList = nullptr;
}

using namespace LootTableListNamespace;

char const * const LootTableList::cms_defaultFileName = "loot/default.ltb";

void LootTableList::install()
{
	FATAL(ms_lootTableList, ("LootTableList already installed"));
	ms_lootTableList = new FileResourceList<LootTable>("LootTableList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "LootTableList");
}

void LootTableList::remove()
{
	delete ms_lootTableList;
	// Clearing the pointer makes a later fetch fatal instead of touching freed memory, and lets
	// install run again without tripping its check.
	ms_lootTableList = nullptr;
}

std::shared_ptr<LootTable const> LootTableList::fetch(CrcString const & fileName)
{
	FATAL(!ms_lootTableList, ("not installed"));
	return ms_lootTableList->fetch(fileName);
}
