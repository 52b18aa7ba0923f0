#include "shared/game/QuestCollaborators.h"

#include "shared/core/Crc.h"
#include "shared/object/Object.h"
#include "shared/usable/SetUseTimeEvent.h"

namespace QuestCollaboratorsNamespace
{
	ClientQuesterProperty::Implementation * ms_quester = nullptr;
	MissionTemplateList::Implementation * ms_missionTemplates = nullptr;
	GoalTable::Implementation * ms_goalTable = nullptr;
	UsablePropertyTemplate::Implementation * ms_usable = nullptr;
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

MissionTemplate::MissionTemplate(CrcString const & fileName) :
	m_fileName(fileName)
{
}

MissionTemplate::~MissionTemplate() = default;

MissionTemplateList::Implementation::~Implementation() = default;

void MissionTemplateList::install(Implementation * const implementation) { ms_missionTemplates = implementation; }

std::shared_ptr<MissionTemplate const> MissionTemplateList::fetch(CrcString const & fileName)
{
	if (ms_missionTemplates)
		return ms_missionTemplates->fetch(fileName);
	return std::make_shared<MissionTemplate const>(fileName);
}

// ======================================================================

GoalTemplate::GoalTemplate(std::string const & name, bool const systemMessageOnCompletion) :
	m_name(name),
	m_systemMessageOnCompletion(systemMessageOnCompletion)
{
}

GoalTemplate::~GoalTemplate() = default;

GoalTable::Implementation::~Implementation() = default;

void GoalTable::install(Implementation * const implementation) { ms_goalTable = implementation; }

std::shared_ptr<GoalTemplate const> GoalTable::getGoalTemplate(GoalId const & goalId)
{
	return ms_goalTable ? ms_goalTable->getGoalTemplate(goalId) : nullptr;
}

// ======================================================================

UsablePropertyTemplate::Implementation::~Implementation() = default;

void UsablePropertyTemplate::install(Implementation * const implementation) { ms_usable = implementation; }

UsablePropertyTemplate::Implementation * UsablePropertyTemplate::get() { return ms_usable; }

bool UsablePropertyTemplate::isCondition(PropertyTemplate const & usable, int32 const conditionIndex)
{
	return ms_usable && conditionIndex >= 0 && conditionIndex < ms_usable->getNumberOfConditions(usable);
}

float UsablePropertyTemplate::getConditionDuration(PropertyTemplate const & usable, int32 const conditionIndex)
{
	return isCondition(usable, conditionIndex) ? ms_usable->getConditionDuration(usable, conditionIndex) : 0.0f;
}

void UsablePropertyTemplate::beginUse(PropertyTemplate const & usable, std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 const conditionIndex)
{
	if (user)
		SetUseTimeEvent::fire(*user, getConditionDuration(usable, conditionIndex));
	ClientUsablePropertyTemplate::onBeginUse(usable, user, usableObject, conditionIndex);
}

void ClientUsablePropertyTemplate::onBeginUse(PropertyTemplate const & usable, std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 const conditionIndex)
{
	if (isCondition(usable, conditionIndex))
		get()->playEffects(usable, conditionIndex, true, user, usableObject);
}

void ClientUsablePropertyTemplate::completeUse(PropertyTemplate const & usable, std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 const conditionIndex)
{
	if (isCondition(usable, conditionIndex))
		get()->playEffects(usable, conditionIndex, false, user, usableObject);
}
