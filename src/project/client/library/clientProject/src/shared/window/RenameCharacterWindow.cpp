/*
 * Renames the current character using three request states. State 0 lets the rename helper start a
 * request, and the helper's begin callback sets state 1. In state 1 both input and drawing put the
 * shared waiting page over the rename page and scene. A successful end sets state 2, and the next
 * update moves on. A refusal moves to a notice window, which is followed by a fresh rename window
 * at state 0.
 */
#include "shared/window/RenameCharacterWindow.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/scene/UiScene.h"
#include "shared/window/NotifyWindow.h"
#include "shared/ui/WaitUiHelper.h"
#include "shared/ui/PlayerRenameUiHelper.h"
#include "shared/window/PurchasePremiumCharacterWindow.h"
#include "shared/ui/SystemMessageUiHelper.h"
#include "shared/ui/TutorialUiHelper.h"

#include "shared/object/Object.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"
#include "shared/window/WindowPages.h"

char const * const RenameCharacterWindow::cms_pageName = "ui/renamecharacter.uip";

RenameCharacterWindow::RenameCharacterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnWindow) :
	GameWindow("RenameCharacterWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_returnWindow(returnWindow),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_renderer(),
	m_scene(std::make_unique<UiScene>(staticData, session, session->getPlayer(), staticData ? staticData->getSceneName(GameSettings::USN_characterRenameScene) : CrcString::empty)),
	m_requestState(0),
	m_renameInputOpen(false)
{
	// The callbacks capture this, so they rely on the helper living no longer than the window. The
	// last callback lets the helper start a request only while no request is pending or finished.
	addHelper(std::make_shared<PlayerRenameUiHelper>(m_session, &m_renameInputOpen, [this] { onRenameBegin(); }, [this](CrcString const & noticeName, std::vector<ParameterPair> const & parameters) { onRenameEnd(noticeName, parameters); }, [this] { return m_requestState == 0; }));
	addHelper(std::make_shared<SystemMessageUiHelper>(m_session));
	addHelper(std::make_shared<TutorialUiHelper>(m_staticData, m_session, nullptr, m_page));
	// The shared waiting page that this window draws asks the wait helper's labels.
	addHelper(std::make_shared<WaitUiHelper>(m_session));
	WindowManager::addWindow(this);
}

RenameCharacterWindow::~RenameCharacterWindow()
{
	deactivate();
}

int RenameCharacterWindow::handleEvent(WindowEvent & event)
{
	if (!isTransitioning())
	{
		// The waiting page is only offered in state 1, and only when static data exists.
		std::shared_ptr<UiPage> const waitingPage = m_requestState == 1 && m_staticData ? m_staticData->getWaitingPage() : nullptr;
		if (WindowPages::offerOverScene(event, *this, waitingPage.get(), m_page.get(), *m_scene))
			return A_consumed;
	}
	if (event.kind == WindowEvent::K_update)
		updateFrame(event.elapsedSeconds);
	return GameWindow::handleEvent(event);
}

void RenameCharacterWindow::updateFrame(float const elapsedSeconds)
{
	if (isTransitioning())
		return;
	// The zone connection's update can deliver the rename's answer.
	if (m_session->getZoneConnection())
		m_session->getZoneConnection()->update(elapsedSeconds);
	// Checked again after the connection's update.
	if (isTransitioning())
		return;
	alter(elapsedSeconds);
	// Only a finished rename, state 2, moves on, and only when no transition has begun.
	if (m_requestState != 2 || isTransitioning())
		return;
	if (ClientGameConfig::getPurchasePremiumCharacterWindowEnabled())
		transition(new PurchasePremiumCharacterWindow(m_staticData, m_session, m_returnWindow));
	else
		openLobbyWindow(m_staticData, m_session, m_returnWindow);
}

void RenameCharacterWindow::draw(RenderInterface & renderInterface)
{
	clearFrame(renderInterface);
	// The same waiting-page choice as in handleEvent, so the page that takes input is the page
	// that is drawn.
	std::shared_ptr<UiPage> const waitingPage = m_requestState == 1 && m_staticData ? m_staticData->getWaitingPage() : nullptr;
	WindowPages::renderOverScene(renderInterface, *m_scene, m_page.get(), waitingPage.get(), m_renderer, *this);
}

std::shared_ptr<UiPage> const & RenameCharacterWindow::getPage() const
{
	return m_page;
}

std::string const & RenameCharacterWindow::getReturnWindow() const
{
	return m_returnWindow;
}

void RenameCharacterWindow::onRenameBegin()
{
	m_requestState = 1;
}

void RenameCharacterWindow::onRenameEnd(CrcString const & noticeName, std::vector<ParameterPair> const & parameters)
{
	// An empty notice name means success; the move happens in updateFrame, not here.
	if (noticeName.isEmpty())
	{
		m_requestState = 2;
		return;
	}
	// A refusal that arrives during a transition is dropped.
	if (isTransitioning())
		return;
	// The follow-up window has the same return window and starts again at state 0.
	Window const * const followUp = new RenameCharacterWindow(m_staticData, m_session, m_returnWindow);
	transition(new NotifyWindow(noticeName, followUp, NotifyWindow::substitutionsOf(parameters)));
}
