#include "WorldPictureTestKit.h"

#include "../skeletalAnimation/AnimationStateHierarchyTestKit.h"
#include "../skeletalAnimation/SkeletalDrawingTestKit.h"

#include "shared/skeletalAnimation/SkeletalAppearance.h"
#include "shared/skeletalAnimation/SkeletalAppearanceEvents.h"

#include "shared/core/CallChain.h"
#include "shared/math/Rectangle2d.h"

#include <optional>
#include <string>
#include <vector>

using namespace OpenGlTestKit;
using namespace WorldPictureTestKit;

namespace SkeletalPictureTestNamespace
{
	namespace Kit = AnimationStateHierarchyTestKit;
	namespace Drawing = SkeletalDrawingTestKit;

	char const * const cms_shader = "shader/e_3d_color_z.sht";
	Rgb const cms_skeletalYellow{255, 255, 0};
	// Where the characters stand, facing the camera.
	Vector const cms_position(0.0f, -1.0f, 4.0f);
	// In the skeleton, "arm" is one unit above "root".
	Vector const cms_joint(0.0f, 1.0f, 0.0f);
	// The squares' centres in the bind pose, each of half size 0.5: red on "root", green on "arm"
	// one unit right of its joint, yellow (the child's) on "arm" one unit left of it.
	Vector const cms_redCentre(-1.0f, 0.0f, 0.0f);
	Vector const cms_greenCentre(1.0f, 1.0f, 0.0f);
	Vector const cms_yellowCentre(-1.0f, 1.0f, 0.0f);

	// The rectangle of a square of half size 0.5 about a point of the character.
	PixelRect square(Frustum const & frustum, Vector const & centre)
	{
		return facingSquare(frustum, cms_position + centre, 0.5f);
	}

	// Characters on a two-bone skeleton in a graphics world: "appearance/character.sat" loops
	// the animation written as "animation/state.ans" in its one state; "appearance/still.sat"
	// plays nothing; "appearance/sword.sat" is a yellow square on the same skeleton's arm.
	class SkeletalPictureTest : public WorldPictureTest
	{
	protected:
		void SetUp() override
		{
			SurfacelessGlTest::SetUp();
		}

		void install(std::vector<Kit::Frame> const & frames)
		{
			using namespace Kit;
			Bone const root("root", -1, Vector(), Quaternion(), 1, -1);
			Bone const arm("arm", 0, cms_joint, Quaternion(), -1, -1);
			writeFile("skeleton/two.skt", skeletonFile({root, arm}));

			MeshFile body;
			body.skeleton = "skeleton/two.skt";
			body.bones = {{0, "root"}, {1, "arm"}};
			MeshPrimitive primitive = Drawing::texturedPrimitive(cms_shader);
			Drawing::addQuad(primitive, cms_redCentre, 0.5f, 0, {0xffff0000u});
			Drawing::addQuad(primitive, cms_greenCentre, 0.5f, 1, {0xff00ff00u});
			body.primitives = {primitive};
			writeFile("skeletalmesh/body.skm", meshFile(body));
			MeshFile sword = body;
			sword.primitives = {Drawing::texturedPrimitive(cms_shader)};
			Drawing::addQuad(sword.primitives[0], cms_yellowCentre, 0.5f, 1, {0xffffff00u});
			writeFile("skeletalmesh/sword.skm", meshFile(sword));

			AnimationFile animation;
			animation.skeleton = "skeleton/two.skt";
			animation.bones = {{0, "root"}, {1, "arm"}};
			animation.frames = frames;
			writeFile("animation/state.ans", animationFile(animation));
			StateEntry state;
			state.name = "stand";
			state.loops = {{{"default", {"state"}, {}}}};
			writeFile("animationstatehierarchy/character.ash", hierarchyFile({state}));
			TableEntry entry;
			entry.name = "state";
			entry.animation = "animation/state.ans";
			writeFile("logicalanimationtable/character.lat", tableFile("0004", {entry}, "animationstatehierarchy/character.ash"));
			writeFile(AnimationStateHierarchyTemplateList::cms_defaultFileName, hierarchyFile({}));
			writeFile(LogicalAnimationTableList::cms_defaultFileName, tableFile("0004", {}, AnimationStateHierarchyTemplateList::cms_defaultFileName));
			writeFile(AnimationEventTable::cms_fileName, eventTableFile({}));
			writeFile("appearance/character.sat", Drawing::characterTemplateFile("skeleton/two.skt", "skeletalmesh/body.skm", std::nullopt, "logicalanimationtable/character.lat"));
			writeFile("appearance/still.sat", Drawing::characterTemplateFile("skeleton/two.skt", "skeletalmesh/body.skm", std::nullopt, LogicalAnimationTableList::cms_defaultFileName));
			writeFile("appearance/sword.sat", Drawing::characterTemplateFile("skeleton/two.skt", "skeletalmesh/sword.skm", std::nullopt, LogicalAnimationTableList::cms_defaultFileName));

			installSkeletalWorld();
			InitializeChain::run();
		}

		// In the world, at the characters' place.
		std::shared_ptr<Object> addCharacter(char const * const templateName)
		{
			std::shared_ptr<Object> const object = makeAnimatedObject(templateName);
			object->setPosition_p(cms_position);
			addObject(object);
			return object;
		}

		static SkeletalAppearance & skeletal(Object & object)
		{
			return *object.getAppearance()->asSkeletalAppearance();
		}

		// Bone 1 moved up one unit over frames 0 to 30.
		static std::vector<Kit::Frame> lift()
		{
			return {{0, {Kit::translationKey(1, cms_joint)}}, {30, {Kit::translationKey(1, cms_joint + Vector(0.0f, 1.0f, 0.0f))}}};
		}
	};
}

using namespace SkeletalPictureTestNamespace;

TEST_F(SkeletalPictureTest, halfWayThroughItsStateAnimationTheArmStandsHalfAUnitHigher)
{
	install(lift());
	std::shared_ptr<Object> const object = addCharacter("appearance/character.sat");
	SetAnimationCompletionRatioEvent::get().fire(*object, 0.0f);
	EXPECT_EQ(skeletal(*object).alter(0.5f), 0.0f);
	drawFrame();

	Frustum const & frustum = *m_camera->getFrustum();
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black).fill(square(frustum, cms_redCentre), cms_red).fill(square(frustum, cms_greenCentre + Vector(0.0f, 0.5f, 0.0f)), cms_green)));
}

TEST_F(SkeletalPictureTest, theLastKeyframesQuarterTurnSwingsTheArmAboutItsJoint)
{
	// Keys are whole local transforms: the joint stays where it is.
	install({{0, {Kit::fullKey(1, cms_joint)}}, {30, {Kit::fullKey(1, cms_joint, Kit::quarterTurnZ())}}});
	std::shared_ptr<Object> const object = addCharacter("appearance/character.sat");
	SetAnimationCompletionRatioEvent::get().fire(*object, 30.0f / 31.0f);
	EXPECT_EQ(skeletal(*object).alter(0.0f), 0.0f);
	drawFrame();

	// A quarter turn about the view axis takes the square's offset from the joint, one unit
	// right, to one unit up.
	Frustum const & frustum = *m_camera->getFrustum();
	Vector const turned = cms_joint + Vector(0.0f, 1.0f, 0.0f);
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black).fill(square(frustum, cms_redCentre), cms_red).fill(square(frustum, turned), cms_green)));
}

TEST_F(SkeletalPictureTest, aChildOnTheSameSkeletonFollowsTheArm)
{
	install(lift());
	std::shared_ptr<Object> const object = addCharacter("appearance/character.sat");
	std::shared_ptr<Object> const sword = makeAnimatedObject("appearance/sword.sat");
	object->addChildObject(sword, CrcString());
	ASSERT_EQ(skeletal(*sword).getSkeleton(), skeletal(*object).getSkeleton());
	SetAnimationCompletionRatioEvent::get().fire(*object, 0.0f);
	skeletal(*object).alter(0.5f);
	drawFrame();

	Frustum const & frustum = *m_camera->getFrustum();
	Vector const raised(0.0f, 0.5f, 0.0f);
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black)
		.fill(square(frustum, cms_redCentre), cms_red)
		.fill(square(frustum, cms_greenCentre + raised), cms_green)
		.fill(square(frustum, cms_yellowCentre + raised), cms_skeletalYellow)));
}

TEST_F(SkeletalPictureTest, aGreyTintThroughThePrimitivesHookDrawsAtHalfIntensity)
{
	install(lift());
	std::shared_ptr<Object> const object = addCharacter("appearance/still.sat");
	std::vector<std::shared_ptr<ShaderPrimitive>> primitives;
	object->getAppearance()->addShaderPrimitives(primitives, true);
	ASSERT_EQ(primitives.size(), 1u);
	primitives[0]->setColorAndTextureRectangle(Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), PackedArgb(0xff808080u));
	drawFrame();

	Frustum const & frustum = *m_camera->getFrustum();
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black).fill(square(frustum, cms_redCentre), Rgb{128, 0, 0}).fill(square(frustum, cms_greenCentre), Rgb{0, 128, 0})));
}
