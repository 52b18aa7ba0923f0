#ifndef INCLUDED_QuestCompletedGameNotificationController_H
#define INCLUDED_QuestCompletedGameNotificationController_H

#include "shared/gameNotification/controller/QuestGameNotificationControllerSupport.h"

#include <memory>

class QuestTemplate;
struct ActiveQuest;

// "QCPN": one notice per active quest whose objectives are complete ("%QUEST%"), posted at
// activation for the quests whose tag count is exactly reached and on
// "QuestObjectivesCompletedEvent", withdrawn when the quest is handed in or abandoned.
namespace QuestCompletedGameNotificationControllerNamespace
{
	// FORM "QCPN" > FORM "0000" > FORM "SSWA".
	class ControllerSerializer : public ShowStatusWindowControllerSerializer
	{
	public:
		ControllerSerializer();
	};
}

class QuestCompletedGameNotificationController : public QuestGameNotificationControllerSupport
{
public:
	// Registers the kind, and its removal on the ExitChain under its name.
	static void install();

	QuestCompletedGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~QuestCompletedGameNotificationController() override;

	void activate() override;
	void deactivate() override;

private:
	static void remove();

	void onObjectivesCompleted(ActiveQuest const & quest);
	void onQuestEnded(std::shared_ptr<QuestTemplate const> const & quest);
};

#endif
