#ifndef INCLUDED_MeshGeometry_H
#define INCLUDED_MeshGeometry_H

#include "shared/graphics/SystemIndexBuffer.h"
#include "shared/graphics/SystemVertexBuffer.h"

#include "shared/core/CrcString.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/Sphere.h"
#include "shared/resource/FileResource.h"

#include <map>
#include <memory>

class DataFileReadInterface;
class IndexedTriangleList;
class ShaderTemplate;

// The mesh data of a ".geo" file, fetched through GeometryList (named apart from the shared
// engine's triangle tests, Geometry): primitives of vertices and 16-bit indices, each drawn
// with one shader template and named by it, kept in CPU memory for drawables to copy.
//
//   FORM "GEOM" > FORM "0000" > FORM "PRIM" per primitive > FORM "0000" or "0001":
//     CHUNK "SHDR"  the shader template's file name
//     FORM "VBF "   the file's vertex format
//     CHUNK "VRTX"  int32 count, then per vertex the fields the format has, in order:
//                   position, vector 0, vector 1, normal (three floats each), colour,
//                   second colour (uint32 0xAARRGGBB), each texture-coordinate set's floats
//     CHUNK "INDX"  int32 count, then the indices: int32 of which the low 16 bits count
//                   ("0000") or uint16 ("0001")
//     CHUNK "BOX "  "0001" only: minimum and maximum corner; "0000" grows the box from the
//                   positions and may carry more after "INDX", which is skipped
//
// A renderer below programmable shaders gets buffers without the two vectors and the normal.
// A shader with world projection gets the two-dimensional texture coordinates from the
// position (x / 64, z / 64). More than 65535 vertices are fatal (they cannot be indexed in
// 16 bits); a negative count, an index count the chunk cannot hold or an index at or beyond
// the vertex count is a format error naming the file.
class MeshGeometry : public FileResource
{
public:
	class Primitive
	{
	public:
		Primitive();
		Primitive(Primitive const &) = delete;
		Primitive & operator=(Primitive const &) = delete;

		CrcString const & getShaderTemplateName() const { return m_shaderTemplateName; }
		std::shared_ptr<ShaderTemplate const> const & getShaderTemplate() const { return m_shaderTemplate; }
		AxisAlignedBox const & getBoundingBox() const { return m_boundingBox; }
		Sphere const & getBoundingSphere() const { return m_boundingSphere; }
		SystemVertexBuffer const & getVertexBuffer() const { return m_vertexBuffer; }
		SystemIndexBuffer const & getIndexBuffer() const { return m_indexBuffer; }
		// Only editing builds keep the triangle list: fatal in the client.
		IndexedTriangleList const & getIndexedTriangleList() const;

		// Reads one "PRIM" form at the reader.
		void load(DataFileReadInterface & reader);

	private:
		void loadVersion(DataFileReadInterface & reader, bool version0000);
		void loadVertices(DataFileReadInterface & reader, bool version0000, bool worldProjection);
		void loadIndices(DataFileReadInterface & reader, bool version0000);

		CrcString m_shaderTemplateName;
		std::shared_ptr<ShaderTemplate const> m_shaderTemplate;
		AxisAlignedBox m_boundingBox;
		Sphere m_boundingSphere;
		SystemVertexBuffer m_vertexBuffer;
		SystemIndexBuffer m_indexBuffer;
	};

	typedef std::map<CrcString, std::shared_ptr<Primitive const>> PrimitiveMap;

	// The most vertices a primitive may have: its indices are 16 bits.
	static int const cms_maximumNumberOfVertices = 65535;

	// Reads the file by its name.
	explicit MeshGeometry(CrcString const & fileName);
	~MeshGeometry() override;

	// The primitive of the shader template name; an unknown name warns and gives the first
	// primitive, empty when there is none.
	std::shared_ptr<Primitive const> getPrimitive(CrcString const & name) const;
	PrimitiveMap const & getPrimitives() const { return m_primitives; }

	// Reads the file again: primitives of new names are added, the others stay as they were.
	void reload() override;

	// Reads the "GEOM" form at the reader into the map.
	void load(DataFileReadInterface & reader);

private:
	PrimitiveMap m_primitives;
};

#endif
