#ifndef INCLUDED_AbilityMessages_H
#define INCLUDED_AbilityMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

class MessageReader;

// Ability use between the client and the zone server.

// ======================================================================

// The object's ability target, in both directions; target 0 means none.
class SetAbilityTargetMessage : public MessageBase
{
	MESSAGE_TYPE("SetAbilityTarget")

public:
	SetAbilityTargetMessage(uint32 objectId, uint32 targetId);
	explicit SetAbilityTargetMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	uint32 getTargetId() const { return m_targetId; }

private:
	uint32 m_objectId;
	uint32 m_targetId;
};

#endif
