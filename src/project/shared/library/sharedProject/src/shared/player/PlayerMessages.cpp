/*
 * Serialises the player messages declared in the header, each as a reading constructor and a pack
 * method that must handle the same fields in the same order, or every later field on the wire
 * shifts. Most messages lead with the object id, and the bases ObjectIdMessage, ObjectValueMessage
 * and ObjectIdListMessage do this once for their derived classes. Each reading constructor first
 * sets its fields to zero or empty values and then reads over them. UpdateActionPointsMessage
 * sends its absolute time as signed seconds relative to the packing clock, and rebuilds it on
 * reading from the reader's own clock, saturating at both ends.
 */
#include "shared/player/PlayerMessages.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

#include <algorithm>
#include <limits>

// ======================================================================

ObjectIdMessage::ObjectIdMessage(uint32 const objectId) :
	m_objectId(objectId)
{
}

// The id starts at 0 and is then read; pack writes the same single uint32.
ObjectIdMessage::ObjectIdMessage(MessageReader & reader) :
	m_objectId(0)
{
	reader >> m_objectId;
}

void ObjectIdMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId;
}

// ======================================================================

template <typename Value>
ObjectValueMessage<Value>::ObjectValueMessage(uint32 const objectId, Value const value) :
	m_value(value),
	m_objectId(objectId)
{
}

// Reads the id before the value, matching the order pack uses below; the value is
// default-constructed until it is read.
template <typename Value>
ObjectValueMessage<Value>::ObjectValueMessage(MessageReader & reader) :
	m_value(),
	m_objectId(0)
{
	reader >> m_objectId;
	reader >> m_value;
}

template <typename Value>
void ObjectValueMessage<Value>::pack(MessageWriter & writer) const
{
	writer << m_objectId;
	writer << m_value;
}

// The template's members are defined only in this file, so each Value type the header's macro uses
// must be instantiated here; int32, uint32 and float cover all ten classes declared there.
template class ObjectValueMessage<int32>;
template class ObjectValueMessage<uint32>;
template class ObjectValueMessage<float>;

// ======================================================================

ObjectIdListMessage::ObjectIdListMessage(uint32 const objectId, std::vector<uint32> const & ids) :
	m_ids(ids),
	m_objectId(objectId)
{
}

ObjectIdListMessage::ObjectIdListMessage(MessageReader & reader) :
	m_objectId(0)
{
	reader >> m_objectId;
	// The list layout belongs to MessageContainer, and writeList in pack must stay its mirror.
	MessageContainer::readList(reader, m_ids);
}

void ObjectIdListMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId;
	MessageContainer::writeList(writer, m_ids);
}

// ======================================================================

AdjustCashMessage::AdjustCashMessage(uint32 const objectId, int32 const amount, bool const notify) :
	m_objectId(objectId),
	m_amount(amount),
	m_notify(notify)
{
}

AdjustCashMessage::AdjustCashMessage(MessageReader & reader) :
	m_objectId(0),
	m_amount(0),
	m_notify(false)
{
	// Order: id, signed amount, notify flag; pack writes the same three in the same order.
	reader >> m_objectId;
	reader >> m_amount;
	reader >> m_notify;
}

void AdjustCashMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId;
	writer << m_amount;
	writer << m_notify;
}

// ======================================================================

SetCurrentManaMessage::SetCurrentManaMessage(uint32 const objectId, float const mana, bool const notify) :
	m_objectId(objectId),
	m_mana(mana),
	m_notify(notify)
{
}

SetCurrentManaMessage::SetCurrentManaMessage(MessageReader & reader) :
	m_objectId(0),
	m_mana(0.0f),
	m_notify(false)
{
	// Same layout as AdjustCashMessage, but with a float mana in place of the signed amount.
	reader >> m_objectId;
	reader >> m_mana;
	reader >> m_notify;
}

void SetCurrentManaMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId;
	writer << m_mana;
	writer << m_notify;
}

// ======================================================================

SetKillContinuityMessage::SetKillContinuityMessage(float const continuity) :
	m_continuity(continuity)
{
}

SetKillContinuityMessage::SetKillContinuityMessage(MessageReader & reader) :
	m_continuity(0.0f)
{
	reader >> m_continuity;
}

void SetKillContinuityMessage::pack(MessageWriter & writer) const
{
	writer << m_continuity;
}

// ======================================================================

UpdateActionPointsMessage::UpdateActionPointsMessage(int32 const actionPoints, Timestamp const & nextActionPointTime) :
	m_actionPoints(actionPoints),
	m_nextActionPointTime(nextActionPointTime)
{
}

UpdateActionPointsMessage::UpdateActionPointsMessage(MessageReader & reader) :
	m_actionPoints(0),
	m_nextActionPointTime()
{
	// The wire carries a signed span, so a time already past arrives as a negative number of
	// seconds.
	int64 seconds = 0;
	reader >> m_actionPoints;
	reader >> seconds;
	// The span is rebased on the reader's clock and saturated, so that, for example, now 1000 with
	// seconds −5000 becomes time 0 rather than a wrapped, far-future value.
	m_nextActionPointTime = addSaturated(Timestamp::now(), TimeSpan(seconds));
}

void UpdateActionPointsMessage::pack(MessageWriter & writer) const
{
	// The seconds from now, held within the wire's signed range.
	uint64 const time = m_nextActionPointTime.getSecondsSinceEpoch();
	// The clock is read at packing, so the seconds count from this moment, and the reading side
	// adds them to its own clock.
	uint64 const now = Timestamp::now().getSecondsSinceEpoch();
	uint64 const largest = static_cast<uint64>(std::numeric_limits<int64>::max());
	int64 seconds = 0;
	// For example, time 100 with now 40 packs 60, and time 40 with now 100 packs −60; a past time
	// more than the int64 maximum behind packs the int64 minimum.
	if (time >= now)
		seconds = static_cast<int64>(std::min(time - now, largest));
	else
		seconds = now - time > largest ? std::numeric_limits<int64>::min() : -static_cast<int64>(now - time);
	writer << m_actionPoints;
	writer << seconds;
}

Timestamp UpdateActionPointsMessage::addSaturated(Timestamp const & time, TimeSpan const & span)
{
	uint64 const seconds = time.getSecondsSinceEpoch();
	int64 const change = span.getTotalSeconds();
	if (change >= 0)
	{
		// For example, with seconds at the uint64 maximum minus 10 and change 20, room is 10, so
		// the result holds at the maximum.
		uint64 const room = std::numeric_limits<uint64>::max() - seconds;
		return Timestamp(static_cast<uint64>(change) > room ? std::numeric_limits<uint64>::max() : seconds + static_cast<uint64>(change));
	}
	// The magnitude of the most negative span does not fit an int64; as an unsigned it does.
	uint64 const magnitude = static_cast<uint64>(-(change + 1)) + 1;
	// For example, seconds 30 with change −50 gives a magnitude of 50, which exceeds 30, so the
	// result is 0.
	return Timestamp(magnitude > seconds ? 0 : seconds - magnitude);
}

// ======================================================================

SetTeamMessage::SetTeamMessage(uint32 const objectId, CrcString const & teamName) :
	m_objectId(objectId),
	m_teamName(teamName)
{
}

SetTeamMessage::SetTeamMessage(MessageReader & reader) :
	m_objectId(0)
{
	// The team name follows the id in the order that pack writes them.
	reader >> m_objectId >> m_teamName;
}

void SetTeamMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId << m_teamName;
}

// ======================================================================

SetCharacterOptionMessage::SetCharacterOptionMessage(uint32 const objectId, uint32 const optionId, uint32 const value) :
	m_objectId(objectId),
	m_optionId(optionId),
	m_value(value)
{
}

SetCharacterOptionMessage::SetCharacterOptionMessage(MessageReader & reader) :
	m_objectId(0),
	m_optionId(0),
	m_value(0)
{
	reader >> m_objectId >> m_optionId >> m_value;
}

void SetCharacterOptionMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId << m_optionId << m_value;
}

// ======================================================================

SetAvatarPageCustomizationMessage::SetAvatarPageCustomizationMessage(uint32 const objectId, Customization const & customization) :
	m_objectId(objectId),
	m_customization(customization)
{
}

SetAvatarPageCustomizationMessage::SetAvatarPageCustomizationMessage(MessageReader & reader) :
	m_objectId(0),
	m_customization()
{
	reader >> m_objectId;
	uint16 count = 0;
	// The count is 16 bits and is followed by that many key/value pairs.
	reader >> count;
	// A key and its value.
	for (uint16 i = 0; reader.hasListEntry(i, count, 4 + 4); ++i)
	{
		uint32 key = 0;
		uint32 value = 0;
		reader >> key >> value;
		m_customization[key] = value;
	}
}

void SetAvatarPageCustomizationMessage::pack(MessageWriter & writer) const
{
	// The pairs go out in the map's ascending key order, after a 16-bit count.
	writer << m_objectId << static_cast<uint16>(m_customization.size());
	for (auto const & [key, value] : m_customization)
		writer << key << value;
}

// ======================================================================

EmoteMessage::EmoteMessage(uint32 const groupIndex, uint32 const emoteIndex) :
	m_groupIndex(groupIndex),
	m_emoteIndex(emoteIndex)
{
}

EmoteMessage::EmoteMessage(MessageReader & reader) :
	m_groupIndex(0),
	m_emoteIndex(0)
{
	reader >> m_groupIndex >> m_emoteIndex;
}

void EmoteMessage::pack(MessageWriter & writer) const
{
	writer << m_groupIndex << m_emoteIndex;
}

// ======================================================================

SetTitleDisplayCharacterOptionMessage::SetTitleDisplayCharacterOptionMessage(uint32 const value) :
	m_value(value)
{
}

SetTitleDisplayCharacterOptionMessage::SetTitleDisplayCharacterOptionMessage(MessageReader & reader) :
	m_value(0)
{
	reader >> m_value;
}

void SetTitleDisplayCharacterOptionMessage::pack(MessageWriter & writer) const
{
	writer << m_value;
}

// ======================================================================

UsePotionMessage::UsePotionMessage()
{
}

UsePotionMessage::UsePotionMessage(MessageReader & reader)
{
	// Both reserved words are read only to keep the layout aligned with pack; their contents are
	// not kept.
	MessageWireValues::readReserved(reader);
	MessageWireValues::readReserved(reader);
}

void UsePotionMessage::pack(MessageWriter & writer) const
{
	MessageWireValues::writeReserved(writer);
	MessageWireValues::writeReserved(writer);
}
