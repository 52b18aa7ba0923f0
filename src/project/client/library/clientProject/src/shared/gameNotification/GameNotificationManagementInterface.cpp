/*
 * Out-of-line virtual destructor for the interface the manager implements.
 */
#include "shared/gameNotification/GameNotificationManagementInterface.h"

GameNotificationManagementInterface::~GameNotificationManagementInterface() = default;
