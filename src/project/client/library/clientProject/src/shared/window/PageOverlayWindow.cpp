/*
 * Runs a page overlay. The page sees each event first, and handleEvent then sorts what is left by
 * kind. Deletion is decided only on an update, from the close flag and the zone connection. draw
 * lets the base window draw first and then renders the page at the origin.
 */
#include "shared/window/PageOverlayWindow.h"

#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"

#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "shared/window/WindowEvent.h"

PageOverlayWindow::PageOverlayWindow(char const * const name, CrcString const & pageName, std::shared_ptr<DynamicData> const & session, Kind const kind) :
	Window(name, 0),
	UiParameterInterface(),
	m_session(session),
	m_page(UiPageList::fetch(pageName)),
	m_renderer(),
	m_kind(kind),
	m_closeRequested(false)
{
}

int PageOverlayWindow::handleEvent(WindowEvent & event)
{
	if (m_page && m_page->processInputEvent(event, *this, std::string()) == 1)
		return A_consumed;
	switch (event.kind)
	{
	case WindowEvent::K_update:
		if (m_closeRequested || !isZoneConnected())
			return m_kind == K_modal ? A_delete : A_delete | A_consumed;
		return A_pass;
	case WindowEvent::K_keyUp:
		// Key 0 only sets the flag; the deletion itself waits for the next update.
		if (event.keyCode == 0)
			m_closeRequested = true;
		return A_consumed;
	case WindowEvent::K_keyDown:
	case WindowEvent::K_touchBegan:
	case WindowEvent::K_touchEnded:
		return A_consumed;
	default:
		// Any remaining kind stops at a modal overlay and passes through a plain one.
		return m_kind == K_modal ? A_consumed : A_pass;
	}
}

void PageOverlayWindow::draw(RenderInterface & renderInterface)
{
	Window::draw(renderInterface);
	if (!m_page)
		return;
	m_page->render(m_renderer, *this, Vector2d(), false, std::string());
	m_renderer.submitDrawCommand(Vector2d());
}

std::shared_ptr<UiPage> const & PageOverlayWindow::getPage() const
{
	return m_page;
}

std::shared_ptr<DynamicData> const & PageOverlayWindow::getSession() const
{
	return m_session;
}

bool PageOverlayWindow::isCloseRequested() const
{
	return m_closeRequested;
}

void PageOverlayWindow::requestClose()
{
	m_closeRequested = true;
}

bool PageOverlayWindow::isZoneConnected() const
{
	// Without a session the overlay counts as disconnected, so the first update deletes it.
	if (!m_session)
		return false;
	std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
	return connection && connection->isConnected();
}
