#ifndef INCLUDED_ZoneHandlerTargets_H
#define INCLUDED_ZoneHandlerTargets_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"

#include <memory>
#include <string>

class NetworkConnection;
class Object;

// What the zone handlers act on and share: the session model that owns the connection, an
// object of the session found by its network id, the session's local player, the floating
// number texts and the fight rules that health and mana have in common. A handler whose
// target is missing does nothing.
namespace ZoneHandlerTargets
{
	// Null for a connection that is no game connection, or one without an owner.
	EventContextOwner * getSession(NetworkConnection & connection);
	// Empty when the session does not know the id.
	std::shared_ptr<Object> findObject(NetworkConnection & connection, uint32 networkId);
	// Empty when the session has no player.
	std::shared_ptr<Object> findPlayer(NetworkConnection & connection);
	// The object of the id and the name of the file whose CRC the server sent (a file of the
	// extension); false, with the name left alone, when either is unknown.
	bool findObjectAndFile(NetworkConnection & connection, uint32 networkId, uint32 fileNameCrc, char const * extension, std::shared_ptr<Object> & object, CrcString & fileName);

	// The notice of a refused request: the notify-table entry of the result code. An entry whose
	// name is empty (the table's default for an unknown code may be) gives a fixed name that the
	// table does not hold, whose notice is the default one, so that a refusal never reads as
	// success.
	CrcString getRefusalNoticeName(uint32 resultCode);
	// Empty for the success code 0, else the refusal's notice.
	CrcString getResultNoticeName(uint32 resultCode);

	// The amount rounded to a whole number ("%0.f"), cut to six characters.
	std::string formatAmount(float amount);

	typedef void (*FireDamage)(EventContextOwner & object, float amount, uint32 sourceId);
	typedef float (*AskValue)(EventContextOwner & object, float defaultAnswer);
	typedef void (*FireHeal)(EventContextOwner & object, float amount);

	// The damage event on a known target, its number over it in the plain or the critical style
	// when above 0, the critical style's effect with the source as context when critical, and
	// "ObjectTookDamageEvent" on the session.
	void applyDamage(NetworkConnection & connection, uint32 targetId, float amount, uint32 sourceId, bool critical, FireDamage fireDamage, uint32 plainStyleId, uint32 criticalStyleId);
	// What the heal adds below the maximum, shown in the style (with the effect of the same id
	// when effectId is not 0), then the heal event with the full amount; nothing when it adds
	// nothing.
	void applyHeal(NetworkConnection & connection, uint32 objectId, float amount, AskValue askCurrent, AskValue askMaximum, uint32 styleId, uint32 effectId, FireHeal fireHeal);
}

#endif
