#ifndef INCLUDED_LobbyGameWindow_H
#define INCLUDED_LobbyGameWindow_H

#include "shared/window/standIn/InGameStandIn.h"

#include <memory>
#include <string>

// Stand-in for the lobby's game window, still to come with the lobby and map windows. It keeps what
// it was opened with, keeps the zone connection going, serves the session's window requests, and
// draws the common clear. The issue that builds the window replaces it.
class LobbyGameWindow : public InGameStandIn
{
public:
	LobbyGameWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);
};

#endif
