/*
 * Drives the OpenGl_FF renderer on the surfaceless context, mostly by calling it directly and
 * reading GL state back with glGet. It covers what the renderer reports of itself, culling and
 * viewports in the window and in render targets, a sideways screen, the projection with an inset,
 * fog switched per pass, render-target textures, the shared discardable vertex area and texture
 * loading. The limits it enforces are caught as fatals and warnings by the kit's throwing error
 * handler through EXPECT_FATAL and m_errors. The last test takes the kit's installation down and
 * installs the client engine from a config file, as a real start does.
 */
#include "OpenGlTestKit.h"

#include "opengl_ff/OpenGl_FF_Config.h"
#include "opengl_ff/OpenGl_FF_Data.h"
#include "opengl_ff/OpenGl_FF_RenderTargetData.h"
#include "opengl_ff/OpenGl_FF_StateCaches.h"

#include "shared/graphics/FixedFunctionPixelShader.h"
#include "shared/graphics/RenderTarget.h"
#include "shared/graphics/StaticShader.h"
#include "shared/setup/SetupClientEngine.h"

#include "shared/core/ConfigFile.h"
#include "shared/data/DataEncoder.h"
#include "shared/graphics/Fog.h"
#include "shared/graphics/TextureSamplerConstants.h"
#include "shared/math/Vector4.h"

#include "starterDataKit/TextureKitFiles.h"

#include <cstring>
#include <string>
#include <vector>

using namespace OpenGlTestKit;

namespace OpenGl_FFTestNamespace
{
	// The kit's fixture unchanged: a 64 x 64 window with the renderer installed.
	typedef OpenGlTest OpenGl_FFTest;

	// One value for both states: 0 when culling is off, otherwise GL_FRONT or GL_BACK.
	GLint getCullFace()
	{
		if (!glIsEnabled(GL_CULL_FACE))
			return 0;
		GLint face = 0;
		glGetIntegerv(GL_CULL_FACE_MODE, &face);
		return face;
	}

	std::vector<GLint> getViewport()
	{
		// Filled with -1 so that an entry GL did not write shows up in a comparison.
		std::vector<GLint> viewport(4, -1);
		glGetIntegerv(GL_VIEWPORT, viewport.data());
		return viewport;
	}

	std::shared_ptr<RenderTarget> makeRenderTarget(int const width, int const height)
	{
		return std::make_shared<RenderTarget>("target", width, height, 1, false, false, false);
	}


	// Position only: twelve bytes a vertex.
	void selectVertices(int const count)
	{
		// Only the number of vertices matters to these tests; every one sits at the same point.
		VertexBufferFormat const format(VertexBufferFormat::VBF_position);
		std::shared_ptr<DiscardableVertexBuffer> const buffer = DiscardableVertexBuffer::fetch(format);
		{
			VertexBufferWriteStream stream = buffer->lock(0, count);
			for (int i = 0; i < count; ++i)
			{
				stream.setPosition(Vector(-10.0f, -10.0f, 0.0f));
				stream.advance();
			}
		}
		// Unlocked before it is selected, as drawQuads does.
		buffer->unlock();
		Graphics::setVertexBuffer(*buffer);
	}

	// Calls SurfacelessGlTest::SetUp itself rather than OpenGlTest's, which would install the
	// engine a first time with default data; here it is installed once with screenRotation 1.
	class OpenGl_FFRotatedTest : public OpenGlTest
	{
	protected:
		void SetUp() override
		{
			SurfacelessGlTest::SetUp();
			if (HasFatalFailure())
				return;
			SetupSharedEngine::Data data;
			data.screenRotation = 1;
			install(data);
		}
	};
}

using namespace OpenGl_FFTestNamespace;

TEST_F(OpenGl_FFTest, answersAsAFixedFunctionRendererOfTheContextsTextureUnits)
{
	EXPECT_TRUE(m_renderer->isFixedFunction());
	GLint units = 0;
	// The capability is expected to carry 0 and the context's own count of texture units.
	glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
	EXPECT_EQ(Graphics::getShaderCapability(), ShaderCapability(0, units));
	EXPECT_EQ(m_renderer->getWindowWidth(), 64);
	EXPECT_EQ(m_renderer->getRenderTargetHeight(), 64);
	EXPECT_NE(std::string(m_renderer->getRendererName()), "");
	// The driver version must come from an OpenGL ES context.
	EXPECT_NE(std::string(m_renderer->getDriverVersion()).find("OpenGL ES"), std::string::npos);
	EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(OpenGl_FFTest, aRenderTargetSwapsTheCulledFaceAndClearingItSwapsItBack)
{
	// In the window, mode 1 culls back faces.
	m_renderer->setCullMode(1);
	EXPECT_EQ(getCullFace(), GL_BACK);
	std::shared_ptr<RenderTarget> const target = makeRenderTarget(32, 32);
	// Making a target current swaps the culled face: mode 1 now culls front faces.
	m_renderer->setRenderTarget(target);
	EXPECT_EQ(getCullFace(), GL_FRONT);
	// Mode 2 in a target culls back faces.
	m_renderer->setCullMode(2);
	EXPECT_EQ(getCullFace(), GL_BACK);
	// Any mode but 0 and 1 culls back faces in a target.
	m_renderer->setCullMode(3);
	EXPECT_EQ(getCullFace(), GL_BACK);
	m_renderer->setCullMode(1);
	// Clearing the target, with mode 1 set again, swaps back to back faces.
	m_renderer->setRenderTarget(std::shared_ptr<RenderTarget>());
	EXPECT_EQ(getCullFace(), GL_BACK);
	// Mode 0 turns culling off altogether.
	m_renderer->setCullMode(0);
	EXPECT_EQ(getCullFace(), 0);
	EXPECT_TRUE(m_errors->fatals.empty());

	// Mode 3, accepted in a target, is fatal in the window.
	EXPECT_FATAL(m_renderer->setCullMode(3), "unsupported cull mode 3");
}

TEST_F(OpenGl_FFTest, quadListsMustHoldWholeQuadsAndNoMoreThanTheQuadIndicesCover)
{
	std::shared_ptr<Shader> const shader = fetchShader("shader/e_2d_color.sht");
	Graphics::setShader(shader, 0, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));

	// Six vertices are a quad and a half.
	selectVertices(6);
	EXPECT_FATAL(Graphics::drawQuadList(), "drawQuadList: number of vertices in vertex buffer (6) must be divisible by 4");

	// 16383 quads is the most allowed: 16383 x 6 = 98298 unsigned-short indices, two triangles a
	// quad.
	selectVertices(16383 * 4);
	OpenGl_FF_CallLog::enable(true);
	Graphics::drawQuadList();
	EXPECT_EQ(OpenGl_FF_CallLog::getCalls().back(), OpenGl_FF_CallLog::format("glDrawElements", GL_TRIANGLES, 98298, GL_UNSIGNED_SHORT, nullptr));
	EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

	// One quad more than the indices cover.
	selectVertices(16384 * 4);
	EXPECT_FATAL(Graphics::drawQuadList(), "drawQuadList: attempting to render too many quads (16384 > 16383)");
}

// A caller that draws before it sets a shader gets the report, not a crash.
TEST_F(OpenGl_FFTest, aDrawWithoutAShaderIsFatal)
{
	// Vertices are selected but no shader has been set yet.
	selectVertices(4);
	EXPECT_FATAL(Graphics::drawTriangleList(), "OpenGl_FF: a draw without a shader");
	EXPECT_FATAL(Graphics::drawQuadList(), "OpenGl_FF: a draw without a shader");

	// Once a shader is set the same draw goes through.
	Graphics::setShader(fetchShader("shader/e_2d_color.sht"), 0, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
	Graphics::drawQuadList();
	// Setting an empty shader brings back the fatal, here for an indexed draw.
	Graphics::setShader(std::shared_ptr<Shader>(), 0, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
	EXPECT_FATAL(Graphics::drawIndexedTriangleList(0), "OpenGl_FF: a draw without a shader");
	EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(OpenGl_FFRotatedTest, windowDimensionsOnASidewaysDisplayGiveTheViewportTheOtherWayRound)
{
	// With screenRotation 1, a 1024 x 768 window gives a viewport 768 wide and 1024 high, while
	// the render-target width stays as given.
	m_renderer->setWindowDimensions(1024, 768);
	EXPECT_EQ(getViewport(), (std::vector<GLint>{0, 0, 768, 1024}));
	EXPECT_EQ(m_renderer->getRenderTargetWidth(), 1024);
}

TEST_F(OpenGl_FFTest, windowDimensionsOfZeroAreFatal)
{
	// Each dimension is checked on its own.
	EXPECT_FATAL(m_renderer->setWindowDimensions(0, 10), "window width cannot be 0");
	EXPECT_FATAL(m_renderer->setWindowDimensions(10, 0), "window height cannot be 0");
}

TEST_F(OpenGl_FFTest, theWindowIsAlwaysDrawnFromItsCorner)
{
	// In the window the requested origin and size are ignored: the viewport stays the whole 64 x
	// 64.
	m_renderer->setViewport(Viewport(10, 20, 30, 40));
	EXPECT_EQ(getViewport(), (std::vector<GLint>{0, 0, 64, 64}));

	std::shared_ptr<RenderTarget> const target = makeRenderTarget(32, 32);
	m_renderer->setRenderTarget(target);
	// In a target the size is honoured but the origin is still the corner.
	m_renderer->setViewport(Viewport(10, 20, 30, 40));
	EXPECT_EQ(getViewport(), (std::vector<GLint>{0, 0, 30, 40}));
	m_renderer->setRenderTarget(std::shared_ptr<RenderTarget>());
}

TEST_F(OpenGl_FFTest, anInsetOfTheWholeViewportGivesTheProjectionWithoutInset)
{
	Transform camera;
	camera.setPosition(Vector(1.0f, 2.0f, -3.0f));
	camera.yaw_l(0.3f);
	m_renderer->setCameraData(camera, Transform::identity, 0.5f, 100.0f, 1.2f, 0.9f);
	// setTransforms rebuilds the projection from the camera data just set.
	m_renderer->setTransforms(false);
	std::vector<float> const withoutInset(m_renderer->getProjectionMatrix(), m_renderer->getProjectionMatrix() + 16);

	// An inset the size of the 64 x 64 window at offset 0 must leave the projection unchanged.
	m_renderer->enableInsetViewport(64, 64, 0.0f, 0.0f);
	m_renderer->setTransforms(false);
	std::vector<float> const withInset(m_renderer->getProjectionMatrix(), m_renderer->getProjectionMatrix() + 16);
	for (int i = 0; i < 16; ++i)
		EXPECT_NEAR(withInset[static_cast<size_t>(i)], withoutInset[static_cast<size_t>(i)], 1e-6f) << i;

	// A smaller inset does change it: the comparison can fail.
	m_renderer->enableInsetViewport(32, 32, 0.0f, 0.0f);
	m_renderer->setTransforms(false);
	EXPECT_NE(m_renderer->getProjectionMatrix()[0], withoutInset[0]);

	// Element 14 holds the near plane; the far plane is at infinity.
	EXPECT_NEAR(withoutInset[14], -0.999f * 0.5f, 1e-6f);
	// Element 10 holds the same 0.999 factor with no near-plane term, and is compared exactly.
	EXPECT_EQ(withoutInset[10], 0.999f);
}

TEST_F(OpenGl_FFTest, fogTurnsBlackOnThePassThatAsksForItAndBackOnTheNext)
{
	// A vertex shader with the black-fog flag set, an effect without an alpha test and an
	// unsampled material over them.
	m_kit.writeFile("vertexshader/black_fog.vsh", makeVertexShader(true, true));
	m_kit.writeFile("effect/black_fog.eft", makeEffect(false, "vertexshader/black_fog.vsh", "pixelshader/color.psh"));
	m_kit.writeFile("shader/black_fog.sht", makeShaderTemplate("effect/black_fog.eft", false));

	std::vector<CrcString> const choices{CrcString("linear"), CrcString("exp"), CrcString("exp2")};
	// Linear fog in 0x336699 from 1 to 2, decoded the way fog data reaches the engine.
	DataEncoder fixedFunction;
	fixedFunction.setColor("color", PackedArgb(0xff336699u));
	fixedFunction.setStringSelection("equation", choices, CrcString("linear"));
	fixedFunction.setFloat("start", 1.0f);
	fixedFunction.setFloat("end", 2.0f);
	fixedFunction.setFloat("density", 1.0f);
	DataEncoder encoder;
	encoder.setSubEncoder("fog (fixed function)", fixedFunction);
	encoder.setBoolean("fog enabled", true);
	Fog fog;
	fog.decodeData(encoder);
	Graphics::enableFog(fog);

	auto fogColour = [] {
		std::vector<GLfloat> colour(4, -1.0f);
		glGetFloatv(GL_FOG_COLOR, colour.data());
		return colour;
	};
	drawQuads(fetchShader("shader/black_fog.sht"), {screenQuad(0.0f, 0.0f, 4.0f, 4.0f, PackedArgb::white)});
	// The black-fog pass sets the fog colour to black with alpha 0 as well.
	EXPECT_EQ(fogColour(), (std::vector<GLfloat>{0.0f, 0.0f, 0.0f, 0.0f}));
	// The next pass, from a kit shader, restores the fog's own colour, opaque.
	drawQuads(fetchShader("shader/e_2d_color.sht"), {screenQuad(0.0f, 0.0f, 4.0f, 4.0f, PackedArgb::white)});
	std::vector<GLfloat> const colour = fogColour();
	EXPECT_NEAR(colour[0], 0x33 / 255.0f, 1e-3f);
	EXPECT_NEAR(colour[1], 0x66 / 255.0f, 1e-3f);
	EXPECT_NEAR(colour[2], 0x99 / 255.0f, 1e-3f);
	EXPECT_NEAR(colour[3], 1.0f, 1e-3f);
	Graphics::disableFog();
	// disableFog turns GL_FOG itself off.
	EXPECT_EQ(glIsEnabled(GL_FOG), GL_FALSE);
}

TEST_F(OpenGl_FFTest, makingARenderTargetCurrentUnbindsItsTextureFromEveryUnit)
{
	std::shared_ptr<RenderTarget> const target = makeRenderTarget(100, 60);
	OpenGl_FF::RenderTargetData data(*target);
	// 100 x 60 is rounded up to 128 x 64; the scales are 100 / 128 = 0.78125 and 60 / 64 = 0.9375,
	// both exact in a float, so EXPECT_EQ holds.
	EXPECT_EQ(data.getTextureWidth(), 128);
	EXPECT_EQ(data.getTextureHeight(), 64);
	EXPECT_EQ(data.getTextureScaleU(), 0.78125f);
	EXPECT_EQ(data.getTextureScaleV(), 0.9375f);

	TextureSamplerConstant sampler;
	// Selecting the target as a sampler binds its texture on units 0 and 1.
	for (int const unit : {0, 1})
	{
		sampler.stage = unit;
		data.select(sampler);
		EXPECT_EQ(m_renderer->getSamplerCache().getBoundTexture(unit), data.getTexture());
	}
	// Making it current takes its texture off both units, in the cache and in GL, and binds its
	// framebuffer.
	data.makeCurrent();
	for (int const unit : {0, 1})
	{
		EXPECT_EQ(m_renderer->getSamplerCache().getBoundTexture(unit), 0u) << unit;
		glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
		GLint bound = -1;
		glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
		EXPECT_EQ(bound, 0) << unit;
	}
	GLint framebuffer = 0;
	glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &framebuffer);
	EXPECT_EQ(static_cast<GLuint>(framebuffer), data.getFramebuffer());
	// Back to the default framebuffer so that later drawing reaches the window.
	OpenGl_FF::RenderTargetData::bindDefaultFramebuffer();

	// A power-of-two target keeps its size and a scale of 1.
	std::shared_ptr<RenderTarget> const square = makeRenderTarget(128, 64);
	// Sizes that are powers of two already are kept.
	OpenGl_FF::RenderTargetData const squareData(*square);
	EXPECT_EQ(squareData.getTextureWidth(), 128);
	EXPECT_EQ(squareData.getTextureScaleU(), 1.0f);
	EXPECT_EQ(squareData.getTextureScaleV(), 1.0f);
}

TEST_F(OpenGl_FFTest, aRenderTargetMadeWhileAnotherIsCurrentIsFatal)
{
	std::shared_ptr<RenderTarget> const target = makeRenderTarget(16, 16);
	// With a target current, making another target is fatal.
	m_renderer->setRenderTarget(target);
	EXPECT_FATAL(makeRenderTarget(16, 16), "Created a RenderTargetData while a render target was active.");
	m_renderer->setRenderTarget(std::shared_ptr<RenderTarget>());
	// And the scene cannot end with a target set.
	m_renderer->setRenderTarget(target);
	// Ending the scene with a target still set is fatal too.
	EXPECT_FATAL(m_renderer->endScene(), "RenderTarget still set");
	m_renderer->setRenderTarget(std::shared_ptr<RenderTarget>());
}

TEST_F(OpenGl_FFTest, shaderConstantsOutsideZeroToFourAreFatal)
{
	// 0 and 4 are the ends of the range and are accepted.
	m_renderer->setShaderConstant(0, Vector4(1.0f, 0.0f, 0.0f, 1.0f));
	m_renderer->setShaderConstant(4, Vector4(1.0f, 0.0f, 0.0f, 1.0f));
	EXPECT_TRUE(m_errors->fatals.empty());
	EXPECT_FATAL(m_renderer->setShaderConstant(-1, Vector4(1.0f, 0.0f, 0.0f, 1.0f)), "index -1 out of range");
	EXPECT_FATAL(m_renderer->setShaderConstant(5, Vector4(1.0f, 0.0f, 0.0f, 1.0f)), "index 5 out of range");
}

TEST_F(OpenGl_FFTest, aSamplerStageBeyondTheTextureUnitsIsLeftOutWithAWarningNamingTheShader)
{
	// The CONS chunk names stage units, one past the last unit there is.
	int const units = m_renderer->getSamplerCache().getNumberOfUnits();
	DataFileBuilder pixelShader;
	pixelShader.form("PSFF").form("0001").chunk("TENV").str("modulate").end()
		.form("TCON").form("0000").chunk("CONS").str("MAIN").i32(units).str("clamp").str("clamp").str("clamp").str("point").str("point").str("none").end().end().end()
		.end().end();
	m_kit.writeFile("pixelshader/far_stage.psh", pixelShader.toIff());
	m_kit.writeFile("effect/far_stage.eft", makeEffect(false, "vertexshader/screen_space.vsh", "pixelshader/far_stage.psh"));
	m_kit.writeFile("shader/far_stage.sht", makeShaderTemplate("effect/far_stage.eft", true));

	// Drawn twice to show that the warnings are not repeated.
	drawQuads(fetchShader("shader/far_stage.sht"), {screenQuad(0.0f, 0.0f, 8.0f, 8.0f, PackedArgb::white)}, true);
	drawQuads(fetchShader("shader/far_stage.sht"), {screenQuad(0.0f, 0.0f, 8.0f, 8.0f, PackedArgb::white)}, true);
	EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
	// Once for the texture, once for its transform, however often it is drawn.
	EXPECT_EQ(m_errors.countWarningsContaining("pixelshader/far_stage.psh"), 2u);
	EXPECT_TRUE(m_errors->fatals.empty());
}

TEST_F(OpenGl_FFTest, aPixelShaderWithMoreStagesThanUnitsIsDrawnWithTheUnitsThereAre)
{
	// A cache of two units given three stages: the third is left out with one warning naming the
	// file.
	OpenGl_FF::SamplerCache cache(2);
	TextureEnvironmentStage stage;
	stage.mode = TextureEnvironmentStage::F_modulate;
	Vector4 const constants[5] = {};
	cache.applyStages(std::vector<TextureEnvironmentStage>(3, stage), constants, "pixelshader/three.psh");
	EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
	EXPECT_EQ(m_errors.countWarningsContaining("pixelshader/three.psh"), 1u);
}

TEST_F(OpenGl_FFTest, discardableVertexBuffersShareOneGrowingArea)
{
	VertexBufferFormat const format(VertexBufferFormat::VBF_position);
	std::shared_ptr<DiscardableVertexBuffer> const first = DiscardableVertexBuffer::fetch(format);
	std::shared_ptr<DiscardableVertexBuffer> const second = DiscardableVertexBuffer::fetch(VertexBufferFormat(VertexBufferFormat::VBF_position | VertexBufferFormat::VBF_color0));
	// Ten vertices locked through one buffer's data.
	OpenGl_FF::DiscardableVertexBufferData data(*first);
	void * const ten = data.lock(0, 10);
	data.unlock();
	OpenGl_FF::DiscardableVertexBufferData other(*first);
	// A second data object over the same buffer locks at the same address: both share one area.
	EXPECT_EQ(other.lock(0, 4), ten);
	other.unlock();
	// After the smaller lock of 4 the count still reads 10.
	EXPECT_EQ(other.getNumberOfVertices(), 10);
	// The area's size over twelve bytes a position-only vertex: 0x400000 / 12 = 349525.
	EXPECT_EQ(other.getMaximumNumberOfVertices(), 0x400000 / 12);
	static_cast<void>(second);
}

TEST_F(OpenGl_FFTest, aPvrTextureThatGlRefusesHasNoImageWarnsOnceAndLeavesNoGlError)
{
	TextureKitFiles::PvrFile file;
	// 32 zero bytes that GL refuses as an image.
	file.data.assign(32, '\0');
	std::shared_ptr<Texture> const texture = writeTexture("texture/phone.pvr", file.write());
	EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
	EXPECT_EQ(m_errors.countWarningsContaining("texture/phone.pvr"), 1u);
	// The texture keeps its width of 8 though it has no image.
	EXPECT_EQ(texture->getWidth(), 8);
}

// The levels a mipmap count gives past the full chain are 1 x 1, as many as GL's largest
// texture has levels: GL takes every one.
TEST_F(OpenGl_FFTest, levelsPastTheFullChainOfADdsGoToGlWithoutError)
{
	TextureKitFiles::DdsFile pastTheChain;
	// Five levels: 64 bytes, then 16, then three of four bytes each, the 1 x 1 levels.
	pastTheChain.mipmapCount = 5;
	pastTheChain.data.assign(64 + 16 + 3 * 4, '\x7f');
	TextureKitFiles::DdsFile oneByOne;
	oneByOne.width = 1;
	oneByOne.height = 1;
	// Forty 1 x 1 levels of four bytes each.
	oneByOne.mipmapCount = 40;
	oneByOne.data.assign(40 * 4, '\x7f');
	std::pair<char const *, std::string> const files[] = {{"texture/five.dds", pastTheChain.write()}, {"texture/forty.dds", oneByOne.write()}};
	for (auto const & [name, bytes] : files)
	{
		// Cleared for each file so that the warning check covers that file alone.
		m_errors.clear();
		std::shared_ptr<Texture> const texture = writeTexture(name, bytes);
		EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
		EXPECT_TRUE(m_errors.warnings().empty());
		EXPECT_TRUE(texture->isLoaded());
	}
}

TEST_F(OpenGl_FFTest, theSetUpMakesTheRendererForOpenGlFfWhereTheViewHandsALoader)
{
	// Removes the kit's installation and its renderer, so the setup below makes the only one.
	TearDown();
	Os::setScreenSize(64, 64);
	SetupSharedEngine::Data data;
	data.installObjectSystems = false;
	// The config names OpenGL_FF as the renderer.
	m_kit.installEngine(data, "[ClientEngine/SetupClientEngine]\nrenderer=OpenGL_FF\n");
	SetupClientEngine::Data clientData;
	// The view's loader is what lets the setup make the renderer.
	clientData.glProcAddressLoader = m_gl.getProcAddressLoader();
	SetupClientEngine::install(clientData);
	ASSERT_NE(OpenGl_FF::getInstance(), nullptr);
	// The capability now takes its count of texture units from the renderer's config.
	EXPECT_EQ(Graphics::getShaderCapability(), ShaderCapability(0, OpenGl_FF_Config::getNumberOfTextureUnits()));
	// Removing the shared engine also takes the renderer's instance away.
	SetupSharedEngine::remove();
	EXPECT_EQ(OpenGl_FF::getInstance(), nullptr);
}
