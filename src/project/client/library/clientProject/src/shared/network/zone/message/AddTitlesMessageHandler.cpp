/*
 * Fires AddTitlesEvent with the message's titles on the object it names. An unknown object, or a
 * connection without a session, drops the message.
 */
#include "shared/network/zone/message/AddTitlesMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"

namespace AddTitlesMessageHandlerNamespace
{
	// Accepts every message; the typed base still drops one that is cut short.
	MessageValidatorTrue ms_validator;
}

AddTitlesMessageHandler::AddTitlesMessageHandler() :
	ZoneMessageHandler("AddTitlesMessageHandler", &AddTitlesMessageHandlerNamespace::ms_validator)
{
}

void AddTitlesMessageHandler::handleMessage(NetworkConnection & connection, AddTitlesMessage const & message)
{
	if (std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId()))
		AddTitlesEvent::fire(*object, message.getTitles());
}
