#ifndef INCLUDED_SkeletalMesh_H
#define INCLUDED_SkeletalMesh_H

#include "shared/core/CrcString.h"
#include "shared/graphics/VertexBufferFormat.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Vector.h"
#include "shared/resource/FileResource.h"

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class DataFileReadInterface;
class ShaderTemplate;
class SkeletonTemplate;

// The skinned geometry of a ".skm" file, fetched through SkeletalMeshList: primitives whose
// every vertex follows one bone of the skeleton template the file names.
//
//   FORM "SMSH" > FORM "0005" or "0006":
//     CHUNK "SRC "  optional: string, the source name
//     CHUNK "BMAP"  string skeleton template; "0005": int16 count, then {int16 mesh bone
//                   index, string name (lower-cased)}, the first of an index standing;
//                   "0006": int8 count, then names to the chunk's end, mesh bone 0, 1, ...
//     "0005": CHUNK "NUMP" int32 primitive count, then that many FORM "PRIM";
//     "0006": FORM "PRIM" to the end of the form
//   FORM "PRIM" > FORM "0002" or "0003":
//     CHUNK "SHDR"  string, the shader template
//     FORM "VBF "   the vertex format
//     CHUNK "VRTX"  int32 count, then per vertex where the format has them: position,
//                   three discarded vectors (0x4, 0x8, normal), colour uint32, each set's
//                   coordinates (u and v kept, the last set standing), then the bone:
//                   "0002" int8 count of {int32 mesh bone, float weight}, the last standing;
//                   "0003" one int8 mesh bone
//     CHUNK "INDX"  int32 count, then int32 ("0002", low 16 bits kept) or uint16 indices
//
// A mesh bone is resolved by its low 8 bits, as a signed value, through the bone map to a
// name and by the name to a bone of the skeleton (bone 0, with a warning, when either is
// missing). Positions are stored in the local space of their bone's bind pose; the primitive
// boxes keep them as read. The stored format lacks the three discarded vectors.
//
// A negative vertex or index count, a count larger than the chunk holds, an index at or
// beyond the vertex count and an index count that is no multiple of three are format errors
// naming the file. When the skeleton named is missing (the list gave its default file in its
// place) the mesh keeps no primitive.
class SkeletalMesh : public FileResource
{
public:
	class BindPosePrimitiveData;

	// The most vertices a primitive may have: its indices are 16 bits.
	static int const cms_maximumNumberOfVertices = 65535;

	// Reads the file by its name.
	explicit SkeletalMesh(CrcString const & fileName);
	~SkeletalMesh() override;

	CrcString const & getSourceName() const;
	std::shared_ptr<SkeletonTemplate const> const & getSkeletonTemplate() const;
	int getNumberOfPrimitives() const;
	// Fatal for an index outside the primitives.
	std::shared_ptr<BindPosePrimitiveData const> getPrimitive(int index) const;
	AxisAlignedBox const & getBoxExtent() const;

	// Warns at the first bone of the named skeleton that the mesh's own skeleton lacks,
	// unless the two are the same template.
	void verifySkeleton(CrcString const & skeletonTemplateName, CrcString const & appearanceTemplateName) const;

private:
	typedef std::map<int32, CrcString> BoneMap;

	void load(DataFileReadInterface & reader);
	void loadVersion(DataFileReadInterface & reader, bool version0005);
	void loadBoneMap(DataFileReadInterface & reader, bool version0005, BoneMap & boneMap);

	CrcString m_sourceName;
	std::shared_ptr<SkeletonTemplate const> m_skeletonTemplate;
	std::vector<std::shared_ptr<BindPosePrimitiveData const>> m_primitives;
	AxisAlignedBox m_boxExtent;
};

// One primitive in its bind pose, read-only once loaded.
class SkeletalMesh::BindPosePrimitiveData
{
public:
	typedef std::pair<float, float> TextureCoordinates;

	// Reads one "PRIM" form with the mesh's skeleton and bone map.
	BindPosePrimitiveData(DataFileReadInterface & reader, std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate, std::map<int32, CrcString> const & boneMap);
	~BindPosePrimitiveData();
	BindPosePrimitiveData(BindPosePrimitiveData const &) = delete;
	BindPosePrimitiveData & operator=(BindPosePrimitiveData const &) = delete;

	std::shared_ptr<ShaderTemplate const> getShaderTemplate() const;
	std::vector<Vector> const & getPositions() const;
	std::vector<TextureCoordinates> const & getTextureCoordinates() const;
	std::vector<PackedArgb> const & getColors() const;
	// Indices of the bound skeleton's bones, as wide as any skeleton needs.
	std::vector<int32> const & getBoneIndices() const;
	VertexBufferFormat const & getVertexBufferFormat() const;
	int getNumberOfTextureCoordinateSets() const;
	std::vector<uint16> const & getIndices() const;
	std::shared_ptr<SkeletonTemplate const> const & getSkeletonTemplate() const;
	// The positions as read, before they were made bone-local.
	AxisAlignedBox const & getBox() const;

private:
	void loadVersion(DataFileReadInterface & reader, bool version0002, std::map<int32, CrcString> const & boneMap);
	void loadVertices(DataFileReadInterface & reader, bool version0002, std::map<int32, CrcString> const & boneMap);
	void loadIndices(DataFileReadInterface & reader, bool version0002);
	// Skeleton bones by the low 8 bits of mesh bones, filled as they are looked up.
	typedef std::array<int32, 256> ResolvedBones;

	int32 resolveBone(DataFileReadInterface & reader, int32 meshBone, std::map<int32, CrcString> const & boneMap, ResolvedBones & resolved) const;

	std::shared_ptr<ShaderTemplate const> m_shaderTemplate;
	std::vector<Vector> m_positions;
	std::vector<TextureCoordinates> m_textureCoordinates;
	std::vector<PackedArgb> m_colors;
	std::vector<int32> m_boneIndices;
	VertexBufferFormat m_vertexBufferFormat;
	int32 m_numberOfTextureCoordinateSets;
	std::vector<uint16> m_indices;
	std::shared_ptr<SkeletonTemplate const> m_skeletonTemplate;
	AxisAlignedBox m_box;
};

#endif
