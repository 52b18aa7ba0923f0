#ifndef INCLUDED_LobbyMainWindow_H
#define INCLUDED_LobbyMainWindow_H

#include "shared/window/standIn/InGameStandIn.h"

#include "shared/userInterface/UiParameterInterface.h"

#include <memory>
#include <string>

class GameNotificationUiHelper;

// Stand-in for the main lobby, still to come with the lobby and map windows. It keeps what it was
// opened with, keeps the zone connection going, serves the session's window requests, and draws the
// common clear. Of its page it answers only "lobby|SelectCharacter", which opens character
// selection at its first page and entry. It hosts the game-notification helper, which keeps
// the notices shown. The issue that builds the window replaces it.
class LobbyMainWindow : public InGameStandIn, public UiParameterInterface
{
public:
	LobbyMainWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);

	// "lobby_main"
	std::string getReturnWindowName() const override;

	void processUiEvent(CrcString const & label, float value) override;

	GameNotificationUiHelper const & getGameNotificationUiHelper() const;

private:
	std::shared_ptr<GameNotificationUiHelper> const m_gameNotificationUiHelper;
};

#endif
