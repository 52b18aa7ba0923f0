/*
 * Records a kill on a known object by firing AddKillEvent on it. For the local player, it then
 * looks up the new kill count in its player template's kill messages. A matching entry is shown as
 * a system message.
 */
#include "shared/message/AddKillMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerPropertyTemplate.h"
#include "shared/property/PropertyTemplate.h"

namespace AddKillMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AddKillMessageHandler::AddKillMessageHandler() :
	ZoneMessageHandler("AddKillMessageHandler", &AddKillMessageHandlerNamespace::ms_validator)
{
}

void AddKillMessageHandler::handleMessage(NetworkConnection & connection, AddKillMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	std::shared_ptr<Object> const object = session ? GetObjectByIdQuery::ask(*session, message.getObjectId()) : nullptr;
	if (!object)
		return;
	AddKillEvent::fire(*object);
	// Kills of any other object stop after the event.
	if (GetPlayerQuery::ask(*session) != object)
		return;
	// The count is read after the event has fired, with 0 as the default. For example, with 10
	// kills and a map holding texts for 5 and 10, the text for 10 is shown.
	int32 const kills = GetKillsQuery::ask(*object, 0);
	std::shared_ptr<PropertyTemplate const> const playerTemplate = PlayerPropertyTemplate::find(*object);
	// Without a player template there is no text map, and no notice.
	if (!playerTemplate)
		return;
	std::map<int32, std::string> const & texts = PlayerPropertyTemplate::getKillMessages(*playerTemplate);
	std::map<int32, std::string>::const_iterator const text = texts.find(kills);
	if (text != texts.end())
		SystemMessageEvent::fire(*session, text->second, true, false);
}
