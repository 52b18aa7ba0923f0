#ifndef INCLUDED_AbilityTemplateList_H
#define INCLUDED_AbilityTemplateList_H

#include <memory>

class AbilityTemplate;
class CrcString;

// The ability templates by file name, "AbilityTemplateList", cached while anybody holds them;
// a missing or empty name gives "ability/default.abt" under the requested name, with a
// warning. The default must exist when the list is made.
class AbilityTemplateList
{
public:
	static char const * const cms_defaultFileName;

	// Puts the remove step "AbilityTemplateList" on the ExitChain.
	static void install();
	// Fatal before install.
	static std::shared_ptr<AbilityTemplate const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
