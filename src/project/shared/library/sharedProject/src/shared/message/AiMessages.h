#ifndef INCLUDED_AiMessages_H
#define INCLUDED_AiMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

#include <memory>
#include <vector>

class DebugDrawable;
class MessageReader;

// What the zone server tells the client about its non-player characters' AI and about any
// object's animation-state modifiers. The client never sends these.

// ======================================================================

class AiEngagedMessage : public MessageBase
{
	MESSAGE_TYPE("AiEngaged")

public:
	AiEngagedMessage(int32 objectId, bool engaged);
	explicit AiEngagedMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getObjectId() const { return m_objectId; }
	bool getEngaged() const { return m_engaged; }

private:
	int32 m_objectId;
	bool m_engaged;
};

// ======================================================================

// The server's behaviour state of a character as debug drawables, each its tag and then its
// own fields. The length of a drawable is known only to its kind, so reading stops at the
// first tag no kind is bound to: the rest is skipped and the message is incomplete.
class DebugAiBehaviorMessage : public MessageBase
{
	MESSAGE_TYPE("DebugAiBehavior")

public:
	typedef std::vector<std::shared_ptr<DebugDrawable>> Drawables;

	DebugAiBehaviorMessage(int32 objectId, Drawables const & drawables);
	explicit DebugAiBehaviorMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getObjectId() const { return m_objectId; }
	Drawables const & getDrawables() const { return m_drawables; }
	// False when a drawable could not be read; the drawables before it are kept.
	bool isComplete() const { return m_complete; }

private:
	int32 m_objectId;
	Drawables m_drawables;
	bool m_complete;
};

// ======================================================================

class UpdateAiLevelMessage : public MessageBase
{
	MESSAGE_TYPE("UpdateAiLevel")

public:
	UpdateAiLevelMessage(int32 objectId, uint32 level, float health);
	explicit UpdateAiLevelMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getObjectId() const { return m_objectId; }
	uint32 getLevel() const { return m_level; }
	float getHealth() const { return m_health; }

private:
	int32 m_objectId;
	uint32 m_level;
	float m_health;
};

// ======================================================================

// An animation-state modifier id is the CRC-32C of the modifier's name.
class AddAnimationStateModifierMessage : public MessageBase
{
	MESSAGE_TYPE("AddAnimationStateModifier")

public:
	AddAnimationStateModifierMessage(int32 objectId, int32 modifierId);
	explicit AddAnimationStateModifierMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getObjectId() const { return m_objectId; }
	int32 getModifierId() const { return m_modifierId; }

private:
	int32 m_objectId;
	int32 m_modifierId;
};

// ======================================================================

class RemoveAnimationStateModifierMessage : public MessageBase
{
	MESSAGE_TYPE("RemoveAnimationStateModifier")

public:
	RemoveAnimationStateModifierMessage(int32 objectId, int32 modifierId);
	explicit RemoveAnimationStateModifierMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getObjectId() const { return m_objectId; }
	int32 getModifierId() const { return m_modifierId; }

private:
	int32 m_objectId;
	int32 m_modifierId;
};

#endif
