#ifndef INCLUDED_ItemSetTable_H
#define INCLUDED_ItemSetTable_H

#include "shared/core/Types.h"

#include <map>
#include <memory>
#include <set>

class AbilityEffectTemplate;
class ItemSet;
class Object;

// Which sets each item template belongs to, from "system/item_set_table.xml" (form "ISTB"
// holding chunk "0000" of item set file names), and the set effects an equipment earns.
// Empty until the ProjectInitializeChain has run.
class ItemSetTable
{
public:
	static char const * const cms_fileName;

	// One entry per earned effect template, with the set that earned it first.
	typedef std::map<std::shared_ptr<AbilityEffectTemplate const>, std::shared_ptr<ItemSet const>> SetAbilityEffects;
	// The CRCs of the file names of the equipped item templates.
	typedef std::set<uint32> EquippedItems;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both "ItemSetTable".
	static void install();

	// Adds the effects the equipment earns; a template already in the map keeps its set.
	static void getSetAbilityEffects(EquippedItems const & equipped, SetAbilityEffects & effects);
	// Removes the object's set effects no longer earned and adds the earned ones it lacks; the
	// client adds through "AddAbilityEffectEvent", the server through the effect interface.
	static void updateSetAbilityEffects(Object & object, EquippedItems const & equipped, bool client);

private:
	static void load();
	static void remove();
};

#endif
