#ifndef INCLUDED_AdvancementTableList_H
#define INCLUDED_AdvancementTableList_H

#include <memory>

class AdvancementTable;
class CrcString;

// The advancement tables by file name, "AdvancementTableList", cached while anybody holds
// them; a missing table gives "advancement/default.adv" under the requested name, with a
// warning. The default must exist when the list is made.
class AdvancementTableList
{
public:
	static char const * const cms_defaultFileName;

	// Puts the remove step "AdvancementTableList" on the ExitChain.
	static void install();
	// Fatal before install.
	static std::shared_ptr<AdvancementTable const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
