#include "shared/window/SkipTutorialWindow.h"

#include "shared/core/NotifyTable.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/lobby/LobbyGameWindow.h"
#include "shared/window/lobby/LobbyMainWindow.h"
#include "shared/window/StoryWindow.h"

#include "shared/message/ChatMessages.h"
#include "shared/message/DungeonMessages.h"

#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiParameterTable.h"

#include "shared/event/EventContext.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

namespace SkipTutorialWindowNamespace
{
	// The parameter interface fires it for the page's "slashCommand|" events.
	EventType<std::string const &> const & handleSlashCommand()
	{
		static EventType<std::string const &> const s_type("HandleSlashCommandEvent");
		return s_type;
	}

	CrcString const & getDoNotSkipLabel()
	{
		static CrcString const label("skipTutorial|DoNotSkip");
		return label;
	}
}

using namespace SkipTutorialWindowNamespace;

char const * const SkipTutorialWindow::cms_pageName = "ui/gameflow/skiptutorial.uip";

SkipTutorialWindow::SkipTutorialWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	GameWindow("SkipTutorialWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_renderer()
{
	WindowManager::addWindow(this);
	GameJoinResponseEvent::get().subscribe(*m_session->getSessionContext(), this, &SkipTutorialWindow::onGameJoinResponse);
	handleSlashCommand().subscribe(UiParameterTable::getLocalEventContext(), this, &SkipTutorialWindow::onSlashCommand);
}

SkipTutorialWindow::~SkipTutorialWindow()
{
	GameJoinResponseEvent::get().unsubscribe(*m_session->getSessionContext(), this, &SkipTutorialWindow::onGameJoinResponse);
	handleSlashCommand().unsubscribe(UiParameterTable::getLocalEventContext(), this, &SkipTutorialWindow::onSlashCommand);
}

int SkipTutorialWindow::handleEvent(WindowEvent & event)
{
	if (!isTransitioning() && m_page && m_page->processInputEvent(event, *this, std::string()) == 1)
		return A_consumed;
	if (event.kind == WindowEvent::K_update && !isTransitioning())
	{
		if (m_session->getZoneConnection())
			m_session->getZoneConnection()->update(event.elapsedSeconds);
		m_session->alterWorld(event.elapsedSeconds);
		// A join answer heard during the update has already transitioned.
		if (!isTransitioning())
			handleWindowCommand(m_staticData, m_session);
	}
	return GameWindow::handleEvent(event);
}

void SkipTutorialWindow::draw(RenderInterface & renderInterface)
{
	if (m_page)
		drawPage(renderInterface, *m_page, m_renderer, *this);
	else
		clearFrame(renderInterface);
}

void SkipTutorialWindow::processUiEvent(CrcString const & label, float const value)
{
	if (label == getDoNotSkipLabel())
	{
		if (!isTransitioning())
		{
			new StoryWindow(m_staticData, m_session);
			transition(nullptr);
		}
		return;
	}
	UiParameterInterface::processUiEvent(label, value);
}

std::shared_ptr<UiPage> const & SkipTutorialWindow::getPage() const
{
	return m_page;
}

void SkipTutorialWindow::onGameJoinResponse(GameJoinResponseMessage const & message)
{
	if (isTransitioning())
		return;
	if (message.getResult() != 0)
	{
		LobbyMainWindow * const lobby = new LobbyMainWindow(m_staticData, m_session);
		NotifyWindow::Substitutions substitutions;
		for (ParameterPair const & pair : message.getParameters())
			substitutions.emplace_back(pair.name, pair.value);
		new NotifyWindow(NotifyTable::getEntry(message.getResult()).name, lobby, substitutions);
	}
	else
		new LobbyGameWindow(m_staticData, m_session);
	transition(nullptr);
}

void SkipTutorialWindow::onSlashCommand(std::string const & text)
{
	if (m_session->getZoneConnection())
		m_session->getZoneConnection()->send(ChatFromClientMessage(text));
}
