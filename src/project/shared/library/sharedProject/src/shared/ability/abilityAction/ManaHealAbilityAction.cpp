/*
 * Binds the heal base to the "MHEL" tag and version "0000". One constant serves both the reading
 * constructor and getVersion, so written files read back under the same version. install registers
 * the kind with the factory.
 */
#include "shared/ability/abilityAction/ManaHealAbilityAction.h"

#include "shared/ability/abilityAction/AbilityActionFactory.h"

namespace ManaHealAbilityActionNamespace
{
	Tag const cs_mhelVersion = makeTag("0000");
}

using namespace ManaHealAbilityActionNamespace;

Tag const ManaHealAbilityAction::cms_tag = makeTag("MHEL");
char const * const ManaHealAbilityAction::cms_className = "ManaHealAbilityAction";

void ManaHealAbilityAction::install()
{
	AbilityActionFactory::installKind<ManaHealAbilityAction>();
}

ManaHealAbilityAction::ManaHealAbilityAction() = default;

// The base reads the formulas under this tag and version.
ManaHealAbilityAction::ManaHealAbilityAction(DataFileReadInterface & reader) :
	HealAbilityAction(cms_tag, cs_mhelVersion, reader)
{
}

Tag ManaHealAbilityAction::getTag() const
{
	return cms_tag;
}

char const * ManaHealAbilityAction::getName() const
{
	return cms_className;
}

Tag ManaHealAbilityAction::getVersion() const
{
	return cs_mhelVersion;
}
