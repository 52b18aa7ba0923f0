/*
 * Browses the debug flags as a tree built from their slash-separated names. showPath lists the
 * options and subcategories directly under the current path. The page reads them by index through
 * labels with a numeric suffix, and clicking one toggles an option or descends into a category.
 * Back climbs one level and, at the root, returns to the status screen's menu page. While open,
 * the window keeps the zone connection and world running and leaves for the account window once
 * the connection is lost.
 */
#include "shared/window/DebugMenuWindow.h"

#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/window/StatusWindow.h"

#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "shared/core/DebugFlags.h"
#include "shared/core/StringUtilities.h"
#include "shared/object/Object.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <cstring>
#include <iterator>

namespace DebugMenuWindowNamespace
{
	int32 const cms_debugMenuBackKeyCode = 0;
	char const * const cms_menuPage = "menu";

	CrcString const & debugRootLabel() { static CrcString const label("debug|root"); return label; }
	CrcString const & debugBackLabel() { static CrcString const label("debug|Back"); return label; }
	char const * const cms_categoryName = "debug|categoryName";
	char const * const cms_optionName = "debug|optionName";
	char const * const cms_optionValue = "debug|optionValue";
	char const * const cms_category = "debug|Category";
}

using namespace DebugMenuWindowNamespace;

char const * const DebugMenuWindow::cms_pageName = "ui/debugmenu.uip";

DebugMenuWindow::DebugMenuWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnWindowName) :
	GameWindow("DebugMenuWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_returnWindowName(returnWindowName),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_renderer(),
	m_currentPath(),
	m_categories(),
	m_options(),
	m_answer()
{
	WindowManager::addWindow(this);
	// Starts at the root, listing the top-level options and categories.
	showPath(std::string());
}

DebugMenuWindow::~DebugMenuWindow() = default;

int DebugMenuWindow::handleEvent(WindowEvent & event)
{
	// The page gets the input first; when it reports 1 the event is consumed and nothing else here
	// runs.
	if (!isTransitioning() && m_page && m_page->processInputEvent(event, *this, std::string()) == 1)
		return A_consumed;
	if (!isTransitioning())
	{
		if (event.kind == WindowEvent::K_update)
		{
			std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
			if (connection)
				connection->update(event.elapsedSeconds);
			// Checked again because updating the connection can start a transition.
			if (!isTransitioning())
			{
				if (connection && connection->isConnected())
					m_session->alterWorld(event.elapsedSeconds);
				else
				{
					// With no connection, or one no longer connected, the window leaves with the
					// "disconnect" notice instead of advancing the world.
					leaveForAccountWindow(CrcString("disconnect"));
				}
			}
		}
		else if (event.kind == WindowEvent::K_keyUp && event.keyCode == cms_debugMenuBackKeyCode)
			back();
	}
	return GameWindow::handleEvent(event);
}

void DebugMenuWindow::draw(RenderInterface & renderInterface)
{
	if (m_page)
		drawPage(renderInterface, *m_page, m_renderer, *this);
	else
		clearFrame(renderInterface);
}

// Returns the index after the prefix, or -1 when the label lacks the prefix or the index lies
// outside 0 to count-1. Example: "debug|optionName2" gives 2 with three options and -1 with two.
int32 DebugMenuWindow::numberAfter(CrcString const & label, char const * const prefix, size_t const count)
{
	char const * const text = label.getString();
	size_t const length = std::strlen(prefix);
	if (std::strncmp(text, prefix, length) != 0)
		return -1;
	int32 const index = StringUtilities::toInt(text + length);
	return index >= 0 && static_cast<size_t>(index) < count ? index : -1;
}

bool DebugMenuWindow::getBoolean(CrcString const & label)
{
	// Prefix matching is case-sensitive, so "debug|Category" never matches "debug|categoryName".
	if (std::strncmp(label.getString(), cms_optionValue, std::strlen(cms_optionValue)) == 0)
	{
		int32 const index = numberAfter(label, cms_optionValue, m_options.size());
		return index >= 0 && DebugFlags::getFlagValue(m_options[static_cast<size_t>(index)].flagIndex);
	}
	return UiParameterInterface::getBoolean(label);
}

std::string const & DebugMenuWindow::getString(CrcString const & label)
{
	if (label == debugRootLabel())
		return m_currentPath;
	char const * const text = label.getString();
	if (std::strncmp(text, cms_categoryName, std::strlen(cms_categoryName)) == 0)
	{
		int32 const index = numberAfter(label, cms_categoryName, m_categories.size());
		// Answers go through m_answer because the method returns a reference; each call overwrites
		// it, and an out-of-range index reads as empty.
		m_answer = index >= 0 ? *std::next(m_categories.begin(), index) : std::string();
		return m_answer;
	}
	if (std::strncmp(text, cms_optionName, std::strlen(cms_optionName)) == 0)
	{
		int32 const index = numberAfter(label, cms_optionName, m_options.size());
		m_answer = index >= 0 ? m_options[static_cast<size_t>(index)].name : std::string();
		return m_answer;
	}
	return UiParameterInterface::getString(label);
}

void DebugMenuWindow::processUiEvent(CrcString const & label, float const value)
{
	char const * const text = label.getString();
	if (label == debugBackLabel())
	{
		back();
		return;
	}
	if (std::strncmp(text, cms_optionValue, std::strlen(cms_optionValue)) == 0)
	{
		int32 const index = numberAfter(label, cms_optionValue, m_options.size());
		if (index >= 0)
		{
			int32 const flag = m_options[static_cast<size_t>(index)].flagIndex;
			// Flips the flag at the option's registry index.
			DebugFlags::setFlagValue(flag, !DebugFlags::getFlagValue(flag));
		}
		return;
	}
	if (std::strncmp(text, cms_category, std::strlen(cms_category)) == 0)
	{
		int32 const index = numberAfter(label, cms_category, m_categories.size());
		if (index >= 0)
		{
			std::string const & category = *std::next(m_categories.begin(), index);
			// Example: at path "A", clicking category "C" shows "A/C"; at the root it shows "C".
			showPath(m_currentPath.empty() ? category : m_currentPath + "/" + category);
		}
		return;
	}
	UiParameterInterface::processUiEvent(label, value);
}

std::shared_ptr<UiPage> const & DebugMenuWindow::getPage() const
{
	return m_page;
}

std::string const & DebugMenuWindow::getCurrentPath() const
{
	return m_currentPath;
}

// Example: with flags "e", "A/b" and "A/C/d", the root lists option "e" and category "A", and path
// "A" lists option "b" and category "C". insert runs once for each flag beneath a category.
void DebugMenuWindow::showPath(std::string const & path)
{
	m_currentPath = path;
	m_categories.clear();
	m_options.clear();
	std::string const prefix = path.empty() ? std::string() : path + "/";
	int const count = DebugFlags::getNumberOfFlags();
	for (int index = 0; index < count; ++index)
	{
		std::string const name = DebugFlags::getFlagName(index);
		if (name.compare(0, prefix.size(), prefix) != 0)
			continue;
		std::string const rest = name.substr(prefix.size());
		std::string::size_type const slash = rest.find('/');
		if (slash == std::string::npos)
			m_options.push_back(Option{index, rest});
		else
			m_categories.insert(rest.substr(0, slash));
	}
}

void DebugMenuWindow::back()
{
	if (isTransitioning())
		return;
	if (!m_currentPath.empty())
	{
		// Climbs one level: "A/C" goes to "A", and "A" goes to the root.
		std::string::size_type const slash = m_currentPath.rfind('/');
		showPath(slash == std::string::npos ? std::string() : m_currentPath.substr(0, slash));
		return;
	}
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	// At the root without a player, back does nothing.
	if (!player)
		return;
	transition(new StatusWindow(m_staticData, m_session, player, m_returnWindowName, cms_menuPage, std::string(), CrcString()));
}
