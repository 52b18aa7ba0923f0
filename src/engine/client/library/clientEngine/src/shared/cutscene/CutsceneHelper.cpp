/*
 * Keeps one user-interface renderer and one black bar image between the InitializeChain and
 * ExitChain runs, and uses them to draw a cutscene fitted to the screen's width. render needs
 * initialize to have run first. It clears the screen if the cutscene asks, queues the clips and
 * submits them shifted down by the bar height, then queues and submits the two bars at no offset.
 */
#include "shared/cutscene/CutsceneHelper.h"

#include "shared/cutscene/Cutscene.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/TextureTemplateList.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"

#include <memory>

namespace CutsceneHelperNamespace
{
	// A plain pointer, so that nothing is left for static destruction.
	UiRenderer * ms_cutsceneRenderer = nullptr;
	std::shared_ptr<UiImage const> ms_barImage;
}

using namespace CutsceneHelperNamespace;

char const * const CutsceneHelper::cms_barTextureName = "texture/white.dds";

void CutsceneHelper::install()
{
	InitializeChain::add(initialize, "CutsceneHelper");
	ExitChain::add(remove, "CutsceneHelper");
}

void CutsceneHelper::initialize()
{
	// Deleting first lets a second initialize replace the renderer instead of losing the old one.
	delete ms_cutsceneRenderer;
	ms_cutsceneRenderer = new UiRenderer;
	ms_barImage = std::make_shared<UiImage>(TextureTemplateList::fetchTexture(CrcString(cms_barTextureName)), Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), PackedArgb::black);
}

void CutsceneHelper::remove()
{
	ms_barImage.reset();
	delete ms_cutsceneRenderer;
	ms_cutsceneRenderer = nullptr;
}

UiRenderer * CutsceneHelper::getRenderer()
{
	return ms_cutsceneRenderer;
}

void CutsceneHelper::render(RenderInterface & renderInterface, Cutscene const & cutscene, float const time)
{
	FATAL(!ms_cutsceneRenderer, ("CutsceneHelper::render: not installed"));
	float const screenWidth = static_cast<float>(Os::getScreenWidth());
	float const screenHeight = static_cast<float>(Os::getScreenHeight());
	float const canvasWidth = static_cast<float>(cutscene.getWidth());
	float const canvasHeight = static_cast<float>(cutscene.getHeight());
	float const scaleX = screenWidth / canvasWidth;
	// This equals scaleX because the canvas height cancels. A 480 x 320 canvas on a 1024 x 768
	// screen gives 2.133 on both axes, a drawn height of 682.7 and bars of 42.7; on 1920 x 1080
	// the height is 1280 and the bar is -100.
	float const scaleY = (screenWidth * canvasHeight) / (canvasHeight * canvasWidth);
	// Negative when the scaled canvas is taller than the screen.
	float const bar = (screenHeight - scaleY * canvasHeight) * 0.5f;

	if (cutscene.getClearViewport())
		renderInterface.clearViewport(true, cutscene.getClearColor(), true, 1.0f, true, 0);
	// Clips draw in scaled canvas coordinates with no offset of their own; the vertical centring
	// comes from the submit below.
	cutscene.renderClips(*ms_cutsceneRenderer, time, scaleX, scaleY, 1.0f, 0.0f, 0.0f);
	// Submits the queued clips at (0, bar), which moves the whole canvas down by the bar height.
	ms_cutsceneRenderer->submitDrawCommand(Vector2d(0.0f, bar));

	Rectangle2d const wholeImage(0.0f, 0.0f, 1.0f, 1.0f);
	// The top bar starts at the origin and the bottom bar ends at the screen's bottom edge; a
	// negative bar gives both a negative height.
	ms_barImage->render(*ms_cutsceneRenderer, Vector2d(0.0f, 0.0f), Vector2d(screenWidth, bar), wholeImage, 0, 0, 0.0f, 1.0f);
	ms_barImage->render(*ms_cutsceneRenderer, Vector2d(0.0f, screenHeight - bar), Vector2d(screenWidth, bar), wholeImage, 0, 0, 0.0f, 1.0f);
	// The bars are queued after the clips and submitted at no offset, so they cover any clip drawn
	// beyond the canvas's top or bottom.
	ms_cutsceneRenderer->submitDrawCommand(Vector2d(0.0f, 0.0f));
}
