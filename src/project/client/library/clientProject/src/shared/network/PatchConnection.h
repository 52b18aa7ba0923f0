#ifndef INCLUDED_PatchConnection_H
#define INCLUDED_PatchConnection_H

#include "shared/network/GameConnection.h"

class CrcString;

// The connection to a patch server. The patch window asks for files and their parts; this
// connection turns the two kinds of answer into events on its owner. Nothing is encrypted.
class PatchConnection : public GameConnection
{
public:
	struct Events
	{
		// (file name, part index, bytes, byte count); the bytes are valid only during the event.
		static EventType<CrcString const &, int32, uint8 const *, uint32> const & receivedFilePart();
		// (file name, file size)
		static EventType<CrcString const &, int32> const & receivedFile();
	};

	static MessageHandlerMap & getHandlerMap();

	explicit PatchConnection(std::shared_ptr<EventContextOwner> const & owner);
	~PatchConnection() override;

	MessageHandler * findHandler(uint32 type) const override;
};

#endif
