#ifndef INCLUDED_AbilityEffectTemplateList_H
#define INCLUDED_AbilityEffectTemplateList_H

#include <memory>

class AbilityEffectTemplate;
class CrcString;

// The ability effect templates by file name, "AbilityEffectTemplateList", cached while anybody
// holds them; a missing effect gives "abilityeffect/default.aet" under the requested name, with
// a warning. The default must exist when the list is made.
class AbilityEffectTemplateList
{
public:
	static char const * const cms_defaultFileName;

	// Puts the remove step "AbilityEffectTemplateList" on the ExitChain.
	static void install();
	// Fatal before install.
	static std::shared_ptr<AbilityEffectTemplate const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
