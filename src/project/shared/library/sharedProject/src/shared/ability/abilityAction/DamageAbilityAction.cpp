/*
 * Reads, writes and edits the damage action's data: a DATA chunk with heal caster, ignore armor
 * and the critical hit multiplier, followed by the two amount formulas. The reading constructor
 * takes the form tag and version from its caller, and write takes them from getTag() and
 * getVersion(), so kinds built on this class share one layout under their own tags. perform does
 * nothing in this library.
 */
#include "shared/ability/abilityAction/DamageAbilityAction.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace DamageAbilityActionNamespace
{
	Tag const cs_damageDataTag = makeTag("DATA");
	char const * const cs_minimumDamageLabel = "Minimum Damage";
	char const * const cs_maximumDamageLabel = "Maximum Damage";
	char const * const cs_healCasterLabel = "Heal Caster";
	char const * const cs_ignoreArmorLabel = "Ignore Armor";
	char const * const cs_criticalHitMultiplierLabel = "Critical Hit Multiplier";
}

using namespace DamageAbilityActionNamespace;

DamageAbilityAction::DamageAbilityAction() = default;

DamageAbilityAction::DamageAbilityAction(Tag const tag, Tag const version, DataFileReadInterface & reader)
{
	reader.enterForm(tag);
	// Only the caller's single version is expected; any other tag is reported.
	if (reader.getCurrentTag() != version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);
	reader.enterChunk(cs_damageDataTag);
	// The fields are read in the order write puts them: heal caster, ignore armor, multiplier,
	// then the formulas.
	m_healCaster = reader.readBool();
	m_ignoreArmor = reader.readBool();
	m_criticalHitMultiplier = reader.readFloat();
	reader.exitChunk();
	readFormulas(reader);
	reader.exitForm();
	reader.exitForm();
}

void DamageAbilityAction::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(getTag());
	writer.insertForm(getVersion());
	writer.insertChunk(cs_damageDataTag);
	writer.writeBool(m_healCaster, cs_healCasterLabel);
	writer.writeBool(m_ignoreArmor, cs_ignoreArmorLabel);
	writer.writeFloat(m_criticalHitMultiplier, cs_criticalHitMultiplierLabel);
	writer.exitChunk();
	writeFormulas(writer);
	writer.exitForm();
	writer.exitForm();
}

void DamageAbilityAction::decodeData(DataEncoder const & encoder)
{
	// The formulas are decoded through the shared labels "Minimum Damage" and "Maximum Damage";
	// any label the encoder lacks leaves its value as it is.
	decodeFormulas(encoder, cs_minimumDamageLabel, cs_maximumDamageLabel);
	encoder.getBoolean(cs_healCasterLabel, m_healCaster);
	encoder.getBoolean(cs_ignoreArmorLabel, m_ignoreArmor);
	encoder.getFloat(cs_criticalHitMultiplierLabel, m_criticalHitMultiplier);
}

void DamageAbilityAction::encodeData(DataEncoder & encoder) const
{
	encodeFormulas(encoder, cs_minimumDamageLabel, cs_maximumDamageLabel);
	encoder.setBoolean(cs_healCasterLabel, m_healCaster);
	encoder.setBoolean(cs_ignoreArmorLabel, m_ignoreArmor);
	encoder.setFloat(cs_criticalHitMultiplierLabel, m_criticalHitMultiplier);
}

// Does nothing in this library.
void DamageAbilityAction::perform(Object &, Object &) const
{
}
