#ifndef INCLUDED_LootTableList_H
#define INCLUDED_LootTableList_H

#include <memory>

class CrcString;
class LootTable;

// The loot tables by file name, "LootTableList", cached while anybody holds them; a missing
// file gives "loot/default.ltb" under the requested name, with a warning. The default must
// exist when the list is made.
class LootTableList
{
public:
	static char const * const cms_defaultFileName;

	// Puts the remove step "LootTableList" on the ExitChain.
	static void install();
	// Fatal before install.
	static std::shared_ptr<LootTable const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
