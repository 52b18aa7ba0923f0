#include "shared/mission/objectPrerequisite/MeetsRequirementsForDungeonObjectPrerequisite.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/file/FileSystem.h"

Tag const MeetsRequirementsForDungeonObjectPrerequisite::cms_tag = makeTag("MRDP");
char const * const MeetsRequirementsForDungeonObjectPrerequisite::cms_name = "MeetsRequirementsForDungeonObjectPrerequisite";

bool MeetsRequirementsForDungeonObjectPrerequisite::isSatisfied(Object const & object) const
{
	return DungeonCategoryMissionsTable::hasUnlockedMissionInDungeon(asked(object), getNameValue());
}

void MeetsRequirementsForDungeonObjectPrerequisite::decodeData(DataEncoder const & encoder, void *)
{
	CrcString name;
	if (encoder.getFileName(getKey(), name))
		setNameValue(name);
}

void MeetsRequirementsForDungeonObjectPrerequisite::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setFileName(getKey(), "select dungeon", "dungeon", getNameValue(), false);
}

void MeetsRequirementsForDungeonObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	WARNING(!FileSystem::exists(getNameValue(), true), ("%s %s specifies missing dungeon template %s", ownerName.getString(), cms_name, getNameValue().getString()));
}

char const * MeetsRequirementsForDungeonObjectPrerequisite::getKey() const
{
	return "dungeon";
}

std::vector<CrcString> MeetsRequirementsForDungeonObjectPrerequisite::getChoices() const
{
	return {};
}
