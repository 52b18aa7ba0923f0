/*
 * Shows a notice for a quest whose objectives are completed, and withdraws it when the quest is
 * completed or abandoned. Posting, withdrawing and forgetting quests are done by
 * QuestGameNotificationControllerSupport, which is built here with this kind's tag, name, flag
 * prefix and serializer. This class only connects the player's quest events to those calls.
 * activate subscribes three handlers and then calls postActiveQuests(true). deactivate
 * unsubscribes the same three handlers and then calls forgetQuests.
 */
#include "shared/gameNotification/controller/QuestCompletedGameNotificationController.h"

#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/quest/QuestEvents.h"

#include "shared/core/CallChain.h"
#include "shared/object/Object.h"

namespace QuestCompletedGameNotificationControllerNamespace
{
	Tag const cs_questCompletedTag = makeTag("QCPN");
	char const * const cs_questCompletedName = "QuestCompletedGameNotificationController";
	char const * const cs_questCompletedFlagPrefix = "questCompletedNotificationActive:";

	// Set by install and cleared by remove.
	std::shared_ptr<ControllerSerializer> s_questCompletedSerializer;
}

using namespace QuestCompletedGameNotificationControllerNamespace;

QuestCompletedGameNotificationControllerNamespace::ControllerSerializer::ControllerSerializer() :
	ShowStatusWindowControllerSerializer(cs_questCompletedTag, cs_questCompletedName, makeTag("0000"))
{
}

// ======================================================================

void QuestCompletedGameNotificationController::install()
{
	ExitChain::add(remove, cs_questCompletedName);
	s_questCompletedSerializer = std::make_shared<QuestCompletedGameNotificationControllerNamespace::ControllerSerializer>();
	GameNotificationControllerTable::registerController(cs_questCompletedTag, CrcString(cs_questCompletedName), &GameNotificationControllerTable::createPlayerNotificationController<QuestCompletedGameNotificationController>, s_questCompletedSerializer);
}

void QuestCompletedGameNotificationController::remove()
{
	GameNotificationControllerTable::unregisterController(cs_questCompletedTag);
	s_questCompletedSerializer.reset();
}

QuestCompletedGameNotificationController::QuestCompletedGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	QuestGameNotificationControllerSupport(cs_questCompletedTag, cs_questCompletedName, cs_questCompletedFlagPrefix, s_questCompletedSerializer, notificationTemplate, player, manager)
{
}

QuestCompletedGameNotificationController::~QuestCompletedGameNotificationController() = default;

void QuestCompletedGameNotificationController::activate()
{
	Object & player = *getPlayer();
	QuestObjectivesCompletedEvent::get().subscribe(player, this, &QuestCompletedGameNotificationController::onObjectivesCompleted);
	// Abandoning and completing share one handler, because either way the quest's notice is
	// withdrawn.
	QuestAbandonedEvent::get().subscribe(player, this, &QuestCompletedGameNotificationController::onQuestEnded);
	QuestCompletedEvent::get().subscribe(player, this, &QuestCompletedGameNotificationController::onQuestEnded);
	postActiveQuests(true);
}

void QuestCompletedGameNotificationController::deactivate()
{
	Object & player = *getPlayer();
	QuestObjectivesCompletedEvent::get().unsubscribe(player, this, &QuestCompletedGameNotificationController::onObjectivesCompleted);
	QuestAbandonedEvent::get().unsubscribe(player, this, &QuestCompletedGameNotificationController::onQuestEnded);
	QuestCompletedEvent::get().unsubscribe(player, this, &QuestCompletedGameNotificationController::onQuestEnded);
	// Because the handlers are unsubscribed first, no quest event can reach the base after it has
	// forgotten its quests.
	forgetQuests();
}

void QuestCompletedGameNotificationController::onObjectivesCompleted(ActiveQuest const & quest)
{
	// Only the quest's template is passed on; the rest of the ActiveQuest is unused.
	postQuest(quest.questTemplate);
}

void QuestCompletedGameNotificationController::onQuestEnded(std::shared_ptr<QuestTemplate const> const & quest)
{
	withdrawQuest(quest);
}
