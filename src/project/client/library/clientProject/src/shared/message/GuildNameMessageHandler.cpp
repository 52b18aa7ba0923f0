/*
 * Stores a character's guild name and rank on its player property, then fires
 * "GuildStatusUpdateEvent" on that object.
 */
#include "shared/message/GuildNameMessageHandler.h"

#include "shared/game/SessionCollaborators.h"
#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerProperty.h"
#include "shared/property/Property.h"

namespace GuildNameMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

GuildNameMessageHandler::GuildNameMessageHandler() :
	ZoneMessageHandler("GuildNameMessageHandler", &GuildNameMessageHandlerNamespace::ms_validator)
{
}

void GuildNameMessageHandler::handleMessage(NetworkConnection & connection, GuildNameMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	if (!object)
		return;
	// The property is looked up by its class id. An object without it stops here, with nothing
	// stored or fired.
	std::shared_ptr<Property> const property = object->getProperty(PlayerProperty::getPropertyClassId());
	if (!property)
		return;
	// Both values are written before the event, so its listeners can read the new name and rank
	// from the property as well as from the event's arguments.
	PlayerProperty::setGuildName(*property, message.getGuildName());
	PlayerProperty::setGuildRank(*property, message.getRank());
	GuildStatusUpdateEvent::get().fire(*object, message.getGuildName(), message.getRank());
}
