/*
 * Tests how skeletal characters choose a detail level, size their render sphere, tint, draw debug
 * shapes, report hardpoints, refuse collisions and skin vertices into batches. SetUp writes the
 * skeleton, mesh and template files. makeCharacter builds objects from those files and hands them
 * to one sorter. update runs an appearance's per-view step, which is where the tests see the level
 * change and debug calls appear. drawFrame runs the sorter against a capturing renderer, and
 * readVertex decodes what it recorded. TearDown undoes the global switches the tests flip: the
 * override level, the debug renderer and debug drawing.
 */
#include "AnimationStateHierarchyTestKit.h"
#include "SkeletalDrawingTestKit.h"

#include "shared/core/ClientEngineConfig.h"
#include "shared/graphics/CameraView.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/SimpleShaderPrimitiveSorter.h"
#include "shared/graphics/VertexBufferWriteStream.h"
#include "shared/skeletalAnimation/SkeletalAppearance.h"
#include "shared/skeletalAnimation/SkeletalAppearanceTemplate.h"
#include "shared/skeletalAnimation/Skeleton.h"

#include "shared/animation/AnimationPropertyTemplate.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/appearance/HardpointMap.h"
#include "shared/appearance/SetColorMultiplierEvent.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/Os.h"
#include "shared/extent/Extent.h"
#include "shared/graphics/DebugDraw.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/graphics/Frustum.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/Math.h"
#include "shared/math/Rectangle2d.h"
#include "shared/object/Object.h"

#include "clientTestSupport/CapturingRenderer.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/RecordingDebugRenderer.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace AnimationStateHierarchyTestKit;
using namespace SkeletalDrawingTestKit;

namespace SkeletalAppearanceDrawingTestNamespace
{
	// Shared by the capturing renderer, the OS screen size, every frustum's size and aspect ratio,
	// and every viewport, so screen radii and viewports all agree.
	int const cms_width = 480;
	int const cms_height = 320;

	// Per corner of each quad: alphas that no tint below lands on a whole number with.
	std::vector<uint32> const cms_rootColors = {0xc8ff8040u, 0x65102030u, 0x00ffffffu, 0x4d80ff01u};
	// Corner colours of the arm's square; the tint test expects them on batch vertices 4 to 7 in
	// this order, and on the root's colours for vertices 0 to 3.
	std::vector<uint32> const cms_armColors = {0xfe0000ffu, 0x01ff0000u, 0x9c00ff00u, 0x33333333u};

	// One vertex of a captured batch as its format holds it; coordinates as written (× 4096).
	struct CapturedVertex
	{
		Vector position;
		// Left at zero when the format has no first colour.
		uint32 color = 0;
		// Raw fixed-point values, so 0.25 reads as 1024 and 1 reads as 4096.
		int16 u = 0;
		int16 v = 0;
	};

	// Decodes one vertex of a recorded lock, which must be below the lock's count. The position
	// comes through the lock's helper, and the colour only when the format holds a first colour.
	// The texture coordinates are copied raw from set 0: its offset plus vertex times the vertex
	// size, and only its first two 16-bit components.
	CapturedVertex readVertex(CapturingRenderer::Vertices const & lock, int const vertex)
	{
		CapturedVertex result;
		result.position = lock.getPosition(vertex);
		if (lock.format.hasFlags(VertexBufferFormat::VBF_color0))
			result.color = lock.getColor(vertex);
		if (lock.format.getNumberOfTextureCoordinateSets() > 0)
		{
			int16 coordinates[2] = {};
			memcpy(coordinates, lock.bytes.data() + vertex * lock.format.getVertexSize() + lock.format.getTextureCoordinateSetOffset(0), sizeof(coordinates));
			result.u = coordinates[0];
			result.v = coordinates[1];
		}
		return result;
	}

	// Draws four components in [-1, 1] until their length reaches 0.1, so the divide below never
	// works on a near-zero length, then scales them to a unit quaternion. With a seeded generator,
	// the sequence of rotations repeats from run to run.
	Quaternion randomRotation(std::mt19937 & generator)
	{
		std::uniform_real_distribution<float> component(-1.0f, 1.0f);
		float x = 0.0f;
		float y = 0.0f;
		float z = 0.0f;
		float w = 0.0f;
		float length = 0.0f;
		do
		{
			x = component(generator);
			y = component(generator);
			z = component(generator);
			w = component(generator);
			length = std::sqrt(x * x + y * y + z * z + w * w);
		} while (length < 0.1f);
		return Quaternion(x / length, y / length, z / length, w / length);
	}

	// "appearance/body.sat": high "skeletalmesh/body.skm" (a square on each bone, coloured per
	// corner), low "skeletalmesh/low.skm" (one square on the root); "appearance/low.sat" names
	// only the low mesh. Both on "skeleton/two.skt" and the kit's table, which plays nothing.
	// The graphics draw on a capturing renderer through the world's sorter and batcher, from a
	// camera at the origin looking along +z.
	class SkeletalAppearanceDrawingTest : public HierarchyTest
	{
	protected:
		// Returns the renderer to the caller as its owner and keeps only a raw pointer, so
		// capturing stays valid only while the caller holds what is returned.
		std::unique_ptr<NullRenderer> createRenderer(ShaderCapability, bool) override
		{
			std::unique_ptr<CapturingRenderer> made = std::make_unique<CapturingRenderer>(cms_width, cms_height);
			capturing = made.get();
			return made;
		}

		void SetUp() override
		{
			HierarchyTest::SetUp();
			Os::setScreenSize(cms_width, cms_height);
			GraphicsInstalls::installWorldDrawing();
			// Both installs come before any template is written or fetched.
			SkeletalAppearance::install();
			SkeletalAppearanceTemplate::install();
			write("skeleton/two.skt", twoBoneSkeletonFile());
			// One root bone only; the test of a vertex bound to a missing bone uses it.
			write("skeleton/one.skt", skeletonFile({{"root", -1, Vector(), Quaternion(), -1, -1}}));

			MeshFile body;
			body.skeleton = "skeleton/two.skt";
			body.bones = {{0, "root"}, {1, "arm"}};
			MeshPrimitive primitive = texturedPrimitive(cms_shader);
			// Each square is centred at the given point with half-size 0.5 and bound to the given
			// bone index. The root's square spans (-0.5, -0.5, 0) to (0.5, 0.5, 0); the arm's
			// spans 2.5 to 3.5 in y.
			addQuad(primitive, Vector(0.0f, 0.0f, 0.0f), 0.5f, 0, cms_rootColors);
			addQuad(primitive, Vector(0.0f, 3.0f, 0.0f), 0.5f, 1, cms_armColors);
			body.primitives = {primitive};
			write("skeletalmesh/body.skm", meshFile(body));
			// The low mesh copies the body's skeleton and bone list and replaces only the
			// primitives with one grey square on the root.
			MeshFile low = body;
			low.primitives = {texturedPrimitive(cms_shader)};
			addQuad(low.primitives[0], Vector(0.0f, 0.0f, 0.0f), 0.5f, 0, {0xff808080u});
			write("skeletalmesh/low.skm", meshFile(low));

			std::string const table = LogicalAnimationTableList::cms_defaultFileName;
			write("appearance/body.sat", characterTemplateFile("skeleton/two.skt", "skeletalmesh/body.skm", std::string("skeletalmesh/low.skm"), table));
			// An empty high mesh name, so this template has only the low mesh.
			write("appearance/low.sat", characterTemplateFile("skeleton/two.skt", "", std::string("skeletalmesh/low.skm"), table));
			// The sorter is given the address of globalColor, so that field must outlive it;
			// TearDown resets the sorter before anything else.
			sorter = std::make_unique<SimpleShaderPrimitiveSorter>("sorter", &globalColor, nullptr);
			Os::incrementFrameNumber();
		}

		void TearDown() override
		{
			// The sorter goes first because it holds globalColor's address and the objects.
			sorter.reset();
			for (std::shared_ptr<Object> const & object : objects)
				if (object->isInWorld())
					object->removeFromWorld();
			objects.clear();
			// An empty implementation takes out any recorder a test installed.
			DebugRenderer::install(std::shared_ptr<DebugRenderer::Implementation>());
			DebugDraw::setEnabled(false);
			// Minus one is the value under which the tests see the level chosen by screen size.
			SkeletalAppearance::setOverrideDetailLevel(-1);
			HierarchyTest::TearDown();
		}

		// An object of the template at the position, in the world unless asked not to be, and
		// drawn by the sorter.
		std::shared_ptr<Object> makeCharacter(std::string const & templateName, Vector const & position, bool const inWorld = true)
		{
			std::shared_ptr<Object> const object = std::make_shared<Object>();
			object->addProperty(AnimationPropertyTemplate::create()->createProperty(*object));
			object->setAppearance(AppearanceTemplateList::fetch(CrcString(templateName.c_str()))->createAppearance(object.get()));
			object->setPosition_p(position);
			// Objects left out of the world are still given to the sorter; the hardpoint and
			// no-skeleton tests rely on that to see such an appearance before it has a skeleton.
			if (inWorld)
				object->addToWorld();
			sorter->addObject(object);
			// Kept so each character lives for the whole test and TearDown can take it out of the
			// world.
			objects.push_back(object);
			return object;
		}

		static SkeletalAppearance & skeletal(Object & object)
		{
			// Dereferences without a check, so it is meant only for objects made from a skeletal
			// template.
			return *object.getAppearance()->asSkeletalAppearance();
		}

		// A view from a camera at (0, 0, -distance) looking along +z with a right angle across.
		static CameraView viewFrom(float const distance)
		{
			// Moving the camera back by distance puts an object at the origin exactly distance in
			// front of it; for example, viewFrom(10) views such an object from 10 units away.
			std::shared_ptr<Frustum> const frustum = std::make_shared<Frustum>(Transform(Vector(0.0f, 0.0f, -distance)), cms_width, cms_height, Math::cms_halfPi, static_cast<float>(cms_width) / cms_height);
			return CameraView(frustum, Viewport(0, 0, cms_width, cms_height));
		}

		static void update(Object & object, CameraView const & view)
		{
			// This is the call that picks the current level from the view and the override, and
			// that issues debug drawing. Tests call it before reading drawn() or
			// getCurrentDetailLevel().
			object.getAppearance()->updateShaderPrimitives(view, object.getTransform_o2w());
		}

		// One frame of the sorter; what the batches held.
		std::vector<CapturingRenderer::Vertices> drawFrame()
		{
			// Each call is a new frame number. The frustum sits at the identity, so objects placed
			// at positive z are in view.
			Os::incrementFrameNumber();
			std::shared_ptr<Frustum> const frustum = std::make_shared<Frustum>(Transform::identity, cms_width, cms_height, Math::cms_halfPi, static_cast<float>(cms_width) / cms_height);
			RenderInterface & renderInterface = Graphics::getRenderInterface();
			Graphics::beginFrame();
			renderInterface.beginScene(nullptr);
			renderInterface.pushViewport(Viewport(0, 0, cms_width, cms_height));
			// Cleared just before the sorter draws, so the returned locks are this frame's alone.
			capturing->clearLocks();
			sorter->draw(renderInterface, frustum);
			renderInterface.popViewport();
			renderInterface.endScene();
			renderInterface.present(nullptr);
			return capturing->getVertexLocks();
		}

		// The only batch of a frame, vertex by vertex.
		std::vector<CapturedVertex> drawOneBatch()
		{
			std::vector<CapturingRenderer::Vertices> const locks = drawFrame();
			std::vector<CapturedVertex> result;
			// EXPECT rather than ASSERT, so a wrong count is reported and an empty list comes back
			// for the caller's own size check to stop on.
			EXPECT_EQ(locks.size(), 1u);
			if (locks.size() != 1u)
				return result;
			for (int vertex = 0; vertex < locks[0].getCount(); ++vertex)
				result.push_back(readVertex(locks[0], vertex));
			return result;
		}

		// With allLevels false, only the current level's primitives come back; with true, every
		// level's come back, in level order.
		static std::vector<std::shared_ptr<ShaderPrimitive>> drawn(Object & object, bool const allLevels = false)
		{
			std::vector<std::shared_ptr<ShaderPrimitive>> primitives;
			object.getAppearance()->addShaderPrimitives(primitives, allLevels);
			return primitives;
		}

		static std::shared_ptr<ShaderPrimitive> levelPrimitive(Object & object, int const level)
		{
			// The first primitive of the level; at() throws if the level has none.
			return skeletal(object).getDetailLevelPrimitives(level).at(0);
		}

		// Sets a debug flag of "ClientEngine/SkeletalAppearance" by its key.
		static void setFlag(std::string const & key, bool const value)
		{
			// Searches the registered flags by full name, for example
			// "ClientEngine/SkeletalAppearance/renderMesh", and fails the test if none matches.
			std::string const name = "ClientEngine/SkeletalAppearance/" + key;
			for (int index = 0; index < DebugFlags::getNumberOfFlags(); ++index)
				if (DebugFlags::getFlagName(index) == name)
				{
					DebugFlags::setFlagValue(index, value);
					return;
				}
			ADD_FAILURE() << "no flag " << name;
		}

		std::shared_ptr<RecordingDebugRenderer> recordDebugDrawing()
		{
			std::shared_ptr<RecordingDebugRenderer> const recorder = std::make_shared<RecordingDebugRenderer>();
			// Debug drawing from then on arrives at the recorder as one text line per call;
			// TearDown puts back an empty implementation.
			DebugRenderer::install(recorder);
			return recorder;
		}

		// Not owned; set by createRenderer.
		CapturingRenderer * capturing = nullptr;
		// Read by the sorter through its address.
		PackedArgb globalColor;
		std::unique_ptr<SimpleShaderPrimitiveSorter> sorter;
		std::vector<std::shared_ptr<Object>> objects;
	};

	// The calls of a kind, each split into its words.
	std::vector<std::vector<std::string>> callsOf(RecordingDebugRenderer const & recorder, std::string const & kind)
	{
		std::vector<std::vector<std::string>> result;
		for (std::string const & call : recorder.calls)
		{
			std::istringstream words(call);
			std::vector<std::string> split;
			for (std::string word; words >> word;)
				split.push_back(word);
			if (!split.empty() && split[0] == kind)
				result.push_back(split);
		}
		return result;
	}
}

using namespace SkeletalAppearanceDrawingTestNamespace;

TEST_F(SkeletalAppearanceDrawingTest, aTemplateOfOnlyALowMeshHasOneLevelAndNeverSwitches)
{
	Object & object = *makeCharacter("appearance/low.sat", Vector::zero);
	SkeletalAppearance & appearance = skeletal(object);
	ASSERT_EQ(appearance.getNumberOfDetailLevels(), 1);
	std::shared_ptr<SkeletalMesh const> const low = SkeletalMeshList::fetch(CrcString("skeletalmesh/low.skm"));
	// Compares addresses, so the test expects the level to point at the mesh's own primitive data.
	EXPECT_EQ(&appearance.getDetailLevelPrimitives(0).at(0)->getPrimitiveData(), low->getPrimitive(0).get());
	// An override of 1 names a level this template lacks, yet the only level, 0, is still
	// expected; so are both the very near and the very far view.
	for (int const override : {-1, 1, 0})
	{
		SkeletalAppearance::setOverrideDetailLevel(override);
		for (float const distance : {0.5f, 10000.0f})
		{
			update(object, viewFrom(distance));
			EXPECT_EQ(appearance.getCurrentDetailLevel(), 0) << override << " " << distance;
			EXPECT_EQ(drawn(object), (std::vector<std::shared_ptr<ShaderPrimitive>>{levelPrimitive(object, 0)}));
		}
	}
}

TEST_F(SkeletalAppearanceDrawingTest, theOverrideDrawsTheLevelItNamesWhateverTheDistance)
{
	Object & object = *makeCharacter("appearance/body.sat", Vector::zero);
	SkeletalAppearance & appearance = skeletal(object);
	ASSERT_EQ(appearance.getNumberOfDetailLevels(), 2);
	EXPECT_EQ(&appearance.getDetailLevelPrimitives(0).at(0)->getPrimitiveData(), SkeletalMeshList::fetch(CrcString("skeletalmesh/body.skm"))->getPrimitive(0).get());
	EXPECT_EQ(&appearance.getDetailLevelPrimitives(1).at(0)->getPrimitiveData(), SkeletalMeshList::fetch(CrcString("skeletalmesh/low.skm"))->getPrimitive(0).get());
	// With all levels asked for, level 0 comes first, then level 1.
	EXPECT_EQ(drawn(object, true), (std::vector<std::shared_ptr<ShaderPrimitive>>{levelPrimitive(object, 0), levelPrimitive(object, 1)}));
	for (int const override : {1, 0})
	{
		SkeletalAppearance::setOverrideDetailLevel(override);
		for (float const distance : {0.5f, 10000.0f})
		{
			update(object, viewFrom(distance));
			EXPECT_EQ(drawn(object), (std::vector<std::shared_ptr<ShaderPrimitive>>{levelPrimitive(object, override)})) << override << " " << distance;
		}
	}
}

TEST_F(SkeletalAppearanceDrawingTest, halvingTheDistanceOfACharacterAtTheSwitchSizeDrawsTheHighMesh)
{
	Object & object = *makeCharacter("appearance/body.sat", Vector::zero);
	SkeletalAppearance & appearance = skeletal(object);
	// One update first, because the render sphere is only grown once drawing has run; the next
	// test shows it.
	update(object, viewFrom(10.0f));
	float const radius = appearance.getRenderExtent()->getSphere().getRadius();
	float const threshold = ClientEngineConfig::getSkeletalDetailRadius();

	// The farthest whole step at which the screen size no longer exceeds the threshold.
	CameraView const anyView = viewFrom(1.0f);
	Frustum const & frustum = *anyView.getFrustum();
	// Starts at the sphere's own radius and moves out in steps of 0.01 until the screen radius
	// stops exceeding the detail threshold.
	float distance = radius;
	while (frustum.computeScreenRadius(distance, radius) > threshold)
		distance += 0.01f;
	// The step must land exactly on the threshold, so the next check shows that a screen size
	// equal to the threshold still picks the low level.
	ASSERT_EQ(frustum.computeScreenRadius(distance, radius), threshold);

	update(object, viewFrom(distance));
	EXPECT_EQ(appearance.getCurrentDetailLevel(), 1);
	EXPECT_EQ(drawn(object), (std::vector<std::shared_ptr<ShaderPrimitive>>{levelPrimitive(object, 1)}));
	// At half the distance the sphere covers more of the screen, past the threshold, so the high
	// mesh is drawn; going back out returns to level 1.
	update(object, viewFrom(distance * 0.5f));
	EXPECT_EQ(appearance.getCurrentDetailLevel(), 0);
	EXPECT_EQ(drawn(object), (std::vector<std::shared_ptr<ShaderPrimitive>>{levelPrimitive(object, 0)}));
	update(object, viewFrom(distance));
	EXPECT_EQ(appearance.getCurrentDetailLevel(), 1);
}

TEST_F(SkeletalAppearanceDrawingTest, theRenderExtentIsTheBoneSphereGrownByTheHighMeshSphere)
{
	Object & object = *makeCharacter("appearance/body.sat", Vector(4.0f, 5.0f, 6.0f));
	SkeletalAppearance & appearance = skeletal(object);
	// Level 0 is forced so the high mesh's sphere is the one merged.
	SkeletalAppearance::setOverrideDetailLevel(0);
	// Before any drawing: the unit sphere.
	EXPECT_EQ(appearance.getRenderExtent()->getSphere().getRadius(), 1.0f);
	update(object, viewFrom(10.0f));

	// The bones (and the origin) span (0, 0, 0) to (0, 3, 0): a sphere about (0, 1.5, 0) of
	// radius 1.5. The mesh's box, (-0.5, -0.5, 0) to (0.5, 3.5, 0), moved to the origin: a
	// sphere about the origin of radius |(0.5, 2, 0)|. Both centres on the y axis, so the
	// sphere holding both spans from the bone sphere's top, 3, down to -|(0.5, 2, 0)|.
	float const meshRadius = std::sqrt(0.25f + 4.0f);
	Sphere const & sphere = appearance.getRenderExtent()->getSphere();
	// Worked through: meshRadius = √4.25 ≈ 2.062, so the radius is (3 + 2.062) / 2 ≈ 2.531 and the
	// centre's y is (3 − 2.062) / 2 ≈ 0.469. The centre stays near the origin although the object
	// sits at (4, 5, 6), so the extent is in object space.
	EXPECT_NEAR(sphere.getRadius(), (3.0f + meshRadius) * 0.5f, 1e-5f);
	EXPECT_NEAR(sphere.getCentre().x, 0.0f, 1e-5f);
	EXPECT_NEAR(sphere.getCentre().y, (3.0f - meshRadius) * 0.5f, 1e-5f);
	EXPECT_NEAR(sphere.getCentre().z, 0.0f, 1e-5f);

	// The primitives take it as theirs; the collision extent stays the template's.
	EXPECT_EQ(levelPrimitive(object, 0)->getSphereExtent().getRadius(), sphere.getRadius());
	// Compared as pointers: the appearance hands out the template's own collision extent.
	EXPECT_EQ(appearance.getCollisionExtent(), appearance.getAppearanceTemplate()->getCollisionExtent());
}

TEST_F(SkeletalAppearanceDrawingTest, aFullTintKeepsTheMeshAndAHalfRedOneHalvesAlphaAndKeepsOnlyRed)
{
	// Placed at positive z, in front of the identity camera of drawFrame. The two squares of the
	// forced high level give 8 vertices.
	Object & object = *makeCharacter("appearance/body.sat", Vector(0.0f, -1.5f, 8.0f));
	SkeletalAppearance::setOverrideDetailLevel(0);
	std::vector<CapturedVertex> const plain = drawOneBatch();
	ASSERT_EQ(plain.size(), 8u);

	std::shared_ptr<ShaderPrimitive> const primitive = levelPrimitive(object, 0);
	primitive->setColorAndTextureRectangle(Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), PackedArgb(0xffffffffu));
	std::vector<CapturedVertex> const full = drawOneBatch();
	ASSERT_EQ(full.size(), plain.size());
	for (size_t vertex = 0; vertex < plain.size(); ++vertex)
	{
		EXPECT_EQ(full[vertex].color, plain[vertex].color) << vertex;
		EXPECT_EQ(full[vertex].u, plain[vertex].u) << vertex;
		EXPECT_EQ(full[vertex].v, plain[vertex].v) << vertex;
	}

	// Maps the unit square to (0.25, 0.5)–(0.75, 1) and tints with alpha 128, red 255, green 0,
	// blue 0.
	primitive->setColorAndTextureRectangle(Rectangle2d(0.25f, 0.5f, 0.75f, 1.0f), PackedArgb(128, 255, 0, 0));
	std::vector<CapturedVertex> const half = drawOneBatch();
	ASSERT_EQ(half.size(), plain.size());
	for (size_t vertex = 0; vertex < plain.size(); ++vertex)
	{
		uint32 const mesh = (vertex < 4 ? cms_rootColors : cms_armColors)[vertex % 4];
		// Alpha is scaled by 128/255 and truncated. For the root's first corner, 0xc8 is 200, and
		// 200 × 128 / 255 = 100.39, which gives 100 (0x64). Red is kept whole, green and blue drop
		// to zero, so the expected colour is 0x64ff0000.
		uint32 const alpha = (mesh >> 24) * 128u / 255u;
		EXPECT_EQ(half[vertex].color, (alpha << 24) | (mesh & 0x00ff0000u)) << vertex;
		// The square's own coordinates are 0 or 1; mapped, 0.25 or 0.75 across and 0.5 or 1 down.
		EXPECT_EQ(half[vertex].u, plain[vertex].u == 0 ? 1024 : 3072) << vertex;
		EXPECT_EQ(half[vertex].v, plain[vertex].v == 0 ? 2048 : 4096) << vertex;
		// The tint changes colours and coordinates only, never positions.
		EXPECT_EQ(half[vertex].position, plain[vertex].position) << vertex;
	}
}

TEST_F(SkeletalAppearanceDrawingTest, theColorMultiplierReachesThePrimitivesOfEveryLevel)
{
	Object & object = *makeCharacter("appearance/body.sat", Vector::zero);
	FloatArgb const color(0.5f, 0.25f, 0.75f, 1.0f);
	// One event, fired once, must reach the primitives of both levels, not just the current one.
	SetColorMultiplierEvent::fire(object, color);
	for (std::shared_ptr<ShaderPrimitive> const & primitive : drawn(object, true))
	{
		// The four arguments of FloatArgb run alpha, red, green, blue, so alpha is 0.5 and blue is
		// 1.
		EXPECT_EQ(primitive->getColor().getA(), 0.5f);
		EXPECT_EQ(primitive->getColor().getR(), 0.25f);
		EXPECT_EQ(primitive->getColor().getG(), 0.75f);
		EXPECT_EQ(primitive->getColor().getB(), 1.0f);
	}
}

TEST_F(SkeletalAppearanceDrawingTest, boneLabelsShowWhileDebugDrawingIsOnWithEverySkeletalFlagOff)
{
	Object & object = *makeCharacter("appearance/body.sat", Vector(1.0f, 2.0f, 3.0f));
	std::shared_ptr<RecordingDebugRenderer> const recorder = recordDebugDrawing();
	update(object, viewFrom(10.0f));
	// While debug drawing is off, updating records nothing at all.
	EXPECT_TRUE(recorder->calls.empty());

	DebugDraw::setEnabled(true);
	update(object, viewFrom(10.0f));
	std::vector<std::vector<std::string>> const texts = callsOf(*recorder, "text");
	ASSERT_EQ(texts.size(), 2u);
	EXPECT_EQ(texts[0][1], "ffffffff");
	EXPECT_EQ(texts[0][6] + " " + texts[0][7], "[bone] root");
	// The words "(1", "2" and "3)" join to the root's world position, the object's (1, 2, 3). The
	// arm's label sits 3 higher in y, at (1, 5, 3).
	EXPECT_EQ(texts[0][3] + texts[0][4] + texts[0][5], "(123)");
	EXPECT_EQ(texts[1][6] + " " + texts[1][7], "[bone] arm");
	EXPECT_EQ(texts[1][3] + texts[1][4] + texts[1][5], "(153)");
	// One frame per bone and no lines, since no skeleton flag has been turned on.
	EXPECT_EQ(callsOf(*recorder, "frame").size(), 2u);
	EXPECT_TRUE(callsOf(*recorder, "line").empty());
}

TEST_F(SkeletalAppearanceDrawingTest, theSkeletonIsDrawnWhiteAndTheBindPoseColouredByBoneName)
{
	// Lines to each bone but the root, depth first: "spine", its children, then "arm_l", "arm_r".
	std::vector<Bone> const bones = {{"root", -1, Vector(), Quaternion(), 1, -1},
		{"spine", 0, Vector(0.0f, 1.0f, 0.0f), Quaternion(), 2, 5},
		{"shin_lower_l", 1, Vector(1.0f, 0.0f, 0.0f), Quaternion(), -1, 3},
		{"shin_lower_r", 1, Vector(2.0f, 0.0f, 0.0f), Quaternion(), -1, 4},
		{"strap_l_r", 1, Vector(3.0f, 0.0f, 0.0f), Quaternion(), -1, -1},
		{"arm_l", 0, Vector(4.0f, 0.0f, 0.0f), Quaternion(), -1, 6},
		{"arm_r", 0, Vector(5.0f, 0.0f, 0.0f), Quaternion(), -1, -1}};
	write("skeleton/limbs.skt", skeletonFile(bones));
	write("appearance/limbs.sat", characterTemplateFile("skeleton/limbs.skt", "", std::nullopt, LogicalAnimationTableList::cms_defaultFileName));
	Object & object = *makeCharacter("appearance/limbs.sat", Vector::zero);
	std::shared_ptr<RecordingDebugRenderer> const recorder = recordDebugDrawing();

	// Reads each line's colour word, then clears the recorder, so each update is judged on its own
	// calls.
	auto const lineColors = [&recorder] {
		std::vector<std::string> colors;
		for (std::vector<std::string> const & line : callsOf(*recorder, "line"))
			colors.push_back(line[1]);
		recorder->calls.clear();
		return colors;
	};
	setFlag("renderBindPose", true);
	update(object, viewFrom(10.0f));
	// The six lines follow the existing depth-first order. The expected colours go by the end of
	// the bone's name: "_l" gives red, "_r" gives blue ("strap_l_r" ends in "_r"), and the rest
	// are white.
	EXPECT_EQ(lineColors(), (std::vector<std::string>{"ffffffff", "ffff0000", "ff0000ff", "ff0000ff", "ffff0000", "ff0000ff"}));
	setFlag("renderBindPose", false);
	setFlag("renderSkeleton", true);
	update(object, viewFrom(10.0f));
	// The plain skeleton draws the same six lines, all white, and no bone frames until
	// renderBoneFrames is on.
	EXPECT_EQ(lineColors(), std::vector<std::string>(6, "ffffffff"));
	EXPECT_TRUE(callsOf(*recorder, "frame").empty());
	setFlag("renderBoneFrames", true);
	update(object, viewFrom(10.0f));
	// With frames on, one frame per bone, seven here, root included.
	EXPECT_EQ(callsOf(*recorder, "frame").size(), bones.size());
}

TEST_F(SkeletalAppearanceDrawingTest, hardpointsAreTheBonesInTheirPoseThenTheSkeletonsMap)
{
	// Left out of the world, so no hardpoint is found and no names are listed until addToWorld.
	std::shared_ptr<Object> const object = makeCharacter("appearance/body.sat", Vector::zero, false);
	SkeletalAppearance & appearance = skeletal(*object);
	Transform found;
	bool dynamic = false;
	std::vector<CrcString> names;
	EXPECT_FALSE(appearance.findHardpoint(CrcString("arm"), found, dynamic));
	appearance.getHardpointNames(names);
	EXPECT_TRUE(names.empty());

	object->addToWorld();
	Skeleton & skeleton = *appearance.getSkeleton();
	// A fixed seed so the random rotation is the same on every run.
	std::mt19937 generator(7u);
	skeleton.setLocalTransform(1, false, Transform(Vector(1.0f, 2.0f, 3.0f), randomRotation(generator)));
	skeleton.update();
	ASSERT_TRUE(appearance.findHardpoint(CrcString("arm"), found, dynamic));
	EXPECT_TRUE(dynamic);
	// A bone's name finds the bone's current pose transform, and the result is flagged dynamic.
	expectTransform(found, skeleton.getTransforms()[1], "arm");

	ASSERT_TRUE(appearance.findHardpoint(CrcString("saddle"), found, dynamic));
	EXPECT_FALSE(dynamic);
	// A name that is not a bone falls back to the skeleton template's hardpoint map and is not
	// dynamic; a name in neither place fails.
	expectTransform(found, *skeleton.getSkeletonTemplate()->getHardpointMap()->findHardpoint(CrcString("saddle")), "saddle");
	EXPECT_FALSE(appearance.findHardpoint(CrcString("tail"), found, dynamic));

	appearance.getHardpointNames(names);
	// Only bone names are listed, in bone order, not the map's names.
	EXPECT_EQ(names, (std::vector<CrcString>{CrcString("root"), CrcString("arm")}));
}

TEST_F(SkeletalAppearanceDrawingTest, segmentsNeverHitAndLeaveTheOutputsAlone)
{
	Object & object = *makeCharacter("appearance/body.sat", Vector::zero);
	SkeletalAppearance & appearance = skeletal(object);
	update(object, viewFrom(10.0f));
	// Straight through the middle of the root's square.
	Vector const start(0.0f, 0.0f, -5.0f);
	Vector const end(0.0f, 0.0f, 5.0f);
	ASSERT_TRUE(appearance.getRenderExtent()->getSphere().intersectsLineSegment(start, end));
	Vector const untouched(7.0f, 7.0f, 7.0f);
	Vector point = untouched;
	Vector normal = untouched;
	std::shared_ptr<ShaderPrimitive> primitive;
	// Though the segment crosses the render sphere and the root's square, every collide overload
	// reports no hit.
	EXPECT_FALSE(appearance.collide(start, end));
	EXPECT_FALSE(appearance.collide(start, end, point));
	EXPECT_FALSE(appearance.collide(start, end, point, normal));
	EXPECT_FALSE(appearance.collide(start, end, point, normal, primitive));
	// On a miss, the output arguments keep whatever the caller put in them.
	EXPECT_EQ(point, untouched);
	EXPECT_EQ(normal, untouched);
	EXPECT_FALSE(primitive);
	EXPECT_FALSE(levelPrimitive(object, 0)->intersect(start, end));
}

TEST_F(SkeletalAppearanceDrawingTest, theAverageEdgeLengthIsOverTheIndicesAndMinusOneWithoutThem)
{
	MeshFile empty;
	empty.skeleton = "skeleton/two.skt";
	empty.bones = {{0, "root"}};
	empty.primitives = {texturedPrimitive(cms_shader)};
	empty.primitives[0].vertices = {vertex(Vector(0.0f, 0.0f, 0.0f), 0)};
	empty.primitives[0].vertices[0].sets = {{0.0f, 0.0f}};
	write("skeletalmesh/empty.skm", meshFile(empty));
	write("appearance/empty.sat", characterTemplateFile("skeleton/two.skt", "skeletalmesh/empty.skm", std::nullopt, LogicalAnimationTableList::cms_defaultFileName));
	Object & object = *makeCharacter("appearance/empty.sat", Vector(0.0f, 0.0f, 8.0f));
	// One vertex and no indices give -1 rather than a division by zero.
	EXPECT_EQ(levelPrimitive(object, 0)->getAverageEdgeLength(), -1.0f);
	// Nothing to batch: no draw at all.
	EXPECT_TRUE(drawFrame().empty());

	// Two unit squares: each triangle has two sides of 1 and a diagonal; twelve indices.
	Object & body = *makeCharacter("appearance/body.sat", Vector::zero);
	// Each of the four triangles has sides 1, 1 and √2, and there is one edge per index. That
	// gives (8 + 4√2) / 12 ≈ 1.138.
	EXPECT_NEAR(levelPrimitive(body, 0)->getAverageEdgeLength(), (8.0f + 4.0f * std::sqrt(2.0f)) / 12.0f, 1e-6f);
}

TEST_F(SkeletalAppearanceDrawingTest, theSkinnedVerticesOfRandomPosesEqualAPlainLoop)
{
	std::shared_ptr<Object> const first = makeCharacter("appearance/body.sat", Vector(0.5f, -1.0f, 10.0f));
	std::shared_ptr<Object> const second = makeCharacter("appearance/body.sat", Vector(-1.0f, 0.5f, 12.0f));
	// The yaw makes the second character's object-to-world transform include a rotation, not just
	// a translation.
	second->yaw_o(0.3f);
	SkeletalAppearance::setOverrideDetailLevel(0);
	std::mt19937 generator(20261215u);
	std::uniform_real_distribution<float> offset(-0.5f, 0.5f);
	for (int pose = 0; pose < 100; ++pose)
	{
		// Each character in a pose of its own, and the plain loop's vertices for it.
		std::vector<Vector> expected;
		for (std::shared_ptr<Object> const & object : {first, second})
		{
			Skeleton & skeleton = *skeletal(*object).getSkeleton();
			std::vector<Transform> locals;
			for (int bone = 0; bone < 2; ++bone)
			{
				// Each bone's local transform is a random rotation plus an offset within ±0.5; the
				// arm's offset is raised by 3 in y to sit above the root.
				locals.emplace_back(Vector(offset(generator), offset(generator) + 3.0f * bone, offset(generator)), randomRotation(generator));
				skeleton.setLocalTransform(bone, false, locals.back());
			}
			skeleton.update();
			// The arm's object-space transform chains its parent's local transform before its own.
			Transform const objectSpace[2] = {locals[0], locals[0].multiply(locals[1])};
			SkeletalMesh::BindPosePrimitiveData const & data = static_cast<SkeletalAppearance::LocalShaderPrimitive &>(*levelPrimitive(*object, 0)).getPrimitiveData();
			for (size_t vertex = 0; vertex < data.getPositions().size(); ++vertex)
			{
				// The expected position carries each stored position by its bone's object-space
				// transform, then by the object's transform to the world.
				Transform const world = object->getTransform_o2w().multiply(objectSpace[data.getBoneIndices()[vertex]]);
				expected.push_back(world.rotateTranslate_l2p(data.getPositions()[vertex]));
			}
		}

		// Both characters share one batch, the first's vertices before the second's, the same
		// order the expected list is built in.
		std::vector<CapturedVertex> const captured = drawOneBatch();
		ASSERT_EQ(captured.size(), expected.size()) << pose;
		for (size_t vertex = 0; vertex < expected.size(); ++vertex)
		{
			EXPECT_NEAR(captured[vertex].position.x, expected[vertex].x, 1e-5f) << pose << " " << vertex;
			EXPECT_NEAR(captured[vertex].position.y, expected[vertex].y, 1e-5f) << pose << " " << vertex;
			EXPECT_NEAR(captured[vertex].position.z, expected[vertex].z, 1e-5f) << pose << " " << vertex;
		}
	}
	// The second character's indices follow the first's vertices.
	ASSERT_EQ(capturing->getIndexLocks().size(), 1u);
	// The index lock of the last frame drawn.
	std::vector<uint16> const & indices = capturing->getIndexLocks()[0];
	ASSERT_EQ(indices.size(), 24u);
	// Each character has 12 indices; the second's are offset by the first's 8 vertices, so they
	// run from 8 to 15.
	EXPECT_EQ(indices[12], 8u);
	EXPECT_EQ(indices[23], 8u + 7u);
}

TEST_F(SkeletalAppearanceDrawingTest, eachFormatGetsOnlyWhatItHoldsWithSetZeroAsWideAsItIs)
{
	struct Case
	{
		uint32 flags;
		std::vector<int8> dimensions;
	};
	for (Case const & format : {Case{0x1u, {}}, Case{0x21u, {1}}, Case{0x1u, {3}}, Case{0x21u, {4, 2}}, Case{0x41u, {2}}})
	{
		// The case's name comes from its flags, its number of sets and the first set's width, so
		// 0x21 with {4, 2} gives "33_2_4".
		std::string const name = std::to_string(format.flags) + "_" + std::to_string(format.dimensions.size()) + "_" + std::to_string(format.dimensions.empty() ? 0 : format.dimensions[0]);
		MeshFile mesh;
		mesh.skeleton = "skeleton/two.skt";
		mesh.bones = {{0, "root"}, {1, "arm"}};
		MeshPrimitive primitive;
		primitive.flags = format.flags;
		primitive.dimensions = format.dimensions;
		addQuad(primitive, Vector(0.0f, 3.0f, 0.0f), 0.5f, 1, cms_armColors);
		std::vector<float> const values = {0.25f, 0.5f, 0.75f, 1.0f};
		for (MeshVertex & made : primitive.vertices)
		{
			made.sets.clear();
			for (int8 const dimension : format.dimensions)
				made.sets.emplace_back(values.begin(), values.begin() + dimension);
		}
		mesh.primitives = {primitive};
		write("skeletalmesh/" + name + ".skm", meshFile(mesh));
		write("appearance/" + name + ".sat", characterTemplateFile("skeleton/two.skt", "skeletalmesh/" + name + ".skm", std::nullopt, LogicalAnimationTableList::cms_defaultFileName));
		Object & object = *makeCharacter("appearance/" + name + ".sat", Vector(0.0f, 0.0f, 5.0f));
		update(object, viewFrom(10.0f));
		std::shared_ptr<ShaderPrimitive> const skinned = levelPrimitive(object, 0);
		VertexBufferFormat const vertexFormat = skinned->getVertexBufferFormat();
		uint64 const counts = skinned->getCounts();
		ASSERT_EQ(ShaderPrimitive::getVertexCount(counts), 4) << name;
		ASSERT_EQ(ShaderPrimitive::getIndexCount(counts), 6) << name;

		// Into memory filled with a marker: whatever the format lacks keeps it.
		std::vector<uint8> bytes(static_cast<size_t>(4 * vertexFormat.getVertexSize()), 0xab);
		std::vector<uint16> indices(6, 0);
		{
			VertexBufferWriteStream vertices(vertexFormat, bytes.data(), static_cast<int>(bytes.size()));
			IndexBufferWriteStream indexStream(indices.data(), static_cast<int>(indices.size() * sizeof(uint16)));
			// The base index of 10 is added to every index written, giving 10, 11, 12, 10, 12, 13.
			skinned->writeVertices(vertices, indexStream, 10);
		}
		EXPECT_EQ(indices, (std::vector<uint16>{10, 11, 12, 10, 12, 13})) << name;
		uint8 const * const first = bytes.data();
		float position[3] = {};
		memcpy(position, first, sizeof(position));
		// The arm square's first corner, (-0.5, 2.5, 0), moved by the object's position to z = 5.
		EXPECT_EQ(Vector(position[0], position[1], position[2]), Vector(-0.5f, 2.5f, 5.0f)) << name;
		if (vertexFormat.hasFlags(VertexBufferFormat::VBF_color0))
		{
			// Only checks that the colour slot lost the marker, that is, it was written.
			EXPECT_EQ(first[vertexFormat.getColor0Offset()], 0x00u) << name;
		}
		if (vertexFormat.hasFlags(VertexBufferFormat::VBF_color1))
		{
			EXPECT_EQ(first[vertexFormat.getColor1Offset()], 0xabu) << name;
		}
		int const sets = vertexFormat.getNumberOfTextureCoordinateSets();
		if (sets > 0)
		{
			int const dimension = vertexFormat.getTextureCoordinateSetDimension(0);
			std::vector<int16> written(static_cast<size_t>(dimension));
			memcpy(written.data(), first + vertexFormat.getTextureCoordinateSetOffset(0), written.size() * sizeof(int16));
			// Set 0 is expected to start with 0.25 and 0.5 as 1024 and 2048, with any third and
			// fourth components expected to be 0.
			std::vector<int16> const wanted = std::vector<int16>{1024, 2048, 0, 0};
			EXPECT_EQ(written, std::vector<int16>(wanted.begin(), wanted.begin() + dimension)) << name;
		}
		if (sets > 1)
		{
			EXPECT_EQ(first[vertexFormat.getTextureCoordinateSetOffset(1)], 0xabu) << name;
		}
	}
}

// Mends: what the batcher counts is what is written.

TEST_F(SkeletalAppearanceDrawingTest, withoutASkeletonAPrimitiveCountsNothingAndTheBatchHoldsOnlyTheOthers)
{
	// Not in the world, so it has no skeleton, yet it is still in the sorter.
	std::shared_ptr<Object> const outside = makeCharacter("appearance/body.sat", Vector(0.0f, 0.0f, 8.0f), false);
	std::shared_ptr<Object> const inside = makeCharacter("appearance/body.sat", Vector(0.0f, -1.5f, 8.0f));
	SkeletalAppearance::setOverrideDetailLevel(0);
	EXPECT_EQ(levelPrimitive(*outside, 0)->getCounts(), 0u);

	std::vector<CapturedVertex> const captured = drawOneBatch();
	ASSERT_EQ(captured.size(), 8u);
	// The inside character's first corner, (-0.5, -0.5, 0) plus its position (0, -1.5, 8). Indices
	// start at 0 because the other primitive added nothing before it.
	EXPECT_EQ(captured[0].position, Vector(-0.5f, -2.0f, 8.0f));
	ASSERT_EQ(capturing->getIndexLocks().size(), 1u);
	EXPECT_EQ(capturing->getIndexLocks()[0], (std::vector<uint16>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));

	// A skeleton of no bones is no better.
	write("skeleton/none.skt", skeletonFile({}));
	write("appearance/none.sat", characterTemplateFile("skeleton/none.skt", "skeletalmesh/body.skm", std::nullopt, LogicalAnimationTableList::cms_defaultFileName));
	std::shared_ptr<Object> const boneless = makeCharacter("appearance/none.sat", Vector(0.0f, 0.0f, 8.0f));
	// A skeleton exists but has no bones, and the primitive still counts zero.
	ASSERT_TRUE(skeletal(*boneless).getSkeleton());
	EXPECT_EQ(levelPrimitive(*boneless, 0)->getCounts(), 0u);
	// Still only the inside character's 8 vertices: the boneless and outside characters add none.
	EXPECT_EQ(drawOneBatch().size(), 8u);
}

TEST_F(SkeletalAppearanceDrawingTest, aVertexOfABoneTheSkeletonLacksIsPlacedByBoneZero)
{
	// The body's mesh binds its second square to "arm", which "skeleton/one.skt" lacks.
	write("appearance/short.sat", characterTemplateFile("skeleton/one.skt", "skeletalmesh/body.skm", std::nullopt, LogicalAnimationTableList::cms_defaultFileName));
	std::shared_ptr<Object> const object = makeCharacter("appearance/short.sat", Vector(0.0f, -1.0f, 8.0f));
	Skeleton & skeleton = *skeletal(*object).getSkeleton();
	ASSERT_EQ(skeleton.getTransforms().size(), 1u);
	// A quarter turn about z plus a shift of 0.25 in x, so placement by bone 0 is easy to tell
	// apart from the bind position.
	Transform const root(Vector(0.25f, 0.0f, 0.0f), SkeletalTestKit::quarterTurnZ());
	skeleton.setLocalTransform(0, false, root);
	skeleton.update();

	std::vector<CapturedVertex> const captured = drawOneBatch();
	SkeletalMesh::BindPosePrimitiveData const & data = static_cast<SkeletalAppearance::LocalShaderPrimitive &>(*levelPrimitive(*object, 0)).getPrimitiveData();
	ASSERT_EQ(captured.size(), 8u);
	Transform const world = object->getTransform_o2w().multiply(root);
	for (size_t vertex = 4; vertex < 8; ++vertex)
	{
		// These vertices name bone 1, which this skeleton lacks, and they are expected to be
		// carried by the root's transform instead.
		ASSERT_EQ(data.getBoneIndices()[vertex], 1);
		Vector const expected = world.rotateTranslate_l2p(data.getPositions()[vertex]);
		EXPECT_NEAR(captured[vertex].position.x, expected.x, 1e-5f) << vertex;
		EXPECT_NEAR(captured[vertex].position.y, expected.y, 1e-5f) << vertex;
		EXPECT_NEAR(captured[vertex].position.z, expected.z, 1e-5f) << vertex;
	}
}

TEST_F(SkeletalAppearanceDrawingTest, anOverridePastTheLevelsDrawsTheLastAndANegativeOneChoosesBySize)
{
	Object & object = *makeCharacter("appearance/body.sat", Vector::zero);
	SkeletalAppearance & appearance = skeletal(object);
	// An override of 5, past the two levels, draws the last level even from 1 unit away.
	SkeletalAppearance::setOverrideDetailLevel(5);
	update(object, viewFrom(1.0f));
	EXPECT_EQ(appearance.getCurrentDetailLevel(), 1);
	EXPECT_EQ(drawn(object), (std::vector<std::shared_ptr<ShaderPrimitive>>{levelPrimitive(object, 1)}));

	// A negative override other than -1 also lets screen size choose: near gives 0, far gives 1.
	SkeletalAppearance::setOverrideDetailLevel(-3);
	update(object, viewFrom(1.0f));
	EXPECT_EQ(appearance.getCurrentDetailLevel(), 0);
	update(object, viewFrom(10000.0f));
	EXPECT_EQ(appearance.getCurrentDetailLevel(), 1);
	EXPECT_EQ(drawn(object), (std::vector<std::shared_ptr<ShaderPrimitive>>{levelPrimitive(object, 1)}));
}

TEST_F(SkeletalAppearanceDrawingTest, withTheMeshSwitchOffNothingIsDrawnThoughTheSkeletonAnimates)
{
	Object & object = *makeCharacter("appearance/body.sat", Vector(0.0f, 0.0f, 8.0f));
	setFlag("renderMesh", false);
	update(object, viewFrom(10.0f));
	// With the mesh switch off, the current level yields nothing while both levels' primitives
	// still exist.
	EXPECT_TRUE(drawn(object).empty());
	EXPECT_EQ(drawn(object, true).size(), 2u);
	EXPECT_TRUE(drawFrame().empty());
	// alter still runs and is expected to return 0.
	EXPECT_EQ(skeletal(object).alter(0.1f), 0.0f);
}
