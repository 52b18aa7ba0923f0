#ifndef INCLUDED_StoryWindow_H
#define INCLUDED_StoryWindow_H

#include "shared/window/standIn/InGameStandIn.h"

#include <memory>
#include <string>

// Stand-in for the story window, still to come with the lobby and map windows. It keeps what it
// was opened with and draws the common clear; on each update it keeps the zone connection going
// and serves the session's window requests. The issue that builds the window replaces it.
class StoryWindow : public InGameStandIn
{
public:
	StoryWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);
};

#endif
