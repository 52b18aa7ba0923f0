#ifndef INCLUDED_CameraEvents_H
#define INCLUDED_CameraEvents_H

#include "shared/event/Event.h"

class CrcString;
class PackedArgb;
class Vector;

// The camera effects that client effects raise on a camera's event context; a world camera
// in its world answers them.
namespace CameraEvents
{
	// Source position, range, yaw, pitch, roll, duration.
	EventType<Vector const &, float, float, float, float, float> const & getShakeEvent();
	// A direction, yaw, pitch, a third angle, duration.
	EventType<Vector const *, float, float, float, float> const & getShakeDirectionEvent();
	// Start colour, end colour, shader template name, duration, fade time.
	EventType<PackedArgb const &, PackedArgb const &, CrcString const &, float, float> const & getFlashEvent();
	// Linear, a start field of view, target field of view, duration, wobble frequency and amplitude.
	EventType<bool, float, float, float, float, float> const & getShrinkEvent();
}

#endif
