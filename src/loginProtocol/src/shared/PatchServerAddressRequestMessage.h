#ifndef INCLUDED_PatchServerAddressRequestMessage_H
#define INCLUDED_PatchServerAddressRequestMessage_H

#include "shared/message/MessageBase.h"

class MessageReader;

// Asks for the patch servers' addresses. Its two int32 values are always 0.
class PatchServerAddressRequestMessage : public MessageBase
{
	MESSAGE_TYPE("PatchServerAddressRequest")

public:
	PatchServerAddressRequestMessage();
	explicit PatchServerAddressRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
};

#endif
