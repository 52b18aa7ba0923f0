/*
 * Builds a full-screen window that keeps the login connection and a copy of the authentication
 * success message, then registers itself with the window manager. The message is held by value, so
 * it stays valid after the caller's copy is gone.
 */
#include "shared/window/standIn/SelectClusterWindow.h"

#include "shared/window/WindowManager.h"

SelectClusterWindow::SelectClusterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<UserAuthConnection> const & loginConnection, UserAuthenticateSuccessMessage_0001 const & message) :
	FullScreenStandIn("SelectClusterWindow", staticData, session),
	m_loginConnection(loginConnection),
	m_message(message)
{
	WindowManager::addWindow(this);
}

std::shared_ptr<UserAuthConnection> const & SelectClusterWindow::getLoginConnection() const
{
	return m_loginConnection;
}

UserAuthenticateSuccessMessage_0001 const & SelectClusterWindow::getMessage() const
{
	return m_message;
}
