#include "shared/gameNotification/GameNotificationEvents.h"

// Each declaration is built on first use, so its id is computed once and no static order matters.
#define GAME_NOTIFICATION_EVENT(Name) \
	EventType<std::shared_ptr<GameNotification> const &> const & Name::get() \
	{ \
		static EventType<std::shared_ptr<GameNotification> const &> const s_type(#Name); \
		return s_type; \
	} \
	void Name::fire(EventContextOwner & owner, std::shared_ptr<GameNotification> const & notification) \
	{ \
		get().fire(owner, notification); \
	}

GAME_NOTIFICATION_EVENT(GameNotificationActivatedEvent)
GAME_NOTIFICATION_EVENT(GameNotificationDeactivatedEvent)
GAME_NOTIFICATION_EVENT(GameNotificationActionExecutedEvent)
GAME_NOTIFICATION_EVENT(GameNotificationDismissedEvent)
