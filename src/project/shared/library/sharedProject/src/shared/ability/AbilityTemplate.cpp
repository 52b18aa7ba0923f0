#include "shared/ability/AbilityTemplate.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/object/ObjectTemplate.h"

namespace AbilityTemplateNamespace
{
	char const * const cs_interruptTypeNames[] = {"AIT_invalid", "AIT_damage", "AIT_movement", "AIT_abilityCast", "AIT_explicit"};
	char const * const cs_interruptStageNames[] = {"AIS_invalid", "AIS_activation", "AIS_charge"};

	template <size_t Count>
	char const * getInterruptName(char const * const (&names)[Count], int32 const value)
	{
		return value > 0 && static_cast<size_t>(value) < Count ? names[value] : names[0];
	}

	template <size_t Count>
	int32 findInterruptName(char const * const (&names)[Count], char const * const name)
	{
		for (size_t value = 0; value < Count; ++value)
			if (name && StringUtilities::compareNoCase(names[value], name) == 0)
				return static_cast<int32>(value);
		return 0;
	}
}

using namespace AbilityTemplateNamespace;

char const * getAbilityInterruptTypeName(AbilityInterruptType const type)
{
	return getInterruptName(cs_interruptTypeNames, type);
}

char const * getAbilityInterruptStageName(AbilityInterruptStage const stage)
{
	return getInterruptName(cs_interruptStageNames, stage);
}

AbilityInterruptType findAbilityInterruptType(char const * const name)
{
	return static_cast<AbilityInterruptType>(findInterruptName(cs_interruptTypeNames, name));
}

AbilityInterruptStage findAbilityInterruptStage(char const * const name)
{
	return static_cast<AbilityInterruptStage>(findInterruptName(cs_interruptStageNames, name));
}

// ======================================================================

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

float AbilityTemplate::getInterruptChance(AbilityInterruptType const type, AbilityInterruptStage const stage) const
{
	for (Interrupt const & interrupt : m_interrupts)
		if (interrupt.type == type && interrupt.stage == stage)
			return interrupt.chance;
	return 0.0f;
}
