#ifndef INCLUDED_LobbyMainWindow_H
#define INCLUDED_LobbyMainWindow_H

#include "shared/window/standIn/FullScreenStandIn.h"

#include <memory>
#include <string>

// Stand-in for the main lobby, still to come with the lobby and map windows. It keeps what it
// was opened with and draws the common clear. The issue that builds the window replaces it.
class LobbyMainWindow : public FullScreenStandIn
{
public:
	LobbyMainWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);

	// "lobby_main"
	std::string getReturnWindowName() const override;
};

#endif
