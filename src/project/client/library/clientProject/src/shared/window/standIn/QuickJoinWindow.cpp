/*
 * Builds an in-game window holding the join kind and dungeon name, then registers itself with the
 * window manager. The kind is stored unchecked, so values outside 0 to 3 pass through as given.
 */
#include "shared/window/standIn/QuickJoinWindow.h"

#include "shared/window/WindowManager.h"

QuickJoinWindow::QuickJoinWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 const joinKind, std::string const & dungeonName) :
	InGameStandIn("QuickJoinWindow", staticData, session, false),
	m_joinKind(joinKind),
	m_dungeonName(dungeonName)
{
	WindowManager::addWindow(this);
}

int32 QuickJoinWindow::getJoinKind() const
{
	return m_joinKind;
}

std::string const & QuickJoinWindow::getDungeonName() const
{
	return m_dungeonName;
}
