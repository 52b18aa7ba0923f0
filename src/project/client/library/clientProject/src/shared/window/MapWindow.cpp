/*
 * The map screen where the player picks a dungeon category and acts on it. The selected category
 * lives in m_selected; the UI reads it, and per-category values named by a label suffix, through
 * getBoolean, getInteger and getString. processUiEvent sends zone messages for towne, quick join
 * and back, and sets m_waiting, which puts the waiting page in front of input and drawing and
 * blocks going back. The constructor subscribes to game join responses and the destructor
 * unsubscribes. A response leads either to the lobby game or to a notice over a fresh map. The pan
 * offset is process-wide, so every map opens where the last one was left.
 */
#include "shared/window/MapWindow.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/core/NotifyTable.h"
#include "shared/game/DungeonAccess.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/SystemMessageUiHelper.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/ui/WaitUiHelper.h"
#include "shared/window/ClientGameServerWindow.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/PlatinumVendorWindow.h"
#include "shared/window/StatusWindow.h"
#include "shared/window/WindowPages.h"
#include "shared/window/lobby/LobbyGameWindow.h"
#include "shared/window/lobby/LobbyHostWindow.h"
#include "shared/window/lobby/LobbyJoinWindow.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/message/DungeonMessages.h"
#include "shared/quest/QuestStatusTable.h"

#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "shared/core/Os.h"
#include "shared/event/EventContext.h"
#include "shared/object/Object.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

char const * const MapWindow::cms_pageName = "ui/map.uip";
char const * const MapWindow::cms_scrollAreaName = "scroll_area";

namespace MapWindowNamespace
{
	struct MapLabels
	{
		CrcString accountVerificationSupported{"map|accountVerificationSupported"};
		CrcString accountIsTrial{"map|accountIsTrial"};
		CrcString accountUnverified{"map|accountUnverified"};
		CrcString selectedHasAccess{"map|selectedHasAccess"};
		CrcString selectedHasTowne{"map|selectedHasTowne"};
		CrcString selectedHasQuests{"map|selectedHasQuests"};
		CrcString receivedCompletedQuests{"map|receivedCompletedQuests"};
		CrcString completedQuests{"map|completedQuests"};
		CrcString totalQuests{"map|totalQuests"};
		CrcString selectedCompletedQuests{"map|selectedCompletedQuests"};
		CrcString selectedTotalQuests{"map|selectedTotalQuests"};
		CrcString selectedRecommendedLevelMinimum{"map|selectedRecommendedLevelMinimum"};
		CrcString selectedRecommendedLevelMaximum{"map|selectedRecommendedLevelMaximum"};
		CrcString selectedName{"map|selectedName"};
		CrcString selectedTitle{"map|selectedTitle"};
		CrcString selectedDescription{"map|selectedDescription"};
		CrcString selectedIcon{"map|selectedIcon"};

		CrcString back{"map|Back"};
		CrcString purchase{"map|Purchase"};
		CrcString enterTowne{"map|EnterTowne"};
		CrcString host{"map|Host"};
		CrcString join{"map|Join"};
		CrcString quickJoin{"map|QuickJoin"};
		CrcString registerAccount{"map|RegisterAccount"};
	};

	MapLabels const & getMapLabels()
	{
		static MapLabels const labels;
		return labels;
	}

	std::string_view const cs_mapHasCategoryAccess = "map|hasCategoryAccess_";
	std::string_view const cs_mapIsCategorySelected = "map|isCategorySelected_";
	std::string_view const cs_mapHasQuests = "map|hasQuests_";
	std::string_view const cs_mapCompletedQuests = "map|completedQuests_";
	std::string_view const cs_mapTotalQuests = "map|totalQuests_";
	std::string_view const cs_mapRecommendedLevelMinimum = "map|recommendedLevelMinimum_";
	std::string_view const cs_mapRecommendedLevelMaximum = "map|recommendedLevelMaximum_";
	std::string_view const cs_mapSwitchToStatusPage = "map|SwitchToStatusPage_";
	std::string_view const cs_mapEmail = "map|Email_";

	char const * const cs_mapRegisterPage = "accountregister";

	// The program's pan offset, shared by every map.
	int32 s_panX = 0;
	int32 s_panY = 0;

	// The label's tail after the prefix is the category name, so "map|hasCategoryAccess_forest"
	// looks up "forest".
	DungeonCategoryTable::Category const & categoryOf(CrcString const & label, std::string_view const prefix)
	{
		return DungeonCategoryTable::getCategory(CrcString(std::string(UiHelperLabels::getTail(label, prefix))));
	}

	// A category the table lacks recommends no level.
	int32 levelOf(DungeonCategoryTable::Category const & category, int32 const level)
	{
		return category.name.isEmpty() ? 0 : level;
	}

	// The new offset along one axis: the control's far edge never comes inside the screen's,
	// its near edge never past the screen's near edge.
	int32 clampPan(int64 const offset, int32 const screen, int32 const size)
	{
		// Example: screen 800, control 1200, offset −500 gives max(−400, min(−500, 0)) = −400. A
		// control narrower than the screen is pinned at screen − size, for example 800 − 600 =
		// 200. The 64-bit maths keeps offset + step and screen − size from overflowing.
		return static_cast<int32>(std::max<int64>(int64(screen) - size, std::min<int64>(offset, 0)));
	}
}

using namespace MapWindowNamespace;

int32 MapWindow::getPanX()
{
	return s_panX;
}

int32 MapWindow::getPanY()
{
	return s_panY;
}

void MapWindow::resetPan()
{
	// Only the stored offset is zeroed; controls move when the next pan() runs.
	s_panX = 0;
	s_panY = 0;
}

MapWindow::MapWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnName) :
	GameWindow("MapWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_returnName(returnName),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_renderer(),
	m_waiting(0),
	m_selected(),
	m_dragging(false),
	m_lastTouchX(0),
	m_lastTouchY(0),
	m_answer()
{
	// An empty category table leaves nothing selected. Otherwise the first category is selected,
	// unless the current dungeon's category has a towne template, which then wins.
	std::vector<DungeonCategoryTable::Category> const & categories = DungeonCategoryTable::getCategories();
	if (!categories.empty())
		m_selected = categories.front().name;
	if (DungeonTable::Dungeon const * const dungeon = m_session->getDungeon())
	{
		CrcString const & category = dungeon->getCategoryName();
		if (!category.isEmpty() && !DungeonCategoryTable::getCategory(category).mapTowneDungeonTemplate.isEmpty())
			m_selected = category;
	}
	// Applies the shared offset, clamped against this screen and page, to the new page's scroll
	// area.
	pan(0, 0);
	// The destructor unsubscribes with the same context, object and method.
	GameJoinResponseEvent::get().subscribe(*m_session->getSessionContext(), this, &MapWindow::onGameJoinResponse);
	if (std::shared_ptr<Object> const & player = m_session->getPlayer())
		m_session->requestCompletedQuests(static_cast<uint32>(player->getNetworkId()));
	addHelper(std::make_shared<SystemMessageUiHelper>(m_session));
	addHelper(std::make_shared<WaitUiHelper>(m_session));
	WindowManager::addWindow(this);
}

MapWindow::~MapWindow()
{
	// Deactivates the parameter interface before the unsubscribe below.
	MapWindow::deactivate();
	GameJoinResponseEvent::get().unsubscribe(*m_session->getSessionContext(), this, &MapWindow::onGameJoinResponse);
}

// ----------------------------------------------------------------------

bool MapWindow::isWaiting() const
{
	// Waiting covers both this window's own requests and the session awaiting its player.
	return m_waiting != 0 || m_session->isAwaitingPlayer();
}

int MapWindow::handleEvent(WindowEvent & event)
{
	if (!isTransitioning())
	{
		// The waiting page, when shown, gets first offer of the event, ahead of the map page.
		UiPage * const waitingPage = isWaiting() && m_staticData ? m_staticData->getWaitingPage().get() : nullptr;
		if (WindowPages::offer(event, *this, {waitingPage, m_page.get()}))
			return A_consumed;
	}
	switch (event.kind)
	{
	case WindowEvent::K_update:
		updateFrame(event.elapsedSeconds);
		break;
	case WindowEvent::K_keyUp:
		// A key release with code 0 acts like the Back button.
		if (event.keyCode == 0)
			goBack();
		break;
	case WindowEvent::K_touchBegan:
		m_dragging = true;
		m_lastTouchX = event.x;
		m_lastTouchY = event.y;
		break;
	case WindowEvent::K_touchEnded:
		m_dragging = false;
		break;
	case WindowEvent::K_touchMoved:
		if (m_dragging)
		{
			// Pans by the distance since the last touch, then makes the current touch the
			// reference for the next move.
			pan(event.x - m_lastTouchX, event.y - m_lastTouchY);
			m_lastTouchX = event.x;
			m_lastTouchY = event.y;
		}
		break;
	default:
		break;
	}
	return GameWindow::handleEvent(event);
}

void MapWindow::updateFrame(float const elapsedSeconds)
{
	if (isTransitioning())
		return;
	std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
	// The connection is updated first; its messages may start a transition, which the checks below
	// catch before any further work.
	if (connection)
		connection->update(elapsedSeconds);
	// A lost connection leaves for the account window there.
	if (isTransitioning() || handleWindowCommand(m_staticData, m_session) || isTransitioning())
		return;
	// Reached only when the window is still staying this frame.
	alter(elapsedSeconds);
	m_session->alterWorld(elapsedSeconds);
}

void MapWindow::pan(int32 const dx, int32 const dy)
{
	if (!m_page)
		return;
	int32 const screenWidth = Os::getScreenWidth();
	int32 const screenHeight = Os::getScreenHeight();
	CrcString const scrollArea(cms_scrollAreaName);
	for (std::shared_ptr<UiControl> const & control : m_page->getControls())
	{
		if (!control || control->getName() != scrollArea)
			continue;
		// Wide: a touch's step and the offset are screen data and may be anything.
		s_panX = clampPan(int64(s_panX) + dx, screenWidth, control->getWidth());
		s_panY = clampPan(int64(s_panY) + dy, screenHeight, control->getHeight());
		control->setPagePosition(s_panX, s_panY);
	}
}

void MapWindow::draw(RenderInterface & renderInterface)
{
	// The waiting page is drawn last so it covers the map.
	clearFrame(renderInterface);
	WindowPages::render(m_page.get(), m_renderer, *this);
	if (isWaiting() && m_staticData)
		WindowPages::render(m_staticData->getWaitingPage().get(), m_renderer, *this);
}

std::shared_ptr<UiPage> const & MapWindow::getPage() const
{
	return m_page;
}

void MapWindow::deactivate()
{
	UiParameterInterface::deactivate();
}

// ----------------------------------------------------------------------
// The categories.

bool MapWindow::hasAccess(DungeonCategoryTable::Category const & category) const
{
	return !DungeonAccess::isCategoryLocked(*m_session, category);
}

bool MapWindow::hasCompletedQuests() const
{
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	return player && m_session->hasCompletedQuestsFor(static_cast<uint32>(player->getNetworkId()));
}

int32 MapWindow::getCompletedQuests(CrcString const & category) const
{
	if (!hasCompletedQuests())
		return 0;
	// hasCompletedQuests has already checked that a player exists, so dereferencing it here is
	// never done on null.
	return m_session->getCompletedQuestCount(static_cast<uint32>(m_session->getPlayer()->getNetworkId()), category);
}

int32 MapWindow::getTotalQuests(CrcString const & category)
{
	QuestStatusTable::Row const & row = QuestStatusTable::findRow(category);
	// A row with an empty name means the category has no quest row; the count is capped at
	// INT32_MAX.
	return row.name.isEmpty() ? 0 : static_cast<int32>(std::min<size_t>(row.names.size(), INT32_MAX));
}

DungeonCategoryTable::Category const & MapWindow::getSelectedCategory() const
{
	return DungeonCategoryTable::getCategory(m_selected);
}

std::string const & MapWindow::answer(std::string const & text)
{
	// Stored in a member so the returned reference stays valid; each call overwrites the previous
	// answer.
	m_answer = text;
	return m_answer;
}

bool MapWindow::getBoolean(CrcString const & label)
{
	MapLabels const & l = getMapLabels();
	if (label == l.accountVerificationSupported)
		return SharedGameConfig::isAccountVerificationSupported();
	if (label == l.accountIsTrial)
		return isTrialAccount();
	if (label == l.accountUnverified)
		return !m_session->lacksAccountFlag();
	if (label == l.selectedHasAccess)
		return hasAccess(getSelectedCategory());
	if (label == l.selectedHasTowne)
		return hasAccess(getSelectedCategory()) && !getSelectedCategory().mapTowneDungeonTemplate.isEmpty();
	if (label == l.selectedHasQuests)
		return getTotalQuests(m_selected) != 0;
	if (label == l.receivedCompletedQuests)
		return hasCompletedQuests();
	if (UiHelperLabels::hasPrefix(label, cs_mapHasCategoryAccess))
		return hasAccess(categoryOf(label, cs_mapHasCategoryAccess));
	if (UiHelperLabels::hasPrefix(label, cs_mapIsCategorySelected))
		return UiHelperLabels::isLabel(m_selected, CrcString(std::string(UiHelperLabels::getTail(label, cs_mapIsCategorySelected))));
	if (UiHelperLabels::hasPrefix(label, cs_mapHasQuests))
		return getTotalQuests(CrcString(std::string(UiHelperLabels::getTail(label, cs_mapHasQuests)))) != 0;
	return UiParameterInterface::getBoolean(label);
}

std::shared_ptr<UiImage const> MapWindow::getImage(CrcString const & label)
{
	// The map shows no icon of its own, and none of a helper either.
	if (label == getMapLabels().selectedIcon)
		return nullptr;
	return UiParameterInterface::getImage(label);
}

int32 MapWindow::getInteger(CrcString const & label)
{
	MapLabels const & l = getMapLabels();
	if (label == l.completedQuests)
	{
		std::shared_ptr<Object> const & player = m_session->getPlayer();
		return player ? m_session->getCompletedQuestTotal(static_cast<uint32>(player->getNetworkId())) : 0;
	}
	if (label == l.totalQuests)
	{
		// Summed wide and held: the table is data.
		int64 total = 0;
		for (QuestStatusTable::Row const & row : QuestStatusTable::getRows())
		{
			// Only rows whose category is found and visible count toward the total.
			DungeonCategoryTable::Category const & category = DungeonCategoryTable::getCategory(row.name);
			if (category.visible && !category.name.isEmpty())
				total += static_cast<int64>(row.names.size());
		}
		return static_cast<int32>(std::min<int64>(total, INT32_MAX));
	}
	if (label == l.selectedCompletedQuests)
		return getCompletedQuests(m_selected);
	if (label == l.selectedTotalQuests)
		return getTotalQuests(m_selected);
	if (label == l.selectedRecommendedLevelMinimum)
		return levelOf(getSelectedCategory(), getSelectedCategory().recommendedLevelMinimum);
	if (label == l.selectedRecommendedLevelMaximum)
		return levelOf(getSelectedCategory(), getSelectedCategory().recommendedLevelMaximum);
	if (UiHelperLabels::hasPrefix(label, cs_mapCompletedQuests))
		return getCompletedQuests(CrcString(std::string(UiHelperLabels::getTail(label, cs_mapCompletedQuests))));
	if (UiHelperLabels::hasPrefix(label, cs_mapTotalQuests))
		return getTotalQuests(CrcString(std::string(UiHelperLabels::getTail(label, cs_mapTotalQuests))));
	if (UiHelperLabels::hasPrefix(label, cs_mapRecommendedLevelMinimum))
	{
		DungeonCategoryTable::Category const & category = categoryOf(label, cs_mapRecommendedLevelMinimum);
		return levelOf(category, category.recommendedLevelMinimum);
	}
	if (UiHelperLabels::hasPrefix(label, cs_mapRecommendedLevelMaximum))
	{
		DungeonCategoryTable::Category const & category = categoryOf(label, cs_mapRecommendedLevelMaximum);
		return levelOf(category, category.recommendedLevelMaximum);
	}
	return UiParameterInterface::getInteger(label);
}

std::string const & MapWindow::getString(CrcString const & label)
{
	MapLabels const & l = getMapLabels();
	if (label == l.selectedName)
		return answer(getSelectedCategory().displayName.getStdString());
	if (label == l.selectedTitle)
		return answer(getSelectedCategory().mapTitle.getStdString());
	if (label == l.selectedDescription)
		return answer(getSelectedCategory().mapDescription.getStdString());
	return UiParameterInterface::getString(label);
}

// ----------------------------------------------------------------------
// The commands.

void MapWindow::processUiEvent(CrcString const & label, float const value)
{
	MapLabels const & l = getMapLabels();
	// Held by value for the whole call.
	std::shared_ptr<Object> const player = m_session->getPlayer();
	// Once the window is leaving, its own commands go nowhere.
	if (isTransitioning() && UiHelperLabels::hasPrefix(label, "map|"))
		return;
	if (label == l.back)
		goBack();
	else if (label == l.purchase)
	{
		// Over the map, which stays open beneath it.
		if (player)
			new PlatinumVendorWindow(m_staticData, m_session, getSelectedCategory());
	}
	else if (UiHelperLabels::hasPrefix(label, cs_mapSwitchToStatusPage))
		openStatusPage(m_staticData, m_session, std::string(UiHelperLabels::getTail(label, cs_mapSwitchToStatusPage)), m_returnName);
	else if (label == l.enterTowne)
		enterTowne();
	else if (label == l.host)
	{
		if (checkHostOrJoin())
			transition(new LobbyHostWindow(m_staticData, m_session, m_selected, m_returnName.empty() ? LobbyHostWindow::O_map : LobbyHostWindow::O_mapFromLobby));
	}
	else if (label == l.join)
	{
		if (checkHostOrJoin())
			transition(new LobbyJoinWindow(m_staticData, m_session, m_returnName.empty() ? LobbyJoinWindow::O_map : LobbyJoinWindow::O_mapFromLobby, UniqueId(), std::string(), std::string()));
	}
	else if (label == l.quickJoin)
	{
		if (checkHostOrJoin())
		{
			// Empty name, id and text ask the server for any game. The window then waits for the
			// join response.
			send(JoinDungeonMessage(std::string(), UniqueId(), std::string()));
			m_waiting = 1;
		}
	}
	else if (label == l.registerAccount)
	{
		if (isTrialAccount() && player)
		{
			leaveDungeonInGame();
			transition(new StatusWindow(m_staticData, m_session, player, ClientGameConfig::getDefaultWindowName(), cs_mapRegisterPage, std::string(), CrcString()));
		}
	}
	else if (UiHelperLabels::hasPrefix(label, cs_mapIsCategorySelected))
		m_selected.set(std::string(UiHelperLabels::getTail(label, cs_mapIsCategorySelected)));
	else if (UiHelperLabels::hasPrefix(label, cs_mapEmail))
		sendPreparedEmail(*m_session, CrcString(std::string(UiHelperLabels::getTail(label, cs_mapEmail))), std::string());
	else
		UiParameterInterface::processUiEvent(label, value);
}

void MapWindow::send(MessageBase const & message)
{
	// Without a zone connection the message is dropped.
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(message);
}

void MapWindow::leaveDungeonInGame()
{
	// Sends the leave message only from a valid zone instance.
	if (m_session->getZoneInstanceId().isValid())
		send(LeaveDungeonMessage());
}

void MapWindow::goBack()
{
	// Back does nothing while a request is outstanding. Otherwise it goes to the named lobby, to
	// the game server window when inside an instance, or else asks for the default towne and
	// waits.
	if (isTransitioning() || m_waiting != 0)
		return;
	if (!m_returnName.empty())
		openLobbyWindow(m_staticData, m_session, m_returnName);
	else if (m_session->getZoneInstanceId().isValid())
		transition(new ClientGameServerWindow(m_staticData, m_session));
	else
	{
		send(EnterTowneMessage(CrcString()));
		m_waiting = 1;
	}
}

void MapWindow::enterTowne()
{
	// The category is recorded before leaving, so the next map can start on it.
	setLastMapCategory(m_selected.getStdString());
	leaveDungeonInGame();
	send(EnterTowneMessage(m_selected));
	m_waiting = 1;
}

bool MapWindow::checkHostOrJoin()
{
	// Without a player, or when checkInventoryFull returns false, nothing is left and the command
	// stops.
	if (!m_session->getPlayer() || !checkInventoryFull(m_staticData, m_session, m_returnName))
		return false;
	leaveDungeonInGame();
	return true;
}

void MapWindow::onGameJoinResponse(GameJoinResponseMessage const & message)
{
	// A response that arrives while the window is already leaving is ignored.
	if (isTransitioning())
		return;
	// Result 0 is success. Any other result names its notice through NotifyTable, and a fresh map
	// with the same return name is built as the notice's follow-up.
	if (message.getResult() == 0)
	{
		transition(new LobbyGameWindow(m_staticData, m_session));
		return;
	}
	Window const * const map = new MapWindow(m_staticData, m_session, m_returnName);
	transition(new NotifyWindow(NotifyTable::getEntry(message.getResult()).name, map, NotifyWindow::substitutionsOf(message.getParameters())));
}
