/*
 * Ties the shared quest support to the quest's life. The notice appears at grant, or at activation
 * for quests short of their tag count. It goes away when objectives complete or the quest is
 * handed in or abandoned. install must run before any instance is built, since the constructor
 * takes the static serializer that postQuest uses to create the notice's action.
 */
#include "shared/gameNotification/controller/QuestGrantedGameNotificationController.h"

#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/quest/QuestEvents.h"

#include "shared/core/CallChain.h"
#include "shared/object/Object.h"

namespace QuestGrantedGameNotificationControllerNamespace
{
	Tag const cs_questGrantedTag = makeTag("QGRN");
	char const * const cs_questGrantedName = "QuestGrantedGameNotificationController";
	char const * const cs_questGrantedFlagPrefix = "questGrantedNotificationActive:";

	std::shared_ptr<ControllerSerializer> s_questGrantedSerializer;
}

using namespace QuestGrantedGameNotificationControllerNamespace;

QuestGrantedGameNotificationControllerNamespace::ControllerSerializer::ControllerSerializer() :
	ShowStatusWindowControllerSerializer(cs_questGrantedTag, cs_questGrantedName, makeTag("0000"))
{
}

// ======================================================================

void QuestGrantedGameNotificationController::install()
{
	// The removal is queued on the ExitChain before registering, so unregistering and dropping the
	// serializer happen at exit.
	ExitChain::add(remove, cs_questGrantedName);
	s_questGrantedSerializer = std::make_shared<QuestGrantedGameNotificationControllerNamespace::ControllerSerializer>();
	// The table builds instances through the template factory and keeps this serializer for the
	// kind's data.
	GameNotificationControllerTable::registerController(cs_questGrantedTag, CrcString(cs_questGrantedName), &GameNotificationControllerTable::createPlayerNotificationController<QuestGrantedGameNotificationController>, s_questGrantedSerializer);
}

void QuestGrantedGameNotificationController::remove()
{
	GameNotificationControllerTable::unregisterController(cs_questGrantedTag);
	s_questGrantedSerializer.reset();
}

QuestGrantedGameNotificationController::QuestGrantedGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	QuestGameNotificationControllerSupport(cs_questGrantedTag, cs_questGrantedName, cs_questGrantedFlagPrefix, s_questGrantedSerializer, notificationTemplate, player, manager)
{
}

QuestGrantedGameNotificationController::~QuestGrantedGameNotificationController() = default;

void QuestGrantedGameNotificationController::activate()
{
	Object & player = *getPlayer();
	// Subscriptions come before postActiveQuests, so no grant is missed between the initial scan
	// and the first event.
	QuestGrantedEvent::get().subscribe(player, this, &QuestGrantedGameNotificationController::onGranted);
	QuestObjectivesCompletedEvent::get().subscribe(player, this, &QuestGrantedGameNotificationController::onObjectivesCompleted);
	QuestAbandonedEvent::get().subscribe(player, this, &QuestGrantedGameNotificationController::onQuestEnded);
	QuestCompletedEvent::get().subscribe(player, this, &QuestGrantedGameNotificationController::onQuestEnded);
	// False selects quests whose progress is still below their tag count.
	postActiveQuests(false);
}

void QuestGrantedGameNotificationController::deactivate()
{
	Object & player = *getPlayer();
	// Each subscription made in activate is undone with the same event, object and handler.
	QuestGrantedEvent::get().unsubscribe(player, this, &QuestGrantedGameNotificationController::onGranted);
	QuestObjectivesCompletedEvent::get().unsubscribe(player, this, &QuestGrantedGameNotificationController::onObjectivesCompleted);
	QuestAbandonedEvent::get().unsubscribe(player, this, &QuestGrantedGameNotificationController::onQuestEnded);
	QuestCompletedEvent::get().unsubscribe(player, this, &QuestGrantedGameNotificationController::onQuestEnded);
	forgetQuests();
}

void QuestGrantedGameNotificationController::onGranted(std::shared_ptr<QuestTemplate const> const & quest)
{
	postQuest(quest);
}

void QuestGrantedGameNotificationController::onObjectivesCompleted(ActiveQuest const & quest)
{
	// A quest whose objectives are done is no longer only granted, so its notice leaves even while
	// the quest stays active.
	withdrawQuest(quest.questTemplate);
}

void QuestGrantedGameNotificationController::onQuestEnded(std::shared_ptr<QuestTemplate const> const & quest)
{
	withdrawQuest(quest);
}
