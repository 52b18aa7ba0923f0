#ifndef INCLUDED_MeshAppearanceTemplate_H
#define INCLUDED_MeshAppearanceTemplate_H

#include "shared/graphics/MeshGeometry.h"
#include "shared/graphics/ShaderPrimitive.h"

#include "shared/appearance/AppearanceTemplate.h"
#include "shared/math/Vector.h"

#include <array>
#include <memory>
#include <vector>

class IndexedTriangleList;
class Shader;
class ShaderTemplate;
class StaticShader;

// Static geometry: one geometry file and a list of primitives, each one of its primitives
// drawn with a shader template.
//
//   FORM "MESH" > FORM "0001" > the shared form "APPR", CHUNK "GEOM" (string: the geometry
//   file), then per primitive FORM "PRIM" > CHUNK "0000" (strings: the primitive's id in the
//   geometry, the shader template file)
//
// A missing geometry or shader is the default of its list; an id the geometry lacks is its
// first primitive, with the geometry's warning. A "PRIM" whose geometry has no primitive at
// all is dropped with a warning. Bound under "MESH", kind "mesh".
class MeshAppearanceTemplate : public AppearanceTemplate
{
public:
	class Primitive;

	// What the in-game view sets each frame for the customizable meshes that project onto
	// the ground: whether it is on, its centre and three parameters of theirs.
	struct GroundProjection
	{
		bool on = false;
		Vector centre;
		std::array<float, 3> parameters{};
	};

	static Tag const cms_tag;

	// Binds "MESH" on the appearance template list, when there is one; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<AppearanceTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	static void setGroundProjection(GroundProjection const & groundProjection);
	static GroundProjection const & getGroundProjection();
	// Tells a world-projecting shader where its object stands: "transform_o2w" is the heading
	// in alpha, x in red and z in green.
	static void setWorldProjectionTransform(StaticShader & shader, Transform const & transform_o2w);

	MeshAppearanceTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~MeshAppearanceTemplate() override;

	Tag getTag() const override;
	std::shared_ptr<Appearance> createAppearance(Object * owner) const override;
	MeshAppearanceTemplate const * asMeshAppearanceTemplate() const override;

	int getNumberOfPrimitives() const;
	// Fatal for an index outside the primitives.
	std::shared_ptr<Primitive const> getPrimitive(int index) const;

private:
	static void remove();
	void load(DataFileReadInterface & reader);

	std::vector<std::shared_ptr<Primitive const>> m_primitives;
};

// One primitive of a mesh file: a geometry primitive and the shader template that draws it.
// The appearances of the template share it and draw it through drawables of their own.
class MeshAppearanceTemplate::Primitive : public std::enable_shared_from_this<Primitive>
{
public:
	class LocalShaderPrimitive;
	class WorldProjectionShaderPrimitive;

	// Reads one "PRIM" form; the geometry must have a primitive.
	Primitive(std::shared_ptr<MeshGeometry const> const & geometry, DataFileReadInterface & reader);
	~Primitive();
	Primitive(Primitive const &) = delete;
	Primitive & operator=(Primitive const &) = delete;

	// A drawable with a shader of its own made by the template: a modifiable one when the
	// shader projects onto the world.
	std::shared_ptr<ShaderPrimitive> createShaderPrimitive() const;
	// A drawable with the given shader, or a modifiable copy of it when the template's
	// shader projects onto the world.
	std::shared_ptr<ShaderPrimitive> createShaderPrimitive(std::shared_ptr<Shader> const & shader) const;

	std::shared_ptr<ShaderTemplate const> const & getShaderTemplate() const;
	Sphere const & getSphere() const;
	AxisAlignedBox const & getBox() const;
	SystemVertexBuffer const & getVertexBuffer() const;
	SystemIndexBuffer const & getIndexBuffer() const;
	// The triangles of the geometry's positions and indices (whole triangles only), made on
	// first use for the segment tests and the edge length.
	IndexedTriangleList const & getIndexedTriangleList() const;
	// False when the geometry had no primitive to give.
	bool hasGeometryPrimitive() const;

	// The segment tests of every drawable of the primitive: false for a shader whose
	// primitives are not intersectable; else the geometry's sphere, box and triangles in turn.
	bool intersect(Vector const & start, Vector const & end) const;
	bool intersect(Vector const & start, Vector const & end, Vector & point) const;
	bool intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const;
	// The vertices with the positions in world space, and the geometry's indices plus the base.
	void writeVertices(SystemVertexBuffer const & vertices, Transform const & transform_o2w, VertexBufferWriteStream & destination, IndexBufferWriteStream & indices, int baseVertex) const;

private:
	bool passesBounds(Vector const & start, Vector const & end) const;

	std::shared_ptr<MeshGeometry const> m_geometry;
	std::shared_ptr<MeshGeometry::Primitive const> m_geometryPrimitive;
	std::shared_ptr<ShaderTemplate const> m_shaderTemplate;
	mutable std::shared_ptr<IndexedTriangleList const> m_triangles;
};

// A drawable of a template primitive in object space, batched in world space.
class MeshAppearanceTemplate::Primitive::LocalShaderPrimitive : public ShaderPrimitive
{
public:
	LocalShaderPrimitive(std::shared_ptr<Primitive const> const & primitive, std::shared_ptr<Shader> const & shader);
	~LocalShaderPrimitive() override;

	std::shared_ptr<Shader> const & getShader() const override;
	// False for a shader whose primitives are not intersectable; else the geometry's sphere,
	// box and triangles in turn.
	bool intersect(Vector const & start, Vector const & end) const override;
	bool intersect(Vector const & start, Vector const & end, Vector & point) const override;
	bool intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const override;
	bool isBatchable() const override;
	VertexBufferFormat getVertexBufferFormat() const override;
	uint64 getCounts() const override;
	// The geometry's vertices with the positions in world space, and its indices plus the base.
	void writeVertices(VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int baseVertex) const override;
	float getAverageEdgeLength() const override;

	Primitive const & getTemplatePrimitive() const;

private:
	std::shared_ptr<Primitive const> const m_primitive;
	std::shared_ptr<Shader> const m_shader;
};

// A drawable whose shader projects its texture onto the world: its shader is its own, and
// each update tells it where the object stands ("transform_o2w": heading in alpha, x in red,
// z in green).
class MeshAppearanceTemplate::Primitive::WorldProjectionShaderPrimitive : public LocalShaderPrimitive
{
public:
	// The shader must be modifiable; one of another kind than static is told nothing.
	WorldProjectionShaderPrimitive(std::shared_ptr<Primitive const> const & primitive, std::shared_ptr<Shader> const & shader);
	~WorldProjectionShaderPrimitive() override;

	void update(CameraView const & view, Transform const & transform_o2w, std::shared_ptr<Extent const> const & ownerExtent) override;

private:
	StaticShader * const m_staticShader;
};

#endif
