/*
 * Builds an overlay window that holds the settings, session, vendor name and category name it was
 * opened with. It registers itself with the window manager once those members are set, and returns
 * each through a getter.
 */
#include "shared/window/standIn/PlatinumVendorWindow.h"

#include "shared/window/WindowManager.h"

PlatinumVendorWindow::PlatinumVendorWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, CrcString const & vendorName, CrcString const & categoryName) :
	Window("PlatinumVendorWindow", 0),
	m_staticData(staticData),
	m_session(session),
	m_vendorName(vendorName),
	m_categoryName(categoryName)
{
	WindowManager::addWindow(this);
}

std::shared_ptr<GameSettings> const & PlatinumVendorWindow::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & PlatinumVendorWindow::getSession() const
{
	return m_session;
}

CrcString const & PlatinumVendorWindow::getVendorName() const
{
	return m_vendorName;
}

CrcString const & PlatinumVendorWindow::getCategoryName() const
{
	return m_categoryName;
}
