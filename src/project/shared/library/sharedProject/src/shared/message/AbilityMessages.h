#ifndef INCLUDED_AbilityMessages_H
#define INCLUDED_AbilityMessages_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/message/MessageBase.h"

#include <vector>

class MessageReader;
class MessageWriter;

// Ability use between the client and the zone server. Templates travel as the CRC-32C of their
// file names ("abt" for abilities, "aet" for ability effects); objects as network ids.

// One stored effect of a character: its file name's CRC and the seconds it has left.
struct PersistedAbilityEffect
{
	static size_t const cms_minimumWireSize = 4 + 4;

	uint32 effectNameCrc = 0;
	float secondsLeft = 0.0f;

	bool operator==(PersistedAbilityEffect const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, PersistedAbilityEffect & value);
MessageWriter & operator<<(MessageWriter & writer, PersistedAbilityEffect const & value);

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

// A caster's activation of an ability, at a target object (0 for none) and a target position.
class ActivateAbilityMessage : public MessageBase
{
	MESSAGE_TYPE("ActivateAbility")

public:
	ActivateAbilityMessage(uint32 casterId, uint32 abilityNameCrc, int8 chargeLevel, uint32 targetId, Vector const & targetPosition);
	explicit ActivateAbilityMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getCasterId() const { return m_casterId; }
	uint32 getAbilityNameCrc() const { return m_abilityNameCrc; }
	int8 getChargeLevel() const { return m_chargeLevel; }
	uint32 getTargetId() const { return m_targetId; }
	Vector const & getTargetPosition() const { return m_targetPosition; }

private:
	uint32 m_casterId;
	uint32 m_abilityNameCrc;
	int8 m_chargeLevel;
	uint32 m_targetId;
	Vector m_targetPosition;
};

// The player's cast of an ability at a charge level, from where it stands: sent as the ground
// position (x, z) and the heading of the caster's forward axis about the up axis.
class CastAbilityMessage : public MessageBase
{
	MESSAGE_TYPE("CastAbility")

public:
	// The level keeps its low 8 bits.
	CastAbilityMessage(uint32 casterId, Transform const & casterTransform, CrcString const & abilityName, int chargeLevel);
	// The transform read back stands at (x, 0, z) facing the heading.
	explicit CastAbilityMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getCasterId() const { return m_casterId; }
	Transform const & getCasterTransform() const { return m_casterTransform; }
	uint32 getAbilityNameCrc() const { return m_abilityNameCrc; }
	int8 getChargeLevel() const { return m_chargeLevel; }

private:
	uint32 m_casterId;
	Transform m_casterTransform;
	uint32 m_abilityNameCrc;
	int8 m_chargeLevel;
};

// The messages of an object id and a template's name CRC.
class ObjectTemplateCrcMessage : public MessageBase
{
public:
	ObjectTemplateCrcMessage(uint32 objectId, uint32 templateNameCrc);
	explicit ObjectTemplateCrcMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	uint32 getTemplateNameCrc() const { return m_templateNameCrc; }

private:
	uint32 m_objectId;
	uint32 m_templateNameCrc;
};

#define ABILITY_OBJECT_TEMPLATE_MESSAGE(Class, wireName) \
	class Class : public ObjectTemplateCrcMessage \
	{ \
		MESSAGE_TYPE(wireName) \
	public: \
		Class(uint32 const objectId, uint32 const templateNameCrc) : ObjectTemplateCrcMessage(objectId, templateNameCrc) {} \
		Class(uint32 const objectId, CrcString const & templateName) : ObjectTemplateCrcMessage(objectId, templateName.getCrc()) {} \
		explicit Class(MessageReader & reader) : ObjectTemplateCrcMessage(reader) {} \
	};

// An ability effect, by its "aet" file name's CRC.
ABILITY_OBJECT_TEMPLATE_MESSAGE(AddAbilityEffectMessage, "AddAbilityEffect")
ABILITY_OBJECT_TEMPLATE_MESSAGE(RemoveAbilityEffectMessage, "RemoveAbilityEffect")
// An ability, by its "abt" file name's CRC.
ABILITY_OBJECT_TEMPLATE_MESSAGE(AddAbilityMessage, "AddAbility")
ABILITY_OBJECT_TEMPLATE_MESSAGE(RemoveAbilityMessage, "RemoveAbility")
ABILITY_OBJECT_TEMPLATE_MESSAGE(ChargeAbilityMessage, "ChargeAbility")
ABILITY_OBJECT_TEMPLATE_MESSAGE(CancelChargeAbilityMessage, "CancelChargeAbility")

#undef ABILITY_OBJECT_TEMPLATE_MESSAGE

// A stored effect that ran out while its character was away.
class PersistentAbilityEffectExpiredMessage : public ObjectTemplateCrcMessage
{
	MESSAGE_TYPE("PersistentAbilityEffectExpired")

public:
	PersistentAbilityEffectExpiredMessage(uint32 objectId, uint32 effectNameCrc);
	explicit PersistentAbilityEffectExpiredMessage(MessageReader & reader);

	// The "aet" file whose name has the CRC; empty when no file has it.
	CrcString getEffectName() const;
};

// The stored effects of an object, with the seconds each has left.
class AddPersistedAbilityEffectsMessage : public MessageBase
{
	MESSAGE_TYPE("AddPersistedAbilityEffects")

public:
	AddPersistedAbilityEffectsMessage(uint32 objectId, std::vector<PersistedAbilityEffect> const & effects);
	explicit AddPersistedAbilityEffectsMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	std::vector<PersistedAbilityEffect> const & getEffects() const { return m_effects; }

private:
	uint32 m_objectId;
	std::vector<PersistedAbilityEffect> m_effects;
};

// The server took the player's cast of this ability.
class CastAbilityConfirmMessage : public MessageBase
{
	MESSAGE_TYPE("CastAbilityConfirm")

public:
	explicit CastAbilityConfirmMessage(uint32 abilityNameCrc);
	explicit CastAbilityConfirmMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getAbilityNameCrc() const { return m_abilityNameCrc; }

private:
	uint32 m_abilityNameCrc;
};

// A performer's ability reached its target.
class PerformAbilityOnTargetMessage : public MessageBase
{
	MESSAGE_TYPE("PerformAbility")

public:
	PerformAbilityOnTargetMessage(uint32 performerId, uint32 targetId, uint32 abilityNameCrc);
	explicit PerformAbilityOnTargetMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getPerformerId() const { return m_performerId; }
	uint32 getTargetId() const { return m_targetId; }
	uint32 getAbilityNameCrc() const { return m_abilityNameCrc; }

private:
	uint32 m_performerId;
	uint32 m_targetId;
	uint32 m_abilityNameCrc;
};

// The local player's abilities to reset, by their names' CRCs.
class ResetAbilitiesMessage : public MessageBase
{
	MESSAGE_TYPE("ResetAbilities")

public:
	explicit ResetAbilitiesMessage(std::vector<uint32> const & abilityNameCrcs);
	explicit ResetAbilitiesMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::vector<uint32> const & getAbilityNameCrcs() const { return m_abilityNameCrcs; }

private:
	std::vector<uint32> m_abilityNameCrcs;
};

// An ability timer of an object: above 0 seconds it runs that long, otherwise it goes.
class SetAbilityTimerMessage : public MessageBase
{
	MESSAGE_TYPE("SetAbilityTimer")

public:
	SetAbilityTimerMessage(uint32 objectId, uint32 timerId, float seconds);
	explicit SetAbilityTimerMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	uint32 getTimerId() const { return m_timerId; }
	float getSeconds() const { return m_seconds; }

private:
	uint32 m_objectId;
	uint32 m_timerId;
	float m_seconds;
};

class SetAutoAttackMessage : public MessageBase
{
	MESSAGE_TYPE("SetAutoAttack")

public:
	SetAutoAttackMessage(uint32 objectId, bool on);
	explicit SetAutoAttackMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	bool isOn() const { return m_on; }

private:
	uint32 m_objectId;
	bool m_on;
};

#endif
