/*
 * Holds an item's id and template and passes equip and unequip on to the template; an item without
 * a template changes nothing on its wearer.
 */
#include "shared/inventory/Item.h"

#include "shared/inventory/ItemTemplate.h"

Item::Item(UniqueId const & id, std::shared_ptr<ItemTemplate const> const & itemTemplate) :
	m_id(id),
	m_itemTemplate(itemTemplate)
{
}

UniqueId const & Item::getId() const
{
	return m_id;
}

std::shared_ptr<ItemTemplate const> const & Item::getItemTemplate() const
{
	return m_itemTemplate;
}

void Item::equip(Object & wearer) const
{
	if (m_itemTemplate)
		m_itemTemplate->equip(wearer);
}

void Item::unequip(Object & wearer) const
{
	if (m_itemTemplate)
		m_itemTemplate->unequip(wearer);
}
