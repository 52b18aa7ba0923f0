/*
 * Drives single and double blends of PoseAnimation leaves on the kit's three-bone skeleton and
 * checks their modes, weights, clocks, names and transforms. Each test builds a blend from poses
 * that hold every bone at a fixed x, calls alter with elapsed seconds, then reads getMode,
 * getWeight or getTransforms. Each pose is a pure translation, so a blended bone's x shows the
 * weight directly: from at 0 and to at 10 with weight 0.25 gives x 2.5. One events set is passed
 * to every alter and is never inspected.
 */
#include "KeyframeAnimationTestKit.h"

#include "shared/skeletalAnimation/DoubleBlendSkeletalAnimation.h"
#include "shared/skeletalAnimation/SingleBlendSkeletalAnimation.h"

#include "testSupport/AllocationCounter.h"

#include <memory>
#include <string>
#include <vector>

using namespace KeyframeAnimationTestKit;

namespace BlendSkeletalAnimationTestNamespace
{
	// A translation-only transform in the z = 0 plane; the tests read weights back from x, and
	// from y in the additive test.
	Transform at(float const x, float const y = 0.0f)
	{
		return Transform(Vector(x, y, 0.0f));
	}

	// Asserts first that there are exactly three transforms, matching the three-bone skeleton, so
	// a wrong count stops before the per-bone loop; every bone is then compared with the same
	// expected pose.
	void expectEveryBone(std::vector<Transform> const & transforms, Transform const & expected, std::string const & what)
	{
		ASSERT_EQ(transforms.size(), 3u) << what;
		for (size_t bone = 0; bone < transforms.size(); ++bone)
			expectTransform(transforms[bone], expected, what + " bone " + std::to_string(bone));
	}

	class BlendTest : public KeyframeAnimationTest
	{
	protected:
		// A pose on the three-bone skeleton that loops for 1 s unless told otherwise; it is
		// returned shared so a blend can hold it while the test still inspects it.
		std::shared_ptr<PoseAnimation> pose(std::string const & name, Transform const & transform, float const duration = 1.0f, bool const looping = true)
		{
			return std::make_shared<PoseAnimation>(three(), name, transform, duration, looping);
		}

		// The event set passed to every alter; no test reads it back.
		SkeletalAnimation::EventSet events;
	};
}

using namespace BlendSkeletalAnimationTestNamespace;

TEST_F(BlendTest, ASingleBlendCrossFadesOverItsTime)
{
	struct Case
	{
		float blendTime;
		float elapsed;
		float weight;
	};
	// 0.005 is no blend: the weight is 1 from the first update.
	for (Case const & test : {Case{1.0f, 0.25f, 0.25f}, Case{1.0f, 2.0f, 1.0f}, Case{0.005f, 0.001f, 1.0f}, Case{0.0f, 0.0f, 1.0f}})
	{
		// Weight is elapsed time over blend time, clamped at 1: 0.25 s of 1 s gives 0.25 and x
		// 2.5, while 2 s of 1 s clamps to 1 and x 10. A blend time of 0 also gives 1, and the mode
		// stays M_blend in every case, even at full weight.
		SingleBlendSkeletalAnimation blend(three(), pose("animation/walk.ans", at(0.0f)), pose("animation/run.ans", at(10.0f)), test.blendTime);
		blend.alter(events, test.elapsed);
		EXPECT_EQ(blend.getMode(), SingleBlendSkeletalAnimation::M_blend) << test.blendTime;
		EXPECT_FLOAT_EQ(blend.getWeight(), test.weight) << test.blendTime;
		expectEveryBone(blend.getTransforms(), at(10.0f * test.weight), "blend time " + std::to_string(test.blendTime));
	}
}

TEST_F(BlendTest, ASingleBlendLetsGoOfFromOnceItRunsOut)
{
	// from lasts 0.2 s and does not loop, so it runs out during the first 0.3 s update; the blend
	// still reports M_blend after that update and drops from only on the next one.
	std::shared_ptr<PoseAnimation> const from = pose("animation/wave.ans", at(0.0f), 0.2f, false);
	std::shared_ptr<PoseAnimation> const to = pose("animation/idle.ans", at(4.0f));
	SingleBlendSkeletalAnimation blend(three(), from, to, 1.0f);
	EXPECT_EQ(blend.getTargetAnimation(), to);
	EXPECT_EQ(blend.getAnimationName(), to->getName());
	blend.alter(events, 0.3f);
	EXPECT_EQ(blend.getMode(), SingleBlendSkeletalAnimation::M_blend);
	blend.alter(events, 0.1f);
	EXPECT_FALSE(blend.getFrom());
	EXPECT_EQ(blend.getMode(), SingleBlendSkeletalAnimation::M_toOnly);
	expectEveryBone(blend.getTransforms(), at(4.0f), "to alone");
	// to is altered on both updates, including the one after from has been released.
	EXPECT_EQ(to->alters, 2);
}

// The from is a double blend whose transition lasts 2 s: the single blend of 0.5 s waits
// until that transition has no more than 0.5 s left.
TEST_F(BlendTest, ASingleBlendWaitsForATransitionInFrom)
{
	// Blends in and out over 0.1 s around a 2 s transition that does not loop; its duration is the
	// transition's remaining 2 s.
	std::shared_ptr<DoubleBlendSkeletalAnimation> const transition = std::make_shared<DoubleBlendSkeletalAnimation>(three(), pose("animation/stand.ans", at(0.0f)), pose("animation/jump.ans", at(1.0f), 2.0f, false), pose("animation/land.ans", at(2.0f)), 0.1f, 0.1f);
	EXPECT_TRUE(transition->isTransition());
	EXPECT_FLOAT_EQ(transition->getDuration(), 2.0f);
	SingleBlendSkeletalAnimation blend(three(), transition, pose("animation/run.ans", at(10.0f)), 0.5f);
	EXPECT_TRUE(blend.containsTransition());

	// After 0.5 s the transition has 1.5 s left, more than the 0.5 s blend, so the blend plays
	// from alone, its own clock stays at 0 and every bone sits at the jump pose's x 1.
	blend.alter(events, 0.5f);
	EXPECT_EQ(blend.getMode(), SingleBlendSkeletalAnimation::M_fromOnly);
	EXPECT_FLOAT_EQ(blend.getCurrentTime(), 0.0f);
	expectEveryBone(blend.getTransforms(), at(1.0f), "the transition alone");
	// At 1.5 s exactly 0.5 s remain, and the mode is still M_fromOnly after this update.
	blend.alter(events, 1.0f);
	EXPECT_EQ(blend.getMode(), SingleBlendSkeletalAnimation::M_fromOnly);
	// Only the 0.25 s after that point counts toward the crossfade: 0.25 / 0.5 gives weight 0.5.
	blend.alter(events, 0.25f);
	EXPECT_EQ(blend.getMode(), SingleBlendSkeletalAnimation::M_blend);
	EXPECT_FLOAT_EQ(blend.getWeight(), 0.5f);
}

TEST_F(BlendTest, LoopsOfOneLengthStartInPhase)
{
	struct Case
	{
		float toDuration;
		bool additive;
		float toRatio;
	};
	// from sits at ratio 0.3. Building the blend moves to to that same ratio only when both last 1
	// s and to is not additive; otherwise to stays at 0.
	for (Case const & test : {Case{1.0f, false, 0.3f}, Case{2.0f, false, 0.0f}, Case{1.0f, true, 0.0f}})
	{
		std::shared_ptr<PoseAnimation> const from = pose("animation/walk.ans", at(0.0f));
		from->setCompletionRatio(0.3f);
		std::shared_ptr<PoseAnimation> const to = std::make_shared<PoseAnimation>(three(), "animation/run.ans", at(1.0f), test.toDuration, true, test.additive);
		SingleBlendSkeletalAnimation const blend(three(), from, to, 0.5f);
		EXPECT_FLOAT_EQ(to->getCompletionRatio(), test.toRatio) << test.toDuration << " " << test.additive;
	}
}

TEST_F(BlendTest, AnAdditiveToComposesOntoTheTransforms)
{
	// A blend time of 0 gives weight 1 on the first update; to is additive, with an offset of y 1
	// over from's y 1.
	std::shared_ptr<PoseAnimation> const to = std::make_shared<PoseAnimation>(three(), "animation/nod.ans", at(0.0f, 1.0f), 1.0f, true, true);
	SingleBlendSkeletalAnimation blend(three(), pose("animation/walk.ans", at(0.0f, 1.0f)), to, 0.0f);
	blend.alter(events, 0.1f);
	// The test expects y 1 from the first read and y 2 from the second, so each getTransforms call
	// composes the additive to onto the transforms once more.
	expectEveryBone(blend.getTransforms(), at(0.0f, 1.0f), "once");
	expectEveryBone(blend.getTransforms(), at(0.0f, 2.0f), "twice");
}

TEST_F(BlendTest, TheDefaultAnimationSwitchesAtOnce)
{
	// A blend whose from or to is the list's default animation gets blend time 0 and reaches
	// weight 1 on its first update, while getDuration still reports the 1 s given. A double blend
	// whose transition is the default drops both its blend times to 0.
	std::string const defaultName = SkeletalAnimationTemplateList::cms_defaultFileName;
	SingleBlendSkeletalAnimation fromDefault(three(), pose(defaultName, at(0.0f)), pose("animation/run.ans", at(10.0f)), 1.0f);
	SingleBlendSkeletalAnimation toDefault(three(), pose("animation/run.ans", at(0.0f)), pose(defaultName, at(10.0f)), 1.0f);
	for (SingleBlendSkeletalAnimation * const blend : {&fromDefault, &toDefault})
	{
		EXPECT_FLOAT_EQ(blend->getBlendTime(), 0.0f);
		EXPECT_FLOAT_EQ(blend->getDuration(), 1.0f);
		blend->alter(events, 0.1f);
		EXPECT_FLOAT_EQ(blend->getWeight(), 1.0f);
	}
	DoubleBlendSkeletalAnimation const doubleBlend(three(), pose("animation/a.ans", at(0.0f)), pose(defaultName, at(1.0f), 2.0f, false), pose("animation/c.ans", at(2.0f)), 0.5f, 0.5f);
	EXPECT_FLOAT_EQ(doubleBlend.getBlendInTime(), 0.0f);
	EXPECT_FLOAT_EQ(doubleBlend.getBlendOutTime(), 0.0f);
	EXPECT_FLOAT_EQ(doubleBlend.getDuration(), 2.0f);
}

TEST_F(BlendTest, ANegativeClockLeavesTheTransforms)
{
	// Both reach x 5 after 0.5 s. The single blend is at weight 0.5 of its 1 s between 0 and 10,
	// and the double blend is halfway through its 1 s blend in from 0 to 10.
	SingleBlendSkeletalAnimation single(three(), pose("animation/walk.ans", at(0.0f)), pose("animation/run.ans", at(10.0f)), 1.0f);
	DoubleBlendSkeletalAnimation doubleBlend(three(), pose("animation/a.ans", at(0.0f)), pose("animation/b.ans", at(10.0f), 2.0f, false), pose("animation/c.ans", at(20.0f)), 1.0f, 0.5f);
	std::vector<SkeletalAnimation *> const blends{&single, &doubleBlend};
	for (SkeletalAnimation * const blend : blends)
	{
		blend->alter(events, 0.5f);
		expectEveryBone(blend->getTransforms(), at(5.0f), blend->getName().getStdString());
		// A negative elapsed time leaves each blend's transforms at their last values and puts
		// both blends into M_none.
		blend->alter(events, -1.0f);
		expectEveryBone(blend->getTransforms(), at(5.0f), blend->getName().getStdString() + " gone negative");
	}
	EXPECT_EQ(single.getMode(), SingleBlendSkeletalAnimation::M_none);
	EXPECT_EQ(doubleBlend.getMode(), DoubleBlendSkeletalAnimation::M_none);
}

TEST_F(BlendTest, NamesAndSettingsOfBlends)
{
	std::shared_ptr<PoseAnimation> const walk = std::make_shared<PoseAnimation>(three(), "animation/walk.ans", at(0.0f), 1.0f, true, false, 2, true);
	std::shared_ptr<PoseAnimation> const run = std::make_shared<PoseAnimation>(three(), "animation\\fast\\run.ans", at(0.0f), 1.0f, true, false, 5, false);
	// The name drops directories split by either / or \, and priority 5 and the lack of a shadow
	// blob both match run. A negative blend time reads back as 0, while getDuration reports the
	// -0.5 as given.
	SingleBlendSkeletalAnimation const single(three(), walk, run, -0.5f);
	EXPECT_STREQ(single.getName().getString(), "Blend(walk.ans, run.ans)");
	EXPECT_EQ(single.getPriority(), 5);
	EXPECT_FALSE(single.showsShadowBlob());
	EXPECT_FLOAT_EQ(single.getDuration(), -0.5f);
	EXPECT_FLOAT_EQ(single.getBlendTime(), 0.0f);
	EXPECT_FALSE(single.isLooping());
	EXPECT_FALSE(single.isAdditive());

	std::shared_ptr<PoseAnimation> const a = std::make_shared<PoseAnimation>(three(), "animation/a.ans", at(0.0f), 1.0f, true, false, 7, true);
	std::shared_ptr<PoseAnimation> const b = std::make_shared<PoseAnimation>(three(), "b.ans", at(0.0f), 3.0f, false, false, 9, true);
	std::shared_ptr<PoseAnimation> const c = std::make_shared<PoseAnimation>(three(), "animation/c.ans", at(0.0f), 1.0f, true, false, 1, true);
	b->setCompletionRatio(0.5f);
	// b lasts 3 s with half of it done, so the double blend's duration is 3 × (1 − 0.5) = 1.5;
	// unlike the single blend, it keeps its negative blend-in time.
	DoubleBlendSkeletalAnimation doubleBlend(three(), a, b, c, -0.25f, 0.25f);
	EXPECT_STREQ(doubleBlend.getName().getString(), "DoubleBlend(a.ans, b.ans, c.ans)");
	// The larger of first's and final's; the transition's does not count.
	EXPECT_EQ(doubleBlend.getPriority(), 7);
	EXPECT_TRUE(doubleBlend.showsShadowBlob());
	EXPECT_FLOAT_EQ(doubleBlend.getDuration(), 1.5f);
	EXPECT_FLOAT_EQ(doubleBlend.getBlendInTime(), -0.25f);
	EXPECT_FALSE(doubleBlend.getBoneMask());
	EXPECT_EQ(doubleBlend.getTargetAnimation(), c);
	EXPECT_EQ(doubleBlend.getAnimationName(), c->getName());
}

// Blend in over 0.5 s, the transition alone, then out over 0.5 s of its 2 s.
TEST_F(BlendTest, ADoubleBlendPlaysItsTransitionBetweenTwoBlends)
{
	DoubleBlendSkeletalAnimation blend(three(), pose("animation/a.ans", at(0.0f)), pose("animation/b.ans", at(10.0f), 2.0f, false), pose("animation/c.ans", at(20.0f)), 0.5f, 0.5f);
	struct Step
	{
		float elapsed;
		int mode;
		float x;
	};
	// The steps add up. At 0.25 s the blend is halfway through its 0.5 s blend in (x 5 between 0
	// and 10), and at 0.75 s only the transition plays. The blend out starts 0.5 s before the
	// transition's 2 s end, so it is halfway at 1.75 s (x 15) and clamped to c's x 20 at 2.75 s.
	std::vector<Step> const steps{
		{0.25f, DoubleBlendSkeletalAnimation::M_blend, 5.0f},
		{0.5f, DoubleBlendSkeletalAnimation::M_transitionOnly, 10.0f},
		{1.0f, DoubleBlendSkeletalAnimation::M_blend, 15.0f},
		{1.0f, DoubleBlendSkeletalAnimation::M_blend, 20.0f},
	};
	for (Step const & step : steps)
	{
		blend.alter(events, step.elapsed);
		EXPECT_EQ(blend.getMode(), step.mode) << blend.getCurrentTime();
		expectEveryBone(blend.getTransforms(), at(step.x), "at " + std::to_string(blend.getCurrentTime()));
	}
}

TEST_F(BlendTest, AnimationsOfDifferentSkeletonsDoNotCombine)
{
	std::shared_ptr<SkeletonTemplate const> const one = SkeletonTemplateList::fetch(CrcString(SkeletonTemplateList::cms_defaultFileName));
	// small is built on the default skeleton, not the three-bone one, so its transform count
	// differs from the blend partner's.
	std::shared_ptr<PoseAnimation> const small = std::make_shared<PoseAnimation>(one, "animation/small.ans", at(1.0f), 1.0f, true);
	SingleBlendSkeletalAnimation blend(three(), pose("animation/walk.ans", at(0.0f)), small, 1.0f);
	blend.alter(events, 0.5f);
	EXPECT_FATAL(blend.evaluate(), "transform vector size mismatch");
	// Evaluating fails with a size mismatch both while crossfading and, once the 0.1 s from has
	// run out, in M_toOnly with small alone.
	SingleBlendSkeletalAnimation copy(three(), pose("animation/walk.ans", at(0.0f), 0.1f, false), small, 1.0f);
	copy.alter(events, 0.2f);
	copy.alter(events, 0.2f);
	EXPECT_EQ(copy.getMode(), SingleBlendSkeletalAnimation::M_toOnly);
	EXPECT_FATAL(copy.evaluate(), "transform vector size mismatch");
}

TEST_F(BlendTest, BlendsEvaluateWithoutAllocating)
{
	SingleBlendSkeletalAnimation single(three(), pose("animation/walk.ans", at(0.0f)), pose("animation/run.ans", at(10.0f)), 1.0f);
	DoubleBlendSkeletalAnimation doubleBlend(three(), pose("animation/a.ans", at(0.0f)), pose("animation/b.ans", at(10.0f), 2.0f, false), pose("animation/c.ans", at(20.0f)), 1.0f, 0.5f);
	single.alter(events, 0.5f);
	doubleBlend.alter(events, 0.5f);
	// Counts allocations only while it is in scope, which covers just the two evaluate calls; both
	// blends were updated first, so each evaluates while blending.
	AllocationCounter const counter;
	single.evaluate();
	doubleBlend.evaluate();
	EXPECT_EQ(counter.getAllocations(), 0u);
}
