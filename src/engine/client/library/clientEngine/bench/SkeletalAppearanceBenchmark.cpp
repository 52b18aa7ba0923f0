/*
 * Times a crowd animated through the full SkeletalAppearance path against the same per-bone work
 * done by hand, in two Google Benchmark cases that each build a fresh InstalledCrowd. The
 * make*Bytes helpers and SkeletalBenchFiles produce the skeleton, animation, mask, hierarchy,
 * table and appearance files, and InstalledCrowd writes them into a TestDataKit, installs the
 * engine over them and fetches the templates the direct case needs. The first case only calls
 * alter on each appearance and replays the table's "shot" entry, while the second creates the two
 * animations, composes their transforms into a Skeleton and updates it. Both report characters per
 * iteration, so their item rates compare directly.
 */
#include "shared/skeletalAnimation/KeyframeSkeletalAnimationTemplate.h"
#include "shared/skeletalAnimation/LogicalAnimationTable.h"
#include "shared/skeletalAnimation/SkeletalAnimation.h"
#include "shared/skeletalAnimation/SkeletalAnimationTemplateList.h"
#include "shared/skeletalAnimation/SkeletalAppearance.h"
#include "shared/skeletalAnimation/SkeletalAppearanceTemplate.h"
#include "shared/skeletalAnimation/SkeletalBoneMask.h"
#include "shared/skeletalAnimation/SkeletalBoneMaskList.h"
#include "shared/skeletalAnimation/Skeleton.h"
#include "shared/skeletalAnimation/SkeletonTemplate.h"
#include "shared/skeletalAnimation/SkeletonTemplateList.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/animation/AnimationPropertyTemplate.h"
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/SkeletalAnimationInstalls.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"

#include "SkeletalBenchFiles.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// 200 characters of 40 bones in the world, each looping its state animation (2 s) under a
// one-shot overlay (10 s, played again when it has ended) masked to half the bones, altered
// once per 1/30 s frame. Beside it, the same keyframe evaluations (the loop, and the one-shot
// with the same mask), the same setLocalTransform calls (the overlay's bones from the
// one-shot, the others from the loop) and the same Skeleton::update calls made directly.

namespace SkeletalAppearanceBenchmarkNamespace
{
	// Each benchmark iteration touches every character once, and the item count is iterations
	// times this value.
	int const cms_characters = 200;
	int const cms_numberOfBones = 40;
	// Passed to makeAnimationBytes as the key spacing: the 60-frame loop gets keys at frames 0,
	// 10, 20, 30, 40 and 59, because the pass at 50 has 50 + 10 >= 60 and is moved to the last
	// frame; the 300-frame shot likewise ends with 299.
	int const cms_keyStep = 10;
	// Both cases advance every character by exactly this step per iteration, so the loop and the
	// one-shot run through their keys at the same rate in each.
	float const cms_frameTime = 1.0f / 30.0f;
	char const * const cms_skeletonName = "skeleton/crowd.skt";
	char const * const cms_loopName = "animation/crowd_loop.ans";
	char const * const cms_shotName = "animation/crowd_shot.ans";
	char const * const cms_maskName = "mask/crowd.msk";
	char const * const cms_hierarchyName = "animationstatehierarchy/crowd.ash";
	char const * const cms_tableName = "logicalanimationtable/crowd.lat";
	char const * const cms_appearanceName = "appearance/crowd.sat";

	// The overlay moves the second half of the bones.
	bool isOverlayBone(int const bone)
	{
		// With 40 bones, bones 20 to 39 are the overlay and bones 0 to 19 come from the loop. The
		// mask file and the direct case's bone choice both come from this test, so the two cases
		// split the bones the same way.
		return bone >= cms_numberOfBones / 2;
	}

	// Lists only the overlay bones' names, bone20 to bone39, in one DATA chunk. The three end
	// calls close that chunk and the two forms opened before it.
	std::string makeMaskBytes()
	{
		DataFileBuilder tree;
		tree.form("SKMK").form("0000").chunk("DATA");
		for (int bone = 0; bone < cms_numberOfBones; ++bone)
			if (isOverlayBone(bone))
				tree.str(SkeletalBenchFiles::boneName(bone));
		return tree.end().end().end().toIff();
	}

	// One state, "stand", looping "loop"; nothing moves it elsewhere.
	std::string makeHierarchyBytes()
	{
		DataFileBuilder tree;
		tree.form("ASH ").form("0000").chunk("DATA").f32(0.5f).end();
		tree.form("STAT").form("0001").chunk("DATA").str("stand").f32(0.0f).f32(0.0f).end();
		tree.form("LOOP").chunk("IDLE").str("default").str("loop").end().end();
		tree.form("FIDG").chunk("DATA").f32(0.0f).f32(0.0f).end().end();
		// These two ends close the state's version form and STAT, and the two in the return close
		// the outer version form and ASH, matching the forms opened above in reverse order.
		tree.end().end();
		return tree.end().end().toIff();
	}

	std::string makeTableBytes()
	{
		DataFileBuilder tree;
		tree.form("LAT ").form("0004").form("DATA");
		// The loop entry names no mask, so it drives every bone. The shot entry on the next line
		// names the mask file, so the appearance lays it over only the masked bones.
		tree.chunk("ANIM").str("loop").str(cms_loopName).f32(0.25f).i8(0).i8(0).str("").i16(0).i8(0).i8(1).end();
		tree.chunk("ANIM").str("shot").str(cms_shotName).f32(0.25f).i8(0).i8(0).str(cms_maskName).i16(1).i8(0).i8(1).end();
		tree.chunk("ASH ").str(cms_hierarchyName).end();
		return tree.end().end().end().toIff();
	}

	std::string makeAppearanceBytes()
	{
		DataFileBuilder tree;
		// The skeleton and table entries name files that InstalledCrowd writes, so fetching this
		// template resolves them from the kit.
		tree.form("SAT ").form("0000").chunk("SKT ").str(cms_skeletonName).end().chunk("SMSH").str("").end().chunk("LAT ").str(cms_tableName).end();
		return tree.end().end().toIff();
	}

	struct InstalledCrowd
	{
		// Files are written before installEngine, every install comes before InitializeChain, and
		// the fetches come last, so each fetch finds both its data file and its installed system.
		InstalledCrowd() :
			kit(),
			renderer(320, 240, true)
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			kit.writeFile(cms_skeletonName, SkeletalBenchFiles::makeSkeletonBytes(cms_numberOfBones));
			// Variant 0 for the loop and 1 for the shot. In makeAnimationBytes the variant shifts
			// each key's rotation and sets a 0.1 x drift, so the two animations give different
			// poses for the same bone.
			kit.writeFile(cms_loopName, SkeletalBenchFiles::makeAnimationBytes(cms_skeletonName, cms_numberOfBones, 60, cms_keyStep, 0));
			kit.writeFile(cms_shotName, SkeletalBenchFiles::makeAnimationBytes(cms_skeletonName, cms_numberOfBones, 300, cms_keyStep, 1));
			kit.writeFile(cms_maskName, makeMaskBytes());
			kit.writeFile(cms_hierarchyName, makeHierarchyBytes());
			kit.writeFile(cms_tableName, makeTableBytes());
			kit.writeFile(cms_appearanceName, makeAppearanceBytes());
			kit.installEngine();
			GraphicsInstalls::installShaders(&renderer);
			SkeletalAnimationInstalls::install();
			SkeletalAppearance::install();
			SkeletalAppearanceTemplate::install();
			InitializeChain::run();
			// These are held for the life of the object, so the direct case can create animations
			// from the same templates and mask the appearance uses.
			skeletonTemplate = SkeletonTemplateList::fetch(CrcString(cms_skeletonName));
			loopTemplate = SkeletalAnimationTemplateList::fetch(CrcString(cms_loopName));
			shotTemplate = SkeletalAnimationTemplateList::fetch(CrcString(cms_shotName));
			mask = SkeletalBoneMaskList::fetch(CrcString(cms_maskName));
		}

		// Releases the fetched resources in the reverse order of fetching, while the engine is
		// still installed, and only then removes it.
		~InstalledCrowd()
		{
			mask.reset();
			shotTemplate.reset();
			loopTemplate.reset();
			skeletonTemplate.reset();
			SetupSharedEngine::remove();
		}

		// Members are built in declaration order, so the kit exists before the renderer and the
		// shared pointers, which stay empty until the constructor body fetches them.
		TestDataKit kit;
		NullRenderer renderer;
		std::shared_ptr<SkeletonTemplate const> skeletonTemplate;
		std::shared_ptr<SkeletalAnimationTemplate const> loopTemplate;
		std::shared_ptr<SkeletalAnimationTemplate const> shotTemplate;
		std::shared_ptr<SkeletalBoneMask const> mask;
	};
}

using namespace SkeletalAppearanceBenchmarkNamespace;

static void BM_SkeletalAppearanceCrowdAlter(benchmark::State & state)
{
	// Declared first, so it is destroyed last, after the objects below have left the world.
	InstalledCrowd const installed;
	std::shared_ptr<AppearanceTemplate const> const appearanceTemplate = AppearanceTemplateList::fetch(CrcString(cms_appearanceName));
	std::vector<std::shared_ptr<Object>> objects;
	std::vector<SkeletalAppearance *> appearances;
	for (int index = 0; index < cms_characters; ++index)
	{
		std::shared_ptr<Object> const object = std::make_shared<Object>();
		// The animation property is added before the appearance is created from the template.
		object->addProperty(AnimationPropertyTemplate::create()->createProperty(*object));
		object->setAppearance(appearanceTemplate->createAppearance(object.get()));
		object->addToWorld();
		objects.push_back(object);
		appearances.push_back(object->getAppearance()->asSkeletalAppearance());
	}
	// All appearances come from one template, so the entry copied from the first character's table
	// serves every character.
	LogicalAnimationTable::Entry const shot = *appearances.front()->getLogicalAnimationTable()->find(CrcString("shot"));
	for (auto _ : state)
	{
		for (SkeletalAppearance * const appearance : appearances)
		{
			// The first iteration starts the one-shot on every character, and each later iteration
			// restarts it only on a character whose one-shot has ended, so the overlay stays
			// active for the whole run.
			if (!appearance->getCurrentAuxiliaryAnimation())
				appearance->playOneShotAnimation(shot);
			benchmark::DoNotOptimize(appearance->alter(cms_frameTime));
		}
		// Reading the last skeleton's transforms keeps the per-character work observable to the
		// benchmark.
		benchmark::DoNotOptimize(appearances.back()->getSkeleton()->getTransforms().data());
	}
	state.SetItemsProcessed(state.iterations() * cms_characters);
	// Each object leaves the world before the vector and then the installed engine are destroyed.
	for (std::shared_ptr<Object> const & object : objects)
		object->removeFromWorld();
}
BENCHMARK(BM_SkeletalAppearanceCrowdAlter)->Unit(benchmark::kMicrosecond);

static void BM_SkeletalAppearanceCrowdDirect(benchmark::State & state)
{
	InstalledCrowd const installed;
	struct Character
	{
		std::shared_ptr<SkeletalAnimation> loop;
		std::shared_ptr<SkeletalAnimation> shot;
		std::unique_ptr<Skeleton> skeleton;
	};
	std::vector<Character> characters(static_cast<size_t>(cms_characters));
	for (Character & character : characters)
	{
		// The loop is created without a mask and the shot with the fetched mask, so the same bones
		// move in each case.
		character.loop = installed.loopTemplate->createAnimation(installed.skeletonTemplate, std::shared_ptr<SkeletalBoneMask const>(), 0, false, false, false, true, true);
		character.shot = installed.shotTemplate->createAnimation(installed.skeletonTemplate, installed.mask, 1, false, false, false, true, false);
		character.skeleton = std::make_unique<Skeleton>(installed.skeletonTemplate);
	}
	// Worked out once outside the timed loop, giving the same 20/20 split as the mask file.
	std::vector<bool> overlayBones;
	for (int bone = 0; bone < cms_numberOfBones; ++bone)
		overlayBones.push_back(isOverlayBone(bone));
	SkeletalAnimation::EventSet events;
	for (auto _ : state)
	{
		for (Character & character : characters)
		{
			// Both animations add to the same event set, so it is cleared before each character's
			// pair of alters.
			events.clear();
			character.loop->alter(events, cms_frameTime);
			// This stands in for the appearance replaying its one-shot: once no time is left, the
			// completion ratio is set back to 0 before the frame's alter.
			if (character.shot->getTimeRemaining() <= 0.0f)
				character.shot->setCompletionRatio(0.0f);
			character.shot->alter(events, cms_frameTime);
			SkeletalAnimation::Transforms const & loop = character.loop->getTransforms();
			SkeletalAnimation::Transforms const & shot = character.shot->getTransforms();
			for (int bone = 0; bone < cms_numberOfBones; ++bone)
			{
				size_t const index = static_cast<size_t>(bone);
				// For example, bone 25 takes shot[25] and bone 3 takes loop[3]. This mirrors the
				// masked overlay over the looping state in the other case.
				character.skeleton->setLocalTransform(bone, false, overlayBones[index] ? shot[index] : loop[index]);
			}
			// Called once per character, after all 40 local transforms are set, so each skeleton
			// is updated from a complete pose.
			character.skeleton->update();
		}
		benchmark::DoNotOptimize(characters.back().skeleton->getTransforms().data());
	}
	state.SetItemsProcessed(state.iterations() * cms_characters);
}
BENCHMARK(BM_SkeletalAppearanceCrowdDirect)->Unit(benchmark::kMicrosecond);
