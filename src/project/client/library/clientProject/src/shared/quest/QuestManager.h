#ifndef INCLUDED_QuestManager_H
#define INCLUDED_QuestManager_H

#include "shared/quest/QuestEvents.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/math/Vector.h"
#include "shared/math/Vector2d.h"
#include "shared/time/Timer.h"

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

class GraphicsWorld;
class LocalEventContext;
class Object;
class UniqueId;

// The session's quest bookkeeping. It follows the current player ("PlayerChangedEvent") and
// hears the quest events of its quester property: each posts an alert ("SystemMessageEvent"),
// refreshes the markers of the quest givers in the world and may choose the current quest
// again. The current quest is the active one that scores best (ready to turn in here 4, in
// progress in this dungeon 3, ready elsewhere 2, in progress elsewhere 1; the first granted
// wins a tie); the user interface asks for it and for its reminder, which is raised when the
// current quest changes, when its objectives complete and when its "Reminder Time" has passed
// since the last "ResetCurrentQuestReminderEvent". The guide arrow, made at each zone setup
// from the configuration's template, stands at the player's feet pointing along the walking
// path towards the current quest's turn-in place, or with no active quest towards where the
// next (or an available) quest is offered; it is in the world only while the preference
// "questGuideArrowEnabled" is on and such a path exists.
//
// The session model owns it, hands it its objects and its frames, and calls initialize once
// the session is built; it answers on the session's context, which it holds (not the model:
// the model owns it).
class QuestManager
{
public:
	explicit QuestManager(std::shared_ptr<LocalEventContext> const & sessionContext);
	// Takes off its subscriptions (the current player's too) and the arrow out of the world.
	virtual ~QuestManager();
	QuestManager(QuestManager const &) = delete;
	QuestManager & operator=(QuestManager const &) = delete;

	// Subscribes on the session's context; a second call does nothing.
	void initialize();
	// Each frame: the arrow, then the reminder timer.
	void alter(float elapsedSeconds);
	// A new object of the world: a quest giver is kept, and its marker updated at once.
	void onObjectCreated(std::shared_ptr<Object> const & object);
	// An object about to leave.
	void onObjectDestroyed(std::shared_ptr<Object> const & object);
	// At each zone setup: a new arrow in place of the last one, which leaves the world.
	void createGuideArrow();

	std::set<std::shared_ptr<Object>> const & getQuestGivers() const;
	// Empty without an arrow template.
	std::shared_ptr<Object> const & getGuideArrow() const;
	uint32 getCurrentQuestCrc() const;
	bool getCurrentQuestNeedsReminder() const;
	// Where the arrow leads; false for nowhere.
	bool getGuideTarget(Vector & target) const;

private:
	void subscribe(bool on);
	void subscribePlayer(Object & player, bool on);

	void onPlayerChanged(std::shared_ptr<Object> const & player);
	void onResetCurrentQuestReminder();
	void onZoneSetup(CrcString const & dungeonName, uint32 playerId, UniqueId const & instanceId, bool isHost, uint32 spawnLocationId, std::vector<uint32> const & zoneFlags, CrcString const & missionName, bool zoneCompleted);
	uint32 answerCurrentQuestCrc();
	bool answerCurrentQuestNeedsReminder();

	void onQuestAbandoned(std::shared_ptr<QuestTemplate const> const & questTemplate);
	void onQuestAdvanced(std::shared_ptr<QuestTemplate const> const & questTemplate, int32 progress);
	void onQuestAvailabilityChanged();
	void onQuestCompleted(std::shared_ptr<QuestTemplate const> const & questTemplate);
	void onQuestGranted(std::shared_ptr<QuestTemplate const> const & questTemplate);
	void onQuestObjectivesCompleted(ActiveQuest const & quest);
	void onSetGraphicsWorld(std::shared_ptr<GraphicsWorld> const & graphicsWorld);

	void postAlert(std::string const & text, QuestTemplate const & questTemplate, bool addToChat) const;
	void refreshMarkers();
	void chooseCurrentQuest();
	void attachGraphicsWorld(bool on);
	void hideGuideArrow();

	std::shared_ptr<LocalEventContext> const m_sessionContext;
	bool m_initialized;
	std::shared_ptr<Object> m_player;
	std::set<std::shared_ptr<Object>> m_questGivers;
	std::shared_ptr<GraphicsWorld> m_graphicsWorld;
	std::shared_ptr<Object> m_guideArrow;
	uint32 m_currentQuestCrc;
	bool m_currentQuestNeedsReminder;
	Timer m_reminderTimer;
	bool m_hasGuideTarget;
	Vector m_guideTarget;
	// The walking path's scratch, kept between frames.
	std::deque<Vector2d> m_path;
};

#endif
