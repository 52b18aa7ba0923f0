#ifndef INCLUDED_ShaderPrimitive_H
#define INCLUDED_ShaderPrimitive_H

#include "shared/core/Types.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/VertexBufferFormat.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/Sphere.h"
#include "shared/math/Transform.h"

#include <memory>

class CameraView;
class Extent;
class IndexBufferWriteStream;
class PackedArgb;
class Rectangle2d;
class Shader;
class VertexBufferWriteStream;

// One drawable piece of an appearance: geometry and the shader that draws it, bounding
// volumes for culling, the object-to-world transform and a colour. Every frame the owner's
// appearance updates its primitives for the view; a sorter then culls them by their world
// sphere and either batches them (isBatchable: they write their vertices, already in world
// space, into a shared buffer) or draws them one by one, pass by pass (draw).
class ShaderPrimitive
{
public:
	// The engine frame's vertex count is the low half of getCounts, the index count the high.
	static int getVertexCount(uint64 counts) { return static_cast<int>(counts & 0xffffffffu); }
	static int getIndexCount(uint64 counts) { return static_cast<int>(counts >> 32); }
	static uint64 makeCounts(int vertices, int indices) { return static_cast<uint64>(static_cast<uint32>(vertices)) | (static_cast<uint64>(static_cast<uint32>(indices)) << 32); }

	ShaderPrimitive();
	virtual ~ShaderPrimitive();
	ShaderPrimitive(ShaderPrimitive const &) = delete;
	ShaderPrimitive & operator=(ShaderPrimitive const &) = delete;

	// Both extents must be set first. Subclasses that override it call the base first.
	virtual void update(CameraView const & view, Transform const & transform_o2w, std::shared_ptr<Extent const> const & ownerExtent);
	// Hands the renderer the object transform.
	virtual void prepareToDraw(Graphics::DrawInterface & drawInterface) const;
	virtual std::shared_ptr<Shader> const & getShader() const = 0;
	virtual void preDraw(Graphics::DrawInterface & drawInterface) const;
	// Draws once for the pass the caller has set; only primitives that do not batch need it.
	virtual void draw(Graphics::DrawInterface & drawInterface) const;
	virtual bool intersect(Vector const & start, Vector const & end) const = 0;
	virtual bool intersect(Vector const & start, Vector const & end, Vector & point) const = 0;
	virtual bool intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const = 0;
	virtual bool isBatchable() const = 0;
	// The layout of the vertices writeVertices writes; the base has none.
	virtual VertexBufferFormat getVertexBufferFormat() const;
	// The vertex count in the low 32 bits, the index count in the high 32 bits.
	virtual uint64 getCounts() const;
	// Vertices in world space; indices offset by the base vertex.
	virtual void writeVertices(VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int baseVertex) const;
	virtual void setColorAndTextureRectangle(Rectangle2d const & textureRectangle, PackedArgb const & color);
	// -1 when the kind does not know its edges.
	virtual float getAverageEdgeLength() const;

	void setSphereExtent(Sphere const & sphere);
	void setBoxExtent(AxisAlignedBox const & box);
	Sphere const & getSphereExtent() const;
	AxisAlignedBox const & getBoxExtent() const;
	Sphere const & getSphere_w() const;
	Transform const & getTransform_o2w() const;
	void setColor(FloatArgb const & color);
	FloatArgb const & getColor() const;

	// Remembers the engine frame in which a sorter queued the primitive.
	void markDrawn();
	// Queued in this frame or the one before; particles skip work for primitives off screen.
	bool wasDrawnRecently() const;

private:
	bool m_sphereExtentSet;
	Sphere m_sphereExtent;
	bool m_boxExtentSet;
	AxisAlignedBox m_boxExtent;
	Transform m_transform_o2w;
	Sphere m_ownerSphere;
	AxisAlignedBox m_ownerBox;
	uint32 m_lastDrawnFrame;
	Sphere m_sphere_w;
	FloatArgb m_color;
};

#endif
