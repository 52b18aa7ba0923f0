/*
 * Copies a frustum's camera transform, viewport, fields of view and near plane into a plain value,
 * so points can be projected after the frustum is gone. project takes a world point into camera
 * space and then to viewport pixels. projectToPixel and projectBounds build on project, and
 * boxCorners supplies world points for projectBounds from an object-space box.
 */
#include "clientTestSupport/FrustumProjection.h"

#include "shared/graphics/Frustum.h"

#include <algorithm>
#include <cmath>

FrustumProjection FrustumProjection::of(Frustum const & frustum)
{
	// The values are copied, so later changes to the frustum do not reach the projection.
	FrustumProjection projection;
	projection.transform_c2w = frustum.getTransform();
	projection.viewportX = frustum.getViewport().getX();
	projection.viewportY = frustum.getViewport().getY();
	projection.viewportWidth = frustum.getViewport().getWidth();
	projection.viewportHeight = frustum.getViewport().getHeight();
	projection.horizontalFieldOfView = frustum.getHorizontalFieldOfView();
	projection.verticalFieldOfView = frustum.getVerticalFieldOfView();
	projection.nearPlane = frustum.getNearPlane();
	return projection;
}

std::optional<FrustumProjection::PixelPoint> FrustumProjection::project(Vector const & point_w) const
{
	// Into camera space by the camera's axes, which are orthonormal.
	Vector const offset = point_w - transform_c2w.getPosition();
	Vector const & i = transform_c2w.getAxisI();
	Vector const & j = transform_c2w.getAxisJ();
	Vector const & k = transform_c2w.getAxisK();
	float const x = offset.x * i.x + offset.y * i.y + offset.z * i.z;
	float const y = offset.x * j.x + offset.y * j.y + offset.z * j.z;
	float const z = offset.x * k.x + offset.y * k.y + offset.z * k.z;
	// Rejects points in front of the camera but closer than the near plane, and also every point
	// behind the camera, where z is negative.
	if (z < nearPlane)
		return std::nullopt;
	// -1 to 1 across the field of view, then across the viewport.
	float const across = x / (z * std::tan(horizontalFieldOfView * 0.5f));
	float const up = y / (z * std::tan(verticalFieldOfView * 0.5f));
	// Pixel y runs downwards, so up is flipped: up 1 is the viewport's top edge. Across 0.5 on a
	// 480-wide viewport at x 0 gives 360.
	return PixelPoint{static_cast<float>(viewportX) + (across + 1.0f) * 0.5f * static_cast<float>(viewportWidth), static_cast<float>(viewportY) + (1.0f - up) * 0.5f * static_cast<float>(viewportHeight)};
}

std::optional<PixelRect> FrustumProjection::projectToPixel(Vector const & point_w) const
{
	std::optional<PixelPoint> const point = project(point_w);
	if (!point)
		return std::nullopt;
	// Floor, not truncation, so a projection at −0.5 falls in pixel −1.
	return PixelRect{static_cast<int>(std::floor(point->x)), static_cast<int>(std::floor(point->y)), 1, 1};
}

std::optional<PixelRect> FrustumProjection::projectBounds(std::vector<Vector> const & points_w, int const margin) const
{
	if (points_w.empty())
		return std::nullopt;
	// These starting values never survive, because the first point overwrites them through the
	// index == 0 tests.
	float left = 0.0f;
	float top = 0.0f;
	float right = 0.0f;
	float bottom = 0.0f;
	for (size_t index = 0; index < points_w.size(); ++index)
	{
		std::optional<PixelPoint> const point = project(points_w[index]);
		// One point nearer than the near plane makes the whole bounds fail.
		if (!point)
			return std::nullopt;
		left = index == 0 ? point->x : std::min(left, point->x);
		right = index == 0 ? point->x : std::max(right, point->x);
		top = index == 0 ? point->y : std::min(top, point->y);
		bottom = index == 0 ? point->y : std::max(bottom, point->y);
	}
	int const x = static_cast<int>(std::floor(left)) - margin;
	int const y = static_cast<int>(std::floor(top)) - margin;
	// Left and top are floored, right and bottom ceiled, then widened by the margin. Left 10.4,
	// right 20.6 and margin 2 give x 8 and width 23 − 8 = 15.
	return PixelRect{x, y, static_cast<int>(std::ceil(right)) + margin - x, static_cast<int>(std::ceil(bottom)) + margin - y};
}

std::vector<Vector> FrustumProjection::boxCorners(Transform const & transform_o2w, Vector const & minimum_o, Vector const & maximum_o)
{
	std::vector<Vector> corners;
	for (int index = 0; index < 8; ++index)
	{
		// Bit 0 of the index picks x, bit 1 y and bit 2 z, taking the maximum when set. Index 5 is
		// (max x, min y, max z).
		Vector const corner_o(index & 1 ? maximum_o.x : minimum_o.x, index & 2 ? maximum_o.y : minimum_o.y, index & 4 ? maximum_o.z : minimum_o.z);
		corners.push_back(transform_o2w.rotateTranslate_l2p(corner_o));
	}
	return corners;
}
