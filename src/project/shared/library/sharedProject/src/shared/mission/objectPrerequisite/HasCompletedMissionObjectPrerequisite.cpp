#include "shared/mission/objectPrerequisite/HasCompletedMissionObjectPrerequisite.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/file/FileSystem.h"
#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionProgress.h"

Tag const HasCompletedMissionObjectPrerequisite::cms_tag = makeTag("HCMP");
char const * const HasCompletedMissionObjectPrerequisite::cms_name = "HasCompletedMissionObjectPrerequisite";

bool HasCompletedMissionObjectPrerequisite::isSatisfied(Object const & object) const
{
	std::shared_ptr<MissionProgress> const progress = GetMissionProgressQuery::ask(asked(object), getNameValue());
	return progress && progress->isMissionComplete();
}

void HasCompletedMissionObjectPrerequisite::decodeData(DataEncoder const & encoder, void *)
{
	CrcString name;
	if (encoder.getFileName(getKey(), name))
		setNameValue(name);
}

void HasCompletedMissionObjectPrerequisite::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setFileName(getKey(), "select a mission", "mission", getNameValue(), false);
}

void HasCompletedMissionObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	WARNING(!FileSystem::exists(getNameValue(), true), ("%s %s specifies missing mission template %s", ownerName.getString(), cms_name, getNameValue().getString()));
}

char const * HasCompletedMissionObjectPrerequisite::getKey() const
{
	return "mission";
}

char const * HasCompletedMissionObjectPrerequisite::getWrittenKey() const
{
	return nullptr;
}

std::vector<CrcString> HasCompletedMissionObjectPrerequisite::getChoices() const
{
	return {};
}
