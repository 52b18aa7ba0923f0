/*
 * Loads KANI keyframe animation files against the skeleton they name and hands out
 * KeyframeSkeletalAnimation players for them. create makes a template and loads it. load reads the
 * DATA chunk first, with the skeleton name, the file's bone table and the master-node flag. It
 * then reads each KFRM chunk into one whole pose and the frame table, and in version 0006 the EVNT
 * chunks after them. The frame table gives, per frame, the index of its keyframe or -1. After
 * loading, the bone table maps the skeleton's bone names to the skeleton indices that also index
 * each pose.
 */
#include "shared/skeletalAnimation/KeyframeSkeletalAnimationTemplate.h"

#include "shared/skeletalAnimation/KeyframeSkeletalAnimation.h"
#include "shared/skeletalAnimation/SkeletalAnimationTemplateList.h"
#include "shared/skeletalAnimation/SkeletonTemplate.h"
#include "shared/skeletalAnimation/SkeletonTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/math/Quaternion.h"

#include <algorithm>
#include <string>

namespace KeyframeSkeletalAnimationTemplateNamespace
{
	char const * const cms_keyframeClassName = "KeyframeSkeletalAnimationTemplate";
	Tag const cms_keyframeVersion0005 = makeTag("0005");
	Tag const cms_keyframeVersion0006 = makeTag("0006");
	Tag const cms_keyframeSourceTag = makeTag("SRC ");
	Tag const cms_keyframeDataTag = makeTag("DATA");
	Tag const cms_keyframeFrameTag = makeTag("KFRM");
	Tag const cms_keyframeEventsTag = makeTag("EVNT");

	// Key types in a KFRM chunk: version 0005 accepts all four, while version 0006 stops at
	// rotation and keeps its events in separate EVNT chunks.
	enum KeyframeKeyType
	{
		KKT_full,
		KKT_translation,
		KKT_rotation,
		KKT_events
	};

	// The shared empty list that getEvents returns for frames without events.
	KeyframeSkeletalAnimationTemplate::EventNames const cms_keyframeNoEvents;
	CrcString const cms_keyframeNoBoneName;

	bool compareKeyframeBoneEntries(KeyframeSkeletalAnimationTemplate::BoneEntry const & lhs, KeyframeSkeletalAnimationTemplate::BoneEntry const & rhs)
	{
		return lhs.first < rhs.first;
	}
}

using namespace KeyframeSkeletalAnimationTemplateNamespace;

Tag const KeyframeSkeletalAnimationTemplate::cms_tag = makeTag("KANI");

void KeyframeSkeletalAnimationTemplate::install()
{
	SkeletalAnimationTemplateList::assignBinding(cms_tag, create);
	ExitChain::add(&KeyframeSkeletalAnimationTemplate::remove, cms_keyframeClassName);
}

void KeyframeSkeletalAnimationTemplate::remove()
{
	SkeletalAnimationTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<SkeletalAnimationTemplate> KeyframeSkeletalAnimationTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	// Made through make_shared so that the shared_from_this in createAnimation has an owner.
	std::shared_ptr<KeyframeSkeletalAnimationTemplate> const animationTemplate = std::make_shared<KeyframeSkeletalAnimationTemplate>(fileName);
	animationTemplate->load(reader);
	return animationTemplate;
}

KeyframeSkeletalAnimationTemplate::KeyframeSkeletalAnimationTemplate(CrcString const & fileName) :
	SkeletalAnimationTemplate(fileName),
	m_keyframes(),
	m_frameTable(),
	m_eventsByFrame(),
	m_boneTable(),
	m_skeletonTemplateName(),
	m_skeletonTemplate(),
	m_masterNode(false)
{
}

KeyframeSkeletalAnimationTemplate::~KeyframeSkeletalAnimationTemplate() = default;

void KeyframeSkeletalAnimationTemplate::load(DataFileReadInterface & reader)
{
	// A template loads only once; loading into one that already has keyframes is fatal.
	FATAL(!m_keyframes.empty(), ("Loading a into a populated KeyframeSkeletalAnimationTemplate from file [%s]", reader.getFileName().getString()));

	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	if (version != cms_keyframeVersion0005 && version != cms_keyframeVersion0006)
		DataFileUtilities::reportUnknownVersionTag(reader);
	// Any version but 0005 is read with the 0006 layout.
	loadVersion(reader, version);
	reader.exitForm();
}

void KeyframeSkeletalAnimationTemplate::loadVersion(DataFileReadInterface & reader, Tag const version)
{
	bool const version0005 = version == cms_keyframeVersion0005;
	char const * const loaderName = version0005 ? "load_0005" : "load_0006";

	reader.enterForm(version);
	// The source name chunk is optional.
	if (reader.enterChunk(cms_keyframeSourceTag, true))
	{
		CrcString sourceName;
		reader.readString(sourceName);
		setSourceName(sourceName);
		reader.exitChunk();
	}

	readData(reader);

	size_t const numberOfBones = static_cast<size_t>(m_skeletonTemplate->getNumberOfBones());
	// runningPose holds each bone's latest full key, so translation-only and rotation-only keys
	// keep the other half. currentKeyframe is not reset between frames, so a bone without a key in
	// a frame keeps its previous value.
	Keyframe runningPose(numberOfBones, Transform::identity);
	Keyframe currentKeyframe(numberOfBones, Transform::identity);
	// Marks the bones keyed in frame 0. After the keyframes are read, every other bone is set to
	// identity in all keyframes, so a bone first keyed at frame 5 loses those keys.
	std::vector<bool> keyedInFrameZero(numberOfBones, false);
	int previousFrame = -1;
	bool mismatch = false;

	while (reader.getCurrentTag() == cms_keyframeFrameTag)
		readKeyframe(reader, version0005, loaderName, previousFrame, runningPose, currentKeyframe, keyedInFrameZero, mismatch);

	if (!version0005)
		while (reader.getCurrentTag() == cms_keyframeEventsTag)
		{
			reader.enterChunk(cms_keyframeEventsTag);
			// Chunks for the same frame add to one list here, unlike in 0005, where the first list
			// of a frame stands.
			EventNames & names = m_eventsByFrame[reader.readInt16()];
			while (!reader.isAtEndOfChunk())
			{
				CrcString name;
				reader.readString(name);
				names.push_back(name);
			}
			reader.exitChunk();
		}

	// A bone without a key in frame 0 stays where the skeleton puts it.
	for (size_t bone = 0; bone < numberOfBones; ++bone)
		if (!keyedInFrameZero[bone])
			for (Keyframe & keyframe : m_keyframes)
				keyframe[bone] = Transform::identity;

	// From here on the keyframes are indexed by the skeleton's bones.
	m_boneTable.clear();
	// Until here the table held the file's names and indices, which resolveBone needs while keys
	// are read. Rebuilt from the skeleton, it makes getBoneIndex return skeleton indices, which
	// are the keyframe slots.
	for (size_t bone = 0; bone < numberOfBones; ++bone)
		m_boneTable.emplace_back(m_skeletonTemplate->getBoneName(static_cast<int>(bone)), static_cast<int32>(bone));
	std::sort(m_boneTable.begin(), m_boneTable.end(), compareKeyframeBoneEntries);

	reader.exitForm();

	// One warning for the whole file when any bone was found by name rather than by index.
	WARNING(mismatch, ("KeyframeSkeletalAnimationTemplate::%s animation %s does not match skeleton %s", loaderName, getFileName().getString(), m_skeletonTemplateName.getString()));
}

void KeyframeSkeletalAnimationTemplate::readData(DataFileReadInterface & reader)
{
	reader.enterChunk(cms_keyframeDataTag);
	reader.readString(m_skeletonTemplateName);
	// The skeleton is fetched before the keys, since its bone count sizes every pose and its bind
	// transforms convert each key.
	m_skeletonTemplate = SkeletonTemplateList::fetch(m_skeletonTemplateName);
	int const count = reader.readInt16();
	for (int entry = 0; entry < count; ++entry)
	{
		int32 const boneIndex = reader.readInt16();
		std::string name;
		reader.readString(name);
		StringUtilities::toLower(name);
		m_boneTable.emplace_back(CrcString(name), boneIndex);
	}
	// Sorted so that getBoneIndex can binary-search it; getBoneName scans it and needs no order.
	std::sort(m_boneTable.begin(), m_boneTable.end(), compareKeyframeBoneEntries);
	m_masterNode = reader.readInt8() != 0;
	reader.exitChunk();
}

void KeyframeSkeletalAnimationTemplate::readKeyframe(DataFileReadInterface & reader, bool const version0005, char const * const loaderName, int & previousFrame, Keyframe & runningPose, Keyframe & currentKeyframe, std::vector<bool> & keyedInFrameZero, bool & mismatch)
{
	reader.enterChunk(cms_keyframeFrameTag);
	int const frame = reader.readInt16();
	// Version 0005 carries one extra transform per keyframe, which is read and dropped.
	if (version0005)
		static_cast<void>(DataFileUtilities::readTransformAsPositionAndRotation(reader));

	// Frames skipped since the previous keyframe get -1: after frame 2, a keyframe at 6 adds -1
	// for frames 3, 4 and 5, then its own index. A frame not above the previous one adds no gap
	// and is still appended.
	size_t const gap = frame > previousFrame + 1 ? static_cast<size_t>(frame - previousFrame - 1) : 0u;
	// Checked before anything grows, counting the pose about to be added.
	checkKeyframeBytes(reader, m_frameTable.size() + gap + 1);
	m_frameTable.insert(m_frameTable.end(), gap, -1);

	uint8 const lastType = version0005 ? KKT_events : KKT_rotation;
	std::vector<Transform> const & bindTransforms = m_skeletonTemplate->getLocalBindTransforms();
	while (!reader.isAtEndOfChunk())
	{
		uint8 const type = static_cast<uint8>(reader.readInt8());
		FATAL(type > lastType, ("not in the right form"));

		if (type == KKT_events)
		{
			EventNames names;
			int const count = reader.readInt8();
			for (int name = 0; name < count; ++name)
			{
				CrcString eventName;
				reader.readString(eventName);
				names.push_back(eventName);
			}
			// The first list of a frame stands.
			m_eventsByFrame.emplace(frame, names);
			continue;
		}

		int const fileBoneIndex = reader.readInt16();
		Transform key;
		Vector position;
		Quaternion rotation;
		if (type == KKT_full)
			key = DataFileUtilities::readTransformAsPositionAndRotation(reader);
		else if (type == KKT_translation)
			position = DataFileUtilities::readVector(reader);
		else
			rotation = DataFileUtilities::readQuaternion(reader);

		// A key for a bone the skeleton lacks is read and skipped.
		int const bone = resolveBone(fileBoneIndex, loaderName, mismatch);
		if (bone < 0)
			continue;
		size_t const index = static_cast<size_t>(bone);

		// Partial keys take the missing half from the bone's running pose, which starts at
		// identity.
		if (type == KKT_translation)
		{
			key = runningPose[index];
			key.setPosition(position);
		}
		else if (type == KKT_rotation)
			key = Transform(runningPose[index].getPosition(), rotation);
		runningPose[index] = key;

		if (frame == 0)
			keyedInFrameZero[index] = true;
		// Stored relative to the skeleton's local bind transform, which evaluate applies again.
		currentKeyframe[index] = bindTransforms[index].multiplyInverse(key);
	}

	// Every keyframe is a full pose copy, and the frame table's last entry is always a keyframe.
	m_keyframes.push_back(currentKeyframe);
	m_frameTable.push_back(static_cast<int32>(m_keyframes.size() - 1));
	previousFrame = frame;
	reader.exitChunk();
}

int KeyframeSkeletalAnimationTemplate::resolveBone(int const fileBoneIndex, char const * const loaderName, bool & mismatch) const
{
	// Takes the file index as it is when the skeleton has it under the same name. Otherwise it
	// flags a mismatch and looks the file's name up in the skeleton, giving -1 with a warning when
	// either step fails.
	if (!m_skeletonTemplate->isValidBoneIndex(fileBoneIndex))
	{
		WARNING(true, ("KeyframeSkeletalAnimationTemplate::%s boneIndex %d from animation %s was not found in skeleton %s.", loaderName, fileBoneIndex, getFileName().getString(), m_skeletonTemplateName.getString()));
		return -1;
	}
	// A file index missing from the file's own bone table is fatal in getBoneName.
	CrcString const & name = getBoneName(fileBoneIndex);
	if (name == m_skeletonTemplate->getBoneName(fileBoneIndex))
		return fileBoneIndex;

	mismatch = true;
	int const bone = m_skeletonTemplate->findBone(name);
	if (!m_skeletonTemplate->isValidBoneIndex(bone))
	{
		WARNING(true, ("KeyframeSkeletalAnimationTemplate::%s bone %s from animation %s was not found in skeleton %s.", loaderName, name.getString(), getFileName().getString(), m_skeletonTemplateName.getString()));
		return -1;
	}
	return bone;
}

// Each keyframe is a whole pose: a file of many empty keyframes over a large skeleton would
// otherwise multiply its size by the bone count.
void KeyframeSkeletalAnimationTemplate::checkKeyframeBytes(DataFileReadInterface & reader, size_t const frameTableSize) const
{
	// With B bones and K keyframes so far, the estimate is K + 1 poses of B transforms plus the
	// frame table's int32 entries. Past the limit, loading fails with a format error.
	size_t const poseBytes = static_cast<size_t>(m_skeletonTemplate->getNumberOfBones()) * sizeof(Transform);
	size_t const bytes = (m_keyframes.size() + 1) * poseBytes + frameTableSize * sizeof(int32);
	if (bytes > cms_maximumKeyframeBytes)
		DataFileError::throwFormatError("%s: the keyframes would take more than %u bytes, path=[%s]", reader.getFileName().getString(), static_cast<unsigned>(cms_maximumKeyframeBytes), reader.getCurrentPath().c_str());
}

void KeyframeSkeletalAnimationTemplate::validate() const
{
	// Warns when the animation and the skeleton disagree on the master node; with no skeleton,
	// neither warning fires.
	bool const skeletonMasterNode = m_skeletonTemplate && m_skeletonTemplate->isMasterNode();
	WARNING(!m_masterNode && skeletonMasterNode, ("KeyframeSkeletalAnimationTemplate::validate(%s): skeleton [%s] was exported using a master node, but the animation did not.  These MUST match!", getName().getString(), m_skeletonTemplateName.getString()));
	WARNING(m_masterNode && m_skeletonTemplate && !skeletonMasterNode, ("KeyframeSkeletalAnimationTemplate::validate(%s): skeleton [%s] was NOT exported using a master node, but the animation was.  These MUST match!", getName().getString(), m_skeletonTemplateName.getString()));
}

std::shared_ptr<SkeletalAnimation> KeyframeSkeletalAnimationTemplate::createAnimation(std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate, std::shared_ptr<SkeletalBoneMask const> const & boneMask, int const priority, bool const additive, bool const rotationOnly, bool const movement, bool const showShadowBlob, bool const looping) const
{
	// The player holds a shared pointer to this template, which keeps the template alive while it
	// plays.
	std::shared_ptr<KeyframeSkeletalAnimationTemplate const> const self = std::static_pointer_cast<KeyframeSkeletalAnimationTemplate const>(shared_from_this());
	return std::make_shared<KeyframeSkeletalAnimation>(self, skeletonTemplate, boneMask, priority, additive, rotationOnly, movement, showShadowBlob, looping);
}

int KeyframeSkeletalAnimationTemplate::getNumberOfFrames() const
{
	// The frame table's size, gaps included: keyframes at frames 0 and 9 make 10 frames.
	return static_cast<int>(m_frameTable.size());
}

std::vector<int32> const & KeyframeSkeletalAnimationTemplate::getFrameTable() const
{
	return m_frameTable;
}

std::vector<KeyframeSkeletalAnimationTemplate::Keyframe> const & KeyframeSkeletalAnimationTemplate::getKeyframes() const
{
	return m_keyframes;
}

KeyframeSkeletalAnimationTemplate::EventNames const & KeyframeSkeletalAnimationTemplate::getEvents(int const frame) const
{
	auto const events = m_eventsByFrame.find(frame);
	return events == m_eventsByFrame.end() ? cms_keyframeNoEvents : events->second;
}

std::map<int32, KeyframeSkeletalAnimationTemplate::EventNames> const & KeyframeSkeletalAnimationTemplate::getEventsByFrame() const
{
	return m_eventsByFrame;
}

// By the CRC alone: names are hashed once, and the table is sorted CRC first.
int KeyframeSkeletalAnimationTemplate::getBoneIndex(CrcString const & name) const
{
	uint32 const crc = name.getCrc();
	auto const entry = std::lower_bound(m_boneTable.begin(), m_boneTable.end(), crc, [](BoneEntry const & lhs, uint32 const value) {
		return lhs.first.getCrc() < value;
	});
	return entry != m_boneTable.end() && entry->first.getCrc() == crc ? entry->second : -1;
}

CrcString const & KeyframeSkeletalAnimationTemplate::getBoneName(int const index) const
{
	// A linear scan by index; after loading, the indices are the skeleton's.
	for (BoneEntry const & entry : m_boneTable)
		if (entry.second == index)
			return entry.first;
	FATAL(true, ("KeyframeSkeletalAnimationTemplate::getBoneName(%d): %s - boneIndex does not exist", index, getName().getString()));
	return cms_keyframeNoBoneName;
}

std::vector<KeyframeSkeletalAnimationTemplate::BoneEntry> const & KeyframeSkeletalAnimationTemplate::getBoneTable() const
{
	return m_boneTable;
}

CrcString const & KeyframeSkeletalAnimationTemplate::getSkeletonTemplateName() const
{
	return m_skeletonTemplateName;
}

std::shared_ptr<SkeletonTemplate const> const & KeyframeSkeletalAnimationTemplate::getSkeletonTemplate() const
{
	return m_skeletonTemplate;
}

bool KeyframeSkeletalAnimationTemplate::isMasterNode() const
{
	return m_masterNode;
}
