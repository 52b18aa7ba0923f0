/*
 * Gives the abstract button action its out-of-line virtual destructor.
 */
#include "shared/gameNotification/action/GameNotificationAction.h"

GameNotificationAction::~GameNotificationAction() = default;
