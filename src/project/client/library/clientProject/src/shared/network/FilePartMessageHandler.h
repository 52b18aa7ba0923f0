/*
 * Declares the handler that a patch connection registers for file parts; it acts only when the
 * connection is a GameConnection.
 */
#ifndef INCLUDED_FilePartMessageHandler_H
#define INCLUDED_FilePartMessageHandler_H

#include "shared/message/FileTransferMessages.h"
#include "shared/message/MessageHandler.h"

// One part of a file being downloaded.
class FilePartMessageHandler : public TypedMessageHandler<FilePartMessage>
{
public:
	FilePartMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, FilePartMessage const & message) override;
};

#endif
