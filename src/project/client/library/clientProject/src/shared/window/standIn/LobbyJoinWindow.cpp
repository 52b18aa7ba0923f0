/*
 * Keeps the flag, game id and two texts a join window is opened with, and returns each unchanged.
 * It names "lobby_join" as its return window. Like the other lobby windows, it leaves the world
 * unaltered and registers itself with the window manager from its constructor.
 */
#include "shared/window/standIn/LobbyJoinWindow.h"

#include "shared/window/WindowManager.h"

LobbyJoinWindow::LobbyJoinWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 const flag, UniqueId const & gameId, std::string const & firstText, std::string const & secondText) :
	InGameStandIn("LobbyJoinWindow", staticData, session, false),
	m_flag(flag),
	m_gameId(gameId),
	m_firstText(firstText),
	m_secondText(secondText)
{
	WindowManager::addWindow(this);
}

std::string LobbyJoinWindow::getReturnWindowName() const
{
	return "lobby_join";
}

int32 LobbyJoinWindow::getFlag() const
{
	return m_flag;
}

UniqueId const & LobbyJoinWindow::getGameId() const
{
	return m_gameId;
}

std::string const & LobbyJoinWindow::getFirstText() const
{
	return m_firstText;
}

std::string const & LobbyJoinWindow::getSecondText() const
{
	return m_secondText;
}
