/*
 * Fires SetTeamEvent with the team name from the message on the object the message names, resolved
 * through the connection; an object the connection cannot find drops the message.
 */
#include "shared/message/SetTeamMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/ObjectStateEvents.h"

namespace SetTeamMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

SetTeamMessageHandler::SetTeamMessageHandler() :
	ZoneMessageHandler("SetTeamMessageHandler", &SetTeamMessageHandlerNamespace::ms_validator)
{
}

void SetTeamMessageHandler::handleMessage(NetworkConnection & connection, SetTeamMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	if (!object)
		return;
	SetTeamEvent::fire(*object, message.getTeamName());
}
