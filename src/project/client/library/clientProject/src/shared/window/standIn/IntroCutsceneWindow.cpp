/*
 * Builds a full-screen window with empty game settings that keeps the login connection and a copy
 * of the authentication success message. It registers itself with the window manager as it is
 * built.
 */
#include "shared/window/standIn/IntroCutsceneWindow.h"

#include "shared/window/WindowManager.h"

IntroCutsceneWindow::IntroCutsceneWindow(std::shared_ptr<DynamicData> const & session, std::shared_ptr<UserAuthConnection> const & loginConnection, UserAuthenticateSuccessMessage_0001 const & message) :
	FullScreenStandIn("IntroCutsceneWindow", std::shared_ptr<GameSettings>(), session),
	m_loginConnection(loginConnection),
	m_message(message)
{
	WindowManager::addWindow(this);
}

std::shared_ptr<UserAuthConnection> const & IntroCutsceneWindow::getLoginConnection() const
{
	return m_loginConnection;
}

UserAuthenticateSuccessMessage_0001 const & IntroCutsceneWindow::getMessage() const
{
	return m_message;
}
