#ifndef INCLUDED_InteractionMessages_H
#define INCLUDED_InteractionMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

class MessageReader;

// What non-player characters say to the player.

// ======================================================================

// A bark to show, named by the CRC-32C of its file name (extension "brk").
class BarkMessage : public MessageBase
{
	MESSAGE_TYPE("Bark")

public:
	explicit BarkMessage(uint32 barkNameCrc);
	explicit BarkMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getBarkNameCrc() const { return m_barkNameCrc; }

private:
	uint32 m_barkNameCrc;
};

#endif
