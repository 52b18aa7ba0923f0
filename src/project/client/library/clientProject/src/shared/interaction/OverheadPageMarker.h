#ifndef INCLUDED_OverheadPageMarker_H
#define INCLUDED_OverheadPageMarker_H

class Camera;
class Object;
class UiPage;
class UiParameterInterface;
class UiRenderer;

// The page that floats over a character the player can interact with (a conversation, a bark,
// a usable object, a creature), drawn when the world view fires "DrawTargetUiEvent" on it.
namespace OverheadPageMarker
{
	// Draws the page at the screen point of the owner's world position raised by the height,
	// its labels answered by the answerer, without the debug frame; nothing when that point is
	// outside the camera's view or does not project.
	void draw(Object const & owner, float height, UiPage & page, UiRenderer & renderer, Camera const & camera, UiParameterInterface & labels);
}

#endif
