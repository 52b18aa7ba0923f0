#ifndef INCLUDED_WindowPages_H
#define INCLUDED_WindowPages_H

#include <initializer_list>

class RenderInterface;
class UiPage;
class UiParameterInterface;
class UiRenderer;
class UiScene;
struct WindowEvent;

// What full-screen windows do with their pages each frame: offer an input event to the pages
// in turn, and draw a page over what is drawn already. Null pages are skipped.
namespace WindowPages
{
	// True when one of the pages consumed the event; the later ones do not see it.
	bool offer(WindowEvent const & event, UiParameterInterface & parameterInterface, std::initializer_list<UiPage *> pages);
	// The page rendered into the renderer's draw command, which is submitted.
	void render(UiPage * page, UiRenderer & renderer, UiParameterInterface & parameterInterface);

	// A window whose page stands over a scene and may wait on a request (the waiting page is
	// null while nothing is awaited): input goes to the waiting page, the page, then the scene;
	// drawing is the scene, the page, then the waiting page.
	bool offerOverScene(WindowEvent const & event, UiParameterInterface & parameterInterface, UiPage * waitingPage, UiPage * page, UiScene & scene);
	void renderOverScene(RenderInterface & renderInterface, UiScene & scene, UiPage * page, UiPage * waitingPage, UiRenderer & renderer, UiParameterInterface & parameterInterface);
}

#endif
