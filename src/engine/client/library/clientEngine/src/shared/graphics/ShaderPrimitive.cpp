/*
 * Holds the state every drawable primitive shares: its own bounding sphere and box set by the
 * subclass, and the transform and owner bounds refreshed by update. It also keeps the world sphere
 * derived from them, a colour, and the frame in which it was last queued. The base drawing and
 * vertex methods do nothing and report no vertices, so a subclass overrides what it needs.
 */
#include "shared/graphics/ShaderPrimitive.h"

#include "shared/graphics/GraphicsDrawInterface.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/extent/Extent.h"

// Starts opaque white, with neither extent set and a last drawn frame of 0.
ShaderPrimitive::ShaderPrimitive() :
	m_sphereExtentSet(false),
	m_sphereExtent(),
	m_boxExtentSet(false),
	m_boxExtent(),
	m_transform_o2w(),
	m_ownerSphere(),
	m_ownerBox(),
	m_lastDrawnFrame(0),
	m_sphere_w(),
	m_color(1.0f, 1.0f, 1.0f, 1.0f)
{
}

ShaderPrimitive::~ShaderPrimitive() = default;

// ======================================================================

void ShaderPrimitive::update(CameraView const &, Transform const & transform_o2w, std::shared_ptr<Extent const> const & ownerExtent)
{
	FATAL(!m_sphereExtentSet, ("sphere not set"));
	FATAL(!m_boxExtentSet, ("box not set"));

	// Skips the copy when the caller passes this primitive's own transform, such as the one
	// getTransform_o2w returns.
	if (&transform_o2w != &m_transform_o2w)
		m_transform_o2w = transform_o2w;

	if (ownerExtent)
	{
		m_ownerSphere = ownerExtent->getSphere();
		m_ownerBox = ownerExtent->getBoundingBox();
	}
	else
	{
		// Without an owner extent, the owner bounds fall back to a default sphere and box.
		m_ownerSphere = Sphere();
		m_ownerBox = AxisAlignedBox();
	}

	// Primitives are never scaled, so the radius carries over as it is.
	m_sphere_w.setCentre(m_transform_o2w.rotateTranslate_l2p(m_sphereExtent.getCentre()));
	m_sphere_w.setRadius(m_sphereExtent.getRadius());
}

void ShaderPrimitive::prepareToDraw(Graphics::DrawInterface & drawInterface) const
{
	// The scale is passed as all ones; the owner's sphere centre and box go along with the
	// transform.
	drawInterface.setObjectTransform(m_transform_o2w, Vector::xyz111, m_ownerSphere.getCentre(), m_ownerBox);
}

void ShaderPrimitive::preDraw(Graphics::DrawInterface &) const
{
}

void ShaderPrimitive::draw(Graphics::DrawInterface &) const
{
}

VertexBufferFormat ShaderPrimitive::getVertexBufferFormat() const
{
	return VertexBufferFormat();
}

uint64 ShaderPrimitive::getCounts() const
{
	// Zero packs no vertices and no indices.
	return 0;
}

void ShaderPrimitive::writeVertices(VertexBufferWriteStream &, IndexBufferWriteStream &, int) const
{
}

void ShaderPrimitive::setColorAndTextureRectangle(Rectangle2d const &, PackedArgb const &)
{
}

float ShaderPrimitive::getAverageEdgeLength() const
{
	return -1.0f;
}

// ======================================================================

void ShaderPrimitive::setSphereExtent(Sphere const & sphere)
{
	m_sphereExtent = sphere;
	m_sphereExtentSet = true;
}

void ShaderPrimitive::setBoxExtent(AxisAlignedBox const & box)
{
	m_boxExtent = box;
	m_boxExtentSet = true;
}

Sphere const & ShaderPrimitive::getSphereExtent() const
{
	return m_sphereExtent;
}

AxisAlignedBox const & ShaderPrimitive::getBoxExtent() const
{
	return m_boxExtent;
}

Sphere const & ShaderPrimitive::getSphere_w() const
{
	return m_sphere_w;
}

Transform const & ShaderPrimitive::getTransform_o2w() const
{
	return m_transform_o2w;
}

void ShaderPrimitive::setColor(FloatArgb const & color)
{
	m_color = color;
}

FloatArgb const & ShaderPrimitive::getColor() const
{
	return m_color;
}

void ShaderPrimitive::markDrawn()
{
	m_lastDrawnFrame = Os::getFrameNumber();
}

// Unsigned arithmetic, so that the frame number wrapping around changes nothing.
bool ShaderPrimitive::wasDrawnRecently() const
{
	// Example: at frame 7, a primitive marked in frame 6 gives 1 and is recent; one marked in
	// frame 5 gives 2 and is not.
	return Os::getFrameNumber() - m_lastDrawnFrame <= 1u;
}
