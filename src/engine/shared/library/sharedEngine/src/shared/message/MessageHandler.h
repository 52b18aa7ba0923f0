#ifndef INCLUDED_MessageHandler_H
#define INCLUDED_MessageHandler_H

#include "shared/core/Types.h"
#include "shared/message/MessageReader.h"

#include <map>
#include <memory>
#include <vector>

class MessageHandler;
class MessageValidator;
class NetworkConnection;

// Each connection class keeps one of these, from message type id to handler.
typedef std::map<uint32, std::shared_ptr<MessageHandler>> MessageHandlerMap;

// Validates and reads one kind of received message.
class MessageHandler
{
public:
	// The name is a static text, by convention the handler's class name; the validator is not owned.
	MessageHandler(char const * name, MessageValidator * validator);
	virtual ~MessageHandler();
	MessageHandler(MessageHandler const &) = delete;
	MessageHandler & operator=(MessageHandler const &) = delete;

	// True when payloads of this kind arrive encrypted and are decrypted before reading.
	virtual bool isEncrypted() const;
	virtual bool namesObjects() const;
	// Appends the ids of the objects that the message names; the base names none.
	virtual void appendObjectIds(MessageReader & reader, std::vector<uint32> & objectIds) const;
	// Builds the message from the reader and acts on it. A reader that hasFailed after the
	// message was built held too few bytes: drop the message rather than act on zeros.
	virtual void handle(NetworkConnection & connection, MessageReader & reader) = 0;

	// Validator, then handle, then the check that the whole payload was read.
	void process(NetworkConnection & connection, MessageReader & reader);
	char const * getName() const;
	MessageValidator * getValidator() const;

	// Keeps the first handler of an id; answers whether this one went in.
	static bool registerHandler(MessageHandlerMap & handlers, uint32 type, std::shared_ptr<MessageHandler> const & handler);
	// Null when the id has no handler.
	static MessageHandler * findHandler(MessageHandlerMap const & handlers, uint32 type);

private:
	char const * const m_name;
	MessageValidator * const m_validator;
};

// A handler of one message class: reads the message, drops it when the payload ended early
// (the reader has already warned once), and otherwise hands it to handleMessage.
template <typename MessageType>
class TypedMessageHandler : public MessageHandler
{
public:
	using MessageHandler::MessageHandler;

	void handle(NetworkConnection & connection, MessageReader & reader) final
	{
		MessageType const message(reader);
		if (!reader.hasFailed())
			handleMessage(connection, message);
	}

protected:
	virtual void handleMessage(NetworkConnection & connection, MessageType const & message) = 0;
};

#endif
