#ifndef INCLUDED_CreateObjectMessage_H
#define INCLUDED_CreateObjectMessage_H

#include "shared/core/Types.h"
#include "shared/math/Transform.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageBase.h"

class MessageReader;

// Brings an object into the client's world: its network id, its object template (the CRC-32C
// of the template's file name), its position and packed rotation, then the baselines of its
// properties up to the end of the payload, with no count.
class CreateObjectMessage : public MessageBase
{
	MESSAGE_TYPE("CreateObject")

public:
	CreateObjectMessage(uint32 networkId, uint32 objectTemplateCrc, Transform const & transform);
	// Reads the fixed fields and stops: the reader is left at the first baselines byte, from
	// which the receiver goes on to unpack the properties.
	explicit CreateObjectMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getNetworkId() const { return m_networkId; }
	uint32 getObjectTemplateCrc() const { return m_objectTemplateCrc; }
	Transform const & getTransform() const { return m_transform; }

	// The sender writes the baselines here; pack appends them as they stand.
	BufferedMessageWriter & getBaselines() { return m_baselines; }
	BufferedMessageWriter const & getBaselines() const { return m_baselines; }

private:
	uint32 m_networkId;
	uint32 m_objectTemplateCrc;
	Transform m_transform;
	BufferedMessageWriter m_baselines;
};

#endif
