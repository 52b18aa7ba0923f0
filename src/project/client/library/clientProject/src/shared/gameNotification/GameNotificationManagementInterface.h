#ifndef INCLUDED_GameNotificationManagementInterface_H
#define INCLUDED_GameNotificationManagementInterface_H

#include "shared/data/Tag.h"

#include <memory>

class GameNotification;
class LocalEventContext;

// The notification manager as the controllers see it: a controller posts its notices under
// its own tag and withdraws them when their reason is gone (it is not called back for a
// withdrawal); the notification event context carries the notices' events and the news the
// controllers follow.
class GameNotificationManagementInterface
{
public:
	virtual ~GameNotificationManagementInterface();

	virtual void post(Tag tag, std::shared_ptr<GameNotification> const & notification) = 0;
	virtual void remove(std::shared_ptr<GameNotification> const & notification) = 0;
	virtual std::shared_ptr<LocalEventContext> getLocalEventContext() const = 0;
};

#endif
