#ifndef INCLUDED_AbilityTemplate_H
#define INCLUDED_AbilityTemplate_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>
#include <vector>

class ObjectTemplate;

// An ability's data file ("abt"), as far as the client reads it: the client-effect events it
// plays on its caster and its target, its ranges, its beam width and, per charge level, the
// client-effect object shown while the caster charges that level. Reading the file and the
// rule data belong to the ability rules; until they exist the fields are set by whoever builds
// the template.
class AbilityTemplate
{
public:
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

	void setCasterStartActivationClientEffectEvent(CrcString const & name) { m_casterStartActivationClientEffectEvent = name; }
	void setCasterEndActivationClientEffectEvent(CrcString const & name) { m_casterEndActivationClientEffectEvent = name; }
	void setTargetClientEffectEvent(CrcString const & name) { m_targetClientEffectEvent = name; }
	void setBeamWidth(float const beamWidth) { m_beamWidth = beamWidth; }
	void setRange(float const range) { m_range = range; }
	void setAutoMoveRange(float const autoMoveRange) { m_autoMoveRange = autoMoveRange; }
	// One entry per charge level, from level 0; an entry may be empty.
	void setChargeClientEffectObjectTemplates(std::vector<std::shared_ptr<ObjectTemplate const>> const & templates) { m_chargeClientEffectObjectTemplates = templates; }

private:
	CrcString m_name;
	CrcString m_casterStartActivationClientEffectEvent;
	CrcString m_casterEndActivationClientEffectEvent;
	CrcString m_targetClientEffectEvent;
	float m_beamWidth = 0.0f;
	float m_range = 0.0f;
	float m_autoMoveRange = 0.0f;
	std::vector<std::shared_ptr<ObjectTemplate const>> m_chargeClientEffectObjectTemplates;
};

#endif
