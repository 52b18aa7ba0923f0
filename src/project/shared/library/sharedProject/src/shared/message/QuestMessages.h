#ifndef INCLUDED_QuestMessages_H
#define INCLUDED_QuestMessages_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

#include <map>
#include <vector>

class MessageReader;
class MessageWriter;

// Asks the zone server for the quests a character has completed, by the character's network id.
class CompletedQuestsRequestMessage : public MessageBase
{
	MESSAGE_TYPE("CompletedQuestsRequest")

public:
	explicit CompletedQuestsRequestMessage(uint32 objectId);
	explicit CompletedQuestsRequestMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }

private:
	uint32 m_objectId;
};

// ======================================================================

// The quests a character completed, each a 16-bit count by its id; an id sent twice keeps the
// count read last.
class CompletedQuestsResponseMessage : public MessageBase
{
	MESSAGE_TYPE("CompletedQuestsResponse")

public:
	typedef std::map<uint32, uint16> CompletedQuests;

	CompletedQuestsResponseMessage(uint32 objectId, CompletedQuests const & completedQuests);
	explicit CompletedQuestsResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	CompletedQuests const & getCompletedQuests() const { return m_completedQuests; }

private:
	uint32 m_objectId;
	CompletedQuests m_completedQuests;
};

// ======================================================================

// A quester and one of its quests: abandoning travels both ways under one wire name, advancing
// comes from the server only.
class QuesterMessage : public MessageBase
{
public:
	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	uint32 getQuestId() const { return m_questId; }

protected:
	QuesterMessage(uint32 objectId, uint32 questId);
	explicit QuesterMessage(MessageReader & reader);

private:
	uint32 m_objectId;
	uint32 m_questId;
};

class QuestAbandonMessage : public QuesterMessage
{
	MESSAGE_TYPE("QuestAbandon")

public:
	QuestAbandonMessage(uint32 const objectId, uint32 const questId) : QuesterMessage(objectId, questId) {}
	explicit QuestAbandonMessage(MessageReader & reader) : QuesterMessage(reader) {}
};

class QuestAdvanceMessage : public QuesterMessage
{
	MESSAGE_TYPE("QuestAdvance")

public:
	QuestAdvanceMessage(uint32 const objectId, uint32 const questId) : QuesterMessage(objectId, questId) {}
	explicit QuestAdvanceMessage(MessageReader & reader) : QuesterMessage(reader) {}
};

// ======================================================================

// The quests the player may take and the current quest (0 for none).
class QuestAvailabilityMessage : public MessageBase
{
	MESSAGE_TYPE("QuestAvailability")

public:
	QuestAvailabilityMessage(std::vector<uint32> const & availableQuests, uint32 currentQuest);
	explicit QuestAvailabilityMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::vector<uint32> const & getAvailableQuests() const { return m_availableQuests; }
	uint32 getCurrentQuest() const { return m_currentQuest; }

private:
	std::vector<uint32> m_availableQuests;
	uint32 m_currentQuest;
};

// ======================================================================

// A provider gives a quest to a quester; both directions.
class QuestGrantMessage : public MessageBase
{
	MESSAGE_TYPE("QuestGrant")

public:
	QuestGrantMessage(uint32 providerId, uint32 objectId, uint32 questId);
	explicit QuestGrantMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getProviderId() const { return m_providerId; }
	uint32 getObjectId() const { return m_objectId; }
	uint32 getQuestId() const { return m_questId; }

private:
	uint32 m_providerId;
	uint32 m_objectId;
	uint32 m_questId;
};

// A quest handed in to a provider; both directions. The reward choice is the client's (the
// item id of the picked reward, 0 for none).
class QuestCompleteMessage : public MessageBase
{
	MESSAGE_TYPE("QuestComplete")

public:
	QuestCompleteMessage(uint32 providerId, uint32 objectId, uint32 questId, uint32 rewardChoice);
	explicit QuestCompleteMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getProviderId() const { return m_providerId; }
	uint32 getObjectId() const { return m_objectId; }
	uint32 getQuestId() const { return m_questId; }
	uint32 getRewardChoice() const { return m_rewardChoice; }

private:
	uint32 m_providerId;
	uint32 m_objectId;
	uint32 m_questId;
	uint32 m_rewardChoice;
};

// ======================================================================

// A provider offers a quest; the icon and name stand in for a provider the client does not hold.
class QuestOfferMessage : public MessageBase
{
	MESSAGE_TYPE("QuestOffer")

public:
	QuestOfferMessage(uint32 providerId, uint32 questId, uint32 iconId, CrcString const & providerName);
	explicit QuestOfferMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getProviderId() const { return m_providerId; }
	uint32 getQuestId() const { return m_questId; }
	uint32 getIconId() const { return m_iconId; }
	CrcString const & getProviderName() const { return m_providerName; }

private:
	uint32 m_providerId;
	uint32 m_questId;
	uint32 m_iconId;
	CrcString m_providerName;
};

// The player may hand a quest in, to the speaker of that icon and name.
class QuestCompletionOfferMessage : public MessageBase
{
	MESSAGE_TYPE("QuestCompletionOffer")

public:
	QuestCompletionOfferMessage(uint32 questId, uint32 iconId, CrcString const & providerName);
	explicit QuestCompletionOfferMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getQuestId() const { return m_questId; }
	uint32 getIconId() const { return m_iconId; }
	CrcString const & getProviderName() const { return m_providerName; }

private:
	uint32 m_questId;
	uint32 m_iconId;
	CrcString m_providerName;
};

#endif
