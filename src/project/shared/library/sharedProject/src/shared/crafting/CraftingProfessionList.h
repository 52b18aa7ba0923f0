#ifndef INCLUDED_CraftingProfessionList_H
#define INCLUDED_CraftingProfessionList_H

#include <memory>

class CraftingProfession;
class CrcString;

// The crafting professions by file name, "CraftingProfessionList"; a missing file gives
// "crafting/default.crf" under the requested name, with a warning.
class CraftingProfessionList
{
public:
	static char const * const cms_defaultFileName;

	// Puts the remove step "CraftingProfessionList" on the ExitChain.
	static void install();
	// Fatal before install.
	static std::shared_ptr<CraftingProfession const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
