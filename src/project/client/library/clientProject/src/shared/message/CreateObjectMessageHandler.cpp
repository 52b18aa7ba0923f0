/*
 * Reads a CreateObjectMessage straight from the reader, resolves its object template CRC to a
 * name, and fires CreateObjectEvent on the game connection with the id, that name, the transform
 * and the same reader.
 */
#include "shared/message/CreateObjectMessageHandler.h"

#include "shared/game/SessionEvents.h"

#include "shared/message/AssetName.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageValidator.h"

namespace CreateObjectMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

CreateObjectMessageHandler::CreateObjectMessageHandler() :
	ZoneMessageHandler("CreateObjectMessageHandler", &CreateObjectMessageHandlerNamespace::ms_validator)
{
}

void CreateObjectMessageHandler::handle(NetworkConnection & connection, MessageReader & reader)
{
	// Built here rather than by the typed base, which would not pass the reader on.
	CreateObjectMessage const message(reader);
	GameConnection * const game = GameConnection::from(connection);
	// Checked after the message is built: a read failure or a non-game connection stops before any
	// template lookup.
	if (reader.hasFailed() || !game)
		return;
	CrcString const templateName = AssetName::find(message.getObjectTemplateCrc(), "obt");
	if (!templateName.isEmpty())
		game->fire(CreateObjectEvent::get(), message.getNetworkId(), templateName, message.getTransform(), reader);
}
