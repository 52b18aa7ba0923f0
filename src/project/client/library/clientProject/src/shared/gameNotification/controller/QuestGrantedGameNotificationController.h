#ifndef INCLUDED_QuestGrantedGameNotificationController_H
#define INCLUDED_QuestGrantedGameNotificationController_H

#include "shared/gameNotification/controller/QuestGameNotificationControllerSupport.h"

#include <memory>

class QuestTemplate;
struct ActiveQuest;

// "QGRN": one notice per granted quest still in progress ("%QUEST%"), posted at activation
// for the quests short of their tag count and on "QuestGrantedEvent", withdrawn when the
// quest's objectives are complete, or it is handed in or abandoned.
namespace QuestGrantedGameNotificationControllerNamespace
{
	// FORM "QGRN" > FORM "0000" > FORM "SSWA".
	class ControllerSerializer : public ShowStatusWindowControllerSerializer
	{
	public:
		ControllerSerializer();
	};
}

class QuestGrantedGameNotificationController : public QuestGameNotificationControllerSupport
{
public:
	// Registers the kind, and its removal on the ExitChain under its name.
	static void install();

	QuestGrantedGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~QuestGrantedGameNotificationController() override;

	void activate() override;
	void deactivate() override;

private:
	static void remove();

	void onGranted(std::shared_ptr<QuestTemplate const> const & quest);
	void onObjectivesCompleted(ActiveQuest const & quest);
	void onQuestEnded(std::shared_ptr<QuestTemplate const> const & quest);
};

#endif
