/*
 * Carries one entry of the lobby's list across the wire. The read and write methods stream the
 * name, the nested instance record and the four numbers in one fixed order, and the stream
 * operators forward to them, so a new field must be added to both methods in the same place.
 */
#include "shared/core/JoinableDungeon.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

JoinableDungeon::JoinableDungeon(std::string const & name, GameInstanceInfo const & instance, uint32 const population, float const completionRatio, uint32 const furtherValue, int32 const region) :
	m_name(name),
	m_instance(instance),
	m_population(population),
	m_completionRatio(completionRatio),
	m_furtherValue(furtherValue),
	m_region(region)
{
}

void JoinableDungeon::read(MessageReader & reader)
{
	// Every field is overwritten, and the nested instance record is read through its own operator.
	reader >> m_name >> m_instance >> m_population >> m_completionRatio >> m_furtherValue >> m_region;
}

void JoinableDungeon::write(MessageWriter & writer) const
{
	writer << m_name << m_instance << m_population << m_completionRatio << m_furtherValue << m_region;
}

MessageReader & operator>>(MessageReader & reader, JoinableDungeon & value)
{
	value.read(reader);
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, JoinableDungeon const & value)
{
	value.write(writer);
	return writer;
}
