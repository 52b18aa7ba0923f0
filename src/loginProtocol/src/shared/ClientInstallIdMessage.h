#ifndef INCLUDED_ClientInstallIdMessage_H
#define INCLUDED_ClientInstallIdMessage_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

class MessageReader;

// Gives the installation its install id. The id travels masked: a seed, then the id XORed
// with the state that a generator seeded with it reaches after two draws.
class ClientInstallIdMessage : public MessageBase
{
	MESSAGE_TYPE("ClientInstallIdMessage")

public:
	// The mask starts from the tick counter's low 32 bits.
	explicit ClientInstallIdMessage(uint32 installId);
	// The same from a given tick count, so that a sender's bytes can be reproduced.
	ClientInstallIdMessage(uint32 installId, uint32 tickCount);
	explicit ClientInstallIdMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getInstallId() const { return m_installId; }

private:
	uint32 m_installId;
	uint32 m_tickCount;
};

#endif
