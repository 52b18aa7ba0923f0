/*
 * An action kind holding one mission template file name. It is read from and written to a "0000"
 * chunk under "MISA", edited as a file selection under the key "mission", and checked by the file
 * validator.
 */
#include "shared/goal/action/GoToMissionGoalActionTemplate.h"

#include "shared/goal/action/GoalActionTemplateFactory.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/FileResourceExistsValidator.h"

Tag const & GoToMissionGoalActionTemplate::getStaticTag()
{
	// Built on the first call and returned by reference, which lets getTag return a reference.
	static Tag const s_tag = makeTag("MISA");
	return s_tag;
}

CrcString const & GoToMissionGoalActionTemplate::getStaticName()
{
	static CrcString const s_name("GoToMissionGoalActionTemplate");
	return s_name;
}

void GoToMissionGoalActionTemplate::install()
{
	// Binds under the static name "GoToMissionGoalActionTemplate", which is also the ExitChain
	// entry name.
	GoalActionTemplateFactory::installKind<GoToMissionGoalActionTemplate>();
}

GoToMissionGoalActionTemplate::GoToMissionGoalActionTemplate() :
	m_mission()
{
}

GoToMissionGoalActionTemplate::GoToMissionGoalActionTemplate(DataFileReadInterface & reader) :
	m_mission()
{
	// Only "0000" is accepted, and it has a single layout, so the lambda ignores the version.
	readVersionChunk(reader, getStaticTag(), {makeTag("0000")}, [&](Tag) { reader.readString(m_mission); });
}

GoToMissionGoalActionTemplate::GoToMissionGoalActionTemplate(DataEncoder const & encoder) :
	m_mission()
{
	encoder.getFileName("mission", m_mission);
}

// MissionGoalSequence uses this constructor to point each generated goal at its own mission.
GoToMissionGoalActionTemplate::GoToMissionGoalActionTemplate(CrcString const & mission) :
	m_mission(mission)
{
}

CrcString const & GoToMissionGoalActionTemplate::getMission() const
{
	return m_mission;
}

Tag const & GoToMissionGoalActionTemplate::getTag() const
{
	return getStaticTag();
}

CrcString const & GoToMissionGoalActionTemplate::getName() const
{
	return getStaticName();
}

void GoToMissionGoalActionTemplate::validate(CrcString const & context) const
{
	FileResourceExistsValidator::validate(m_mission, context);
}

void GoToMissionGoalActionTemplate::write(DataFileWriteInterface & writer) const
{
	// The field label matches the encoder key "mission" used by the encoder constructor and
	// encodeData.
	writeVersionChunk(writer, getStaticTag(), makeTag("0000"), [&] { writer.writeString(m_mission, "mission"); });
}

void GoToMissionGoalActionTemplate::encodeData(DataEncoder & encoder) const
{
	encoder.setFileName("mission", "Select MissionTemplate", "mission", m_mission, false);
}
