#ifndef INCLUDED_PopUpWindow_H
#define INCLUDED_PopUpWindow_H

#include "shared/ui/table/PopUpTable.h"

#include "shared/core/CrcString.h"
#include "shared/time/Timer.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/window/Window.h"

#include <deque>
#include <memory>
#include <vector>

class UiPage;

// The pop-up notices over a host window (the heads-up display, the status screen, the lobby's
// host window), one at a time. A pop-up is asked for by tag; the pop-up table says which page
// it shows, with which sound, and whether it shows at all. Its poster hands over the helpers
// that answer the page's labels; they sit in this window's interface while the pop-up is up.
// Pop-ups posted while one is up or one waits for its delay are queued, front or back, and
// come up without delay, one per "popup|Dismiss". The host offers it every event before its
// own page and draws it after; it never enters the window manager's stack.
class PopUpWindow : public Window, public UiParameterInterface
{
public:
	typedef std::vector<std::shared_ptr<UiParameterInterfaceHelper>> Helpers;

	PopUpWindow();
	~PopUpWindow() override;

	// A disabled tag, one without a page or whose page file is missing shows nothing; the delay
	// (seconds) counts only for a pop-up posted while nothing is up or waiting.
	void post(CrcString const & tag, Helpers const & helpers, float delay);
	// As post, but queued at the front.
	void postFirst(CrcString const & tag, Helpers const & helpers, float delay);
	// Stretches the wait of the delayed pop-up of the last tag posted to the seconds given,
	// from now, when they are more than what remains.
	void extendDelay(CrcString const & tag, float seconds);

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;
	void processUiEvent(CrcString const & label, float value) override;

	// Null while no pop-up is up.
	std::shared_ptr<UiPage> const & getPage() const;

private:
	// A copy of the table's entry, so that a reload of the table leaves it whole.
	struct PopUpData
	{
		PopUpTable::Entry entry;
		Helpers helpers;
	};

	void post(CrcString const & tag, Helpers const & helpers, float delay, bool first);
	void show(PopUpTable::Entry const & entry, Helpers const & helpers, float delay);
	void dismiss();
	void removeCurrentHelpers();

	std::shared_ptr<UiPage> m_page;
	Helpers m_currentHelpers;
	UiRenderer m_renderer;
	std::deque<std::shared_ptr<PopUpData>> m_queue;
	std::shared_ptr<PopUpData> m_delayedPopUp;
	CrcString m_lastTag;
	Timer m_delayTimer;
};

#endif
