/*
 * Handles the reply that announces a file: the file name and its size go out as the receivedFile
 * event on the owner of the game connection it arrived on.
 */
#include "shared/network/FileResponseMessageHandler.h"

#include "shared/message/MessageValidator.h"
#include "shared/network/PatchConnection.h"

namespace FileResponseMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

FileResponseMessageHandler::FileResponseMessageHandler() :
	TypedMessageHandler<FileResponseMessage>("FileResponseMessageHandler", &FileResponseMessageHandlerNamespace::ms_validator)
{
}

void FileResponseMessageHandler::handleMessage(NetworkConnection & connection, FileResponseMessage const & message)
{
	GameConnection * const gameConnection = GameConnection::from(connection);
	// Any other kind of connection drops the reply.
	if (gameConnection)
		gameConnection->fire(PatchConnection::Events::receivedFile(), message.getFileName(), message.getFileSize());
}
