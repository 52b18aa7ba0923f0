/*
 * Holds the per-frame input and drawing steps that full-screen windows share. Events go to the
 * pages in turn until one returns 1 from processInputEvent, and each page renders at the origin
 * with its draw command submitted at once.
 */
#include "shared/window/WindowPages.h"

#include "shared/ui/scene/UiScene.h"

#include "shared/math/Vector2d.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiRenderer.h"

#include <string>

bool WindowPages::offer(WindowEvent const & event, UiParameterInterface & parameterInterface, std::initializer_list<UiPage *> const pages)
{
	for (UiPage * const page : pages)
		if (page && page->processInputEvent(event, parameterInterface, std::string()) == 1)
			return true;
	return false;
}

void WindowPages::render(UiPage * const page, UiRenderer & renderer, UiParameterInterface & parameterInterface)
{
	if (!page)
		return;
	page->render(renderer, parameterInterface, Vector2d(), false, std::string());
	renderer.submitDrawCommand(Vector2d());
}

bool WindowPages::offerOverScene(WindowEvent const & event, UiParameterInterface & parameterInterface, UiPage * const waitingPage, UiPage * const page, UiScene & scene)
{
	// The || short-circuits, so the scene handles the event only when neither page took it.
	return offer(event, parameterInterface, {waitingPage, page}) || scene.handleEvent(event);
}

void WindowPages::renderOverScene(RenderInterface & renderInterface, UiScene & scene, UiPage * const page, UiPage * const waitingPage, UiRenderer & renderer, UiParameterInterface & parameterInterface)
{
	// Each later draw lands on top, so the waiting page covers both the page and the scene.
	scene.render(renderInterface);
	render(page, renderer, parameterInterface);
	render(waitingPage, renderer, parameterInterface);
}
