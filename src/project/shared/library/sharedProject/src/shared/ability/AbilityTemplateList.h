#ifndef INCLUDED_AbilityTemplateList_H
#define INCLUDED_AbilityTemplateList_H

#include <memory>

class AbilityTemplate;
class CrcString;

// The ability templates by file name. The list itself belongs to the ability rules, which
// install it; until then every fetch answers empty.
class AbilityTemplateList
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		// Empty when the file cannot be loaded.
		virtual std::shared_ptr<AbilityTemplate const> fetch(CrcString const & name) = 0;
	};

	static char const * const cms_defaultFileName;

	// Not owned; null takes it out.
	static void install(Implementation * implementation);
	// The template of that file, else the default "ability/default.abt".
	static std::shared_ptr<AbilityTemplate const> fetch(CrcString const & name);
};

#endif
