#ifndef INCLUDED_GameNotificationManager_H
#define INCLUDED_GameNotificationManager_H

#include "shared/core/CrcString.h"
#include "shared/event/Event.h"

#include <memory>
#include <vector>

class GameNotification;
class LocalEventContext;

// The client-wide keeper of the live game notices.
//
// Notices come from the controllers of the local player, which post them under their tag
// through the management interface, and from the zone server, whose notices belong to no
// controller (addNotification). A notice that shows plays its sound when the player allows
// notification sounds and fires "GameNotificationActivatedEvent" on the notification event
// context; it ends, firing "GameNotificationDeactivatedEvent" exactly once, when its
// controller withdraws it, when the player dismisses it (directly, or by using a button whose
// template dismisses on activation), when it expires, when its controller is switched off or
// when the player changes. Controllers exist only while there is a player: each new player
// gets the controllers the table makes for it, all activated once all exist, and the old
// player's go, their notices first.
//
// While the client game configuration switches notifications off, notices are ignored and no
// controller is made. At most 100 server notices are live: a new one beyond that ends the
// oldest first (the server's notices never expire).
class GameNotificationManager
{
public:
	// The server notices live at once.
	static int const cms_maximumFreeNotifications = 100;

	// After the controller table and its kinds; "GameNotificationManager" on the ExitChain.
	static void install();

	// The notification event context, empty while the manager is not installed.
	static std::shared_ptr<LocalEventContext> getLocalEventContext();
	// Asked on that context; the window system answers whether the account is a trial one.
	static QueryType<bool> const & getIsTrialAccountQuery();

	// A notice that no controller owns.
	static void addNotification(std::shared_ptr<GameNotification> const & notification);
	// Appends every live notice: the server's, oldest first, then the controllers'.
	static void getNotifications(std::vector<std::shared_ptr<GameNotification>> & notifications);
	// The player's switch for a kind, by the kind's name: off ends its controller and
	// notices, on makes and activates it (a kind already at work stays as it is).
	static void setControllerEnabled(CrcString const & controllerName, bool enabled);
	// Ends the notices whose expiration time has come; once a frame, after the world's update.
	static void update(float elapsedSeconds);

private:
	static void remove();
};

#endif
