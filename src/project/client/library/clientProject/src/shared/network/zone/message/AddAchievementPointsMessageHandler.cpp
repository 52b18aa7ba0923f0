/*
 * Hands the points of an AddAchievementPointsMessage to the object with the message's id, as an
 * AddAchievementPointsEvent. An id the session does not know, or a connection without a session,
 * drops the message.
 */
#include "shared/network/zone/message/AddAchievementPointsMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"

namespace AddAchievementPointsMessageHandlerNamespace
{
	// Accepts every message; only the typed base's length check stands in the way.
	MessageValidatorTrue ms_validator;
}

AddAchievementPointsMessageHandler::AddAchievementPointsMessageHandler() :
	ZoneMessageHandler("AddAchievementPointsMessageHandler", &AddAchievementPointsMessageHandlerNamespace::ms_validator)
{
}

void AddAchievementPointsMessageHandler::handleMessage(NetworkConnection & connection, AddAchievementPointsMessage const & message)
{
	if (std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId()))
		AddAchievementPointsEvent::fire(*object, message.getPoints());
}
