#ifndef INCLUDED_Camera_H
#define INCLUDED_Camera_H

#include "shared/object/Object.h"

#include <memory>

class Frustum;
class RenderInterface;
class Sphere;
class Vector;
class Viewport;

// A world object that owns one frustum and keeps the frustum's transform equal to its own
// object-to-world transform while it is in a world; out of the world the frustum keeps the
// last one. Drawing is the subclass's. The projections ask that the camera be in its world,
// since only then is the frustum where the camera is.
class Camera : public Object
{
public:
	// Reads the default horizontal field of view ("ClientEngine/Camera", in degrees).
	static void install();
	static float getDefaultHorizontalFieldOfView();
	// A horizontal field of view chosen for a 3 : 2 screen, turned into the one that keeps the
	// same vertical extent on a screen of the given aspect ratio.
	static float convertFieldOfView(float horizontalFieldOfView, float aspectRatio);

	// The frustum covers the window with the default field of view at the screen's aspect.
	Camera();
	~Camera() override;

	void addToWorld() override;
	void removeFromWorld() override;

	virtual void render(RenderInterface & renderInterface) = 0;
	virtual void setFieldOfView(float horizontalFieldOfView, float aspectRatio);

	float getHorizontalFieldOfView() const;
	float getAspectRatio() const;
	std::shared_ptr<Frustum> const & getFrustum() const;

	Viewport const & getViewport() const;
	void setViewport(Viewport const & viewport);
	float getNearPlane() const;
	void setNearPlane(float nearPlane);
	float getFarPlane() const;
	void setFarPlane(float farPlane);
	void getNearPlaneCorners(Vector & topLeft, Vector & topRight, Vector & bottomLeft, Vector & bottomRight) const;

	bool project_w(Vector const & point_w, int & x, int & y) const;
	// In camera space: callers rotate it into the world themselves.
	Vector reverseProject(int x, int y) const;
	float computeRadius_o(float distance, float pixels) const;
	bool testSphereVisibility_w(Sphere const & sphere_w) const;

private:
	static void remove();

	void onTransformChanged(Object & object, Transform const & previousTransform_o2p);

	std::shared_ptr<Frustum> const m_frustum;
	float m_horizontalFieldOfView;
	float m_aspectRatio;
};

#endif
