/*
 * Keeps one FileResourceList of mission templates behind install, fetch and remove. install must
 * come first and only once; it puts remove on the ExitChain, which deletes the list and clears the
 * pointer so that a later fetch is fatal again.
 */
#include "shared/mission/MissionTemplateList.h"

#include "shared/mission/MissionTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace MissionTemplateListNamespace
{
	// A plain pointer: the list unregisters from services that static destruction may
	// already have taken down.
	FileResourceList<MissionTemplate> * ms_missionTemplateList = nullptr;
}

using namespace MissionTemplateListNamespace;

char const * const MissionTemplateList::cms_defaultFileName = "mission/default.mis";

void MissionTemplateList::install()
{
	// A second install is fatal, so only one list ever exists.
	FATAL(ms_missionTemplateList, ("MissionTemplateList already installed"));
	// The list is built around the default file name, so that file must be readable at this point.
	ms_missionTemplateList = new FileResourceList<MissionTemplate>("MissionTemplateList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "MissionTemplateList");
}

void MissionTemplateList::remove()
{
	delete ms_missionTemplateList;
	// Cleared so that a fetch after remove hits the not-installed fatal instead of a deleted list.
	ms_missionTemplateList = nullptr;
}

std::shared_ptr<MissionTemplate const> MissionTemplateList::fetch(CrcString const & fileName)
{
	FATAL(!ms_missionTemplateList, ("not installed"));
	// The template stays cached while any caller still holds the returned pointer.
	return ms_missionTemplateList->fetch(fileName);
}
