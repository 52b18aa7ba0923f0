#ifndef INCLUDED_LevelLootTableList_H
#define INCLUDED_LevelLootTableList_H

#include <memory>

class CrcString;
class LevelLootTable;

// The level loot tables by file name, "LevelLootTableList", cached while anybody holds
// them; a missing file gives "levelloot/default.llt" under the requested name, with a
// warning. The default must exist when the list is made.
class LevelLootTableList
{
public:
	static char const * const cms_defaultFileName;

	// Puts the remove step "LevelLootTableList" on the ExitChain.
	static void install();
	// Fatal before install.
	static std::shared_ptr<LevelLootTable const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
