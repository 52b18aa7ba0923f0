/*
 * Applies an avatar-page customisation to the object the message names: every key and value in it
 * becomes one SetAvatarPageCustomizationEvent on that object, in the order the container yields
 * them.
 */
#include "shared/message/SetAvatarPageCustomizationMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"
#include "shared/object/Object.h"

#include "shared/message/MessageValidator.h"

namespace SetAvatarPageCustomizationMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

SetAvatarPageCustomizationMessageHandler::SetAvatarPageCustomizationMessageHandler() :
	ZoneMessageHandler("SetAvatarPageCustomizationMessageHandler", &SetAvatarPageCustomizationMessageHandlerNamespace::ms_validator)
{
}

void SetAvatarPageCustomizationMessageHandler::handleMessage(NetworkConnection & connection, SetAvatarPageCustomizationMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	if (!object)
		return;
	// An empty customisation fires nothing; a missing object drops the whole message before any
	// entry fires.
	for (auto const & [key, value] : message.getCustomization())
		SetAvatarPageCustomizationEvent::fire(*object, key, value);
}
