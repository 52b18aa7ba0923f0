/*
 * Moves the version handshake as five fields in a fixed order: game id, platform CRC, device CRC,
 * code version and client version. The reader constructor reads them in exactly the order pack
 * writes them, so a new field must go at the same position in both.
 */
#include "shared/ClientVersionMessage_0001.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

ClientVersionMessage_0001::ClientVersionMessage_0001(UniqueId const & gameId, uint32 const platformCrc, uint32 const deviceCrc, int32 const codeVersion, int32 const clientVersion) :
	m_gameId(gameId),
	m_platformCrc(platformCrc),
	m_deviceCrc(deviceCrc),
	m_codeVersion(codeVersion),
	m_clientVersion(clientVersion)
{
}

ClientVersionMessage_0001::ClientVersionMessage_0001(MessageReader & reader) :
	m_platformCrc(0),
	m_deviceCrc(0),
	m_codeVersion(0),
	m_clientVersion(0)
{
	reader >> m_gameId;
	reader >> m_platformCrc;
	reader >> m_deviceCrc;
	reader >> m_codeVersion;
	reader >> m_clientVersion;
}

void ClientVersionMessage_0001::pack(MessageWriter & writer) const
{
	writer << m_gameId;
	writer << m_platformCrc;
	writer << m_deviceCrc;
	writer << m_codeVersion;
	writer << m_clientVersion;
}
