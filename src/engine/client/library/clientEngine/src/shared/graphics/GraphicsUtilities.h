#ifndef INCLUDED_GraphicsUtilities_H
#define INCLUDED_GraphicsUtilities_H

#include "shared/graphics/Graphics.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Vector.h"

#include <vector>

class AxisAlignedBox;
class Capsule;
class Sphere;
class Transform;

// Lines, wire shapes and flat triangles in one colour, for the debug renderer, the warnings
// overlay and a few windows. Each writes its vertices into the shared discardable buffer of
// its format and makes one draw; the caller has set the shader. 2-D functions work in screen
// pixels (position, w 1 and colour); 3-D ones (position and colour) set the object transform
// themselves, with the identity where they take none.
class GraphicsUtilities
{
public:
	struct Line2d
	{
		Line2d() = default;
		Line2d(PackedArgb const & color, float x0, float y0, float x1, float y1);

		PackedArgb color;
		float x0;
		float y0;
		float x1;
		float y1;
	};

	struct Line3d
	{
		Line3d(PackedArgb const & color, Vector const & start, Vector const & end);

		PackedArgb color;
		Vector start;
		Vector end;
	};

	struct Triangle3d
	{
		PackedArgb color;
		Vector corners[3];
	};

	// The debug flag "solidIndexedTriangleList"; the exit chain unregisters it.
	static void install();

	static void drawLine2d(Graphics::DrawInterface & drawInterface, PackedArgb const & color, int x0, int y0, int x1, int y1);
	// Fatal for an empty vector.
	static void drawLine2dVector(Graphics::DrawInterface & drawInterface, std::vector<Line2d> const & lines);
	static void drawCircle2d(Graphics::DrawInterface & drawInterface, PackedArgb const & color, int centreX, int centreY, int segments, float radius);
	static void drawLine3d(Graphics::DrawInterface & drawInterface, PackedArgb const & color, Vector const & start, Vector const & end);
	// Fatal for an empty vector.
	static void drawLine3dVector(Graphics::DrawInterface & drawInterface, std::vector<Line3d> const & lines);
	// The transform's axes from its position: i red, j green, k blue.
	static void drawFrame(Graphics::DrawInterface & drawInterface, Transform const & transform, float length);
	static void drawBox(Graphics::DrawInterface & drawInterface, Transform const & transform, PackedArgb const & color, AxisAlignedBox const & box);
	static void drawCircle3d(Graphics::DrawInterface & drawInterface, Vector const & centre, PackedArgb const & color, Vector const & normal, int segments, float radius);
	// The Catmull-Rom segment from p1 to p2.
	static void drawSpline(Graphics::DrawInterface & drawInterface, PackedArgb const & color, Vector const & p0, Vector const & p1, Vector const & p2, Vector const & p3, int segments);
	static void drawNormals(Graphics::DrawInterface & drawInterface, Transform const & transform, PackedArgb const & color, std::vector<Vector> const & points, std::vector<Vector> const & normals, float length);
	static void drawSphere(Graphics::DrawInterface & drawInterface, Transform const & transform, PackedArgb const & color, Sphere const & sphere, int slices, int stacks);
	static void drawCapsule(Graphics::DrawInterface & drawInterface, Transform const & transform, PackedArgb const & color, Capsule const & capsule);
	// Warns and draws nothing for an empty vector.
	static void drawTriangleVector(Graphics::DrawInterface & drawInterface, std::vector<Triangle3d> const & triangles);
	// The edges of each whole triangle; then, with "solidIndexedTriangleList", the triangles
	// filled in ten shades of the colour. Warns and draws nothing when either vector is empty.
	static void drawIndexedTriangleList(Graphics::DrawInterface & drawInterface, Transform const & transform, PackedArgb const & color, std::vector<Vector> const & vertices, std::vector<uint16> const & indices);

private:
	static void remove();
};

#endif
