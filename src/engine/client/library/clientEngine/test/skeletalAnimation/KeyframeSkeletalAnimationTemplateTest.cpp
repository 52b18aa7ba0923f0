/*
 * Loads hand-built keyframe files through the animation list and checks the template's frame
 * table, keyframe poses, bone lookups, events, and the warnings or fatal errors the loader raises.
 * The parameterised suite runs each layout test four times, for versions 0005 and 0006, each as
 * IFF and as XML. The fixed tests cover what differs by version, refused files, master node
 * checks, the keyframe budget and the list's fallback to its default animation. Warnings are read
 * back from the kit's errors collector.
 */
#include "KeyframeAnimationTestKit.h"

#include "shared/skeletalAnimation/KeyframeSkeletalAnimationTemplate.h"
#include "shared/skeletalAnimation/SkeletalAnimationTemplateList.h"

#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace KeyframeAnimationTestKit;

namespace KeyframeSkeletalAnimationTemplateTestNamespace
{
	// A default Transform: the pose every test expects for bones never keyed in frame 0.
	Transform const cms_identity;

	Transform transform(Vector const & position, Quaternion const & rotation = Quaternion())
	{
		return Transform(position, rotation);
	}

	// Versions "0005" and "0006", each as IFF and as XML.
	class KeyframeTemplateTest : public KeyframeAnimationTest, public ::testing::WithParamInterface<std::tuple<std::string, bool>>
	{
	protected:
		// Takes the file by value so it can set this run's version without changing the caller's
		// copy; the bool parameter picks XML over IFF.
		std::shared_ptr<KeyframeSkeletalAnimationTemplate const> loadEncoded(AnimationFile animation, std::string const & name = "animation/test.ans")
		{
			animation.version = std::get<0>(GetParam());
			DataFileBuilder const file = animationFile(animation);
			kit.writeFile(name, std::get<1>(GetParam()) ? file.toXml() : file.toIff());
			return fetchKeyframes(name);
		}

		// Warnings name the version's load function, so the 0005 runs expect load_0005.
		std::string loader() const
		{
			return std::string("KeyframeSkeletalAnimationTemplate::load_") + std::get<0>(GetParam());
		}
	};
}

using namespace KeyframeSkeletalAnimationTemplateTestNamespace;

TEST_P(KeyframeTemplateTest, AFirstKeyframeAfterFrameZeroLeavesEveryBoneAtTheIdentity)
{
	AnimationFile animation;
	animation.frames = {{3, {fullKey(0, Vector(5.0f, 0.0f, 0.0f))}}, {5, {translationKey(1, Vector(0.0f, 7.0f, 0.0f))}}};
	std::shared_ptr<KeyframeSkeletalAnimationTemplate const> const loaded = loadEncoded(animation);
	ASSERT_TRUE(loaded);
	// Frames 3 and 5 make a table of 6 entries, holding -1 where no keyframe exists and the
	// keyframe's index where one does. Those keys leave every bone exactly at the identity, and no
	// warning is raised.
	EXPECT_EQ(loaded->getFrameTable(), (std::vector<int32>{-1, -1, -1, 0, -1, 1}));
	EXPECT_EQ(loaded->getNumberOfFrames(), 6);
	ASSERT_EQ(loaded->getKeyframes().size(), 2u);
	for (size_t keyframe = 0; keyframe < 2; ++keyframe)
	{
		ASSERT_EQ(loaded->getKeyframes()[keyframe].size(), 3u);
		for (size_t bone = 0; bone < 3; ++bone)
			expectTransform(loaded->getKeyframes()[keyframe][bone], cms_identity, "keyframe " + std::to_string(keyframe) + " bone " + std::to_string(bone), 0.0f);
	}
	EXPECT_TRUE(errors.warnings().empty());
}

// Keys are kept in the bone's bind space: bind(head) is (3, 0, 0), bind(root) (1, 0, 0).
TEST_P(KeyframeTemplateTest, KeysCarryForwardInBindSpace)
{
	AnimationFile animation;
	animation.source = "art/walk.max";
	// Head is keyed before root in frame 0, and both still land at their skeleton indices.
	animation.frames = {
		{0, {fullKey(2, Vector(1.0f, 2.0f, 3.0f)), fullKey(0, Vector(5.0f, 0.0f, 0.0f))}},
		{1, {rotationKey(0, quarterTurnZ())}},
		{2, {}}};
	std::shared_ptr<KeyframeSkeletalAnimationTemplate const> const loaded = loadEncoded(animation);
	ASSERT_EQ(loaded->getKeyframes().size(), 3u);
	EXPECT_STREQ(loaded->getSourceName().getString(), "art/walk.max");
	EXPECT_EQ(loaded->getFrameTable(), (std::vector<int32>{0, 1, 2}));
	// Each stored position is the key minus the bone's bind position: head (1, 2, 3) − (3, 0, 0) =
	// (−2, 2, 3), and root (5, 0, 0) − (1, 0, 0) = (4, 0, 0).
	for (size_t keyframe = 0; keyframe < 3; ++keyframe)
	{
		std::string const what = "keyframe " + std::to_string(keyframe);
		// Keyed in frame 0 only, it keeps that key.
		expectTransform(loaded->getKeyframes()[keyframe][2], transform(Vector(-2.0f, 2.0f, 3.0f)), what + " head");
		// Never keyed in frame 0: the identity.
		expectTransform(loaded->getKeyframes()[keyframe][1], cms_identity, what + " spine");
	}
	expectTransform(loaded->getKeyframes()[0][0], transform(Vector(4.0f, 0.0f, 0.0f)), "root before the turn");
	// The rotation key keeps the full key's position.
	expectTransform(loaded->getKeyframes()[1][0], transform(Vector(4.0f, 0.0f, 0.0f), quarterTurnZ()), "root turned");
	expectTransform(loaded->getKeyframes()[2][0], transform(Vector(4.0f, 0.0f, 0.0f), quarterTurnZ()), "root carried");

	// Looks bones up by name: spine_upper finds the file's Spine_Upper at 1, and a name the
	// skeleton lacks gives -1.
	EXPECT_EQ(loaded->getBoneIndex(CrcString("head")), 2);
	EXPECT_EQ(loaded->getBoneIndex(CrcString("spine_upper")), 1);
	EXPECT_EQ(loaded->getBoneIndex(CrcString("tail")), -1);
	EXPECT_TRUE(errors.warnings().empty());
}

// The file lists the head at 1 and the spine at 2; the skeleton has them the other way round.
TEST_P(KeyframeTemplateTest, AFileBoneIndexIsStoredAtTheSkeletonsIndexWithOneWarningAtTheEnd)
{
	AnimationFile animation;
	animation.bones = {{0, "root"}, {1, "head"}, {2, "spine_upper"}};
	animation.frames = {
		{0, {fullKey(1, Vector(7.0f, 0.0f, 0.0f)), fullKey(2, Vector(0.0f, 2.0f, 0.0f), quarterTurnZ())}},
		{1, {translationKey(1, Vector(8.0f, 0.0f, 0.0f))}}};
	std::shared_ptr<KeyframeSkeletalAnimationTemplate const> const loaded = loadEncoded(animation);
	// The key for file index 1 (head) lands at skeleton index 2 as 7 − 3 = 4, and as 8 − 3 = 5 in
	// frame 1. Skeleton index 1 stays the identity even though the file keyed its spine.
	expectTransform(loaded->getKeyframes()[0][2], transform(Vector(4.0f, 0.0f, 0.0f)), "head");
	expectTransform(loaded->getKeyframes()[0][1], cms_identity, "spine");
	expectTransform(loaded->getKeyframes()[1][2], transform(Vector(5.0f, 0.0f, 0.0f)), "head moved");
	std::string const warning = loader() + " animation animation/test.ans does not match skeleton skeleton/three.skt";
	// The mismatch warning is raised once for the whole load and is the last warning.
	EXPECT_EQ(errors.countWarningsContaining(warning), 1u);
	ASSERT_FALSE(errors.warnings().empty());
	EXPECT_NE(errors.warnings().back().find(warning), std::string::npos);
}

// A key whose bone the skeleton lacks is read past: bone 0 keeps its own key.
TEST_P(KeyframeTemplateTest, KeysOfBonesTheSkeletonLacksAreSkipped)
{
	AnimationFile animation;
	animation.bones = {{0, "root"}, {1, "tail"}, {2, "head"}};
	animation.frames = {{0, {fullKey(0, Vector(5.0f, 0.0f, 0.0f)), fullKey(7, Vector(9.0f, 9.0f, 9.0f)), translationKey(1, Vector(9.0f, 9.0f, 9.0f)), fullKey(2, Vector(3.0f, 1.0f, 0.0f))}}};
	std::shared_ptr<KeyframeSkeletalAnimationTemplate const> const loaded = loadEncoded(animation);
	// Root becomes 5 − 1 = 4 and head (3, 1, 0) − (3, 0, 0) = (0, 1, 0); the translation key for
	// tail is skipped, so index 1 stays the identity.
	expectTransform(loaded->getKeyframes()[0][0], transform(Vector(4.0f, 0.0f, 0.0f)), "root");
	expectTransform(loaded->getKeyframes()[0][1], cms_identity, "spine");
	expectTransform(loaded->getKeyframes()[0][2], transform(Vector(0.0f, 1.0f, 0.0f)), "head");
	EXPECT_TRUE(errors.hasWarningContaining(loader() + " boneIndex 7 from animation animation/test.ans was not found in skeleton skeleton/three.skt."));
	EXPECT_TRUE(errors.hasWarningContaining(loader() + " bone tail from animation animation/test.ans was not found in skeleton skeleton/three.skt."));

	// Unkeyed in frame 0 otherwise, bone 0 stays the identity.
	animation.frames = {{0, {fullKey(5, Vector(9.0f, 9.0f, 9.0f))}}};
	expectTransform(loadEncoded(animation, "animation/unkeyed.ans")->getKeyframes()[0][0], cms_identity, "unkeyed root");
}

TEST_P(KeyframeTemplateTest, KeyTypeMinusOneIsFatal)
{
	AnimationFile animation;
	Key key = fullKey(0, Vector());
	key.type = -1;
	animation.frames = {{0, {key}}};
	// A type byte of -1 is no known key type, and it stops the load in both versions and both
	// encodings.
	EXPECT_FATAL(loadEncoded(animation), "not in the right form");
}

TEST_P(KeyframeTemplateTest, AFrameThatDoesNotExceedTheLastTakesTheNextPlace)
{
	AnimationFile animation;
	animation.frames = {{0, {}}, {2, {}}, {1, {}}, {1, {}}};
	// Frame 0 fills slot 0 and frame 2 fills slot 2. Each frame 1 does not exceed the last frame,
	// so it takes the next slot, 3 and then 4, and slot 1, never filled, stays -1.
	EXPECT_EQ(loadEncoded(animation)->getFrameTable(), (std::vector<int32>{0, -1, 1, 2, 3}));
}

// Versions as strings, so that the tests' names (which show the values) are the same in every run.
INSTANTIATE_TEST_SUITE_P(VersionsAndEncodings, KeyframeTemplateTest, ::testing::Combine(::testing::Values(std::string("0005"), std::string("0006")), ::testing::Bool()));

TEST_F(KeyframeAnimationTest, EventsOfVersion0005KeepTheFirstListOfAFrame)
{
	AnimationFile animation;
	animation.version = "0005";
	// Frame 0 has two event keys with a full key between them; only the first list is kept, so
	// late is dropped. Frame 2, which the file never mentions, has no events.
	animation.frames = {{0, {eventsKey({"step", "dust"}), fullKey(0, Vector()), eventsKey({"late"})}}, {4, {eventsKey({"land"})}}};
	std::shared_ptr<KeyframeSkeletalAnimationTemplate const> const loaded = load(animation);
	EXPECT_EQ(loaded->getEvents(0), (std::vector<CrcString>{CrcString("step"), CrcString("dust")}));
	EXPECT_EQ(loaded->getEvents(4), (std::vector<CrcString>{CrcString("land")}));
	EXPECT_TRUE(loaded->getEvents(2).empty());
}

TEST_F(KeyframeAnimationTest, EventChunksOfVersion0006AccumulateInFileOrder)
{
	AnimationFile animation;
	animation.frames = {{0, {}}, {4, {}}};
	// Frame 4's two chunks are appended in the order they appear, and frame 1 gets its events even
	// though it has no keyframe.
	animation.events = {{4, {"step"}}, {1, {"breathe"}}, {4, {"dust", "thud"}}};
	std::shared_ptr<KeyframeSkeletalAnimationTemplate const> const loaded = load(animation);
	EXPECT_EQ(loaded->getEvents(4), (std::vector<CrcString>{CrcString("step"), CrcString("dust"), CrcString("thud")}));
	EXPECT_EQ(loaded->getEvents(1), (std::vector<CrcString>{CrcString("breathe")}));
}

TEST_F(KeyframeAnimationTest, EventKeysAreNotInVersion0006)
{
	AnimationFile animation;
	// Event keys exist only in 0005; in 0006 a type 3 key stops the load.
	animation.frames = {{0, {eventsKey({"step"})}}};
	EXPECT_FATAL(load(animation), "not in the right form");
}

TEST_F(KeyframeAnimationTest, UnknownVersionsAndASecondLoadFail)
{
	AnimationFile animation;
	// 0004 is not a version the loader knows.
	animation.version = "0004";
	animation.frames = {{0, {}}};
	EXPECT_FATAL(load(animation), "unknown version tag 0004");

	animation.version = "0006";
	std::string const bytes = animationFile(animation).toIff();
	// Built directly rather than through the list, so the same object can be loaded twice. The
	// second load, from the same bytes under another name, is fatal and names that file.
	KeyframeSkeletalAnimationTemplate loaded(CrcString("animation/memory.ans"));
	std::shared_ptr<DataFileReadInterface> const first = DataFileReadInterface::openFromMemory("animation/memory.ans", bytes.data(), static_cast<int32>(bytes.size()));
	loaded.load(*first);
	std::shared_ptr<DataFileReadInterface> const second = DataFileReadInterface::openFromMemory("animation/again.ans", bytes.data(), static_cast<int32>(bytes.size()));
	EXPECT_FATAL(loaded.load(*second), "Loading a into a populated KeyframeSkeletalAnimationTemplate from file [animation/again.ans]");
}

TEST_F(KeyframeAnimationTest, AKeyForAnIndexOutsideTheFilesTableIsFatal)
{
	AnimationFile animation;
	animation.bones = {{0, "root"}};
	// The file's table lists only index 0, so index 2 has no name and the load stops instead of
	// warning.
	animation.frames = {{0, {fullKey(2, Vector())}}};
	EXPECT_FATAL(load(animation), "KeyframeSkeletalAnimationTemplate::getBoneName(2): animation/test.ans - boneIndex does not exist");
}

TEST_F(KeyframeAnimationTest, AnimationAndSkeletonMustAgreeOnTheMasterNode)
{
	AnimationFile animation;
	animation.masterNode = false;
	animation.frames = {{0, {}}};
	// validate is called explicitly. three.skt was exported with a master node and this animation
	// without one, and the mismatch is reported as a warning, not a failure.
	load(animation)->validate();
	EXPECT_TRUE(errors.hasWarningContaining("KeyframeSkeletalAnimationTemplate::validate(animation/test.ans): skeleton [skeleton/three.skt] was exported using a master node, but the animation did not.  These MUST match!"));

	animation.masterNode = true;
	animation.skeleton = SkeletonTemplateList::cms_defaultFileName;
	animation.bones = {{0, "root"}};
	// The default skeleton lacks the master node, so an animation that has one warns the other
	// way; the bone table is trimmed to root to suit that skeleton.
	load(animation, "animation/master.ans")->validate();
	EXPECT_TRUE(errors.hasWarningContaining("KeyframeSkeletalAnimationTemplate::validate(animation/master.ans): skeleton [skeleton/defaultskeleton.skt] was NOT exported using a master node, but the animation was.  These MUST match!"));

	// Once the warnings are cleared, an animation and a skeleton that both lack the master node
	// validate without warning.
	errors.clear();
	animation.masterNode = false;
	load(animation, "animation/agrees.ans")->validate();
	EXPECT_TRUE(errors.warnings().empty());
}

// A key over a skeleton without bones has nowhere to go.
TEST_F(KeyframeAnimationTest, AKeyOverASkeletonWithoutBonesIsSkipped)
{
	write("skeleton/empty.skt", skeletonFile({}));
	AnimationFile animation;
	animation.skeleton = "skeleton/empty.skt";
	animation.frames = {{0, {fullKey(0, Vector(1.0f, 1.0f, 1.0f)), rotationKey(1, quarterTurnZ())}}};
	std::shared_ptr<KeyframeSkeletalAnimationTemplate const> const loaded = load(animation);
	// The one keyframe holds no transforms, and each of the two keys warns once.
	ASSERT_EQ(loaded->getKeyframes().size(), 1u);
	EXPECT_TRUE(loaded->getKeyframes()[0].empty());
	EXPECT_EQ(errors.countWarningsContaining("was not found in skeleton skeleton/empty.skt."), 2u);
}

// Each keyframe is a whole pose: 300 empty keyframes over 5,000 bones would take 72 MB.
TEST_F(KeyframeAnimationTest, KeyframesBeyondTheirBudgetAreRefusedNamingTheFile)
{
	std::vector<Bone> bones;
	// 300 × 5,000 is 1,500,000 bone transforms, which at 72 MB is 48 bytes each. The frames hold
	// no keys, so only the keyframe count drives the size.
	for (int32 bone = 0; bone < 5000; ++bone)
		bones.emplace_back("b" + std::to_string(bone), bone - 1);
	write("skeleton/large.skt", skeletonFile(bones));
	AnimationFile animation;
	animation.skeleton = "skeleton/large.skt";
	animation.bones.clear();
	for (int16 frame = 0; frame < 300; ++frame)
		animation.frames.push_back({frame, {}});
	write("animation/large.ans", animationFile(animation));
	// The load must throw FormatErrorException whose message names the animation file; a fetch
	// that succeeds adds a failure.
	try
	{
		fetchKeyframes("animation/large.ans");
		ADD_FAILURE() << "loaded";
	}
	catch (FormatErrorException const & exception)
	{
		EXPECT_NE(std::string(exception.what()).find("animation/large.ans"), std::string::npos) << exception.what();
	}
}

TEST_F(KeyframeAnimationTest, TheListFallsBackToTheDefaultAnimation)
{
	// A missing file yields a template that keeps the requested name while its file name is the
	// default animation's, and a warning is raised.
	std::shared_ptr<SkeletalAnimationTemplate const> const missing = SkeletalAnimationTemplateList::fetch(CrcString("animation/missing.ans"));
	ASSERT_TRUE(missing);
	EXPECT_STREQ(missing->getName().getString(), "animation/missing.ans");
	EXPECT_STREQ(missing->getFileName().getString(), SkeletalAnimationTemplateList::cms_defaultFileName);
	EXPECT_TRUE(errors.hasWarningContaining("SkeletalAnimationTemplateList::fetch: file resource"));
	EXPECT_TRUE(errors.hasWarningContaining("specifies file resource animation/missing.ans which does not exist, fetching default file resource animation/defaultanimation.ans"));

	// The kit's default: one keyframe of no key on the default skeleton.
	std::shared_ptr<KeyframeSkeletalAnimationTemplate const> const defaultAnimation = fetchKeyframes(SkeletalAnimationTemplateList::cms_defaultFileName);
	ASSERT_TRUE(defaultAnimation);
	// One frame, with its one bone exactly at the identity.
	EXPECT_EQ(defaultAnimation->getFrameTable(), (std::vector<int32>{0}));
	EXPECT_STREQ(defaultAnimation->getSkeletonTemplateName().getString(), SkeletonTemplateList::cms_defaultFileName);
	ASSERT_EQ(defaultAnimation->getKeyframes()[0].size(), 1u);
	expectTransform(defaultAnimation->getKeyframes()[0][0], cms_identity, "default", 0.0f);
}

TEST_F(KeyframeAnimationTest, AFileOfAnUnboundTagIsFatal)
{
	DataFileBuilder odd;
	odd.form("ODDS").chunk("DATA").i32(1).end().end();
	write("animation/odd.ans", odd);
	// ODDS has no loader bound to it, so the list stops on the tag.
	EXPECT_FATAL(SkeletalAnimationTemplateList::fetch(CrcString("animation/odd.ans")), "SkeletalAnimationTemplateList: found file animation/odd.ans with unknown tag binding ODDS");
}

TEST(SkeletalAnimationTemplateListTest, FetchBeforeInstallIsFatal)
{
	// A plain test without the fixture, so nothing installs the list before the fetch.
	ScopedThrowingErrorHandler const errors;
	EXPECT_FATAL(SkeletalAnimationTemplateList::fetch(CrcString("animation/walk.ans")), "not installed");
}
