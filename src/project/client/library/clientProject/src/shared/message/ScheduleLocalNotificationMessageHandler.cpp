/*
 * Hands each ScheduleLocalNotificationMessage straight to ClientBridge::addLocalNotification; no
 * object or player is looked up, so the connection goes unused and every message reaches the
 * bridge.
 */
#include "shared/message/ScheduleLocalNotificationMessageHandler.h"

#include "shared/core/ClientBridge.h"

#include "shared/message/MessageValidator.h"

namespace ScheduleLocalNotificationMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ScheduleLocalNotificationMessageHandler::ScheduleLocalNotificationMessageHandler() :
	ZoneMessageHandler("ScheduleLocalNotificationMessageHandler", &ScheduleLocalNotificationMessageHandlerNamespace::ms_validator)
{
}

void ScheduleLocalNotificationMessageHandler::handleMessage(NetworkConnection &, ScheduleLocalNotificationMessage const & message)
{
	// The id is narrowed to int32 for the bridge.
	ClientBridge::addLocalNotification(static_cast<int32>(message.getNotificationId()), message.getText(), message.getDelay());
}
