/*
 * Holds the player on the game page until the zone's player object arrives, then routes once to
 * the next window. The constructor raises the session's awaiting-player flag. Each frame updates
 * the zone connection and runs window commands; while the flag stays up, it also alters the window
 * and the world. On the first frame after the flag clears, decide() picks the premium character
 * offer, the tutorial skip or the story.
 */
#include "shared/window/lobby/LobbyGameWindow.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/WaitUiHelper.h"
#include "shared/window/SkipTutorialWindow.h"
#include "shared/window/StoryWindow.h"
#include "shared/window/PurchasePremiumCharacterWindow.h"
#include "shared/ui/SystemMessageUiHelper.h"

#include "shared/player/PlayerEvents.h"

#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "shared/core/Crc.h"
#include "shared/object/Object.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"
#include "shared/window/WindowPages.h"

namespace LobbyGameWindowNamespace
{
	uint32 getCompletedTutorialFlag()
	{
		// The CRC is computed on the first call only, then reused.
		static uint32 const flag = Crc::calculate("completed_tutorial");
		return flag;
	}

	bool isTutorialOrBeginnerDungeon(std::string const & fileName)
	{
		// These are plain substring tests on the whole file name, so a template anywhere under
		// such a folder counts.
		return fileName.find("/tutorial/") != std::string::npos || fileName.find("/newbie/") != std::string::npos;
	}
}

using namespace LobbyGameWindowNamespace;

char const * const LobbyGameWindow::cms_pageName = "ui/lobby/game.uip";

LobbyGameWindow::Decision LobbyGameWindow::decide(DynamicData const & session)
{
	if (!isTutorialOrBeginnerDungeon(session.getDungeonTemplateFileName().getStdString()))
		return D_story;
	if (ClientGameConfig::getPurchasePremiumCharacterWindowEnabled() && !session.hasCharacterFlag(ClientGameConfig::getPremiumCharacterFlag().getCrc()))
		return D_premiumCharacter;
	std::shared_ptr<Object> const & player = session.getPlayer();
	// All five conditions must hold, and without a player object the skip is never offered. The
	// level must be exactly 1 and the ratio's first value exactly 0, so a level 1 character with
	// any experience gets the story.
	if (player && session.hasAccountFlag(getCompletedTutorialFlag()) && ClientGameConfig::getSkipTutorialOfferEnabled() && GetLevelQuery::query(*player, 0) == 1
		&& GetExperienceRatioQuery::ask(*player, GetExperienceRatioQuery::Ratio(0.0f, 0.0f)).first == 0.0f)
		return D_skipTutorial;
	return D_story;
}

LobbyGameWindow::LobbyGameWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	GameWindow("LobbyGameWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_renderer()
{
	// Set before the helpers and the window manager see the window, so the first frame already
	// treats the player as awaited.
	m_session->setAwaitingPlayer(true);
	addHelper(std::make_shared<SystemMessageUiHelper>(m_session));
	addHelper(std::make_shared<WaitUiHelper>(m_session));
	WindowManager::addWindow(this);
}

LobbyGameWindow::~LobbyGameWindow()
{
	deactivate();
}

int LobbyGameWindow::handleEvent(WindowEvent & event)
{
	if (!isTransitioning())
	{
		// The waiting page exists only while the player is awaited and settings exist; it gets
		// each event before the game page.
		std::shared_ptr<UiPage> const waitingPage = m_session->isAwaitingPlayer() && m_staticData ? m_staticData->getWaitingPage() : nullptr;
		if (WindowPages::offer(event, *this, {waitingPage.get(), m_page.get()}))
			return A_consumed;
	}
	if (event.kind == WindowEvent::K_update)
		updateFrame(event.elapsedSeconds);
	return GameWindow::handleEvent(event);
}

void LobbyGameWindow::updateFrame(float const elapsedSeconds)
{
	// Each step below can transition: the connection update's events, a window command or a
	// dropped connection. The check is therefore repeated after each one.
	if (isTransitioning())
		return;
	std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
	if (connection)
		connection->update(elapsedSeconds);
	if (isTransitioning())
		return;
	handleWindowCommand(m_staticData, m_session);
	if (isTransitioning())
		return;
	if (m_session->isAwaitingPlayer())
	{
		if (!connection || !connection->isConnected())
			leaveForAccountWindow(CrcString("disconnect"));
		else
		{
			alter(elapsedSeconds);
			m_session->alterWorld(elapsedSeconds);
		}
	}
	// Routing happens only after the session has cleared the flag, and a transition started
	// earlier in the same frame takes precedence.
	if (isTransitioning() || m_session->isAwaitingPlayer())
		return;
	switch (decide(*m_session))
	{
	case D_premiumCharacter:
		transition(new PurchasePremiumCharacterWindow(m_staticData, m_session, std::string()));
		break;
	case D_skipTutorial:
		transition(new SkipTutorialWindow(m_staticData, m_session));
		break;
	case D_story:
		transition(new StoryWindow(m_staticData, m_session));
		break;
	}
}

void LobbyGameWindow::draw(RenderInterface & renderInterface)
{
	if (m_page)
		drawPage(renderInterface, *m_page, m_renderer, *this);
	else
		clearFrame(renderInterface);
}

std::shared_ptr<UiPage> const & LobbyGameWindow::getPage() const
{
	return m_page;
}
