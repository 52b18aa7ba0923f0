/*
 * Moves an install id masked with generator state. pack seeds a generator with the tick count,
 * advances it twice to get the seed it writes, then twice more to get the mask it XORs into the
 * id. The reader constructor seeds a fresh generator with the received seed, advances it twice and
 * XORs again. m_tickCount stays 0 on a received message.
 */
#include "shared/ClientInstallIdMessage.h"

#include "shared/core/Os.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"
#include "shared/random/RandomGenerator.h"

namespace ClientInstallIdMessageNamespace
{
	// The generator's state after two draws from the seed.
	int32 advanceTwice(RandomGenerator & generator)
	{
		generator.randomUnit();
		generator.randomUnit();
		return generator.getSeed();
	}
}

ClientInstallIdMessage::ClientInstallIdMessage(uint32 const installId) :
	ClientInstallIdMessage(installId, static_cast<uint32>(Os::getHighResolutionTime()))
{
}

ClientInstallIdMessage::ClientInstallIdMessage(uint32 const installId, uint32 const tickCount) :
	m_installId(installId),
	m_tickCount(tickCount)
{
}

ClientInstallIdMessage::ClientInstallIdMessage(MessageReader & reader) :
	m_installId(0),
	m_tickCount(0)
{
	int32 seed = 0;
	int32 maskedInstallId = 0;
	reader >> seed;
	reader >> maskedInstallId;
	RandomGenerator generator(seed);
	// XOR undoes itself, so the id comes back when this generator advances from the seed exactly
	// as the sender's did.
	m_installId = static_cast<uint32>(maskedInstallId ^ ClientInstallIdMessageNamespace::advanceTwice(generator));
}

void ClientInstallIdMessage::pack(MessageWriter & writer) const
{
	RandomGenerator generator(static_cast<int32>(m_tickCount));
	int32 const seed = ClientInstallIdMessageNamespace::advanceTwice(generator);
	int32 const maskedInstallId = static_cast<int32>(m_installId) ^ ClientInstallIdMessageNamespace::advanceTwice(generator);
	writer << seed;
	writer << maskedInstallId;
}
