/*
 * Default message behaviour: unencrypted, with type ids from the wire name's CRC.
 */
#include "shared/message/MessageBase.h"

#include "shared/core/Crc.h"

MessageBase::~MessageBase() = default;

bool MessageBase::isEncrypted() const
{
	return false;
}

uint32 MessageBase::calculateType(char const * const wireName)
{
	return Crc::calculate(wireName);
}
