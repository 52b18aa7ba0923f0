#ifndef INCLUDED_ItemPackList_H
#define INCLUDED_ItemPackList_H

#include <memory>

class CrcString;
class ItemPack;

// The item packs by file name, "ItemPackList", cached while anybody holds them; a missing
// file gives "itempack/default.ipk" under the requested name, with a warning. The default must
// exist when the list is made.
class ItemPackList
{
public:
	static char const * const cms_defaultFileName;

	// Puts the remove step "ItemPackList" on the ExitChain.
	static void install();
	// Fatal before install.
	static std::shared_ptr<ItemPack const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
