#ifndef INCLUDED_AbilityEffectTemplateList_H
#define INCLUDED_AbilityEffectTemplateList_H

#include <memory>

class AbilityEffectTemplate;
class CrcString;

// The ability effect templates by file name. The list itself belongs to the ability rules,
// which install it; until then every fetch answers empty.
class AbilityEffectTemplateList
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		// The list's default for a file that cannot be loaded.
		virtual std::shared_ptr<AbilityEffectTemplate const> fetch(CrcString const & name) = 0;
	};

	// Not owned; null takes it out.
	static void install(Implementation * implementation);
	static std::shared_ptr<AbilityEffectTemplate const> fetch(CrcString const & name);
};

#endif
