#ifndef INCLUDED_WindowPages_H
#define INCLUDED_WindowPages_H

#include <initializer_list>

class UiPage;
class UiParameterInterface;
class UiRenderer;
struct WindowEvent;

// What full-screen windows do with their pages each frame: offer an input event to the pages
// in turn, and draw a page over what is drawn already. Null pages are skipped.
namespace WindowPages
{
	// True when one of the pages consumed the event; the later ones do not see it.
	bool offer(WindowEvent const & event, UiParameterInterface & parameterInterface, std::initializer_list<UiPage *> pages);
	// The page rendered into the renderer's draw command, which is submitted.
	void render(UiPage * page, UiRenderer & renderer, UiParameterInterface & parameterInterface);
}

#endif
