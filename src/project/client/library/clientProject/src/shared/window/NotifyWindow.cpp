/*
 * Builds and runs the modal notice. The constructor counts the window, picks its page, looks up
 * the named table entry, fills the title and text through substitute and registers with the window
 * manager. Input reaches the page first. The page's Ok label or a key-up of code 0 closes the
 * notice through close, which starts the transition away and forgets the follow-up window.
 * getString answers the title and text labels and hands every other label to the base interface.
 */
#include "shared/window/NotifyWindow.h"

#include "shared/message/ParameterPair.h"

#include "shared/core/NotifyTable.h"

#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "shared/file/FileSystem.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

namespace NotifyWindowNamespace
{
	int const cms_layer = 1;
	int32 const cms_acknowledgeKeyCode = 0;

	// The constructor raises this count and the destructor lowers it; isOpen reports any positive
	// count.
	int ms_numberOfNotifyWindows = 0;

	struct Labels
	{
		CrcString title{"notify|title"};
		CrcString text{"notify|text"};
		CrcString ok{"notify|Ok"};
	};

	// Made on first use, after the CRC tables exist.
	Labels const & getLabels()
	{
		static Labels const labels;
		return labels;
	}

	std::shared_ptr<UiPage> fetchPage(CrcString const & name)
	{
		// For the name "quit" this tries "ui/notify/quit.uip" and falls back to the default page
		// when that file does not exist.
		CrcString const ownPage("ui/notify/" + name.getStdString() + ".uip");
		return UiPageList::fetch(FileSystem::exists(ownPage) ? ownPage : CrcString(NotifyWindow::cms_defaultPageName));
	}
}

using namespace NotifyWindowNamespace;

char const * const NotifyWindow::cms_defaultPageName = "ui/notify.uip";

bool NotifyWindow::isOpen()
{
	return ms_numberOfNotifyWindows > 0;
}

NotifyWindow::Substitutions NotifyWindow::substitutionsOf(std::vector<ParameterPair> const & parameters)
{
	Substitutions substitutions;
	for (ParameterPair const & pair : parameters)
		substitutions.emplace_back(pair.name, pair.value);
	return substitutions;
}

std::string NotifyWindow::substitute(std::string const & text, Substitutions const & substitutions)
{
	std::string result = text;
	for (auto const & substitution : substitutions)
	{
		std::string const & key = substitution.first;
		// An empty key is found at every position without start advancing, so it is skipped.
		if (key.empty())
			continue;
		// One pass over the text as it stands: a value that holds its key, or that forms it
		// with what follows, is never searched again, so every notice ends.
		std::string const value = UiRenderer::makeMarkupSafe(substitution.second);
		std::string substituted;
		size_t start = 0;
		// Example: text "Hi %N%!", key "%N%" and value "Bob". The match is at 3, so "Hi " and
		// "Bob" are appended and start becomes 6. There is no further match, and the tail "!"
		// gives "Hi Bob!".
		for (size_t found = result.find(key); found != std::string::npos; found = result.find(key, start))
		{
			substituted.append(result, start, found - start);
			substituted += value;
			start = found + key.size();
		}
		substituted.append(result, start, std::string::npos);
		result.swap(substituted);
	}
	return result;
}

NotifyWindow::NotifyWindow(CrcString const & name, Window const * const followUpWindow, Substitutions const & substitutions) :
	GameWindow("NotifyWindow", cms_layer),
	UiParameterInterface(),
	m_page(),
	m_renderer(),
	m_title(),
	m_text(),
	m_followUpWindow(followUpWindow)
{
	++ms_numberOfNotifyWindows;
	m_page = fetchPage(name);
	NotifyTable::Entry const & entry = NotifyTable::getEntry(name);
	m_title = substitute(entry.title, substitutions);
	m_text = substitute(entry.text, substitutions);
	WindowManager::addWindow(this);
}

NotifyWindow::~NotifyWindow()
{
	--ms_numberOfNotifyWindows;
}

int NotifyWindow::handleEvent(WindowEvent & event)
{
	// While a transition runs, the page gets no input; a page result of 1 means the page took the
	// event.
	if (!isTransitioning() && m_page && m_page->processInputEvent(event, *this, std::string()) == 1)
		return A_consumed;
	// A key-up of code 0 acknowledges the notice just as the Ok button does.
	if (event.kind == WindowEvent::K_keyUp && event.keyCode == cms_acknowledgeKeyCode && !isTransitioning())
		close();
	return GameWindow::handleEvent(event);
}

void NotifyWindow::draw(RenderInterface & renderInterface)
{
	if (m_page)
		drawPage(renderInterface, *m_page, m_renderer, *this);
	else
		clearFrame(renderInterface);
}

std::string const & NotifyWindow::getString(CrcString const & label)
{
	Labels const & labels = getLabels();
	if (label == labels.title)
		return m_title;
	if (label == labels.text)
		return m_text;
	return UiParameterInterface::getString(label);
}

void NotifyWindow::processUiEvent(CrcString const & label, float const value)
{
	if (label == getLabels().ok)
	{
		// A press that arrives during the close transition is ignored, so close never starts it
		// twice.
		if (!isTransitioning())
			close();
		return;
	}
	UiParameterInterface::processUiEvent(label, value);
}

std::string const & NotifyWindow::getTitle() const
{
	return m_title;
}

std::string const & NotifyWindow::getText() const
{
	return m_text;
}

std::shared_ptr<UiPage> const & NotifyWindow::getPage() const
{
	return m_page;
}

Window const * NotifyWindow::getFollowUpWindow() const
{
	return m_followUpWindow;
}

void NotifyWindow::close()
{
	transition(nullptr);
	// Cleared here so that getFollowUpWindow reports null from the moment the notice closes.
	m_followUpWindow = nullptr;
}
