#ifndef INCLUDED_SkillList_H
#define INCLUDED_SkillList_H

#include <memory>

class CrcString;
class Skill;

// The skills by file name. The skill resource list installs its implementation here; until
// then no skill is found.
class SkillList
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual std::shared_ptr<Skill const> fetch(CrcString const & fileName) = 0;
	};

	// Not owned: whoever installs it takes it out again (null) before it dies.
	static void install(Implementation * implementation);

	// Empty without an implementation.
	static std::shared_ptr<Skill const> fetch(CrcString const & fileName);
};

#endif
