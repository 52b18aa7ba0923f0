/*
 * Handles a file part on a patch connection by firing receivedFilePart on the connection's owner
 * with the part's file name, index and bytes.
 */
#include "shared/network/FilePartMessageHandler.h"

#include "shared/message/MessageValidator.h"
#include "shared/network/PatchConnection.h"

namespace FilePartMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

FilePartMessageHandler::FilePartMessageHandler() :
	TypedMessageHandler<FilePartMessage>("FilePartMessageHandler", &FilePartMessageHandlerNamespace::ms_validator)
{
}

void FilePartMessageHandler::handleMessage(NetworkConnection & connection, FilePartMessage const & message)
{
	GameConnection * const gameConnection = GameConnection::from(connection);
	if (!gameConnection)
		return;
	// This is a reference into the message, so the pointer fired below is valid only as long as
	// the message is. The byte count is narrowed to uint32.
	std::vector<uint8> const & data = message.getData();
	gameConnection->fire(PatchConnection::Events::receivedFilePart(), message.getFileName(), message.getPartIndex(), data.data(), static_cast<uint32>(data.size()));
}
