#ifndef INCLUDED_DamageAbilityAction_H
#define INCLUDED_DamageAbilityAction_H

#include "shared/ability/abilityAction/AmountAbilityAction.h"

// What the health and mana damage kinds share; they differ in their tag and version:
//
//   FORM tag > FORM version > CHUNK "DATA": int8 "Heal Caster", int8 "Ignore Armor",
//                                           float "Critical Hit Multiplier"
//                           > FORM "SFML": "Minimum Damage"
//                           > FORM "SFML": "Maximum Damage"
//
// Only the formulas make the amounts; the flags and the multiplier are the server's.
class DamageAbilityAction : public AmountAbilityAction
{
public:
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder) override;
	void encodeData(DataEncoder & encoder) const override;
	void perform(Object & caster, Object & target) const override;

	bool isHealCaster() const { return m_healCaster; }
	bool isIgnoreArmor() const { return m_ignoreArmor; }
	float getCriticalHitMultiplier() const { return m_criticalHitMultiplier; }

protected:
	DamageAbilityAction();
	// Reads the kind's form of that tag, whose only version is the one given.
	DamageAbilityAction(Tag tag, Tag version, DataFileReadInterface & reader);

	// The one version the kind reads and writes.
	virtual Tag getVersion() const = 0;

private:
	bool m_healCaster = false;
	bool m_ignoreArmor = false;
	float m_criticalHitMultiplier = 2.0f;
};

#endif
