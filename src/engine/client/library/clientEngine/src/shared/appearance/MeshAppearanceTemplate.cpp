/*
 * Loads mesh appearance templates from data files and turns their primitives into drawables.
 * install binds the MESH tag to create in AppearanceTemplateList. load then reads the base
 * template data, fetches the named geometry, and builds one Primitive per PRIM form, dropping any
 * whose primitive id the geometry lacks. A Primitive makes either a plain LocalShaderPrimitive or,
 * for world-projection shader templates, a WorldProjectionShaderPrimitive, which writes the
 * owner's heading and ground position into its material on every update. Collision tests reject by
 * shader flag, sphere and box first, and only then build and test a cached triangle list.
 */
#include "shared/appearance/MeshAppearanceTemplate.h"

#include "shared/appearance/MeshAppearance.h"
#include "shared/graphics/GeometryList.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/StaticShader.h"
#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/graphics/ShaderMaterial.h"
#include "shared/math/IndexedTriangleList.h"

#include <cmath>
#include <cstring>

namespace MeshAppearanceTemplateNamespace
{
	// Used both as the binding's class name and as the exit chain entry name.
	char const * const cms_className = "MeshAppearanceTemplate";
	// Nesting read by load: a MESH form, a 0001 form, a GEOM chunk, then PRIM forms that each hold
	// a 0000 chunk.
	Tag const cms_version0001 = makeTag("0001");
	Tag const cms_geometryTag = makeTag("GEOM");
	Tag const cms_primitiveTag = makeTag("PRIM");
	Tag const cms_primitiveVersion0000 = makeTag("0000");

	// Process-wide state, set through setGroundProjection and reset to its default by remove.
	MeshAppearanceTemplate::GroundProjection ms_groundProjection;

	// A function-local static is built on first call, so it is ready whatever the order of static
	// initialisation.
	CrcString const & getTransformConstantName()
	{
		static CrcString const name("transform_o2w");
		return name;
	}

	// The geometry's positions and whole triangles; a count of indices that is no multiple
	// of three leaves its last ones out.
	std::shared_ptr<IndexedTriangleList const> makeTriangles(SystemVertexBuffer const & vertexBuffer, SystemIndexBuffer const & indexBuffer)
	{
		int const numberOfVertices = vertexBuffer.getNumberOfVertices();
		int const vertexSize = vertexBuffer.getFormat().getVertexSize();
		int const positionOffset = vertexBuffer.getFormat().getPositionOffset();
		uint8 const * const bytes = static_cast<uint8 const *>(vertexBuffer.getData());
		std::vector<Vector> positions;
		positions.reserve(static_cast<size_t>(numberOfVertices));
		for (int vertex = 0; vertex < numberOfVertices; ++vertex)
		{
			float values[3];
			// Copies three floats at vertex * vertexSize + positionOffset; with a vertex size of
			// 32 and an offset of 0, vertex 3 starts at byte 96. memcpy makes no assumption about
			// alignment.
			memcpy(values, bytes + static_cast<size_t>(vertex) * static_cast<size_t>(vertexSize) + static_cast<size_t>(positionOffset), sizeof(values));
			positions.emplace_back(values[0], values[1], values[2]);
		}
		// Integer division trims to whole triangles: 10 indices become 9, which is three
		// triangles.
		int const numberOfIndices = indexBuffer.getNumberOfIndices() / 3 * 3;
		std::vector<uint16> const indices(indexBuffer.getData(), indexBuffer.getData() + numberOfIndices);
		return std::make_shared<IndexedTriangleList const>(positions, indices);
	}
}

using namespace MeshAppearanceTemplateNamespace;

Tag const MeshAppearanceTemplate::cms_tag = makeTag("MESH");

void MeshAppearanceTemplate::install()
{
	// A client engine over a shared engine without its object systems has no appearances.
	if (!AppearanceTemplateList::isInstalled())
		return;
	AppearanceTemplateList::assignBinding(cms_tag, cms_className, "mesh", create);
	// The exit chain calls remove at shutdown, undoing the binding.
	ExitChain::add(MeshAppearanceTemplate::remove, cms_className);
}

void MeshAppearanceTemplate::remove()
{
	AppearanceTemplateList::removeBinding(cms_tag);
	// Resetting here means a later install starts from a default ground projection.
	ms_groundProjection = GroundProjection();
}

std::shared_ptr<AppearanceTemplate> MeshAppearanceTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	// Factory handed to the binding; the constructor reads the whole template from reader.
	return std::make_shared<MeshAppearanceTemplate>(fileName, reader);
}

void MeshAppearanceTemplate::setGroundProjection(GroundProjection const & groundProjection)
{
	ms_groundProjection = groundProjection;
}

MeshAppearanceTemplate::GroundProjection const & MeshAppearanceTemplate::getGroundProjection()
{
	return ms_groundProjection;
}

void MeshAppearanceTemplate::setWorldProjectionTransform(StaticShader & shader, Transform const & transform_o2w)
{
	Vector const & k = transform_o2w.getAxisK();
	Vector const & position = transform_o2w.getPosition();
	// Heading is the angle of the forward axis about y, measured from +z: k = (0, 0, 1) gives 0
	// and k = (1, 0, 0) gives pi/2.
	float const heading = std::atan2(k.x, k.z);
	// Packs heading, position x, position z and zero in that order; the height of the position is
	// not passed.
	shader.getModifiableMaterial().setFloatArgbConstant(getTransformConstantName(), FloatArgb(heading, position.x, position.z, 0.0f));
}

MeshAppearanceTemplate::MeshAppearanceTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	AppearanceTemplate(fileName),
	m_primitives()
{
	load(reader);
}

MeshAppearanceTemplate::~MeshAppearanceTemplate() = default;

Tag MeshAppearanceTemplate::getTag() const
{
	return cms_tag;
}

std::shared_ptr<Appearance> MeshAppearanceTemplate::createAppearance(Object * const owner) const
{
	// shared_from_this needs the template to be held by a shared_ptr, as create makes it; the
	// appearance then keeps the template alive.
	std::shared_ptr<MeshAppearanceTemplate const> const self = std::static_pointer_cast<MeshAppearanceTemplate const>(shared_from_this());
	return std::allocate_shared<MeshAppearance>(Appearance::getAllocator(), owner, self);
}

MeshAppearanceTemplate const * MeshAppearanceTemplate::asMeshAppearanceTemplate() const
{
	return this;
}

int MeshAppearanceTemplate::getNumberOfPrimitives() const
{
	return static_cast<int>(m_primitives.size());
}

std::shared_ptr<MeshAppearanceTemplate::Primitive const> MeshAppearanceTemplate::getPrimitive(int const index) const
{
	int const count = getNumberOfPrimitives();
	// Valid indices run from 0 to count - 1.
	FATAL(index < 0 || index >= count, ("index %d out of range 0..%i", index, count));
	return m_primitives[static_cast<size_t>(index)];
}

void MeshAppearanceTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	if (reader.getCurrentTag() != cms_version0001)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_version0001);

	// The base class reads its own data inside the version form, before the GEOM chunk.
	AppearanceTemplate::load(reader);

	reader.enterChunk(cms_geometryTag);
	CrcString geometryName;
	reader.readString(geometryName);
	reader.exitChunk();
	// The geometry may come back empty, in which case every primitive's lookup fails and all of
	// them are dropped below.
	std::shared_ptr<MeshGeometry const> const geometry = GeometryList::fetch(geometryName);

	while (!reader.isAtEndOfForm())
	{
		// Every remaining child of the version form is read as a PRIM form.
		std::shared_ptr<Primitive> const primitive = std::make_shared<Primitive>(geometry, reader);
		// Without geometry there is nothing to draw or hit.
		if (!primitive->hasGeometryPrimitive())
		{
			WARNING(true, ("MeshAppearanceTemplate: %s: geometry %s has no primitive, primitive dropped", getName().getString(), geometryName.getString()));
			// The Primitive constructor has already consumed its form, so skipping it keeps the
			// reader in step.
			continue;
		}
		m_primitives.push_back(primitive);
	}

	// These exit the version form and then the MESH form, mirroring the two enterForm calls.
	reader.exitForm();
	reader.exitForm();
}

// ======================================================================

MeshAppearanceTemplate::Primitive::Primitive(std::shared_ptr<MeshGeometry const> const & geometry, DataFileReadInterface & reader) :
	m_geometry(geometry),
	m_geometryPrimitive(),
	m_shaderTemplate(),
	m_triangles()
{
	reader.enterForm(cms_primitiveTag);
	if (reader.getCurrentTag() != cms_primitiveVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	// The chunk holds the geometry primitive id, then the shader template name, in that order.
	reader.enterChunk(cms_primitiveVersion0000);
	CrcString primitiveId;
	reader.readString(primitiveId);
	CrcString shaderTemplateName;
	reader.readString(shaderTemplateName);
	reader.exitChunk();
	reader.exitForm();

	// A missing geometry or an unknown id leaves this empty, and load drops such primitives.
	m_geometryPrimitive = geometry ? geometry->getPrimitive(primitiveId) : std::shared_ptr<MeshGeometry::Primitive const>();
	m_shaderTemplate = ShaderTemplateList::fetch(shaderTemplateName);
}

MeshAppearanceTemplate::Primitive::~Primitive() = default;

std::shared_ptr<ShaderPrimitive> MeshAppearanceTemplate::Primitive::createShaderPrimitive() const
{
	// A world-projection primitive gets a modifiable shader because its material is rewritten on
	// every update; other primitives use createShader's result.
	if (m_shaderTemplate->isWorldProjection())
		return std::make_shared<WorldProjectionShaderPrimitive>(shared_from_this(), m_shaderTemplate->createModifiableShader());
	return std::make_shared<LocalShaderPrimitive>(shared_from_this(), m_shaderTemplate->createShader());
}

// Same choice as above, but with a shader supplied by the caller. shared_from_this relies on load
// having made each Primitive with make_shared.
std::shared_ptr<ShaderPrimitive> MeshAppearanceTemplate::Primitive::createShaderPrimitive(std::shared_ptr<Shader> const & shader) const
{
	if (!m_shaderTemplate->isWorldProjection())
		return std::make_shared<LocalShaderPrimitive>(shared_from_this(), shader);

	// The projection is written into the material: every drawable needs a copy of its own.
	StaticShader const * const staticShader = shader ? shader->asStaticShader() : nullptr;
	// A null or non-static shader is passed through as it is; the resulting primitive then has no
	// static shader and skips the projection write.
	if (!staticShader)
		return std::make_shared<WorldProjectionShaderPrimitive>(shared_from_this(), shader);
	// The clone is made modifiable so that writing the projection constant leaves the caller's
	// shader untouched.
	std::shared_ptr<StaticShader> const copy = staticShader->clone();
	copy->setModifiable();
	return std::make_shared<WorldProjectionShaderPrimitive>(shared_from_this(), copy);
}

std::shared_ptr<ShaderTemplate const> const & MeshAppearanceTemplate::Primitive::getShaderTemplate() const
{
	return m_shaderTemplate;
}

Sphere const & MeshAppearanceTemplate::Primitive::getSphere() const
{
	// This and the getters below dereference the geometry primitive, so they rely on
	// hasGeometryPrimitive, which load checks before keeping a primitive.
	return m_geometryPrimitive->getBoundingSphere();
}

AxisAlignedBox const & MeshAppearanceTemplate::Primitive::getBox() const
{
	return m_geometryPrimitive->getBoundingBox();
}

SystemVertexBuffer const & MeshAppearanceTemplate::Primitive::getVertexBuffer() const
{
	return m_geometryPrimitive->getVertexBuffer();
}

SystemIndexBuffer const & MeshAppearanceTemplate::Primitive::getIndexBuffer() const
{
	return m_geometryPrimitive->getIndexBuffer();
}

IndexedTriangleList const & MeshAppearanceTemplate::Primitive::getIndexedTriangleList() const
{
	// Built on first use by collision or edge-length queries, then kept for the life of the
	// primitive.
	if (!m_triangles)
		m_triangles = makeTriangles(getVertexBuffer(), getIndexBuffer());
	return *m_triangles;
}

bool MeshAppearanceTemplate::Primitive::hasGeometryPrimitive() const
{
	return static_cast<bool>(m_geometryPrimitive);
}

bool MeshAppearanceTemplate::Primitive::passesBounds(Vector const & start, Vector const & end) const
{
	// Primitives whose shader template is not intersectable never report a hit.
	if (!m_shaderTemplate->isIntersectable())
		return false;
	// The sphere and box tests reject cheaply; because of short-circuiting, the triangle list is
	// only built once both have passed.
	return getSphere().intersectsLineSegment(start, end) && getBox().intersectsSegment(start, end);
}

bool MeshAppearanceTemplate::Primitive::intersect(Vector const & start, Vector const & end) const
{
	return passesBounds(start, end) && getIndexedTriangleList().intersect(start, end);
}

bool MeshAppearanceTemplate::Primitive::intersect(Vector const & start, Vector const & end, Vector & point) const
{
	return passesBounds(start, end) && getIndexedTriangleList().intersect(start, end, point);
}

bool MeshAppearanceTemplate::Primitive::intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const
{
	return passesBounds(start, end) && getIndexedTriangleList().intersect(start, end, point, normal);
}

// Vertices come from source and are written transformed by transform_o2w into a sub-stream sized
// to source's vertex count. Indices come from this primitive's own buffer, offset by baseVertex.
// Empty buffers are skipped.
void MeshAppearanceTemplate::Primitive::writeVertices(SystemVertexBuffer const & source, Transform const & transform_o2w, VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int const baseVertex) const
{
	if (source.getNumberOfVertices() > 0)
	{
		VertexBufferWriteStream own = vertices.split(source.getNumberOfVertices());
		own.writeTransformed(source, transform_o2w);
	}
	if (getIndexBuffer().getNumberOfIndices() > 0)
		indices.write(getIndexBuffer(), baseVertex);
}

// ======================================================================

MeshAppearanceTemplate::Primitive::LocalShaderPrimitive::LocalShaderPrimitive(std::shared_ptr<Primitive const> const & primitive, std::shared_ptr<Shader> const & shader) :
	ShaderPrimitive(),
	m_primitive(primitive),
	m_shader(shader)
{
	// Extents are the geometry primitive's bounds in object space.
	setSphereExtent(primitive->getSphere());
	setBoxExtent(primitive->getBox());
}

MeshAppearanceTemplate::Primitive::LocalShaderPrimitive::~LocalShaderPrimitive() = default;

std::shared_ptr<Shader> const & MeshAppearanceTemplate::Primitive::LocalShaderPrimitive::getShader() const
{
	return m_shader;
}

bool MeshAppearanceTemplate::Primitive::LocalShaderPrimitive::intersect(Vector const & start, Vector const & end) const
{
	return m_primitive->intersect(start, end);
}

bool MeshAppearanceTemplate::Primitive::LocalShaderPrimitive::intersect(Vector const & start, Vector const & end, Vector & point) const
{
	return m_primitive->intersect(start, end, point);
}

bool MeshAppearanceTemplate::Primitive::LocalShaderPrimitive::intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const
{
	return m_primitive->intersect(start, end, point, normal);
}

bool MeshAppearanceTemplate::Primitive::LocalShaderPrimitive::isBatchable() const
{
	// Batchable primitives contribute their geometry through getVertexBufferFormat, getCounts and
	// writeVertices.
	return true;
}

VertexBufferFormat MeshAppearanceTemplate::Primitive::LocalShaderPrimitive::getVertexBufferFormat() const
{
	return m_primitive->getVertexBuffer().getFormat();
}

uint64 MeshAppearanceTemplate::Primitive::LocalShaderPrimitive::getCounts() const
{
	return makeCounts(m_primitive->getVertexBuffer().getNumberOfVertices(), m_primitive->getIndexBuffer().getNumberOfIndices());
}

void MeshAppearanceTemplate::Primitive::LocalShaderPrimitive::writeVertices(VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int const baseVertex) const
{
	m_primitive->writeVertices(m_primitive->getVertexBuffer(), getTransform_o2w(), vertices, indices, baseVertex);
}

float MeshAppearanceTemplate::Primitive::LocalShaderPrimitive::getAverageEdgeLength() const
{
	// May build the cached triangle list if no collision query has done so yet.
	return m_primitive->getIndexedTriangleList().computeAverageEdgeLength();
}

MeshAppearanceTemplate::Primitive const & MeshAppearanceTemplate::Primitive::LocalShaderPrimitive::getTemplatePrimitive() const
{
	return *m_primitive;
}

// ======================================================================

MeshAppearanceTemplate::Primitive::WorldProjectionShaderPrimitive::WorldProjectionShaderPrimitive(std::shared_ptr<Primitive const> const & primitive, std::shared_ptr<Shader> const & shader) :
	LocalShaderPrimitive(primitive, shader),
	m_staticShader(shader ? shader->asStaticShader() : nullptr)
{
}

MeshAppearanceTemplate::Primitive::WorldProjectionShaderPrimitive::~WorldProjectionShaderPrimitive() = default;

void MeshAppearanceTemplate::Primitive::WorldProjectionShaderPrimitive::update(CameraView const & view, Transform const & transform_o2w, std::shared_ptr<Extent const> const & ownerExtent)
{
	// The base update runs first, then the projection constant is written from this frame's
	// transform.
	LocalShaderPrimitive::update(view, transform_o2w, ownerExtent);
	if (m_staticShader)
		setWorldProjectionTransform(*m_staticShader, transform_o2w);
}
