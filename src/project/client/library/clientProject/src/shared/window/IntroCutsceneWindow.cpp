/*
 * Holds a login's session, connection and success message until the intro has been started, then
 * hands them to a new loading window and transitions out. The intro starts either in the
 * constructor or on a later update. It waits until no notice window is open and, on updates, until
 * no mouse-translate window is active.
 */
#include "shared/window/IntroCutsceneWindow.h"

#include "shared/window/MouseTranslateWindow.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/window/LoadWindow.h"
#include "shared/window/NotifyWindow.h"

#include "shared/cutscene/CutsceneWindow.h"

#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

IntroCutsceneWindow::IntroCutsceneWindow(std::shared_ptr<DynamicData> const & session, std::shared_ptr<UserAuthConnection> const & loginConnection, UserAuthenticateSuccessMessage_0001 const & message) :
	GameWindow("IntroCutsceneWindow", 0),
	m_session(session),
	m_loginConnection(loginConnection),
	m_message(message),
	m_started(false)
{
	WindowManager::addWindow(this);
	if (!NotifyWindow::isOpen())
		startIntro();
}

int IntroCutsceneWindow::handleEvent(WindowEvent & event)
{
	// Nothing happens once this window is transitioning, so only one loading window is created.
	if (event.kind == WindowEvent::K_update && !isTransitioning())
	{
		if (m_started)
		{
			new LoadWindow(m_session, m_loginConnection, m_message);
			transition(nullptr);
		}
		else if (!NotifyWindow::isOpen() && !MouseTranslateWindow::isActive())
			startIntro();
	}
	return GameWindow::handleEvent(event);
}

void IntroCutsceneWindow::draw(RenderInterface &)
{
}

void IntroCutsceneWindow::startIntro()
{
	// Set before the checks, so a skipped intro still leads to the loading window at the next
	// update.
	m_started = true;
	UniqueId const & accountId = m_session->getAccountId();
	if (!ClientGameConfig::getAlwaysPlayIntroCutscene() && GameWindow::hasViewedIntroMovie(accountId))
		return;
	CrcString const & cutscene = ClientGameConfig::getIntroCutscene();
	// An empty cutscene name skips the intro without marking it viewed.
	if (cutscene.isEmpty())
		return;
	// The account is marked as having viewed the intro before the cutscene window opens, so the
	// mark does not wait on the cutscene.
	GameWindow::setViewedIntroMovie(accountId);
	CutsceneWindow::open(cutscene);
}

std::shared_ptr<DynamicData> const & IntroCutsceneWindow::getSession() const
{
	return m_session;
}

std::shared_ptr<UserAuthConnection> const & IntroCutsceneWindow::getLoginConnection() const
{
	return m_loginConnection;
}

UserAuthenticateSuccessMessage_0001 const & IntroCutsceneWindow::getMessage() const
{
	return m_message;
}

bool IntroCutsceneWindow::isStarted() const
{
	return m_started;
}
