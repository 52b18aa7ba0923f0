/*
 * Builds one batch of ground-plane quads each frame, one per shadow-casting object of the graphics
 * world, and hands it to the renderer as a single primitive. The appearance owns one
 * LocalShaderPrimitive. fillShaderPrimitives hands out that same primitive, and
 * updateShaderPrimitives calls its rebuild, so writeVertices emits the quads of the latest update.
 * The primitive holds the world only weakly and is retargeted whenever the carrier receives
 * SetGraphicsWorldEvent. The vertex list holds four entries per quad, in quad order, and getCounts
 * and writeVertices both derive their sizes from it.
 */
#include "shared/appearance/ShadowBlobsAppearance.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/property/ShadowBlobProperty.h"
#include "shared/window/GameWindow.h"

#include "shared/core/CrcString.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderEffect.h"
#include "shared/graphics/VertexBufferWriteStream.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/skeletalAnimation/SkeletalAnimation.h"
#include "shared/skeletalAnimation/SkeletalAppearance.h"
#include "shared/world/ObjectList.h"

#include <cmath>

namespace ShadowBlobsAppearanceNamespace
{
	// rebuild compares the shader's effect name with this to choose between the multiply colouring
	// and the alpha colouring.
	CrcString const cs_multiplyEffectName("effect/e_3d_multiply.eft");
	// Default answer for GetShadowBlobQuery: its zero half width makes rebuild skip the object.
	float const cs_noBlob[2] = {0.0f, 0.0f};

	VertexBufferFormat const & getBlobFormat()
	{
		// Built once on first use and shared by every primitive, so all blob batches have one
		// layout.
		static VertexBufferFormat const format(VertexBufferFormat::VBF_position | VertexBufferFormat::VBF_color0, 1, 2);
		return format;
	}

	// Full at height 0, gone at 1 or more above or below it.
	uint8 fade(float const height)
	{
		// Linear in the distance from 0. For example, height 0 gives 255, ±0.5 gives 127, 0.999
		// gives 0.255, which truncates to 0, and anything from 1 up goes negative and returns 0.
		int const strength = static_cast<int>(255.0f - 255.0f * std::fabs(height));
		if (!(strength >= 1))
			return 0;
		return static_cast<uint8>(strength > 255 ? 255 : strength);
	}

	bool castsShadow(Object & object)
	{
		// An object without an appearance, or with one that is not skeletal, always casts.
		std::shared_ptr<Appearance> const & appearance = object.getAppearance();
		if (!appearance)
			return true;
		SkeletalAppearance * const skeletal = appearance->asSkeletalAppearance();
		if (!skeletal)
			return true;
		// A skeletal appearance with no current state animation casts nothing.
		std::shared_ptr<SkeletalAnimation> const animation = skeletal->getCurrentStateAnimation();
		return animation && animation->showsShadowBlob();
	}
}

using namespace ShadowBlobsAppearanceNamespace;

// The world is only observed through a weak reference, while the shader is shared and kept for the
// primitive's life.
ShadowBlobsAppearance::LocalShaderPrimitive::LocalShaderPrimitive(std::shared_ptr<GraphicsWorld const> const & graphicsWorld, std::shared_ptr<Shader> const & shader) :
	ShaderPrimitive(),
	m_graphicsWorld(graphicsWorld),
	m_shader(shader),
	m_vertices()
{
}

std::shared_ptr<Shader> const & ShadowBlobsAppearance::LocalShaderPrimitive::getShader() const
{
	return m_shader;
}

// Rays never hit a blob, so picking and line tests pass through the shadows.
bool ShadowBlobsAppearance::LocalShaderPrimitive::intersect(Vector const &, Vector const &) const
{
	return false;
}

bool ShadowBlobsAppearance::LocalShaderPrimitive::intersect(Vector const &, Vector const &, Vector &) const
{
	return false;
}

bool ShadowBlobsAppearance::LocalShaderPrimitive::intersect(Vector const &, Vector const &, Vector &, Vector &) const
{
	return false;
}

bool ShadowBlobsAppearance::LocalShaderPrimitive::isBatchable() const
{
	return true;
}

VertexBufferFormat ShadowBlobsAppearance::LocalShaderPrimitive::getVertexBufferFormat() const
{
	return getBlobFormat();
}

uint64 ShadowBlobsAppearance::LocalShaderPrimitive::getCounts() const
{
	// Six indices per quad, two triangles each. For example, 8 vertices report 12 indices.
	int const vertices = static_cast<int>(m_vertices.size());
	return makeCounts(vertices, vertices / 4 * 6);
}

void ShadowBlobsAppearance::LocalShaderPrimitive::writeVertices(VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int const baseVertex) const
{
	static float const cs_textureCoordinates[4][2] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
	// Rounded down to whole quads, so the vertices written match the six-per-four index count from
	// getCounts.
	size_t const count = m_vertices.size() / 4 * 4;
	for (size_t i = 0; i < count; ++i)
	{
		Vertex const & vertex = m_vertices[i];
		vertices.setPosition(vertex.position);
		vertices.setColor(vertex.color);
		// i % 4 is the corner within its quad, so each quad's four corners get the four fixed
		// coordinates in order.
		vertices.setTextureCoordinates(0, cs_textureCoordinates[i % 4][0], cs_textureCoordinates[i % 4][1]);
		vertices.advance();
	}
	// Writes count / 4 quads whose indices start at baseVertex, the first of the vertices just
	// written.
	indices.writeQuads(static_cast<int>(count / 4), baseVertex);
}

void ShadowBlobsAppearance::LocalShaderPrimitive::rebuild()
{
	// Cleared before any early return, so a frame with no shader, no world, the preference off or
	// no object list draws nothing and reports zero counts.
	m_vertices.clear();
	// Locked afresh each rebuild, so a world destroyed since the last frame simply yields no
	// quads.
	std::shared_ptr<GraphicsWorld const> const graphicsWorld = m_graphicsWorld.lock();
	if (!m_shader || !graphicsWorld || !GameWindow::getHighQualityPreference())
		return;
	std::shared_ptr<ObjectList> const objects = graphicsWorld->getObjectList();
	if (!objects)
		return;

	// Decided once per rebuild, not per object.
	bool const multiply = m_shader->getEffect().getName() == cs_multiplyEffectName;
	float const groundHeight = ClientGameConfig::getShadowBlobHeight();

	int const count = objects->getNumberOfObjects();
	// Stops once cms_maximumBlobs quads exist, which is 16384 × 4 = 65536 vertices; the remaining
	// objects get no blob that frame.
	for (int i = 0; i < count && m_vertices.size() < static_cast<size_t>(cms_maximumBlobs) * 4; ++i)
	{
		std::shared_ptr<Object> const & object = objects->getObject(i);
		if (!object || !castsShadow(*object))
			continue;
		// The second test also rejects a NaN half width, since NaN > 0 is false. Only the half
		// width is tested, so a zero depth still builds a flat quad.
		float const * const halfExtents = GetShadowBlobQuery::ask(*object, cs_noBlob);
		if (!halfExtents || !(halfExtents[0] > 0.0f))
			continue;

		Transform const & transform = object->getTransform_o2w();
		Vector const & position = transform.getPosition();
		Vector const x = transform.getAxisI() * halfExtents[0];
		Vector const z = transform.getAxisK() * halfExtents[1];
		// Fades on the object's world y, not on its distance from groundHeight.
		uint8 const strength = fade(position.y);
		// With multiply, alpha stays full and the grey level carries the strength. Otherwise the
		// colour stays white and the strength becomes the alpha.
		PackedArgb const color = multiply ? PackedArgb(255, strength, strength, strength) : PackedArgb(strength, 255, 255, 255);
		// Each corner onto the plane y = groundHeight, along its normal.
		float const x0 = position.x - x.x - z.x;
		float const z0 = position.z - x.z - z.z;
		float const x1 = position.x + x.x - z.x;
		float const z1 = position.z + x.z - z.z;
		float const x2 = position.x + x.x + z.x;
		float const z2 = position.z + x.z + z.z;
		float const x3 = position.x - x.x + z.x;
		float const z3 = position.z - x.z + z.z;
		// Corners go round the rectangle as −x−z, +x−z, +x+z, −x+z, so the fixed texture
		// coordinates put (0, 0) on the first corner.
		size_t const first = m_vertices.size();
		// Grown by four and filled in place, which keeps the multiple-of-four rule even while the
		// vector reallocates.
		m_vertices.resize(first + 4);
		Vertex * const quad = m_vertices.data() + first;
		quad[0] = Vertex{Vector(x0, groundHeight, z0), color};
		quad[1] = Vertex{Vector(x1, groundHeight, z1), color};
		quad[2] = Vertex{Vector(x2, groundHeight, z2), color};
		quad[3] = Vertex{Vector(x3, groundHeight, z3), color};
	}
}

// Takes effect at the next rebuild, which locks the new world.
void ShadowBlobsAppearance::LocalShaderPrimitive::setGraphicsWorld(std::shared_ptr<GraphicsWorld const> const & graphicsWorld)
{
	m_graphicsWorld = graphicsWorld;
}

std::vector<ShadowBlobsAppearance::LocalShaderPrimitive::Vertex> const & ShadowBlobsAppearance::LocalShaderPrimitive::getVertices() const
{
	return m_vertices;
}

// ======================================================================

ShadowBlobsAppearance::ShadowBlobsAppearance(Object & carrier, std::shared_ptr<GraphicsWorld const> const & graphicsWorld, std::shared_ptr<Shader> const & shader) :
	Appearance(&carrier),
	m_primitive(std::make_shared<LocalShaderPrimitive>(graphicsWorld, shader))
{
	// Subscribed against the carrier. The destructor unsubscribes with the same object (its
	// owner), instance and member, so both calls must name the same pair.
	GraphicsWorld::getSetGraphicsWorldEvent().subscribe(carrier, this, &ShadowBlobsAppearance::onSetGraphicsWorld);
}

ShadowBlobsAppearance::~ShadowBlobsAppearance()
{
	GraphicsWorld::getSetGraphicsWorldEvent().unsubscribe(*getOwner(), this, &ShadowBlobsAppearance::onSetGraphicsWorld);
}

void ShadowBlobsAppearance::onSetGraphicsWorld(std::shared_ptr<GraphicsWorld> const & graphicsWorld)
{
	m_primitive->setGraphicsWorld(graphicsWorld);
}

bool ShadowBlobsAppearance::collide(Vector const &, Vector const &) const
{
	return false;
}

bool ShadowBlobsAppearance::collide(Vector const &, Vector const &, Vector &) const
{
	return false;
}

bool ShadowBlobsAppearance::collide(Vector const &, Vector const &, Vector &, Vector &) const
{
	return false;
}

bool ShadowBlobsAppearance::collide(Vector const &, Vector const &, Vector &, Vector &, std::shared_ptr<ShaderPrimitive> &) const
{
	return false;
}

// Never culled: the quads lie under other objects anywhere in the world, not at the carrier.
bool ShadowBlobsAppearance::isCullable() const
{
	return false;
}

// Pushes the same shared primitive on every call and ignores the detail-level flag.
void ShadowBlobsAppearance::fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool) const
{
	primitives.push_back(m_primitive);
}

// The view and the carrier's transform are unused, because the quads are built directly in world
// space.
void ShadowBlobsAppearance::updateShaderPrimitives(CameraView const &, Transform const &)
{
	m_primitive->rebuild();
}

ShadowBlobsAppearance::LocalShaderPrimitive const & ShadowBlobsAppearance::getPrimitive() const
{
	return *m_primitive;
}
