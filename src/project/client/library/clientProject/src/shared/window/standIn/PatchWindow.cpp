/*
 * Builds a full-screen window that holds the file list, event context, login connection and both
 * addresses it was given. It registers itself with the window manager as its last step.
 */
#include "shared/window/standIn/PatchWindow.h"

#include "shared/window/WindowManager.h"

PatchWindow::PatchWindow(std::vector<AuthFileRecord> const & files, std::shared_ptr<LocalEventContext> const & eventContext, std::shared_ptr<UserAuthConnection> const & loginConnection, NetworkAddress const & loginAddress, NetworkAddress const & webAddress) :
	FullScreenStandIn("PatchWindow", std::shared_ptr<GameSettings>(), std::shared_ptr<DynamicData>()),
	m_files(files),
	m_eventContext(eventContext),
	m_loginConnection(loginConnection),
	m_loginAddress(loginAddress),
	m_webAddress(webAddress)
{
	// Member initializers run before the body, so the window manager is only handed the window
	// once every field is set.
	WindowManager::addWindow(this);
}

std::vector<AuthFileRecord> const & PatchWindow::getFiles() const
{
	return m_files;
}

std::shared_ptr<UserAuthConnection> const & PatchWindow::getLoginConnection() const
{
	return m_loginConnection;
}
