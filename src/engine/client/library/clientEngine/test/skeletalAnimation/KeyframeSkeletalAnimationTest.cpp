/*
 * Plays a three-bone walk animation of 31 frames at 30 frames per second and checks poses, clock,
 * loop count, events, masking, bad inputs and allocation against values worked out by hand. The
 * fixture loads the walk template in SetUp, and play then creates a fresh
 * KeyframeSkeletalAnimation from it with priority 3 and the chosen flags, mask and skeleton. Each
 * test moves the clock with alter, plus setSpeed and setCompletionRatio. alter adds any event
 * names it crosses to the fixture's shared event set. The test then reads the pose through
 * getTransforms or the clock through its getters.
 */
#include "KeyframeAnimationTestKit.h"

#include "shared/skeletalAnimation/KeyframeSkeletalAnimation.h"
#include "shared/skeletalAnimation/KeyframeSkeletalAnimationTemplate.h"
#include "shared/skeletalAnimation/SkeletalBoneMaskList.h"

#include "testSupport/AllocationCounter.h"

#include <cmath>
#include <set>
#include <limits>
#include <memory>
#include <string>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace KeyframeSkeletalAnimationTestScope
{

using namespace KeyframeAnimationTestKit;

namespace KeyframeSkeletalAnimationTestNamespace
{
	// Seconds in one frame at 30 frames per second. Elapsed times are written as frame counts
	// times this, so 5.0f * cms_frame moves the clock to frame 5.
	float const cms_frame = 1.0f / 30.0f;

	Transform transform(Vector const & position, Quaternion const & rotation = Quaternion())
	{
		return Transform(position, rotation);
	}

	// 31 frames over the three bones: the root runs from the origin through (10, 0, 0) at
	// frame 10 to (20, 0, 0) at frame 30; the spine holds its bind pose, moved at frame 30 by
	// less than the key tolerance; the head sits at (3, 1, 0) and turns a quarter about z by
	// frame 30. Events at frames 0, 5 and 30.
	AnimationFile walk()
	{
		AnimationFile animation;
		animation.frames = {
			{0, {fullKey(0, Vector()), fullKey(1, Vector(0.0f, 2.0f, 0.0f), quarterTurnZ()), fullKey(2, Vector(3.0f, 1.0f, 0.0f))}},
			{10, {translationKey(0, Vector(10.0f, 0.0f, 0.0f))}},
			{30, {translationKey(0, Vector(20.0f, 0.0f, 0.0f)), translationKey(1, Vector(0.0f, 2.005f, 0.0f)), rotationKey(2, quarterTurnZ())}}};
		animation.events = {{0, {"start"}}, {5, {"step"}}, {30, {"end"}}};
		return animation;
	}

	// Expected transforms of the three bones, in the skeleton's order: root, spine, head.
	struct Pose
	{
		Transform root;
		Transform spine;
		Transform head;
	};

	// Requires exactly one transform per bone. A failed ASSERT_EQ returns from this helper only,
	// so the calling loop goes on to its next case.
	void expectPose(std::vector<Transform> const & transforms, Pose const & pose, std::string const & what)
	{
		ASSERT_EQ(transforms.size(), 3u) << what;
		expectTransform(transforms[0], pose.root, what + " root");
		expectTransform(transforms[1], pose.spine, what + " spine");
		expectTransform(transforms[2], pose.head, what + " head");
	}

	// The defaults are a plain looping animation that is neither additive nor rotation-only. Each
	// case copies these defaults and changes one field.
	struct Flags
	{
		bool additive = false;
		bool rotationOnly = false;
		bool looping = true;
	};

	class KeyframePlaybackTest : public KeyframeAnimationTest
	{
	protected:
		void SetUp() override
		{
			KeyframeAnimationTest::SetUp();
			walkTemplate = load(walk(), "animation/walk.ans");
		}

		// An empty mask means no mask, and an empty skeleton is replaced by three(). The
		// static_pointer_cast relies on the keyframe template creating a
		// KeyframeSkeletalAnimation. Priority is fixed at 3, which the clock test checks.
		std::shared_ptr<KeyframeSkeletalAnimation> play(Flags const & flags = Flags(), std::shared_ptr<SkeletalBoneMask const> const & mask = std::shared_ptr<SkeletalBoneMask const>(), std::shared_ptr<SkeletonTemplate const> skeleton = std::shared_ptr<SkeletonTemplate const>())
		{
			if (!skeleton)
				skeleton = three();
			return std::static_pointer_cast<KeyframeSkeletalAnimation>(walkTemplate->createAnimation(skeleton, mask, 3, flags.additive, flags.rotationOnly, false, true, flags.looping));
		}

		std::shared_ptr<KeyframeSkeletalAnimationTemplate const> walkTemplate;
		// Receives the event names that alter crosses. Tests that count events clear it before
		// each alter.
		SkeletalAnimation::EventSet events;
	};
}

using namespace KeyframeSkeletalAnimationTestNamespace;

// Checks each case's frame and pose after one alter, with positions and turns stepped linearly
// between the keyframes that key them.
TEST_F(KeyframePlaybackTest, PosesAtFramesAsComputedByHand)
{
	Transform const spine = transform(Vector(0.0f, 2.0f, 0.0f), quarterTurnZ());
	struct Case
	{
		char const * what;
		Flags flags;
		float elapsed;
		float frame;
		Pose pose;
	};
	Flags const looping;
	Flags stopping;
	stopping.looping = false;
	Flags rotationOnly;
	rotationOnly.rotationOnly = true;
	Flags additive;
	additive.additive = true;
	// At frame 5 the root is halfway from 0 to the frame-10 key, so x = 5. At frame 20 it is
	// halfway from 10 to the frame-30 key, so x = 15. At frame 30.5 the wrap blends frame 30
	// halfway toward frame 0: root x = (20 + 0) / 2 = 10, and the head is halfway from a quarter
	// turn back to none, an eighth. The stopping case runs 2 s, past the 31/30 s length, so it
	// holds at frame 30 with the last keys.
	std::vector<Case> const cases{
		{"frame 5", looping, 5.0f * cms_frame, 5.0f, {transform(Vector(5.0f, 0.0f, 0.0f)), spine, transform(Vector(3.0f, 1.0f, 0.0f))}},
		// The spine's keys differ by less than 0.01: the earlier one stands as it is.
		{"frame 20", looping, 20.0f * cms_frame, 20.0f, {transform(Vector(15.0f, 0.0f, 0.0f)), spine, transform(Vector(3.0f, 1.0f, 0.0f), eighthTurnZ())}},
		// From the last keyframe halfway toward keyframe 0.
		{"frame N - 0.5", looping, 30.5f * cms_frame, 30.5f, {transform(Vector(10.0f, 0.0f, 0.0f)), transform(Vector(0.0f, 2.005f, 0.0f), quarterTurnZ()), transform(Vector(3.0f, 1.0f, 0.0f), eighthTurnZ())}},
		{"after the end", stopping, 2.0f, 30.0f, {transform(Vector(20.0f, 0.0f, 0.0f)), transform(Vector(0.0f, 2.005f, 0.0f), quarterTurnZ()), transform(Vector(3.0f, 1.0f, 0.0f), quarterTurnZ())}},
		// Only the root moves; the others turn at their bind positions.
		{"rotation only", rotationOnly, 20.0f * cms_frame, 20.0f, {transform(Vector(15.0f, 0.0f, 0.0f)), spine, transform(Vector(3.0f, 0.0f, 0.0f), eighthTurnZ())}},
		// The change since keyframe 0.
		{"additive", additive, 20.0f * cms_frame, 20.0f, {transform(Vector(15.0f, 0.0f, 0.0f)), Transform(), transform(Vector(), eighthTurnZ())}},
	};
	// Each case makes its own animation, so no clock carries over from an earlier case.
	for (Case const & test : cases)
	{
		std::shared_ptr<KeyframeSkeletalAnimation> const animation = play(test.flags);
		animation->alter(events, test.elapsed);
		EXPECT_NEAR(animation->getCurrentFrame(), test.frame, 1e-3f) << test.what;
		expectPose(animation->getTransforms(), test.pose, test.what);
	}
}

TEST_F(KeyframePlaybackTest, TheClockAndTheSettingsOfTheAnimation)
{
	// 31 frames at 30 per second give a length of 31/30 s. A looping animation reports 1 as its
	// time remaining.
	std::shared_ptr<KeyframeSkeletalAnimation> const animation = play();
	EXPECT_STREQ(animation->getName().getString(), "animation/walk.ans");
	EXPECT_EQ(animation->getAnimationName(), animation->getName());
	EXPECT_FLOAT_EQ(animation->getDuration(), 31.0f / 30.0f);
	EXPECT_EQ(animation->getPriority(), 3);
	EXPECT_TRUE(animation->showsShadowBlob());
	EXPECT_FALSE(animation->getTargetAnimation());
	EXPECT_FALSE(animation->containsTransition());
	EXPECT_FLOAT_EQ(animation->getTimeRemaining(), 1.0f);

	// At speed 2, each 0.5 s step moves the clock 1 s. The second step reaches 2 s, past the 31/30
	// s length, so it wraps once and keeps 2 - 31/30 ≈ 0.967 s.
	animation->setSpeed(2.0f);
	animation->alter(events, 0.5f);
	EXPECT_FLOAT_EQ(animation->getCurrentTime(), 1.0f);
	animation->alter(events, 0.5f);
	EXPECT_EQ(animation->getLoopCount(), 1);
	EXPECT_NEAR(animation->getCurrentTime(), 2.0f - 31.0f / 30.0f, 1e-5f);

	// A ratio above 1 clamps to 1, and NaN puts the clock back to 0.
	animation->setCompletionRatio(2.0f);
	EXPECT_FLOAT_EQ(animation->getCompletionRatio(), 1.0f);
	animation->setCompletionRatio(std::numeric_limits<float>::quiet_NaN());
	EXPECT_FLOAT_EQ(animation->getCurrentTime(), 0.0f);

	Flags stopping;
	stopping.looping = false;
	// A stopping animation counts down to its end. After 0.5 s it has 31/30 - 0.5 ≈ 0.533 s left,
	// and once 5 s more pass it has 0, with no wrap counted.
	std::shared_ptr<KeyframeSkeletalAnimation> const once = play(stopping);
	once->alter(events, 0.5f);
	EXPECT_NEAR(once->getTimeRemaining(), 31.0f / 30.0f - 0.5f, 1e-5f);
	once->alter(events, 5.0f);
	EXPECT_FLOAT_EQ(once->getTimeRemaining(), 0.0f);
	EXPECT_EQ(once->getLoopCount(), 0);
}

TEST_F(KeyframePlaybackTest, BonesOutsideTheMaskOrTheTemplateKeepTheIdentity)
{
	// The tail gets no keys from the animation, and the mask leaves out the spine.
	std::vector<Bone> bones = threeBones();
	bones.emplace_back("tail", 0, Vector(0.0f, 0.0f, 4.0f));
	write("skeleton/four.skt", skeletonFile(bones));
	std::shared_ptr<SkeletonTemplate const> const four = SkeletonTemplateList::fetch(CrcString("skeleton/four.skt"));
	write("skeletalmask/upper.msk", maskFile({"root", "head", "tail"}));
	std::shared_ptr<KeyframeSkeletalAnimation> const animation = play(Flags(), SkeletalBoneMaskList::fetch(CrcString("skeletalmask/upper.msk")), four);
	// The map gives each skeleton bone its animation bone, or -1. Both the masked spine and the
	// unknown tail read -1 and keep the exact identity, tested with a tolerance of 0.
	EXPECT_EQ(animation->getAnimatedBoneMap(), (std::vector<int32>{0, -1, 2, -1}));
	animation->alter(events, 5.0f * cms_frame);
	std::vector<Transform> const & transforms = animation->getTransforms();
	ASSERT_EQ(transforms.size(), 4u);
	expectTransform(transforms[0], transform(Vector(5.0f, 0.0f, 0.0f)), "root");
	expectTransform(transforms[1], Transform(), "masked spine", 0.0f);
	expectTransform(transforms[2], transform(Vector(3.0f, 1.0f, 0.0f)), "head");
	expectTransform(transforms[3], Transform(), "tail unknown to the animation", 0.0f);
	// No warning is given for unkeyed bones while any bone animates.
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(KeyframePlaybackTest, AnAnimationOfNoBoneSaysSo)
{
	// A mask naming only a bone the skeleton lacks leaves nothing to animate. The warning names
	// the animation, the skeleton and the mask, or [None] when there is no mask.
	write("skeletalmask/nothing.msk", maskFile({"wing"}));
	play(Flags(), SkeletalBoneMaskList::fetch(CrcString("skeletalmask/nothing.msk")));
	EXPECT_TRUE(errors.hasWarningContaining("No bones found to animate in [animation/walk.ans], using skeleton [skeleton/three.skt], bone mask [skeletalmask/nothing.msk]"));

	write("skeleton/other.skt", skeletonFile({{"wing"}}));
	std::shared_ptr<KeyframeSkeletalAnimation> const animation = play(Flags(), std::shared_ptr<SkeletalBoneMask const>(), SkeletonTemplateList::fetch(CrcString("skeleton/other.skt")));
	EXPECT_TRUE(errors.hasWarningContaining("No bones found to animate in [animation/walk.ans], using skeleton [skeleton/other.skt], bone mask [None]"));
	// Such an animation still plays, and its one bone stays at the identity.
	animation->alter(events, 0.5f);
	expectTransform(animation->getTransforms()[0], Transform(), "wing", 0.0f);
}

// Every pass adds a frame's events once, the first pass included, however the updates fall.
TEST_F(KeyframePlaybackTest, EventsComeOncePerPass)
{
	struct Step
	{
		float elapsed;
		std::set<std::string> added;
	};
	// The clock in frames after each step is 0, 0, 5.5, 5.75 and 30.75. Then 31.75 wraps to 0.75,
	// then comes 5.75, and then 67.75: two full 31-frame passes on to 5.75 again, crossing every
	// event frame.
	std::vector<Step> const steps{
		{0.0f, {"start"}},
		{0.0f, {}},
		{5.5f * cms_frame, {"step"}},
		{0.25f * cms_frame, {}},
		{25.0f * cms_frame, {"end"}},
		// Across the wrap: the new pass's first frame, not the old pass's last again.
		{1.0f * cms_frame, {"start"}},
		{5.0f * cms_frame, {"step"}},
		// Two passes at once add each frame's events once.
		{62.0f * cms_frame, {"start", "step", "end"}},
	};
	std::shared_ptr<KeyframeSkeletalAnimation> const animation = play();
	int number = 0;
	for (Step const & step : steps)
	{
		events.clear();
		animation->alter(events, step.elapsed);
		std::set<std::string> added;
		for (CrcString const & name : events)
			added.insert(name.getStdString());
		EXPECT_EQ(added, step.added) << "step " << number++;
	}

	Flags stopping;
	stopping.looping = false;
	// Over 40 frames a stopping animation adds its three events on the way to its end, and none
	// after it.
	std::shared_ptr<KeyframeSkeletalAnimation> const once = play(stopping);
	events.clear();
	once->alter(events, 40.0f * cms_frame);
	EXPECT_EQ(events.size(), 3u);
	events.clear();
	once->alter(events, 10.0f * cms_frame);
	EXPECT_TRUE(events.empty());
}

TEST_F(KeyframePlaybackTest, ClocksThatWouldNotEndWrapAtOnce)
{
	std::shared_ptr<KeyframeSkeletalAnimation> const animation = play();
	animation->alter(events, 1.0e9f);
	// 1e9 s at 31/30 s a pass is about 9.7e8 wraps, and float rounding allows a miss of up to 2.
	// Across so many passes, the event set still holds just the three names.
	double const wraps = std::floor(1.0e9 / static_cast<double>(animation->getDuration()));
	EXPECT_NEAR(animation->getLoopCount(), wraps, 2.0);
	EXPECT_GT(animation->getCurrentTime(), 0.0f);
	EXPECT_LE(animation->getCurrentTime(), animation->getDuration());
	EXPECT_GE(animation->getCurrentFrame(), 0.0f);
	EXPECT_LE(animation->getCurrentFrame(), 31.0f);
	EXPECT_EQ(events.size(), 3u);

	// Speed 1e30 for 1e8 s would overflow the loop count, which saturates at the int maximum.
	// getTransforms must still run on that clock.
	animation->setSpeed(1.0e30f);
	animation->alter(events, 1.0e8f);
	EXPECT_EQ(animation->getLoopCount(), std::numeric_limits<int>::max());
	static_cast<void>(animation->getTransforms());

	// A looping clock of no length never wraps.
	PoseAnimation still(three(), "animation/still.ans", Transform(), 0.0f, true);
	still.alter(events, 5.0f);
	EXPECT_FLOAT_EQ(still.getCurrentTime(), 0.0f);
	EXPECT_EQ(still.getLoopCount(), 0);
}

TEST_F(KeyframePlaybackTest, ValuesThatAreNotNumbersLeaveTheClock)
{
	float const notANumber = std::numeric_limits<float>::quiet_NaN();
	float const infinity = std::numeric_limits<float>::infinity();
	std::shared_ptr<KeyframeSkeletalAnimation> const animation = play();
	animation->alter(events, 5.0f * cms_frame);
	// NaN and either infinity as elapsed time are ignored, as is NaN as speed, so the clock stays
	// at frame 5.
	for (float const elapsed : {notANumber, infinity, -infinity})
	{
		animation->alter(events, elapsed);
		EXPECT_NEAR(animation->getCurrentTime(), 5.0f * cms_frame, 1e-6f) << elapsed;
	}
	animation->setSpeed(notANumber);
	animation->alter(events, cms_frame);
	EXPECT_NEAR(animation->getCurrentTime(), 5.0f * cms_frame, 1e-6f);
	animation->setSpeed(1.0f);
	// A NaN completion ratio puts the clock at 0, so 5 more frames bring the root to x = 5 again.
	animation->setCompletionRatio(notANumber);
	animation->alter(events, 5.0f * cms_frame);
	expectTransform(animation->getTransforms()[0], transform(Vector(5.0f, 0.0f, 0.0f)), "after the bad values");
}

// A file whose first keyframe comes after frame 0: before it the first keyframe stands, and
// the wrap leads toward it. The root is keyed to (7, 0, 0) in the last keyframe, which the
// file names frame 0 out of order; the earlier keyframes hold it at its bind position.
TEST_F(KeyframePlaybackTest, AnimationsWithoutAKeyAtFrameZeroPlay)
{
	AnimationFile late;
	late.bones = {{0, "root"}};
	late.frames = {{2, {}}, {4, {}}, {0, {fullKey(0, Vector(7.0f, 0.0f, 0.0f))}}};
	std::shared_ptr<KeyframeSkeletalAnimationTemplate const> const lateTemplate = load(late, "animation/late.ans");
	// The keyframes come as frames 2, 4 and 0 in file order. The table maps frames 0 to 5 to
	// keyframes: -1 for frames 0 and 1, before the first keyframe; keyframe 0 at frame 2; 1 at
	// frame 4; and the out-of-order keyframe at frame 5.
	ASSERT_EQ(lateTemplate->getFrameTable(), (std::vector<int32>{-1, -1, 0, -1, 1, 2}));
	struct Case
	{
		float frame;
		float rootX;
	};
	// Root x is 1 through frame 1.5. At frame 4.5 it is halfway from 1 to 7, giving 4, and at
	// frame 5 it is 7. At frame 5.5 it is halfway from 7 back toward the first keyframe's 1, again
	// 4.
	for (Case const & test : {Case{0.0f, 1.0f}, Case{1.5f, 1.0f}, Case{4.5f, 4.0f}, Case{5.0f, 7.0f}, Case{5.5f, 4.0f}})
	{
		// Each case gets its own looping animation at priority 0, with no mask and no flags.
		std::shared_ptr<SkeletalAnimation> const animation = lateTemplate->createAnimation(three(), std::shared_ptr<SkeletalBoneMask const>(), 0, false, false, false, false, true);
		animation->alter(events, test.frame * cms_frame);
		expectTransform(animation->getTransforms()[0], transform(Vector(test.rootX, 0.0f, 0.0f)), "root at frame " + std::to_string(test.frame));
	}
}

TEST_F(KeyframePlaybackTest, EvaluateAllocatesNothingNorDoesAlterAfterTheFirstPass)
{
	Flags additive;
	additive.additive = true;
	additive.rotationOnly = true;
	// Runs for the plain flags and for additive rotation-only.
	for (Flags const & flags : {Flags(), additive})
	{
		std::shared_ptr<KeyframeSkeletalAnimation> const animation = play(flags);
		// Calling alter with 0 and then 32 frames finishes the first pass and wraps, so any
		// one-time work is done before counting. The 100 steps of 0.7 frames then cover 70 frames,
		// more than two further wraps, and must allocate nothing.
		animation->alter(events, 0.0f);
		animation->alter(events, 32.0f * cms_frame);
		AllocationCounter const counter;
		for (int step = 0; step < 100; ++step)
		{
			animation->alter(events, 0.7f * cms_frame);
			animation->evaluate();
		}
		EXPECT_EQ(counter.getAllocations(), 0u);
	}
}
}
