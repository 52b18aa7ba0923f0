#include "shared/game/QuestCollaborators.h"

#include "shared/core/Crc.h"
#include "shared/usable/UsablePropertyTemplate.h"

namespace QuestCollaboratorsNamespace
{
	ClientQuesterProperty::Implementation * ms_quester = nullptr;
	ClientUsablePropertyTemplate::Implementation * ms_usable = nullptr;
}

using namespace QuestCollaboratorsNamespace;

// ======================================================================

ClientQuesterProperty::Implementation::~Implementation() = default;

void ClientQuesterProperty::install(Implementation * const implementation) { ms_quester = implementation; }

uint32 ClientQuesterProperty::getPropertyClassId()
{
	static uint32 const id = Crc::calculate("QuesterProperty");
	return id;
}

void ClientQuesterProperty::setAvailableQuests(Property & property, std::vector<uint32> const & availableQuests, uint32 const furtherQuestId)
{
	if (ms_quester)
		ms_quester->setAvailableQuests(property, availableQuests, furtherQuestId);
}

void ClientQuesterProperty::grantQuest(Property & property, uint32 const questId)
{
	if (ms_quester)
		ms_quester->grantQuest(property, questId);
}

void ClientQuesterProperty::advanceQuest(Property & property, uint32 const questId)
{
	if (ms_quester)
		ms_quester->advanceQuest(property, questId);
}

void ClientQuesterProperty::completeQuest(Property & property, uint32 const questId)
{
	if (ms_quester)
		ms_quester->completeQuest(property, questId);
}

void ClientQuesterProperty::abandonQuest(Property & property, uint32 const questId)
{
	if (ms_quester)
		ms_quester->abandonQuest(property, questId);
}

// ======================================================================

ClientUsablePropertyTemplate::Implementation::~Implementation() = default;

void ClientUsablePropertyTemplate::install(Implementation * const implementation) { ms_usable = implementation; }

void ClientUsablePropertyTemplate::completeUse(UsablePropertyTemplate const & usable, std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 const conditionIndex)
{
	if (ms_usable && conditionIndex >= 0 && static_cast<size_t>(conditionIndex) < usable.getConditions().size())
		ms_usable->completeUse(usable, user, usableObject, conditionIndex);
}
