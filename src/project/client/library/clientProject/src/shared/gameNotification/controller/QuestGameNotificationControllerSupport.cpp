/*
 * Holds what the quest notice kinds share: a map from quest key to the notice posted for it, plus
 * a character flag per quest that posting raises and dismissal lowers. postQuest and withdrawQuest
 * change the map and the manager together. postActiveQuests rebuilds notices at activation from
 * the player's active quests, filtered by tag progress and by that flag. forgetQuests only drops
 * the map. A dismissal lowers the flag, while an expiry does not.
 */
#include "shared/gameNotification/controller/QuestGameNotificationControllerSupport.h"

#include "shared/gameNotification/GameNotification.h"
#include "shared/quest/QuestEvents.h"

#include "shared/object/Object.h"
#include "shared/quest/QuestTemplate.h"

#include <string>

namespace QuestGameNotificationControllerSupportNamespace
{
	// The CRC-32C of the file name the template was fetched under.
	uint32 getQuestKey(QuestTemplate const & quest)
	{
		return quest.getName().getCrc();
	}
}

using namespace QuestGameNotificationControllerSupportNamespace;

QuestGameNotificationControllerSupport::QuestGameNotificationControllerSupport(Tag const tag, char const * const name, char const * const flagPrefix, std::shared_ptr<ShowStatusWindowControllerSerializer const> const & serializer, std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	GameNotificationController(notificationTemplate, player, manager),
	m_tag(tag),
	m_name(name),
	m_flagPrefix(flagPrefix),
	m_serializer(serializer),
	m_notifications()
{
}

QuestGameNotificationControllerSupport::~QuestGameNotificationControllerSupport() = default;

Tag QuestGameNotificationControllerSupport::getTag() const
{
	return m_tag;
}

CrcString QuestGameNotificationControllerSupport::getName() const
{
	return CrcString(m_name);
}

bool QuestGameNotificationControllerSupport::isFlagUp(uint32 const questKey) const
{
	return GameNotificationControllerSupport::getCharacterFlag(*getPlayer(), (m_flagPrefix + std::to_string(questKey)).c_str());
}

void QuestGameNotificationControllerSupport::setFlag(uint32 const questKey, bool const value) const
{
	GameNotificationControllerSupport::setCharacterFlag(*getPlayer(), (m_flagPrefix + std::to_string(questKey)).c_str(), value);
}

void QuestGameNotificationControllerSupport::postActiveQuests(bool const objectivesComplete)
{
	// The default handed to the query. Being static, it outlives every call that falls back to it.
	static ActiveQuests const s_none;
	// A copy: posting may reach code that changes the player's quests.
	ActiveQuests const quests = GetActiveQuestsQuery::ask(*getPlayer(), s_none);
	for (ActiveQuest const & quest : quests)
	{
		if (!quest.questTemplate)
			continue;
		int32 const needed = quest.questTemplate->getData().questTagCount;
		// With a tag count of 3, progress 3 qualifies only when objectivesComplete is true, and
		// progress 2 only when it is false. Progress above the count qualifies for neither.
		bool const qualifies = objectivesComplete ? quest.progress == needed : quest.progress < needed;
		if (qualifies && isFlagUp(getQuestKey(*quest.questTemplate)))
			postQuest(quest.questTemplate);
	}
}

void QuestGameNotificationControllerSupport::postQuest(std::shared_ptr<QuestTemplate const> const & quest)
{
	if (!quest)
		return;
	uint32 const key = getQuestKey(*quest);
	// One notice per quest key, so a repeated event for a quest already shown neither posts again
	// nor touches its flag.
	if (m_notifications.count(key) != 0)
		return;
	GameNotification::Placeholders const placeholders{{CrcString("%QUEST%"), CrcString(quest->getData().name)}};
	std::shared_ptr<GameNotification> const notification = std::make_shared<GameNotification>(getTemplate(), m_serializer->createAction(getPlayer(), std::string(), 0), placeholders, Timestamp());
	m_notifications[key] = notification;
	getManager()->post(m_tag, notification);
	// Raised after every post, so isFlagUp answers true for this quest at a later postActiveQuests
	// until a dismissal lowers it.
	setFlag(key, true);
}

void QuestGameNotificationControllerSupport::withdrawQuest(std::shared_ptr<QuestTemplate const> const & quest)
{
	// Uses the same key as postQuest, so any notice posted for this template is found. A null
	// quest is ignored.
	if (quest)
		GameNotificationControllerSupport::withdrawEntry(*getManager(), m_notifications, getQuestKey(*quest));
}

void QuestGameNotificationControllerSupport::forgetQuests()
{
	// Clears the map only: notices are not withdrawn from the manager and no flag changes.
	m_notifications.clear();
}

void QuestGameNotificationControllerSupport::onNotificationDismissed(std::shared_ptr<GameNotification> const & notification)
{
	if (std::optional<uint32> const key = GameNotificationControllerSupport::eraseNotification(m_notifications, notification))
		setFlag(*key, false);
}

void QuestGameNotificationControllerSupport::onNotificationExpired(std::shared_ptr<GameNotification> const & notification)
{
	// Unlike a dismissal, the flag stays up, so the quest is posted again at the next activation
	// while it still qualifies.
	GameNotificationControllerSupport::eraseNotification(m_notifications, notification);
}
