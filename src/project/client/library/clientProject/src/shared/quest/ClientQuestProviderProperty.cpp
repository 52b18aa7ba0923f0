/*
 * Works out a quest giver's marker state and keeps one marker object hung on the giver to match.
 * updateMarker calls computeMarkerState with the player's lists. Only on a change does it remove
 * the old marker, store the new state and make a new marker from the configured template for that
 * state, raised by getMarkerHeight. m_marker is weak, so the giver's child list owns the marker,
 * and a marker already gone reads as empty.
 */
#include "shared/quest/ClientQuestProviderProperty.h"

#include "shared/core/ClientGameConfig.h"

#include "shared/conversation/ConversationPropertyTemplate.h"
#include "shared/quest/QuestProviderPropertyTemplate.h"
#include "shared/quest/QuestTemplate.h"

#include "shared/core/Crc.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"

#include <algorithm>

namespace ClientQuestProviderPropertyNamespace
{
	char const * const cs_questProviderPropertyName = "QuestProviderProperty";

	CrcString const & getQuestMarkerTemplateName(int32 const state)
	{
		// State 3 and any other value fall to the third template; state 0 never reaches here
		// because updateMarker returns first.
		switch (state)
		{
		case ClientQuestProviderProperty::MS_inProgress:
			return ClientGameConfig::getQuestProviderMarkerTemplate1();
		case ClientQuestProviderProperty::MS_available:
			return ClientGameConfig::getQuestProviderMarkerTemplate2();
		default:
			return ClientGameConfig::getQuestProviderMarkerTemplate3();
		}
	}

	bool namesQuest(std::vector<CrcString> const & names, uint32 const crc)
	{
		// Compares by the name's CRC alone, as the player's available list holds only CRCs.
		return std::any_of(names.begin(), names.end(), [crc](CrcString const & name) { return name.getCrc() == crc; });
	}
}

using namespace ClientQuestProviderPropertyNamespace;

// ======================================================================

uint32 ClientQuestProviderProperty::getClassPropertyId()
{
	// Computed once, on the first call.
	static uint32 const id = Crc::calculate(cs_questProviderPropertyName);
	return id;
}

ClientQuestProviderProperty * ClientQuestProviderProperty::find(Object & object)
{
	// Null when the object lacks the property or holds one of another class under the id.
	return dynamic_cast<ClientQuestProviderProperty *>(object.getProperty(getClassPropertyId()).get());
}

ClientQuestProviderProperty::ClientQuestProviderProperty(Object & owner, std::shared_ptr<QuestProviderPropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_template(propertyTemplate),
	m_markerState(MS_none),
	m_marker()
{
}

ClientQuestProviderProperty::~ClientQuestProviderProperty() = default;

uint32 ClientQuestProviderProperty::getPropertyId() const { return getClassPropertyId(); }
char const * ClientQuestProviderProperty::getPropertyName() const { return cs_questProviderPropertyName; }
bool ClientQuestProviderProperty::isPropertyId(uint32 const propertyId) const { return propertyId == getClassPropertyId(); }
bool ClientQuestProviderProperty::needsAlter() const { return false; }

int32 ClientQuestProviderProperty::getMarkerState() const { return m_markerState; }
bool ClientQuestProviderProperty::isOfferingQuest() const { return m_markerState == MS_available; }
bool ClientQuestProviderProperty::isReadyToTurnIn() const { return m_markerState == MS_ready; }
std::shared_ptr<Object> ClientQuestProviderProperty::getMarker() const { return m_marker.lock(); }

// ----------------------------------------------------------------------

void ClientQuestProviderProperty::updateMarker(std::vector<uint32> const & availableQuests, ActiveQuests const & activeQuests)
{
	int32 const state = computeMarkerState(availableQuests, activeQuests);
	if (state == m_markerState)
		return;

	Object & owner = getOwner();
	// Removed only while it is still the owner's child, so a marker detached or moved elsewhere is
	// left alone.
	if (std::shared_ptr<Object> const marker = m_marker.lock(); marker && marker->getParent().get() == &owner)
		owner.removeChildObject(marker);
	// Cleared even when the marker was already gone, so getMarker is empty until a new one is
	// made.
	m_marker.reset();
	m_markerState = state;
	// m_markerState is stored before the early returns, so the same state next time is a no-op
	// even with no marker.
	if (state == MS_none)
		return;

	CrcString const & templateName = getQuestMarkerTemplateName(state);
	if (templateName.isEmpty())
		return;
	std::shared_ptr<Object> const marker = ObjectTemplateList::createObject(templateName);
	// In the owner's space once attached: straight above its origin by the conversation overhead
	// height.
	marker->setPosition_p(Vector(0.0f, getMarkerHeight(), 0.0f));
	owner.addChildObject(marker, CrcString());
	m_marker = marker;
}

int32 ClientQuestProviderProperty::computeMarkerState(std::vector<uint32> const & availableQuests, ActiveQuests const & activeQuests) const
{
	QuestProviderPropertyTemplate::QuestTemplates const & quests = m_template->getQuestTemplates();
	int32 state = MS_none;
	for (ActiveQuest const & quest : activeQuests)
	{
		uint32 const crc = quest.questTemplate->getName().getCrc();
		// Only quests this giver completes count; the match is on the first name of each completed
		// pair.
		bool const completes = std::any_of(quests.completedQuests.begin(), quests.completedQuests.end(), [crc](std::pair<CrcString, CrcString> const & completed) { return completed.first.getCrc() == crc; });
		// Progress below the quest's tag count means in progress, otherwise ready. std::max keeps
		// the highest state over all such quests, so one ready quest outranks others in progress.
		if (completes)
			state = std::max<int32>(state, quest.progress < quest.questTemplate->getData().questTagCount ? MS_inProgress : MS_ready);
	}
	// Ready wins outright, so the offer lists are not searched.
	if (state == MS_ready)
		return state;
	// Any one available quest this giver offers, alone or in a group, gives state 2 over an
	// in-progress state. Example: quest A, which this giver completes, at progress 1 of 3 gives
	// state 1. If available quest B is one this giver offers, the state becomes 2.
	for (uint32 const crc : availableQuests)
		if (namesQuest(quests.offeredQuests, crc) || std::any_of(quests.offeredQuestGroups.begin(), quests.offeredQuestGroups.end(), [crc](std::vector<CrcString> const & group) { return namesQuest(group, crc); }))
			return MS_available;
	return state;
}

float ClientQuestProviderProperty::getMarkerHeight() const
{
	std::shared_ptr<ObjectTemplate const> const & objectTemplate = getOwner().getObjectTemplate();
	// No object template means no conversation template, and so height 0.
	std::shared_ptr<PropertyTemplate const> const conversation = objectTemplate ? objectTemplate->getPropertyTemplate(ConversationPropertyTemplate::cms_tag) : nullptr;
	// A template of another class under the tag also gives height 0.
	ConversationPropertyTemplate const * const conversationTemplate = dynamic_cast<ConversationPropertyTemplate const *>(conversation.get());
	return conversationTemplate ? conversationTemplate->getOverheadHeight() : 0.0f;
}
