#ifndef INCLUDED_InteractionMessages_H
#define INCLUDED_InteractionMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"
#include "shared/random/UniqueId.h"

#include <vector>

class MessageReader;

// What non-player characters say to the player, and objects used in the world.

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

// The bark popup has closed; one unsigned 32-bit field, always 0.
class BarkClosedMessage : public MessageBase
{
	MESSAGE_TYPE("BarkClosed")

public:
	BarkClosedMessage();
	explicit BarkClosedMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
};

// ======================================================================

// The player asks to converse with the character of that network id.
class ConversationStartMessage : public MessageBase
{
	MESSAGE_TYPE("ConversationStartMessage")

public:
	explicit ConversationStartMessage(uint32 npcId);
	explicit ConversationStartMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getNpcId() const { return m_npcId; }

private:
	uint32 m_npcId;
};

// The character's line and the ids of the responses the player may pick.
class ConversationNpcRequestMessage : public MessageBase
{
	MESSAGE_TYPE("ConversationNpcRequestMessage")

public:
	ConversationNpcRequestMessage(uint32 npcId, int32 requestId, std::vector<int32> const & responseIds);
	explicit ConversationNpcRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getNpcId() const { return m_npcId; }
	int32 getRequestId() const { return m_requestId; }
	std::vector<int32> const & getResponseIds() const { return m_responseIds; }

private:
	uint32 m_npcId;
	int32 m_requestId;
	std::vector<int32> m_responseIds;
};

// The response the player picked, by its id among the character's responses.
class ConversationPlayerResponseMessage : public MessageBase
{
	MESSAGE_TYPE("ConversationPlayerResponseMessage")

public:
	ConversationPlayerResponseMessage(uint32 npcId, int32 responseId);
	explicit ConversationPlayerResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getNpcId() const { return m_npcId; }
	int32 getResponseId() const { return m_responseId; }

private:
	uint32 m_npcId;
	int32 m_responseId;
};

// The conversation with that character is over.
class ConversationEndMessage : public MessageBase
{
	MESSAGE_TYPE("ConversationEndMessage")

public:
	explicit ConversationEndMessage(uint32 npcId);
	explicit ConversationEndMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getNpcId() const { return m_npcId; }

private:
	uint32 m_npcId;
};

// ======================================================================

// The player asks to use the object of that network id; the requester is the id the session
// received with the zone's setup, its 16 bytes as stored.
class UseObjectRequestMessage : public MessageBase
{
	MESSAGE_TYPE("UseObjectRequestMessage")

public:
	UseObjectRequestMessage(UniqueId const & requesterId, uint32 objectId);
	explicit UseObjectRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getRequesterId() const { return m_requesterId; }
	uint32 getObjectId() const { return m_objectId; }

private:
	UniqueId m_requesterId;
	uint32 m_objectId;
};

// A user, the object it uses, the CRC of that object's template file name (extension "obt")
// and which use of the template's usable property runs; the beginning and the end of a use
// differ only in their wire names.
class UseObjectMessage : public MessageBase
{
public:
	void pack(MessageWriter & writer) const override;

	uint32 getUserId() const { return m_userId; }
	uint32 getUsableId() const { return m_usableId; }
	uint32 getObjectTemplateCrc() const { return m_objectTemplateCrc; }
	int32 getConditionIndex() const { return m_conditionIndex; }

protected:
	UseObjectMessage(uint32 userId, uint32 usableId, uint32 objectTemplateCrc, int32 conditionIndex);
	explicit UseObjectMessage(MessageReader & reader);

private:
	uint32 m_userId;
	uint32 m_usableId;
	uint32 m_objectTemplateCrc;
	int32 m_conditionIndex;
};

class UseObjectBeginMessage : public UseObjectMessage
{
	MESSAGE_TYPE("UseObjectBeginMessage")

public:
	UseObjectBeginMessage(uint32 const userId, uint32 const usableId, uint32 const objectTemplateCrc, int32 const conditionIndex) : UseObjectMessage(userId, usableId, objectTemplateCrc, conditionIndex) {}
	explicit UseObjectBeginMessage(MessageReader & reader) : UseObjectMessage(reader) {}
};

class UseObjectCompleteMessage : public UseObjectMessage
{
	MESSAGE_TYPE("UseObjectCompleteMessage")

public:
	UseObjectCompleteMessage(uint32 const userId, uint32 const usableId, uint32 const objectTemplateCrc, int32 const conditionIndex) : UseObjectMessage(userId, usableId, objectTemplateCrc, conditionIndex) {}
	explicit UseObjectCompleteMessage(MessageReader & reader) : UseObjectMessage(reader) {}
};

#endif
