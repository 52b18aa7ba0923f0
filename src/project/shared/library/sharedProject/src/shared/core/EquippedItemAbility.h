#ifndef INCLUDED_EquippedItemAbility_H
#define INCLUDED_EquippedItemAbility_H

#include "shared/core/CrcString.h"

class Object;

// What the game library needs of an object's inventory: whether an item is equipped in a slot
// and the name of the ability template of that item's template. The inventory installs the
// implementation; without one no object has an equipped item.
class EquippedItemAbility
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		// True when an item is equipped in the slot; then the name of its template's ability
		// template (empty when it has none).
		virtual bool findEquippedItemAbility(Object & object, CrcString const & slotName, CrcString & abilityTemplateName) = 0;
	};

	// The implementation belongs to the caller; null uninstalls it.
	static void install(Implementation * implementation);
	static bool findEquippedItemAbility(Object & object, CrcString const & slotName, CrcString & abilityTemplateName);
};

#endif
