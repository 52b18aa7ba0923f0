/*
 * Binds the heal base to the "HEAL" tag and version "0001". One constant feeds both the reading
 * constructor and getVersion, so written files read back under the same version. install registers
 * the kind with the factory.
 */
#include "shared/ability/abilityAction/HealthHealAbilityAction.h"

#include "shared/ability/abilityAction/AbilityActionFactory.h"

namespace HealthHealAbilityActionNamespace
{
	Tag const cs_healVersion = makeTag("0001");
}

using namespace HealthHealAbilityActionNamespace;

Tag const HealthHealAbilityAction::cms_tag = makeTag("HEAL");
char const * const HealthHealAbilityAction::cms_className = "HealthHealAbilityAction";

void HealthHealAbilityAction::install()
{
	AbilityActionFactory::installKind<HealthHealAbilityAction>();
}

HealthHealAbilityAction::HealthHealAbilityAction() = default;

// The base reads the formulas under this tag and version.
HealthHealAbilityAction::HealthHealAbilityAction(DataFileReadInterface & reader) :
	HealAbilityAction(cms_tag, cs_healVersion, reader)
{
}

Tag HealthHealAbilityAction::getTag() const
{
	return cms_tag;
}

char const * HealthHealAbilityAction::getName() const
{
	return cms_className;
}

Tag HealthHealAbilityAction::getVersion() const
{
	return cs_healVersion;
}
