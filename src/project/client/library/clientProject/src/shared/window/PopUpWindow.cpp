/*
 * Shows one table-driven pop-up page at a time and queues the rest. A post shows at once, waits
 * out its delay, or is queued while m_page or m_delayedPopUp is set. handleEvent brings up the
 * delayed one when m_delayTimer expires. The dismiss label clears the page and helpers and brings
 * up the next queued pop-up whose page file exists.
 */
#include "shared/window/PopUpWindow.h"

#include "shared/audio/Audio.h"
#include "shared/file/FileSystem.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

namespace PopUpWindowNamespace
{
	CrcString const & getPopUpDismissLabel()
	{
		static CrcString const label("popup|Dismiss");
		return label;
	}
}

using namespace PopUpWindowNamespace;

PopUpWindow::PopUpWindow() :
	Window("PopUpWindow", 1),
	UiParameterInterface(),
	m_page(),
	m_currentHelpers(),
	m_renderer(),
	m_queue(),
	m_delayedPopUp(),
	m_lastTag(),
	m_delayTimer(0.0f)
{
}

PopUpWindow::~PopUpWindow()
{
	m_page.reset();
	removeCurrentHelpers();
}

void PopUpWindow::post(CrcString const & tag, Helpers const & helpers, float const delay)
{
	post(tag, helpers, delay, false);
}

void PopUpWindow::postFirst(CrcString const & tag, Helpers const & helpers, float const delay)
{
	post(tag, helpers, delay, true);
}

void PopUpWindow::post(CrcString const & tag, Helpers const & helpers, float const delay, bool const first)
{
	PopUpTable::Entry const & entry = PopUpTable::getPopUp(tag);
	if (!PopUpTable::isEnabled(entry) || PopUpTable::getUiPage(entry).isEmpty())
		return;
	// Queued pop-ups keep no delay and do not update m_lastTag. Their page file is checked only
	// when dismiss reaches them.
	if (m_page || m_delayedPopUp)
	{
		// A queued pop-up comes up without delay.
		std::shared_ptr<PopUpData> data = std::make_shared<PopUpData>(PopUpData{entry, helpers});
		if (first)
			m_queue.push_front(std::move(data));
		else
			m_queue.push_back(std::move(data));
		return;
	}
	if (!FileSystem::exists(PopUpTable::getUiPage(entry), true))
		return;
	// Touches in progress on the host are forgotten.
	WindowManager::resetInput();
	m_lastTag = tag;
	show(entry, helpers, delay);
}

void PopUpWindow::extendDelay(CrcString const & tag, float const seconds)
{
	// Example: 0.5 s remain and 2 is asked, so the timer restarts with 2 s to go; asking for 0.3
	// changes nothing.
	if (m_lastTag == tag && seconds > m_delayTimer.getRemainingTime())
	{
		m_delayTimer.setExpireTime(seconds);
		m_delayTimer.setElapsedTime(0.0f);
	}
}

void PopUpWindow::show(PopUpTable::Entry const & entry, Helpers const & helpers, float const delay)
{
	// A positive delay only stores a copy and starts the timer; the page is fetched when
	// handleEvent sees the timer expire.
	if (delay > 0.0f)
	{
		m_delayedPopUp = std::make_shared<PopUpData>(PopUpData{entry, helpers});
		m_delayTimer.setExpireTime(delay);
		m_delayTimer.setElapsedTime(0.0f);
		return;
	}
	m_page = UiPageList::fetch(PopUpTable::getUiPage(entry));
	if (PopUpTable::getSoundTemplate(entry))
		Audio::playOneShot(Audio::getSoundMode(), PopUpTable::getSoundTemplate(entry), false);
	// The poster's helpers join this window's interface, so they answer the page's labels until
	// removeCurrentHelpers takes them out.
	m_currentHelpers = helpers;
	for (std::shared_ptr<UiParameterInterfaceHelper> const & helper : m_currentHelpers)
		addHelper(helper);
}

int PopUpWindow::handleEvent(WindowEvent & event)
{
	// An event the page reports as consumed (1) goes no further, not even to the aging below.
	if (m_page && m_page->processInputEvent(event, *this, std::string()) == 1)
		return A_consumed;
	// The helpers and the page's cutscenes age while the pop-up is up too.
	if (event.kind == WindowEvent::K_update)
	{
		alter(event.elapsedSeconds);
		if (m_delayedPopUp && m_delayTimer.updateNoReset(event.elapsedSeconds))
		{
			std::shared_ptr<PopUpData> const delayed = std::move(m_delayedPopUp);
			m_delayedPopUp.reset();
			// Cleared so that extendDelay no longer matches a pop-up that is already up.
			m_lastTag = CrcString();
			show(delayed->entry, delayed->helpers, 0.0f);
		}
	}
	return A_pass;
}

void PopUpWindow::draw(RenderInterface & renderInterface)
{
	if (m_page)
	{
		m_page->render(m_renderer, *this, Vector2d(), false, std::string());
		m_renderer.submitDrawCommand(Vector2d());
	}
	renderCutscenes(renderInterface);
}

void PopUpWindow::processUiEvent(CrcString const & label, float const value)
{
	if (label == getPopUpDismissLabel())
	{
		dismiss();
		return;
	}
	UiParameterInterface::processUiEvent(label, value);
}

std::shared_ptr<UiPage> const & PopUpWindow::getPage() const
{
	return m_page;
}

void PopUpWindow::dismiss()
{
	m_page.reset();
	removeCurrentHelpers();
	// Stops as soon as show sets m_page. A queue of a missing page followed by B drops the first
	// and shows B.
	while (!m_queue.empty() && !m_page && !m_delayedPopUp)
	{
		std::shared_ptr<PopUpData> const next = m_queue.front();
		m_queue.pop_front();
		// A page that has gone missing is skipped.
		if (FileSystem::exists(PopUpTable::getUiPage(next->entry), true))
			show(next->entry, next->helpers, 0.0f);
	}
}

void PopUpWindow::removeCurrentHelpers()
{
	deactivate();
	for (std::shared_ptr<UiParameterInterfaceHelper> const & helper : m_currentHelpers)
		removeHelper(helper.get());
	m_currentHelpers.clear();
}
