/*
 * Builds the main lobby window with a game-notification helper, attached through addHelper and
 * kept for reading. It clears the dungeon state for ability effects and registers with the window
 * manager. Its UI event handler catches only the character-selection label and hands every other
 * label to the base interface.
 */
#include "shared/window/standIn/LobbyMainWindow.h"

#include "shared/ability/ClientAbilityEffectInterface.h"

#include "shared/window/SelectCharacterWindow.h"
#include "shared/window/WindowManager.h"
#include "shared/window/standIn/GameNotificationUiHelper.h"

LobbyMainWindow::LobbyMainWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	InGameStandIn("LobbyMainWindow", staticData, session, false),
	m_gameNotificationUiHelper(std::make_shared<GameNotificationUiHelper>(staticData))
{
	addHelper(m_gameNotificationUiHelper);
	// The lobby is no dungeon: effects that count down only there stop.
	ClientAbilityEffectInterface::setInPveDungeon(false);
	WindowManager::addWindow(this);
}

std::string LobbyMainWindow::getReturnWindowName() const
{
	return "lobby_main";
}

void LobbyMainWindow::processUiEvent(CrcString const & label, float const value)
{
	if (label == CrcString("lobby|SelectCharacter"))
	{
		// Ignored while a transition is running, so repeated presses open only one selection
		// window.
		if (!isTransitioning())
			transition(new SelectCharacterWindow(getStaticData(), getSession(), 0, 0));
	}
	else
		UiParameterInterface::processUiEvent(label, value);
}

GameNotificationUiHelper const & LobbyMainWindow::getGameNotificationUiHelper() const
{
	return *m_gameNotificationUiHelper;
}
