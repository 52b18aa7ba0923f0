#ifndef INCLUDED_PageOverlayWindow_H
#define INCLUDED_PageOverlayWindow_H

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/window/Window.h"

#include <memory>

class DynamicData;
class UiPage;

// A window of the window manager's stack drawn from one page over the windows beneath it,
// answering its page's labels itself: the stores and the purchase and sale confirmations. Its
// page takes every event first. An update deletes it once it was asked to close or the
// session's zone connection is gone; a key-up of key 0 asks it to close. A modal overlay
// swallows every other event and lets the update that deletes it go on to the windows
// beneath; a plain overlay swallows keys and touches only and keeps that update.
class PageOverlayWindow : public Window, public UiParameterInterface
{
public:
	int handleEvent(WindowEvent & event) override;
	// The windows beneath first, then the page.
	void draw(RenderInterface & renderInterface) override;

	std::shared_ptr<UiPage> const & getPage() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	bool isCloseRequested() const;

protected:
	enum Kind
	{
		K_overlay,
		K_modal
	};

	PageOverlayWindow(char const * name, CrcString const & pageName, std::shared_ptr<DynamicData> const & session, Kind kind);

	// The next update deletes the window.
	void requestClose();
	bool isZoneConnected() const;

private:
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<UiPage> const m_page;
	UiRenderer m_renderer;
	Kind const m_kind;
	bool m_closeRequested;
};

#endif
