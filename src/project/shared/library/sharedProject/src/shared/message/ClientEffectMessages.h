#ifndef INCLUDED_ClientEffectMessages_H
#define INCLUDED_ClientEffectMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

class MessageReader;

// The zone server's two ways of playing an effect on an object: a client-effect event, which
// the object's appearance maps to its own effect, or a client-effect file named by the CRC-32C
// of its name. Both name a second object (0 or unknown for none).

// ======================================================================

class PlayClientEffectEventMessage : public MessageBase
{
	MESSAGE_TYPE("PlayClientEffectEventEvent")

public:
	PlayClientEffectEventMessage(int32 objectId, int32 otherObjectId, int32 eventId);
	explicit PlayClientEffectEventMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getObjectId() const { return m_objectId; }
	int32 getOtherObjectId() const { return m_otherObjectId; }
	// The CRC-32C of the client-effect event's name.
	int32 getEventId() const { return m_eventId; }

private:
	int32 m_objectId;
	int32 m_otherObjectId;
	int32 m_eventId;
};

// ======================================================================

class PlayClientEffectMessage : public MessageBase
{
	MESSAGE_TYPE("PlayClientEffectObject")

public:
	PlayClientEffectMessage(int32 objectId, int32 otherObjectId, int32 clientEffectId);
	explicit PlayClientEffectMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getObjectId() const { return m_objectId; }
	int32 getOtherObjectId() const { return m_otherObjectId; }
	// The CRC-32C of the client-effect file's name (extension "cef").
	int32 getClientEffectId() const { return m_clientEffectId; }

private:
	int32 m_objectId;
	int32 m_otherObjectId;
	int32 m_clientEffectId;
};

#endif
