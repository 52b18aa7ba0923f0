/*
 * Keeps at most one store window at a time. open builds a window only while the file-scope pointer
 * is null. The constructor sets that pointer and registers the window, and the destructor clears
 * it so a later open can build a new one.
 */
#include "shared/window/standIn/PlatinumPurchaseWindow.h"

#include "shared/window/WindowManager.h"

namespace PlatinumPurchaseWindowNamespace
{
	PlatinumPurchaseWindow * ms_openWindow = nullptr;
}

using namespace PlatinumPurchaseWindowNamespace;

void PlatinumPurchaseWindow::open(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session)
{
	// A second open while one exists does nothing, and the settings and session it brought are
	// dropped.
	if (!ms_openWindow)
		new PlatinumPurchaseWindow(staticData, session);
}

PlatinumPurchaseWindow * PlatinumPurchaseWindow::getOpenWindow()
{
	return ms_openWindow;
}

PlatinumPurchaseWindow::PlatinumPurchaseWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	Window("PlatinumPurchaseWindow", 0),
	m_staticData(staticData),
	m_session(session)
{
	ms_openWindow = this;
	WindowManager::addWindow(this);
}

PlatinumPurchaseWindow::~PlatinumPurchaseWindow()
{
	ms_openWindow = nullptr;
}

std::shared_ptr<GameSettings> const & PlatinumPurchaseWindow::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & PlatinumPurchaseWindow::getSession() const
{
	return m_session;
}
