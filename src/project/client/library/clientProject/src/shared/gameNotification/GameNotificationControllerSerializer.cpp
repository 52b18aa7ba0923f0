/*
 * Out-of-line virtual destructor for the settings interface; each kind supplies the rest.
 */
#include "shared/gameNotification/GameNotificationControllerSerializer.h"

GameNotificationControllerSerializer::~GameNotificationControllerSerializer() = default;
