#ifndef INCLUDED_LobbyJoinWindow_H
#define INCLUDED_LobbyJoinWindow_H

#include "shared/window/standIn/InGameStandIn.h"

#include "shared/core/Types.h"
#include "shared/random/UniqueId.h"

#include <memory>
#include <string>

// Stand-in for the lobby's window that joins a game, still to come with the lobby and map windows.
// It keeps what it was opened with, keeps the zone connection going, serves the session's window
// requests, and draws the common clear. The issue that builds the window replaces it.
class LobbyJoinWindow : public InGameStandIn
{
public:
	LobbyJoinWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 flag, UniqueId const & gameId, std::string const & firstText, std::string const & secondText);

	// "lobby_join"
	std::string getReturnWindowName() const override;

	int32 getFlag() const;
	UniqueId const & getGameId() const;
	std::string const & getFirstText() const;
	std::string const & getSecondText() const;

private:
	int32 const m_flag;
	UniqueId const m_gameId;
	std::string const m_firstText;
	std::string const m_secondText;
};

#endif
