#include "shared/network/zone/message/SetUiStateMessageHandler.h"

#include "shared/userInterface/UiStateRegistry.h"

#include "shared/message/MessageValidator.h"

namespace SetUiStateMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

SetUiStateMessageHandler::SetUiStateMessageHandler() :
	ZoneMessageHandler("SetUiStateMessageHandler", &SetUiStateMessageHandlerNamespace::ms_validator)
{
}

void SetUiStateMessageHandler::handleMessage(NetworkConnection &, SetUiStateMessage const & message)
{
	if (message.getStateIndex() == -1)
	{
		UiStateRegistry::setStateIndex(message.getStateName(), 1);
		UiStateRegistry::setStateIndex(message.getStateName(), 0);
	}
	else
		UiStateRegistry::setStateIndex(message.getStateName(), message.getStateIndex());
}
