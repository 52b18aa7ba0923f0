#ifndef INCLUDED_DebugRenderer_H
#define INCLUDED_DebugRenderer_H

#include "shared/core/Types.h"

#include <vector>

class AxisAlignedBox;
class PackedArgb;
class Sphere;
class Transform;
class Vector;

// Debug drawing of the engine's shared code. Every call goes to the installed
// implementation (the renderer's), and does nothing when none is installed, so shared code
// draws the same way headless. The option is the implementation's own and passes unchanged.
class DebugRenderer
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void drawBox(Transform const & transform, PackedArgb colour, int option, AxisAlignedBox const & box) = 0;
		virtual void drawSphere(Transform const & transform, PackedArgb colour, int option, Sphere const & sphere) = 0;
		virtual void drawIndexedTriangleList(Transform const & transform, PackedArgb colour, int option, std::vector<Vector> const & positions, std::vector<uint16> const & indices) = 0;
	};

	// Not owned: the installer keeps it alive until remove, which the exit chain calls.
	static void install(Implementation * implementation);
	static void remove();
	static Implementation * getImplementation();

	static void drawBox(Transform const & transform, PackedArgb colour, int option, AxisAlignedBox const & box);
	static void drawSphere(Transform const & transform, PackedArgb colour, int option, Sphere const & sphere);
	static void drawIndexedTriangleList(Transform const & transform, PackedArgb colour, int option, std::vector<Vector> const & positions, std::vector<uint16> const & indices);
};

#endif
