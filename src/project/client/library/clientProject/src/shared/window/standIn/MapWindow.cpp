/*
 * Keeps the text the map window is opened with and registers itself with the window manager. It
 * never alters the world on update.
 */
#include "shared/window/standIn/MapWindow.h"

#include "shared/window/WindowManager.h"

MapWindow::MapWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & text) :
	InGameStandIn("MapWindow", staticData, session, false),
	m_text(text)
{
	WindowManager::addWindow(this);
}

std::string const & MapWindow::getText() const
{
	return m_text;
}
