/*
 * Declares the combat messages: health and mana damage and healing, dodges, misses, combos, target
 * acquisition, invulnerability and respecs. Each names the affected object by a uint32 target id;
 * both damage messages add a source id and a critical flag. All follow the MessageBase pattern of
 * value constructor, reader constructor and pack. Health damage is the odd one: its constructor
 * takes the amount already encoded as half-float bits, while every other amount is a plain float.
 */
#ifndef INCLUDED_CombatMessages_H
#define INCLUDED_CombatMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

#include <string>

class MessageReader;

// What happens to objects in a fight.

// ======================================================================

// Health damage dealt to the target by the source; the amount travels as a half float.
class ApplyHealthDamageMessage : public MessageBase
{
	MESSAGE_TYPE("ApplyHealthDamage")

public:
	// amount is the half float's bit pattern, not a number of points: passing 10 stores pattern
	// 10, a subnormal of about 0.0000006, not ten, so the value has to be encoded before
	// constructing.
	ApplyHealthDamageMessage(uint32 targetId, uint16 amount, uint32 sourceId, bool critical);
	explicit ApplyHealthDamageMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getTargetId() const { return m_targetId; }
	// The amount as a float; the message keeps the half float's 16 bits.
	float getAmount() const;
	// Gives the stored bits unchanged, for passing on without a round trip through float.
	uint16 getAmountBits() const { return m_amount; }
	uint32 getSourceId() const { return m_sourceId; }
	bool getCritical() const { return m_critical; }

private:
	uint32 m_targetId;
	uint16 m_amount;
	uint32 m_sourceId;
	bool m_critical;
};

// ======================================================================

// Health restored to the target.
class ApplyHealthHealMessage : public MessageBase
{
	MESSAGE_TYPE("ApplyHealthHeal")

public:
	ApplyHealthHealMessage(uint32 targetId, float amount);
	explicit ApplyHealthHealMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getTargetId() const { return m_targetId; }
	float getAmount() const { return m_amount; }

private:
	uint32 m_targetId;
	float m_amount;
};

// ======================================================================

// Mana drained from the target by the source.
class ApplyManaDamageMessage : public MessageBase
{
	MESSAGE_TYPE("ApplyManaDamage")

public:
	// Same parameter order as health damage, but amount is a float here; a call copied between the
	// two still compiles, converting float to uint16 or back instead of failing.
	ApplyManaDamageMessage(uint32 targetId, float amount, uint32 sourceId, bool critical);
	explicit ApplyManaDamageMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getTargetId() const { return m_targetId; }
	float getAmount() const { return m_amount; }
	uint32 getSourceId() const { return m_sourceId; }
	bool getCritical() const { return m_critical; }

private:
	uint32 m_targetId;
	float m_amount;
	uint32 m_sourceId;
	bool m_critical;
};

// ======================================================================

// Mana restored to the target.
class ApplyManaHealMessage : public MessageBase
{
	MESSAGE_TYPE("ApplyManaHeal")

public:
	ApplyManaHealMessage(uint32 targetId, float amount);
	explicit ApplyManaHealMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getTargetId() const { return m_targetId; }
	float getAmount() const { return m_amount; }

private:
	uint32 m_targetId;
	float m_amount;
};

// ======================================================================

// The object dodged an attack.
class DodgeMessage : public MessageBase
{
	MESSAGE_TYPE("Dodge")

public:
	// Explicit, so a bare uint32 cannot turn into a dodge notice.
	explicit DodgeMessage(uint32 targetId);
	explicit DodgeMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getTargetId() const { return m_targetId; }

private:
	uint32 m_targetId;
};

// ======================================================================

// An attack on the object missed.
class MissMessage : public MessageBase
{
	MESSAGE_TYPE("Miss")

public:
	// Explicit for the same reason as DodgeMessage's constructor.
	explicit MissMessage(uint32 targetId);
	explicit MissMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getTargetId() const { return m_targetId; }

private:
	uint32 m_targetId;
};

// ======================================================================

// A combo: a text over the object and a client effect event to play on it.
class ComboMessage : public MessageBase
{
	MESSAGE_TYPE("Combo")

public:
	// text and clientEffectEventId are independent; an empty text is stored and sent like any
	// other.
	ComboMessage(uint32 targetId, std::string const & text, uint32 clientEffectEventId);
	explicit ComboMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getTargetId() const { return m_targetId; }
	std::string const & getText() const { return m_text; }
	// Unsigned here, while PlayClientEffectEventMessage holds its event id as int32.
	uint32 getClientEffectEventId() const { return m_clientEffectEventId; }

private:
	uint32 m_targetId;
	std::string m_text;
	uint32 m_clientEffectEventId;
};

// ======================================================================

// The object has been acquired as a target.
class TargetAcquiredMessage : public MessageBase
{
	MESSAGE_TYPE("TargetAcquired")

public:
	// Only the id is stored; the reserved value on the wire is handled inside the reader
	// constructor and pack.
	explicit TargetAcquiredMessage(uint32 targetId);
	explicit TargetAcquiredMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getTargetId() const { return m_targetId; }

private:
	uint32 m_targetId;
};

// ======================================================================

// Switches the object's invulnerability.
class SetInvulnerableMessage : public MessageBase
{
	MESSAGE_TYPE("SetInvulnerable")

public:
	// Carries the wanted state as a bool, followed on the wire by a reserved value.
	SetInvulnerableMessage(uint32 targetId, bool invulnerable);
	explicit SetInvulnerableMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getTargetId() const { return m_targetId; }
	bool getInvulnerable() const { return m_invulnerable; }

private:
	uint32 m_targetId;
	bool m_invulnerable;
};

// ======================================================================

// The object's character build was respecified.
class RespecMessage : public MessageBase
{
	MESSAGE_TYPE("Respec")

public:
	// Explicit, like the other single-id constructors, so an id never converts into a respec.
	explicit RespecMessage(uint32 targetId);
	explicit RespecMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getTargetId() const { return m_targetId; }

private:
	uint32 m_targetId;
};

#endif
