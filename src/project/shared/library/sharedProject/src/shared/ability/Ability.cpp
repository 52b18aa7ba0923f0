#include "shared/ability/Ability.h"

#include "shared/ability/AbilityTemplate.h"

Ability::Ability(std::shared_ptr<AbilityTemplate const> const & abilityTemplate) :
	m_template(abilityTemplate)
{
}
