/*
 * Builds an in-game window that remembers the name of the window to return to. It registers itself
 * with the window manager once built.
 */
#include "shared/window/standIn/PurchasePremiumCharacterWindow.h"

#include "shared/window/WindowManager.h"

PurchasePremiumCharacterWindow::PurchasePremiumCharacterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnWindow) :
	InGameStandIn("PurchasePremiumCharacterWindow", staticData, session, false),
	m_returnWindow(returnWindow)
{
	WindowManager::addWindow(this);
}

std::string const & PurchasePremiumCharacterWindow::getReturnWindow() const
{
	return m_returnWindow;
}
