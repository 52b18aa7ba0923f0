/*
 * Carries a timer name and a duration for the timer-setting kind; perform does nothing here. The
 * chunk holds the name and then the duration, and load must read them in that order. The editor
 * sees the name as a selection among the ability timer table's names and the duration as a float.
 * validate leaves the name check to the table.
 */
#include "shared/ability/objectAction/SetAbilityTimerObjectAction.h"

#include "shared/ability/AbilityTimerTable.h"
#include "shared/core/ChunkForm.h"

#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"

namespace SetAbilityTimerObjectActionNamespace
{
	Tag const cms_abilityTimerActionVersion = makeTag("0000");
	// Each label is used both in the chunk and by the encoder.
	char const * const cs_timerLabel = "timer";
	char const * const cs_durationLabel = "duration";
}

using namespace SetAbilityTimerObjectActionNamespace;

Tag const SetAbilityTimerObjectAction::cms_tag = makeTag("SATO");
char const * const SetAbilityTimerObjectAction::cms_name = "SetAbilityTimerObjectAction";

// No timer and a zero duration until loaded or decoded.
SetAbilityTimerObjectAction::SetAbilityTimerObjectAction() :
	GameObjectAction(),
	m_timer(),
	m_duration(0.0f)
{
}

CrcString const & SetAbilityTimerObjectAction::getTimer() const
{
	return m_timer;
}

float SetAbilityTimerObjectAction::getDuration() const
{
	return m_duration;
}

void SetAbilityTimerObjectAction::perform(Object &) const
{
}

void SetAbilityTimerObjectAction::write(DataFileWriteInterface & writer) const
{
	ChunkForm::insert(writer, cms_tag, cms_abilityTimerActionVersion);
	writer.writeString(m_timer, cs_timerLabel);
	writer.writeFloat(m_duration, cs_durationLabel);
	ChunkForm::exit(writer);
}

void SetAbilityTimerObjectAction::load(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, cms_tag, cms_abilityTimerActionVersion);
	// The timer comes first, as write put it, and readString fills the member in place.
	reader.readString(m_timer);
	m_duration = reader.readFloat();
	ChunkForm::exit(reader);
}

void SetAbilityTimerObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	// Only the chosen name comes back. The list of choices is supplied only when encoding.
	encoder.getStringSelection(cs_timerLabel, m_timer);
	encoder.getFloat(cs_durationLabel, m_duration);
}

void SetAbilityTimerObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setStringSelection(cs_timerLabel, AbilityTimerTable::getTimerNames(), m_timer);
	encoder.setFloat(cs_durationLabel, m_duration);
}

std::string SetAbilityTimerObjectAction::describe() const
{
	char buffer[1024];
	// A duration of 2.5 reads "<class name> <timer> 2.5"; %g prints 30.0 as "30".
	return FormattedString<1024>::sprintf(buffer, "%s %s %g", cms_name, m_timer.getString(), static_cast<double>(m_duration));
}

void SetAbilityTimerObjectAction::validate(CrcString const & ownerName, void *) const
{
	AbilityTimerTable::validateTimer(m_timer, ownerName);
}
