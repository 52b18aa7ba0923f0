#include "shared/ability/ProjectileAbilityActivationStrategyTemplate.h"

#include "shared/object/ObjectTemplate.h"

Tag const ProjectileAbilityActivationStrategyTemplate::cms_tag = makeTag("PROJ");

Tag ProjectileAbilityActivationStrategyTemplate::getTag() const
{
	return cms_tag;
}

void ProjectileAbilityActivationStrategyTemplate::setHardpoints(std::vector<CrcString> const & hardpoints)
{
	m_hardpoints.clear();
	for (CrcString const & hardpoint : hardpoints)
		if (!hardpoint.isEmpty())
			m_hardpoints.push_back(hardpoint);
}
