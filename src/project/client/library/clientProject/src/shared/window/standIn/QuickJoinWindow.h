#ifndef INCLUDED_QuickJoinWindow_H
#define INCLUDED_QuickJoinWindow_H

#include "shared/window/standIn/InGameStandIn.h"

#include "shared/core/Types.h"

#include <memory>
#include <string>

// Stand-in for the quick-join window, still to come with the lobby and map windows: join kind 0
// a named dungeon, 1 capture the flag, 2 team deathmatch, 3 any game. It keeps what it was
// opened with and draws the common clear; on each update it keeps the zone connection going and
// serves the session's window requests. The issue that builds the window replaces it.
class QuickJoinWindow : public InGameStandIn
{
public:
	QuickJoinWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 joinKind, std::string const & dungeonName);

	int32 getJoinKind() const;
	std::string const & getDungeonName() const;

private:
	int32 const m_joinKind;
	std::string const m_dungeonName;
};

#endif
