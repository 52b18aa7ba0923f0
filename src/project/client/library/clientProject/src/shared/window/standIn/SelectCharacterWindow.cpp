/*
 * Builds a full-screen window that keeps the page and selection indices it was opened with,
 * unchecked. It registers itself with the window manager after those members are set.
 */
#include "shared/window/standIn/SelectCharacterWindow.h"

#include "shared/window/WindowManager.h"

SelectCharacterWindow::SelectCharacterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 const pageIndex, int32 const selectedIndex) :
	FullScreenStandIn("SelectCharacterWindow", staticData, session),
	m_pageIndex(pageIndex),
	m_selectedIndex(selectedIndex)
{
	WindowManager::addWindow(this);
}

int32 SelectCharacterWindow::getPageIndex() const
{
	return m_pageIndex;
}

int32 SelectCharacterWindow::getSelectedIndex() const
{
	return m_selectedIndex;
}
