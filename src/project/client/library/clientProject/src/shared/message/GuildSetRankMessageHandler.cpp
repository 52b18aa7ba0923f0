/*
 * Writes a character's new guild rank onto its player property.
 */
#include "shared/message/GuildSetRankMessageHandler.h"

#include "shared/game/SessionCollaborators.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerProperty.h"
#include "shared/property/Property.h"

namespace GuildSetRankMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

GuildSetRankMessageHandler::GuildSetRankMessageHandler() :
	ZoneMessageHandler("GuildSetRankMessageHandler", &GuildSetRankMessageHandlerNamespace::ms_validator)
{
}

void GuildSetRankMessageHandler::handleMessage(NetworkConnection & connection, GuildSetRankMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	if (!object)
		return;
	// Unlike the guild-name handler, this leaves the guild name as it was and fires no event, so
	// listeners learn of the rank only by reading the property. An unknown object, or one without
	// the property, is ignored.
	if (std::shared_ptr<Property> const property = object->getProperty(PlayerProperty::getPropertyClassId()))
		PlayerProperty::setGuildRank(*property, message.getRank());
}
