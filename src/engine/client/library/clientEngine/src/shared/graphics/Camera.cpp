/*
 * Keeps a camera's frustum in step with the camera. Construction gives the frustum the window
 * size, the default horizontal field of view and the screen's aspect ratio. addToWorld subscribes
 * to the three transform-change events and copies the current transform; removeFromWorld
 * unsubscribes again. The field of view and aspect ratio are held both here and in the frustum,
 * and setFieldOfView updates both. install reads the static default field of view from the
 * configuration, and remove puts it back to 60 degrees.
 */
#include "shared/graphics/Camera.h"

#include "shared/graphics/Graphics.h"

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/event/Event.h"
#include "shared/graphics/Frustum.h"
#include "shared/math/Math.h"

namespace CameraNamespace
{
	char const * const cms_cameraSection = "ClientEngine/Camera";
	float const cms_defaultHorizontalFieldOfViewDegrees = 60.0f;
	// 60 degrees, until install reads the configuration.
	float const cms_defaultHorizontalFieldOfView = 1.0471976f;
	// The aspect ratio of the 3 : 2 screen the default fields of view were chosen for, inverted.
	float const cms_referenceAspectInverse = 0.6666667f;

	EventType<Object &, Transform const &> const ms_positionAndRotationChangedEvent("ObjectPositionAndRotationChangedEvent");
	EventType<Object &, Transform const &> const ms_positionChangedEvent("ObjectPositionChangedEvent");
	EventType<Object &, Transform const &> const ms_rotationChangedEvent("ObjectRotationChangedEvent");

	float ms_defaultHorizontalFieldOfView = cms_defaultHorizontalFieldOfView;

	float getScreenAspectRatio()
	{
		// Example: a 1920 by 1080 screen gives about 1.778.
		return static_cast<float>(Os::getScreenWidth()) / static_cast<float>(Os::getScreenHeight());
	}
}

using namespace CameraNamespace;

// ======================================================================
// Install

void Camera::install()
{
	// The key is in degrees and stored in radians; without the key the value stays 60 degrees.
	// Only cameras built after install start from the configured value.
	ms_defaultHorizontalFieldOfView = Math::degreesToRadians(ConfigFile::getKeyFloat(cms_cameraSection, "defaultHorizontalFieldOfView", cms_defaultHorizontalFieldOfViewDegrees));
	ExitChain::add(Camera::remove, "Camera");
}

void Camera::remove()
{
	// Back to 60 degrees, so cameras built after removal use the built-in default.
	ms_defaultHorizontalFieldOfView = cms_defaultHorizontalFieldOfView;
}

float Camera::getDefaultHorizontalFieldOfView()
{
	return ms_defaultHorizontalFieldOfView;
}

float Camera::convertFieldOfView(float const horizontalFieldOfView, float const aspectRatio)
{
	// Example: 60 degrees on a 16 : 9 screen gives tan(30°) = 0.577, times 2/3 times 1.778 =
	// 0.684, and its arctangent doubled is about 68.8 degrees. On a 3 : 2 screen the product is
	// 0.577 again and the result stays 60.
	return 2.0f * Math::atan(Math::tan(horizontalFieldOfView * 0.5f) * cms_referenceAspectInverse * aspectRatio);
}

// ======================================================================

Camera::Camera() :
	Object(),
	m_frustum(std::make_shared<Frustum>(getTransform_o2w(), Graphics::getWindowWidth(), Graphics::getWindowHeight(), ms_defaultHorizontalFieldOfView, getScreenAspectRatio())),
	m_horizontalFieldOfView(ms_defaultHorizontalFieldOfView),
	m_aspectRatio(getScreenAspectRatio())
{
}

Camera::~Camera() = default;

void Camera::addToWorld()
{
	Object::addToWorld();
	ms_positionAndRotationChangedEvent.subscribe(*this, this, &Camera::onTransformChanged);
	ms_positionChangedEvent.subscribe(*this, this, &Camera::onTransformChanged);
	ms_rotationChangedEvent.subscribe(*this, this, &Camera::onTransformChanged);
	// Copied at once, so the frustum matches even if the camera moved while out of the world, when
	// no events reached it.
	m_frustum->setTransform(getTransform_o2w());
}

void Camera::removeFromWorld()
{
	Object::removeFromWorld();
	ms_positionAndRotationChangedEvent.unsubscribe(*this, this, &Camera::onTransformChanged);
	ms_positionChangedEvent.unsubscribe(*this, this, &Camera::onTransformChanged);
	ms_rotationChangedEvent.unsubscribe(*this, this, &Camera::onTransformChanged);
}

// The events name the object that moved, which is this camera or one of its children.
void Camera::onTransformChanged(Object & object, Transform const &)
{
	m_frustum->setTransform(object.getTransform_o2w());
}

void Camera::setFieldOfView(float const horizontalFieldOfView, float const aspectRatio)
{
	m_horizontalFieldOfView = horizontalFieldOfView;
	m_aspectRatio = aspectRatio;
	// Both copies change together, so the getters and the frustum agree.
	m_frustum->setFieldOfView(horizontalFieldOfView, aspectRatio);
}

float Camera::getHorizontalFieldOfView() const
{
	return m_horizontalFieldOfView;
}

float Camera::getAspectRatio() const
{
	return m_aspectRatio;
}

std::shared_ptr<Frustum> const & Camera::getFrustum() const
{
	return m_frustum;
}

// ======================================================================
// The frustum's own operations

Viewport const & Camera::getViewport() const
{
	return m_frustum->getViewport();
}

void Camera::setViewport(Viewport const & viewport)
{
	m_frustum->setViewport(viewport);
}

float Camera::getNearPlane() const
{
	return m_frustum->getNearPlane();
}

void Camera::setNearPlane(float const nearPlane)
{
	m_frustum->setNearPlane(nearPlane);
}

float Camera::getFarPlane() const
{
	return m_frustum->getFarPlane();
}

void Camera::setFarPlane(float const farPlane)
{
	m_frustum->setFarPlane(farPlane);
}

void Camera::getNearPlaneCorners(Vector & topLeft, Vector & topRight, Vector & bottomLeft, Vector & bottomRight) const
{
	m_frustum->getNearPlaneCorners(topLeft, topRight, bottomLeft, bottomRight);
}

bool Camera::project_w(Vector const & point_w, int & x, int & y) const
{
	FATAL(!isInWorld(), ("Camera must be in the world to do a project_w"));
	return m_frustum->project_w(point_w, x, y);
}

Vector Camera::reverseProject(int const x, int const y) const
{
	FATAL(!isInWorld(), ("Camera must be in the world to do a reverse project"));
	return m_frustum->reverseProject(x, y);
}

float Camera::computeRadius_o(float const distance, float const pixels) const
{
	FATAL(!isInWorld(), ("Camera must be in the world to do a computeRadius_o"));
	return m_frustum->computeRadius_o(distance, pixels);
}

bool Camera::testSphereVisibility_w(Sphere const & sphere_w) const
{
	FATAL(!isInWorld(), ("Camera must be in the world to do a testSphereVisibility_w"));
	return m_frustum->testSphereVisibility_w(sphere_w);
}
