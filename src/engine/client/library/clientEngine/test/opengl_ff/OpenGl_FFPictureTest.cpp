#include "OpenGlTestKit.h"

#include "shared/graphics/RenderTarget.h"

#include "shared/graphics/ShaderMaterial.h"
#include "shared/math/Transform.h"

#include "starterDataKit/TextureKitFiles.h"

#include <cmath>
#include <string>
#include <vector>

using namespace OpenGlTestKit;

namespace OpenGl_FFPictureTestNamespace
{
	float const cms_rightAngle = 1.5707963f;

	std::string littleEndian16(uint32 const value)
	{
		return std::string{static_cast<char>(value & 0xff), static_cast<char>((value >> 8) & 0xff)};
	}

	// A DXT1 block of one 5:6:5 colour: both colours equal, every index 0.
	std::string solidDxt1Block(uint32 const colour)
	{
		return littleEndian16(colour) + littleEndian16(colour) + std::string(4, '\0');
	}

	// An uncompressed RGBA texture whose quadrants have the four colours (top-left, top-right,
	// bottom-left, bottom-right), rows top-down as the file holds them.
	std::string makeQuadrantTexture(int const width, int const height, Rgb const (&colours)[4], uint8 const alphaLeft = 255, uint8 const alphaRight = 255)
	{
		TextureKitFiles::DdsFile file;
		file.width = static_cast<uint32>(width);
		file.height = static_cast<uint32>(height);
		for (int y = 0; y < height; ++y)
			for (int x = 0; x < width; ++x)
			{
				Rgb const & colour = colours[(y < height / 2 ? 0 : 2) + (x < width / 2 ? 0 : 1)];
				file.data += static_cast<char>(colour.red);
				file.data += static_cast<char>(colour.green);
				file.data += static_cast<char>(colour.blue);
				file.data += static_cast<char>(x < width / 2 ? alphaLeft : alphaRight);
			}
		return file.write();
	}

	// The camera at the origin looking along +z, with the fields of view given.
	void setCamera(float const horizontalFieldOfView, float const verticalFieldOfView)
	{
		Graphics::setCameraData(Transform::identity, Transform::identity, 1.0f, 1000.0f, horizontalFieldOfView, verticalFieldOfView);
	}

	class OpenGl_FFPictureTest : public OpenGlTest
	{
	};

	// Big enough for a 100 x 60 picture.
	class OpenGl_FFLargePictureTest : public OpenGlTest
	{
	protected:
		OpenGl_FFLargePictureTest() :
			OpenGlTest(128, 96)
		{
		}
	};
}

using namespace OpenGl_FFPictureTestNamespace;

TEST_F(OpenGl_FFPictureTest, aClearFillsTheWindowWithItsColour)
{
	clear(PackedArgb::red);
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_red)));
	EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(OpenGl_FFPictureTest, aQuadOfTheKitsTwoDimensionalColourShaderCoversItsPixelsAndNothingElse)
{
	clear(PackedArgb::black);
	drawQuads(fetchShader("shader/e_2d_color.sht"), {screenQuad(8.0f, 12.0f, 40.0f, 20.0f, PackedArgb::green)});
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black).fill({8, 12, 32, 8}, cms_green)));
	EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(OpenGl_FFPictureTest, aDxt1TextureDrawnOneToOneWithPointSamplingShowsItsBlockColours)
{
	// Four blocks of 4 x 4: red, green on the first row of blocks; blue, white on the second.
	TextureKitFiles::DdsFile file;
	file.width = 8;
	file.height = 8;
	file.compressed("DXT1").data = solidDxt1Block(0xf800) + solidDxt1Block(0x07e0) + solidDxt1Block(0x001f) + solidDxt1Block(0xffff);
	std::shared_ptr<Shader> const shader = fetchShader("shader/e_2d_color_texture_point.sht");
	setTexture(*shader, writeTexture("texture/blocks.dds", file.write()));

	clear(PackedArgb::black);
	drawQuads(shader, {screenQuad(16.0f, 24.0f, 24.0f, 32.0f, PackedArgb::white)}, true);
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black).fill({16, 24, 4, 4}, cms_red).fill({20, 24, 4, 4}, cms_green).fill({16, 28, 4, 4}, cms_blue).fill({20, 28, 4, 4}, cms_white)));
}

TEST_F(OpenGl_FFLargePictureTest, aHundredBySixtyTextureEnlargedToPowersOfTwoShowsOnlyItsOwnTexels)
{
	Rgb const colours[4] = {cms_red, cms_blue, cms_green, cms_white};
	std::shared_ptr<Shader> const shader = fetchShader("shader/e_2d_color_texture_point.sht");
	std::shared_ptr<Texture> const texture = writeTexture("texture/hundred.dds", makeQuadrantTexture(100, 60, colours));
	setTexture(*shader, texture);
	EXPECT_EQ(texture->getWidth(), 100);
	EXPECT_EQ(texture->getHeight(), 60);

	clear(PackedArgb::black);
	drawQuads(shader, {screenQuad(0.0f, 0.0f, 100.0f, 60.0f, PackedArgb::white)}, true);
	// Without the texture scale the quadrants would meet at (39, 23), a quarter short.
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black).fill({0, 0, 50, 30}, cms_red).fill({50, 0, 50, 30}, cms_blue).fill({0, 30, 50, 30}, cms_green).fill({50, 30, 50, 30}, cms_white)));
}

TEST_F(OpenGl_FFPictureTest, theNearerOfTwoOverlappingQuadsIsSeenWhicheverIsDrawnLast)
{
	setCamera(cms_rightAngle, cms_rightAngle);
	clear(PackedArgb::black);
	std::shared_ptr<Shader> const shader = fetchShader("shader/e_3d_color_z.sht");
	// At depth 2, half a unit either side: a quarter of the way out (pixels 24 to 40); the
	// farther one at depth 4 reaches half way out (16 to 48).
	drawQuads(shader, {worldQuad(-0.5f, -0.5f, 0.5f, 0.5f, 2.0f, PackedArgb::red)});
	drawQuads(shader, {worldQuad(-2.0f, -2.0f, 2.0f, 2.0f, 4.0f, PackedArgb::blue)});
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black).fill({16, 16, 32, 32}, cms_blue).fill({24, 24, 16, 16}, cms_red)));
}

TEST_F(OpenGl_FFPictureTest, aPointLandsOnThePixelThatTheProjectionGives)
{
	float const horizontalFieldOfView = cms_rightAngle;
	float const verticalFieldOfView = 1.0471976f;
	setCamera(horizontalFieldOfView, verticalFieldOfView);
	Vector const point(0.5f, 0.25f, 2.0f);
	// x' = cot(h / 2) x / z, y' = cot(v / 2) y / z, with y up; rows count from the top.
	float const ndcX = point.x / point.z / tanf(horizontalFieldOfView / 2.0f);
	float const ndcY = point.y / point.z / tanf(verticalFieldOfView / 2.0f);
	int const column = static_cast<int>((ndcX + 1.0f) / 2.0f * 64.0f);
	int const row = static_cast<int>((1.0f - ndcY) / 2.0f * 64.0f);
	ASSERT_EQ(column, 40);
	ASSERT_EQ(row, 25);

	clear(PackedArgb::black);
	float const half = 0.08f;
	drawQuads(fetchShader("shader/e_3d_color.sht"), {worldQuad(point.x - half, point.y - half, point.x + half, point.y + half, point.z, PackedArgb::white)});
	Picture const picture = m_gl.readBack();
	EXPECT_TRUE(isWithinOneStep(picture.at(column, row), cms_white));
	for (int const offset : {-3, 3})
	{
		EXPECT_TRUE(isWithinOneStep(picture.at(column + offset, row), cms_black)) << offset;
		EXPECT_TRUE(isWithinOneStep(picture.at(column, row + offset), cms_black)) << offset;
	}
}

TEST_F(OpenGl_FFPictureTest, linearFogTintsAQuadByItsShareOfTheWayFromStartToEnd)
{
	setCamera(cms_rightAngle, cms_rightAngle);
	clear(PackedArgb::black);
	// Start 0, end 4: at depth 1 three quarters of the quad's colour and a quarter of the fog's.
	Graphics::enableFog(makeLinearFog(PackedArgb::blue, 0.0f, 4.0f));
	drawQuads(fetchShader("shader/e_3d_color.sht"), {worldQuad(-0.5f, -0.5f, 0.5f, 0.5f, 1.0f, PackedArgb::white)});
	Graphics::disableFog();
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black).fill({16, 16, 32, 32}, Rgb{191, 191, 255})));
}

TEST_F(OpenGl_FFPictureTest, anAlphaTestWithReferenceOneHalfKeepsOnlyTexelsAboveIt)
{
	m_kit.writeFile("vertexshader/screen.vsh", makeVertexShader(true, false));
	m_kit.writeFile("effect/alpha_test.eft", makeEffect(true, "vertexshader/screen.vsh", "pixelshader/texture_point.psh"));
	m_kit.writeFile("shader/alpha_test.sht", makeShaderTemplate("effect/alpha_test.eft", true));
	std::shared_ptr<Shader> const shader = fetchShader("shader/alpha_test.sht");
	shader->asStaticShader()->getModifiableMaterial().setAlphaTestReference(0.5f);
	Rgb const white[4] = {cms_white, cms_white, cms_white, cms_white};
	// Alpha 120 on the left half, 136 on the right: just below and above 127.
	setTexture(*shader, writeTexture("texture/alpha.dds", makeQuadrantTexture(8, 8, white, 120, 136)));

	clear(PackedArgb::black);
	drawQuads(shader, {screenQuad(16.0f, 16.0f, 48.0f, 48.0f, PackedArgb::white)}, true);
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black).fill({32, 16, 16, 32}, cms_white)));
}

TEST_F(OpenGl_FFLargePictureTest, aSceneDrawnIntoARenderTargetComesOutUprightWhenTheTargetIsDrawn)
{
	std::shared_ptr<RenderTarget> const target = std::make_shared<RenderTarget>("target", 100, 60, 1, false, false, false);
	Graphics::pushRenderTarget(target);
	clear(PackedArgb::blue);
	// The top left of the target red: a target drawn upside down without its flip would show
	// it at the bottom.
	drawQuads(fetchShader("shader/e_2d_color.sht"), {screenQuad(0.0f, 0.0f, 50.0f, 20.0f, PackedArgb::red)});
	Graphics::popRenderTarget();

	clear(PackedArgb::black);
	std::shared_ptr<Shader> const shader = fetchShader("shader/e_2d_color_texture_point.sht");
	setTexture(*shader, target);
	drawQuads(shader, {screenQuad(0.0f, 0.0f, 100.0f, 60.0f, PackedArgb::white)}, true);
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black).fill({0, 0, 100, 60}, cms_blue).fill({0, 0, 50, 20}, cms_red)));
}

TEST_F(OpenGl_FFPictureTest, makingARenderTargetLeavesTheWindowsFramebufferBound)
{
	clear(PackedArgb::black);
	drawQuads(fetchShader("shader/e_2d_color.sht"), {screenQuad(8.0f, 8.0f, 24.0f, 24.0f, PackedArgb::red)});
	std::shared_ptr<RenderTarget> const target = std::make_shared<RenderTarget>("target", 32, 32, 1, false, false, false);
	// Drawn on with no render-target change in between: it must reach the view's framebuffer.
	drawQuads(fetchShader("shader/e_2d_color.sht"), {screenQuad(40.0f, 8.0f, 56.0f, 24.0f, PackedArgb::green)});
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black).fill({8, 8, 16, 16}, cms_red).fill({40, 8, 16, 16}, cms_green)));
}
