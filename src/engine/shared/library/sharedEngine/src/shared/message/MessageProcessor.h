#ifndef INCLUDED_MessageProcessor_H
#define INCLUDED_MessageProcessor_H

#include "shared/core/Types.h"

#include <memory>

class MessageHandler;
class NetworkConnection;

// The one installed object through which connections hand each received payload to its
// handler. The payload belongs to the connection and is valid only during the call.
class MessageProcessor
{
public:
	// Takes ownership; the removal on the ExitChain deletes it.
	static void install(MessageProcessor * processor);
	static MessageProcessor * getInstance();

	virtual ~MessageProcessor();
	virtual void receive(std::shared_ptr<NetworkConnection> const & connection, MessageHandler * handler, unsigned char const * data, uint32 length);
	virtual void process(std::shared_ptr<NetworkConnection> const & connection, MessageHandler * handler, unsigned char const * data, uint32 length) = 0;

private:
	static void remove();
};

// Reads each payload with a reader named after its handler and lets the handler process it.
class DefaultMessageProcessor : public MessageProcessor
{
public:
	void process(std::shared_ptr<NetworkConnection> const & connection, MessageHandler * handler, unsigned char const * data, uint32 length) override;
};

#endif
