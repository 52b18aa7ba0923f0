#include "shared/core/MainHandAbility.h"

#include "shared/ability/GetAbilityQuery.h"
#include "shared/ability/GetUnarmedAbilityQuery.h"
#include "shared/core/EquippedItemAbility.h"
#include "shared/object/Object.h"

CrcString const & getMainHandSlotName()
{
	static CrcString const s_name("mainhand");
	return s_name;
}

std::shared_ptr<Ability> getMainHandAbility(Object & object)
{
	CrcString abilityTemplateName;
	if (EquippedItemAbility::findEquippedItemAbility(object, getMainHandSlotName(), abilityTemplateName))
		return GetAbilityQuery::ask(object, abilityTemplateName, std::shared_ptr<Ability>());
	return GetUnarmedAbilityQuery::ask(object, std::shared_ptr<Ability>());
}
