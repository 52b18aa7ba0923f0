/*
 * Holds the one installed processor and the default path from raw payload to handler. install must
 * run before getInstance returns anything but null. remove, registered on the ExitChain by
 * install, deletes the processor and clears the pointer.
 */
#include "shared/message/MessageProcessor.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/message/MessageHandler.h"
#include "shared/message/MessageReader.h"

namespace MessageProcessorNamespace
{
	MessageProcessor * ms_instance = nullptr;
}

void MessageProcessor::install(MessageProcessor * const processor)
{
	// A second install, or a null processor, is fatal.
	FATAL(MessageProcessorNamespace::ms_instance, ("Can't install MessageProcessor twice!"));
	FATAL(!processor, ("Attempt to assign a null MessageProcessor"));
	MessageProcessorNamespace::ms_instance = processor;
	ExitChain::add(remove, "MessageProcessor");
}

void MessageProcessor::remove()
{
	delete MessageProcessorNamespace::ms_instance;
	MessageProcessorNamespace::ms_instance = nullptr;
}

MessageProcessor * MessageProcessor::getInstance()
{
	return MessageProcessorNamespace::ms_instance;
}

MessageProcessor::~MessageProcessor() = default;

void MessageProcessor::receive(std::shared_ptr<NetworkConnection> const & connection, MessageHandler * const handler, unsigned char const * const data, uint32 const length)
{
	// The base receive passes straight to process; a subclass may override either one.
	process(connection, handler, data, length);
}

void DefaultMessageProcessor::process(std::shared_ptr<NetworkConnection> const & connection, MessageHandler * const handler, unsigned char const * const data, uint32 const length)
{
	// A missing connection or handler drops the payload without a warning.
	if (!connection || !handler)
		return;
	// The reader only borrows the bytes, which stay valid just for this call.
	MessageReader reader(handler->getName(), data, length);
	handler->process(*connection, reader);
}
