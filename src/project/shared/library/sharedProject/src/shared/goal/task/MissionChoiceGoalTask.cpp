/*
 * A goal task that names a mission and one of its choice indices. It is stored as a version chunk
 * under MHGT, with the mission file name before the choice. The reader constructor delegates to
 * the default one, so the fields start empty and 0 before the chunk is read, and write emits the
 * same two fields in the same order. encodeData and decodeData exchange the fields with the
 * editor's DataEncoder and present the choice as a string selection.
 */
#include "shared/goal/task/MissionChoiceGoalTask.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataEncoder.h"
#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/goal/GoalTaskFactory.h"
#include "shared/mission/MissionTemplate.h"
#include "shared/mission/MissionTemplateList.h"

#include <string>
#include <vector>

Tag MissionChoiceGoalTask::getStaticTag()
{
	return makeTag("MHGT");
}

void MissionChoiceGoalTask::install()
{
	GoalTaskFactory::installKind<MissionChoiceGoalTask>("MissionChoiceGoalTask");
}

MissionChoiceGoalTask::MissionChoiceGoalTask() :
	m_mission(),
	m_choice(0),
	m_missionTemplate()
{
}

MissionChoiceGoalTask::MissionChoiceGoalTask(DataFileReadInterface & reader) :
	MissionChoiceGoalTask()
{
	// The order must match write: the mission string first, then the int32 choice.
	readVersionChunk(reader, getStaticTag(), [this, &reader] {
		reader.readString(m_mission);
		m_choice = reader.readInt32();
	});
}

CrcString const & MissionChoiceGoalTask::getMission() const
{
	return m_mission;
}

int32 MissionChoiceGoalTask::getChoice() const
{
	return m_choice;
}

Tag MissionChoiceGoalTask::getTag() const
{
	return getStaticTag();
}

void MissionChoiceGoalTask::validate(CrcString const & sequenceName, CrcString const & goalId) const
{
	CrcString const context = makeValidationContext(sequenceName, goalId);
	DungeonCategoryMissionsTable::validateMission(m_mission, context);
	// A fresh fetch: the cache belongs to the editor.
	int const numberOfChoices = MissionTemplateList::fetch(m_mission)->getNumberOfChoices();
	// For a mission with 3 choices, 0 to 2 pass while 3 or -1 warn. For a mission with no choices,
	// every value warns.
	WARNING(m_choice < 0 || m_choice >= numberOfChoices, ("%s:  Choice index %d is out of range - mission has %d choice(s), starting with index 0",
		context.getString(), m_choice, numberOfChoices));
}

void MissionChoiceGoalTask::write(DataFileWriteInterface & writer) const
{
	writeVersionChunk(writer, getStaticTag(), [this, &writer] {
		writer.writeString(m_mission.getString(), "mission");
		writer.writeInt32(m_choice, "choice");
	});
}

void MissionChoiceGoalTask::encodeData(DataEncoder & encoder) const
{
	encoder.setFileName("mission", "Select MissionTemplate", "mission", m_mission, false);
	// Refetches only when nothing is cached or the cached template belongs to another mission, so
	// repeated encodes of one mission reuse it.
	if (!m_missionTemplate || m_missionTemplate->FileResource::getName() != m_mission)
		m_missionTemplate = MissionTemplateList::fetch(m_mission);
	std::vector<CrcString> choices;
	int const numberOfChoices = m_missionTemplate->getNumberOfChoices();
	// With 3 choices the offered strings are "0", "1" and "2".
	for (int choice = 0; choice < numberOfChoices; ++choice)
		choices.emplace_back(std::to_string(choice));
	encoder.setStringSelection("choice", choices, CrcString(std::to_string(m_choice)));
}

void MissionChoiceGoalTask::decodeData(DataEncoder const & encoder)
{
	encoder.getFileName("mission", m_mission);
	std::string choice;
	// The choice stays as it was if the encoder has no selection; otherwise the string is parsed
	// back, so "2" gives 2.
	if (encoder.getStringSelection("choice", choice))
		m_choice = StringUtilities::toInt(choice.c_str());
}
