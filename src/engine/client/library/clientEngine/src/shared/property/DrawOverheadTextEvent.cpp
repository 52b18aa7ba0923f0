/*
 * Keeps the single named overhead-text drawing event type and fires it on an object with a
 * renderer and camera.
 */
#include "shared/property/DrawOverheadTextEvent.h"

EventType<UiRenderer &, Camera const &> const & DrawOverheadTextEvent::get()
{
	static EventType<UiRenderer &, Camera const &> const event("DrawOverheadTextEvent");
	return event;
}

void DrawOverheadTextEvent::fire(EventContextOwner & object, UiRenderer & renderer, Camera const & camera)
{
	get().fire(object, renderer, camera);
}
