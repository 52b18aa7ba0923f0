#ifndef INCLUDED_DebugRenderer_H
#define INCLUDED_DebugRenderer_H

#include "shared/core/Types.h"

#include <memory>
#include <string>
#include <vector>

class AxisAlignedBox;
class PackedArgb;
class Sphere;
class Transform;
class Vector;

// Debug drawing of the engine's shared code. Every call goes to the installed
// implementation (the renderer's), and does nothing when none is installed, so shared code
// draws the same way headless. The flag after the colour asks for depth testing.
class DebugRenderer
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void drawBox(Transform const & transform, PackedArgb colour, bool depthTested, AxisAlignedBox const & box) = 0;
		virtual void drawCircle3d(PackedArgb colour, Vector const & centre, Vector const & normal, bool depthTested, float radius) = 0;
		virtual void drawLine(PackedArgb colour, bool depthTested, Vector const & start, Vector const & end, float duration) = 0;
		virtual void drawIndexedTriangleList(Transform const & transform, PackedArgb colour, bool depthTested, std::vector<Vector> const & positions, std::vector<uint16> const & indices) = 0;
		virtual void drawSphere(Transform const & transform, PackedArgb colour, bool depthTested, Sphere const & sphere) = 0;
		virtual void drawText3d(PackedArgb colour, Vector const & position, char const * text, bool centred, bool outlined, bool pinned) = 0;
	};

	// Replaces the implementation; an empty pointer uninstalls it.
	static void install(std::shared_ptr<Implementation> const & implementation);
	static std::shared_ptr<Implementation> const & getImplementation();

	static void drawBox(Transform const & transform, PackedArgb colour, bool depthTested, AxisAlignedBox const & box);
	static void drawCircle3d(PackedArgb colour, Vector const & centre, Vector const & normal, bool depthTested, float radius);
	static void drawLine(PackedArgb colour, bool depthTested, Vector const & start, Vector const & end, float duration);
	static void drawIndexedTriangleList(Transform const & transform, PackedArgb colour, bool depthTested, std::vector<Vector> const & positions, std::vector<uint16> const & indices);
	static void drawSphere(Transform const & transform, PackedArgb colour, bool depthTested, Sphere const & sphere);
	// A null text is passed on as "(null)".
	static void drawText3d(PackedArgb colour, Vector const & position, char const * text, bool centred, bool outlined, bool pinned);
};

#endif
