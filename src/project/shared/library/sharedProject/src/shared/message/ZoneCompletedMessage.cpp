/*
 * Both constructors and pack do nothing, so the message has no body.
 */
#include "shared/message/ZoneCompletedMessage.h"

ZoneCompletedMessage::ZoneCompletedMessage() = default;

ZoneCompletedMessage::ZoneCompletedMessage(MessageReader &)
{
}

void ZoneCompletedMessage::pack(MessageWriter &) const
{
}
