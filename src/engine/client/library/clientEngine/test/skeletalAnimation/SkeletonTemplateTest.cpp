/*
 * Tests loading skeleton templates and posing skeletons built from them. Each test builds a
 * skeleton file with SkeletalTestKit, writes it into the kit under a name and fetches it through
 * SkeletonTemplateList, then checks the template's bones, bind pose, levels, hardpoints and
 * extents. SkeletonEncodingTest runs the loading tests once each for the iff, iff2 and XML
 * encodings of the same builder. Posing goes createSkeleton, then setLocalTransform, then update,
 * then getTransforms; the last tests check the list's fallback file and that each list needs its
 * default file when installed.
 */
#include "SkeletalTestKit.h"

#include "shared/skeletalAnimation/SkeletalAnimationTemplateList.h"
#include "shared/skeletalAnimation/Skeleton.h"
#include "shared/skeletalAnimation/SkeletonTemplate.h"
#include "shared/skeletalAnimation/SkeletonTemplateList.h"

#include "shared/appearance/HardpointMap.h"
#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/extent/Extent.h"
#include "shared/math/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace SkeletalTestKit;
using ShaderTestKit::ShaderTest;

namespace SkeletonTemplateTestNamespace
{
	// Compares component by component within 1e-5, so the float error from quaternion turns
	// passes; `what` labels which check failed.
	void expectNear(Vector const & actual, Vector const & expected, std::string const & what)
	{
		EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
		EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
		EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
	}

	// A transform matches when its position and all three axis vectors match, which checks both
	// translation and rotation.
	void expectTransform(Transform const & actual, Vector const & position, Vector const & i, Vector const & j, Vector const & k, std::string const & what)
	{
		expectNear(actual.getPosition(), position, what + " position");
		expectNear(actual.getAxisI(), i, what + " i");
		expectNear(actual.getAxisJ(), j, what + " j");
		expectNear(actual.getAxisK(), k, what + " k");
	}

	// Lets a computed transform such as `world.multiply(...)` serve as the expected value.
	void expectTransform(Transform const & actual, Transform const & expected, std::string const & what)
	{
		expectTransform(actual, expected.getPosition(), expected.getAxisI(), expected.getAxisJ(), expected.getAxisK(), what);
	}

	// Unit axes; a quarter turn about z takes the i axis to cms_y and the j axis to -cms_x.
	Vector const cms_x(1.0f, 0.0f, 0.0f);
	Vector const cms_y(0.0f, 1.0f, 0.0f);
	Vector const cms_z(0.0f, 0.0f, 1.0f);

	// The three bones' object-space bind pose, by hand: the spine's turn carries the head's
	// offset (3, 0, 0) onto +y.
	void expectThreeBonesBindPose(std::vector<Transform> const & transforms, std::string const & what)
	{
		// The axes show that the root is unrotated while the spine and head share the spine's
		// quarter turn, so both have i = y and j = -x.
		ASSERT_EQ(transforms.size(), 3u) << what;
		expectTransform(transforms[0], Vector(1.0f, 0.0f, 0.0f), cms_x, cms_y, cms_z, what + " root");
		expectTransform(transforms[1], Vector(1.0f, 2.0f, 0.0f), cms_y, -cms_x, cms_z, what + " spine");
		expectTransform(transforms[2], Vector(1.0f, 5.0f, 0.0f), cms_y, -cms_x, cms_z, what + " head");
	}

	// The three serialisations of one DataFileBuilder tree; the loader must read the same content
	// from each of them.
	enum class Encoding
	{
		iff,
		iff2,
		xml
	};

	class SkeletonEncodingTest : public SkeletalTest, public ::testing::WithParamInterface<Encoding>
	{
	protected:
		// Picks the builder's serialiser from the test parameter; the default branch covers xml.
		void writeEncoded(std::string const & fileName, DataFileBuilder const & file)
		{
			switch (GetParam())
			{
			case Encoding::iff:
				kit.writeFile(fileName, file.toIff());
				break;
			case Encoding::iff2:
				kit.writeFile(fileName, file.toIff2());
				break;
			default:
				kit.writeFile(fileName, file.toXml());
				break;
			}
		}

		// Every load writes to the one name "skeleton/test.skt" and fetches it by that name, so
		// each test in this suite loads one file.
		std::shared_ptr<SkeletonTemplate const> load(DataFileBuilder const & file)
		{
			writeEncoded("skeleton/test.skt", file);
			return SkeletonTemplateList::fetch(CrcString("skeleton/test.skt"));
		}
	};
}

using namespace SkeletonTemplateTestNamespace;

TEST_P(SkeletonEncodingTest, BonesAreLowerCasedLinkedAndPosedInObjectSpace)
{
	SkeletonParts parts;
	parts.source = true;
	parts.simulation = true;
	parts.hardpoint = "muzzle";
	parts.levels = {{0, 1}, {0}};
	std::shared_ptr<SkeletonTemplate const> const skeleton = load(skeletonFile(threeBones(), parts));

	ASSERT_EQ(skeleton->getNumberOfBones(), 3);
	EXPECT_EQ(skeleton->findBone(CrcString("spine_upper")), 1);
	// Names are stored lower-cased and lookup is by CRC of the exact string, so the file's own
	// mixed-case spelling no longer finds the bone.
	EXPECT_EQ(skeleton->findBone(CrcString("Spine_Upper")), -1);
	EXPECT_EQ(skeleton->findBone(CrcString("tail")), -1);
	EXPECT_STREQ(skeleton->getBoneName(1).getString(), "spine_upper");
	EXPECT_TRUE(skeleton->isMasterNode());
	EXPECT_EQ(skeleton->getParentIndices(), (std::vector<int32>{-1, 0, 1}));
	EXPECT_EQ(skeleton->getFirstChildIndex(0), 1);
	EXPECT_EQ(skeleton->getNextSiblingIndex(2), -1);
	EXPECT_TRUE(skeleton->isValidBoneIndex(2));
	EXPECT_FALSE(skeleton->isValidBoneIndex(3));
	EXPECT_FALSE(skeleton->isValidBoneIndex(-1));

	// Local bind transforms keep the file's offset relative to the parent: the head stays at (3,
	// 0, 0) with no turn, even though its object-space pose is turned.
	expectTransform(skeleton->getLocalBindTransforms()[2], Vector(3.0f, 0.0f, 0.0f), cms_x, cms_y, cms_z, "local head");
	expectThreeBonesBindPose(skeleton->getBindTransforms(), "bind");

	// Level 0 holds every bone, and each "LOD_" chunk becomes the next level: {0, 1} is level 1
	// and {0} is level 2.
	SkeletonTemplate::BonesByLevel const expectedLevels{{0, {0, 1, 2}}, {1, {0, 1}}, {2, {0}}};
	EXPECT_EQ(skeleton->getBonesByLevel(), expectedLevels);

	ASSERT_TRUE(skeleton->getHardpointMap());
	Transform const * const hardpoint = skeleton->getHardpointMap()->findHardpoint(CrcString("muzzle"));
	ASSERT_TRUE(hardpoint);
	// The kit writes 1, 2, 3 as the first values of the hardpoint, and they come back as its
	// position.
	expectNear(hardpoint->getPosition(), Vector(1.0f, 2.0f, 3.0f), "hardpoint");

	// No "EXTE": the unit sphere, and no other extents.
	ASSERT_TRUE(skeleton->getRenderExtent());
	expectNear(skeleton->getRenderExtent()->getSphere().getCentre(), Vector::zero, "render extent");
	EXPECT_FLOAT_EQ(skeleton->getRenderExtent()->getSphere().getRadius(), 1.0f);
	EXPECT_FALSE(skeleton->getCollisionExtent());
	EXPECT_FALSE(skeleton->getOcclusionExtent());
}

TEST_P(SkeletonEncodingTest, TheFilesRenderExtentStandsAndEmptyLevelsGiveOnlyLevelZero)
{
	SkeletonParts parts;
	parts.extentCentre = Vector(0.0f, 1.0f, 0.0f);
	parts.extentRadius = 2.5f;
	std::shared_ptr<SkeletonTemplate const> const skeleton = load(skeletonFile(threeBones(), parts));
	// A positive radius writes "EXTE", and that sphere replaces the unit-sphere default.
	expectNear(skeleton->getRenderExtent()->getSphere().getCentre(), Vector(0.0f, 1.0f, 0.0f), "render extent");
	EXPECT_FLOAT_EQ(skeleton->getRenderExtent()->getSphere().getRadius(), 2.5f);
	EXPECT_FALSE(skeleton->getHardpointMap());
	// With an empty "LODS" form, only the implicit level 0 holding all bones is left.
	EXPECT_EQ(skeleton->getBonesByLevel().size(), 1u);
}

TEST_P(SkeletonEncodingTest, VersionsAndMissingFormsFail)
{
	SkeletonParts version;
	version.version = "0002";
	// An unknown version is fatal, while a missing form below throws FormatErrorException, so the
	// two failures are checked in different ways.
	EXPECT_FATAL(load(skeletonFile(threeBones(), version)), "unknown version tag 0002");

	// Each case drops exactly one required form from an otherwise valid file; the name in `first`
	// labels the failure.
	for (auto const & missing : std::vector<std::pair<char const *, std::function<void(SkeletonParts &)>>>{
		{"DATA", [](SkeletonParts & parts) { parts.data = false; }},
		{"BNES", [](SkeletonParts & parts) { parts.bones = false; }},
		{"LODS", [](SkeletonParts & parts) { parts.levelsForm = false; }}})
	{
		SkeletonParts parts;
		missing.second(parts);
		EXPECT_THROW(load(skeletonFile(threeBones(), parts)), FormatErrorException) << missing.first;
	}
}

// Runs every SkeletonEncodingTest test once per encoding, three times in all.
INSTANTIATE_TEST_SUITE_P(Encodings, SkeletonEncodingTest, ::testing::Values(Encoding::iff, Encoding::iff2, Encoding::xml));

TEST_F(SkeletalTest, ASecondLoadIntoOneTemplateIsFatal)
{
	std::string const bytes = skeletonFile(threeBones()).toIff();
	std::shared_ptr<DataFileReadInterface> const first = DataFileReadInterface::openFromMemory("skeleton/memory.skt", bytes.data(), static_cast<int32>(bytes.size()));
	// The constructor loads the first reader, so the template is already populated before the
	// explicit load.
	SkeletonTemplate skeleton(CrcString("skeleton/memory.skt"), *first);
	std::shared_ptr<DataFileReadInterface> const second = DataFileReadInterface::openFromMemory("skeleton/again.skt", bytes.data(), static_cast<int32>(bytes.size()));
	// The fatal message names the second file, the one refused, not the one already loaded.
	EXPECT_FATAL(skeleton.load(*second), "Loading a into a populated SkeletonTemplate from file [skeleton/again.skt]");
}

// Posing walks the parents forward by index; the debug drawing walks children and siblings.
TEST_F(SkeletalTest, BonesOutOfOrderAreRefusedNamingTheFile)
{
	// Each case breaks one ordering or range rule in an otherwise valid threeBones list.
	struct Case
	{
		char const * what;
		std::function<void(std::vector<Bone> &)> breakIt;
	};
	std::vector<Case> const cases{
		{"root with a parent", [](std::vector<Bone> & bones) { bones[0].parent = 0; }},
		{"a second root", [](std::vector<Bone> & bones) { bones[2].parent = -1; }},
		{"parent after the child", [](std::vector<Bone> & bones) { bones[1].parent = 2; }},
		{"its own parent", [](std::vector<Bone> & bones) { bones[2].parent = 2; }},
		{"parent beyond the bones", [](std::vector<Bone> & bones) { bones[2].parent = 7; }},
		{"first child beyond the bones", [](std::vector<Bone> & bones) { bones[1].firstChild = 3; }},
		{"next sibling below -1", [](std::vector<Bone> & bones) { bones[2].nextSibling = -2; }},
	};
	int number = 0;
	for (Case const & broken : cases)
	{
		std::vector<Bone> bones = threeBones();
		broken.breakIt(bones);
		// Each case gets its own file name, so each fetch reads its own broken file and the
		// message can be checked to contain that name.
		std::string const name = "skeleton/broken" + std::to_string(number++) + ".skt";
		write(name, skeletonFile(bones));
		try
		{
			SkeletonTemplateList::fetch(CrcString(name.c_str()));
			// Reaching this line means the fetch returned without throwing.
			ADD_FAILURE() << broken.what << ": loaded";
		}
		catch (FormatErrorException const & exception)
		{
			EXPECT_NE(std::string(exception.what()).find(name), std::string::npos) << broken.what << ": " << exception.what();
		}
	}
}

TEST_F(SkeletalTest, AnUnposedSkeletonShowsTheBindPose)
{
	// update with no local transforms set gives the bind pose.
	std::shared_ptr<Skeleton> const skeleton = SkeletonTemplateList::fetch(CrcString("skeleton/three.skt"))->createSkeleton();
	skeleton->update();
	expectThreeBonesBindPose(skeleton->getTransforms(), "first update");

	// A pose set, then an update with nothing set since: the bind pose again.
	skeleton->setLocalTransform(0, false, Transform(Vector(9.0f, 9.0f, 9.0f)));
	skeleton->update();
	expectNear(skeleton->getTransforms()[0].getPosition(), Vector(9.0f, 9.0f, 9.0f), "posed root");
	// Local transforms last for one update only; with none set since the last update, the bind
	// pose returns.
	skeleton->update();
	expectThreeBonesBindPose(skeleton->getTransforms(), "update without a pose");
}

TEST_F(SkeletalTest, LocalTransformsComposeDownTheHierarchy)
{
	std::shared_ptr<SkeletonTemplate const> const skeletonTemplate = SkeletonTemplateList::fetch(CrcString("skeleton/three.skt"));
	std::shared_ptr<Skeleton> const skeleton = skeletonTemplate->createSkeleton();
	EXPECT_EQ(skeleton->getSkeletonTemplate(), skeletonTemplate);
	// Before the first update, the bone box holds nothing.
	EXPECT_TRUE(skeleton->getBoneBox().isEmpty());

	Transform local(Vector(0.0f, 1.0f, 0.0f));
	local.setRotation(quarterTurnZ());
	Transform step(Vector(2.0f, 0.0f, 0.0f));
	step.setRotation(quarterTurnZ());
	// `false` replaces the bone's local transform; `true` below multiplies the step onto the one
	// already set.
	skeleton->setLocalTransform(0, false, Transform(Vector(5.0f, 0.0f, 0.0f)));
	skeleton->setLocalTransform(1, false, local);
	skeleton->setLocalTransform(1, true, step);
	skeleton->setLocalTransform(1, true, step);
	skeleton->setLocalTransform(2, false, Transform(Vector(1.0f, 0.0f, 0.0f)));
	skeleton->update();

	// local · step · step: (0, 1, 0) + turn·(2, 0, 0) = (0, 3, 0), then + two turns·(2, 0, 0)
	// = (-2, 3, 0), three quarter turns in all; in object space moved by the root's (5, 0, 0).
	std::vector<Transform> const & transforms = skeleton->getTransforms();
	expectTransform(transforms[1], Vector(3.0f, 3.0f, 0.0f), -cms_y, cms_x, cms_z, "spine");
	// The head's (1, 0, 0) under three quarter turns is (0, -1, 0).
	expectTransform(transforms[2], Vector(3.0f, 2.0f, 0.0f), -cms_y, cms_x, cms_z, "head");

	Transform world(Vector(0.0f, 0.0f, 10.0f));
	world.setRotation(quarterTurnZ());
	// Each world transform is `world` times the bone's object transform, checked bone by bone
	// below.
	std::vector<Transform> const worldTransforms = skeleton->computeWorldTransforms(world);
	ASSERT_EQ(worldTransforms.size(), 3u);
	for (size_t bone = 0; bone < 3; ++bone)
		expectTransform(worldTransforms[bone], world.multiply(transforms[bone]), "world " + std::to_string(bone));

	// Indices outside 0 to 2 are fatal whether the call replaces or composes.
	EXPECT_FATAL(skeleton->setLocalTransform(3, false, Transform()), "Invalid bone index [3]");
	EXPECT_FATAL(skeleton->setLocalTransform(-1, true, Transform()), "Invalid bone index [-1]");
}

TEST_F(SkeletalTest, TheBoneBoxHoldsTheOrigin)
{
	// Bone a sits at (10, 20, 30) and its child b at (10+5, 20+1, 30+2) = (15, 21, 32) in object
	// space.
	write("skeleton/far.skt", skeletonFile({{"a", -1, Vector(10.0f, 20.0f, 30.0f)}, {"b", 0, Vector(5.0f, 1.0f, 2.0f)}}));
	std::shared_ptr<Skeleton> const skeleton = SkeletonTemplateList::fetch(CrcString("skeleton/far.skt"))->createSkeleton();
	skeleton->update();
	// Both bones lie at positive coordinates, yet the minimum is zero, so the box always grows to
	// take in the origin.
	expectNear(skeleton->getBoneBox().getMin(), Vector::zero, "min");
	expectNear(skeleton->getBoneBox().getMax(), Vector(15.0f, 21.0f, 32.0f), "max");
}

TEST_F(SkeletalTest, TheSkeletonListFallsBackToItsDefault)
{
	// A name with no file falls back to the list's default file: the template keeps the asked-for
	// name, reports the default file name, and a warning is raised.
	std::shared_ptr<SkeletonTemplate const> const missing = SkeletonTemplateList::fetch(CrcString("skeleton/missing.skt"));
	EXPECT_STREQ(missing->getName().getString(), "skeleton/missing.skt");
	EXPECT_STREQ(missing->getFileName().getString(), SkeletonTemplateList::cms_defaultFileName);
	EXPECT_TRUE(errors.hasWarningContaining("skeleton/missing.skt which does not exist"));
	ASSERT_EQ(missing->getNumberOfBones(), 1);
	EXPECT_STREQ(missing->getBoneName(0).getString(), "root");
	expectTransform(missing->getBindTransform(0), Vector::zero, cms_x, cms_y, cms_z, "default root");
}

TEST(SkeletonTemplateListTest, FetchBeforeInstallIsFatal)
{
	// Nothing is installed here; the throwing handler turns the fatal error into something
	// EXPECT_FATAL can see.
	ScopedThrowingErrorHandler const errors;
	EXPECT_FATAL(SkeletonTemplateList::fetch(CrcString("skeleton/three.skt")), "not installed");
}

TEST_F(ShaderTest, EachSkeletalListNeedsItsDefaultFile)
{
	// Only the shaders are installed; the ShaderTest fixture leaves the skeletal lists
	// uninstalled, so each install below is the first one.
	install();
	struct List
	{
		char const * defaultFile;
		void (*install)();
	};
	List const lists[] = {
		{SkeletalBoneMaskList::cms_defaultFileName, &SkeletalBoneMaskList::install},
		{SkeletalMeshList::cms_defaultFileName, &SkeletalMeshList::install},
		{SkeletonTemplateList::cms_defaultFileName, &SkeletonTemplateList::install},
		{SkeletalAnimationTemplateList::cms_defaultFileName, &SkeletalAnimationTemplateList::install},
	};
	// ASSERT on the removal makes sure each default file was really there, so the fatal error
	// comes from its absence and not from a wrong name.
	for (List const & list : lists)
		ASSERT_TRUE(kit.removeFile(list.defaultFile)) << list.defaultFile;
	for (List const & list : lists)
		EXPECT_FATAL(list.install(), "must exist as a fallback resource");
}
