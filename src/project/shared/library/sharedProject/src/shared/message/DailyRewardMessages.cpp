/*
 * Serializes the daily reward messages. The data message sends its flag, its consecutive-reward
 * count and its next-reward time as whole seconds. The granted message sends a flag and a cash
 * amount. The two requests hold no state and send two reserved values, which their reader
 * constructors read and do not keep.
 */
#include "shared/message/DailyRewardMessages.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

Timestamp DailyRewardDataMessage::getInactiveTime()
{
	// -1 cast to uint64 is the largest uint64, with all bits set, so the inactive time survives a
	// round trip through pack and the reader.
	return Timestamp(static_cast<uint64>(-1));
}

DailyRewardDataMessage::DailyRewardDataMessage() :
	m_available(false),
	m_consecutiveRewards(0),
	m_nextRewardTime(getInactiveTime())
{
}

DailyRewardDataMessage::DailyRewardDataMessage(bool const available, uint32 const consecutiveRewards, Timestamp const & nextRewardTime) :
	m_available(available),
	m_consecutiveRewards(consecutiveRewards),
	m_nextRewardTime(nextRewardTime)
{
}

// Delegates to the default constructor, so fields start inactive before the read overwrites them.
DailyRewardDataMessage::DailyRewardDataMessage(MessageReader & reader) :
	DailyRewardDataMessage()
{
	// The time travels as a plain uint64 of seconds; it is read into a local and only then wrapped
	// in a Timestamp, mirroring pack's getSecondsSinceEpoch.
	uint64 seconds = 0;
	reader >> m_available >> m_consecutiveRewards >> seconds;
	m_nextRewardTime = Timestamp(seconds);
}

void DailyRewardDataMessage::pack(MessageWriter & writer) const
{
	writer << m_available << m_consecutiveRewards << m_nextRewardTime.getSecondsSinceEpoch();
}

// ======================================================================

DailyRewardGrantedMessage::DailyRewardGrantedMessage() :
	m_pinched(false),
	m_cash(0)
{
}

DailyRewardGrantedMessage::DailyRewardGrantedMessage(bool const pinched, uint32 const cash) :
	m_pinched(pinched),
	m_cash(cash)
{
}

DailyRewardGrantedMessage::DailyRewardGrantedMessage(MessageReader & reader) :
	DailyRewardGrantedMessage()
{
	reader >> m_pinched >> m_cash;
}

void DailyRewardGrantedMessage::pack(MessageWriter & writer) const
{
	writer << m_pinched << m_cash;
}

// ======================================================================

ActivateDailyRewardRequestMessage::ActivateDailyRewardRequestMessage()
{
}

ActivateDailyRewardRequestMessage::ActivateDailyRewardRequestMessage(MessageReader & reader)
{
	// Both reserved values must be consumed to match the two that pack writes.
	MessageWireValues::readReserved(reader);
	MessageWireValues::readReserved(reader);
}

void ActivateDailyRewardRequestMessage::pack(MessageWriter & writer) const
{
	MessageWireValues::writeReserved(writer);
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

ClaimDailyRewardRequestMessage::ClaimDailyRewardRequestMessage()
{
}

ClaimDailyRewardRequestMessage::ClaimDailyRewardRequestMessage(MessageReader & reader)
{
	MessageWireValues::readReserved(reader);
	MessageWireValues::readReserved(reader);
}

void ClaimDailyRewardRequestMessage::pack(MessageWriter & writer) const
{
	MessageWireValues::writeReserved(writer);
	MessageWireValues::writeReserved(writer);
}
