#include "shared/ability/AbilityTemplate.h"

#include "shared/core/ErrorReporter.h"
#include "shared/object/ObjectTemplate.h"

AbilityTemplate::AbilityTemplate(CrcString const & name) :
	m_name(name)
{
}

std::shared_ptr<ObjectTemplate const> AbilityTemplate::getChargeClientEffectObjectTemplate(int const chargeLevel) const
{
	if (chargeLevel < 0 || chargeLevel >= getNumberOfChargeLevels())
	{
		WARNING(true, ("%s: Tried to get client effect object template for non-existent charge level %d", m_name.getString(), chargeLevel));
		return {};
	}
	return m_chargeClientEffectObjectTemplates[static_cast<size_t>(chargeLevel)];
}
