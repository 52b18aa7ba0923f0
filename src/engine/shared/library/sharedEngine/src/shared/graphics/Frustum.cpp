#include "shared/graphics/Frustum.h"

#include "shared/core/ConfigFile.h"
#include "shared/core/ErrorReporter.h"
#include "shared/math/IntRectangle.h"
#include "shared/math/Math.h"
#include "shared/math/Sphere.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace FrustumNamespace
{
	char const * const cms_frustumSection = "SharedEngine/Frustum";

	float const cms_defaultNearPlane = 0.25f;
	float const cms_defaultFarPlane = 1000.0f;
	int const cms_numberOfPlanes = 6;

	// The viewport's origin plus the offset rounded toward zero, as a plain conversion
	// would give it; a pixel beyond the range of int (a point far off the axis just past the
	// near plane) becomes the nearest int, and no number the origin, where the plain
	// conversion is undefined.
	int toPixel(int32 const origin, float const offset)
	{
		if (!(offset == offset))
			return origin;
		double const pixel = static_cast<double>(origin) + std::trunc(static_cast<double>(offset));
		return static_cast<int>(std::clamp(pixel, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
	}
}

using namespace FrustumNamespace;

Frustum::Frustum(Transform const & transform, int const width, int const height, float const horizontalFieldOfView, float const aspectRatio) :
	m_transform(transform),
	m_viewport(0, 0, width, height),
	m_nearPlane(ConfigFile::getKeyFloat(cms_frustumSection, "nearPlane", cms_defaultNearPlane)),
	m_farPlane(cms_defaultFarPlane),
	m_horizontalFieldOfView(0.0f),
	m_verticalFieldOfView(0.0f),
	m_planes(cms_numberOfPlanes)
{
	setFieldOfView(horizontalFieldOfView, aspectRatio);
}

Frustum::~Frustum() = default;

// ======================================================================

Transform const & Frustum::getTransform() const
{
	return m_transform;
}

void Frustum::setTransform(Transform const & transform)
{
	m_transform = transform;
}

Viewport const & Frustum::getViewport() const
{
	return m_viewport;
}

void Frustum::setViewport(Viewport const & viewport)
{
	m_viewport = viewport;
	rebuildPlanes();
}

float Frustum::getNearPlane() const
{
	return m_nearPlane;
}

void Frustum::setNearPlane(float const nearPlane)
{
	m_nearPlane = nearPlane;
	rebuildPlanes();
}

float Frustum::getFarPlane() const
{
	return m_farPlane;
}

void Frustum::setFarPlane(float const farPlane)
{
	m_farPlane = farPlane;
	rebuildPlanes();
}

float Frustum::getHorizontalFieldOfView() const
{
	return m_horizontalFieldOfView;
}

float Frustum::getVerticalFieldOfView() const
{
	return m_verticalFieldOfView;
}

void Frustum::setFieldOfView(float const horizontalFieldOfView, float const aspectRatio)
{
	m_horizontalFieldOfView = horizontalFieldOfView;
	m_verticalFieldOfView = horizontalFieldOfView / aspectRatio;
	rebuildPlanes();
}

Volume const & Frustum::getPlanes() const
{
	return m_planes;
}

// ======================================================================

// The pixel coordinates are used as they are: the viewport's origin is not subtracted.
void Frustum::computeNearPlaneCorners(IntRectangle const & rectangle, Vector & topLeft, Vector & topRight, Vector & bottomLeft, Vector & bottomRight) const
{
	float const n = m_nearPlane;
	float const halfWidth = n * Math::tan(m_horizontalFieldOfView * 0.5f);
	float const halfHeight = n * Math::tan(m_verticalFieldOfView * 0.5f);
	float const width = static_cast<float>(m_viewport.getWidth());
	float const height = static_cast<float>(m_viewport.getHeight());

	auto const x = [&](int32 const px) { return std::clamp(static_cast<float>(px) / width, 0.0f, 1.0f) * 2.0f * halfWidth - halfWidth; };
	auto const y = [&](int32 const py) { return halfHeight - std::clamp(static_cast<float>(py) / height, 0.0f, 1.0f) * 2.0f * halfHeight; };

	topLeft = Vector(x(rectangle.getX0()), y(rectangle.getY0()), n);
	topRight = Vector(x(rectangle.getX1()), y(rectangle.getY0()), n);
	bottomLeft = Vector(x(rectangle.getX0()), y(rectangle.getY1()), n);
	bottomRight = Vector(x(rectangle.getX1()), y(rectangle.getY1()), n);
}

void Frustum::getNearPlaneCorners(Vector & topLeft, Vector & topRight, Vector & bottomLeft, Vector & bottomRight) const
{
	IntRectangle const rectangle(m_viewport.getX(), m_viewport.getY(), m_viewport.getRight(), m_viewport.getBottom());
	computeNearPlaneCorners(rectangle, topLeft, topRight, bottomLeft, bottomRight);
}

bool Frustum::project(Vector const & point_c, int & x, int & y) const
{
	if (point_c.z < m_nearPlane)
		return false;

	float const zTanHorizontal = point_c.z * Math::tan(m_horizontalFieldOfView * 0.5f);
	float const zTanVertical = point_c.z * Math::tan(m_verticalFieldOfView * 0.5f);
	float const offsetX = ((point_c.x + zTanHorizontal) / (2.0f * zTanHorizontal)) * static_cast<float>(m_viewport.getWidth());
	float const offsetY = ((point_c.y - zTanVertical) / (-2.0f * zTanVertical)) * static_cast<float>(m_viewport.getHeight());
	// Without a field of view (none given, or a screen of no height) there is no place to give.
	if (!std::isfinite(offsetX) || !std::isfinite(offsetY))
		return false;
	x = toPixel(m_viewport.getX(), offsetX);
	y = toPixel(m_viewport.getY(), offsetY);
	return true;
}

bool Frustum::project_w(Vector const & point_w, int & x, int & y) const
{
	return project(m_transform.rotateTranslate_p2l(point_w), x, y);
}

Vector Frustum::reverseProject(int const x, int const y) const
{
	Vector topLeft;
	Vector topRight;
	Vector bottomLeft;
	Vector bottomRight;
	computeNearPlaneCorners(IntRectangle(x, y, x, y), topLeft, topRight, bottomLeft, bottomRight);
	// A zero vector stays zero.
	static_cast<void>(topLeft.normalize());
	return topLeft;
}

float Frustum::computeRadius_o(float const distance, float const pixels) const
{
	return Math::tan(m_horizontalFieldOfView * pixels / static_cast<float>(m_viewport.getWidth())) * distance;
}

// Measured from the viewport's centre column as if the viewport started at x = 0.
float Frustum::computeScreenRadius(float const distance, float const radius) const
{
	int x = 0;
	int y = 0;
	if (!project(Vector(radius, 0.0f, distance), x, y))
		return FLT_MAX;
	return static_cast<float>(static_cast<int64>(x) - m_viewport.getWidth() / 2);
}

bool Frustum::testSphereVisibility_w(Sphere const & sphere_w) const
{
	Sphere sphere_c;
	sphere_c.setCentre(m_transform.rotateTranslate_p2l(sphere_w.getCentre()));
	sphere_c.setRadius(sphere_w.getRadius());
	return m_planes.intersects(sphere_c);
}

// ======================================================================

// Planes 3 to 6 pass through the eye and two near-plane corners of the viewport, the first
// listed corner p and the second q: normal = normalise((eye - p) x (q - p)).
void Frustum::rebuildPlanes()
{
	FATAL(m_planes.getNumberOfPlanes() != cms_numberOfPlanes, ("frustum does not have 6 planes"));

	Vector topLeft;
	Vector topRight;
	Vector bottomLeft;
	Vector bottomRight;
	getNearPlaneCorners(topLeft, topRight, bottomLeft, bottomRight);

	m_planes.setPlane(0, Plane(Vector::unitZ, -m_farPlane));
	m_planes.setPlane(1, Plane(-Vector::unitZ, m_nearPlane));
	m_planes.setPlane(2, Plane(topRight, topLeft, Vector::zero));
	m_planes.setPlane(3, Plane(bottomRight, topRight, Vector::zero));
	m_planes.setPlane(4, Plane(bottomLeft, bottomRight, Vector::zero));
	m_planes.setPlane(5, Plane(topLeft, bottomLeft, Vector::zero));
}
