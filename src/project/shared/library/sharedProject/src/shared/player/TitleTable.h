#ifndef INCLUDED_TitleTable_H
#define INCLUDED_TitleTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <string>

// The titles a character can earn. The table that reads them installs its implementation
// here; until then no title id has a name.
class TitleTable
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual CrcString getTitleName(uint32 titleId) const = 0;
		virtual std::string getTitle(CrcString const & titleName) const = 0;
	};

	// Not owned: whoever installs it takes it out again (null) before it dies.
	static void install(Implementation const * implementation);
	// The name of the title whose id it is; empty when none has it.
	static CrcString getTitleName(uint32 titleId);
	// The display text of the title of that name; empty when none has it.
	static std::string getTitle(CrcString const & titleName);
};

#endif
