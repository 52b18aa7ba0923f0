/*
 * Binds the damage base to the "DAMA" tag and version "0005". The same version constant feeds both
 * the reading constructor and getVersion, so what write emits is what the constructor accepts.
 * install registers the kind with the factory.
 */
#include "shared/ability/abilityAction/HealthDamageAbilityAction.h"

#include "shared/ability/abilityAction/AbilityActionFactory.h"

namespace HealthDamageAbilityActionNamespace
{
	Tag const cs_damaVersion = makeTag("0005");
}

using namespace HealthDamageAbilityActionNamespace;

Tag const HealthDamageAbilityAction::cms_tag = makeTag("DAMA");
char const * const HealthDamageAbilityAction::cms_className = "HealthDamageAbilityAction";

void HealthDamageAbilityAction::install()
{
	AbilityActionFactory::installKind<HealthDamageAbilityAction>();
}

HealthDamageAbilityAction::HealthDamageAbilityAction() = default;

// Passes the tag and version to the base, which does all of the reading.
HealthDamageAbilityAction::HealthDamageAbilityAction(DataFileReadInterface & reader) :
	DamageAbilityAction(cms_tag, cs_damaVersion, reader)
{
}

Tag HealthDamageAbilityAction::getTag() const
{
	return cms_tag;
}

char const * HealthDamageAbilityAction::getName() const
{
	return cms_className;
}

Tag HealthDamageAbilityAction::getVersion() const
{
	return cs_damaVersion;
}
