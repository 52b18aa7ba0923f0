#ifndef INCLUDED_Skill_H
#define INCLUDED_Skill_H

#include "shared/core/CrcString.h"

#include <string>

// A skill, named by its ".skl" file. The skill resource that reads the file installs its
// implementation here; until then a skill has no display name.
class Skill
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual std::string getDisplayName(Skill const & skill) const = 0;
	};

	// Not owned: whoever installs it takes it out again (null) before it dies.
	static void install(Implementation const * implementation);

	explicit Skill(CrcString const & fileName);

	CrcString const & getFileName() const { return m_fileName; }
	std::string getDisplayName() const;

private:
	CrcString m_fileName;
};

#endif
