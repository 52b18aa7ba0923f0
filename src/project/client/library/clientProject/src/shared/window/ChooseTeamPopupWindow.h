#ifndef INCLUDED_ChooseTeamPopupWindow_H
#define INCLUDED_ChooseTeamPopupWindow_H

#include "shared/window/PagePopUpWindow.h"

#include <memory>
#include <string>

class ClientGameServerWindow;
class DynamicData;
class GameSettings;

// The choice of a side in a team game ("ui/hud/chooseteam_popup.uip", domain
// "chooseTeamPopup|"): each team's score and members, whether it still has room (fewer members
// than half the dungeon's player limit), the choice sent as "SetTeam" and a way out of the
// game. Team labels carry the team's name after a fixed prefix, so one page serves any teams.
// The heads-up display owns it and decides when it shows; it never enters the window
// manager's stack.
class ChooseTeamPopupWindow : public PagePopUpWindow
{
public:
	static char const * const cms_pageName;

	// The world view is not owned; it leaves the game on "chooseTeamPopup|Exit".
	ChooseTeamPopupWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, ClientGameServerWindow * worldView);
	~ChooseTeamPopupWindow() override;

	bool getBoolean(CrcString const & label) override;
	int32 getInteger(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

private:
	bool canChooseTeam(std::string const & team) const;
	std::string const & getPlayerName(std::string const & suffix);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	ClientGameServerWindow * const m_worldView;
	// The answer of the last player-name label.
	std::string m_playerName;
};

#endif
