/*
 * Plays one keyframe template on a skeleton that may differ from the template's own. The
 * constructor maps each playing bone by name to the template's keyframe slot. alter turns the
 * clock into a fractional frame and collects the events of the frames passed. evaluate reads that
 * frame into m_transforms, so it shows the frame of the last alter. A per-frame pass record keeps
 * a frame's events from firing twice in one pass while alter is called in small steps.
 */
#include "shared/skeletalAnimation/KeyframeSkeletalAnimation.h"

#include "shared/skeletalAnimation/KeyframeSkeletalAnimationTemplate.h"
#include "shared/skeletalAnimation/SkeletalBoneMask.h"
#include "shared/skeletalAnimation/SkeletonTemplate.h"

#include "shared/core/ErrorReporter.h"
#include "shared/math/Quaternion.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace KeyframeSkeletalAnimationNamespace
{
	// Keys closer than this on every component are taken as they are.
	float const cms_keyframeKeyEpsilon = 0.01f;

	// The rotation of rotation, the position of position.
	Transform withKeyframePosition(Transform transform, Vector const & position)
	{
		transform.setPosition(position);
		return transform;
	}
}

using namespace KeyframeSkeletalAnimationNamespace;

// The duration is the frame count over the frame rate, so a frame table of 45 entries lasts 1.5 s
// at 30 frames a second.
KeyframeSkeletalAnimation::KeyframeSkeletalAnimation(std::shared_ptr<KeyframeSkeletalAnimationTemplate const> const & animationTemplate, std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate, std::shared_ptr<SkeletalBoneMask const> const & boneMask, int const priority, bool const additive, bool const rotationOnly, bool const movement, bool const showShadowBlob, bool const looping) :
	SkeletalAnimation(skeletonTemplate, animationTemplate->getName(), boneMask, priority, additive, rotationOnly, movement, showShadowBlob, static_cast<float>(animationTemplate->getNumberOfFrames()) / static_cast<float>(KeyframeSkeletalAnimationTemplate::cms_framesPerSecond), looping),
	m_template(animationTemplate),
	m_currentFrame(0.0f),
	m_animatedBoneMap(),
	m_lastLoopPerFrame()
{
	int const numberOfBones = skeletonTemplate->getNumberOfBones();
	m_animatedBoneMap.reserve(static_cast<size_t>(numberOfBones));
	bool animatesSome = false;
	for (int bone = 0; bone < numberOfBones; ++bone)
	{
		CrcString const & name = skeletonTemplate->getBoneName(bone);
		// A bone the mask excludes, or whose name the template lacks, gets -1 and is left alone by
		// evaluate.
		int32 const index = !boneMask || boneMask->containsBone(name) ? m_template->getBoneIndex(name) : -1;
		m_animatedBoneMap.push_back(index);
		animatesSome = animatesSome || index != -1;
	}
	WARNING(!animatesSome, ("No bones found to animate in [%s], using skeleton [%s], bone mask [%s]", m_template->getName().getString(), skeletonTemplate->getName().getString(), boneMask ? boneMask->getName().getString() : "None"));
}

KeyframeSkeletalAnimation::~KeyframeSkeletalAnimation() = default;

void KeyframeSkeletalAnimation::alter(EventSet & events, float const elapsedTime)
{
	int const numberOfFrames = m_template->getNumberOfFrames();
	if (getDuration() <= 0.0f || getSkeletonTemplate()->getNumberOfBones() == 0)
		return;
	// Not a number, or endless: the clock stays as it was.
	if (!std::isfinite(elapsedTime))
		return;

	double const frames = numberOfFrames;
	// The previous frame is recomputed from the clock, and the new one adds the elapsed frames to
	// it without wrapping, so addEvents sees every frame stepped over.
	double const previousFrame = static_cast<double>(getCurrentTime()) / static_cast<double>(getDuration()) * frames;
	advanceTime(elapsedTime);
	double const unwrappedFrame = previousFrame + static_cast<double>(KeyframeSkeletalAnimationTemplate::cms_framesPerSecond) * static_cast<double>(elapsedTime);
	m_currentFrame = static_cast<float>(unwrappedFrame);
	// A frame still before the start is stored as it is, and it neither wraps nor adds events.
	if (unwrappedFrame < 0.0)
		return;

	double frame = unwrappedFrame;
	if (isLooping())
	{
		// One division: the result lies in (0, N].
		if (frame > frames)
		{
			// With N of 10, frame 23.5 loses two passes and gives 3.5, and frame 20 gives 10, not
			// 0. The two checks below catch rounding that lands outside (0, N].
			frame -= (std::ceil(frame / frames) - 1.0) * frames;
			if (frame <= 0.0)
				frame += frames;
			else if (frame > frames)
				frame -= frames;
		}
	}
	else
		frame = std::min(frame, frames - 1.0);
	// A non-looping animation holds on its last frame, N - 1. A looping one can sit in (N - 1, N],
	// where evaluate blends the last key toward the first.
	m_currentFrame = static_cast<float>(std::clamp(frame, 0.0, frames));

	addEvents(events, previousFrame, unwrappedFrame);
}

// Every whole frame from the previous to the new one, both included, at most the last N of
// them; a frame's events go into the set once a pass. The pass of a frame counts the wraps
// before it, so a step across the wrap adds the old pass's last frames and the new pass's
// first ones each once. A non-looping animation has no frames past its end.
void KeyframeSkeletalAnimation::addEvents(EventSet & events, double const fromFrame, double const toFrame)
{
	if (m_template->getEventsByFrame().empty())
		return;
	double const frames = m_template->getNumberOfFrames();
	double const last = isLooping() ? std::trunc(toFrame) : std::min(std::trunc(toFrame), frames - 1.0);
	double const first = std::max(std::trunc(fromFrame), last - frames + 1.0);
	// Empty when a non-looping step starts past the last frame, N - 1.
	if (last < first)
		return;
	int32 const numberOfFrames = static_cast<int32>(frames);
	int32 const count = static_cast<int32>(std::min(last - first + 1.0, frames));
	double const startWraps = std::floor(first / frames);
	int32 const startKey = static_cast<int32>(std::clamp(first - startWraps * frames, 0.0, frames - 1.0));
	double const lastWraps = std::floor(last / frames);
	double const loopCount = getLoopCount();
	for (int32 step = 0; step < count; ++step)
	{
		int32 const key = (startKey + step) % numberOfFrames;
		double const frameWraps = startWraps + static_cast<double>((startKey + step) / numberOfFrames);
		KeyframeSkeletalAnimationTemplate::EventNames const & names = m_template->getEvents(key);
		if (names.empty())
			continue;
		// With N of 10 and a step from 8.4 to 12.1, first is 8 and last is 12. Keys 8 and 9 have
		// no wrap before them and count as pass loopCount - 1, while keys 0 to 2 count as pass
		// loopCount.
		double const passes = isLooping() ? loopCount - (lastWraps - frameWraps) : loopCount;
		int32 const pass = static_cast<int32>(std::clamp(passes, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
		// A frame without a record was never passed.
		auto const record = m_lastLoopPerFrame.find(key);
		// A matching recorded pass means this frame's events are already in for this pass. A
		// non-looping animation gives every frame the pass loopCount, so each frame fires once
		// while that count stays the same.
		if (record != m_lastLoopPerFrame.end() && record->second == pass)
			continue;
		if (record == m_lastLoopPerFrame.end())
			m_lastLoopPerFrame.emplace(key, pass);
		else
			record->second = pass;
		for (CrcString const & name : names)
			if (!name.isEmpty())
				events.insert(name);
	}
}

std::shared_ptr<SkeletalAnimation> KeyframeSkeletalAnimation::getTargetAnimation()
{
	// A plain keyframe animation leads to no other animation.
	return std::shared_ptr<SkeletalAnimation>();
}

CrcString const & KeyframeSkeletalAnimation::getAnimationName() const
{
	return m_template->getName();
}

void KeyframeSkeletalAnimation::evaluate()
{
	std::vector<int32> const & frameTable = m_template->getFrameTable();
	int const numberOfFrames = static_cast<int>(frameTable.size());
	if (numberOfFrames == 0)
		return;

	// The keys around the frame: before it the first key stands, and past the last frame of
	// a looping animation the last key leads toward the first.
	float const currentFrame = m_currentFrame;
	int keyBefore = -1;
	int keyAfter = -1;
	float span = 0.0f;
	// Leading -1 entries are frames before the first keyframe; a table with no keyframe at all is
	// fatal.
	int firstKey = 0;
	while (firstKey < numberOfFrames && frameTable[static_cast<size_t>(firstKey)] == -1)
		++firstKey;
	FATAL(firstKey == numberOfFrames, ("%s: keyframeBeforeCurrentTime == -1, currentFrame=%g", m_template->getName().getString(), static_cast<double>(currentFrame)));

	// Only a looping animation reaches past N - 1. The table's last entry is always a keyframe, so
	// the scan stops there, and the fraction is the distance past it, such as 0.25 at frame 9.25
	// of 10.
	if (currentFrame > static_cast<float>(numberOfFrames - 1))
	{
		keyBefore = numberOfFrames - 1;
		while (frameTable[static_cast<size_t>(keyBefore)] == -1)
			--keyBefore;
		keyAfter = firstKey;
		span = 1.0f;
	}
	else if (!(currentFrame >= static_cast<float>(firstKey)))
	{
		keyBefore = firstKey;
		keyAfter = firstKey;
	}
	else
	{
		// Scans down from the frame's floor and up from its ceiling to the nearest keys: in a
		// table 0, -1, -1, 1, frame 1.5 lies between the keys at 0 and 3, with span 3 and fraction
		// 0.5. On a key, both scans stop there and the fraction is 0.
		int const below = static_cast<int>(std::floor(currentFrame));
		keyBefore = below;
		while (frameTable[static_cast<size_t>(keyBefore)] == -1)
			--keyBefore;
		keyAfter = static_cast<int>(std::ceil(currentFrame));
		while (frameTable[static_cast<size_t>(keyAfter)] == -1)
			++keyAfter;
		span = static_cast<float>(keyAfter - keyBefore);
	}
	float const fraction = keyBefore == keyAfter ? 0.0f : (currentFrame - static_cast<float>(keyBefore)) / span;

	std::vector<KeyframeSkeletalAnimationTemplate::Keyframe> const & keyframes = m_template->getKeyframes();
	KeyframeSkeletalAnimationTemplate::Keyframe const & before = keyframes[static_cast<size_t>(frameTable[static_cast<size_t>(keyBefore)])];
	KeyframeSkeletalAnimationTemplate::Keyframe const & after = keyframes[static_cast<size_t>(frameTable[static_cast<size_t>(keyAfter)])];
	KeyframeSkeletalAnimationTemplate::Keyframe const & firstKeyframe = keyframes.front();
	std::vector<Transform> const & bindTransforms = getSkeletonTemplate()->getLocalBindTransforms();
	bool const additive = isAdditive();
	bool const rotationOnly = isRotationOnly();

	for (size_t bone = 0; bone < m_animatedBoneMap.size(); ++bone)
	{
		int32 const index = m_animatedBoneMap[bone];
		if (index == -1)
			continue;
		size_t const key = static_cast<size_t>(index);
		Transform const & keyBeforeValue = before[key];
		Transform const & keyAfterValue = after[key];
		// Near-equal keys skip interpolation, so a bone that does not move in this span takes the
		// earlier key unchanged.
		Transform const sample = keyBeforeValue.isApproximately(keyAfterValue, cms_keyframeKeyEpsilon) ? keyBeforeValue : keyBeforeValue.interpolate(keyAfterValue, fraction);
		// Keys are stored against the template skeleton's bind transforms and are put back here on
		// the playing skeleton's, indexed by the playing bone.
		Transform const & bind = bindTransforms[bone];
		Transform & output = m_transforms[bone];
		// The root bone, index 0, keeps its translation even in a rotation-only animation.
		bool const rotateOnly = rotationOnly && bone != 0;

		if (!additive)
		{
			// The bind rotation times the sample's, at the bind position.
			output = rotateOnly ? withKeyframePosition(bind.multiply(sample), bind.getPosition()) : bind.multiply(sample);
			continue;
		}

		// The change since the first keyframe.
		Transform const current = bind.multiply(sample);
		Transform const start = bind.multiply(firstKeyframe[key]);
		if (rotateOnly)
		{
			Quaternion const rotation = current.getRotation();
			Quaternion const conjugate(-rotation.x, -rotation.y, -rotation.z, rotation.w);
			output = Transform(bind.getPosition(), start.getRotation() * conjugate);
		}
		else
			output = start.multiplyInverse(current);
	}
}

float KeyframeSkeletalAnimation::getCurrentFrame() const
{
	return m_currentFrame;
}

std::vector<int32> const & KeyframeSkeletalAnimation::getAnimatedBoneMap() const
{
	return m_animatedBoneMap;
}
