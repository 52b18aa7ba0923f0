/*
 * Implements the "HCMP" prerequisite. It asks for the object's progress record of the named
 * mission template and is met only when that record reports the mission complete. validate and the
 * file entry both point at the "mission" folder.
 */
#include "shared/mission/objectPrerequisite/HasCompletedMissionObjectPrerequisite.h"

#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionProgress.h"

Tag const HasCompletedMissionObjectPrerequisite::cms_tag = makeTag("HCMP");
char const * const HasCompletedMissionObjectPrerequisite::cms_name = "HasCompletedMissionObjectPrerequisite";

bool HasCompletedMissionObjectPrerequisite::isSatisfied(Object const & object) const
{
	std::shared_ptr<MissionProgress> const progress = GetMissionProgressQuery::ask(asked(object), getNameValue());
	// No progress record, for example a mission never started, counts as not met.
	return progress && progress->isMissionComplete();
}

void HasCompletedMissionObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	// Warns when the named template file cannot be found under "mission".
	warnIfFileMissing(ownerName, "mission");
}

char const * HasCompletedMissionObjectPrerequisite::getKey() const
{
	return "mission";
}

char const * HasCompletedMissionObjectPrerequisite::getWrittenKey() const
{
	// Null written key: the stored string carries no value name, as the "0000" chunk layout shows.
	return nullptr;
}

HasCompletedMissionObjectPrerequisite::FileEntry const * HasCompletedMissionObjectPrerequisite::getFileEntry() const
{
	// Static, so the returned pointer outlives the call; the pair holds the dialog prompt and the
	// folder.
	static FileEntry const s_entry = {"select a mission", "mission"};
	return &s_entry;
}
