/*
 * Times keyframe skeletal animation against hand-written loops doing the same arithmetic.
 * InstalledAnimations writes a generated skeleton and three animations into a test kit and
 * installs the engine, the null renderer's shaders and the skeletal lists. It then fetches the
 * skeleton and the three templates, which each benchmark uses throughout. The engine benchmarks
 * step and evaluate animations made from these templates. Their plain counterparts use
 * PreparedTimes, built outside the timed loop, to find the keyframes and fractions for each step,
 * and then call plainPose.
 */
#include "shared/skeletalAnimation/DoubleBlendSkeletalAnimation.h"
#include "shared/skeletalAnimation/KeyframeSkeletalAnimation.h"
#include "shared/skeletalAnimation/KeyframeSkeletalAnimationTemplate.h"
#include "shared/skeletalAnimation/SkeletalAnimationTemplateList.h"
#include "shared/skeletalAnimation/SkeletonTemplate.h"
#include "shared/skeletalAnimation/SkeletonTemplateList.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/math/Transform.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"

#include "SkeletalBenchFiles.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// A keyframe animation of 60 bones over 300 frames (a full key on every bone each 10 frames)
// evaluated at 1,000 times spread over its length, beside a plain loop doing for the same
// bones one interpolation between two prepared transforms and one multiplication by the bind
// transform; and a double blend of three such animations in its blend in, beside the same
// plain work for the two animations it blends and one loop of the blend's interpolations.

namespace KeyframeAnimationBenchmarkNamespace
{
	int const cms_numberOfBones = 60;
	int const cms_numberOfFrames = 300;
	int const cms_keyStep = 10;
	int const cms_times = 1000;
	char const * const cms_skeletonName = "skeleton/animationbench.skt";

	// Index 0 gives "animation/bench0.ans"; indices 0 to 2 are written and fetched.
	std::string animationName(int const index)
	{
		return "animation/bench" + std::to_string(index) + ".ans";
	}

	struct InstalledAnimations
	{
		InstalledAnimations() :
			kit(),
			renderer(320, 240, true)
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			kit.writeFile(cms_skeletonName, SkeletalBenchFiles::makeSkeletonBytes(cms_numberOfBones));
			for (int index = 0; index < 3; ++index)
				kit.writeFile(animationName(index), SkeletalBenchFiles::makeAnimationBytes(cms_skeletonName, cms_numberOfBones, cms_numberOfFrames, cms_keyStep, index));
			kit.installEngine();
			GraphicsInstalls::installShaders(&renderer);
			// These lists and templates are installed after the engine and before the fetches
			// below, which rely on them.
			SkeletalAnimationTemplateList::install();
			SkeletonTemplateList::install();
			SkeletonTemplate::install();
			KeyframeSkeletalAnimationTemplate::install();
			skeletonTemplate = SkeletonTemplateList::fetch(CrcString(cms_skeletonName));
			for (int index = 0; index < 3; ++index)
				templates.push_back(std::static_pointer_cast<KeyframeSkeletalAnimationTemplate const>(SkeletalAnimationTemplateList::fetch(CrcString(animationName(index)))));
		}

		~InstalledAnimations()
		{
			// The fetched templates and the skeleton are dropped before the engine is removed, so
			// none of them outlives the engine.
			templates.clear();
			skeletonTemplate.reset();
			SetupSharedEngine::remove();
		}

		std::shared_ptr<SkeletalAnimation> play(int const index, bool const looping) const
		{
			// Each call makes a new animation on the shared skeleton with no bone mask; index is
			// not checked and must be 0, 1 or 2.
			return templates[static_cast<size_t>(index)]->createAnimation(skeletonTemplate, std::shared_ptr<SkeletalBoneMask const>(), 0, false, false, false, true, looping);
		}

		TestDataKit kit;
		NullRenderer renderer;
		std::shared_ptr<SkeletonTemplate const> skeletonTemplate;
		std::vector<std::shared_ptr<KeyframeSkeletalAnimationTemplate const>> templates;
	};

	// 300 / 30 / 1000 = 0.01 s per step, so 1,000 steps cover the 10 s that 300 frames take at 30
	// frames per second.
	float const cms_step = static_cast<float>(cms_numberOfFrames) / 30.0f / static_cast<float>(cms_times);

	// The keyframes around each of the 1,000 times and the fraction between them, prepared.
	struct PreparedTimes
	{
		explicit PreparedTimes(KeyframeSkeletalAnimationTemplate const & animation)
		{
			std::vector<int32> const & frameTable = animation.getFrameTable();
			for (int time = 1; time <= cms_times; ++time)
			{
				// The frame is time × 0.3, wrapped at 300: time 35 gives frame 10.5, and time 1000
				// wraps to frame 0.
				float const frame = std::fmod(static_cast<float>(time) * cms_step * 30.0f, static_cast<float>(cms_numberOfFrames));
				int before = static_cast<int>(frame);
				// A -1 entry in the frame table means no key at that frame, so this walks back to
				// the nearest keyed frame; it relies on frame 0 having a key.
				while (frameTable[static_cast<size_t>(before)] == -1)
					--before;
				// The next keyed frame at or after the time, starting from the ceiling clamped to
				// the last frame. With keys every 10 frames, frame 10.5 gives a before of 10 and
				// an after of 20.
				int after = std::min(static_cast<int>(std::ceil(frame)), cms_numberOfFrames - 1);
				while (frameTable[static_cast<size_t>(after)] == -1)
					++after;
				befores.push_back(&animation.getKeyframes()[static_cast<size_t>(frameTable[static_cast<size_t>(before)])]);
				afters.push_back(&animation.getKeyframes()[static_cast<size_t>(frameTable[static_cast<size_t>(after)])]);
				// When the time lands on a key, before and after are equal and the fraction is 0;
				// otherwise frame 10.5 gives 0.5 / 10 = 0.05.
				fractions.push_back(after == before ? 0.0f : (frame - static_cast<float>(before)) / static_cast<float>(after - before));
			}
		}

		std::vector<std::vector<Transform> const *> befores;
		std::vector<std::vector<Transform> const *> afters;
		std::vector<float> fractions;
	};

	// The loop runs over out's size, so before, after and binds must each hold at least that many
	// transforms.
	void plainPose(std::vector<Transform> const & before, std::vector<Transform> const & after, float const fraction, std::vector<Transform> const & binds, std::vector<Transform> & out)
	{
		for (size_t bone = 0; bone < out.size(); ++bone)
			out[bone] = binds[bone].multiply(before[bone].interpolate(after[bone], fraction));
	}
}

using namespace KeyframeAnimationBenchmarkNamespace;

static void BM_KeyframeAnimationEvaluate(benchmark::State & state)
{
	InstalledAnimations const installed;
	// Looping, so stepping past the end keeps producing poses.
	std::shared_ptr<SkeletalAnimation> const animation = installed.play(0, true);
	SkeletalAnimation::EventSet events;
	for (auto _ : state)
	{
		for (int time = 0; time < cms_times; ++time)
		{
			// Each timed iteration advances the animation through its whole 10 s in 1,000
			// alter-and-evaluate steps.
			animation->alter(events, cms_step);
			animation->evaluate();
		}
		benchmark::DoNotOptimize(animation->getTransforms().data());
	}
	state.SetItemsProcessed(state.iterations() * cms_times);
}
BENCHMARK(BM_KeyframeAnimationEvaluate)->Unit(benchmark::kMicrosecond);

static void BM_KeyframeAnimationPlainLoop(benchmark::State & state)
{
	InstalledAnimations const installed;
	// The prepared times are built before timing, so the timed loop only interpolates and
	// multiplies.
	PreparedTimes const times(*installed.templates[0]);
	std::vector<Transform> const & binds = installed.skeletonTemplate->getLocalBindTransforms();
	std::vector<Transform> out(binds.size());
	for (auto _ : state)
	{
		for (int time = 0; time < cms_times; ++time)
		{
			plainPose(*times.befores[static_cast<size_t>(time)], *times.afters[static_cast<size_t>(time)], times.fractions[static_cast<size_t>(time)], binds, out);
			benchmark::DoNotOptimize(out.data());
		}
	}
	state.SetItemsProcessed(state.iterations() * cms_times);
}
BENCHMARK(BM_KeyframeAnimationPlainLoop)->Unit(benchmark::kMicrosecond);

// The transition lasts the 10 s of its animation and the blend in 9 s of them, so each of the
// 1,000 steps blends the first animation into the transition.
static void BM_DoubleBlendEvaluate(benchmark::State & state)
{
	InstalledAnimations const installed;
	SkeletalAnimation::EventSet events;
	for (auto _ : state)
	{
		// The blend is built inside the timed loop, so every iteration starts again at the blend's
		// beginning and includes the blend's construction; the second animation is the only one
		// that does not loop.
		DoubleBlendSkeletalAnimation blend(installed.skeletonTemplate, installed.play(0, true), installed.play(1, false), installed.play(2, true), 9.0f, 0.5f);
		for (int time = 0; time < cms_times; ++time)
		{
			// 0.01 × 0.9 = 0.009 s per step, so the 1,000 steps total 9 s and stay within the
			// blend in.
			blend.alter(events, cms_step * 0.9f);
			blend.evaluate();
		}
		benchmark::DoNotOptimize(blend.getTransforms().data());
	}
	state.SetItemsProcessed(state.iterations() * cms_times);
}
BENCHMARK(BM_DoubleBlendEvaluate)->Unit(benchmark::kMicrosecond);

static void BM_DoubleBlendPlainLoop(benchmark::State & state)
{
	InstalledAnimations const installed;
	// The first and the transition animations, the two that the blend interpolates between.
	PreparedTimes const first(*installed.templates[0]);
	PreparedTimes const transition(*installed.templates[1]);
	std::vector<Transform> const & binds = installed.skeletonTemplate->getLocalBindTransforms();
	std::vector<Transform> firstPose(binds.size());
	std::vector<Transform> transitionPose(binds.size());
	std::vector<Transform> out(binds.size());
	for (auto _ : state)
	{
		for (int time = 0; time < cms_times; ++time)
		{
			size_t const at = static_cast<size_t>(time);
			plainPose(*first.befores[at], *first.afters[at], first.fractions[at], binds, firstPose);
			plainPose(*transition.befores[at], *transition.afters[at], transition.fractions[at], binds, transitionPose);
			// The weight rises evenly from 0 at the first step to 0.999 at the last.
			float const weight = static_cast<float>(time) / static_cast<float>(cms_times);
			for (size_t bone = 0; bone < out.size(); ++bone)
				out[bone] = firstPose[bone].interpolate(transitionPose[bone], weight);
			benchmark::DoNotOptimize(out.data());
		}
	}
	// Each of the 1,000 steps counts as one item, matching the engine benchmark.
	state.SetItemsProcessed(state.iterations() * cms_times);
}
BENCHMARK(BM_DoubleBlendPlainLoop)->Unit(benchmark::kMicrosecond);
