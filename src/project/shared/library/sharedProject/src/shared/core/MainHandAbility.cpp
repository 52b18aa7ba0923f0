/*
 * Picks the ability an object attacks with. It looks at the item in the object's main-hand slot
 * and then asks the object's ability query or its unarmed query.
 */
#include "shared/core/MainHandAbility.h"

#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/GetAbilityQuery.h"
#include "shared/ability/GetUnarmedAbilityQuery.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/object/Object.h"

CrcString const & getMainHandSlotName()
{
	// The name is built on the first call, and every caller after that gets the same object.
	static CrcString const s_name("mainhand");
	return s_name;
}

std::shared_ptr<Ability> getMainHandAbility(Object & object)
{
	std::shared_ptr<Item> const item = InventoryProperty::Handle(object).getEquippedItem(getMainHandSlotName());
	// With nothing in the main hand, the unarmed query decides the result.
	if (!item)
		return GetUnarmedAbilityQuery::ask(object, std::shared_ptr<Ability>());
	std::shared_ptr<ItemTemplate const> const & itemTemplate = item->getItemTemplate();
	// An item with no template, or a template with no equipped ability, still asks
	// GetAbilityQuery, but with an empty name.
	std::shared_ptr<AbilityTemplate const> const abilityTemplate = itemTemplate ? itemTemplate->getEquippedAbilityTemplate() : nullptr;
	return GetAbilityQuery::ask(object, abilityTemplate ? abilityTemplate->getName() : CrcString(), std::shared_ptr<Ability>());
}
