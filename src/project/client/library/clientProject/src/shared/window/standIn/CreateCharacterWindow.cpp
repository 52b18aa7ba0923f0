/*
 * Records the character-selection page and selection to return to, and registers itself with the
 * window manager as the last step of construction; drawing is inherited.
 */
#include "shared/window/standIn/CreateCharacterWindow.h"

#include "shared/window/WindowManager.h"

CreateCharacterWindow::CreateCharacterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 const returnPageIndex, int32 const returnSelectedIndex) :
	FullScreenStandIn("CreateCharacterWindow", staticData, session),
	m_returnPageIndex(returnPageIndex),
	m_returnSelectedIndex(returnSelectedIndex)
{
	// Registering last means the manager only ever sees a fully built window.
	WindowManager::addWindow(this);
}

int32 CreateCharacterWindow::getReturnPageIndex() const
{
	return m_returnPageIndex;
}

int32 CreateCharacterWindow::getReturnSelectedIndex() const
{
	return m_returnSelectedIndex;
}
