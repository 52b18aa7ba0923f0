/*
 * Packs quest requests, grants and offers between client and zone server as fixed field sequences,
 * and each reading constructor takes its fields in the order its pack writes them. Completed
 * quests travel as a 16-bit count followed by pairs of quest id and completion count. These pairs
 * are read into a std::map and written from it, so they go out in ascending id order. The
 * available quests go through MessageContainer's list helpers. The abandon and advance messages
 * share QuesterMessage's object id and quest id.
 */
#include "shared/message/QuestMessages.h"

#include "shared/message/MessageContainer.h"

#include <algorithm>

CompletedQuestsRequestMessage::CompletedQuestsRequestMessage(uint32 const objectId) :
	m_objectId(objectId)
{
}

CompletedQuestsRequestMessage::CompletedQuestsRequestMessage(MessageReader & reader) :
	m_objectId(0)
{
	reader >> m_objectId;
}

void CompletedQuestsRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId;
}

// ======================================================================

CompletedQuestsResponseMessage::CompletedQuestsResponseMessage(uint32 const objectId, CompletedQuests const & completedQuests) :
	m_objectId(objectId),
	m_completedQuests(completedQuests)
{
}

CompletedQuestsResponseMessage::CompletedQuestsResponseMessage(MessageReader & reader) :
	m_objectId(0)
{
	reader >> m_objectId;
	uint16 count = 0;
	reader >> count;
	// A quest id and its count of completions.
	for (uint16 i = 0; reader.hasListEntry(i, count, 4 + 2); ++i)
	{
		uint32 questId = 0;
		uint16 completed = 0;
		reader >> questId >> completed;
		// operator[] inserts each id into the map, which starts empty, so the map ends with one
		// entry for each distinct id read.
		m_completedQuests[questId] = completed;
	}
}

void CompletedQuestsResponseMessage::pack(MessageWriter & writer) const
{
	// Past the 16-bit count the entries of the highest ids stay behind.
	uint16 const count = static_cast<uint16>(std::min<size_t>(m_completedQuests.size(), 0xFFFF));
	writer << m_objectId << count;
	uint16 written = 0;
	// The loop stops on written rather than on end(), so it writes exactly as many pairs as the
	// count sent; with up to 65535 entries that is every entry, in ascending id order.
	for (CompletedQuests::const_iterator i = m_completedQuests.begin(); written < count; ++i, ++written)
		writer << i->first << i->second;
}

// ======================================================================

QuesterMessage::QuesterMessage(uint32 const objectId, uint32 const questId) :
	m_objectId(objectId),
	m_questId(questId)
{
}

QuesterMessage::QuesterMessage(MessageReader & reader) :
	m_objectId(0),
	m_questId(0)
{
	// Shared by abandon and advance, which differ only in their wire names.
	reader >> m_objectId >> m_questId;
}

void QuesterMessage::pack(MessageWriter & writer) const
{
	writer << m_objectId << m_questId;
}

// ======================================================================

QuestAvailabilityMessage::QuestAvailabilityMessage(std::vector<uint32> const & availableQuests, uint32 const currentQuest) :
	m_availableQuests(availableQuests),
	m_currentQuest(currentQuest)
{
}

QuestAvailabilityMessage::QuestAvailabilityMessage(MessageReader & reader) :
	m_currentQuest(0)
{
	// The list comes before the current quest, and pack writes them in the same order through
	// writeList.
	MessageContainer::readList(reader, m_availableQuests);
	reader >> m_currentQuest;
}

void QuestAvailabilityMessage::pack(MessageWriter & writer) const
{
	MessageContainer::writeList(writer, m_availableQuests);
	writer << m_currentQuest;
}

// ======================================================================

QuestGrantMessage::QuestGrantMessage(uint32 const providerId, uint32 const objectId, uint32 const questId) :
	m_providerId(providerId),
	m_objectId(objectId),
	m_questId(questId)
{
}

QuestGrantMessage::QuestGrantMessage(MessageReader & reader) :
	m_providerId(0),
	m_objectId(0),
	m_questId(0)
{
	reader >> m_providerId >> m_objectId >> m_questId;
}

void QuestGrantMessage::pack(MessageWriter & writer) const
{
	writer << m_providerId << m_objectId << m_questId;
}

QuestCompleteMessage::QuestCompleteMessage(uint32 const providerId, uint32 const objectId, uint32 const questId, uint32 const rewardChoice) :
	m_providerId(providerId),
	m_objectId(objectId),
	m_questId(questId),
	m_rewardChoice(rewardChoice)
{
}

QuestCompleteMessage::QuestCompleteMessage(MessageReader & reader) :
	m_providerId(0),
	m_objectId(0),
	m_questId(0),
	m_rewardChoice(0)
{
	// The reward choice comes last on the wire, after the same three ids that QuestGrantMessage
	// carries.
	reader >> m_providerId >> m_objectId >> m_questId >> m_rewardChoice;
}

void QuestCompleteMessage::pack(MessageWriter & writer) const
{
	writer << m_providerId << m_objectId << m_questId << m_rewardChoice;
}

// ======================================================================

QuestOfferMessage::QuestOfferMessage(uint32 const providerId, uint32 const questId, uint32 const iconId, CrcString const & providerName) :
	m_providerId(providerId),
	m_questId(questId),
	m_iconId(iconId),
	m_providerName(providerName)
{
}

QuestOfferMessage::QuestOfferMessage(MessageReader & reader) :
	m_providerId(0),
	m_questId(0),
	m_iconId(0)
{
	// The provider name is read last, as a CrcString through the reader's operator, after the
	// three ids.
	reader >> m_providerId >> m_questId >> m_iconId >> m_providerName;
}

void QuestOfferMessage::pack(MessageWriter & writer) const
{
	writer << m_providerId << m_questId << m_iconId << m_providerName;
}

QuestCompletionOfferMessage::QuestCompletionOfferMessage(uint32 const questId, uint32 const iconId, CrcString const & providerName) :
	m_questId(questId),
	m_iconId(iconId),
	m_providerName(providerName)
{
}

QuestCompletionOfferMessage::QuestCompletionOfferMessage(MessageReader & reader) :
	m_questId(0),
	m_iconId(0)
{
	// The same icon and name as QuestOfferMessage, without the provider id in front.
	reader >> m_questId >> m_iconId >> m_providerName;
}

void QuestCompletionOfferMessage::pack(MessageWriter & writer) const
{
	writer << m_questId << m_iconId << m_providerName;
}
