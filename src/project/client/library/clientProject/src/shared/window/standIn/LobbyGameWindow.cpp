/*
 * Opens the lobby game window as an in-game full-screen window that leaves the world unaltered,
 * and registers it with the window manager.
 */
#include "shared/window/standIn/LobbyGameWindow.h"

#include "shared/window/WindowManager.h"

LobbyGameWindow::LobbyGameWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	InGameStandIn("LobbyGameWindow", staticData, session, false)
{
	WindowManager::addWindow(this);
}
