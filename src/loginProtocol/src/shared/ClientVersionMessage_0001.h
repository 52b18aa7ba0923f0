#ifndef INCLUDED_ClientVersionMessage_0001_H
#define INCLUDED_ClientVersionMessage_0001_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"
#include "shared/random/UniqueId.h"

class MessageReader;

// The first message once connected: the game, the platform and device (as CRC-32Cs of
// their names), the code version and the client's own version.
class ClientVersionMessage_0001 : public MessageBase
{
	MESSAGE_TYPE("ClientVersionMessage_0001")

public:
	ClientVersionMessage_0001(UniqueId const & gameId, uint32 platformCrc, uint32 deviceCrc, int32 codeVersion, int32 clientVersion);
	explicit ClientVersionMessage_0001(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getGameId() const { return m_gameId; }
	uint32 getPlatformCrc() const { return m_platformCrc; }
	uint32 getDeviceCrc() const { return m_deviceCrc; }
	int32 getCodeVersion() const { return m_codeVersion; }
	int32 getClientVersion() const { return m_clientVersion; }

private:
	UniqueId m_gameId;
	uint32 m_platformCrc;
	uint32 m_deviceCrc;
	int32 m_codeVersion;
	int32 m_clientVersion;
};

#endif
