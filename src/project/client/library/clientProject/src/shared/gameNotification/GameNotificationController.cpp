/*
 * Holds the three things each controller is made with, its template, player and manager, fixed for
 * its whole life and reached by the kinds only through the protected getters.
 */
#include "shared/gameNotification/GameNotificationController.h"

#include "shared/gameNotification/GameNotificationManagementInterface.h"
#include "shared/gameNotification/GameNotificationTemplate.h"

#include "shared/object/Object.h"

GameNotificationController::GameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	m_template(notificationTemplate),
	m_player(player),
	m_manager(manager)
{
}

GameNotificationController::~GameNotificationController() = default;
