/*
 * Fills the item handlers' target from a connection and an object id, and reports whether the
 * object is usable.
 */
#include "shared/inventory/ItemHandlerTarget.h"

#include "shared/inventory/InventoryProperty.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"
#include "shared/object/Object.h"

bool ItemHandlerTarget::find(NetworkConnection & connection, uint32 const objectId)
{
	session = ZoneHandlerTargets::getSession(connection);
	// The object lookup needs the session, so a missing session leaves object null.
	object = session ? GetObjectByIdQuery::ask(*session, objectId) : nullptr;
	if (!object || !InventoryProperty::Handle(*object).isValid())
		return false;
	// Identity of the shared pointers decides this, not any property of the object.
	isPlayer = GetPlayerQuery::ask(*session) == object;
	return true;
}
