#ifndef INCLUDED_CameraView_H
#define INCLUDED_CameraView_H

#include "shared/graphics/Viewport.h"

#include <memory>

class Frustum;

// What a primitive is told about the view it is being drawn for: the camera's frustum and the
// render interface's current viewport. Particle primitives face the frustum's transform.
class CameraView
{
public:
	CameraView() = default;
	CameraView(std::shared_ptr<Frustum const> const & frustum, Viewport const & viewport) : m_frustum(frustum), m_viewport(viewport) {}

	std::shared_ptr<Frustum const> const & getFrustum() const { return m_frustum; }
	Viewport const & getViewport() const { return m_viewport; }

private:
	std::shared_ptr<Frustum const> m_frustum;
	Viewport m_viewport;
};

#endif
