#ifndef INCLUDED_DailyRewardMessages_H
#define INCLUDED_DailyRewardMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"
#include "shared/time/Timestamp.h"

class MessageReader;

// The daily reward's state and grants, sent by the zone server, and the two requests the
// client sends to it.

// ======================================================================

class DailyRewardDataMessage : public MessageBase
{
	MESSAGE_TYPE("DailyRewardDataMessage")

public:
	// The time of the next reward while the feature is off for the player (-1 on the wire).
	static Timestamp getInactiveTime();

	// Not available, no rewards, inactive.
	DailyRewardDataMessage();
	DailyRewardDataMessage(bool available, uint32 consecutiveRewards, Timestamp const & nextRewardTime);
	explicit DailyRewardDataMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	bool isAvailable() const { return m_available; }
	uint32 getConsecutiveRewards() const { return m_consecutiveRewards; }
	Timestamp const & getNextRewardTime() const { return m_nextRewardTime; }

private:
	bool m_available;
	uint32 m_consecutiveRewards;
	Timestamp m_nextRewardTime;
};

// ======================================================================

class DailyRewardGrantedMessage : public MessageBase
{
	MESSAGE_TYPE("DailyRewardGrantedMessage")

public:
	DailyRewardGrantedMessage();
	DailyRewardGrantedMessage(bool pinched, uint32 cash);
	explicit DailyRewardGrantedMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	bool isPinched() const { return m_pinched; }
	uint32 getCash() const { return m_cash; }

private:
	bool m_pinched;
	uint32 m_cash;
};

// ======================================================================

// Asks the zone server to start offering daily rewards; no members, eight zero bytes.
class ActivateDailyRewardRequestMessage : public MessageBase
{
	MESSAGE_TYPE("ActivateDailyRewardMessage")

public:
	ActivateDailyRewardRequestMessage();
	explicit ActivateDailyRewardRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
};

// ======================================================================

// Claims the available daily reward; no members, eight zero bytes.
class ClaimDailyRewardRequestMessage : public MessageBase
{
	MESSAGE_TYPE("ClaimDailyRewardMessage")

public:
	ClaimDailyRewardRequestMessage();
	explicit ClaimDailyRewardRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
};

#endif
