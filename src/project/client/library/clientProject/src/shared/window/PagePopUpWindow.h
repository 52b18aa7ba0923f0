#ifndef INCLUDED_PagePopUpWindow_H
#define INCLUDED_PagePopUpWindow_H

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/window/Window.h"

#include <memory>
#include <string>
#include <string_view>

class UiPage;

// A panel of play drawn from one page over its host (the heads-up display), which offers it
// events before its own page and draws it after; it never enters the window manager's stack.
// The subclass answers the page's labels.
class PagePopUpWindow : public Window, public UiParameterInterface
{
public:
	// Offers the event to the page: consumed when the page takes it, else passed on.
	int handleEvent(WindowEvent & event) override;
	// The page at the screen's origin; nothing beneath it.
	void draw(RenderInterface & renderInterface) override;

	std::shared_ptr<UiPage> const & getPage() const;

protected:
	PagePopUpWindow(char const * name, char const * pageName);

	// The rest of a label that begins with the prefix; false for any other label, also one
	// that holds the prefix further in.
	static bool getLabelSuffix(CrcString const & label, std::string_view prefix, std::string & suffix);

private:
	std::shared_ptr<UiPage> const m_page;
	UiRenderer m_renderer;
};

#endif
