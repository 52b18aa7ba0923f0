#ifndef INCLUDED_ZoneMessageHandler_H
#define INCLUDED_ZoneMessageHandler_H

#include "shared/message/MessageHandler.h"
#include "shared/network/ZoneConnection.h"

#include <memory>

// What every handler of a zone message shares: one class per message kind, named after the
// message, each made with its own file's accept-all validator. registerHandler enters a new
// handler into a table unless the message's id is there already (the first stays), install
// enters it into the zone table. Handlers keep no state: each call reads its message, finds
// what it concerns, fires its events on the connection's owner or the objects, and returns.
//
//   class ZoneSetupMessageHandler : public ZoneMessageHandler<ZoneSetupMessageHandler, ZoneSetupMessage>
//
// Base is the engine's typed handler, which drops a message cut short; a handler that hands
// the rest of the payload on (a created object's baselines) takes MessageHandler and reads
// its message itself.
template <typename Handler, typename Message, typename Base = TypedMessageHandler<Message>>
class ZoneMessageHandler : public Base
{
public:
	static bool registerHandler(MessageHandlerMap & handlers)
	{
		return MessageHandler::registerHandler(handlers, Message::getStaticType(), std::make_shared<Handler>());
	}

	static bool install()
	{
		return registerHandler(ZoneConnection::getHandlerMap());
	}

protected:
	using Base::Base;
};

#endif
