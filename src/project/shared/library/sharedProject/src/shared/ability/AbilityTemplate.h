#ifndef INCLUDED_AbilityTemplate_H
#define INCLUDED_AbilityTemplate_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>
#include <vector>

class ObjectTemplate;

// What may interrupt an ability, and at which stage. Files and the editor carry them by name.
enum AbilityInterruptType : int32
{
	AIT_invalid = 0,
	AIT_damage = 1,
	AIT_movement = 2,
	AIT_abilityCast = 3,
	AIT_explicit = 4
};

enum AbilityInterruptStage : int32
{
	AIS_invalid = 0,
	AIS_activation = 1,
	AIS_charge = 2
};

// A value out of range is named as the invalid one.
char const * getAbilityInterruptTypeName(AbilityInterruptType type);
char const * getAbilityInterruptStageName(AbilityInterruptStage stage);
// The first name equal to the text whatever the letter case, in value order; the invalid
// value when none is.
AbilityInterruptType findAbilityInterruptType(char const * name);
AbilityInterruptStage findAbilityInterruptStage(char const * name);

// An ability's data file ("abt"), as far as the client reads it: the client-effect events it
// plays on its caster and its target, its ranges, its beam width, its recharge timers, what
// interrupts it and, per charge level, the client-effect object shown while the caster charges
// that level. Reading the file and the rule data belong to the ability rules; until they exist
// the fields are set by whoever builds the template.
class AbilityTemplate
{
public:
	// A timer of the ability timer table (or "<unique>" for one of this ability alone) that the
	// ability starts, and how long it runs.
	struct RechargeTimer
	{
		CrcString name;
		float duration = 0.0f;
	};

	// "Interruptible By": an entry's chance of interrupting at its stage.
	struct Interrupt
	{
		AbilityInterruptType type = AIT_invalid;
		AbilityInterruptStage stage = AIS_invalid;
		float chance = 1.0f;
	};

	explicit AbilityTemplate(CrcString const & name);

	CrcString const & getName() const { return m_name; }

	// "Caster Start Activation ClientEffectEvent", "Caster End Activation ClientEffectEvent" and
	// "Target ClientEffectEvent": empty when the template names none.
	CrcString const & getCasterStartActivationClientEffectEvent() const { return m_casterStartActivationClientEffectEvent; }
	CrcString const & getCasterEndActivationClientEffectEvent() const { return m_casterEndActivationClientEffectEvent; }
	CrcString const & getTargetClientEffectEvent() const { return m_targetClientEffectEvent; }
	// "Beam Width".
	float getBeamWidth() const { return m_beamWidth; }
	// "Target Range".
	float getRange() const { return m_range; }
	// "AutoMove Range".
	float getAutoMoveRange() const { return m_autoMoveRange; }
	// The level's charge client-effect object template; empty, with a warning, for a level the
	// template does not have.
	std::shared_ptr<ObjectTemplate const> getChargeClientEffectObjectTemplate(int chargeLevel) const;
	int getNumberOfChargeLevels() const { return static_cast<int>(m_chargeClientEffectObjectTemplates.size()); }
	std::vector<RechargeTimer> const & getRechargeTimers() const { return m_rechargeTimers; }
	// The chance of the first interrupt entry of that type and stage; 0 without one.
	float getInterruptChance(AbilityInterruptType type, AbilityInterruptStage stage) const;

	void setCasterStartActivationClientEffectEvent(CrcString const & name) { m_casterStartActivationClientEffectEvent = name; }
	void setCasterEndActivationClientEffectEvent(CrcString const & name) { m_casterEndActivationClientEffectEvent = name; }
	void setTargetClientEffectEvent(CrcString const & name) { m_targetClientEffectEvent = name; }
	void setBeamWidth(float const beamWidth) { m_beamWidth = beamWidth; }
	void setRange(float const range) { m_range = range; }
	void setAutoMoveRange(float const autoMoveRange) { m_autoMoveRange = autoMoveRange; }
	// One entry per charge level, from level 0; an entry may be empty.
	void setChargeClientEffectObjectTemplates(std::vector<std::shared_ptr<ObjectTemplate const>> const & templates) { m_chargeClientEffectObjectTemplates = templates; }
	void setRechargeTimers(std::vector<RechargeTimer> const & rechargeTimers) { m_rechargeTimers = rechargeTimers; }
	void setInterrupts(std::vector<Interrupt> const & interrupts) { m_interrupts = interrupts; }

private:
	CrcString m_name;
	CrcString m_casterStartActivationClientEffectEvent;
	CrcString m_casterEndActivationClientEffectEvent;
	CrcString m_targetClientEffectEvent;
	float m_beamWidth = 0.0f;
	float m_range = 0.0f;
	float m_autoMoveRange = 0.0f;
	std::vector<std::shared_ptr<ObjectTemplate const>> m_chargeClientEffectObjectTemplates;
	std::vector<RechargeTimer> m_rechargeTimers;
	std::vector<Interrupt> m_interrupts;
};

#endif
