/*
 * Implements the combat messages. Each reader constructor zeroes its fields and then reads them in
 * exactly the order pack writes them, so the two have to change together. TargetAcquiredMessage
 * and SetInvulnerableMessage append a reserved value through MessageWireValues after their own
 * fields. Health damage alone keeps its amount as 16 half-float bits and converts to float only in
 * getAmount; mana damage carries the same four fields with a full float.
 */
#include "shared/message/CombatMessages.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"
#include "shared/math/Math.h"

// ======================================================================

ApplyHealthDamageMessage::ApplyHealthDamageMessage(uint32 const targetId, uint16 const amount, uint32 const sourceId, bool const critical) :
	m_targetId(targetId),
	m_amount(amount),
	m_sourceId(sourceId),
	m_critical(critical)
{
}

// Target, 16-bit amount, source, critical flag; the amount stays raw bits here and is decoded only
// when asked for.
ApplyHealthDamageMessage::ApplyHealthDamageMessage(MessageReader & reader) :
	m_targetId(0),
	m_amount(0),
	m_sourceId(0),
	m_critical(false)
{
	reader >> m_targetId;
	reader >> m_amount;
	reader >> m_sourceId;
	reader >> m_critical;
}

void ApplyHealthDamageMessage::pack(MessageWriter & writer) const
{
	writer << m_targetId;
	writer << m_amount;
	writer << m_sourceId;
	writer << m_critical;
}

// Decodes on every call instead of caching. A half float keeps 11 significant bits: between 2048
// and 4096 representable amounts lie 2 apart, so 2049 cannot arrive exactly, and nothing above
// 65504 fits.
float ApplyHealthDamageMessage::getAmount() const
{
	return Math::halfToFloat(m_amount);
}

// ======================================================================

ApplyHealthHealMessage::ApplyHealthHealMessage(uint32 const targetId, float const amount) :
	m_targetId(targetId),
	m_amount(amount)
{
}

// Unlike health damage, the heal amount is read as a plain float.
ApplyHealthHealMessage::ApplyHealthHealMessage(MessageReader & reader) :
	m_targetId(0),
	m_amount(0.0f)
{
	reader >> m_targetId;
	reader >> m_amount;
}

void ApplyHealthHealMessage::pack(MessageWriter & writer) const
{
	writer << m_targetId;
	writer << m_amount;
}

// ======================================================================

ApplyManaDamageMessage::ApplyManaDamageMessage(uint32 const targetId, float const amount, uint32 const sourceId, bool const critical) :
	m_targetId(targetId),
	m_amount(amount),
	m_sourceId(sourceId),
	m_critical(critical)
{
}

// Same field order as health damage, but the amount is read as a full float, not half-float bits.
ApplyManaDamageMessage::ApplyManaDamageMessage(MessageReader & reader) :
	m_targetId(0),
	m_amount(0.0f),
	m_sourceId(0),
	m_critical(false)
{
	reader >> m_targetId;
	reader >> m_amount;
	reader >> m_sourceId;
	reader >> m_critical;
}

void ApplyManaDamageMessage::pack(MessageWriter & writer) const
{
	writer << m_targetId;
	writer << m_amount;
	writer << m_sourceId;
	writer << m_critical;
}

// ======================================================================

ApplyManaHealMessage::ApplyManaHealMessage(uint32 const targetId, float const amount) :
	m_targetId(targetId),
	m_amount(amount)
{
}

ApplyManaHealMessage::ApplyManaHealMessage(MessageReader & reader) :
	m_targetId(0),
	m_amount(0.0f)
{
	reader >> m_targetId;
	reader >> m_amount;
}

void ApplyManaHealMessage::pack(MessageWriter & writer) const
{
	writer << m_targetId;
	writer << m_amount;
}

// ======================================================================

DodgeMessage::DodgeMessage(uint32 const targetId) :
	m_targetId(targetId)
{
}

// Dodge and miss each carry only a target id, so their payloads look alike and the message type
// separates them.
DodgeMessage::DodgeMessage(MessageReader & reader) :
	m_targetId(0)
{
	reader >> m_targetId;
}

void DodgeMessage::pack(MessageWriter & writer) const
{
	writer << m_targetId;
}

// ======================================================================

MissMessage::MissMessage(uint32 const targetId) :
	m_targetId(targetId)
{
}

MissMessage::MissMessage(MessageReader & reader) :
	m_targetId(0)
{
	reader >> m_targetId;
}

void MissMessage::pack(MessageWriter & writer) const
{
	writer << m_targetId;
}

// ======================================================================

ComboMessage::ComboMessage(uint32 const targetId, std::string const & text, uint32 const clientEffectEventId) :
	m_targetId(targetId),
	m_text(text),
	m_clientEffectEventId(clientEffectEventId)
{
}

// m_text needs no initialiser; the numbers are zeroed and then target, text and event id are read.
ComboMessage::ComboMessage(MessageReader & reader) :
	m_targetId(0),
	m_clientEffectEventId(0)
{
	reader >> m_targetId;
	reader >> m_text;
	reader >> m_clientEffectEventId;
}

void ComboMessage::pack(MessageWriter & writer) const
{
	writer << m_targetId;
	writer << m_text;
	writer << m_clientEffectEventId;
}

// ======================================================================

TargetAcquiredMessage::TargetAcquiredMessage(uint32 const targetId) :
	m_targetId(targetId)
{
}

TargetAcquiredMessage::TargetAcquiredMessage(MessageReader & reader) :
	m_targetId(0)
{
	reader >> m_targetId;
	// Reads the value pack adds with writeReserved; the two calls have to stay paired, or reader
	// and writer disagree on the layout.
	MessageWireValues::readReserved(reader);
}

void TargetAcquiredMessage::pack(MessageWriter & writer) const
{
	writer << m_targetId;
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

SetInvulnerableMessage::SetInvulnerableMessage(uint32 const targetId, bool const invulnerable) :
	m_targetId(targetId),
	m_invulnerable(invulnerable)
{
}

SetInvulnerableMessage::SetInvulnerableMessage(MessageReader & reader) :
	m_targetId(0),
	m_invulnerable(false)
{
	reader >> m_targetId;
	reader >> m_invulnerable;
	// Here the reserved value follows the flag, matching the end of pack.
	MessageWireValues::readReserved(reader);
}

void SetInvulnerableMessage::pack(MessageWriter & writer) const
{
	writer << m_targetId;
	writer << m_invulnerable;
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

RespecMessage::RespecMessage(uint32 const targetId) :
	m_targetId(targetId)
{
}

RespecMessage::RespecMessage(MessageReader & reader) :
	m_targetId(0)
{
	reader >> m_targetId;
}

void RespecMessage::pack(MessageWriter & writer) const
{
	writer << m_targetId;
}
