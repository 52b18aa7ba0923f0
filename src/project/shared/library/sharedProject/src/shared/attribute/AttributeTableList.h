#ifndef INCLUDED_AttributeTableList_H
#define INCLUDED_AttributeTableList_H

#include <memory>

class AttributeTable;
class CrcString;

// The attribute tables by file name, "AttributeTableList", cached while anybody holds
// them; a missing table gives "attribute/default.atr" under the requested name, with a
// warning. The default must exist when the list is made.
class AttributeTableList
{
public:
	static char const * const cms_defaultFileName;

	// Puts the remove step "AttributeTableList" on the ExitChain.
	static void install();
	// Fatal before install.
	static std::shared_ptr<AttributeTable const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
