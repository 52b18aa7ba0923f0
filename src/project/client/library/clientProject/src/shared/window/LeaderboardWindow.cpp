/*
 * Drives the leaderboard page: it answers the page's leaderboard labels through
 * UiParameterInterface and turns its buttons into category and class changes, each followed by a
 * fresh request to the zone server. A request clears the session's received flag, which the page
 * reads as hasValidData. The rows the session holds are served by index through prefixed labels.
 * On each update that handleWindowCommand leaves alone, it ticks the zone connection and the
 * world, or leaves for the account window when the connection is gone.
 */
#include "shared/window/LeaderboardWindow.h"

#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/window/lobby/LobbyMainWindow.h"
#include "shared/window/StatusWindow.h"
#include "shared/ui/SystemMessageUiHelper.h"

#include "shared/leaderboard/LeaderboardMessages.h"
#include "shared/leaderboard/LeaderboardTable.h"
#include "shared/player/ClassTable.h"

#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "shared/core/StringUtilities.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <string_view>

namespace LeaderboardWindowNamespace
{
	struct LeaderboardLabels
	{
		CrcString const hasValidData{"leaderboard|hasValidData"};
		CrcString const category{"leaderboard|category"};
		CrcString const description{"leaderboard|description"};
		CrcString const header{"leaderboard|header"};
		CrcString const name{"leaderboard|name"};
		CrcString const back{"leaderboard|Back"};
		CrcString const nextCategory{"leaderboard|NextCategory"};
		CrcString const previousCategory{"leaderboard|PreviousCategory"};
		CrcString const next{"leaderboard|Next"};
		CrcString const previous{"leaderboard|Previous"};
	};

	// Built on the first call and shared by every instance.
	LeaderboardLabels const & getLeaderboardLabels()
	{
		static LeaderboardLabels const labels;
		return labels;
	}

	constexpr std::string_view cs_characterNamePrefix = "leaderboard|characterName_";
	constexpr std::string_view cs_valuePrefix = "leaderboard|value_";

	// Empty text returned by reference for absent boards and rows.
	std::string const cs_noText;

	// The session row a prefixed label names, null past the rows or below 0.
	std::pair<std::string, std::string> const * findLeaderboardRow(DynamicData const & session, std::string_view const label, std::string_view const prefix)
	{
		// The label "leaderboard|value_3" gives index text "3" and row 3; a negative or too-large
		// index gives null.
		if (!label.starts_with(prefix))
			return nullptr;
		std::string const index(label.substr(prefix.size()));
		int const row = StringUtilities::toInt(index.c_str());
		DynamicData::LeaderboardRows const & rows = session.getLeaderboardRows();
		return row >= 0 && static_cast<size_t>(row) < rows.size() ? &rows[static_cast<size_t>(row)] : nullptr;
	}
}

using namespace LeaderboardWindowNamespace;

char const * const LeaderboardWindow::cms_pageName = "ui/leaderboard.uip";

LeaderboardWindow::LeaderboardWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnPage, std::string const & returnWindow) :
	GameWindow("LeaderboardWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_returnPage(returnPage),
	m_returnWindow(returnWindow),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_renderer(),
	m_categoryIndex(0),
	m_classNames(ClassTable::getClassNames(false)),
	m_classFilter(0),
	m_text()
{
	// The first request asks for board 0 across all classes, before the window is added to the
	// manager.
	request();
	addHelper(std::make_shared<SystemMessageUiHelper>(m_session));
	WindowManager::addWindow(this);
}

LeaderboardWindow::~LeaderboardWindow()
{
	UiParameterInterface::deactivate();
}

int LeaderboardWindow::handleEvent(WindowEvent & event)
{
	// Input the page reports as handled (result 1) stops here, except while transitioning.
	if (!isTransitioning() && m_page && m_page->processInputEvent(event, *this, std::string()) == 1)
		return A_consumed;
	if (event.kind == WindowEvent::K_update && !isTransitioning() && !handleWindowCommand(m_staticData, m_session))
	{
		std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
		connection->update(event.elapsedSeconds);
		// Checked again after the connection's update, so neither the world update nor the
		// disconnect path runs once a transition has begun.
		if (!isTransitioning())
		{
			if (connection->isConnected())
				m_session->alterWorld(event.elapsedSeconds);
			else
				leaveForAccountWindow(CrcString("disconnect"));
		}
	}
	// A key-up with key code 0 goes back, as the Back button does.
	if (event.kind == WindowEvent::K_keyUp && event.keyCode == 0)
		back();
	return GameWindow::handleEvent(event);
}

void LeaderboardWindow::draw(RenderInterface & renderInterface)
{
	// Without the page, the frame is only cleared.
	if (m_page)
		drawPage(renderInterface, *m_page, m_renderer, *this);
	else
		clearFrame(renderInterface);
}

bool LeaderboardWindow::getBoolean(CrcString const & label)
{
	if (label == getLeaderboardLabels().hasValidData)
		return m_session->isLeaderboardReceived();
	return UiParameterInterface::getBoolean(label);
}

std::string const & LeaderboardWindow::getString(CrcString const & label)
{
	LeaderboardLabels const & labels = getLeaderboardLabels();
	std::vector<LeaderboardTable::Leaderboard> const & boards = LeaderboardTable::getLeaderboards();
	// A category index outside the table leaves board null and the texts empty.
	LeaderboardTable::Leaderboard const * const board = static_cast<size_t>(m_categoryIndex) < boards.size() ? &boards[static_cast<size_t>(m_categoryIndex)] : nullptr;
	if (label == labels.category)
		return board ? board->category : cs_noText;
	if (label == labels.description)
		return board ? board->description : cs_noText;
	if (label == labels.header)
		return board ? board->header : cs_noText;
	if (label == labels.name)
	{
		// Filter 0 shows the overall label; filter k from 1 to the class count shows class name k
		// − 1. That name is copied into m_text, which the next such lookup overwrites.
		if (m_classFilter >= 1 && static_cast<size_t>(m_classFilter) <= m_classNames.size())
		{
			m_text = m_classNames[static_cast<size_t>(m_classFilter - 1)].getStdString();
			return m_text;
		}
		return LeaderboardTable::getOverallLabel();
	}
	std::string_view const text(label.getString());
	if (auto const * const row = findLeaderboardRow(*m_session, text, cs_characterNamePrefix))
		return row->first;
	if (auto const * const row = findLeaderboardRow(*m_session, text, cs_valuePrefix))
		return row->second;
	// A prefixed label whose index has no row yields empty text instead of the base interface's
	// answer.
	if (text.starts_with(cs_characterNamePrefix) || text.starts_with(cs_valuePrefix))
		return cs_noText;
	return UiParameterInterface::getString(label);
}

void LeaderboardWindow::processUiEvent(CrcString const & label, float const value)
{
	LeaderboardLabels const & labels = getLeaderboardLabels();
	int32 const boards = static_cast<int32>(LeaderboardTable::getLeaderboards().size());
	int32 const classes = static_cast<int32>(m_classNames.size());
	if (label == labels.back)
		back();
	else if (label == labels.nextCategory || label == labels.previousCategory || label == labels.next || label == labels.previous)
	{
		// Without boards there is nothing to page through or ask for.
		if (boards == 0)
			return;
		if (label == labels.nextCategory)
		{
			// Categories wrap: with 4 boards, NextCategory from 3 gives 0 and PreviousCategory
			// from 0 gives 3. Either one resets the class filter to all classes.
			m_categoryIndex = m_categoryIndex + 1 >= boards ? 0 : m_categoryIndex + 1;
			m_classFilter = 0;
		}
		else if (label == labels.previousCategory)
		{
			m_categoryIndex = m_categoryIndex <= 0 ? boards - 1 : m_categoryIndex - 1;
			m_classFilter = 0;
		}
		else if (label == labels.next)
			m_classFilter = m_classFilter >= classes ? 0 : m_classFilter + 1;
		else
			m_classFilter = m_classFilter <= 0 ? classes : m_classFilter - 1;
		// Each change sends a new request, even one that lands on the same choice, such as a
		// category step with a single board.
		request();
	}
	else
		UiParameterInterface::processUiEvent(label, value);
}

std::shared_ptr<UiPage> const & LeaderboardWindow::getPage() const
{
	return m_page;
}

int32 LeaderboardWindow::getCategoryIndex() const
{
	return m_categoryIndex;
}

int32 LeaderboardWindow::getClassFilter() const
{
	return m_classFilter;
}

void LeaderboardWindow::request()
{
	std::vector<LeaderboardTable::Leaderboard> const & boards = LeaderboardTable::getLeaderboards();
	if (static_cast<size_t>(m_categoryIndex) >= boards.size())
		return;
	// Class id 0 asks for all classes; otherwise it is the CRC of the filter's class name.
	uint32 const classId = m_classFilter >= 1 && static_cast<size_t>(m_classFilter) <= m_classNames.size() ? m_classNames[static_cast<size_t>(m_classFilter - 1)].getCrc() : 0;
	if (m_session->getZoneConnection())
		m_session->getZoneConnection()->send(LeaderboardRequestMessage(boards[static_cast<size_t>(m_categoryIndex)].leaderboard.getCrc(), classId));
	// Cleared even when there is no connection to send on, so the page shows no valid data until
	// the flag is set again.
	m_session->setLeaderboardReceived(false);
}

void LeaderboardWindow::back()
{
	// A second Back during the transition opens no second window.
	if (isTransitioning())
		return;
	// Returns to the status window only when there is a return page and a player; otherwise it
	// goes to the lobby main window.
	if (!m_returnPage.empty() && m_session->getPlayer())
		new StatusWindow(m_staticData, m_session, m_session->getPlayer(), m_returnWindow, m_returnPage, std::string(), CrcString());
	else
		new LobbyMainWindow(m_staticData, m_session);
	transition(nullptr);
}
