/*
 * Runs the local player's game notifications. It keeps the server's notices in a bounded queue and
 * the controllers' notices by owner tag, and fires an activated and a deactivated event for each
 * on the notification event context. Install builds the ManagementInterface, which owns that
 * context and hears executed-action, dismissed and player-changed events on it; a player change
 * ends the old player's notices and controllers, then makes and activates the new player's from
 * GameNotificationControllerTable. Update ends expired notices, telling controllers about theirs,
 * and a dismissal tells the owning controller; a controller's own withdrawal or a switch-off does
 * not. With notifications disabled by ClientGameConfig, posting, adding, listing, switching and
 * player changes do nothing.
 */
#include "shared/gameNotification/GameNotificationManager.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/SessionEvents.h"
#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/gameNotification/GameNotificationEvents.h"
#include "shared/gameNotification/GameNotificationManagementInterface.h"
#include "shared/window/GameWindow.h"

#include "shared/audio/Audio.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/event/EventContext.h"
#include "shared/object/Object.h"
#include "shared/time/Timestamp.h"

#include <algorithm>
#include <map>

namespace GameNotificationManagerNamespace
{
	typedef std::shared_ptr<GameNotification> ManagedNotification;

	// The manager's face towards the controllers, and the owner of the notification event
	// context.
	class ManagementInterface : public GameNotificationManagementInterface
	{
	public:
		// The context is made here once and never replaced.
		ManagementInterface();

		// Ignored while disabled or for a null notice; a notice already posted keeps its first tag
		// but is announced again.
		void post(Tag tag, ManagedNotification const & notification) override;
		// Only controller notices are withdrawn; a free notice passed here stays queued.
		void remove(ManagedNotification const & notification) override;
		std::shared_ptr<LocalEventContext> getLocalEventContext() const override;

		// The notification helper's news.
		void onActionExecuted(ManagedNotification const & notification);
		// Also reached from onActionExecuted for notices dismissed on activation.
		void onDismissed(ManagedNotification const & notification);
		// The session model's.
		void onPlayerChanged(std::shared_ptr<Object> const & player);

	private:
		// Shared out by getLocalEventContext, so a holder keeps it alive after remove resets the
		// interface.
		std::shared_ptr<LocalEventContext> const m_context;
	};

	// Makes a second install fatal until remove clears it.
	bool ms_managerInstalled = false;
	// Read once from ClientGameConfig at install; nothing changes it until remove.
	bool ms_managerEnabled = false;
	std::shared_ptr<ManagementInterface> ms_managementInterface;
	// Compared by pointer in onPlayerChanged; null while no player is set.
	std::shared_ptr<Object> ms_currentPlayer;
	// At most one controller per tag, in the tag's 32-bit order.
	std::map<Tag, std::shared_ptr<GameNotificationController>> ms_activeControllers;
	// The controllers' notices by address, each with its controller's tag.
	std::map<ManagedNotification, Tag> ms_controllerNotifications;
	// The server's notices, oldest first.
	std::vector<ManagedNotification> ms_freeNotifications;

	void fireNotificationActivated(ManagedNotification const & notification)
	{
		// The sound plays only when sounds are switched on and the notice carries a sound
		// template; the event fires either way.
		if (GameWindow::getNotificationSoundsEnabled() && notification->getSoundTemplate())
			Audio::playOneShot(Audio::getSoundMode(), notification->getSoundTemplate(), false);
		GameNotificationActivatedEvent::fire(*ms_managementInterface->getLocalEventContext(), notification);
	}

	void fireNotificationDeactivated(ManagedNotification const & notification)
	{
		GameNotificationDeactivatedEvent::fire(*ms_managementInterface->getLocalEventContext(), notification);
	}

	// Matches by pointer, not by content: two equal-looking notices are different entries.
	std::vector<ManagedNotification>::iterator findFreeManagedNotification(ManagedNotification const & notification)
	{
		return std::find(ms_freeNotifications.begin(), ms_freeNotifications.end(), notification);
	}

	// Returns whether the notice was queued, so callers fire the deactivated event only once.
	bool eraseFreeManagedNotification(ManagedNotification const & notification)
	{
		std::vector<ManagedNotification>::iterator const found = findFreeManagedNotification(notification);
		if (found == ms_freeNotifications.end())
			return false;
		ms_freeNotifications.erase(found);
		return true;
	}

	// Ends the notices of a controller; the controller is not told.
	void deactivateControllerNotifications(Tag const tag)
	{
		// Collected first, because the erases and the handlers of the fired events must not run
		// during iteration of the map.
		std::vector<ManagedNotification> ended;
		for (auto const & [notification, owner] : ms_controllerNotifications)
			if (owner == tag)
				ended.push_back(notification);
		for (ManagedNotification const & notification : ended)
			if (ms_controllerNotifications.erase(notification) != 0)
				fireNotificationDeactivated(notification);
	}

	// Returns null for a tag with no active controller, as during teardown when the map has been
	// moved out.
	std::shared_ptr<GameNotificationController> findActiveController(Tag const tag)
	{
		std::map<Tag, std::shared_ptr<GameNotificationController>>::const_iterator const found = ms_activeControllers.find(tag);
		return found != ms_activeControllers.end() ? found->second : nullptr;
	}

	// The notices, then the controllers, of the player that goes.
	void endEverythingOfThePlayer()
	{
		// Moved out first, so a notice added by an event handler lands in the fresh queue and is
		// not ended here.
		std::vector<ManagedNotification> const freeNotifications = std::move(ms_freeNotifications);
		// A moved-from vector is valid but unspecified, hence the explicit clear.
		ms_freeNotifications.clear();
		for (ManagedNotification const & notification : freeNotifications)
			fireNotificationDeactivated(notification);
		// With the map moved out, findActiveController finds nothing while this player's
		// controllers are torn down.
		std::map<Tag, std::shared_ptr<GameNotificationController>> const controllers = std::move(ms_activeControllers);
		ms_activeControllers.clear();
		for (auto const & [tag, controller] : controllers)
		{
			// Each controller's notices end before it is deactivated, so it is never told about
			// them.
			deactivateControllerNotifications(tag);
			controller->deactivate();
		}
	}

	void startPlayerControllers()
	{
		std::vector<std::shared_ptr<GameNotificationController>> created;
		GameNotificationControllerTable::createControllers(ms_currentPlayer, ms_managementInterface, created);
		for (std::shared_ptr<GameNotificationController> const & controller : created)
			if (controller)
				ms_activeControllers.emplace(controller->getTag(), controller);
		// Only once all of them exist; a copy, as an activation may switch controllers.
		std::map<Tag, std::shared_ptr<GameNotificationController>> const controllers = ms_activeControllers;
		for (auto const & [tag, controller] : controllers)
			controller->activate();
	}

	bool hasNotificationExpired(GameNotification const & notification, Timestamp const & now)
	{
		// Expiry is inclusive: a notice expiring exactly at now counts as expired.
		return notification.hasExpirationTime() && notification.getExpirationTime() <= now;
	}
}

using namespace GameNotificationManagerNamespace;

// ======================================================================

ManagementInterface::ManagementInterface() :
	GameNotificationManagementInterface(),
	m_context(std::make_shared<LocalEventContext>())
{
}

void ManagementInterface::post(Tag const tag, ManagedNotification const & notification)
{
	if (!ms_managerEnabled || !notification)
		return;
	// emplace never changes the tag of a notice already posted.
	ms_controllerNotifications.emplace(notification, tag);
	fireNotificationActivated(notification);
}

void ManagementInterface::remove(ManagedNotification const & notification)
{
	if (!ms_managerEnabled)
		return;
	// Held while the event runs, whoever held it before.
	ManagedNotification const withdrawn = notification;
	// Only a notice that was actually posted fires its deactivated event, so a second withdrawal
	// does nothing.
	if (ms_controllerNotifications.erase(withdrawn) != 0)
		fireNotificationDeactivated(withdrawn);
}

std::shared_ptr<LocalEventContext> ManagementInterface::getLocalEventContext() const
{
	return m_context;
}

// An executed action counts as a dismissal only for notices set to dismiss on activate.
void ManagementInterface::onActionExecuted(ManagedNotification const & notification)
{
	if (notification && notification->getDismissOnActivate())
		onDismissed(notification);
}

void ManagementInterface::onDismissed(ManagedNotification const & notification)
{
	ManagedNotification const dismissed = notification;
	// The free queue is searched first; a free notice has no controller to tell.
	if (eraseFreeManagedNotification(dismissed))
	{
		fireNotificationDeactivated(dismissed);
		return;
	}
	std::map<ManagedNotification, Tag>::iterator const found = ms_controllerNotifications.find(dismissed);
	if (found == ms_controllerNotifications.end())
		return;
	// The tag is copied before the erase invalidates the iterator.
	Tag const tag = found->second;
	ms_controllerNotifications.erase(found);
	// The controller hears of the dismissal before the deactivated event is fired.
	if (std::shared_ptr<GameNotificationController> const controller = findActiveController(tag))
		controller->onNotificationDismissed(dismissed);
	fireNotificationDeactivated(dismissed);
}

void ManagementInterface::onPlayerChanged(std::shared_ptr<Object> const & player)
{
	// Ignored while disabled, or when the same player is set again.
	if (!ms_managerEnabled || player == ms_currentPlayer)
		return;
	// Held: the argument may be the session's own pointer, which the events may change.
	std::shared_ptr<Object> const newPlayer = player;
	// A null player ends everything and starts nothing.
	if (ms_currentPlayer)
		endEverythingOfThePlayer();
	ms_currentPlayer = newPlayer;
	// Controllers are made only once the new player is stored, as createControllers reads
	// ms_currentPlayer.
	if (ms_currentPlayer)
		startPlayerControllers();
}

// ======================================================================

void GameNotificationManager::install()
{
	// A second install without a remove in between is fatal.
	FATAL(ms_managerInstalled, ("GameNotificationManager::install: already installed"));
	ms_managerInstalled = true;
	ExitChain::add(remove, "GameNotificationManager");
	// Read once here; the ManagementInterface and its subscriptions are set up even when
	// notifications are off.
	ms_managerEnabled = ClientGameConfig::getGameNotificationsEnabled();
	ms_managementInterface = std::make_shared<ManagementInterface>();

	LocalEventContext & context = *ms_managementInterface->getLocalEventContext();
	// The subscriptions hold the interface's raw pointer, so remove must unsubscribe before it
	// resets the interface.
	GameNotificationActionExecutedEvent::get().subscribe(context, ms_managementInterface.get(), &ManagementInterface::onActionExecuted);
	GameNotificationDismissedEvent::get().subscribe(context, ms_managementInterface.get(), &ManagementInterface::onDismissed);
	PlayerChangedEvent::get().subscribe(context, ms_managementInterface.get(), &ManagementInterface::onPlayerChanged);
}

void GameNotificationManager::remove()
{
	// Nothing is fired and no controller is told: the program is going.
	LocalEventContext & context = *ms_managementInterface->getLocalEventContext();
	GameNotificationActionExecutedEvent::get().unsubscribe(context, ms_managementInterface.get(), &ManagementInterface::onActionExecuted);
	GameNotificationDismissedEvent::get().unsubscribe(context, ms_managementInterface.get(), &ManagementInterface::onDismissed);
	PlayerChangedEvent::get().unsubscribe(context, ms_managementInterface.get(), &ManagementInterface::onPlayerChanged);
	// Cleared without deactivate calls or events.
	ms_controllerNotifications.clear();
	ms_freeNotifications.clear();
	ms_activeControllers.clear();
	ms_currentPlayer.reset();
	// Reset only after unsubscribing, since the subscriptions point at it.
	ms_managementInterface.reset();
	ms_managerEnabled = false;
	ms_managerInstalled = false;
}

std::shared_ptr<LocalEventContext> GameNotificationManager::getLocalEventContext()
{
	// Null before install and after remove.
	return ms_managementInterface ? ms_managementInterface->getLocalEventContext() : nullptr;
}

QueryType<bool> const & GameNotificationManager::getIsTrialAccountQuery()
{
	// Built on first use, so its id is computed once.
	static QueryType<bool> const s_query("IsTrialAccountQuery");
	return s_query;
}

// Ignored while disabled or for a null notice. A notice already queued keeps its place and is
// simply announced again.
void GameNotificationManager::addNotification(std::shared_ptr<GameNotification> const & notification)
{
	if (!ms_managerEnabled || !notification)
		return;
	ManagedNotification const added = notification;
	if (findFreeManagedNotification(added) == ms_freeNotifications.end())
	{
		// The oldest makes room first.
		if (static_cast<int>(ms_freeNotifications.size()) >= cms_maximumFreeNotifications)
		{
			ManagedNotification const oldest = ms_freeNotifications.front();
			ms_freeNotifications.erase(ms_freeNotifications.begin());
			fireNotificationDeactivated(oldest);
		}
		ms_freeNotifications.push_back(added);
	}
	// Fired for both new and repeated notices, so the sound may play again.
	fireNotificationActivated(added);
}

// Appends without clearing: free notices oldest first, then controller notices in the map's
// pointer order.
void GameNotificationManager::getNotifications(std::vector<std::shared_ptr<GameNotification>> & notifications)
{
	if (!ms_managerEnabled)
		return;
	notifications.insert(notifications.end(), ms_freeNotifications.begin(), ms_freeNotifications.end());
	for (auto const & entry : ms_controllerNotifications)
		notifications.push_back(entry.first);
}

void GameNotificationManager::setControllerEnabled(CrcString const & controllerName, bool const enabled)
{
	if (!ms_managerEnabled)
		return;
	// Switching off finds the first active controller of that name in tag order, then stops.
	if (!enabled)
	{
		for (auto const & [tag, controller] : ms_activeControllers)
			if (controller->getName() == controllerName)
			{
				Tag const switchedOff = tag;
				// Copies are held because erasing the map entry would otherwise destroy the
				// controller and its tag.
				std::shared_ptr<GameNotificationController> const kept = controller;
				deactivateControllerNotifications(switchedOff);
				kept->deactivate();
				ms_activeControllers.erase(switchedOff);
				// Returns straight after the erase, so the loop never advances over an erased
				// entry.
				return;
			}
		return;
	}
	// Switching on needs a player; the account's switches are not consulted.
	if (!ms_currentPlayer)
		return;
	std::shared_ptr<GameNotificationController> const controller = GameNotificationControllerTable::createController(ms_currentPlayer, controllerName, ms_managementInterface);
	// If that tag is already active, the new controller is dropped without being activated.
	if (controller && ms_activeControllers.emplace(controller->getTag(), controller).second)
		controller->activate();
}

void GameNotificationManager::update(float)
{
	// Works only after install; when disabled the lists are empty, so nothing happens.
	if (!ms_managementInterface)
		return;
	Timestamp const now = Timestamp::now();
	// Collected first, because controllers' callbacks may post or withdraw notices while this
	// runs.
	std::vector<ManagedNotification> expired;
	for (auto const & entry : ms_controllerNotifications)
		if (hasNotificationExpired(*entry.first, now))
			expired.push_back(entry.first);
	for (ManagedNotification const & notification : expired)
	{
		// Looked up again, as an earlier callback may already have withdrawn this notice.
		std::map<ManagedNotification, Tag>::iterator const found = ms_controllerNotifications.find(notification);
		if (found == ms_controllerNotifications.end())
			continue;
		if (std::shared_ptr<GameNotificationController> const controller = findActiveController(found->second))
			controller->onNotificationExpired(notification);
		// The callback may have withdrawn the notice through remove, which already fired its
		// event; the erase result stops a second one.
		if (ms_controllerNotifications.erase(notification) != 0)
			fireNotificationDeactivated(notification);
	}
	// Reused for the free queue; free notices have no controller to tell.
	expired.clear();
	for (ManagedNotification const & notification : ms_freeNotifications)
		if (hasNotificationExpired(*notification, now))
			expired.push_back(notification);
	for (ManagedNotification const & notification : expired)
		if (eraseFreeManagedNotification(notification))
			fireNotificationDeactivated(notification);
}
