#ifndef INCLUDED_MissionTemplateList_H
#define INCLUDED_MissionTemplateList_H

#include <memory>

class CrcString;
class MissionTemplate;

// The mission templates by file name, "MissionTemplateList", cached while anybody holds them;
// a missing or empty name gives "mission/default.mis" under the requested name, with a
// warning. The default must exist when the list is made.
class MissionTemplateList
{
public:
	static char const * const cms_defaultFileName;

	// Puts the remove step "MissionTemplateList" on the ExitChain.
	static void install();
	// Fatal before install.
	static std::shared_ptr<MissionTemplate const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
