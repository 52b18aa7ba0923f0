#ifndef INCLUDED_ZoneLoginFailureMessageHandler_H
#define INCLUDED_ZoneLoginFailureMessageHandler_H

#include "shared/message/AccountMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The zone login failed: the login connection's own "LoginFailureEvent", with the notice the
// result code names and the pairs for its texts, fires on the session context, so that one
// subscription hears a failure of either connection.
class ZoneLoginFailureMessageHandler : public ZoneMessageHandler<ZoneLoginFailureMessageHandler, ZoneLoginFailureMessage>
{
public:
	ZoneLoginFailureMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ZoneLoginFailureMessage const & message) override;
};

#endif
