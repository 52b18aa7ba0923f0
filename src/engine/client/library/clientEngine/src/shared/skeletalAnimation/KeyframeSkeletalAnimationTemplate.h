#ifndef INCLUDED_KeyframeSkeletalAnimationTemplate_H
#define INCLUDED_KeyframeSkeletalAnimationTemplate_H

#include "shared/skeletalAnimation/SkeletalAnimationTemplate.h"

#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"
#include "shared/math/Transform.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class DataFileReadInterface;

// A sampled skeletal animation at 30 frames a second, from a ".ans" file:
//
//   FORM "KANI" > FORM "0005" or "0006":
//     CHUNK "SRC "  optional: string, the source name
//     CHUNK "DATA"  string skeleton template name; int16 count N; N times int16 bone index
//                   and string bone name; int8 master node flag
//     CHUNK "KFRM"  per keyframe: int16 frame; ("0005": seven floats, ignored); key items to
//                   the chunk's end: int8 type, then
//                     0 full key: int16 bone, position (3 floats), quaternion x, y, z, w
//                     1 translation: int16 bone, position
//                     2 rotation: int16 bone, quaternion
//                     3 events ("0005" only): int8 count, count strings for the frame
//     CHUNK "EVNT"  "0006" only, optional, repeated: int16 frame, strings to the chunk's end
//
// Each keyframe holds one transform per bone of the skeleton the file names, as the key
// in its bone's local bind space; a bone not keyed in frame 0 is the identity throughout.
// A key whose bone the skeleton lacks is skipped with a warning; keyframes that would pass
// 64 MiB are a format error naming the file.
class KeyframeSkeletalAnimationTemplate : public SkeletalAnimationTemplate
{
public:
	typedef std::vector<Transform> Keyframe;
	typedef std::vector<CrcString> EventNames;
	typedef std::pair<CrcString, int32> BoneEntry;

	static Tag const cms_tag;
	static int const cms_framesPerSecond = 30;
	// What the keyframes and the frame table of one file may hold.
	static size_t const cms_maximumKeyframeBytes = 64u * 1024u * 1024u;

	// Binds "KANI" on the animation template list; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<SkeletalAnimationTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit KeyframeSkeletalAnimationTemplate(CrcString const & fileName);
	~KeyframeSkeletalAnimationTemplate() override;

	// Reads the form "KANI" at the reader; fatal when the template already has keyframes.
	void load(DataFileReadInterface & reader);
	void validate() const override;
	std::shared_ptr<SkeletalAnimation> createAnimation(std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate, std::shared_ptr<SkeletalBoneMask const> const & boneMask, int priority, bool additive, bool rotationOnly, bool movement, bool showShadowBlob, bool looping) const override;

	int getNumberOfFrames() const;
	// Per frame, the index of its keyframe, or -1 when the frame has no key.
	std::vector<int32> const & getFrameTable() const;
	std::vector<Keyframe> const & getKeyframes() const;
	// The event names of the frame; an empty vector when it has none.
	EventNames const & getEvents(int frame) const;
	std::map<int32, EventNames> const & getEventsByFrame() const;
	// The index of the bone in the keyframes, by the name's CRC alone; -1 when absent.
	int getBoneIndex(CrcString const & name) const;
	// The name of the bone table's entry of the index; fatal when there is none.
	CrcString const & getBoneName(int index) const;
	std::vector<BoneEntry> const & getBoneTable() const;
	CrcString const & getSkeletonTemplateName() const;
	std::shared_ptr<SkeletonTemplate const> const & getSkeletonTemplate() const;
	bool isMasterNode() const;

private:
	static void remove();
	void loadVersion(DataFileReadInterface & reader, Tag version);
	void readData(DataFileReadInterface & reader);
	void readKeyframe(DataFileReadInterface & reader, bool version0005, char const * loaderName, int & previousFrame, Keyframe & runningPose, Keyframe & currentKeyframe, std::vector<bool> & keyedInFrameZero, bool & mismatch);
	int resolveBone(int fileBoneIndex, char const * loaderName, bool & mismatch) const;
	void checkKeyframeBytes(DataFileReadInterface & reader, size_t frameTableSize) const;

	std::vector<Keyframe> m_keyframes;
	std::vector<int32> m_frameTable;
	std::map<int32, EventNames> m_eventsByFrame;
	std::vector<BoneEntry> m_boneTable;
	CrcString m_skeletonTemplateName;
	std::shared_ptr<SkeletonTemplate const> m_skeletonTemplate;
	bool m_masterNode;
};

#endif
