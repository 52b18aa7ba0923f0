/*
 * Shows an information page over the current window, tied either to a session or to a bare object
 * context. The two public constructors delegate to a private one that stores whichever is given.
 * The page asks this object for its labels. Its dismiss button only sets a flag, and handleEvent
 * deletes the window on the next event. Status-page requests fire on the session's context when
 * there is one, and otherwise on the object.
 */
#include "shared/window/GameNotificationInformationWindow.h"

#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"

#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "shared/file/FileSystem.h"
#include "shared/object/Object.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <string_view>

namespace GameNotificationInformationWindowNamespace
{
	CrcString const cs_dismiss("gameNotificationInformation|DismissInformationWindow");
	constexpr std::string_view cs_switchToStatusPagePrefix = "gameNotificationInformation|SwitchToStatusPage_";

	// Falls back to the default page when the name is empty or no file by that name exists.
	// handleEvent and draw both allow for a null page.
	std::shared_ptr<UiPage> fetchPage(std::string const & pageName)
	{
		CrcString const name(pageName.c_str());
		return UiPageList::fetch(!pageName.empty() && FileSystem::exists(name) ? name : CrcString(GameNotificationInformationWindow::cms_defaultPageName));
	}
}

using namespace GameNotificationInformationWindowNamespace;

char const * const GameNotificationInformationWindow::cms_defaultPageName = "ui/defaultinformation.uip";

GameNotificationInformationWindow::GameNotificationInformationWindow(std::shared_ptr<DynamicData> const & session, std::string const & pageName) :
	GameNotificationInformationWindow(session, std::shared_ptr<Object>(), pageName)
{
}

GameNotificationInformationWindow::GameNotificationInformationWindow(std::shared_ptr<Object> const & context, std::string const & pageName) :
	GameNotificationInformationWindow(std::shared_ptr<DynamicData>(), context, pageName)
{
}

GameNotificationInformationWindow::GameNotificationInformationWindow(std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & context, std::string const & pageName) :
	Window("GameNotificationInformationWindow", 1),
	UiParameterInterface(),
	m_session(session),
	m_context(context),
	m_page(fetchPage(pageName)),
	m_renderer(),
	m_dismissed(false)
{
	WindowManager::addWindow(this);
}

GameNotificationInformationWindow::~GameNotificationInformationWindow()
{
	UiParameterInterface::deactivate();
}

int GameNotificationInformationWindow::handleEvent(WindowEvent & event)
{
	if (m_dismissed)
		return A_delete;
	// Only a page result of 1 takes the event. Any other result lets key 0 close the window, or
	// the event passes on.
	if (m_page && m_page->processInputEvent(event, *this, std::string()) == 1)
		return A_consumed;
	if (event.kind == WindowEvent::K_keyUp && event.keyCode == 0)
		return A_delete | A_consumed;
	return A_pass;
}

void GameNotificationInformationWindow::draw(RenderInterface & renderInterface)
{
	Window::draw(renderInterface);
	if (!m_page)
		return;
	// Renders at the origin with an empty prefix, then submits the collected draw commands. It
	// does not clear the frame, so the window beneath stays visible.
	m_page->render(m_renderer, *this, Vector2d(), false, std::string());
	m_renderer.submitDrawCommand(Vector2d());
}

void GameNotificationInformationWindow::processUiEvent(CrcString const & label, float const value)
{
	std::string_view const text(label.getStdString());
	if (label == cs_dismiss)
		m_dismissed = true;
	else if (text.starts_with(cs_switchToStatusPagePrefix))
	{
		// The rest of the label is the page name, so a label ending "SwitchToStatusPage_inventory"
		// gives "inventory". With neither a session nor a context, nothing is fired.
		std::string const page(text.substr(cs_switchToStatusPagePrefix.size()));
		if (m_session)
			ShowStatusWindowEvent::fire(*m_session->getSessionContext(), page, std::string(), CrcString(), 0);
		else if (m_context)
			ShowStatusWindowEvent::fire(*m_context, page, std::string(), CrcString(), 0);
	}
	else
		UiParameterInterface::processUiEvent(label, value);
}

std::shared_ptr<UiPage> const & GameNotificationInformationWindow::getPage() const
{
	return m_page;
}

bool GameNotificationInformationWindow::isDismissed() const
{
	return m_dismissed;
}
