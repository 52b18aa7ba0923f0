#ifndef INCLUDED_ClientQuestProviderProperty_H
#define INCLUDED_ClientQuestProviderProperty_H

#include "shared/quest/QuestEvents.h"

#include "shared/core/Types.h"
#include "shared/property/Property.h"

#include <memory>
#include <vector>

class QuestProviderPropertyTemplate;

// A quest giver's marker: a small object hung over the giver that tells the player whether it
// has something for them, from the quests its template offers and completes and the player's
// quest lists. It hears nothing itself: the quest manager updates it when the giver enters the
// world, when the player changes and after each quest event; the minimap reads its state.
//
// States, the lowest first: 0 no marker; 1 an active quest the giver completes is in progress;
// 2 the giver offers a quest the player can take; 3 an active quest the giver completes is
// ready to turn in. A ready turn-in beats an offer, an offer beats one in progress. The marker
// of states 1 to 3 is made from the configuration's three marker templates, raised by the
// overhead height of the giver's conversation template ("CVNP"; 0 without one, or without an
// object template); a state whose template name is empty is taken, but no marker is made.
class ClientQuestProviderProperty : public Property
{
public:
	enum MarkerState
	{
		MS_none = 0,
		MS_inProgress = 1,
		MS_available = 2,
		MS_ready = 3
	};

	// The CRC-32C of "QuestProviderProperty".
	static uint32 getClassPropertyId();
	// Null when the object has none.
	static ClientQuestProviderProperty * find(Object & object);

	ClientQuestProviderProperty(Object & owner, std::shared_ptr<QuestProviderPropertyTemplate const> const & propertyTemplate);
	~ClientQuestProviderProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;

	// The player's available quest CRCs and active quests; the same state twice changes nothing.
	void updateMarker(std::vector<uint32> const & availableQuests, ActiveQuests const & activeQuests);

	int32 getMarkerState() const;
	bool isOfferingQuest() const;
	bool isReadyToTurnIn() const;
	// The marker hung on the owner now; empty for none.
	std::shared_ptr<Object> getMarker() const;

private:
	int32 computeMarkerState(std::vector<uint32> const & availableQuests, ActiveQuests const & activeQuests) const;
	float getMarkerHeight() const;

	std::shared_ptr<QuestProviderPropertyTemplate const> const m_template;
	int32 m_markerState;
	// The owner owns its children; a marker gone with it is not detached again.
	std::weak_ptr<Object> m_marker;
};

#endif
