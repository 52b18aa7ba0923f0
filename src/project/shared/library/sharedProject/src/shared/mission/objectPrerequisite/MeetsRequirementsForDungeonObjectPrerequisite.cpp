/*
 * Implements the "MRDP" prerequisite. The campaigns table decides whether any mission that uses
 * the named dungeon is unlocked for the object. The editor picks the name as a file under
 * "dungeon".
 */
#include "shared/mission/objectPrerequisite/MeetsRequirementsForDungeonObjectPrerequisite.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"

Tag const MeetsRequirementsForDungeonObjectPrerequisite::cms_tag = makeTag("MRDP");
char const * const MeetsRequirementsForDungeonObjectPrerequisite::cms_name = "MeetsRequirementsForDungeonObjectPrerequisite";

bool MeetsRequirementsForDungeonObjectPrerequisite::isSatisfied(Object const & object) const
{
	// A dungeon that no campaign mission uses counts as unlocked.
	return DungeonCategoryMissionsTable::hasUnlockedMissionInDungeon(asked(object), getNameValue());
}

void MeetsRequirementsForDungeonObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	// Warns when the named dungeon file cannot be found under "dungeon".
	warnIfFileMissing(ownerName, "dungeon");
}

char const * MeetsRequirementsForDungeonObjectPrerequisite::getKey() const
{
	return "dungeon";
}

MeetsRequirementsForDungeonObjectPrerequisite::FileEntry const * MeetsRequirementsForDungeonObjectPrerequisite::getFileEntry() const
{
	// Static, so the returned pointer outlives the call; the pair holds the dialog prompt and the
	// folder.
	static FileEntry const s_entry = {"select dungeon", "dungeon"};
	return &s_entry;
}
