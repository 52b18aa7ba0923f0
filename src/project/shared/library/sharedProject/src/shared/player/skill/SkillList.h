#ifndef INCLUDED_SkillList_H
#define INCLUDED_SkillList_H

#include <memory>

class CrcString;
class Skill;

// The skills by file name, "SkillList", cached while anybody holds them; a missing skill gives
// "skill/default.skl" under the requested name, with a warning. The default must exist when
// the list is made.
class SkillList
{
public:
	static char const * const cms_defaultFileName;

	// Puts the remove step "SkillList" on the ExitChain.
	static void install();
	// Fatal before install.
	static std::shared_ptr<Skill const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
