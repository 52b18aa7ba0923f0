#ifndef INCLUDED_MapWindow_H
#define INCLUDED_MapWindow_H

#include "shared/window/standIn/InGameStandIn.h"

#include <memory>
#include <string>

// Stand-in for the map window, still to come with the lobby and map windows. It keeps what it
// was opened with and draws the common clear; on each update it keeps the zone connection going
// and serves the session's window requests. The issue that builds the window replaces it.
class MapWindow : public InGameStandIn
{
public:
	MapWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & text);

	std::string const & getText() const;

private:
	std::string const m_text;
};

#endif
