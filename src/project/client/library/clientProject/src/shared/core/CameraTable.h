#ifndef INCLUDED_CameraTable_H
#define INCLUDED_CameraTable_H

#include "shared/core/Types.h"
#include "shared/math/Vector.h"

// The world camera's settings for one zone type. Angles are radians (the file gives
// degrees); pitchPerPixel and yawPerPixel stay degrees per pixel of swipe.
struct CameraTableEntry
{
	float initialPitch = 0.0f;
	float minimumPitch = 0.0f;
	float maximumPitch = 0.0f;
	float pitchPerPixel = 0.0f;
	bool pitchLocked = false;
	// Read and kept; nothing uses it.
	float reservedAngle = 0.0f;
	float yawPerPixel = 0.0f;
	bool yawLocked = false;
	float initialZoom = 0.0f;
	float minimumZoom = 0.0f;
	float maximumZoom = 0.0f;
	float zoomRate = 0.0f;
	Vector targetOffset;
	float nearPlane = 1.0f;
	float farPlane = 2.0f;
	// Read and kept; nothing uses them.
	bool reservedFlag = false;
	Vector reservedVector;
	// Horizontal, for a 3:2 screen.
	float fieldOfView = 0.0f;
	// The field of view kept on this screen's shape, worked out when the entry is read.
	float screenFieldOfView = 60.0f;
	float chaseDeadAngle = 0.0f;
	float chaseFullAngle = 0.0f;
	// Radians per second.
	float chaseTurnRate = 0.0f;
};

// "system/camera_table.xml": the camera settings of the five zone types (0 to 4), once for
// the free camera and once for the locked one (the player's "cameraLocked" preference).
// Install makes both sets of five default entries; the ProjectInitializeChain loads the file,
// which replaces only the entries it names. A zone type outside 0 to 4, in the file or asked
// for, never reaches the arrays: the file's entry is ignored with a warning naming the file,
// and a lookup answers an entry of initial values.
//
// File: form "CAMT" > form "0000" > form "INFV" (free), then form "LINV" (locked), each a run
// of pairs {chunk "DATA": int8 zone type; form "INFO" > chunk "0000": one entry}.
class CameraTable
{
public:
	static int const cms_numberOfZoneTypes = 5;

	static void install();

	static CameraTableEntry const & getEntry(uint32 zoneType, bool cameraLocked);

	// The zoom at a fraction of the way from the minimum to the maximum (the options slider).
	static float getZoomForFraction(CameraTableEntry const & entry, float fraction);
	// The reverse, with the zoom clamped to the bounds first; 0.5 when the bounds leave no room.
	static float getFractionForZoom(CameraTableEntry const & entry, float zoom);
	// A pinch's change of zoom, kept within the bounds.
	static float applyZoomDelta(CameraTableEntry const & entry, float zoom, float delta);

private:
	static void load();
	static void remove();
};

#endif
