/*
 * Implements the lookups and shared fight steps that the zone handlers build on. Every lookup goes
 * through getSession, so a connection without a session model yields nothing, and objects and the
 * player are then asked of the session by query. applyDamage and applyHeal take the value queries
 * and the events to fire as function pointers, so health and mana run through the same code.
 */
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/PlayerSessionEvents.h"
#include "shared/game/SessionEvents.h"
#include "shared/core/NotifyTable.h"
#include "shared/network/GameConnection.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/property/AddOverheadTextEvent.h"

#include "shared/core/FormattedString.h"
#include "shared/file/FileSystem.h"
#include "shared/object/Object.h"

namespace ZoneHandlerTargetsNamespace
{
	char const * const cms_unnamedRefusalNoticeName = "unnamed_result";
}

CrcString ZoneHandlerTargets::getRefusalNoticeName(uint32 const resultCode)
{
	CrcString const & name = NotifyTable::getEntry(resultCode).name;
	return name.isEmpty() ? CrcString(ZoneHandlerTargetsNamespace::cms_unnamedRefusalNoticeName) : name;
}

CrcString ZoneHandlerTargets::getResultNoticeName(uint32 const resultCode)
{
	return resultCode == 0 ? CrcString() : getRefusalNoticeName(resultCode);
}

EventContextOwner * ZoneHandlerTargets::getSession(NetworkConnection & connection)
{
	GameConnection * const game = GameConnection::from(connection);
	return game ? game->getOwner().get() : nullptr;
}

std::shared_ptr<Object> ZoneHandlerTargets::findObject(NetworkConnection & connection, uint32 const networkId)
{
	EventContextOwner * const session = getSession(connection);
	return session ? GetObjectByIdQuery::ask(*session, networkId) : nullptr;
}

std::shared_ptr<Object> ZoneHandlerTargets::findPlayer(NetworkConnection & connection)
{
	EventContextOwner * const session = getSession(connection);
	return session ? GetPlayerQuery::ask(*session) : nullptr;
}

bool ZoneHandlerTargets::findObjectAndFile(NetworkConnection & connection, uint32 const networkId, uint32 const fileNameCrc, char const * const extension, std::shared_ptr<Object> & object, CrcString & fileName)
{
	object = findObject(connection, networkId);
	// The check short-circuits. With no object, the file is not looked up and fileName is left
	// untouched. With an object but no file, object stays set while false is returned.
	return object && FileSystem::findFileNameByCrc(fileNameCrc, extension, fileName);
}

std::string ZoneHandlerTargets::formatAmount(float const amount)
{
	char text[8];
	// %0.f rounds to a whole number: 99.7 gives "100" and 0.4 gives "0".
	return FormattedString<8>::sprintf(text, "%0.f", static_cast<double>(amount));
}

void ZoneHandlerTargets::applyDamage(NetworkConnection & connection, uint32 const targetId, float const amount, uint32 const sourceId, bool const critical, FireDamage const fireDamage, uint32 const plainStyleId, uint32 const criticalStyleId)
{
	EventContextOwner * const session = getSession(connection);
	std::shared_ptr<Object> const target = session ? GetObjectByIdQuery::ask(*session, targetId) : nullptr;
	if (!target)
		return;
	fireDamage(*target, amount, sourceId);
	// A zero or negative hit shows no number, but the damage event above and the session event
	// below still fire.
	if (amount > 0.0f)
		AddOverheadTextEvent::fire(*target, critical ? criticalStyleId : plainStyleId, formatAmount(amount));
	if (critical)
		PlayClientEffectEventEvent::fire(*target, GetObjectByIdQuery::ask(*session, sourceId), criticalStyleId);
	ObjectTookDamageEvent::fire(*session, targetId);
}

void ZoneHandlerTargets::applyHeal(NetworkConnection & connection, uint32 const objectId, float const amount, AskValue const askCurrent, AskValue const askMaximum, uint32 const styleId, uint32 const effectId, FireHeal const fireHeal)
{
	std::shared_ptr<Object> const object = findObject(connection, objectId);
	if (!object)
		return;
	float const current = askCurrent(*object, 0.0f);
	float const maximum = askMaximum(*object, 0.0f);
	// With current 80 and maximum 100, a heal of 30 shows 20 and a heal of 10 shows 10. At full
	// health, 100 + 10 > 100 gives 0, so nothing happens.
	float const shown = current + amount > maximum ? maximum - current : amount;
	// Because the comparison is negated, a NaN result also stops here.
	if (!(shown > 0.0f))
		return;
	AddOverheadTextEvent::fire(*object, styleId, formatAmount(shown));
	if (effectId != 0)
		PlayClientEffectEventEvent::fire(*object, nullptr, effectId);
	fireHeal(*object, amount);
}
