/*
 * Keeps the dungeon name and flag a host window opens with and reports "lobby_host" as its return
 * window name. As it is built, it turns off the dungeon state for ability effects, then registers
 * with the window manager.
 */
#include "shared/window/standIn/LobbyHostWindow.h"

#include "shared/ability/ClientAbilityEffectInterface.h"

#include "shared/window/WindowManager.h"

LobbyHostWindow::LobbyHostWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, CrcString const & dungeonName, int32 const flag) :
	InGameStandIn("LobbyHostWindow", staticData, session, false),
	m_dungeonName(dungeonName),
	m_flag(flag)
{
	// The lobby is no dungeon: effects that count down only there stop.
	ClientAbilityEffectInterface::setInPveDungeon(false);
	WindowManager::addWindow(this);
}

std::string LobbyHostWindow::getReturnWindowName() const
{
	return "lobby_host";
}

CrcString const & LobbyHostWindow::getDungeonName() const
{
	return m_dungeonName;
}

int32 LobbyHostWindow::getFlag() const
{
	return m_flag;
}
