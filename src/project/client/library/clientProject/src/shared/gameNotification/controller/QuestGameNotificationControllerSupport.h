#ifndef INCLUDED_QuestGameNotificationControllerSupport_H
#define INCLUDED_QuestGameNotificationControllerSupport_H

#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/controller/GameNotificationControllerSupport.h"

#include "shared/core/Types.h"

#include <map>
#include <memory>
#include <string>

class QuestTemplate;

// What the two quest kinds share: one notice per quest ("%QUEST%", the quest's name), keyed
// by the CRC of the quest's file name, and a flag per quest and character that a dismissal
// lowers, so that the quest's notice stays away at later activations in this run.
class QuestGameNotificationControllerSupport : public GameNotificationController
{
public:
	Tag getTag() const override;
	CrcString getName() const override;
	// The flag of the quest goes down; a later event of the quest still posts.
	void onNotificationDismissed(std::shared_ptr<GameNotification> const & notification) override;
	void onNotificationExpired(std::shared_ptr<GameNotification> const & notification) override;

protected:
	// The flag's key is flagPrefix followed by the quest's key in decimal.
	QuestGameNotificationControllerSupport(Tag tag, char const * name, char const * flagPrefix, std::shared_ptr<ShowStatusWindowControllerSerializer const> const & serializer, std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	~QuestGameNotificationControllerSupport() override;

	// Posts for every active quest whose objectives are complete (or, with false, not yet
	// complete) and whose flag is not down.
	void postActiveQuests(bool objectivesComplete);
	// Posts for the quest unless its notice is held, and raises its flag.
	void postQuest(std::shared_ptr<QuestTemplate const> const & quest);
	void withdrawQuest(std::shared_ptr<QuestTemplate const> const & quest);
	void forgetQuests();

private:
	bool isFlagUp(uint32 questKey) const;
	void setFlag(uint32 questKey, bool value) const;

	Tag const m_tag;
	char const * const m_name;
	std::string const m_flagPrefix;
	std::shared_ptr<ShowStatusWindowControllerSerializer const> const m_serializer;
	std::map<uint32, std::shared_ptr<GameNotification>> m_notifications;
};

#endif
