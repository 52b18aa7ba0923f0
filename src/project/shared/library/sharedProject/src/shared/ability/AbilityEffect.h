#ifndef INCLUDED_AbilityEffect_H
#define INCLUDED_AbilityEffect_H

#include "shared/time/Timer.h"

#include <memory>

class AbilityEffectTemplate;
class Object;

// One ability effect on an object: its template, its duration timer (expiring after the
// template's duration), its tick timer and the client effect shown for it, held weakly.
class AbilityEffect
{
public:
	explicit AbilityEffect(std::shared_ptr<AbilityEffectTemplate const> const & effectTemplate);

	std::shared_ptr<AbilityEffectTemplate const> const & getTemplate() const { return m_template; }
	Timer & getDurationTimer() { return m_durationTimer; }
	Timer const & getDurationTimer() const { return m_durationTimer; }
	Timer & getTickTimer() { return m_tickTimer; }
	std::weak_ptr<Object> const & getClientEffectObject() const { return m_clientEffectObject; }
	void setClientEffectObject(std::weak_ptr<Object> const & clientEffectObject) { m_clientEffectObject = clientEffectObject; }

private:
	std::shared_ptr<AbilityEffectTemplate const> m_template;
	Timer m_durationTimer;
	Timer m_tickTimer;
	std::weak_ptr<Object> m_clientEffectObject;
};

#endif
