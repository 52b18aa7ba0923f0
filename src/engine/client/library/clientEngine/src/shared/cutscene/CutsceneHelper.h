#ifndef INCLUDED_CutsceneHelper_H
#define INCLUDED_CutsceneHelper_H

class Cutscene;
class RenderInterface;
class UiRenderer;

// Draws a cutscene over the whole screen. The canvas is fitted to the screen's width, one
// scale on both axes; what is left above and below is covered by two black bars, and a
// screen wider than the canvas crops its top and bottom instead (the bars, of negative
// height, then lie off the screen). One user-interface renderer collects every cutscene's
// drawing, and one black image of "texture/white.dds" draws the bars; both live from the
// InitializeChain's run to the ExitChain's.
class CutsceneHelper
{
public:
	static char const * const cms_barTextureName;

	// The InitializeChain entry "CutsceneHelper" makes the renderer and the bar image; the
	// ExitChain entry "CutsceneHelper" lets them go.
	static void install();
	// Clears the screen to the cutscene's clear colour when it asks for it, then draws its
	// clips at the time, then the bars. Fatal before the InitializeChain's run.
	static void render(RenderInterface & renderInterface, Cutscene const & cutscene, float time);
	// The shared renderer; null outside the chains' runs.
	static UiRenderer * getRenderer();

private:
	static void initialize();
	static void remove();
};

#endif
