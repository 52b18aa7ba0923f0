#include "shared/window/WindowPages.h"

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
