/*
 * Builds keyframe animation files from plain structs through DataFileBuilder, with one helper per
 * key type, and compares transforms axis by axis within an epsilon. PoseAnimation only advances
 * its clock and copies one pose into every transform, so a blend's output can be predicted from
 * the poses' positions. KeyframeAnimationTest installs the systems, writes the three-bone
 * skeleton, and loads or fetches animations by name through the template list.
 */
#ifndef INCLUDED_KeyframeAnimationTestKit_H
#define INCLUDED_KeyframeAnimationTestKit_H

// Keyframe animation files written by hand from their layout, an animation of fixed pose for
// the blends, and the engine with the skeletal lists and the animation list installed.

#include "SkeletalTestKit.h"

#include "shared/skeletalAnimation/KeyframeSkeletalAnimationTemplate.h"
#include "shared/skeletalAnimation/SkeletalAnimation.h"
#include "shared/skeletalAnimation/SkeletalAnimationTemplateList.h"

#include <string>
#include <utility>
#include <vector>

namespace KeyframeAnimationTestKit
{
	using namespace SkeletalTestKit;

	// The values are the type byte written before each key.
	enum KeyType
	{
		KT_full = 0,
		KT_translation = 1,
		KT_rotation = 2,
		KT_events = 3
	};

	// position is written for every type except rotation keys, rotation for every type except
	// translation keys, and events is used only by type 3.
	struct Key
	{
		int8 type = KT_full;
		int16 bone = 0;
		Vector position;
		Quaternion rotation;
		// Type 3: the names.
		std::vector<std::string> events;
	};

	inline Key fullKey(int16 const bone, Vector const & position, Quaternion const & rotation = Quaternion())
	{
		Key key;
		key.type = KT_full;
		key.bone = bone;
		key.position = position;
		key.rotation = rotation;
		return key;
	}

	inline Key translationKey(int16 const bone, Vector const & position)
	{
		// Starts from a full key, so the unwritten rotation stays at its default.
		Key key = fullKey(bone, position);
		key.type = KT_translation;
		return key;
	}

	inline Key rotationKey(int16 const bone, Quaternion const & rotation)
	{
		// Starts from a full key, so the unwritten position stays at its default.
		Key key = fullKey(bone, Vector(), rotation);
		key.type = KT_rotation;
		return key;
	}

	inline Key eventsKey(std::vector<std::string> const & events)
	{
		// Bone, position and rotation keep their defaults and are never written for this type.
		Key key;
		key.type = KT_events;
		key.events = events;
		return key;
	}

	struct Frame
	{
		// Written as the first field of the frame's KFRM chunk.
		int16 frame = 0;
		std::vector<Key> keys;
	};

	struct AnimationFile
	{
		std::string version = "0006";
		std::string source;
		std::string skeleton = "skeleton/three.skt";
		// The file's own index-to-name table, written into DATA; tests reorder or trim it so it
		// disagrees with the skeleton.
		std::vector<std::pair<int16, std::string>> bones{{0, "root"}, {1, "Spine_Upper"}, {2, "head"}};
		// Written as one byte at the end of DATA, after the bone table.
		bool masterNode = true;
		std::vector<Frame> frames;
		// "0006": the "EVNT" chunks, each a frame and its names.
		std::vector<std::pair<int16, std::vector<std::string>>> events;
	};

	inline DataFileBuilder animationFile(AnimationFile const & animation)
	{
		// Writes FORM KANI holding a FORM named by the version. Inside it come an SRC chunk when a
		// source is set, the DATA chunk, one KFRM per frame in the given order and then one EVNT
		// chunk per entry. EVNT chunks are written whatever the version.
		bool const version0005 = animation.version == "0005";
		DataFileBuilder file;
		file.form("KANI").form(animation.version);
		if (!animation.source.empty())
			file.chunk("SRC ").str(animation.source).end();
		file.chunk("DATA").str(animation.skeleton).i16(static_cast<int16>(animation.bones.size()));
		for (auto const & bone : animation.bones)
			file.i16(bone.first).str(bone.second);
		file.i8(animation.masterNode ? 1 : 0).end();
		for (Frame const & frame : animation.frames)
		{
			file.chunk("KFRM").i16(frame.frame);
			if (version0005)
				for (float const value : {9.0f, 9.0f, 9.0f, 0.0f, 0.0f, 0.0f, 1.0f})
					file.f32(value);
			for (Key const & key : frame.keys)
			{
				file.i8(key.type);
				if (key.type == KT_events)
				{
					// An event key holds a one-byte count followed by the names, with no bone.
					file.i8(static_cast<int8>(key.events.size()));
					for (std::string const & name : key.events)
						file.str(name);
					continue;
				}
				file.i16(key.bone);
				if (key.type != KT_rotation)
					file.f32(key.position.x).f32(key.position.y).f32(key.position.z);
				if (key.type != KT_translation)
					file.f32(key.rotation.x).f32(key.rotation.y).f32(key.rotation.z).f32(key.rotation.w);
			}
			file.end();
		}
		for (auto const & events : animation.events)
		{
			file.chunk("EVNT").i16(events.first);
			for (std::string const & name : events.second)
				file.str(name);
			file.end();
		}
		// Closes the version form, then the KANI form.
		return file.end().end();
	}

	// An eighth of a turn about z.
	inline Quaternion eighthTurnZ()
	{
		return Quaternion(0.0f, 0.0f, 0.38268343f, 0.92387953f);
	}

	inline void expectNear(Vector const & actual, Vector const & expected, std::string const & what, float const epsilon = 1e-4f)
	{
		EXPECT_NEAR(actual.x, expected.x, epsilon) << what;
		EXPECT_NEAR(actual.y, expected.y, epsilon) << what;
		EXPECT_NEAR(actual.z, expected.z, epsilon) << what;
	}

	inline void expectTransform(Transform const & actual, Transform const & expected, std::string const & what, float const epsilon = 1e-4f)
	{
		// Compares the position and all three axes; an epsilon of 0 demands an exact match.
		expectNear(actual.getPosition(), expected.getPosition(), what + " position", epsilon);
		expectNear(actual.getAxisI(), expected.getAxisI(), what + " i", epsilon);
		expectNear(actual.getAxisJ(), expected.getAxisJ(), what + " j", epsilon);
		expectNear(actual.getAxisK(), expected.getAxisK(), what + " k", epsilon);
	}

	// A pose held still, with the clock, flags and name given: a leaf for the blends.
	class PoseAnimation : public SkeletalAnimation
	{
	public:
		// Passes an empty bone mask to the base and false for the two flags between additive and
		// the shadow blob.
		PoseAnimation(std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate, std::string const & name, Transform const & pose, float const duration, bool const looping, bool const additive = false, int const priority = 0, bool const showShadowBlob = true, bool const transition = false) :
			SkeletalAnimation(skeletonTemplate, CrcString(name), std::shared_ptr<SkeletalBoneMask const>(), priority, additive, false, false, showShadowBlob, duration, looping),
			pose(pose),
			transition(transition),
			alters(0)
		{
		}

		bool isTransition() const override { return transition; }
		bool containsTransition() const override { return transition; }
		// Counts calls in alters, which the tests read back, and moves the base clock by the
		// elapsed time.
		void alter(EventSet &, float const elapsedTime) override
		{
			++alters;
			advanceTime(elapsedTime);
		}
		// An empty pointer: a pose has no target of its own.
		std::shared_ptr<SkeletalAnimation> getTargetAnimation() override { return std::shared_ptr<SkeletalAnimation>(); }
		CrcString const & getAnimationName() const override { return getName(); }
		// Copies the one pose into each transform the base holds, leaving their count to the base.
		void evaluate() override
		{
			for (Transform & transform : m_transforms)
				transform = pose;
		}

		Transform pose;
		bool transition;
		int alters;
	};

	// The engine with the skeletal lists, the animation list and the keyframe kind in the
	// set-up's order, and "skeleton/three.skt" in the kit.
	class KeyframeAnimationTest : public SkeletalTest
	{
	protected:
		void SetUp() override
		{
			install();
			SkeletalAnimationTemplateList::install();
			installSkeletal();
			KeyframeSkeletalAnimationTemplate::install();
			write("skeleton/three.skt", skeletonFile(threeBones()));
		}

		std::shared_ptr<KeyframeSkeletalAnimationTemplate const> fetchKeyframes(std::string const & name)
		{
			std::shared_ptr<SkeletalAnimationTemplate const> const animation = SkeletalAnimationTemplateList::fetch(CrcString(name.c_str()));
			// Null when the name resolves to a template of another kind.
			return std::dynamic_pointer_cast<KeyframeSkeletalAnimationTemplate const>(animation);
		}

		std::shared_ptr<KeyframeSkeletalAnimationTemplate const> load(AnimationFile const & animation, std::string const & name = "animation/test.ans")
		{
			// Writes the IFF encoding through write, then fetches it through the list.
			write(name, animationFile(animation));
			return fetchKeyframes(name);
		}

		std::shared_ptr<SkeletonTemplate const> three()
		{
			// Fetched anew on each call; the tests pass it to every pose and blend.
			return SkeletonTemplateList::fetch(CrcString("skeleton/three.skt"));
		}
	};
}

#endif
