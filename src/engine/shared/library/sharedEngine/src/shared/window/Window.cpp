/*
 * Base window behaviour: every event is passed on, drawing only forwards to the window below, and
 * the added hook does nothing.
 */
#include "shared/window/Window.h"

#include "shared/window/WindowEvent.h"

Window::Window(std::string const & name, int const layer) :
	m_name(name),
	m_next(nullptr),
	m_previous(nullptr),
	m_layer(layer)
{
}

Window::~Window() = default;

int Window::handleEvent(WindowEvent &)
{
	return A_pass;
}

void Window::draw(RenderInterface & renderInterface)
{
	// The bottom window, with nothing below it, draws nothing.
	if (m_next)
		m_next->draw(renderInterface);
}

void Window::added()
{
}

char const * Window::getName() const
{
	return m_name.c_str();
}

int Window::getLayer() const
{
	return m_layer;
}

Window * Window::getNext() const
{
	return m_next;
}

Window * Window::getPrevious() const
{
	return m_previous;
}
