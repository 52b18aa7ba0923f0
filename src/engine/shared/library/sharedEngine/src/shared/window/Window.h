#ifndef INCLUDED_Window_H
#define INCLUDED_Window_H

#include <string>

class RenderInterface;
struct WindowEvent;

// One screen of the client, kept by the WindowManager in its stack. The manager owns every
// window it has been given and deletes it; a window closes itself by asking to be deleted
// in its answer to an event.
class Window
{
public:
	// Bits of the answer to an event.
	enum Answer
	{
		A_pass = 0,
		A_consumed = 1,
		A_delete = 2
	};

	Window(std::string const & name, int layer);
	// Does not unlink: the manager unlinks a window before it deletes it.
	virtual ~Window();
	Window(Window const &) = delete;
	Window & operator=(Window const &) = delete;

	// Returns a combination of the answer bits; the base passes every event on.
	virtual int handleEvent(WindowEvent & event);
	// Draws the window below; an overlay calls this first so that what lies beneath shows.
	virtual void draw(RenderInterface & renderInterface);
	// Called once, right after the window entered the stack.
	virtual void added();

	char const * getName() const;
	int getLayer() const;
	// The neighbours in the stack: the window below and the window above.
	Window * getNext() const;
	Window * getPrevious() const;

private:
	friend class WindowManager;

	std::string m_name;
	Window * m_next;
	Window * m_previous;
	int m_layer;
};

#endif
