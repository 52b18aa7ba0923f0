#include "shared/interaction/UseObjectCompleteMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/QuestCollaborators.h"
#include "shared/object/Object.h"
#include "shared/message/MessageValidator.h"

namespace UseObjectCompleteMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

UseObjectCompleteMessageHandler::UseObjectCompleteMessageHandler() :
	ZoneMessageHandler("UseObjectCompleteMessageHandler", &UseObjectCompleteMessageHandlerNamespace::ms_validator)
{
}

bool UseObjectCompleteMessageHandler::namesObjects() const
{
	return true;
}

void UseObjectCompleteMessageHandler::appendObjectIds(MessageReader & reader, std::vector<uint32> & objectIds) const
{
	UseObjectCompleteMessage const message(reader);
	objectIds.push_back(message.getUserId());
	objectIds.push_back(message.getUsableId());
}

void UseObjectCompleteMessageHandler::handleMessage(NetworkConnection & connection, UseObjectCompleteMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	if (!session)
		return;
	std::shared_ptr<PropertyTemplate const> const usable = ZoneHandlerTargets::findUsablePropertyTemplate(message.getObjectTemplateCrc());
	if (!usable)
		return;
	std::shared_ptr<Object> const user = ZoneHandlerTargets::findObject(connection, message.getUserId());
	std::shared_ptr<Object> const usableObject = ZoneHandlerTargets::findObject(connection, message.getUsableId());
	ClientUsablePropertyTemplate::completeUse(*usable, user, usableObject, message.getConditionIndex());
}
