/*
 * Builds a full-screen window that copies the return window's name and passes settings and session
 * to its base. It then registers itself with the window manager.
 */
#include "shared/window/standIn/RenameCharacterWindow.h"

#include "shared/window/WindowManager.h"

RenameCharacterWindow::RenameCharacterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnWindow) :
	FullScreenStandIn("RenameCharacterWindow", staticData, session),
	m_returnWindow(returnWindow)
{
	WindowManager::addWindow(this);
}

std::string const & RenameCharacterWindow::getReturnWindow() const
{
	return m_returnWindow;
}
