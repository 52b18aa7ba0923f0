/*
 * Sets a named user-interface state in UiStateRegistry from a server message. apply is public and
 * static, so the same effect is available without a message or a handler instance.
 */
#include "shared/network/zone/message/SetUiStateMessageHandler.h"

#include "shared/window/GameWindow.h"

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
	apply(message.getStateName(), message.getStateIndex());
}

void SetUiStateMessageHandler::apply(CrcString const & name, int32 const index)
{
	// -1 is never stored as an index. Instead the state is set to 1 and then 0 under a GameWindow
	// save hold, so it ends at 0. Any other value, including -2, goes to the registry unchanged.
	if (index == -1)
	{
		// The hold lives until this block ends, so both sets happen while it exists.
		GameWindow::UiStateSaveHold const hold(name);
		UiStateRegistry::setStateIndex(name, 1);
		UiStateRegistry::setStateIndex(name, 0);
	}
	else
		UiStateRegistry::setStateIndex(name, index);
}
