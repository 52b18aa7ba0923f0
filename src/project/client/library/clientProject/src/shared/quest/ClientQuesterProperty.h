#ifndef INCLUDED_ClientQuesterProperty_H
#define INCLUDED_ClientQuesterProperty_H

#include "shared/quest/QuestEvents.h"

#include "shared/core/Types.h"
#include "shared/property/Property.h"

#include <memory>
#include <vector>

class PropertyTemplate;
class QuestTemplate;

// The local player's quest log: the quests the player can take now, the quests taken with
// their progress (in the order they were granted) and the next quest the game suggests. The
// zone server fills it through the baselines, then through the quest handlers, which call the
// operations below. Each change plays a client-effect event on the player (no context) and
// fires its event there; the baselines fire and play nothing.
//
// A quest is named by the CRC-32C of its template's file name (extension "qst"); a CRC no file
// has gives the template the quest list yields for an empty name, so that the lists keep step
// with the server.
class ClientQuesterProperty : public Property
{
public:
	typedef std::vector<uint32> AvailableQuests;

	// The CRC-32C of "QuesterProperty".
	static uint32 getPropertyClassId();
	// Null when the object has none.
	static ClientQuesterProperty * find(Object & object);
	static ClientQuesterProperty const * find(Object const & object);

	ClientQuesterProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate);
	~ClientQuesterProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	// "GetActiveQuestsQuery" is answered only while the owner is in the world.
	void addedToWorld() override;
	void removedFromWorld() override;
	// int16 count and as many int32 quest CRCs; int8 count and as many {int32 quest CRC, int16
	// progress}; int32 next quest CRC (0 for none). Counts and progress are signed: a negative
	// one reads as 0. A block that ends early leaves everything as it was.
	void unpackBaselines(MessageReader & reader) override;

	// Takes the quest off the available list (every time it is listed) and appends it, at 0.
	void grantQuest(uint32 questCrc);
	// One more tag, up to the tag count; a quest that is not active changes nothing.
	void advanceQuest(uint32 questCrc);
	// Each removes the first active entry of the quest, if any.
	void completeQuest(uint32 questCrc);
	void abandonQuest(uint32 questCrc);
	// A next quest of 0 clears it.
	void setAvailableQuests(AvailableQuests const & availableQuests, uint32 nextQuestCrc);

	ActiveQuests const & getQuests() const;
	AvailableQuests const & getAvailableQuests() const;
	// Empty for none.
	std::shared_ptr<QuestTemplate const> const & getNextQuest() const;
	// The quest is active and its progress has reached its tag count.
	bool areObjectivesComplete(uint32 questCrc) const;

	// The template of the quest's file-name CRC, as the property takes it.
	static std::shared_ptr<QuestTemplate const> fetchQuestTemplate(uint32 questCrc);

private:
	ActiveQuests::iterator findActiveQuest(uint32 questCrc);
	ActiveQuests const * answerActiveQuests();
	void removeQuest(uint32 questCrc, uint32 clientEffectEventId, EventType<std::shared_ptr<QuestTemplate const> const &> const & event);

	AvailableQuests m_availableQuests;
	ActiveQuests m_activeQuests;
	std::shared_ptr<QuestTemplate const> m_nextQuest;
};

#endif
