#ifndef INCLUDED_FrustumProjection_H
#define INCLUDED_FrustumProjection_H

#include "clientTestSupport/SurfacelessGl.h"

#include "shared/math/Transform.h"
#include "shared/math/Vector.h"

#include <optional>
#include <vector>

class Frustum;

// A camera's frustum copied as the camera saw (read in process, while the program runs, and
// used after it ends), and world points projected through it into window pixels by plain
// perspective arithmetic: camera space has x right, y up and z forward along the camera's k
// axis; pixels count from the viewport's top-left corner, y downwards, and a pixel's centre is
// at its coordinate plus one half.
//
//   FrustumProjection const view = FrustumProjection::of(*camera.getFrustum());
//   std::optional<PixelPoint> const centre = view.project(Vector(0.0f, 1.0f, 4.0f));
struct FrustumProjection
{
	struct PixelPoint
	{
		float x;
		float y;
	};

	static FrustumProjection of(Frustum const & frustum);

	// None for a point nearer than the near plane.
	std::optional<PixelPoint> project(Vector const & point_w) const;
	// The pixel that holds the point's projection.
	std::optional<PixelRect> projectToPixel(Vector const & point_w) const;
	// The smallest rectangle of whole pixels that holds the projections of the points, widened
	// by the margin on every side; none when a point is nearer than the near plane.
	std::optional<PixelRect> projectBounds(std::vector<Vector> const & points_w, int margin) const;

	// The eight corners of a box given by two opposite corners in an object's space.
	static std::vector<Vector> boxCorners(Transform const & transform_o2w, Vector const & minimum_o, Vector const & maximum_o);

	Transform transform_c2w;
	int viewportX = 0;
	int viewportY = 0;
	int viewportWidth = 0;
	int viewportHeight = 0;
	float horizontalFieldOfView = 0.0f;
	float verticalFieldOfView = 0.0f;
	float nearPlane = 0.0f;
};

#endif
