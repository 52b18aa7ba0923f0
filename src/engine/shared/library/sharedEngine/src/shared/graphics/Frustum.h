#ifndef INCLUDED_Frustum_H
#define INCLUDED_Frustum_H

#include "shared/graphics/Viewport.h"
#include "shared/math/Transform.h"
#include "shared/math/Volume.h"

class IntRectangle;
class Sphere;

// The view volume of a camera: a camera-to-world transform, a pixel viewport, near and far
// distances, the horizontal field of view with the vertical one that follows it, and six
// planes in camera space (far, near, top, right, bottom, left; normals point out). Camera
// space has x right, y up and z forward along the transform's k axis, the eye at the
// origin; pixel space has its origin at the viewport's top-left corner and y downwards.
// Angles are radians. Every setter but setTransform rebuilds the planes, so per-frame
// camera motion costs one transform copy and the sphere tests work in camera space.
class Frustum
{
public:
	// The near plane comes from the configuration.
	Frustum(Transform const & transform, int width, int height, float horizontalFieldOfView, float aspectRatio);
	Frustum(Frustum const &) = default;
	Frustum & operator=(Frustum const &) = default;
	virtual ~Frustum();

	Transform const & getTransform() const;
	void setTransform(Transform const & transform);

	Viewport const & getViewport() const;
	void setViewport(Viewport const & viewport);
	float getNearPlane() const;
	void setNearPlane(float nearPlane);
	float getFarPlane() const;
	void setFarPlane(float farPlane);
	float getHorizontalFieldOfView() const;
	// Always the horizontal angle divided by the aspect ratio given with it: a plain division
	// of angles, not a conversion through their tangents.
	float getVerticalFieldOfView() const;
	void setFieldOfView(float horizontalFieldOfView, float aspectRatio);

	// The camera-space corners on the near plane of a pixel rectangle; pixels beyond the
	// viewport are clamped to its edges.
	void computeNearPlaneCorners(IntRectangle const & rectangle, Vector & topLeft, Vector & topRight, Vector & bottomLeft, Vector & bottomRight) const;
	void getNearPlaneCorners(Vector & topLeft, Vector & topRight, Vector & bottomLeft, Vector & bottomRight) const;

	// False, with the outputs untouched, for a point nearer than the near plane, and for any
	// point when a field of view of 0 (or a screen of no height) leaves it no place.
	bool project(Vector const & point_c, int & x, int & y) const;
	bool project_w(Vector const & point_w, int & x, int & y) const;
	// The unit camera-space direction through a pixel.
	Vector reverseProject(int x, int y) const;

	// The radius that covers the given number of pixels at the distance.
	float computeRadius_o(float distance, float pixels) const;
	// The on-screen radius in pixels of a sphere on the view axis; the largest float when
	// the distance is nearer than the near plane or nothing can be projected.
	float computeScreenRadius(float distance, float radius) const;
	// A sphere straddling a plane counts as visible.
	bool testSphereVisibility_w(Sphere const & sphere_w) const;

	Volume const & getPlanes() const;

private:
	void rebuildPlanes();

	Transform m_transform;
	Viewport m_viewport;
	float m_nearPlane;
	float m_farPlane;
	float m_horizontalFieldOfView;
	float m_verticalFieldOfView;
	Volume m_planes;
};

#endif
