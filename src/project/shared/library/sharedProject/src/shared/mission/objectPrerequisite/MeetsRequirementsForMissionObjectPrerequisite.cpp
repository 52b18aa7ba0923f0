/*
 * Object prerequisite that keeps a mission template name in its name-prerequisite base and is
 * satisfied when the dungeon category missions table reports that mission unlocked for what
 * asked() yields from the object; getKey and the file entry name the "mission" field that editing
 * and validation use.
 */
#include "shared/mission/objectPrerequisite/MeetsRequirementsForMissionObjectPrerequisite.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"

Tag const MeetsRequirementsForMissionObjectPrerequisite::cms_tag = makeTag("MRMP");
char const * const MeetsRequirementsForMissionObjectPrerequisite::cms_name = "MeetsRequirementsForMissionObjectPrerequisite";

MeetsRequirementsForMissionObjectPrerequisite::MeetsRequirementsForMissionObjectPrerequisite() = default;

MeetsRequirementsForMissionObjectPrerequisite::MeetsRequirementsForMissionObjectPrerequisite(CrcString const & missionTemplateName)
{
	// Stored as the base's name value, which isSatisfied later passes on as the mission name.
	setNameValue(missionTemplateName);
}

bool MeetsRequirementsForMissionObjectPrerequisite::isSatisfied(Object const & object) const
{
	return DungeonCategoryMissionsTable::isMissionUnlocked(asked(object), getNameValue());
}

void MeetsRequirementsForMissionObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	// The "mission" argument matches getKey and the second field of the file entry.
	warnIfFileMissing(ownerName, "mission");
}

char const * MeetsRequirementsForMissionObjectPrerequisite::getKey() const
{
	return "mission";
}

MeetsRequirementsForMissionObjectPrerequisite::FileEntry const * MeetsRequirementsForMissionObjectPrerequisite::getFileEntry() const
{
	// Static, so the returned pointer stays valid after the call; built once, on first use.
	static FileEntry const s_entry = {"select mission", "mission"};
	return &s_entry;
}
