/*
 * Each getter builds its event as a function-local static on its first call and returns that same
 * object afterwards. The events therefore exist whenever they are first asked for, whatever order
 * the files are initialised in.
 */
#include "shared/graphics/CameraEvents.h"

EventType<Vector const &, float, float, float, float, float> const & CameraEvents::getShakeEvent()
{
	static EventType<Vector const &, float, float, float, float, float> const event("CameraShakeEvent");
	return event;
}

EventType<Vector const *, float, float, float, float> const & CameraEvents::getShakeDirectionEvent()
{
	static EventType<Vector const *, float, float, float, float> const event("CameraShakeDirectionEvent");
	return event;
}

EventType<PackedArgb const &, PackedArgb const &, CrcString const &, float, float> const & CameraEvents::getFlashEvent()
{
	static EventType<PackedArgb const &, PackedArgb const &, CrcString const &, float, float> const event("CameraFlashEvent");
	return event;
}

EventType<bool, float, float, float, float, float> const & CameraEvents::getShrinkEvent()
{
	static EventType<bool, float, float, float, float, float> const event("CameraShrinkEvent");
	return event;
}
