/*
 * Base handler behaviour and the per-connection map from type id to handler. process runs the
 * optional validator, then the subclass's handle, then warns if bytes remain unread; the static
 * helpers add handlers to the map and look them up.
 */
#include "shared/message/MessageHandler.h"

#include "shared/core/ErrorReporter.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageValidator.h"

// A null name becomes an empty text, so the log lines can still print it.
MessageHandler::MessageHandler(char const * const name, MessageValidator * const validator) :
	m_name(name ? name : ""),
	m_validator(validator)
{
}

MessageHandler::~MessageHandler() = default;

bool MessageHandler::isEncrypted() const
{
	return false;
}

bool MessageHandler::namesObjects() const
{
	return false;
}

void MessageHandler::appendObjectIds(MessageReader &, std::vector<uint32> &) const
{
}

void MessageHandler::process(NetworkConnection & connection, MessageReader & reader)
{
	// A null validator lets every message through. The validator gets the same reader, so any
	// bytes it reads are gone before handle runs; a rejection is logged and skips handle.
	if (m_validator && !m_validator->validate(&connection, reader))
	{
		REPORT_INFORMATION(("%s: validator rejected message", m_name));
		return;
	}
	handle(connection, reader);
	WARNING(reader.getBytesRemaining() != 0, ("%s: Did not read all of message", m_name));
}

char const * MessageHandler::getName() const
{
	return m_name;
}

MessageValidator * MessageHandler::getValidator() const
{
	return m_validator;
}

bool MessageHandler::registerHandler(MessageHandlerMap & handlers, uint32 const type, std::shared_ptr<MessageHandler> const & handler)
{
	// insert leaves an existing entry in place and then reports false through .second.
	return handlers.insert(MessageHandlerMap::value_type(type, handler)).second;
}

MessageHandler * MessageHandler::findHandler(MessageHandlerMap const & handlers, uint32 const type)
{
	MessageHandlerMap::const_iterator const found = handlers.find(type);
	return found == handlers.end() ? nullptr : found->second.get();
}
