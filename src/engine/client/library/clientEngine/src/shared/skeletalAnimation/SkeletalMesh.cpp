/*
 * Loads a skinned mesh file in one pass at construction. The constructor opens the file and calls
 * load, which checks the outer version and hands off to loadVersion; that reads the source name
 * and the bone map before building each primitive. The bone map lives only for this pass and is
 * passed by reference into every primitive, together with the mesh's skeleton template. A
 * primitive reads its shader, vertex format, vertices and indices in that order, then trims its
 * format. Once all primitives are read, load either drops them or merges their boxes into the mesh
 * extent.
 */
#include "shared/skeletalAnimation/SkeletalMesh.h"

#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/skeletalAnimation/SkeletonTemplate.h"
#include "shared/skeletalAnimation/SkeletonTemplateList.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"

#include <algorithm>
#include <string>

namespace SkeletalMeshNamespace
{
	Tag const cms_skeletalMeshTag = makeTag("SMSH");
	// The two outer versions differ only in how the bone map and the primitive list are laid out;
	// loadVersion receives a flag that is true for "0005".
	Tag const cms_skeletalMeshVersion0005 = makeTag("0005");
	Tag const cms_skeletalMeshVersion0006 = makeTag("0006");
	Tag const cms_skeletalMeshSourceTag = makeTag("SRC ");
	Tag const cms_skeletalMeshBoneMapTag = makeTag("BMAP");
	Tag const cms_skeletalMeshPrimitiveCountTag = makeTag("NUMP");
	Tag const cms_skeletalMeshPrimitiveTag = makeTag("PRIM");
	Tag const cms_skeletalMeshPrimitiveVersion0002 = makeTag("0002");
	Tag const cms_skeletalMeshPrimitiveVersion0003 = makeTag("0003");
	Tag const cms_skeletalMeshShaderTag = makeTag("SHDR");
	Tag const cms_skeletalMeshVerticesTag = makeTag("VRTX");
	Tag const cms_skeletalMeshIndicesTag = makeTag("INDX");

	// A mesh bone not looked up yet.
	int32 const cms_skeletalMeshUnresolvedBone = -2;

	// Drawing writes neither the two vectors nor the normal.
	uint32 const cms_skeletalMeshDroppedFlags = VertexBufferFormat::VBF_vector0 | VertexBufferFormat::VBF_vector1 | VertexBufferFormat::VBF_normal;
}

using namespace SkeletalMeshNamespace;

SkeletalMesh::SkeletalMesh(CrcString const & fileName) :
	FileResource(fileName),
	m_sourceName(),
	m_skeletonTemplate(),
	m_primitives(),
	m_boxExtent()
{
	// When the file cannot be opened, load is skipped: the mesh has no primitives and a box that
	// was never grown. A loaded mesh with no primitives differs, since its box holds the origin.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	if (reader)
		load(*reader);
}

SkeletalMesh::~SkeletalMesh() = default;

CrcString const & SkeletalMesh::getSourceName() const
{
	return m_sourceName;
}

std::shared_ptr<SkeletonTemplate const> const & SkeletalMesh::getSkeletonTemplate() const
{
	return m_skeletonTemplate;
}

int SkeletalMesh::getNumberOfPrimitives() const
{
	return static_cast<int>(m_primitives.size());
}

std::shared_ptr<SkeletalMesh::BindPosePrimitiveData const> SkeletalMesh::getPrimitive(int const index) const
{
	int const count = getNumberOfPrimitives();
	// Valid indices run from 0 to count minus 1, so an empty mesh rejects every index.
	FATAL(index < 0 || index >= count, ("index %d out of range 0..%i", index, count));
	return m_primitives[static_cast<size_t>(index)];
}

AxisAlignedBox const & SkeletalMesh::getBoxExtent() const
{
	return m_boxExtent;
}

void SkeletalMesh::verifySkeleton(CrcString const & skeletonTemplateName, CrcString const & appearanceTemplateName) const
{
	// A mesh without a skeleton template compares as the empty name, so it matches only an empty
	// skeleton name and otherwise warns at the first bone checked.
	CrcString const & ownName = m_skeletonTemplate ? m_skeletonTemplate->getName() : CrcString::empty;
	if (ownName == skeletonTemplateName)
		return;
	// Each bone of the named skeleton is looked up by name in the mesh's own skeleton. A named
	// skeleton with no bones never warns, and bones that exist only on the mesh's side are not
	// looked for.
	std::shared_ptr<SkeletonTemplate const> const other = SkeletonTemplateList::fetch(skeletonTemplateName);
	for (int bone = 0; bone < other->getNumberOfBones(); ++bone)
	{
		if (m_skeletonTemplate && m_skeletonTemplate->findBone(other->getBoneName(bone)) >= 0)
			continue;
		WARNING(true, ("%s: SkeletalMesh %s is expecting skeleton %s, but SkeletalAppearanceTemplate specifies skeleton %s with a difference hierarchy", appearanceTemplateName.getString(), getName().getString(), ownName.getString(), skeletonTemplateName.getString()));
		// The loop stops at the first missing bone, so each call logs at most one warning.
		return;
	}
}

void SkeletalMesh::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_skeletalMeshTag);
	Tag const version = reader.getCurrentTag();
	if (version != cms_skeletalMeshVersion0005 && version != cms_skeletalMeshVersion0006)
		DataFileUtilities::reportUnknownVersionTag(reader);
	// If reporting returns, an unknown version is read with the "0006" layout, because the flag is
	// true only for "0005".
	loadVersion(reader, version == cms_skeletalMeshVersion0005);
	reader.exitForm();

	if (m_primitives.empty())
	{
		// Growing by the origin gives callers a point box at zero rather than an empty one.
		m_boxExtent.grow(Vector::zero);
		return;
	}
	// The list reads its default file in place of a missing one, under the asked name.
	if (m_skeletonTemplate->getName() != m_skeletonTemplate->getFileName())
	{
		WARNING(true, ("Missing skeleton: %s", m_skeletonTemplate->getName().getString()));
		// Clearing the primitives makes the mesh draw nothing; the box extent is left ungrown in
		// this case.
		m_primitives.clear();
		return;
	}
	// The mesh extent is the union of the primitive boxes, which hold positions in file space. A
	// primitive whose box is empty, such as one with no vertices, adds nothing.
	for (std::shared_ptr<BindPosePrimitiveData const> const & primitive : m_primitives)
		if (!primitive->getBox().isEmpty())
			m_boxExtent.grow(primitive->getBox());
}

void SkeletalMesh::loadVersion(DataFileReadInterface & reader, bool const version0005)
{
	reader.enterForm(version0005 ? cms_skeletalMeshVersion0005 : cms_skeletalMeshVersion0006);

	// The source name is read only when enterChunk reports the chunk present; otherwise
	// m_sourceName stays empty.
	if (reader.enterChunk(cms_skeletalMeshSourceTag, true))
	{
		reader.readString(m_sourceName);
		reader.exitChunk();
	}

	BoneMap boneMap;
	// The bone map must be read before any primitive, because it also sets m_skeletonTemplate,
	// which every primitive copies and dereferences while reading its vertices.
	loadBoneMap(reader, version0005, boneMap);

	if (version0005)
	{
		reader.enterChunk(cms_skeletalMeshPrimitiveCountTag);
		int32 const count = reader.readInt32();
		reader.exitChunk();
		// A count of zero or less reads no primitive forms.
		for (int32 i = 0; i < count; ++i)
			m_primitives.push_back(std::make_shared<BindPosePrimitiveData const>(reader, m_skeletonTemplate, boneMap));
	}
	else
	{
		// Primitives are read until the version form holds nothing more, so "0006" needs no count
		// chunk.
		while (!reader.isAtEndOfForm())
			m_primitives.push_back(std::make_shared<BindPosePrimitiveData const>(reader, m_skeletonTemplate, boneMap));
	}

	reader.exitForm();
}

void SkeletalMesh::loadBoneMap(DataFileReadInterface & reader, bool const version0005, BoneMap & boneMap)
{
	reader.enterChunk(cms_skeletalMeshBoneMapTag);
	CrcString skeletonTemplateName;
	reader.readString(skeletonTemplateName);
	// The skeleton name comes first in the chunk and is fetched before any bone name, so the mesh
	// has a template even when the map is empty.
	m_skeletonTemplate = SkeletonTemplateList::fetch(skeletonTemplateName);

	if (version0005)
	{
		int16 const count = reader.readInt16();
		// Keys are the int16 indices as written, so a "0005" map may skip numbers or hold values
		// above 255.
		for (int16 i = 0; i < count; ++i)
		{
			int16 const meshBone = reader.readInt16();
			std::string name;
			reader.readString(name);
			StringUtilities::toLower(name);
			boneMap.emplace(meshBone, CrcString(name));
		}
	}
	else
	{
		int8 const count = reader.readInt8();
		// Names are keyed by their position in the chunk starting at 0, so a "0006" map is dense.
		int32 meshBone = 0;
		while (!reader.isAtEndOfChunk())
		{
			CrcString name;
			reader.readString(name);
			boneMap.emplace(meshBone++, name);
		}
		// The stored count only cross-checks the names. With a count of 3 and four names read, the
		// map still holds all four and a warning is logged.
		WARNING(meshBone != count, ("%s: bone mismatch", reader.getFileName().getString()));
	}
	reader.exitChunk();
}

// ======================================================================

SkeletalMesh::BindPosePrimitiveData::BindPosePrimitiveData(DataFileReadInterface & reader, std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate, std::map<int32, CrcString> const & boneMap) :
	m_shaderTemplate(),
	m_positions(),
	m_textureCoordinates(),
	m_colors(),
	m_boneIndices(),
	m_vertexBufferFormat(),
	m_numberOfTextureCoordinateSets(0),
	m_indices(),
	m_skeletonTemplate(skeletonTemplate),
	m_box()
{
	// m_skeletonTemplate is set in the initializer list before any read, because vertex loading
	// uses it to look up bones and bind transforms.
	reader.enterForm(cms_skeletalMeshPrimitiveTag);
	Tag const version = reader.getCurrentTag();
	if (version != cms_skeletalMeshPrimitiveVersion0002 && version != cms_skeletalMeshPrimitiveVersion0003)
		DataFileUtilities::reportUnknownVersionTag(reader);
	loadVersion(reader, version == cms_skeletalMeshPrimitiveVersion0002, boneMap);
	reader.exitForm();

	// The trim happens after the vertices are read, because loadVertices sizes each vertex record
	// from the full format. Trimming first would leave the discarded vectors unread and misalign
	// every later field.
	m_vertexBufferFormat = VertexBufferFormat(m_vertexBufferFormat, cms_skeletalMeshDroppedFlags);
}

SkeletalMesh::BindPosePrimitiveData::~BindPosePrimitiveData() = default;

void SkeletalMesh::BindPosePrimitiveData::loadVersion(DataFileReadInterface & reader, bool const version0002, std::map<int32, CrcString> const & boneMap)
{
	reader.enterForm(version0002 ? cms_skeletalMeshPrimitiveVersion0002 : cms_skeletalMeshPrimitiveVersion0003);

	reader.enterChunk(cms_skeletalMeshShaderTag);
	CrcString shaderTemplateName;
	reader.readString(shaderTemplateName);
	reader.exitChunk();
	m_shaderTemplate = ShaderTemplateList::fetch(shaderTemplateName);

	m_vertexBufferFormat.load(reader);
	m_numberOfTextureCoordinateSets = m_vertexBufferFormat.getNumberOfTextureCoordinateSets();

	// Vertices are read before indices so that loadIndices can check each index against the vertex
	// count.
	loadVertices(reader, version0002, boneMap);
	loadIndices(reader, version0002);

	reader.exitForm();
}

// The vectors grow with the records really read: every record holds at least its bone, so a
// count larger than the chunk ends at the chunk's end, before its memory is taken.
void SkeletalMesh::BindPosePrimitiveData::loadVertices(DataFileReadInterface & reader, bool const version0002, std::map<int32, CrcString> const & boneMap)
{
	reader.enterChunk(cms_skeletalMeshVerticesTag);
	int32 const count = reader.readInt32();
	FATAL(count > cms_maximumNumberOfVertices, ("Too many vertices for 16 bit index buffer (%s)", reader.getFileName().getString()));
	if (count < 0)
		DataFileError::throwFormatError("%s: negative vertex count %d, path=[%s]", reader.getFileName().getString(), static_cast<int>(count), reader.getCurrentPath().c_str());

	// A vertex's floats are read in two runs, those before its colour (the position, then
	// the vectors and the normal, which are dropped) and its coordinate sets after it, of
	// which the last set's first two are kept.
	VertexBufferFormat const & format = m_vertexBufferFormat;
	bool const hasPosition = format.hasFlags(VertexBufferFormat::VBF_position);
	// For example, a format with position, normal and vector0 gives 3 + 3 × 2 = 9 leading floats;
	// with all four flags set it gives 12, the size of the leading buffer.
	int const leadingFloats = (hasPosition ? 3 : 0) + 3 * ((format.hasFlags(VertexBufferFormat::VBF_vector0) ? 1 : 0) + (format.hasFlags(VertexBufferFormat::VBF_vector1) ? 1 : 0) + (format.hasFlags(VertexBufferFormat::VBF_normal) ? 1 : 0));
	bool const hasColor = format.hasFlags(VertexBufferFormat::VBF_color0);
	int const numberOfSets = format.getNumberOfTextureCoordinateSets();
	int coordinateFloats = 0;
	int lastSetStart = 0;
	bool lastSetHasV = false;
	for (int set = 0; set < numberOfSets; ++set)
	{
		int const dimension = format.getTextureCoordinateSetDimension(set);
		lastSetStart = coordinateFloats;
		lastSetHasV = dimension >= 2;
		// Each set takes its dimension in floats, with a minimum of one. Sets of dimension 2 and 3
		// give coordinateFloats 5 and lastSetStart 2, so u and v come from sets[2] and sets[3].
		coordinateFloats += std::max(dimension, 1);
	}
	SkeletonTemplate const & skeletonTemplate = *m_skeletonTemplate;
	int const numberOfBones = skeletonTemplate.getNumberOfBones();
	float leading[12];
	float sets[4 * VertexBufferFormat::cms_maximumNumberOfTextureCoordinateSets];

	ResolvedBones resolved;
	// Every slot starts as the unresolved marker, so each of the 256 low-bit values triggers a map
	// lookup at most once in this primitive.
	resolved.fill(cms_skeletalMeshUnresolvedBone);
	for (int32 vertex = 0; vertex < count; ++vertex)
	{
		if (reader.isAtEndOfChunk())
			DataFileError::throwFormatError("%s: vertex count %d is more than the chunk holds (%d), path=[%s]", reader.getFileName().getString(), static_cast<int>(count), static_cast<int>(vertex), reader.getCurrentPath().c_str());

		if (leadingFloats > 0)
			reader.readFloats(leading, leadingFloats);
		// A format without a position places the vertex at the origin.
		Vector const position = hasPosition ? Vector(leading[0], leading[1], leading[2]) : Vector();
		PackedArgb color;
		if (hasColor)
			color = PackedArgb(reader.readUint32());
		// Without coordinate sets, both coordinates are 0.
		TextureCoordinates coordinates(0.0f, 0.0f);
		if (coordinateFloats > 0)
		{
			reader.readFloats(sets, coordinateFloats);
			coordinates = TextureCoordinates(sets[lastSetStart], lastSetHasV ? sets[lastSetStart + 1] : 0.0f);
		}

		// Starting at 0 means a "0002" vertex with no weights, which only warns, is bound to bone
		// 0.
		int32 bone = 0;
		if (version0002)
		{
			int8 const weights = reader.readInt8();
			WARNING(weights == 0, ("SkeletalMesh [%s], vertex[%d] is unweighted!", reader.getFileName().getString(), static_cast<int>(vertex)));
			WARNING(weights != 0 && weights != 1, ("SkeletalMesh [%s], vertex[%d] is weighted to more than one bone!", reader.getFileName().getString(), static_cast<int>(vertex)));
			for (int8 weight = 0; weight < weights; ++weight)
			{
				// Every weight is read to keep the stream aligned, but only the last bone is kept
				// and the float weight is discarded.
				bone = resolveBone(reader, reader.readInt32(), boneMap, resolved);
				static_cast<void>(reader.readFloat());
			}
		}
		else
		{
			int32 const meshBone = reader.readInt8();
			// The int8 is sign-extended and then masked back to 0..255, so mesh bone -1 uses slot
			// 255. A cached non-negative bone skips resolveBone entirely.
			bone = resolved[static_cast<uint32>(meshBone) & 0xffu];
			// Both the unresolved marker and a failed lookup are negative, so either case goes
			// through resolveBone, which returns 0 after a failed lookup.
			if (bone < 0)
				bone = resolveBone(reader, meshBone, boneMap, resolved);
		}

		// The box holds the positions as the file gives them; they are kept in their bone's space.
		m_box.grow(position);
		// The range check against the skeleton's bone count leaves a position in file space when
		// its bone index lies outside the skeleton.
		m_positions.push_back(bone >= 0 && bone < numberOfBones ? skeletonTemplate.getBindTransform(bone).rotateTranslate_p2l(position) : position);
		m_colors.push_back(color);
		m_textureCoordinates.push_back(coordinates);
		// All four vectors grow together by one entry per vertex, so they stay index-aligned.
		m_boneIndices.push_back(bone);
	}
	reader.exitChunk();
}

// Every draw, and the triangles made from the indices, read three indices at a time and use
// them unchecked against the vertices.
void SkeletalMesh::BindPosePrimitiveData::loadIndices(DataFileReadInterface & reader, bool const version0002)
{
	reader.enterChunk(cms_skeletalMeshIndicesTag);
	int32 const count = reader.readInt32();
	// Six indices make two triangles; a count of seven throws before any index is read.
	if (count < 0 || count % 3 != 0)
		DataFileError::throwFormatError("%s: index count %d is not a whole number of triangles, path=[%s]", reader.getFileName().getString(), static_cast<int>(count), reader.getCurrentPath().c_str());

	int const numberOfVertices = static_cast<int>(m_positions.size());
	for (int32 i = 0; i < count; ++i)
	{
		if (reader.isAtEndOfChunk())
			DataFileError::throwFormatError("%s: index count %d is more than the chunk holds (%d), path=[%s]", reader.getFileName().getString(), static_cast<int>(count), static_cast<int>(i), reader.getCurrentPath().c_str());
		// In "0002" only the low 16 bits survive, so a stored 65536 becomes 0 and is then checked
		// like any other index.
		uint16 const index = version0002 ? static_cast<uint16>(static_cast<uint32>(reader.readInt32()) & 0xffffu) : reader.readUint16();
		if (index >= numberOfVertices)
			DataFileError::throwFormatError("%s: index %d at %d is not below the vertex count %d, path=[%s]", reader.getFileName().getString(), static_cast<int>(index), static_cast<int>(i), numberOfVertices, reader.getCurrentPath().c_str());
		m_indices.push_back(index);
	}
	reader.exitChunk();
}

// Only the low 8 bits name a mesh bone, so each of the 256 is looked up once per primitive;
// one that is not found warns at every vertex all the same.
int32 SkeletalMesh::BindPosePrimitiveData::resolveBone(DataFileReadInterface & reader, int32 const meshBone, std::map<int32, CrcString> const & boneMap, ResolvedBones & resolved) const
{
	uint32 const lowBits = static_cast<uint32>(meshBone) & 0xffu;
	int32 & bone = resolved[lowBits];
	// Only the marker triggers a lookup. A slot whose lookup already failed is not looked up
	// again, but it still warns below.
	if (bone == cms_skeletalMeshUnresolvedBone)
	{
		// For low bits 0..127 the key equals the low bits, so mesh bone 258 looks up key 2. A key
		// that is not in the map is looked up in the skeleton as the empty name.
		auto const entry = boneMap.find(static_cast<int8>(lowBits));
		bone = m_skeletonTemplate->findBone(entry != boneMap.end() ? entry->second : CrcString::empty);
	}
	if (bone >= 0)
		return bone;
	// The map is searched again here only to name the bone in the warning.
	auto const entry = boneMap.find(static_cast<int8>(lowBits));
	CrcString const & name = entry != boneMap.end() ? entry->second : CrcString::empty;
	WARNING(true, ("Bone [%s] in skm [%s] not found in bound skeleton [%s]", name.getString(), reader.getFileName().getString(), m_skeletonTemplate->getName().getString()));
	// Bone 0 stands in, so the vertex still gets an index inside the skeleton.
	return 0;
}

std::shared_ptr<ShaderTemplate const> SkeletalMesh::BindPosePrimitiveData::getShaderTemplate() const
{
	return m_shaderTemplate;
}

std::vector<Vector> const & SkeletalMesh::BindPosePrimitiveData::getPositions() const
{
	return m_positions;
}

std::vector<SkeletalMesh::BindPosePrimitiveData::TextureCoordinates> const & SkeletalMesh::BindPosePrimitiveData::getTextureCoordinates() const
{
	return m_textureCoordinates;
}

std::vector<PackedArgb> const & SkeletalMesh::BindPosePrimitiveData::getColors() const
{
	return m_colors;
}

std::vector<int32> const & SkeletalMesh::BindPosePrimitiveData::getBoneIndices() const
{
	return m_boneIndices;
}

VertexBufferFormat const & SkeletalMesh::BindPosePrimitiveData::getVertexBufferFormat() const
{
	return m_vertexBufferFormat;
}

int SkeletalMesh::BindPosePrimitiveData::getNumberOfTextureCoordinateSets() const
{
	return m_numberOfTextureCoordinateSets;
}

std::vector<uint16> const & SkeletalMesh::BindPosePrimitiveData::getIndices() const
{
	return m_indices;
}

std::shared_ptr<SkeletonTemplate const> const & SkeletalMesh::BindPosePrimitiveData::getSkeletonTemplate() const
{
	// The primitive holds its own shared reference, so the skeleton template stays alive as long
	// as any primitive is held, even after the mesh is released.
	return m_skeletonTemplate;
}

AxisAlignedBox const & SkeletalMesh::BindPosePrimitiveData::getBox() const
{
	return m_box;
}
