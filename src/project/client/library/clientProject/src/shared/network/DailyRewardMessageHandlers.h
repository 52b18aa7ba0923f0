#ifndef INCLUDED_DailyRewardMessageHandlers_H
#define INCLUDED_DailyRewardMessageHandlers_H

#include "shared/message/DailyRewardMessages.h"
#include "shared/message/MessageHandler.h"

// The daily reward's state and grants, fired on the session's player; without a player the
// message is dropped.
class DailyRewardDataMessageHandler : public TypedMessageHandler<DailyRewardDataMessage>
{
public:
	DailyRewardDataMessageHandler();
	~DailyRewardDataMessageHandler() override;

	// Registers both handlers in the zone handler table under their messages' ids.
	static void install();

protected:
	void handleMessage(NetworkConnection & connection, DailyRewardDataMessage const & message) override;
};

class DailyRewardGrantedMessageHandler : public TypedMessageHandler<DailyRewardGrantedMessage>
{
public:
	DailyRewardGrantedMessageHandler();
	~DailyRewardGrantedMessageHandler() override;

protected:
	void handleMessage(NetworkConnection & connection, DailyRewardGrantedMessage const & message) override;
};

#endif
