#ifndef INCLUDED_ClientDebugRenderer_H
#define INCLUDED_ClientDebugRenderer_H

class RenderInterface;

// The client's debug renderer behind the engine's DebugRenderer facade: the facade's calls
// queue pooled debug primitives and line records during the frame, and draw draws them all
// at once (after the world in each world camera, after the windows in the game's render
// step). What was queued lives until the next draw or the end of the scene, whichever comes
// first; a line given a duration is drawn in every frame until its time, measured between
// clears by the renderer's own clock, is used up.
class ClientDebugRenderer
{
public:
	// The primitive pools, the implementation handed to DebugRenderer, the draw command; the
	// exit chain takes them down under "ClientDebugRenderer" and each pool's own name.
	static void install();
	static bool isInstalled();

	// Executes the draw command ("ClientDebugRendererDrawCommand") at once.
	static void draw(RenderInterface & renderInterface);
	// Drops what was queued and ages the timed lines; nothing without an install.
	static void clear();

private:
	static void remove();
};

#endif
