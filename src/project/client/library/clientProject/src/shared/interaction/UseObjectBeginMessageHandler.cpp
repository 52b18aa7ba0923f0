#include "shared/interaction/UseObjectBeginMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/QuestCollaborators.h"
#include "shared/game/SessionEvents.h"
#include "shared/object/Object.h"
#include "shared/message/MessageValidator.h"

namespace UseObjectBeginMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

UseObjectBeginMessageHandler::UseObjectBeginMessageHandler() :
	ZoneMessageHandler("UseObjectBeginMessageHandler", &UseObjectBeginMessageHandlerNamespace::ms_validator)
{
}

bool UseObjectBeginMessageHandler::namesObjects() const
{
	return true;
}

void UseObjectBeginMessageHandler::appendObjectIds(MessageReader & reader, std::vector<uint32> & objectIds) const
{
	UseObjectBeginMessage const message(reader);
	objectIds.push_back(message.getUserId());
	objectIds.push_back(message.getUsableId());
}

void UseObjectBeginMessageHandler::handleMessage(NetworkConnection & connection, UseObjectBeginMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	if (!session)
		return;
	std::shared_ptr<PropertyTemplate const> const usable = ZoneHandlerTargets::findUsablePropertyTemplate(message.getObjectTemplateCrc());
	if (!usable)
		return;
	std::shared_ptr<Object> const user = ZoneHandlerTargets::findObject(connection, message.getUserId());
	std::shared_ptr<Object> const usableObject = ZoneHandlerTargets::findObject(connection, message.getUsableId());
	UsablePropertyTemplate::beginUse(*usable, user, usableObject, message.getConditionIndex());
	SetUsableDataEvent::get().fire(*session, message.getConditionIndex(), message.getUserId(), message.getUsableId());
}
