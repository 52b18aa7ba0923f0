#include "shared/ai/AiEngagedMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/PropertyCollaborators.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace AiEngagedMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AiEngagedMessageHandler::AiEngagedMessageHandler() :
	ZoneMessageHandler("AiEngagedMessageHandler", &AiEngagedMessageHandlerNamespace::ms_validator)
{
}

void AiEngagedMessageHandler::handleMessage(NetworkConnection & connection, AiEngagedMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, static_cast<uint32>(message.getObjectId()));
	if (!object)
		return;
	if (std::shared_ptr<Property> const property = object->getProperty(SessionPropertyIds::getAiBehaviorProperty()))
		AiBehaviorProperty::setEngaged(*property, message.getEngaged());
}
