#ifndef INCLUDED_Item_H
#define INCLUDED_Item_H

#include "shared/random/UniqueId.h"

#include <memory>

class ItemTemplate;
class Object;

// One item a character owns: the id the zone server gave it and its template, which it
// keeps alive. Always owned through a shared pointer (ItemTemplate::createItem).
class Item
{
public:
	Item(UniqueId const & id, std::shared_ptr<ItemTemplate const> const & itemTemplate);

	UniqueId const & getId() const;
	std::shared_ptr<ItemTemplate const> const & getItemTemplate() const;
	// The template's equip and removal events on the wearer; none without a template.
	void equip(Object & wearer) const;
	void unequip(Object & wearer) const;

private:
	UniqueId m_id;
	std::shared_ptr<ItemTemplate const> m_itemTemplate;
};

#endif
