#include "shared/window/standIn/LobbyMainWindow.h"

#include "shared/window/WindowManager.h"

LobbyMainWindow::LobbyMainWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	InGameStandIn("LobbyMainWindow", staticData, session, false)
{
	WindowManager::addWindow(this);
}

std::string LobbyMainWindow::getReturnWindowName() const
{
	return "lobby_main";
}
