/*
 * Writes the fuzz target's seed files and checks that FuzzSeeds::write stored them all, reporting
 * the path that failed otherwise. Each seed is a skeleton file and an animation file joined into
 * one input by FuzzFileSet::join. The seeds come from one walk, copied with one thing changed at a
 * time.
 */
#include "KeyframeAnimationTestKit.h"

#include "testSupport/FuzzFileSet.h"
#include "testSupport/FuzzSeeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace KeyframeAnimationTestKit;

// Writes the seed corpus of the keyframe animation's fuzz target into
// QM_WRITE_KEYFRAME_CORPUS: the tests' skeleton as "skeleton/fuzz.skt" and their animations
// of it as "animation/fuzz.ans", in both versions and encodings, with events, bones out of
// order, keys the skeleton lacks and a first keyframe after frame 0.
TEST(KeyframeAnimationFuzzCorpus, write)
{
	// Without the variable the test skips, so ordinary runs write nothing.
	char const * const directory = getenv("QM_WRITE_KEYFRAME_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_KEYFRAME_CORPUS not set";

	std::string const skeleton = skeletonFile(threeBones()).toIff();

	AnimationFile walk;
	walk.skeleton = "skeleton/fuzz.skt";
	walk.source = "art/walk.max";
	walk.frames = {
		{0, {fullKey(0, Vector()), fullKey(1, Vector(0.0f, 2.0f, 0.0f), quarterTurnZ()), fullKey(2, Vector(3.0f, 1.0f, 0.0f))}},
		{10, {translationKey(0, Vector(10.0f, 0.0f, 0.0f))}},
		{30, {translationKey(0, Vector(20.0f, 0.0f, 0.0f)), rotationKey(2, quarterTurnZ())}}};
	// Frame 5 appears twice and out of order, so the seed holds repeated event frames.
	walk.events = {{0, {"start"}}, {5, {"step"}}, {30, {"end"}}, {5, {"dust"}}};

	// Version 0005 carries events as event keys inside frames rather than as EVNT chunks, so the
	// chunks are cleared and the names moved into keys of frames 0 and 10.
	AnimationFile old = walk;
	old.version = "0005";
	old.events.clear();
	old.frames[0].keys.push_back(eventsKey({"start", ""}));
	old.frames[1].keys.push_back(eventsKey({"step"}));

	// The file's table puts head and tail where the skeleton has other bones, and the key for bone
	// 9 has no entry in that table.
	AnimationFile swapped = walk;
	swapped.bones = {{0, "root"}, {1, "head"}, {2, "tail"}};
	swapped.frames[0].keys.push_back(fullKey(9, Vector(1.0f, 1.0f, 1.0f)));

	AnimationFile late = walk;
	// Frame 0 comes after frames 2 and 4, and the master node flag disagrees with the skeleton's.
	late.frames = {{2, {fullKey(0, Vector(2.0f, 0.0f, 0.0f))}}, {4, {}}, {0, {translationKey(0, Vector(7.0f, 0.0f, 0.0f))}}};
	late.masterNode = false;

	std::vector<std::pair<std::string, std::string>> const seeds{
		{"walk", FuzzFileSet::join({skeleton, animationFile(walk).toIff()})},
		{"walk_xml", FuzzFileSet::join({skeletonFile(threeBones()).toXml(), animationFile(walk).toXml()})},
		{"events_0005", FuzzFileSet::join({skeleton, animationFile(old).toIff2()})},
		{"bones_swapped", FuzzFileSet::join({skeleton, animationFile(swapped).toIff()})},
		{"late_first_keyframe", FuzzFileSet::join({skeleton, animationFile(late).toIff()})},
		{"skeleton_without_bones", FuzzFileSet::join({skeletonFile({}).toIff(), animationFile(walk).toIff()})},
		{"missing_skeleton", FuzzFileSet::join({"", animationFile(walk).toIff()})},
	};
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
