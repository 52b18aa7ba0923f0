/*
 * Shows meshes, composites and state appearances read from files in a world drawn by the
 * fixed-function GL renderer, and checks where they land in the picture. SetUp only prepares the
 * GL context; each test calls install(), optionally with engine configuration text. install()
 * writes a red and a green square mesh, a composite of them behind a redirect, and object
 * templates for it and for an appearance that is never written. It then installs the engine, the
 * renderer, the world and the mesh template kind. addObject() creates an object from a template at
 * a position and adds it to the world, and the tests compare the read-back frame to rectangles
 * projected through the camera's frustum.
 */
#include "WorldPictureTestKit.h"

#include "../appearance/MeshTestKit.h"

#include "shared/appearance/MeshAppearanceTemplate.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/AnimationPropertyTemplate.h"
#include "shared/animation/RemoveAnimationStateModifierEvent.h"
#include "shared/appearance/Appearance.h"
#include "shared/appearance/StateAppearance.h"
#include "shared/core/Crc.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"

#include <cfloat>
#include <vector>

using namespace OpenGlTestKit;
using namespace WorldPictureTestKit;

namespace MeshPictureTestNamespace
{
	char const * const cms_shader = "shader/e_3d_color_z.sht";
	Vector const cms_near(-0.5f, -0.25f, 4.0f);
	Vector const cms_far(1.0f, 0.5f, 8.0f);

	std::string objectTemplateFile(char const * const appearanceName)
	{
		// The template's APPR chunk holds the appearance file's name; createObject() builds the
		// object's appearance from it.
		return DataFileBuilder().form("OBJT").form("0003").chunk("APPR").i8(1).str(appearanceName).end().end().end().toIff();
	}

	// Meshes and composites read from files, with the object systems installed.
	// "object/pair.obt" names "appearance/pair.apt", a redirect to a composite of a red square
	// of side 2 placed at the near point and a green one of side 4 at the far one.
	class MeshPictureTest : public WorldPictureTest
	{
	protected:
		void SetUp() override
		{
			// Nothing else is installed here, because install() takes configuration that differs
			// per test, and every test must call it before adding objects.
			SurfacelessGlTest::SetUp();
		}

		void install(std::string const & configuration = std::string())
		{
			using namespace MeshTestKit;
			m_kit.writeFile("geometry/red.geo", geometryFile({square(cms_shader, 0.0f, 0xffff0000u)}).toIff());
			// The last argument makes the green square's half side 2, matching the large extent
			// below.
			m_kit.writeFile("geometry/green.geo", geometryFile({square(cms_shader, 0.0f, 0xff00ff00u, 2.0f)}).toIff());
			RenderExtent small;
			small.min = Vector(-1.0f, -1.0f, 0.0f);
			small.max = Vector(1.0f, 1.0f, 0.0f);
			RenderExtent large;
			large.min = Vector(-2.0f, -2.0f, 0.0f);
			large.max = Vector(2.0f, 2.0f, 0.0f);
			m_kit.writeFile("appearance/red.msh", meshFile("geometry/red.geo", {{cms_shader, cms_shader}}, small).toIff());
			m_kit.writeFile("appearance/green.msh", meshFile("geometry/green.geo", {{cms_shader, cms_shader}}, large).toIff());
			// The nearer square first, so that only the depth test can hide the farther one.
			m_kit.writeFile("appearance/pair.cmp", compositeFile({{"appearance/red.msh", Transform(cms_near)}, {"appearance/green.msh", Transform(cms_far)}}).toIff());
			m_kit.writeFile("appearance/pair.apt", DataFileBuilder().form("REDI").chunk("0001").str("appearance/pair.cmp").end().end().toIff());
			m_kit.writeFile("object/pair.obt", objectTemplateFile("appearance/pair.apt"));
			// "appearance/missing.apt" is never written, so this template's appearance cannot be
			// found.
			m_kit.writeFile("object/missing.obt", objectTemplateFile("appearance/missing.apt"));

			Os::setScreenSize(m_gl.getWidth(), m_gl.getHeight());
			// The configuration text is handed to the engine install, so it is in force before the
			// appearance kinds are installed.
			m_kit.installEngine(SetupSharedEngine::Data(), configuration);
			m_renderer = std::make_unique<OpenGl_FF>(m_gl.getProcAddressLoader());
			GraphicsInstalls::installShaders(m_renderer.get());
			makeWorld();
			MeshAppearanceTemplate::install();
		}

		std::shared_ptr<Object> addObject(char const * const objectTemplate, Vector const & position)
		{
			std::shared_ptr<Object> const object = ObjectTemplateList::fetch(CrcString(objectTemplate))->createObject();
			object->setPosition_p(position);
			WorldPictureTest::addObject(object);
			return object;
		}
	};
}

using namespace MeshPictureTestNamespace;

TEST_F(MeshPictureTest, aCompositeOfTwoMeshesShowsEachWhereTheFrustumProjectsItTheNearerInFront)
{
	install();
	// At the origin, the composite's parts sit at cms_near and cms_far in the world.
	addObject("object/pair.obt", Vector::zero);

	Frustum const & frustum = *m_camera->getFrustum();
	// The corners are top-left and bottom-right, so y is +1 and then -1 from the centre.
	PixelRect const nearRect = project(frustum, cms_near + Vector(-1.0f, 1.0f, 0.0f), cms_near + Vector(1.0f, -1.0f, 0.0f));
	PixelRect const farRect = project(frustum, cms_far + Vector(-2.0f, 2.0f, 0.0f), cms_far + Vector(2.0f, -2.0f, 0.0f));
	drawFrame();
	// The near rectangle is filled last, so where they overlap the red square is expected in
	// front.
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black).fill(farRect, cms_green).fill(nearRect, cms_red)));
}

TEST_F(MeshPictureTest, withTheMeshKindSwitchedOffNothingShowsThoughTheObjectsStillAlter)
{
	// The configuration turns the mesh kind off, yet both objects, the missing one included, still
	// get an appearance.
	install("[SharedEngine/AppearanceTemplateList/render]\nMeshAppearanceTemplate=false\n");
	std::vector<std::shared_ptr<Object>> const objects{addObject("object/pair.obt", Vector::zero), addObject("object/missing.obt", Vector(0.0f, 0.0f, 4.0f))};
	drawFrame();
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black)));
	for (std::shared_ptr<Object> const & object : objects)
	{
		ASSERT_TRUE(object->getAppearance());
		// A disabled appearance still alters, returning FLT_MAX, and yields no primitives to draw.
		EXPECT_EQ(object->getAppearance()->alter(0.1f), FLT_MAX);
		std::vector<std::shared_ptr<ShaderPrimitive>> primitives;
		object->getAppearance()->addShaderPrimitives(primitives, false);
		EXPECT_TRUE(primitives.empty());
	}
}

TEST_F(MeshPictureTest, anObjectOfAMissingAppearanceShowsTheDefaultWhiteTriangleInItsPlace)
{
	install();
	// Turned about, as the default triangle faces away from its object's forward axis.
	std::shared_ptr<Object> const object = addObject("object/missing.obt", Vector(0.0f, -0.5f, 2.0f));
	// A yaw of pi turns the object half round; the triangle is symmetric in x, so only its facing
	// changes.
	object->yaw_o(Math::cms_pi);
	ASSERT_TRUE(object->getAppearance());
	EXPECT_EQ(object->getAppearance()->getAppearanceTemplateName().getStdString(), "appearance/defaultappearance.msh");
	drawFrame();

	// Inside the triangle from (-0.5, 0) over (0, 1) to (0.5, 0) of the object: white; beside it, black.
	Frustum const & frustum = *m_camera->getFrustum();
	Picture const picture = m_gl.readBack();
	int x = 0;
	int y = 0;
	// With the object at y = -0.5, world y -0.2 is object height 0.3, where the triangle spans x
	// ±0.35, so x = 0 is inside.
	ASSERT_TRUE(frustum.project_w(Vector(0.0f, -0.2f, 2.0f), x, y));
	expectPixel(picture, x, y, cms_white);
	// Object height 0.8 leaves the triangle only ±0.1 wide, so x = 0.45 is outside; world y -0.7
	// is object height -0.2, below its base.
	ASSERT_TRUE(frustum.project_w(Vector(0.45f, 0.3f, 2.0f), x, y));
	expectPixel(picture, x, y, cms_black);
	ASSERT_TRUE(frustum.project_w(Vector(0.0f, -0.7f, 2.0f), x, y));
	expectPixel(picture, x, y, cms_black);
}

namespace MeshPictureTestNamespace
{
	// Counts the appearance-modified events fired for the object.
	class ModifiedCounter
	{
	public:
		void onModified() { ++modified; }
		int modified = 0;
	};

	DataFileBuilder & stunnedGuard(DataFileBuilder & file, bool const value)
	{
		// Opens OPRQ, ASOP, 0000 and the DATA chunk and closes all four, so the caller's next
		// end() closes the enclosing TRAN form.
		return file.form("OPRQ").form("ASOP").form("0000").chunk("DATA").str("stunned").i8(value ? 1 : 0).end().end().end().end();
	}
}

TEST_F(MeshPictureTest, aStateAppearanceShowsTheMeshOfTheStateItsModifiersLeadTo)
{
	install();
	// Red while calm, green while stunned.
	DataFileBuilder file;
	file.form("STAA").form("0002");
	file.chunk("STAT").str("calm").str("appearance/red.msh").end();
	file.chunk("STAT").str("stunned").str("appearance/green.msh").end();
	// The two integers are state indices in the order of the STAT chunks: 0 is calm and 1 is
	// stunned; the guard that follows puts the transition to stunned on the "stunned" modifier
	// being set.
	file.form("TRAN").chunk("DATA").i32(0).i32(1).end();
	stunnedGuard(file, true).end();
	file.form("TRAN").chunk("DATA").i32(1).i32(0).end();
	stunnedGuard(file, false).end();
	// Closes 0002 and STAA.
	file.end().end();
	m_kit.writeFile("appearance/mood.apt", file.toIff());
	m_kit.writeFile("object/mood.obt", objectTemplateFile("appearance/mood.apt"));

	std::shared_ptr<Object> const object = ObjectTemplateList::fetch(CrcString("object/mood.obt"))->createObject();
	object->addProperty(AnimationPropertyTemplate::create()->createProperty(*object));
	object->setPosition_p(cms_near);
	ModifiedCounter counter;
	StateAppearance::getAppearanceModifiedEvent().subscribe(*object, &counter, &ModifiedCounter::onModified);
	WorldPictureTest::addObject(object);

	Frustum const & frustum = *m_camera->getFrustum();
	PixelRect const redRect = project(frustum, cms_near + Vector(-1.0f, 1.0f, 0.0f), cms_near + Vector(1.0f, -1.0f, 0.0f));
	// The green square has half side 2 and sits at the same object position as the red one.
	PixelRect const greenRect = project(frustum, cms_near + Vector(-2.0f, 2.0f, 0.0f), cms_near + Vector(2.0f, -2.0f, 0.0f));
	auto frame = [&] {
		// The object is altered before each draw, so a modifier change fired before frame() takes
		// effect in that frame's picture.
		static_cast<void>(object->alter(0.033f));
		drawFrame();
	};

	frame();
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black).fill(redRect, cms_red)));
	AddAnimationStateModifierEvent::fire(*object, Crc::calculate("stunned"));
	frame();
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black).fill(greenRect, cms_green)));
	// One state change has fired one modified event.
	EXPECT_EQ(counter.modified, 1);
	RemoveAnimationStateModifierEvent::fire(*object, Crc::calculate("stunned"));
	frame();
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black).fill(redRect, cms_red)));
	EXPECT_EQ(counter.modified, 2);
	// The counter lives on the stack, so it is unsubscribed before the test returns.
	StateAppearance::getAppearanceModifiedEvent().unsubscribe(*object, &counter, &ModifiedCounter::onModified);
}
