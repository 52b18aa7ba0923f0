#ifndef INCLUDED_DailyRewardMessageHandlers_H
#define INCLUDED_DailyRewardMessageHandlers_H

#include "shared/message/DailyRewardMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The daily reward's state and grants, fired on the session's player; without a player the
// message is dropped.
class DailyRewardDataMessageHandler : public ZoneMessageHandler<DailyRewardDataMessageHandler, DailyRewardDataMessage>
{
public:
	DailyRewardDataMessageHandler();
	~DailyRewardDataMessageHandler() override;

protected:
	void handleMessage(NetworkConnection & connection, DailyRewardDataMessage const & message) override;
};

class DailyRewardGrantedMessageHandler : public ZoneMessageHandler<DailyRewardGrantedMessageHandler, DailyRewardGrantedMessage>
{
public:
	DailyRewardGrantedMessageHandler();
	~DailyRewardGrantedMessageHandler() override;

protected:
	void handleMessage(NetworkConnection & connection, DailyRewardGrantedMessage const & message) override;
};

#endif
