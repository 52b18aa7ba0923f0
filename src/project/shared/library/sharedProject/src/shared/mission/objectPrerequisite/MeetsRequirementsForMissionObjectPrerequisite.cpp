#include "shared/mission/objectPrerequisite/MeetsRequirementsForMissionObjectPrerequisite.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/file/FileSystem.h"

Tag const MeetsRequirementsForMissionObjectPrerequisite::cms_tag = makeTag("MRMP");
char const * const MeetsRequirementsForMissionObjectPrerequisite::cms_name = "MeetsRequirementsForMissionObjectPrerequisite";

MeetsRequirementsForMissionObjectPrerequisite::MeetsRequirementsForMissionObjectPrerequisite() = default;

MeetsRequirementsForMissionObjectPrerequisite::MeetsRequirementsForMissionObjectPrerequisite(CrcString const & missionTemplateName)
{
	setNameValue(missionTemplateName);
}

bool MeetsRequirementsForMissionObjectPrerequisite::isSatisfied(Object const & object) const
{
	return DungeonCategoryMissionsTable::isMissionUnlocked(asked(object), getNameValue());
}

void MeetsRequirementsForMissionObjectPrerequisite::decodeData(DataEncoder const & encoder, void *)
{
	CrcString name;
	if (encoder.getFileName(getKey(), name))
		setNameValue(name);
}

void MeetsRequirementsForMissionObjectPrerequisite::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setFileName(getKey(), "select mission", "mission", getNameValue(), false);
}

void MeetsRequirementsForMissionObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	WARNING(!FileSystem::exists(getNameValue(), true), ("%s %s specifies missing mission template %s", ownerName.getString(), cms_name, getNameValue().getString()));
}

char const * MeetsRequirementsForMissionObjectPrerequisite::getKey() const
{
	return "mission";
}

std::vector<CrcString> MeetsRequirementsForMissionObjectPrerequisite::getChoices() const
{
	return {};
}
