/*
 * Binds the damage base to the "MDAM" tag and version "0000". One constant serves both the reading
 * constructor and getVersion, so what write emits is what the constructor accepts. install
 * registers the kind with the factory.
 */
#include "shared/ability/abilityAction/ManaDamageAbilityAction.h"

#include "shared/ability/abilityAction/AbilityActionFactory.h"

namespace ManaDamageAbilityActionNamespace
{
	Tag const cs_mdamVersion = makeTag("0000");
}

using namespace ManaDamageAbilityActionNamespace;

Tag const ManaDamageAbilityAction::cms_tag = makeTag("MDAM");
char const * const ManaDamageAbilityAction::cms_className = "ManaDamageAbilityAction";

void ManaDamageAbilityAction::install()
{
	AbilityActionFactory::installKind<ManaDamageAbilityAction>();
}

ManaDamageAbilityAction::ManaDamageAbilityAction() = default;

// The base reads the flags and formulas under this tag and version.
ManaDamageAbilityAction::ManaDamageAbilityAction(DataFileReadInterface & reader) :
	DamageAbilityAction(cms_tag, cs_mdamVersion, reader)
{
}

Tag ManaDamageAbilityAction::getTag() const
{
	return cms_tag;
}

char const * ManaDamageAbilityAction::getName() const
{
	return cms_className;
}

Tag ManaDamageAbilityAction::getVersion() const
{
	return cs_mdamVersion;
}
