#ifndef INCLUDED_SkeletonTemplate_H
#define INCLUDED_SkeletonTemplate_H

#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"
#include "shared/math/Transform.h"
#include "shared/resource/FileResource.h"

#include <map>
#include <memory>
#include <vector>

class DataFileReadInterface;
class Extent;
class HardpointMap;
class Skeleton;

// The shared bone hierarchy of a ".skt" file, fetched through SkeletonTemplateList:
//
//   FORM "SKEL" > FORM "0003":
//     CHUNK "SRC "  optional, skipped
//     CHUNK "DATA"  int8 master node flag
//     FORM "BNES"   CHUNK "BONE" per bone: string name, int32 parent, first child and next
//                   sibling, three floats position, four floats quaternion x, y, z, w
//     FORM "LODS"   CHUNK "LOD_" per level from 1: int16 bone indices to the chunk's end
//     FORM "EXTE", "COLE", "OCCE"  optional, one extent form each (render, collision, occlusion)
//     FORM "HPMA"   optional, a hardpoint map form "HPMP" inside
//     FORM "BSIM"   optional, skipped
//
// Names are lower-cased. Bone 0 is the root and every other bone's parent comes before it;
// a file that breaks that order, or links a child or sibling outside the bones, is a format
// error naming the file (posing walks the parents by index). Without "EXTE" the render
// extent is the unit sphere at the origin.
class SkeletonTemplate : public FileResource
{
public:
	typedef std::map<int32, std::vector<int32>> BonesByLevel;

	static Tag const cms_tag;

	// Binds "SKEL" on the skeleton template list; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<SkeletonTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	SkeletonTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~SkeletonTemplate() override;

	// Reads the form "SKEL" at the reader; fatal when the template already has bones.
	void load(DataFileReadInterface & reader);

	int getNumberOfBones() const;
	bool isValidBoneIndex(int index) const;
	CrcString const & getBoneName(int index) const;
	// No range checks.
	int getParentIndex(int index) const;
	int getFirstChildIndex(int index) const;
	int getNextSiblingIndex(int index) const;
	std::vector<int32> const & getParentIndices() const;
	std::vector<Transform> const & getLocalBindTransforms() const;
	// In the skeleton's object space.
	Transform const & getBindTransform(int index) const;
	std::vector<Transform> const & getBindTransforms() const;
	// The first bone of the name, or -1.
	int findBone(CrcString const & name) const;
	// Level 0 holds every bone; the file's levels follow.
	BonesByLevel const & getBonesByLevel() const;

	std::shared_ptr<Extent const> const & getRenderExtent() const;
	std::shared_ptr<Extent const> const & getCollisionExtent() const;
	std::shared_ptr<Extent const> const & getOcclusionExtent() const;
	std::shared_ptr<HardpointMap> const & getHardpointMap() const;
	bool isMasterNode() const;

	std::shared_ptr<Skeleton> createSkeleton() const;

private:
	static void remove();
	void loadVersion0003(DataFileReadInterface & reader);
	void loadBones(DataFileReadInterface & reader);
	void checkBoneOrder(DataFileReadInterface & reader) const;
	void computeBindTransforms();
	void loadLevels(DataFileReadInterface & reader);

	std::vector<CrcString> m_boneNames;
	std::vector<Transform> m_localBindTransforms;
	std::vector<Transform> m_bindTransforms;
	std::vector<int32> m_parentIndices;
	std::vector<int32> m_firstChildIndices;
	std::vector<int32> m_nextSiblingIndices;
	BonesByLevel m_bonesByLevel;
	std::shared_ptr<Extent const> m_renderExtent;
	std::shared_ptr<Extent const> m_collisionExtent;
	std::shared_ptr<Extent const> m_occlusionExtent;
	std::shared_ptr<HardpointMap> m_hardpointMap;
	bool m_masterNode;
};

#endif
