/*
 * Declares the handler that PatchConnection registers under FileResponseMessage's type in its
 * shared handler map.
 */
#ifndef INCLUDED_FileResponseMessageHandler_H
#define INCLUDED_FileResponseMessageHandler_H

#include "shared/message/FileTransferMessages.h"
#include "shared/message/MessageHandler.h"

// The size of a file whose parts follow.
class FileResponseMessageHandler : public TypedMessageHandler<FileResponseMessage>
{
public:
	FileResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, FileResponseMessage const & message) override;
};

#endif
