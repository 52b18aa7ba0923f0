/*
 * Loads the shared bone hierarchy of a skeleton file and keeps it in parallel per-bone arrays:
 * names, local bind transforms, object-space bind transforms and parent, child and sibling links.
 * It also keeps the level bone lists, extents and an optional hardpoint map. The constructor reads
 * the whole file through load. Loading runs in a fixed order: bones are read, their order is
 * checked, bind transforms are composed, then levels and optional blocks follow. install binds the
 * "SKEL" tag so the template list builds these from files, and createSkeleton makes per-instance
 * poses that share the template.
 */
#include "shared/skeletalAnimation/SkeletonTemplate.h"

#include "shared/skeletalAnimation/Skeleton.h"
#include "shared/skeletalAnimation/SkeletonTemplateList.h"

#include "shared/appearance/HardpointMap.h"
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/extent/Extent.h"
#include "shared/extent/ExtentFactory.h"
#include "shared/extent/SphereExtent.h"
#include "shared/math/Sphere.h"

#include <string>

namespace SkeletonTemplateNamespace
{
	// Name under which removal is queued on the exit chain.
	char const * const cms_skeletonClassName = "SkeletonTemplate";
	Tag const cms_skeletonVersion0003 = makeTag("0003");
	Tag const cms_skeletonSourceTag = makeTag("SRC ");
	Tag const cms_skeletonDataTag = makeTag("DATA");
	Tag const cms_skeletonBonesTag = makeTag("BNES");
	Tag const cms_skeletonBoneTag = makeTag("BONE");
	Tag const cms_skeletonLevelsTag = makeTag("LODS");
	Tag const cms_skeletonLevelTag = makeTag("LOD_");
	Tag const cms_skeletonRenderExtentTag = makeTag("EXTE");
	Tag const cms_skeletonCollisionExtentTag = makeTag("COLE");
	Tag const cms_skeletonOcclusionExtentTag = makeTag("OCCE");
	Tag const cms_skeletonHardpointsTag = makeTag("HPMA");
	Tag const cms_skeletonSimulationTag = makeTag("BSIM");

	// The extent inside an optional wrapping form, or the one given when the form is absent.
	std::shared_ptr<Extent const> readOptionalSkeletonExtent(DataFileReadInterface & reader, Tag const tag, std::shared_ptr<Extent const> const & current)
	{
		// Optional blocks are found only by peeking at the current tag, so an absent form leaves
		// the current value unchanged.
		if (reader.getCurrentTag() != tag)
			return current;
		reader.enterForm(tag);
		std::shared_ptr<Extent const> const extent = ExtentFactory::create(reader);
		reader.exitForm();
		return extent;
	}
}

using namespace SkeletonTemplateNamespace;

Tag const SkeletonTemplate::cms_tag = makeTag("SKEL");

void SkeletonTemplate::install()
{
	// Goes through SkeletonTemplateList, whose accessor is fatal before its install, so the list
	// must be installed first.
	SkeletonTemplateList::assignBinding(cms_tag, create);
	ExitChain::add(&SkeletonTemplate::remove, cms_skeletonClassName);
}

void SkeletonTemplate::remove()
{
	SkeletonTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<SkeletonTemplate> SkeletonTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	// make_shared gives the template shared ownership from the start, which createSkeleton relies
	// on through shared_from_this.
	return std::make_shared<SkeletonTemplate>(fileName, reader);
}

SkeletonTemplate::SkeletonTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	FileResource(fileName),
	m_boneNames(),
	m_localBindTransforms(),
	m_bindTransforms(),
	m_parentIndices(),
	m_firstChildIndices(),
	m_nextSiblingIndices(),
	m_bonesByLevel(),
	m_renderExtent(),
	m_collisionExtent(),
	m_occlusionExtent(),
	m_hardpointMap(),
	m_masterNode(false)
{
	// Loading inside the constructor means a format error thrown while reading leaves the
	// constructor, and no template is made.
	load(reader);
}

SkeletonTemplate::~SkeletonTemplate() = default;

void SkeletonTemplate::load(DataFileReadInterface & reader)
{
	// Stops a second load from appending bones onto arrays that are already filled.
	FATAL(!m_boneNames.empty(), ("Loading a into a populated SkeletonTemplate from file [%s]", reader.getFileName().getString()));

	reader.enterForm(cms_tag);
	// Any version other than 0003 is reported, and the next call still enters the form as 0003.
	if (reader.getCurrentTag() != cms_skeletonVersion0003)
		DataFileUtilities::reportUnknownVersionTag(reader);
	loadVersion0003(reader);
	reader.exitForm();

	// Runs after reading because readOptionalSkeletonExtent keeps the current value, which is
	// null, when "EXTE" is absent.
	if (!m_renderExtent)
		m_renderExtent = std::make_shared<SphereExtent const>(Sphere(Vector::zero, 1.0f));
}

void SkeletonTemplate::loadVersion0003(DataFileReadInterface & reader)
{
	reader.enterForm(cms_skeletonVersion0003);

	// The source chunk is optional; when it is present it is skipped unread.
	if (reader.enterChunk(cms_skeletonSourceTag, true))
		reader.exitChunkSkipping();

	reader.enterChunk(cms_skeletonDataTag);
	// Any nonzero byte counts as a master node.
	m_masterNode = reader.readInt8() != 0;
	reader.exitChunk();

	loadBones(reader);
	// Must come before computeBindTransforms, whose walk up the parents would index past the
	// arrays or never end on a bad parent index.
	checkBoneOrder(reader);
	computeBindTransforms();
	loadLevels(reader);

	// Each optional block is tested against the current tag in turn. So they are only read in the
	// order render, collision, occlusion, hardpoints, simulation.
	m_renderExtent = readOptionalSkeletonExtent(reader, cms_skeletonRenderExtentTag, m_renderExtent);
	m_collisionExtent = readOptionalSkeletonExtent(reader, cms_skeletonCollisionExtentTag, m_collisionExtent);
	m_occlusionExtent = readOptionalSkeletonExtent(reader, cms_skeletonOcclusionExtentTag, m_occlusionExtent);
	if (reader.getCurrentTag() == cms_skeletonHardpointsTag)
	{
		reader.enterForm(cms_skeletonHardpointsTag);
		m_hardpointMap = HardpointMap::create(reader);
		reader.exitForm();
	}
	if (reader.getCurrentTag() == cms_skeletonSimulationTag)
		reader.skipCurrentBlock();

	reader.exitForm();
}

void SkeletonTemplate::loadBones(DataFileReadInterface & reader)
{
	reader.enterForm(cms_skeletonBonesTag);
	// The first tag other than "BONE" ends the bone list. Every array grows by one per bone, so an
	// index means the same bone in each array.
	while (reader.getCurrentTag() == cms_skeletonBoneTag)
	{
		reader.enterChunk(cms_skeletonBoneTag);
		std::string name;
		reader.readString(name);
		StringUtilities::toLower(name);
		int32 const parent = reader.readInt32();
		int32 const firstChild = reader.readInt32();
		int32 const nextSibling = reader.readInt32();
		Transform const localBind = DataFileUtilities::readTransformAsPositionAndRotation(reader);
		reader.exitChunk();

		m_localBindTransforms.push_back(localBind);
		m_parentIndices.push_back(parent);
		m_firstChildIndices.push_back(firstChild);
		m_nextSiblingIndices.push_back(nextSibling);
		m_boneNames.emplace_back(name);
	}
	reader.exitForm();
}

// Posing walks the parents forward by index and debug drawing the children and siblings:
// a link outside the bones would read past them, and a parent after its child would loop.
void SkeletonTemplate::checkBoneOrder(DataFileReadInterface & reader) const
{
	int const count = getNumberOfBones();
	for (int bone = 0; bone < count; ++bone)
	{
		int32 const parent = m_parentIndices[static_cast<size_t>(bone)];
		// Example with three bones: parents {-1, 0, 0} pass, while parents {-1, 2, 1} fail at bone
		// 1, because 2 is not below 1.
		bool const parentInOrder = bone == 0 ? parent == -1 : parent >= 0 && parent < bone;
		if (!parentInOrder)
			DataFileError::throwFormatError("%s: bone %d [%s] has parent %d, which does not come before it, path=[%s]", reader.getFileName().getString(), bone, m_boneNames[static_cast<size_t>(bone)].getString(), static_cast<int>(parent), reader.getCurrentPath().c_str());
		// -1 means no link. Any index from 0 to count - 1 passes; only the range is checked, not
		// the order.
		for (int32 const link : {m_firstChildIndices[static_cast<size_t>(bone)], m_nextSiblingIndices[static_cast<size_t>(bone)]})
			if (link < -1 || link >= count)
				DataFileError::throwFormatError("%s: bone %d [%s] links bone %d, outside the %d bones, path=[%s]", reader.getFileName().getString(), bone, m_boneNames[static_cast<size_t>(bone)].getString(), static_cast<int>(link), count, reader.getCurrentPath().c_str());
	}
}

void SkeletonTemplate::computeBindTransforms()
{
	size_t const count = m_localBindTransforms.size();
	m_bindTransforms.reserve(count);
	for (size_t bone = 0; bone < count; ++bone)
	{
		Transform transform = m_localBindTransforms[bone];
		// Premultiplies each ancestor's local bind transform while walking up. For bone 2 with
		// parent 1 and grandparent 0 the result is L0 * (L1 * L2). The walk stops at the root's -1
		// parent, which checkBoneOrder guarantees is reached.
		for (int32 parent = m_parentIndices[bone]; parent != -1; parent = m_parentIndices[static_cast<size_t>(parent)])
			transform = m_localBindTransforms[static_cast<size_t>(parent)].multiply(transform);
		m_bindTransforms.push_back(transform);
	}
}

void SkeletonTemplate::loadLevels(DataFileReadInterface & reader)
{
	// operator[] creates level 0, and it is filled before the file's levels are read, so it exists
	// even with no "LOD_" chunks; with zero bones it is empty.
	std::vector<int32> & everyBone = m_bonesByLevel[0];
	for (int32 bone = 0; bone < getNumberOfBones(); ++bone)
		everyBone.push_back(bone);

	reader.enterForm(cms_skeletonLevelsTag);
	int32 level = 1;
	while (reader.getCurrentTag() == cms_skeletonLevelTag)
	{
		reader.enterChunk(cms_skeletonLevelTag);
		// Levels are numbered by chunk order from 1. Indices are read as int16, widened, and not
		// checked against the bone count.
		std::vector<int32> & bones = m_bonesByLevel[level++];
		// An empty chunk gives an empty level.
		while (!reader.isAtEndOfChunk())
			bones.push_back(reader.readInt16());
		reader.exitChunk();
	}
	reader.exitForm();
}

int SkeletonTemplate::getNumberOfBones() const
{
	return static_cast<int>(m_boneNames.size());
}

bool SkeletonTemplate::isValidBoneIndex(int const index) const
{
	return index >= 0 && index < getNumberOfBones();
}

CrcString const & SkeletonTemplate::getBoneName(int const index) const
{
	return m_boneNames[static_cast<size_t>(index)];
}

int SkeletonTemplate::getParentIndex(int const index) const
{
	return m_parentIndices[static_cast<size_t>(index)];
}

int SkeletonTemplate::getFirstChildIndex(int const index) const
{
	return m_firstChildIndices[static_cast<size_t>(index)];
}

int SkeletonTemplate::getNextSiblingIndex(int const index) const
{
	return m_nextSiblingIndices[static_cast<size_t>(index)];
}

std::vector<int32> const & SkeletonTemplate::getParentIndices() const
{
	return m_parentIndices;
}

std::vector<Transform> const & SkeletonTemplate::getLocalBindTransforms() const
{
	return m_localBindTransforms;
}

Transform const & SkeletonTemplate::getBindTransform(int const index) const
{
	return m_bindTransforms[static_cast<size_t>(index)];
}

std::vector<Transform> const & SkeletonTemplate::getBindTransforms() const
{
	return m_bindTransforms;
}

int SkeletonTemplate::findBone(CrcString const & name) const
{
	// Linear scan, so with repeated names the lowest index wins.
	for (size_t bone = 0; bone < m_boneNames.size(); ++bone)
		if (m_boneNames[bone] == name)
			return static_cast<int>(bone);
	return -1;
}

SkeletonTemplate::BonesByLevel const & SkeletonTemplate::getBonesByLevel() const
{
	return m_bonesByLevel;
}

std::shared_ptr<Extent const> const & SkeletonTemplate::getRenderExtent() const
{
	return m_renderExtent;
}

std::shared_ptr<Extent const> const & SkeletonTemplate::getCollisionExtent() const
{
	return m_collisionExtent;
}

std::shared_ptr<Extent const> const & SkeletonTemplate::getOcclusionExtent() const
{
	return m_occlusionExtent;
}

std::shared_ptr<HardpointMap> const & SkeletonTemplate::getHardpointMap() const
{
	return m_hardpointMap;
}

bool SkeletonTemplate::isMasterNode() const
{
	return m_masterNode;
}

std::shared_ptr<Skeleton> SkeletonTemplate::createSkeleton() const
{
	// The pointer from shared_from_this is cast down to this template's type. The new skeleton
	// holds it, which keeps the template alive for as long as the skeleton lives.
	return std::make_shared<Skeleton>(std::static_pointer_cast<SkeletonTemplate const>(shared_from_this()));
}
