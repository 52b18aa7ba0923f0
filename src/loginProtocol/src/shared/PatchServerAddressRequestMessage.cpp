/*
 * Sends two int32 zeros and carries no state of its own. The reader constructor reads both values
 * only to move past them.
 */
#include "shared/PatchServerAddressRequestMessage.h"

#include "shared/core/Types.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

PatchServerAddressRequestMessage::PatchServerAddressRequestMessage()
{
}

PatchServerAddressRequestMessage::PatchServerAddressRequestMessage(MessageReader & reader)
{
	int32 first = 0;
	int32 second = 0;
	reader >> first;
	reader >> second;
}

void PatchServerAddressRequestMessage::pack(MessageWriter & writer) const
{
	writer << static_cast<int32>(0);
	writer << static_cast<int32>(0);
}
