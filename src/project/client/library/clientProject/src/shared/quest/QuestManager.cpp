/*
 * Keeps the session's quest state up to date from two sources: the session's events, linked once
 * by initialize, and the current player's quest events, whose links move with each
 * PlayerChangedEvent. Each quest event posts an alert, pushes the quester's lists to every kept
 * giver's marker and may rerun chooseCurrentQuest. That sets the current quest, the guide target
 * and the reminder. Each frame, alter steers the arrow along a collision path to that target and
 * counts the reminder timer.
 */
#include "shared/quest/QuestManager.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/SessionEvents.h"
#include "shared/property/PropertySubscriptions.h"
#include "shared/quest/ClientQuestProviderProperty.h"
#include "shared/quest/ClientQuesterProperty.h"
#include "shared/window/GameWindow.h"

#include "shared/collision/Collision.h"
#include "shared/collision/CollisionEvents.h"
#include "shared/dungeon/DungeonTemplate.h"
#include "shared/quest/QuestTemplate.h"

#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/graphics/GraphicsWorld.h"

#include "shared/core/StringUtilities.h"
#include "shared/event/EventContext.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/random/Random.h"
#include "shared/random/UniqueId.h"

#include <algorithm>
#include <cmath>

namespace QuestManagerNamespace
{
	// The scores of an active quest when the current quest is chosen.
	int const cs_readyHere = 4;
	// Every score is above 0. chooseCurrentQuest starts its best at 0 and takes only a higher
	// score, so a score of 0 could never be chosen.
	int const cs_inProgressHere = 3;
	int const cs_readyElsewhere = 2;
	int const cs_inProgressElsewhere = 1;

	// The name CRC, compared with m_currentQuestCrc and given to the dungeon's position lookups,
	// so all of them must use this same CRC.
	uint32 questTemplateCrc(QuestTemplate const & questTemplate)
	{
		return questTemplate.getName().getCrc();
	}
}

using namespace QuestManagerNamespace;

// ======================================================================

QuestManager::QuestManager(std::shared_ptr<LocalEventContext> const & sessionContext) :
	m_sessionContext(sessionContext),
	m_initialized(false),
	m_player(),
	m_questGivers(),
	m_graphicsWorld(),
	m_guideArrow(),
	m_currentQuestCrc(0),
	m_currentQuestNeedsReminder(false),
	m_reminderTimer(0.0f),
	m_hasGuideTarget(false),
	m_guideTarget(),
	m_path()
{
}

QuestManager::~QuestManager()
{
	if (m_initialized)
		subscribe(false);
	// The player belongs to the same session, but may outlive it: its events must not reach a
	// manager that is gone.
	if (m_player)
		subscribePlayer(*m_player, false);
	hideGuideArrow();
}

void QuestManager::initialize()
{
	if (m_initialized)
		return;
	m_initialized = true;
	subscribe(true);
}

void QuestManager::subscribe(bool const on)
{
	// One list serves both to link and to unlink, so a handler added here is covered by initialize
	// and by the destructor alike.
	LocalEventContext & session = *m_sessionContext;
	PropertySubscriptions::link(on, PlayerChangedEvent::get(), session, this, &QuestManager::onPlayerChanged);
	PropertySubscriptions::link(on, ResetCurrentQuestReminderEvent::get(), session, this, &QuestManager::onResetCurrentQuestReminder);
	PropertySubscriptions::link(on, ZoneSetupEvent::get(), session, this, &QuestManager::onZoneSetup);
	PropertySubscriptions::link(on, GetCurrentQuestCrcQuery::get(), session, this, &QuestManager::answerCurrentQuestCrc);
	PropertySubscriptions::link(on, GetCurrentQuestNeedsReminderQuery::get(), session, this, &QuestManager::answerCurrentQuestNeedsReminder);
}

// Run with true when a player arrives, and with false when it leaves or the manager is destroyed.
// The graphics-world event is heard on the player.
void QuestManager::subscribePlayer(Object & player, bool const on)
{
	PropertySubscriptions::link(on, QuestAbandonedEvent::get(), player, this, &QuestManager::onQuestAbandoned);
	PropertySubscriptions::link(on, QuestAdvancedEvent::get(), player, this, &QuestManager::onQuestAdvanced);
	PropertySubscriptions::link(on, QuestAvailabilityChangedEvent::get(), player, this, &QuestManager::onQuestAvailabilityChanged);
	PropertySubscriptions::link(on, QuestCompletedEvent::get(), player, this, &QuestManager::onQuestCompleted);
	PropertySubscriptions::link(on, QuestGrantedEvent::get(), player, this, &QuestManager::onQuestGranted);
	PropertySubscriptions::link(on, QuestObjectivesCompletedEvent::get(), player, this, &QuestManager::onQuestObjectivesCompleted);
	PropertySubscriptions::link(on, GraphicsWorld::getSetGraphicsWorldEvent(), player, this, &QuestManager::onSetGraphicsWorld);
}

// ----------------------------------------------------------------------
// What the session model hands over.

void QuestManager::onObjectCreated(std::shared_ptr<Object> const & object)
{
	// Only objects with a quest-provider property are kept. Each gets its marker at once when a
	// player with a quester exists, as later refreshes walk only the kept set.
	ClientQuestProviderProperty * const provider = ClientQuestProviderProperty::find(*object);
	if (!provider)
		return;
	m_questGivers.insert(object);
	if (ClientQuesterProperty const * const quester = m_player ? ClientQuesterProperty::find(*m_player) : nullptr)
		provider->updateMarker(quester->getAvailableQuests(), quester->getQuests());
}

void QuestManager::onObjectDestroyed(std::shared_ptr<Object> const & object)
{
	// Erasing an object that was never kept does nothing. Until then the set's shared pointer
	// keeps the giver alive.
	m_questGivers.erase(object);
}

void QuestManager::createGuideArrow()
{
	// The arrow of the last zone leaves the world: left in it, it would stand where the player
	// last was.
	hideGuideArrow();
	// The old arrow leaves the graphics world's notification before it is dropped.
	if (m_guideArrow && m_graphicsWorld)
		attachGraphicsWorld(false);
	m_guideArrow.reset();
	// No template, no arrow (as the target marker).
	CrcString const & templateName = ClientGameConfig::getQuesterMarkerTemplate();
	// With an empty name m_guideArrow stays empty, and alter and every arrow helper skip it.
	if (templateName.isEmpty())
		return;
	m_guideArrow = ObjectTemplateList::createObject(templateName);
	if (m_graphicsWorld)
		attachGraphicsWorld(true);
}

void QuestManager::alter(float const elapsedSeconds)
{
	if (m_guideArrow && m_guideArrow->isInWorld())
		m_guideArrow->alter(elapsedSeconds);

	bool pathFound = false;
	// Shown only with an arrow, a guide target, a player and the preference on. The path runs on
	// the ground plane, using world x and z.
	if (m_guideArrow && m_hasGuideTarget && m_player && GameWindow::getQuestGuideArrowEnabled())
	{
		Vector const & position = m_player->getPosition_w();
		Vector2d const from(position.x, position.z);
		Vector2d const to(m_guideTarget.x, m_guideTarget.z);
		// The player's collision radius, 0 when nobody answers, is given to findPath.
		float const radius = GetCollisionRadiusQuery::query(*m_player, 0.0f);
		std::shared_ptr<Collision const> const collision = GetCollisionQuery::ask(*m_sessionContext);
		if (collision && collision->findPath(from, to, m_path, radius) && !m_path.empty())
		{
			pathFound = true;
			// The arrow points at the first path point, not at the target. atan2 takes x first, so
			// a direction of (0,1), along +z, gives yaw 0, and (1,0) gives about 1.571.
			Vector2d const direction = m_path.front() - from;
			Transform transform;
			transform.setPosition(position);
			transform.yaw_l(std::atan2(direction.x, direction.y));
			m_guideArrow->setTransform_o2p(transform);
			if (!m_guideArrow->isInWorld())
				m_guideArrow->addToWorld();
		}
	}
	// Any frame with no path takes the arrow out of the world. It comes back once a path is found
	// again.
	if (!pathFound)
		hideGuideArrow();

	// Counted every frame. With an expire time of 0 the timer never raises the reminder, since
	// getCurrentQuestNeedsReminder checks that first.
	m_reminderTimer.updateNoReset(elapsedSeconds);
}

// ----------------------------------------------------------------------
// The session's events and queries.

void QuestManager::onPlayerChanged(std::shared_ptr<Object> const & player)
{
	// The old player's subscriptions and the arrow's notification on its world are taken off
	// before the new player is linked.
	if (m_player)
	{
		subscribePlayer(*m_player, false);
		if (m_guideArrow && m_graphicsWorld)
			attachGraphicsWorld(false);
		m_graphicsWorld.reset();
	}
	m_player = player;
	if (m_player)
	{
		subscribePlayer(*m_player, true);
		m_graphicsWorld = GetGraphicsWorldQuery::query(*m_player);
		if (m_guideArrow && m_graphicsWorld)
			attachGraphicsWorld(true);
	}
	// Both run even for a null player: refreshMarkers does nothing, and chooseCurrentQuest clears
	// the current quest.
	refreshMarkers();
	chooseCurrentQuest();
}

void QuestManager::onResetCurrentQuestReminder()
{
	// The reminder rises again by time only after the full reminder time has passed.
	m_currentQuestNeedsReminder = false;
	m_reminderTimer.setElapsedTime(0.0f);
}

void QuestManager::onZoneSetup(CrcString const &, uint32, UniqueId const &, bool, uint32, std::vector<uint32> const &, CrcString const &, bool)
{
	// The last zone's givers are dropped; new ones arrive through onObjectCreated.
	m_questGivers.clear();
}

uint32 QuestManager::answerCurrentQuestCrc()
{
	return m_currentQuestCrc;
}

bool QuestManager::answerCurrentQuestNeedsReminder()
{
	return getCurrentQuestNeedsReminder();
}

// ----------------------------------------------------------------------
// The player's quest events.

void QuestManager::onQuestAbandoned(std::shared_ptr<QuestTemplate const> const & questTemplate)
{
	postAlert(ClientGameConfig::getQuestAbandonedText(), *questTemplate, true);
	refreshMarkers();
	// Chooses again only when the removed quest was the current one. Any other current quest is
	// still in the list.
	if (questTemplateCrc(*questTemplate) == m_currentQuestCrc)
		chooseCurrentQuest();
}

void QuestManager::onQuestAdvanced(std::shared_ptr<QuestTemplate const> const & questTemplate, int32 const progress)
{
	QuestTemplate::Data const & data = questTemplate->getData();
	std::vector<std::string> const & messages = data.questTagTriggerMessages;
	// The quest's tag messages, when it has any, stand in for its name, one picked at random each
	// time.
	std::string const & quest = messages.empty() ? data.name : messages[static_cast<size_t>(Random::random(static_cast<int>(messages.size())))];
	// The numbers first: a quest's text holding a placeholder stays as written.
	std::string text = ClientGameConfig::getQuestAdvancedText();
	// Progress is capped at the tag count: progress 7 of a 5-tag quest reads 5 of 5.
	StringUtilities::replaceAll(text, "%CURRENT%", std::to_string(std::min(progress, data.questTagCount)));
	StringUtilities::replaceAll(text, "%TOTAL%", std::to_string(data.questTagCount));
	StringUtilities::replaceAll(text, "%QUEST%", quest);
	// Unlike the alerts, this message is not added to chat.
	SystemMessageEvent::fire(*m_sessionContext, text, true, false);
}

void QuestManager::onQuestAvailabilityChanged()
{
	refreshMarkers();
	// Only with no current quest, which means no active quest, can availability change the choice,
	// since the guide target then comes from offer places.
	if (m_currentQuestCrc == 0)
		chooseCurrentQuest();
}

void QuestManager::onQuestCompleted(std::shared_ptr<QuestTemplate const> const & questTemplate)
{
	postAlert(ClientGameConfig::getQuestCompletedText(), *questTemplate, true);
	refreshMarkers();
	if (questTemplateCrc(*questTemplate) == m_currentQuestCrc)
		chooseCurrentQuest();
}

void QuestManager::onQuestGranted(std::shared_ptr<QuestTemplate const> const & questTemplate)
{
	postAlert(ClientGameConfig::getQuestGrantedText(), *questTemplate, true);
	refreshMarkers();
	// Always chooses again, as the new quest may outscore the current one.
	chooseCurrentQuest();
}

void QuestManager::onQuestObjectivesCompleted(ActiveQuest const & quest)
{
	postAlert(ClientGameConfig::getQuestObjectivesCompletedText(), *quest.questTemplate, true);
	refreshMarkers();
	// Chosen first. A change of current quest has already raised the reminder; otherwise it is
	// raised only if the completed quest is still current.
	chooseCurrentQuest();
	if (questTemplateCrc(*quest.questTemplate) == m_currentQuestCrc)
		m_currentQuestNeedsReminder = true;
}

void QuestManager::onSetGraphicsWorld(std::shared_ptr<GraphicsWorld> const & graphicsWorld)
{
	if (m_guideArrow && m_graphicsWorld)
		attachGraphicsWorld(false);
	m_graphicsWorld = graphicsWorld;
	if (m_guideArrow && m_graphicsWorld)
		attachGraphicsWorld(true);
}

// ----------------------------------------------------------------------

void QuestManager::postAlert(std::string const & alert, QuestTemplate const & questTemplate, bool const addToChat) const
{
	std::string text = alert;
	StringUtilities::replaceAll(text, "%QUEST%", questTemplate.getData().name);
	SystemMessageEvent::fire(*m_sessionContext, text, true, addToChat);
}

void QuestManager::refreshMarkers()
{
	// Does nothing without a player or a quester. A giver without a provider is skipped.
	ClientQuesterProperty const * const quester = m_player ? ClientQuesterProperty::find(*m_player) : nullptr;
	if (!quester)
		return;
	for (std::shared_ptr<Object> const & giver : m_questGivers)
		if (ClientQuestProviderProperty * const provider = ClientQuestProviderProperty::find(*giver))
			provider->updateMarker(quester->getAvailableQuests(), quester->getQuests());
}

void QuestManager::chooseCurrentQuest()
{
	uint32 const previous = m_currentQuestCrc;
	// Cleared first and set only below, so with no dungeon or no quester the arrow has no target.
	m_hasGuideTarget = false;
	std::shared_ptr<DungeonTemplate const> const dungeon = GetDungeonTemplateQuery::ask(*m_sessionContext);
	ClientQuesterProperty const * const quester = m_player ? ClientQuesterProperty::find(*m_player) : nullptr;

	std::shared_ptr<QuestTemplate const> current;
	if (dungeon && quester)
	{
		ActiveQuests const & quests = quester->getQuests();
		// Since every score is at least 1, current is empty only when there are no active quests.
		int bestScore = 0;
		for (ActiveQuest const & quest : quests)
		{
			uint32 const crc = questTemplateCrc(*quest.questTemplate);
			int score = 0;
			Vector place;
			bool const ready = quester->areObjectivesComplete(crc);
			// Example: A in progress in this dungeon (3), then B ready here with a turn-in place
			// (4). B wins and its place is the target. Were B ready elsewhere (2), A would win
			// with no target.
			bool const placed = ready && dungeon->findQuestCompletionPosition(crc, place);
			if (ready)
				score = placed ? cs_readyHere : cs_readyElsewhere;
			else
				score = quest.questTemplate->getData().activeAssociatedDungeon == dungeon->getName() ? cs_inProgressHere : cs_inProgressElsewhere;
			// The first of the best stays.
			if (score > bestScore)
			{
				bestScore = score;
				current = quest.questTemplate;
				m_hasGuideTarget = placed;
				m_guideTarget = placed ? place : Vector();
			}
		}
		// With no active quest, the next quest's offer place is tried first, then each available
		// quest in order until one is found.
		if (quests.empty())
		{
			Vector place;
			bool found = quester->getNextQuest() && dungeon->findQuestOfferPosition(questTemplateCrc(*quester->getNextQuest()), place);
			for (uint32 const crc : quester->getAvailableQuests())
				if (!found)
					found = dungeon->findQuestOfferPosition(crc, place);
			m_hasGuideTarget = found;
			m_guideTarget = found ? place : Vector();
		}
	}

	m_currentQuestCrc = current ? questTemplateCrc(*current) : 0;
	// An unchanged choice leaves the reminder alone, though the guide target may have changed.
	if (m_currentQuestCrc == previous)
		return;
	// The timer's elapsed time goes on: only a reset starts it again.
	m_currentQuestNeedsReminder = m_currentQuestCrc != 0;
	// Example: 40 seconds after the last reset, a new current quest with a Reminder Time of 30 is
	// already due by time.
	m_reminderTimer.setExpireTime(m_currentQuestCrc != 0 ? current->getData().reminderTime : 0.0f);
}

void QuestManager::attachGraphicsWorld(bool const on)
{
	// Called only with both an arrow and a world. hasNotification keeps an add or a remove from
	// being repeated.
	ObjectNotification * const notification = m_graphicsWorld->getObjectNotification();
	if (on && !m_guideArrow->hasNotification(notification))
		m_guideArrow->addNotification(notification, false);
	else if (!on && m_guideArrow->hasNotification(notification))
		m_guideArrow->removeNotification(notification, false);
}

void QuestManager::hideGuideArrow()
{
	if (m_guideArrow && m_guideArrow->isInWorld())
		m_guideArrow->removeFromWorld();
}

// ----------------------------------------------------------------------

std::set<std::shared_ptr<Object>> const & QuestManager::getQuestGivers() const { return m_questGivers; }
std::shared_ptr<Object> const & QuestManager::getGuideArrow() const { return m_guideArrow; }
uint32 QuestManager::getCurrentQuestCrc() const { return m_currentQuestCrc; }

bool QuestManager::getCurrentQuestNeedsReminder() const
{
	// An expire time of 0 turns off the timed reminder, leaving only the flag.
	return m_currentQuestNeedsReminder || (m_reminderTimer.getExpireTime() > 0.0f && m_reminderTimer.isExpired());
}

bool QuestManager::getGuideTarget(Vector & target) const
{
	if (m_hasGuideTarget)
		target = m_guideTarget;
	return m_hasGuideTarget;
}
