/*
 * Copies the name of the window to return to, then adds itself to the window manager; drawing and
 * events come from the base class.
 */
#include "shared/window/standIn/CustomizeCharacterWindow.h"

#include "shared/window/WindowManager.h"

CustomizeCharacterWindow::CustomizeCharacterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnWindow) :
	FullScreenStandIn("CustomizeCharacterWindow", staticData, session),
	m_returnWindow(returnWindow)
{
	WindowManager::addWindow(this);
}

std::string const & CustomizeCharacterWindow::getReturnWindow() const
{
	return m_returnWindow;
}
