#ifndef INCLUDED_DebugRenderer_H
#define INCLUDED_DebugRenderer_H

#include "shared/core/Types.h"

#include <memory>
#include <vector>

class AxisAlignedBox;
class Capsule;
class IntRectangle;
class PackedArgb;
class Rectangle2d;
class Sphere;
class Transform;
class Vector;

// Debug drawing of the engine's shared code. Every call goes to the installed
// implementation (the client's debug renderer), and does nothing when none is installed, so
// shared code draws the same way headless. The flag after the colour asks for depth testing;
// 2-D positions and sizes are screen pixels.
class DebugRenderer
{
public:
	// The operations in their fixed order; the facade forwards the ten that shared code uses.
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void drawBox(Transform const & transform, PackedArgb colour, bool depthTested, AxisAlignedBox const & box) = 0;
		virtual void drawCapsule(Transform const & transform, PackedArgb colour, bool depthTested, Capsule const & capsule) = 0;
		virtual void drawCircle2d(PackedArgb colour, int x, int y, int radius) = 0;
		virtual void drawCircle3d(PackedArgb colour, Vector const & centre, Vector const & normal, bool depthTested, float radius) = 0;
		// Three circles about the transform's origin, one per pair of its axes; with the cull
		// flag, segments facing away from the direction are left out.
		virtual void drawAxisCircles(Transform const & transform, bool depthTested, int segments, bool cull, Vector const & direction, float radius) = 0;
		virtual void drawFrame(Transform const & transform, bool depthTested, float size) = 0;
		virtual void drawLine2d(PackedArgb colour, int x0, int y0, int x1, int y1) = 0;
		// A duration above 0 keeps the line drawn for that many seconds.
		virtual void drawLine(PackedArgb colour, bool depthTested, Vector const & start, Vector const & end, float duration) = 0;
		virtual void drawIndexedTriangleList(Transform const & transform, PackedArgb colour, bool depthTested, std::vector<Vector> const & positions, std::vector<uint16> const & indices) = 0;
		// The two vectors are read when the frame's debug drawing runs, not copied.
		virtual void drawNormals(Transform const & transform, PackedArgb colour, bool depthTested, std::vector<Vector> const & positions, std::vector<Vector> const & normals, float length) = 0;
		virtual void drawRectangle2d(PackedArgb colour, Rectangle2d const & rectangle) = 0;
		virtual void drawRectangle2d(PackedArgb colour, IntRectangle const & rectangle) = 0;
		virtual void drawSphere(Transform const & transform, PackedArgb colour, bool depthTested, Sphere const & sphere) = 0;
		virtual void drawSpline(PackedArgb colour, Vector const & p0, Vector const & p1, Vector const & p2, Vector const & p3, int segments) = 0;
		virtual int getTextWidth(char const * text) = 0;
		virtual int getTextHeight() = 0;
		virtual void drawText2d(PackedArgb colour, int x, int y, char const * text, bool centred, bool outlined, bool clamped) = 0;
		virtual void drawText3d(PackedArgb colour, Vector const & position, char const * text, bool centred, bool outlined, bool pinned) = 0;
	};

	// Replaces the implementation; an empty pointer uninstalls it.
	static void install(std::shared_ptr<Implementation> const & implementation);
	static std::shared_ptr<Implementation> const & getImplementation();

	static void drawBox(Transform const & transform, PackedArgb colour, bool depthTested, AxisAlignedBox const & box);
	static void drawCircle2d(PackedArgb colour, int x, int y, int radius);
	static void drawCircle3d(PackedArgb colour, Vector const & centre, Vector const & normal, bool depthTested, float radius);
	static void drawFrame(Transform const & transform, bool depthTested, float size);
	static void drawLine(PackedArgb colour, bool depthTested, Vector const & start, Vector const & end, float duration);
	static void drawIndexedTriangleList(Transform const & transform, PackedArgb colour, bool depthTested, std::vector<Vector> const & positions, std::vector<uint16> const & indices);
	static void drawRectangle2d(PackedArgb colour, IntRectangle const & rectangle);
	static void drawSphere(Transform const & transform, PackedArgb colour, bool depthTested, Sphere const & sphere);
	// A null text is passed on as "(null)".
	static void drawText2d(PackedArgb colour, int x, int y, char const * text, bool centred, bool outlined, bool clamped);
	static void drawText3d(PackedArgb colour, Vector const & position, char const * text, bool centred, bool outlined, bool pinned);
};

#endif
