#ifndef INCLUDED_DrawOverheadTextEvent_H
#define INCLUDED_DrawOverheadTextEvent_H

#include "shared/event/Event.h"

class Camera;
class UiRenderer;

// "DrawOverheadTextEvent" (the UI renderer that collects the heads-up display's texts, the
// camera), fired on an object every drawn frame: its overhead-text property queues its texts,
// placed above the object as the camera sees it.
struct DrawOverheadTextEvent
{
	static EventType<UiRenderer &, Camera const &> const & get();
	static void fire(EventContextOwner & object, UiRenderer & renderer, Camera const & camera);
};

#endif
