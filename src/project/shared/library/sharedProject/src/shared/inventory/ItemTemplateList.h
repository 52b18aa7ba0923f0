#ifndef INCLUDED_ItemTemplateList_H
#define INCLUDED_ItemTemplateList_H

#include <memory>

class CrcString;
class ItemTemplate;

// The item templates by file name, "ItemTemplateList", cached while anybody holds them; a
// missing or empty name gives "item/default.itm" under the requested name, with a warning.
// The default must exist when the list is made.
class ItemTemplateList
{
public:
	static char const * const cms_defaultFileName;

	// Puts the remove step "ItemTemplateList" on the ExitChain.
	static void install();
	// Fatal before install.
	static std::shared_ptr<ItemTemplate const> fetch(CrcString const & fileName);
	// Whether the template stands for something the server turns into an account or
	// character change (gold, platinum, flags, slots, potions, experience) rather than an item.
	static bool isVirtualItem(CrcString const & fileName);

private:
	static void remove();
};

#endif
