#ifndef INCLUDED_GameNotificationController_H
#define INCLUDED_GameNotificationController_H

#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"

#include <memory>

class GameNotification;
class GameNotificationManagementInterface;
class GameNotificationTemplate;
class Object;

// One kind of game notification at work for the local player: it watches the game for its
// kind of happening and posts and withdraws notices through the manager.
//
// A controller is made with its kind's template, the player and the manager, and subscribes
// to nothing until activate, where it subscribes and posts what is already due. It builds
// each notice from its template, a fresh action and placeholders, posts it under its own tag
// and keeps its own record of what it posted: to post no duplicate, to re-text a notice and
// to withdraw one whose reason is gone. A notice dismissed or expired is forgotten without a
// withdrawal (the manager takes it off itself), and deactivate unsubscribes everything and
// forgets every notice, again without withdrawing.
class GameNotificationController
{
public:
	virtual ~GameNotificationController();

	// The kind's tag and the name it was registered with.
	virtual Tag getTag() const = 0;
	virtual CrcString getName() const = 0;
	virtual void activate() = 0;
	virtual void deactivate() = 0;
	virtual void onNotificationDismissed(std::shared_ptr<GameNotification> const & notification) = 0;
	virtual void onNotificationExpired(std::shared_ptr<GameNotification> const & notification) = 0;

protected:
	GameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);

	std::shared_ptr<GameNotificationTemplate const> const & getTemplate() const { return m_template; }
	std::shared_ptr<Object> const & getPlayer() const { return m_player; }
	std::shared_ptr<GameNotificationManagementInterface> const & getManager() const { return m_manager; }

private:
	std::shared_ptr<GameNotificationTemplate const> const m_template;
	std::shared_ptr<Object> const m_player;
	std::shared_ptr<GameNotificationManagementInterface> const m_manager;
};

#endif
