#ifndef INCLUDED_ItemSetList_H
#define INCLUDED_ItemSetList_H

#include <memory>

class CrcString;
class ItemSet;

// The item sets by file name, "ItemSetList"; a missing file gives "itemset/default.ist"
// under the requested name, with a warning.
class ItemSetList
{
public:
	static char const * const cms_defaultFileName;

	// Puts the remove step "ItemSetList" on the ExitChain.
	static void install();
	// Fatal before install.
	static std::shared_ptr<ItemSet const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
