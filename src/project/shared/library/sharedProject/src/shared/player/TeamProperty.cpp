/*
 * Holds an object's team name and keeps it current from two sources: the baselines block read by
 * unpackBaselines and the SetTeamEvent handled by onSetTeam. Both replace the held name and then
 * call onTeamChanged. The constructor subscribes the query, the baselines and the event on the
 * owner. The destructor unsubscribes them in the same order through getOwner(). The class id and
 * the instance id are the same CRC of the property name.
 */
#include "shared/player/TeamProperty.h"

#include "shared/player/ObjectStateEvents.h"

#include "shared/core/Crc.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"
#include "shared/object/Object.h"

namespace TeamPropertyNamespace
{
	char const * const cs_teamPropertyName = "TeamProperty";
	// Computed once during static initialization; getPropertyClassId, getPropertyId and
	// isPropertyId all use this one value.
	uint32 const cs_teamPropertyId = Crc::calculate(cs_teamPropertyName);
}

using namespace TeamPropertyNamespace;

uint32 TeamProperty::getPropertyClassId()
{
	return cs_teamPropertyId;
}

TeamProperty::TeamProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_team()
{
	GetTeamQuery::get().subscribe(owner, this, &TeamProperty::answerTeam);
	subscribeToBaselines();
	SetTeamEvent::get().subscribe(owner, this, &TeamProperty::onSetTeam);
}

TeamProperty::~TeamProperty()
{
	GetTeamQuery::get().unsubscribe(getOwner(), this, &TeamProperty::answerTeam);
	unsubscribeFromBaselines();
	SetTeamEvent::get().unsubscribe(getOwner(), this, &TeamProperty::onSetTeam);
}

uint32 TeamProperty::getPropertyId() const
{
	return cs_teamPropertyId;
}

char const * TeamProperty::getPropertyName() const
{
	return cs_teamPropertyName;
}

bool TeamProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_teamPropertyId;
}

bool TeamProperty::needsAlter() const
{
	return false;
}

void TeamProperty::packBaselines(MessageWriter & writer)
{
	writer << m_team;
}

void TeamProperty::unpackBaselines(MessageReader & reader)
{
	CrcString team;
	reader >> team;
	// A block shorter than its fields changes nothing (the reader has warned).
	if (reader.hasFailed())
		return;
	m_team = team;
	onTeamChanged(m_team);
}

CrcString const & TeamProperty::getTeam() const
{
	return m_team;
}

void TeamProperty::onTeamChanged(CrcString const &)
{
}

CrcString const * TeamProperty::answerTeam()
{
	// A pointer to the member itself, so the answer reflects any later change of team without
	// another query.
	return &m_team;
}

void TeamProperty::onSetTeam(CrcString const & team)
{
	m_team = team;
	onTeamChanged(team);
}
