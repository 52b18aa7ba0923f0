#include "shared/ability/AbilityEffect.h"

#include "shared/ability/AbilityEffectTemplate.h"

AbilityEffect::AbilityEffect(std::shared_ptr<AbilityEffectTemplate const> const & effectTemplate) :
	m_template(effectTemplate),
	m_durationTimer(effectTemplate ? effectTemplate->getDuration() : 0.0f),
	m_tickTimer(),
	m_clientEffectObject()
{
}
