/*
 * Answers the team page's labels from the session's team roster and scores, taking the team name
 * as the label's suffix after a fixed prefix. A choice only asks the server through
 * SetTeamMessage, and the popup keeps no team state of its own, so what it shows follows the
 * session's data.
 */
#include "shared/window/ChooseTeamPopupWindow.h"

#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/window/ClientGameServerWindow.h"

#include "shared/dungeon/DungeonTable.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerMessages.h"

#include "shared/core/StringUtilities.h"

#include <string_view>

namespace ChooseTeamPopupWindowNamespace
{
	// For example, "chooseTeamPopup|score_red" asks for the score of team "red".
	std::string_view const cs_canChooseTeamPrefix = "chooseTeamPopup|canChooseTeam_";
	std::string_view const cs_teamScorePrefix = "chooseTeamPopup|score_";
	std::string_view const cs_teamPlayerNamePrefix = "chooseTeamPopup|playerName_";
	std::string_view const cs_chooseTeamPrefix = "chooseTeamPopup|ChooseTeam_";

	CrcString const & getChooseTeamExitLabel()
	{
		static CrcString const label("chooseTeamPopup|Exit");
		return label;
	}
}

using namespace ChooseTeamPopupWindowNamespace;

char const * const ChooseTeamPopupWindow::cms_pageName = "ui/hud/chooseteam_popup.uip";

ChooseTeamPopupWindow::ChooseTeamPopupWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, ClientGameServerWindow * const worldView) :
	PagePopUpWindow("ChooseTeamPopupWindow", cms_pageName),
	m_staticData(staticData),
	m_session(session),
	m_worldView(worldView),
	m_playerName()
{
}

ChooseTeamPopupWindow::~ChooseTeamPopupWindow() = default;

bool ChooseTeamPopupWindow::getBoolean(CrcString const & label)
{
	std::string team;
	if (getLabelSuffix(label, cs_canChooseTeamPrefix, team))
		return canChooseTeam(team);
	return UiParameterInterface::getBoolean(label);
}

int32 ChooseTeamPopupWindow::getInteger(CrcString const & label)
{
	std::string team;
	if (getLabelSuffix(label, cs_teamScorePrefix, team))
	{
		// A team with no entry in the scores shows 0.
		std::map<CrcString, int32> const & scores = m_session->getTeamScores();
		auto const found = scores.find(CrcString(team));
		return found != scores.end() ? found->second : 0;
	}
	return UiParameterInterface::getInteger(label);
}

std::string const & ChooseTeamPopupWindow::getString(CrcString const & label)
{
	std::string suffix;
	if (getLabelSuffix(label, cs_teamPlayerNamePrefix, suffix))
		return getPlayerName(suffix);
	return UiParameterInterface::getString(label);
}

void ChooseTeamPopupWindow::processUiEvent(CrcString const & label, float const value)
{
	std::string team;
	// Without a world view, Exit does nothing.
	if (label == getChooseTeamExitLabel())
	{
		if (m_worldView)
			m_worldView->leaveDungeon();
	}
	else if (getLabelSuffix(label, cs_chooseTeamPrefix, team))
	{
		// The server decides whether the team has room.
		std::shared_ptr<Object> const & player = m_session->getPlayer();
		// This needs a player, a team name and a zone connection, and the player's network id is
		// sent as 32 bits.
		if (player && !team.empty() && m_session->getZoneConnection())
			m_session->getZoneConnection()->send(SetTeamMessage(static_cast<uint32>(player->getNetworkId()), CrcString(team)));
	}
	else
		UiParameterInterface::processUiEvent(label, value);
}

bool ChooseTeamPopupWindow::canChooseTeam(std::string const & team) const
{
	DungeonTable::Dungeon const * const dungeon = m_session->getDungeon();
	// No team can be chosen until a dungeon and a player exist.
	if (!dungeon || !m_session->getPlayer() || team.empty())
		return false;
	std::map<CrcString, std::vector<std::string>> const & rosters = m_session->getTeamRoster();
	auto const found = rosters.find(CrcString(team));
	// A team not yet in the roster has no members, so it has room.
	if (found == rosters.end())
		return true;
	// A team has room while its members stay under half the limit: with a limit of 8, three
	// members leave room and four do not.
	return static_cast<int64>(found->second.size()) < dungeon->getPlayerLimit() / 2;
}

std::string const & ChooseTeamPopupWindow::getPlayerName(std::string const & suffix)
{
	// "red_2": the team before the first underscore, the index after it; without one, the
	// whole suffix names the team and its leading digits the index.
	size_t const underscore = suffix.find('_');
	std::string const team = underscore != std::string::npos ? suffix.substr(0, underscore) : suffix;
	int const index = StringUtilities::toInt(underscore != std::string::npos ? suffix.c_str() + underscore + 1 : suffix.c_str());
	std::map<CrcString, std::vector<std::string>> const & rosters = m_session->getTeamRoster();
	auto const found = rosters.find(CrcString(team));
	// An unknown team, a negative index or one past the roster gives an empty name, so "blue_5"
	// for a three-member blue team answers empty.
	if (found == rosters.end() || index < 0 || static_cast<size_t>(index) >= found->second.size())
		m_playerName.clear();
	else
		// Another player's name: its braces must not become the page's markup.
		m_playerName = UiRenderer::makeMarkupSafe(found->second[static_cast<size_t>(index)]);
	// The member keeps the string alive for the returned reference until the next call.
	return m_playerName;
}
