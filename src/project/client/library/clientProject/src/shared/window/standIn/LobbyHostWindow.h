#ifndef INCLUDED_LobbyHostWindow_H
#define INCLUDED_LobbyHostWindow_H

#include "shared/window/standIn/InGameStandIn.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>
#include <string>

// Stand-in for the lobby's window that hosts a game, still to come with the lobby and map windows.
// It keeps what it was opened with, keeps the zone connection going, serves the session's window
// requests, and draws the common clear. The issue that builds the window replaces it.
class LobbyHostWindow : public InGameStandIn
{
public:
	LobbyHostWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, CrcString const & dungeonName, int32 flag);

	// "lobby_host"
	std::string getReturnWindowName() const override;

	CrcString const & getDungeonName() const;
	int32 getFlag() const;

private:
	CrcString const m_dungeonName;
	int32 const m_flag;
};

#endif
