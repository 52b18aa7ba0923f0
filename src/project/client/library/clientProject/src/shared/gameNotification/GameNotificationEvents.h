#ifndef INCLUDED_GameNotificationEvents_H
#define INCLUDED_GameNotificationEvents_H

#include "shared/event/Event.h"

#include <memory>

class GameNotification;

// The notices' events on the notification event context (GameNotificationManager's). The
// manager fires the first two as a notice shows and as it ends, each exactly once; the
// notification helper fires the other two after it ran a notice's action or dropped a
// dismissed notice, and the manager hears them.

struct GameNotificationActivatedEvent
{
	static EventType<std::shared_ptr<GameNotification> const &> const & get();
	static void fire(EventContextOwner & owner, std::shared_ptr<GameNotification> const & notification);
};

struct GameNotificationDeactivatedEvent
{
	static EventType<std::shared_ptr<GameNotification> const &> const & get();
	static void fire(EventContextOwner & owner, std::shared_ptr<GameNotification> const & notification);
};

struct GameNotificationActionExecutedEvent
{
	static EventType<std::shared_ptr<GameNotification> const &> const & get();
	static void fire(EventContextOwner & owner, std::shared_ptr<GameNotification> const & notification);
};

struct GameNotificationDismissedEvent
{
	static EventType<std::shared_ptr<GameNotification> const &> const & get();
	static void fire(EventContextOwner & owner, std::shared_ptr<GameNotification> const & notification);
};

#endif
