/*
 * Serializes ability-related network messages. Each type pairs a value constructor, a
 * MessageReader constructor that zeroes its fields and then reads them, and a pack method that
 * writes them to a MessageWriter. Fields carry no tags, so a reader constructor must read the same
 * types in the same order that pack writes them; changing one side alone shifts every later field.
 * Lists go through MessageContainer's readList and writeList.
 */
#include "shared/message/AbilityMessages.h"

#include "shared/file/FileSystem.h"
#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

// ======================================================================

MessageReader & operator>>(MessageReader & reader, PersistedAbilityEffect & value)
{
	// An effect goes out as its name crc, then its seconds left; the list calls on
	// MessageContainer below use these two operators for each element.
	reader >> value.effectNameCrc;
	reader >> value.secondsLeft;
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, PersistedAbilityEffect const & value)
{
	writer << value.effectNameCrc;
	writer << value.secondsLeft;
	return writer;
}

// ======================================================================

SetAbilityTargetMessage::SetAbilityTargetMessage(uint32 const objectId, uint32 const targetId) :
	m_objectId(objectId),
	m_targetId(targetId)
{
}

// Fields start at zero so they hold a defined value before the reads, which follow pack's order of
// object, then target.
SetAbilityTargetMessage::SetAbilityTargetMessage(MessageReader & reader) :
	m_objectId(0),
	m_targetId(0)
{
	reader >> m_objectId;
	reader >> m_targetId;
}

void SetAbilityTargetMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId;
	writer << m_targetId;
}

// ======================================================================

ActivateAbilityMessage::ActivateAbilityMessage(uint32 const casterId, uint32 const abilityNameCrc, int8 const chargeLevel, uint32 const targetId, Vector const & targetPosition) :
	m_casterId(casterId),
	m_abilityNameCrc(abilityNameCrc),
	m_chargeLevel(chargeLevel),
	m_targetId(targetId),
	m_targetPosition(targetPosition)
{
}

// Reads caster, ability crc, charge level, target and position, the order pack writes them; the
// charge level is a single int8.
ActivateAbilityMessage::ActivateAbilityMessage(MessageReader & reader) :
	m_casterId(0),
	m_abilityNameCrc(0),
	m_chargeLevel(0),
	m_targetId(0),
	m_targetPosition()
{
	reader >> m_casterId;
	reader >> m_abilityNameCrc;
	reader >> m_chargeLevel;
	reader >> m_targetId;
	reader >> m_targetPosition;
}

void ActivateAbilityMessage::pack(MessageWriter & writer) const
{
	writer << m_casterId;
	writer << m_abilityNameCrc;
	writer << m_chargeLevel;
	writer << m_targetId;
	writer << m_targetPosition;
}

// ======================================================================

CastAbilityMessage::CastAbilityMessage(uint32 const casterId, Transform const & casterTransform, CrcString const & abilityName, int const chargeLevel) :
	m_casterId(casterId),
	m_casterTransform(casterTransform),
	m_abilityNameCrc(abilityName.getCrc()),
	m_chargeLevel(static_cast<int8>(static_cast<uint8>(chargeLevel & 0xFF)))
{
}

// The wire form keeps only x, z and a heading, so a received transform has a y of 0 and only a
// yaw: a caster at (3, 7, 5) arrives at (3, 0, 5), and any pitch or roll is lost.
CastAbilityMessage::CastAbilityMessage(MessageReader & reader) :
	m_casterId(0),
	m_casterTransform(),
	m_abilityNameCrc(0),
	m_chargeLevel(0)
{
	float x = 0.0f;
	float z = 0.0f;
	float heading = 0.0f;
	// Chained reads in pack's order: id, x, z, heading, crc, charge level.
	reader >> m_casterId >> x >> z >> heading >> m_abilityNameCrc >> m_chargeLevel;
	m_casterTransform = Transform(Vector(x, 0.0f, z));
	// The heading is applied after the position is set, as a local yaw on the rebuilt transform.
	m_casterTransform.yaw_l(heading);
}

void CastAbilityMessage::pack(MessageWriter & writer) const
{
	Vector const & position = m_casterTransform.getPosition();
	writer << m_casterId;
	writer << position.x;
	writer << position.z;
	// The heading sent is the theta of the k axis, which the reader turns back into a yaw.
	writer << m_casterTransform.getAxisK().theta();
	writer << m_abilityNameCrc;
	writer << m_chargeLevel;
}

// ======================================================================

ObjectTemplateCrcMessage::ObjectTemplateCrcMessage(uint32 const objectId, uint32 const templateNameCrc) :
	m_objectId(objectId),
	m_templateNameCrc(templateNameCrc)
{
}

ObjectTemplateCrcMessage::ObjectTemplateCrcMessage(MessageReader & reader) :
	m_objectId(0),
	m_templateNameCrc(0)
{
	reader >> m_objectId;
	reader >> m_templateNameCrc;
}

void ObjectTemplateCrcMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId;
	writer << m_templateNameCrc;
}

// ======================================================================

PersistentAbilityEffectExpiredMessage::PersistentAbilityEffectExpiredMessage(uint32 const objectId, uint32 const effectNameCrc) :
	ObjectTemplateCrcMessage(objectId, effectNameCrc)
{
}

// Sends the object id and the effect crc in the template-crc slot, so it has exactly
// ObjectTemplateCrcMessage's wire layout.
PersistentAbilityEffectExpiredMessage::PersistentAbilityEffectExpiredMessage(MessageReader & reader) :
	ObjectTemplateCrcMessage(reader)
{
}

CrcString PersistentAbilityEffectExpiredMessage::getEffectName() const
{
	CrcString name;
	// Resolves the crc to a file name among "aet" files; on a miss an empty CrcString is returned
	// rather than whatever name holds.
	if (!FileSystem::findFileNameByCrc(getTemplateNameCrc(), "aet", name))
		return CrcString();
	return name;
}

// ======================================================================

AddPersistedAbilityEffectsMessage::AddPersistedAbilityEffectsMessage(uint32 const objectId, std::vector<PersistedAbilityEffect> const & effects) :
	m_objectId(objectId),
	m_effects(effects)
{
}

AddPersistedAbilityEffectsMessage::AddPersistedAbilityEffectsMessage(MessageReader & reader) :
	m_objectId(0),
	m_effects()
{
	reader >> m_objectId;
	// The effect list follows the object id; readList decodes each element with the
	// PersistedAbilityEffect operator above.
	MessageContainer::readList(reader, m_effects);
}

void AddPersistedAbilityEffectsMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId;
	// The list must stay after the object id to match the reader constructor.
	MessageContainer::writeList(writer, m_effects);
}

// ======================================================================

CastAbilityConfirmMessage::CastAbilityConfirmMessage(uint32 const abilityNameCrc) :
	m_abilityNameCrc(abilityNameCrc)
{
}

CastAbilityConfirmMessage::CastAbilityConfirmMessage(MessageReader & reader) :
	m_abilityNameCrc(0)
{
	reader >> m_abilityNameCrc;
}

void CastAbilityConfirmMessage::pack(MessageWriter & writer) const
{
	writer << m_abilityNameCrc;
}

// ======================================================================

PerformAbilityOnTargetMessage::PerformAbilityOnTargetMessage(uint32 const performerId, uint32 const targetId, uint32 const abilityNameCrc) :
	m_performerId(performerId),
	m_targetId(targetId),
	m_abilityNameCrc(abilityNameCrc)
{
}

// Order is performer, target, then ability crc, the same as pack.
PerformAbilityOnTargetMessage::PerformAbilityOnTargetMessage(MessageReader & reader) :
	m_performerId(0),
	m_targetId(0),
	m_abilityNameCrc(0)
{
	reader >> m_performerId;
	reader >> m_targetId;
	reader >> m_abilityNameCrc;
}

void PerformAbilityOnTargetMessage::pack(MessageWriter & writer) const
{
	writer << m_performerId;
	writer << m_targetId;
	writer << m_abilityNameCrc;
}

// ======================================================================

ResetAbilitiesMessage::ResetAbilitiesMessage(std::vector<uint32> const & abilityNameCrcs) :
	m_abilityNameCrcs(abilityNameCrcs)
{
}

ResetAbilitiesMessage::ResetAbilitiesMessage(MessageReader & reader) :
	m_abilityNameCrcs()
{
	// Carries only the list of ability crcs, with no object id ahead of it.
	MessageContainer::readList(reader, m_abilityNameCrcs);
}

void ResetAbilitiesMessage::pack(MessageWriter & writer) const
{
	MessageContainer::writeList(writer, m_abilityNameCrcs);
}

// ======================================================================

SetAbilityTimerMessage::SetAbilityTimerMessage(uint32 const objectId, uint32 const timerId, float const seconds) :
	m_objectId(objectId),
	m_timerId(timerId),
	m_seconds(seconds)
{
}

// Seconds travel as a float, after the object and timer ids.
SetAbilityTimerMessage::SetAbilityTimerMessage(MessageReader & reader) :
	m_objectId(0),
	m_timerId(0),
	m_seconds(0.0f)
{
	reader >> m_objectId;
	reader >> m_timerId;
	reader >> m_seconds;
}

void SetAbilityTimerMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId;
	writer << m_timerId;
	writer << m_seconds;
}

// ======================================================================

SetAutoAttackMessage::SetAutoAttackMessage(uint32 const objectId, bool const on) :
	m_objectId(objectId),
	m_on(on)
{
}

SetAutoAttackMessage::SetAutoAttackMessage(MessageReader & reader) :
	m_objectId(0),
	m_on(false)
{
	reader >> m_objectId;
	// The on flag is read as a bool after the object id, mirroring pack.
	reader >> m_on;
}

void SetAutoAttackMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId;
	writer << m_on;
}
