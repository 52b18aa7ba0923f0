/*
 * Reads a ".geo" file into a map of primitives keyed by shader template name. The constructor
 * calls reload, which opens the file and, when a reader comes back, hands it to load; load walks
 * the outer forms and builds one Primitive per "PRIM" form. Each Primitive fetches its shader
 * template first, because its world-projection setting changes how texture coordinates are filled,
 * then fills the vertex buffer, checks and writes the indices, and derives a bounding sphere from
 * the box. The index check reads the vertex buffer's count, so vertices must be loaded before
 * indices.
 */
#include "shared/graphics/MeshGeometry.h"

#include "shared/graphics/Graphics.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/graphics/VertexBufferFormat.h"

#include <algorithm>
#include <vector>

namespace MeshGeometryNamespace
{
	Tag const cms_geometryFormTag = makeTag("GEOM");
	Tag const cms_geometryVersion0000 = makeTag("0000");
	Tag const cms_geometryVersion0001 = makeTag("0001");
	Tag const cms_geometryPrimitiveTag = makeTag("PRIM");
	Tag const cms_geometryShaderTag = makeTag("SHDR");
	Tag const cms_geometryVerticesTag = makeTag("VRTX");
	Tag const cms_geometryIndicesTag = makeTag("INDX");
	Tag const cms_geometryBoxTag = makeTag("BOX ");

	// Without programmable shaders the renderer has no use for them.
	uint32 const cms_programmableOnlyFlags = VertexBufferFormat::VBF_vector0 | VertexBufferFormat::VBF_vector1 | VertexBufferFormat::VBF_normal;

	// World-projected textures repeat every 64 units of x and z.
	float const cms_worldProjectionScale = 1.0f / 64.0f;

	// A vector read whole, or read and dropped.
	Vector readGeometryVector(DataFileReadInterface & reader)
	{
		float xyz[3];
		reader.readFloats(xyz, 3);
		return Vector(xyz[0], xyz[1], xyz[2]);
	}
}

using namespace MeshGeometryNamespace;

// ======================================================================

MeshGeometry::MeshGeometry(CrcString const & fileName) :
	FileResource(fileName),
	m_primitives()
{
	reload();
}

MeshGeometry::~MeshGeometry() = default;

std::shared_ptr<MeshGeometry::Primitive const> MeshGeometry::getPrimitive(CrcString const & name) const
{
	auto const found = m_primitives.find(name);
	if (found != m_primitives.end())
		return found->second;
	// An empty map has no fallback: the caller gets an empty pointer.
	if (m_primitives.empty())
		return std::shared_ptr<Primitive const>();
	// The map orders names by CrcString, so the fallback is the first name in that order, not the
	// first primitive in the file.
	auto const & first = *m_primitives.begin();
	WARNING(true, ("[%s] Could not find primitive with id %s, using first primitive with primitive id %s", getName().getString(), name.getString(), first.first.getString()));
	return first.second;
}

// The file that was read: the list's default file when the requested one was missing.
void MeshGeometry::reload()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getFileName(), false, true);
	// A file that cannot be opened leaves the map as it was.
	if (reader)
		load(*reader);
}

void MeshGeometry::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_geometryFormTag);
	// Any other tag is reported, yet the next line still enters "0000"; whether reading goes on
	// depends on what the report does.
	if (reader.getCurrentTag() != cms_geometryVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_geometryVersion0000);
	while (!reader.isAtEndOfForm())
	{
		// A new primitive for every form, so a reload never writes into a primitive that
		// getPrimitive may already have handed out.
		std::shared_ptr<Primitive> const primitive = std::make_shared<Primitive>();
		primitive->load(reader);
		// A name already present keeps the earlier primitive.
		m_primitives.emplace(primitive->getShaderTemplateName(), primitive);
	}
	// Leaves the version form, then "GEOM", the reverse of the order they were entered.
	reader.exitForm();
	reader.exitForm();
}

// ======================================================================

MeshGeometry::Primitive::Primitive() :
	m_shaderTemplateName(),
	m_shaderTemplate(),
	m_boundingBox(),
	m_boundingSphere(),
	m_vertexBuffer(),
	m_indexBuffer()
{
}

IndexedTriangleList const & MeshGeometry::Primitive::getIndexedTriangleList() const
{
	FATAL(true, (".geo indexed triangle list only available editor"));
	return *static_cast<IndexedTriangleList const *>(nullptr);
}

void MeshGeometry::Primitive::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_geometryPrimitiveTag);
	// The tag is only looked at here; loadVersion enters the form that matches it.
	Tag const version = reader.getCurrentTag();
	if (version != cms_geometryVersion0000 && version != cms_geometryVersion0001)
		DataFileUtilities::reportUnknownVersionTag(reader);
	loadVersion(reader, version == cms_geometryVersion0000);
	reader.exitForm();

	// The sphere encloses the box, centred on it and reaching its maximum corner: a box from
	// (0,0,0) to (2,2,2) gives centre (1,1,1) and radius √3, about 1.73.
	Vector const centre = m_boundingBox.getCentre();
	m_boundingSphere.set(centre, (m_boundingBox.getMax() - centre).magnitude());
}

void MeshGeometry::Primitive::loadVersion(DataFileReadInterface & reader, bool const version0000)
{
	reader.enterForm(version0000 ? cms_geometryVersion0000 : cms_geometryVersion0001);

	reader.enterChunk(cms_geometryShaderTag);
	reader.readString(m_shaderTemplateName);
	reader.exitChunk();
	// Fetched before the vertices, which need its world-projection setting; a template that cannot
	// be fetched counts as no world projection.
	m_shaderTemplate = ShaderTemplateList::fetch(m_shaderTemplateName);
	bool const worldProjection = m_shaderTemplate && m_shaderTemplate->isWorldProjection();

	// Version "0000" has no box chunk: the box is reset here and grown from each position in
	// loadVertices.
	if (version0000)
		m_boundingBox = AxisAlignedBox();
	loadVertices(reader, version0000, worldProjection);
	loadIndices(reader, version0000);

	if (!version0000)
	{
		// Version "0001" stores the box after the indices, and it replaces the box outright.
		reader.enterChunk(cms_geometryBoxTag);
		Vector const minimum = readGeometryVector(reader);
		Vector const maximum = readGeometryVector(reader);
		m_boundingBox = AxisAlignedBox(minimum, maximum);
		reader.exitChunk();
		reader.exitForm();
	}
	else
		reader.exitFormSkipping();
}

void MeshGeometry::Primitive::loadVertices(DataFileReadInterface & reader, bool const version0000, bool const worldProjection)
{
	// The format form comes first in the stream, before the "VRTX" chunk.
	VertexBufferFormat const fileFormat(reader);
	// At capability 1.0 or above the buffer takes the file's format as it is; below, it gets one
	// built from the file's format and the programmable-only flags.
	VertexBufferFormat const bufferFormat = Graphics::getShaderCapability().meets(ShaderCapability(1, 0)) ? fileFormat : VertexBufferFormat(fileFormat, cms_programmableOnlyFlags);

	reader.enterChunk(cms_geometryVerticesTag);
	int32 const count = reader.readInt32();
	// Checked before anything is locked: 70000 vertices end the program here, since no 16-bit
	// index could reach the last of them.
	FATAL(count > cms_maximumNumberOfVertices, ("Too many vertices for 16 bit index buffer (%s)", reader.getFileName().getString()));
	if (count < 0)
		DataFileError::throwFormatError("%s: negative vertex count %d, path=[%s]", reader.getFileName().getString(), static_cast<int>(count), reader.getCurrentPath().c_str());

	// A buffer cannot be locked for no vertices: an empty primitive loads, and draws nothing.
	WARNING(count == 0, ("MeshGeometry: %s: primitive %s has no vertices", reader.getFileName().getString(), m_shaderTemplateName.getString()));
	if (count > 0)
	{
		// The has flags say what the file holds and so what must be read; the keep flags say what
		// the buffer takes. A field that is held but not kept is still read, to stay in step with
		// the file.
		bool const hasVector0 = fileFormat.hasFlags(VertexBufferFormat::VBF_vector0);
		bool const hasVector1 = fileFormat.hasFlags(VertexBufferFormat::VBF_vector1);
		bool const hasNormal = fileFormat.hasFlags(VertexBufferFormat::VBF_normal);
		bool const keepVector0 = hasVector0 && bufferFormat.hasFlags(VertexBufferFormat::VBF_vector0);
		bool const keepVector1 = hasVector1 && bufferFormat.hasFlags(VertexBufferFormat::VBF_vector1);
		bool const keepNormal = hasNormal && bufferFormat.hasFlags(VertexBufferFormat::VBF_normal);
		bool const hasColor0 = fileFormat.hasFlags(VertexBufferFormat::VBF_color0);
		bool const hasColor1 = fileFormat.hasFlags(VertexBufferFormat::VBF_color1);
		int const numberOfSets = fileFormat.getNumberOfTextureCoordinateSets();
		// Each set's dimension is looked up once here rather than once per vertex.
		int dimensions[VertexBufferFormat::cms_maximumNumberOfTextureCoordinateSets] = {};
		for (int set = 0; set < numberOfSets; ++set)
			dimensions[set] = fileFormat.getTextureCoordinateSetDimension(set);

		// The position and the vectors after it are read in one run, the texture coordinates
		// in another: two reads of the floats of a vertex.
		int const leadingFloats = 3 * (1 + (hasVector0 ? 1 : 0) + (hasVector1 ? 1 : 0) + (hasNormal ? 1 : 0));
		// Worked example: a position, a normal and two sets of two coordinates give 6 leading
		// floats and 4 trailing ones per vertex.
		int trailingFloats = 0;
		for (int set = 0; set < numberOfSets; ++set)
			trailingFloats += dimensions[set];

		// Locked for the full count; the loop advances once per vertex, so each locked vertex is
		// written once.
		VertexBufferWriteStream stream = m_vertexBuffer.lock(bufferFormat, count);
		for (int32 i = 0; i < count; ++i)
		{
			// Twelve floats is the longest leading run: a position and all three vectors.
			float leading[12];
			reader.readFloats(leading, leadingFloats);
			Vector const position(leading[0], leading[1], leading[2]);
			stream.setPosition(position);
			// Only "0000" grows the box; "0001" reads it after the indices.
			if (version0000)
				m_boundingBox.grow(position);

			// Steps past every vector the file has, kept or not, so the next one is read from the
			// right place.
			float const * vector = leading + 3;
			if (hasVector0)
			{
				if (keepVector0)
					stream.setVector0(Vector(vector[0], vector[1], vector[2]));
				vector += 3;
			}
			if (hasVector1)
			{
				if (keepVector1)
					stream.setVector1(Vector(vector[0], vector[1], vector[2]));
				vector += 3;
			}
			// The normal ends the run, so the pointer needs no step after it.
			if (hasNormal && keepNormal)
				stream.setNormal(Vector(vector[0], vector[1], vector[2]));
			// The colours sit between the two float runs in the file, one uint32 each, in this
			// order.
			if (hasColor0)
				stream.setColor(PackedArgb(reader.readUint32()));
			if (hasColor1)
				stream.setColor1(PackedArgb(reader.readUint32()));

			// Room for the largest case, four floats in every set.
			float trailing[VertexBufferFormat::cms_maximumNumberOfTextureCoordinateSets * 4];
			reader.readFloats(trailing, trailingFloats);
			float const * values = trailing;
			for (int set = 0; set < numberOfSets; ++set)
			{
				int const dimension = dimensions[set];
				switch (dimension)
				{
				case 1:
					stream.setTextureCoordinates(set, values[0]);
					break;
				case 2:
					// A position with x 128 and z -32 gives (2, -0.5); the file's own two values
					// are still stepped past below.
					if (worldProjection)
						stream.setTextureCoordinates(set, position.x * cms_worldProjectionScale, position.z * cms_worldProjectionScale);
					else
						stream.setTextureCoordinates(set, values[0], values[1]);
					break;
				case 3:
					stream.setTextureCoordinates(set, values[0], values[1], values[2]);
					break;
				// Any dimension other than 1, 2 or 3 is written as four values.
				default:
					stream.setTextureCoordinates(set, values[0], values[1], values[2], values[3]);
					break;
				}
				// Steps by the set's dimension whatever was written, which keeps later sets
				// aligned with the file.
				values += dimension;
			}
			stream.advance();
		}
	}
	// Reached for a count of 0 as well, so the chunk is always left.
	reader.exitChunk();
}

void MeshGeometry::Primitive::loadIndices(DataFileReadInterface & reader, bool const version0000)
{
	reader.enterChunk(cms_geometryIndicesTag);
	int32 const count = reader.readInt32();
	if (count < 0)
		DataFileError::throwFormatError("%s: negative index count %d, path=[%s]", reader.getFileName().getString(), static_cast<int>(count), reader.getCurrentPath().c_str());

	// Read before the buffer is sized, so that memory follows the indices that are really
	// there, not the count the file claims; each is checked against the vertices, which every
	// draw would otherwise read past.
	int const numberOfVertices = m_vertexBuffer.getNumberOfVertices();
	std::vector<uint16> indices;
	// The reservation is capped at 196605, three per possible vertex, so a huge claimed count
	// cannot reserve memory before its indices are read.
	indices.reserve(static_cast<size_t>(std::min(count, 3 * cms_maximumNumberOfVertices)));
	for (int32 i = 0; i < count; ++i)
	{
		// Version "0000" keeps the low 16 bits of each int32: 65537 becomes 1, and -1 becomes
		// 65535.
		uint16 const index = version0000 ? static_cast<uint16>(static_cast<uint32>(reader.readInt32()) & 0xffffu) : reader.readUint16();
		// An index equal to the count is already out: with 4 vertices, 0 to 3 pass and 4 fails.
		if (index >= numberOfVertices)
			DataFileError::throwFormatError("%s: index %d at %d is not below the vertex count %d, path=[%s]", reader.getFileName().getString(), static_cast<int>(index), static_cast<int>(i), numberOfVertices, reader.getCurrentPath().c_str());
		indices.push_back(index);
	}
	// The chunk is left before the buffer is touched, so a failed lock cannot leave the reader
	// inside it.
	reader.exitChunk();

	WARNING(count == 0, ("MeshGeometry: %s: primitive %s has no indices", reader.getFileName().getString(), m_shaderTemplateName.getString()));
	// No lock for zero indices, as for zero vertices.
	if (count > 0)
	{
		// Locked for exactly count and then given all count indices, so the stream is full when it
		// is destroyed, as its destructor requires; offset 0 keeps the indices as read.
		IndexBufferWriteStream stream = m_indexBuffer.lock(count);
		stream.write(indices, count, 0);
	}
}
