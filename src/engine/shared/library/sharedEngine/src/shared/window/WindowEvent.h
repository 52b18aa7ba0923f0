#ifndef INCLUDED_WindowEvent_H
#define INCLUDED_WindowEvent_H

#include "shared/core/Types.h"

// The fixed record of everything offered to the windows. Every record starts zero-filled
// (the member initialisers see to it) and its poster sets the kind and that kind's fields.
struct WindowEvent
{
	enum Kind
	{
		K_added = 1,                          // sent by the manager to a new window only
		K_update = 2,                         // elapsedSeconds
		K_resetInput = 3,                     // forget every touch
		K_keyDown = 4,                        // keyCode
		K_keyUp = 5,                          // keyCode
		K_touchBegan = 9,                     // touchId (given by the manager), x, y
		K_touchEnded = 10,                    // touchId, x, y
		K_touchMoved = 11,                    // touchId, x, y
		K_step = 12,                          // amount (a pinch or step)
		K_motionBegan = 13,
		K_motionEnded = 14,
		K_motionCancelled = 15,
		K_touchpad = 20,                      // touchpadKind, touchpadA, touchpadB
		K_userInterfaceNotification = 22      // nameCrc, firstValue, secondValue, flag
	};

	int32 kind = 0;
	float elapsedSeconds = 0.0f;
	int32 keyCode = 0;
	// Carried for their posters and readers; the manager neither sets nor reads them.
	float amount = 0.0f;
	int32 touchpadKind = 0;
	int32 touchId = 0;
	int32 x = 0;
	int32 y = 0;
	// Carried for their posters and readers; the manager neither sets nor reads them.
	float touchpadA = 0.0f;
	float touchpadB = 0.0f;
	uint32 nameCrc = 0;
	int32 firstValue = 0;
	int32 secondValue = 0;
	bool flag = false;
};

#endif
