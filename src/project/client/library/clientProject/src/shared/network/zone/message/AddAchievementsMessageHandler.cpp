/*
 * Fires AddAchievementsEvent with the message's list on the object the message names, then plays
 * one client effect for the list's first entry. An unknown object drops the message.
 */
#include "shared/network/zone/message/AddAchievementsMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/AchievementTable.h"
#include "shared/player/PlayerEvents.h"

namespace AddAchievementsMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AddAchievementsMessageHandler::AddAchievementsMessageHandler() :
	ZoneMessageHandler("AddAchievementsMessageHandler", &AddAchievementsMessageHandlerNamespace::ms_validator)
{
}

void AddAchievementsMessageHandler::handleMessage(NetworkConnection & connection, AddAchievementsMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	if (!object)
		return;
	// Nothing in the client hands anything back.
	AchievementGrantResults results;
	AddAchievementsEvent::fire(*object, message.getAchievements(), results);
	// An empty list still fires the event but plays no effect, so front() is never called on it.
	if (!message.getAchievements().empty())
		PlayClientEffectEventEvent::fire(*object, nullptr, AchievementTable::getGrantClientEffectEvent(message.getAchievements().front()));
}
