/*
 * Keeps the player's quest lists on the client and turns server updates into effects and events.
 * unpackBaselines replaces the available CRCs, active quests and next quest together from a
 * baseline message. grantQuest, advanceQuest, completeQuest, abandonQuest and setAvailableQuests
 * change them one step at a time; each except setAvailableQuests plays a client effect on the
 * owner and then fires its quest event. While the owner is in the world, GetActiveQuestsQuery on
 * it is answered with a pointer to the active list.
 */
#include "shared/quest/ClientQuesterProperty.h"

#include "shared/message/AssetName.h"
#include "shared/quest/QuestTemplate.h"
#include "shared/quest/QuestTemplateList.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"

#include "shared/core/Crc.h"
#include "shared/message/MessageReader.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <utility>

namespace ClientQuesterPropertyNamespace
{
	char const * const cs_questerPropertyName = "QuesterProperty";

	// The smallest wire entries of the two lists: a quest CRC; a quest CRC and a progress.
	size_t const cs_availableEntrySize = 4;
	// Four bytes of CRC and two of progress, matching the uint32 and int16 read for each active
	// entry.
	size_t const cs_activeEntrySize = 6;

	uint32 questEffectId(char const * const name)
	{
		return Crc::calculate(name);
	}

	uint32 activeQuestCrc(ActiveQuest const & quest)
	{
		// A quest with no template reads as CRC 0, so it matches only a search for 0.
		return quest.questTemplate ? quest.questTemplate->getName().getCrc() : 0;
	}

	int32 questTagCountOf(QuestTemplate const & questTemplate)
	{
		return questTemplate.getData().questTagCount;
	}

	void playQuestEffect(Object & owner, uint32 const eventId)
	{
		PlayClientEffectEventEvent::fire(owner, std::shared_ptr<Object>(), eventId);
	}
}

using namespace ClientQuesterPropertyNamespace;

// ======================================================================

uint32 ClientQuesterProperty::getPropertyClassId()
{
	// Computed once, on the first call.
	static uint32 const id = Crc::calculate(cs_questerPropertyName);
	return id;
}

ClientQuesterProperty * ClientQuesterProperty::find(Object & object)
{
	return dynamic_cast<ClientQuesterProperty *>(object.getProperty(getPropertyClassId()).get());
}

ClientQuesterProperty const * ClientQuesterProperty::find(Object const & object)
{
	return dynamic_cast<ClientQuesterProperty const *>(object.getProperty(getPropertyClassId()).get());
}

std::shared_ptr<QuestTemplate const> ClientQuesterProperty::fetchQuestTemplate(uint32 const questCrc)
{
	// The CRC is turned into a name through AssetName with the "qst" kind before the list fetch.
	return QuestTemplateList::fetch(AssetName::find(questCrc, "qst"));
}

ClientQuesterProperty::ClientQuesterProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_availableQuests(),
	m_activeQuests(),
	m_nextQuest()
{
	// Paired with unsubscribeFromBaselines in the destructor.
	subscribeToBaselines();
}

ClientQuesterProperty::~ClientQuesterProperty()
{
	unsubscribeFromBaselines();
}

uint32 ClientQuesterProperty::getPropertyId() const { return getPropertyClassId(); }
char const * ClientQuesterProperty::getPropertyName() const { return cs_questerPropertyName; }
bool ClientQuesterProperty::isPropertyId(uint32 const propertyId) const { return propertyId == getPropertyClassId(); }
bool ClientQuesterProperty::needsAlter() const { return false; }

void ClientQuesterProperty::addedToWorld()
{
	Property::addedToWorld();
	// Subscribed only while the owner is in the world; removedFromWorld undoes it with the same
	// handler.
	GetActiveQuestsQuery::get().subscribe(getOwner(), this, &ClientQuesterProperty::answerActiveQuests);
}

void ClientQuesterProperty::removedFromWorld()
{
	Property::removedFromWorld();
	GetActiveQuestsQuery::get().unsubscribe(getOwner(), this, &ClientQuesterProperty::answerActiveQuests);
}

ActiveQuests const * ClientQuesterProperty::answerActiveQuests()
{
	// The list itself, not a copy, so askers see later changes; the pointer is valid while this
	// property lives.
	return &m_activeQuests;
}

// ----------------------------------------------------------------------

void ClientQuesterProperty::unpackBaselines(MessageReader & reader)
{
	// Both counts are signed on the wire; each is checked against the bytes left before
	// anything is made for it.
	int16 availableCount = 0;
	reader >> availableCount;
	// A negative count is taken as 0. Example: -3 reads no entries.
	size_t const available = availableCount > 0 ? static_cast<size_t>(availableCount) : 0;
	// Example: 10 entries need 40 bytes left. On a failed check the method returns with every
	// member unchanged.
	if (!reader.checkCount(available, cs_availableEntrySize))
		return;
	AvailableQuests availableQuests(available);
	for (uint32 & quest : availableQuests)
		reader >> quest;

	int8 activeCount = 0;
	reader >> activeCount;
	size_t const active = activeCount > 0 ? static_cast<size_t>(activeCount) : 0;
	// At 6 bytes an entry, 5 entries need 30 bytes left.
	if (!reader.checkCount(active, cs_activeEntrySize))
		return;
	std::vector<std::pair<uint32, int16>> activeEntries(active);
	for (std::pair<uint32, int16> & entry : activeEntries)
		reader >> entry.first >> entry.second;

	uint32 nextQuest = 0;
	reader >> nextQuest;
	// Everything read so far sits in locals, so a read that fails here leaves the old lists
	// untouched.
	if (reader.hasFailed())
		return;

	ActiveQuests activeQuests(active);
	for (size_t i = 0; i < active; ++i)
	{
		activeQuests[i].questTemplate = fetchQuestTemplate(activeEntries[i].first);
		// A negative progress from the wire becomes 0.
		activeQuests[i].progress = std::max<int32>(activeEntries[i].second, 0);
	}
	m_availableQuests = std::move(availableQuests);
	m_activeQuests = std::move(activeQuests);
	// A next-quest CRC of 0 means none.
	m_nextQuest = nextQuest != 0 ? fetchQuestTemplate(nextQuest) : std::shared_ptr<QuestTemplate const>();
}

// ----------------------------------------------------------------------

void ClientQuesterProperty::grantQuest(uint32 const questCrc)
{
	std::shared_ptr<QuestTemplate const> const questTemplate = fetchQuestTemplate(questCrc);
	// Every copy of the CRC leaves the available list, and nothing happens there if it was never
	// listed; the quest is then appended to the active list at progress 0.
	m_availableQuests.erase(std::remove(m_availableQuests.begin(), m_availableQuests.end(), questCrc), m_availableQuests.end());
	m_activeQuests.push_back(ActiveQuest{questTemplate, 0});
	// Static, so the CRC of the effect name is computed once.
	static uint32 const s_grant = questEffectId("_onQuestGrant");
	playQuestEffect(getOwner(), s_grant);
	QuestGrantedEvent::fire(getOwner(), questTemplate);
}

void ClientQuesterProperty::advanceQuest(uint32 const questCrc)
{
	ActiveQuests::iterator const found = findActiveQuest(questCrc);
	if (found == m_activeQuests.end())
		return;
	// Example: tag count 3 and progress 2 become 3, which plays the objectives-complete effect and
	// fires QuestObjectivesCompletedEvent. At progress 3 already, progress stays 3 and both fire
	// again.
	int32 const tagCount = questTagCountOf(*found->questTemplate);
	// Never past the tag count, never below 0 (a tag count below 0 completes nothing).
	found->progress = std::max<int32>(std::min<int32>(found->progress + 1, tagCount), 0);
	// Copied: the listeners may change the list.
	ActiveQuest const quest = *found;
	static uint32 const s_update = questEffectId("_onQuestObjectiveUpdate");
	static uint32 const s_complete = questEffectId("_onQuestObjectivesComplete");
	// Progress below the tag count plays the update effect, otherwise the complete effect.
	playQuestEffect(getOwner(), quest.progress < tagCount ? s_update : s_complete);
	QuestAdvancedEvent::fire(getOwner(), quest.questTemplate, quest.progress);
	// Fires on reaching the tag count, after QuestAdvancedEvent.
	if (quest.progress == tagCount)
		QuestObjectivesCompletedEvent::fire(getOwner(), quest);
}

void ClientQuesterProperty::completeQuest(uint32 const questCrc)
{
	static uint32 const s_complete = questEffectId("_onQuestComplete");
	// Completion and abandonment share removeQuest and differ only in effect and event.
	removeQuest(questCrc, s_complete, QuestCompletedEvent::get());
}

void ClientQuesterProperty::abandonQuest(uint32 const questCrc)
{
	static uint32 const s_abandon = questEffectId("_onQuestAbandon");
	removeQuest(questCrc, s_abandon, QuestAbandonedEvent::get());
}

void ClientQuesterProperty::removeQuest(uint32 const questCrc, uint32 const clientEffectEventId, EventType<std::shared_ptr<QuestTemplate const> const &> const & event)
{
	ActiveQuests::iterator const found = findActiveQuest(questCrc);
	if (found == m_activeQuests.end())
		return;
	// Copied before the erase so the event still gets the template.
	std::shared_ptr<QuestTemplate const> const questTemplate = found->questTemplate;
	m_activeQuests.erase(found);
	// Effect first, then the event, both after the quest has left the list.
	playQuestEffect(getOwner(), clientEffectEventId);
	event.fire(getOwner(), questTemplate);
}

void ClientQuesterProperty::setAvailableQuests(AvailableQuests const & availableQuests, uint32 const nextQuestCrc)
{
	// Replaced whole; the event fires even when nothing changed.
	m_availableQuests = availableQuests;
	m_nextQuest = nextQuestCrc != 0 ? fetchQuestTemplate(nextQuestCrc) : std::shared_ptr<QuestTemplate const>();
	QuestAvailabilityChangedEvent::fire(getOwner());
}

// ----------------------------------------------------------------------

ActiveQuests const & ClientQuesterProperty::getQuests() const { return m_activeQuests; }
ClientQuesterProperty::AvailableQuests const & ClientQuesterProperty::getAvailableQuests() const { return m_availableQuests; }
std::shared_ptr<QuestTemplate const> const & ClientQuesterProperty::getNextQuest() const { return m_nextQuest; }

bool ClientQuesterProperty::areObjectivesComplete(uint32 const questCrc) const
{
	// The same search as findActiveQuest, in a const form.
	ActiveQuests::const_iterator const found = std::find_if(m_activeQuests.begin(), m_activeQuests.end(), [questCrc](ActiveQuest const & quest) { return activeQuestCrc(quest) == questCrc; });
	// False for a quest that is not active; true at or past its tag count, so a quest with tag
	// count 0 is complete from the start.
	return found != m_activeQuests.end() && found->progress >= questTagCountOf(*found->questTemplate);
}

ActiveQuests::iterator ClientQuesterProperty::findActiveQuest(uint32 const questCrc)
{
	// The first active quest with that CRC; end when none matches.
	return std::find_if(m_activeQuests.begin(), m_activeQuests.end(), [questCrc](ActiveQuest const & quest) { return activeQuestCrc(quest) == questCrc; });
}
