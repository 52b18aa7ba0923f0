/*
 * Renders one white, textured square through customizable mesh appearances and checks the colour
 * of each of its halves in the read-back picture. SetUp writes every file the pictures need into
 * the kit (the shader chain down to a 2 x 1 texture, an atlas of its two texels, a colour table,
 * and the square's geometry and mesh), then installs the engine, the fixed-function renderer, the
 * world and the appearance systems. Each test hands show() a customizable mesh file. show() wraps
 * it in an object template, places the object at cms_depth, draws one frame and reads it back.
 * expectHalves() then samples the projected centres of the two halves and a point off the square.
 */
#include "WorldPictureTestKit.h"

#include "../appearance/AppearanceTestKit.h"

#include "shared/appearance/CustomizableMeshAppearanceTemplate.h"
#include "shared/appearance/MeshAppearanceTemplate.h"

#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"

#include <memory>
#include <string>
#include <vector>

using namespace OpenGlTestKit;
using namespace WorldPictureTestKit;

namespace CustomizableMeshPictureTestNamespace
{
	char const * const cms_shader = "shader/pair.sht";
	Rgb const cms_yellow{255, 255, 0};
	Rgb const cms_magenta{255, 0, 255};
	// The square's centre, in front of the camera.
	float const cms_depth = 4.0f;

	// A white square of side 2 whose texture coordinates run from u = 0 at its left edge to
	// u = 1 at its right, drawn with one stage modulating the vertex colour by a 2 x 1 texture
	// (left texel white, right texel red) sampled by nearest texel. Customizable meshes of it
	// are shown through object templates named after them.
	class CustomizableMeshPictureTest : public WorldPictureTest
	{
	protected:
		void SetUp() override
		{
			SurfacelessGlTest::SetUp();
			// If the base setup failed fatally, none of the files or systems below are set up.
			if (HasFatalFailure())
				return;
			using namespace AppearanceTestKit;
			using namespace MeshTestKit;
			m_kit.writeFile("vertex/camera.vsh", ShaderTestKit::makeVertexShader(0, 0, 0).toIff());
			m_kit.writeFile("effect/pair.eft", ShaderTestKit::makeEffect({{0, 0, {"pixelshader/texture_point.psh"}}}).toIff());
			m_kit.writeFile(cms_shader, ShaderTestKit::makeShaderTemplate("effect/pair.eft", {{"MAIN", 0, "texture/ui/pair.dds"}}).toIff());
			m_kit.writeFile("texture/ui/pair.dds", makeTexture(2, 1, {0xffffffffu, 0xff0000ffu}));
			m_kit.writeFile("ui/pair.iat", atlasFile({{"left", 0, 0, 1, 1}, {"right", 1, 0, 1, 1}}).toIff());
			m_kit.writeFile(ColorTable::cms_fileName, colorTable({{"magenta", 0xffff00ffu}}).toIff());

			GeometryPrimitive quad = square(cms_shader, 0.0f);
			quad.coordinates = true;
			// The corners run left, right, right, left, so u is 0 on the left edge and 1 on the
			// right; with nearest sampling, the middle of the left half (u = 0.25) takes the left
			// texel and the middle of the right half (u = 0.75) takes the right one.
			float const us[4] = {0.0f, 1.0f, 1.0f, 0.0f};
			for (size_t i = 0; i < 4; ++i)
			{
				quad.vertices[i].u = us[i];
				// The texture is one texel high, so any v lands on its single row.
				quad.vertices[i].v = 0.5f;
			}
			// The extent matches the square, which spans -1 to 1 on x and y.
			RenderExtent extent;
			extent.min = Vector(-1.0f, -1.0f, 0.0f);
			extent.max = Vector(1.0f, 1.0f, 0.0f);
			m_kit.writeFile("geometry/pair.geo", geometryFile({quad}).toIff());
			m_kit.writeFile("appearance/pair.msh", meshFile("geometry/pair.geo", {{cms_shader, cms_shader}}, extent).toIff());

			Os::setScreenSize(m_gl.getWidth(), m_gl.getHeight());
			m_kit.installEngine(SetupSharedEngine::Data());
			m_renderer = std::make_unique<OpenGl_FF>(m_gl.getProcAddressLoader());
			GraphicsInstalls::installShaders(m_renderer.get());
			makeWorld();
			ImageAtlasList::install();
			ColorTable::install();
			AppearanceThemeList::install();
			// The table is loaded only after its install, from the file written above.
			ColorTable::load();
			MeshAppearanceTemplate::install();
			CustomizableMeshAppearanceTemplate::install();
		}

		// The picture of an object showing the customizable mesh file.
		Picture show(DataFileBuilder const & customizable)
		{
			m_kit.writeFile("appearance/shown.cmsh", customizable.toIff());
			m_kit.writeFile("object/shown.obt", DataFileBuilder().form("OBJT").form("0003").chunk("APPR").i8(1).str("appearance/shown.cmsh").end().end().end().toIff());
			std::shared_ptr<Object> const object = ObjectTemplateList::fetch(CrcString("object/shown.obt"))->createObject();
			object->setPosition_p(Vector(0.0f, 0.0f, cms_depth));
			addObject(object);
			drawFrame();
			return m_gl.readBack();
		}

		// The colours at the middle of the left and of the right half of the square.
		void expectHalves(Picture const & picture, Rgb const & left, Rgb const & right)
		{
			Frustum const & frustum = *m_camera->getFrustum();
			int x = 0;
			int y = 0;
			// The square spans x from -1 to 1, so -0.5 and 0.5 are the middles of its halves and
			// 1.5 lies off it, on the black background.
			ASSERT_TRUE(frustum.project_w(Vector(-0.5f, 0.0f, cms_depth), x, y));
			expectPixel(picture, x, y, left);
			ASSERT_TRUE(frustum.project_w(Vector(0.5f, 0.0f, cms_depth), x, y));
			expectPixel(picture, x, y, right);
			ASSERT_TRUE(frustum.project_w(Vector(1.5f, 0.0f, cms_depth), x, y));
			expectPixel(picture, x, y, cms_black);
		}
	};
}

using namespace CustomizableMeshPictureTestNamespace;
using AppearanceTestKit::customizableFile;

TEST_F(CustomizableMeshPictureTest, aYellowHueTintsTheWhiteTexelAndLeavesTheRedOne)
{
	// Tinting multiplies each texel by yellow: white times yellow gives yellow, while red (255, 0,
	// 0) times yellow (255, 255, 0) stays red.
	expectHalves(show(customizableFile("appearance/pair.msh", "", true, {{cms_shader, 0, 0xffffff00u, "", {}}})), cms_yellow, cms_red);
}

TEST_F(CustomizableMeshPictureTest, flipUSwapsTheHalves)
{
	expectHalves(show(customizableFile("appearance/pair.msh", "", true, {{cms_shader, 0, 0xffffffffu, "", {}, true, false}})), cms_red, cms_white);
}

TEST_F(CustomizableMeshPictureTest, anAtlasImageOfTheRightTexelShowsRedOnBothHalves)
{
	// The atlas's "right" image covers texel (1, 0), so the whole square samples the red texel.
	expectHalves(show(customizableFile("appearance/pair.msh", "", true, {{cms_shader, 0, 0xffffffffu, "", {{"MAIN", 0, "ui/pair.iat", "right"}}}})), cms_red, cms_red);
}

TEST_F(CustomizableMeshPictureTest, aThemeColouredFromTheTableTintsTheWhiteTexelMagenta)
{
	m_kit.writeFile("theme/magenta.thm", AppearanceTestKit::themeFile({{cms_shader, 1, 0xffffffffu, "magenta", {}}}).toIff());
	// The theme's colour comes from the table's "magenta" entry; white times magenta is magenta,
	// and red times magenta stays red.
	expectHalves(show(customizableFile("appearance/pair.msh", "theme/magenta.thm", true, {}, "0005")), cms_magenta, cms_red);
}
