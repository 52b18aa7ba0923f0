/*
 * A window whose show only records the bark name, replacing the previous one; events pass on
 * unhandled and draw does nothing.
 */
#include "shared/window/standIn/BarkPopupWindow.h"

// Static data and session are dropped; only the close-request flag's address is kept, and it is
// not owned.
BarkPopupWindow::BarkPopupWindow(std::shared_ptr<GameSettings> const & /*staticData*/, std::shared_ptr<DynamicData> const & /*session*/, bool * const closeRequested) :
	Window("BarkPopupWindow", 0),
	m_closeRequested(closeRequested),
	m_barkName()
{
}

int BarkPopupWindow::handleEvent(WindowEvent & /*event*/)
{
	return A_pass;
}

void BarkPopupWindow::draw(RenderInterface & /*renderInterface*/)
{
}

void BarkPopupWindow::show(CrcString const & barkName)
{
	m_barkName = barkName;
}

CrcString const & BarkPopupWindow::getBarkName() const
{
	return m_barkName;
}

bool * BarkPopupWindow::getCloseRequested() const
{
	return m_closeRequested;
}
