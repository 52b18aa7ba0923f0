/*
 * Reads, writes, checks and edits a flee behaviour: an optional timer name, a distance, an update
 * interval, a maximum flee time and a flag to clear the target. load accepts either version and
 * reads the flag only from "0001"; write always emits "0001" with every field, so saving upgrades
 * older data. The name constants label both the written and the editor fields. The owning graph
 * supplies the timer choices and the check that a named timer exists.
 */
#include "shared/ai/behavior/FleePlayersAiBehaviorTemplate.h"

#include "shared/ai/AiBehaviorGraphQueries.h"
#include "shared/ai/behavior/AiBehaviorForm.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"

namespace FleePlayersAiBehaviorTemplateNamespace
{
	Tag const cs_fleeVersion0 = makeTag("0000");
	Tag const cs_fleeVersion1 = makeTag("0001");

	// Labels shared by write, encodeData and decodeData, keeping file and editor names the same.
	char const * const cs_fleeTimerName = "Flee Timer";
	char const * const cs_fleeDistanceName = "Flee Distance";
	char const * const cs_updateIntervalName = "Update Interval";
	char const * const cs_maximumFleeTimeName = "Maximum Flee Time";
	char const * const cs_clearTargetName = "Clear Target";
}

using namespace FleePlayersAiBehaviorTemplateNamespace;

Tag const FleePlayersAiBehaviorTemplate::cms_tag = makeTag("FLEE");
char const * const FleePlayersAiBehaviorTemplate::cms_name = "FleePlayersAiBehaviorTemplate";

// Update interval starts at 0.5 and everything else at zero, empty or false; a fresh template
// therefore warns on its zero flee distance until one is set.
FleePlayersAiBehaviorTemplate::FleePlayersAiBehaviorTemplate() :
	m_fleeTimer(),
	m_fleeDistance(0.0f),
	m_updateInterval(0.5f),
	m_maximumFleeTime(0.0f),
	m_clearTarget(false)
{
}

CrcString const & FleePlayersAiBehaviorTemplate::getFleeTimer() const { return m_fleeTimer; }
float FleePlayersAiBehaviorTemplate::getFleeDistance() const { return m_fleeDistance; }
float FleePlayersAiBehaviorTemplate::getUpdateInterval() const { return m_updateInterval; }
float FleePlayersAiBehaviorTemplate::getMaximumFleeTime() const { return m_maximumFleeTime; }
bool FleePlayersAiBehaviorTemplate::getClearTarget() const { return m_clearTarget; }

void FleePlayersAiBehaviorTemplate::load(DataFileReadInterface & reader)
{
	// The version found decides whether the flag is present below.
	Tag const version = AiBehaviorForm::enter(reader, cms_tag, cs_fleeVersion0, cs_fleeVersion1);
	reader.readString(m_fleeTimer);
	m_fleeDistance = reader.readFloat();
	m_updateInterval = reader.readFloat();
	m_maximumFleeTime = reader.readFloat();
	// Data in "0000" has no flag, so it keeps its prior value, false after construction.
	if (version == cs_fleeVersion1)
		m_clearTarget = reader.readBool();
	AiBehaviorForm::exit(reader);
}

void FleePlayersAiBehaviorTemplate::write(DataFileWriteInterface & writer) const
{
	// Always the newest version, fields in the order load reads them for "0001".
	AiBehaviorForm::insert(writer, cms_tag, cs_fleeVersion1);
	writer.writeString(m_fleeTimer, cs_fleeTimerName);
	writer.writeFloat(m_fleeDistance, cs_fleeDistanceName);
	writer.writeFloat(m_updateInterval, cs_updateIntervalName);
	writer.writeFloat(m_maximumFleeTime, cs_maximumFleeTimeName);
	writer.writeBool(m_clearTarget, cs_clearTargetName);
	AiBehaviorForm::exit(writer);
}

void FleePlayersAiBehaviorTemplate::validate(CrcString const & ownerName, std::shared_ptr<FileResource const> const & owner) const
{
	char const * const name = ownerName.getString();
	// An empty timer name means no timer and is not looked up.
	WARNING(!m_fleeTimer.isEmpty() && !AiBehaviorGraphQueries::hasTimer(owner.get(), m_fleeTimer), ("%s: FleePlayers behavior specifies flee timer [%s] that does not exist in this context", name, m_fleeTimer.getString()));
	// Written so that NaN fails every bound.
	WARNING(!(m_fleeDistance > 0.0f), ("%s: Flee distance must be greater than 0", name));
	// Zero passes here, unlike the distance; the maximum flee time and the flag are not checked.
	WARNING(!(m_updateInterval >= 0.0f), ("%s: Update Interval must be greater than or equal to 0", name));
}

void FleePlayersAiBehaviorTemplate::encodeData(DataEncoder & encoder, std::shared_ptr<FileResource const> const & owner) const
{
	// The same timer choice list the attack behaviour uses, empty name included, so the timer can
	// be left unset.
	encoder.setStringSelection(cs_fleeTimerName, AiBehaviorGraphQueries::getTimerChoices(owner.get(), true), m_fleeTimer);
	encoder.setFloat(cs_fleeDistanceName, m_fleeDistance);
	encoder.setFloat(cs_updateIntervalName, m_updateInterval);
	encoder.setFloat(cs_maximumFleeTimeName, m_maximumFleeTime);
	encoder.setBoolean(cs_clearTargetName, m_clearTarget);
}

void FleePlayersAiBehaviorTemplate::decodeData(DataEncoder const & encoder)
{
	// Read back by the same names encodeData set.
	encoder.getStringSelection(cs_fleeTimerName, m_fleeTimer);
	encoder.getFloat(cs_fleeDistanceName, m_fleeDistance);
	encoder.getFloat(cs_updateIntervalName, m_updateInterval);
	encoder.getFloat(cs_maximumFleeTimeName, m_maximumFleeTime);
	encoder.getBoolean(cs_clearTargetName, m_clearTarget);
}
