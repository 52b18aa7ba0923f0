/*
 * Holds one fetched page for a popup panel. It passes the page events, renders the page without
 * drawing anything beneath it, and gives subclasses a prefix matcher for labels.
 */
#include "shared/window/PagePopUpWindow.h"

#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

PagePopUpWindow::PagePopUpWindow(char const * const name, char const * const pageName) :
	Window(name, 0),
	UiParameterInterface(),
	m_page(UiPageList::fetch(CrcString(pageName))),
	m_renderer()
{
}

int PagePopUpWindow::handleEvent(WindowEvent & event)
{
	// With no page, every event is passed on.
	return m_page && m_page->processInputEvent(event, *this, std::string()) == 1 ? A_consumed : A_pass;
}

void PagePopUpWindow::draw(RenderInterface &)
{
	if (!m_page)
		return;
	m_page->render(m_renderer, *this, Vector2d(), false, std::string());
	m_renderer.submitDrawCommand(Vector2d());
}

std::shared_ptr<UiPage> const & PagePopUpWindow::getPage() const
{
	return m_page;
}

bool PagePopUpWindow::getLabelSuffix(CrcString const & label, std::string_view const prefix, std::string & suffix)
{
	std::string const & text = label.getStdString();
	if (!std::string_view(text).starts_with(prefix))
		return false;
	// Example: the label "item|42" with the prefix "item|" gives the suffix "42".
	suffix.assign(text, prefix.size());
	return true;
}
