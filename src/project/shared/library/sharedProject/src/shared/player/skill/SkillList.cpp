/*
 * Keeps one heap FileResourceList of skills, which install creates with the default file and puts
 * on the ExitChain for removal, and which fetch uses. Installing twice, or fetching before
 * install, is fatal.
 */
#include "shared/player/skill/SkillList.h"

#include "shared/player/skill/Skill.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace SkillListNamespace
{
	// A plain pointer: the list unregisters from services that static destruction may
	// already have taken down.
	FileResourceList<Skill> * ms_skillList = nullptr;
}

using namespace SkillListNamespace;

char const * const SkillList::cms_defaultFileName = "skill/default.skl";

void SkillList::install()
{
	FATAL(ms_skillList, ("SkillList already installed"));
	ms_skillList = new FileResourceList<Skill>("SkillList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "SkillList");
}

void SkillList::remove()
{
	// Clearing the pointer lets a later install pass its check and makes fetch fatal again.
	delete ms_skillList;
	ms_skillList = nullptr;
}

std::shared_ptr<Skill const> SkillList::fetch(CrcString const & fileName)
{
	FATAL(!ms_skillList, ("not installed"));
	return ms_skillList->fetch(fileName);
}
