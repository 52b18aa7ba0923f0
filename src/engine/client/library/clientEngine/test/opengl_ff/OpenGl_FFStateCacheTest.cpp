/*
 * Tests the renderer's state caches by what reaches GL: a test first applies a pass, stage list or
 * binding once with logging off, then turns OpenGl_FF_CallLog on and counts the calls that a
 * repeat or a change issues, or reads the state back with glGet. The render-state cache, the
 * sampler cache's texture environment stages, the minification filter table and texture binding
 * are covered. The kit's TearDown turns the log off and clears it, so each test starts unlogged.
 */
#include "OpenGlTestKit.h"

#include "opengl_ff/OpenGl_FF_StateCaches.h"

#include "shared/graphics/FixedFunctionPixelShader.h"

#include "shared/graphics/RenderStateConstants.h"
#include "shared/graphics/ShaderMaterial.h"
#include "shared/graphics/TextureSamplerConstants.h"

#include <string>
#include <vector>

using namespace OpenGlTestKit;

namespace OpenGl_FFStateCacheTestNamespace
{
	// The kit's fixture unchanged: a 64 x 64 window with the renderer installed.
	typedef OpenGlTest OpenGl_FFStateCacheTest;

	// How many logged calls begin with the text.
	int countCallsStartingWith(std::string const & text)
	{
		int count = 0;
		// compare(0, n, text) is a prefix test; a call shorter than the text compares unequal and
		// is not counted.
		for (std::string const & call : OpenGl_FF_CallLog::getCalls())
			if (call.compare(0, text.size(), text) == 0)
				++count;
		return count;
	}

	// The whole log, one call a line, so that a failing count prints what was actually sent.
	std::string describeCalls()
	{
		std::string text;
		for (std::string const & call : OpenGl_FF_CallLog::getCalls())
			text += call + "\n";
		return text;
	}

	// Only the mode is set; the tests that use it care about how many stages there are, not what
	// they do.
	TextureEnvironmentStage makeModulateStage()
	{
		TextureEnvironmentStage stage;
		stage.mode = TextureEnvironmentStage::F_modulate;
		return stage;
	}

	// All three RGB sources and operands are filled, so the pairs a function sends show which ones
	// it uses; alpha is a plain replace from the texture.
	TextureEnvironmentStage makeCombineStage(int const rgbFunction)
	{
		TextureEnvironmentStage stage;
		stage.mode = TextureEnvironmentStage::F_combine;
		stage.rgbCombineMode = rgbFunction;
		stage.rgbSource0 = TextureEnvironmentStage::S_texture;
		stage.rgbOperand0 = TextureEnvironmentStage::O_sourceColor;
		stage.rgbSource1 = TextureEnvironmentStage::S_previous;
		stage.rgbOperand1 = TextureEnvironmentStage::O_sourceColor;
		stage.rgbSource2 = TextureEnvironmentStage::S_constant;
		stage.rgbOperand2 = TextureEnvironmentStage::O_sourceAlpha;
		stage.alphaCombineMode = TextureEnvironmentStage::F_replace;
		stage.alphaSource0 = TextureEnvironmentStage::S_texture;
		stage.alphaOperand0 = TextureEnvironmentStage::O_sourceAlpha;
		return stage;
	}

	// Five zeroed constants, the array that applyStages takes alongside the stages.
	Vector4 const cms_constants[5] = {};

	// The logged text of a glTexEnvi on GL_TEXTURE_ENV up to the comma before the value, so any
	// value matches; it assumes the log writes enum arguments in decimal.
	std::string textureEnvironment(GLenum const name)
	{
		return "glTexEnvi(" + std::to_string(GL_TEXTURE_ENV) + ", " + std::to_string(name) + ",";
	}
}

using namespace OpenGl_FFStateCacheTestNamespace;

// The first draw, unlogged, settles every cache; an identical second draw must send no state at
// all, and only a forced apply sends it again.
TEST_F(OpenGl_FFStateCacheTest, aPassAppliedTwiceIssuesItsStateCallsOnlyTheFirstTimeAndAgainWhenForced)
{
	std::shared_ptr<Shader> const shader = fetchShader("shader/e_2d_color_texture_point.sht");
	drawQuads(shader, {screenQuad(0.0f, 0.0f, 8.0f, 8.0f, PackedArgb::white)}, true);

	OpenGl_FF_CallLog::enable(true);
	drawQuads(shader, {screenQuad(0.0f, 0.0f, 8.0f, 8.0f, PackedArgb::white)}, true);
	for (char const * const name : {"glEnable", "glDisable", "glAlphaFunc", "glDepthFunc", "glDepthMask", "glBlendFunc", "glColorMask", "glTexEnvi", "glTexEnvf", "glTexEnvfv", "glTexParameteri", "glBindTexture"})
		EXPECT_EQ(OpenGl_FF_CallLog::count(name), 0) << name << "\n" << describeCalls();
	EXPECT_EQ(OpenGl_FF_CallLog::count("glDrawElements"), 1);

	OpenGl_FF_CallLog::clear();
	// Forced, so the cache sends every value even though none has changed since the last draw.
	m_renderer->getRenderStateCache().apply(shader->getRenderStateConstants(0), shader->getMaterial(), true);
	// Alpha test, depth test and blending switched; the alpha function twice (with the function,
	// then with the reference); depth function and mask, blend function, colour mask.
	EXPECT_EQ(OpenGl_FF_CallLog::count("glEnable") + OpenGl_FF_CallLog::count("glDisable"), 3) << describeCalls();
	EXPECT_EQ(OpenGl_FF_CallLog::count("glAlphaFunc"), 2);
	for (char const * const name : {"glDepthFunc", "glDepthMask", "glBlendFunc", "glColorMask"})
		EXPECT_EQ(OpenGl_FF_CallLog::count(name), 1) << name;
}

TEST_F(OpenGl_FFStateCacheTest, alphaReferencesAreClampedToTheByteRangeAndTruncated)
{
	struct Case
	{
		float reference;
		int expected;
	};
	// 1.5 clamps to 255, -0.2 to 0, and 0.5 gives 127.5, truncated to 127; 1.0 and 0.0 are the
	// exact ends.
	Case const cases[] = {{1.5f, 255}, {-0.2f, 0}, {0.5f, 127}, {1.0f, 255}, {0.0f, 0}};
	RenderStateConstants const constants;
	for (Case const & entry : cases)
	{
		ShaderMaterial material;
		material.setAlphaTestReference(entry.reference);
		// Not forced: each case differs from the one before (255, 0, 127, 255, 0), so every apply
		// must still send its reference.
		m_renderer->getRenderStateCache().apply(constants, material, false);
		EXPECT_EQ(m_renderer->getRenderStateCache().getAlphaReference(), entry.expected) << entry.reference;
		GLfloat reference = -1.0f;
		// GL holds the reference as a float between 0 and 1, so the byte is compared after
		// dividing by 255.
		glGetFloatv(GL_ALPHA_TEST_REF, &reference);
		EXPECT_NEAR(reference, entry.expected / 255.0f, 0.001f) << entry.reference;
	}
}

TEST_F(OpenGl_FFStateCacheTest, twoStagesAfterThreeDisableTheThirdUnitOnly)
{
	OpenGl_FF::SamplerCache & cache = m_renderer->getSamplerCache();
	// Three stages need three units; with fewer the test cannot run.
	ASSERT_GE(cache.getNumberOfUnits(), 3);
	std::vector<TextureEnvironmentStage> const three(3, makeModulateStage());
	std::vector<TextureEnvironmentStage> const two(2, makeModulateStage());
	// Unlogged: units 0 to 2 are enabled before the change.
	cache.applyStages(three, cms_constants, "pixelshader/three.psh");

	OpenGl_FF_CallLog::enable(true);
	// Going from three stages to two changes only unit 2, so the log must show a single glDisable,
	// just after the glActiveTexture that selects that unit.
	cache.applyStages(two, cms_constants, "pixelshader/two.psh");
	EXPECT_EQ(OpenGl_FF_CallLog::count("glDisable"), 1) << describeCalls();
	std::vector<std::string> const & calls = OpenGl_FF_CallLog::getCalls();
	auto const disable = std::find(calls.begin(), calls.end(), OpenGl_FF_CallLog::format("glDisable", GL_TEXTURE_2D));
	ASSERT_NE(disable, calls.end());
	ASSERT_NE(disable, calls.begin());
	EXPECT_EQ(*(disable - 1), OpenGl_FF_CallLog::format("glActiveTexture", GL_TEXTURE2));

	// Read back from GL: units 0 and 1 stay enabled and unit 2 is off.
	for (int unit = 0; unit < 3; ++unit)
	{
		glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
		EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), unit < 2 ? GL_TRUE : GL_FALSE) << unit;
	}
}

TEST_F(OpenGl_FFStateCacheTest, interpolateSendsThreeColourSourcesAndOperandsAndReplaceOne)
{
	struct Case
	{
		int function;
		int pairs;
	};
	// Interpolate uses all three source and operand pairs, replace one and modulate two.
	Case const cases[] = {{TextureEnvironmentStage::F_interpolate, 3}, {TextureEnvironmentStage::F_replace, 1}, {TextureEnvironmentStage::F_modulate, 2}};
	GLenum const sources[3] = {GL_SRC0_RGB, GL_SRC1_RGB, GL_SRC2_RGB};
	GLenum const operands[3] = {GL_OPERAND0_RGB, GL_OPERAND1_RGB, GL_OPERAND2_RGB};
	for (Case const & entry : cases)
	{
		// A fresh cache: every value differs from the reset ones.
		OpenGl_FF::SamplerCache cache(2);
		OpenGl_FF_CallLog::enable(true);
		OpenGl_FF_CallLog::clear();
		cache.applyStages({makeCombineStage(entry.function)}, cms_constants, "pixelshader/combine.psh");
		for (int pair = 0; pair < 3; ++pair)
		{
			// The pairs past the function's count must not be sent at all, not even with reset
			// values.
			int const expected = pair < entry.pairs ? 1 : 0;
			EXPECT_EQ(countCallsStartingWith(textureEnvironment(sources[pair])), expected) << entry.function << " " << pair << "\n" << describeCalls();
			EXPECT_EQ(countCallsStartingWith(textureEnvironment(operands[pair])), expected) << entry.function << " " << pair;
		}
	}
	// Checked once, after all three cases have run.
	EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(OpenGl_FFStateCacheTest, theMinificationFilterFollowsTheFilterTable)
{
	typedef TextureSamplerConstant S;
	struct Case
	{
		int minification;
		int mipmap;
		GLint expected;
	};
	// Rows by mipmap filter (none, point, linear); none and point minification give GL_NEAREST,
	// linear and anisotropic give GL_LINEAR, e.g. TF_linear with a TF_point mipmap filter gives
	// GL_LINEAR_MIPMAP_NEAREST.
	Case const cases[] =
	{
		{S::TF_none, S::TF_none, GL_NEAREST}, {S::TF_point, S::TF_none, GL_NEAREST}, {S::TF_linear, S::TF_none, GL_LINEAR}, {S::TF_anisotropic, S::TF_none, GL_LINEAR},
		{S::TF_none, S::TF_point, GL_NEAREST_MIPMAP_NEAREST}, {S::TF_point, S::TF_point, GL_NEAREST_MIPMAP_NEAREST}, {S::TF_linear, S::TF_point, GL_LINEAR_MIPMAP_NEAREST}, {S::TF_anisotropic, S::TF_point, GL_LINEAR_MIPMAP_NEAREST},
		{S::TF_none, S::TF_linear, GL_NEAREST_MIPMAP_LINEAR}, {S::TF_point, S::TF_linear, GL_NEAREST_MIPMAP_LINEAR}, {S::TF_linear, S::TF_linear, GL_LINEAR_MIPMAP_LINEAR}, {S::TF_anisotropic, S::TF_linear, GL_LINEAR_MIPMAP_LINEAR}
	};
	for (Case const & entry : cases)
		EXPECT_EQ(OpenGl_FF::SamplerState::getMinificationFilter(entry.minification, entry.mipmap, "pixelshader/test.psh"), entry.expected) << entry.minification << " " << entry.mipmap;
	// No combination in the table may warn.
	EXPECT_TRUE(m_errors->warnings.empty());

	// A texture without mipmaps takes the first row whatever the mipmap filter.
	GLuint texture = 0;
	// A new texture name with no image, bound on unit 0 through the renderer.
	glGenTextures(1, &texture);
	m_renderer->bindTexture(0, texture, 1.0f, 1.0f);
	S sampler;
	sampler.minificationFilter = S::TF_linear;
	sampler.mipmapFilter = S::TF_linear;
	OpenGl_FF::SamplerState state;
	// With false, as for a texture without mipmaps, the linear mipmap filter is dropped: GL_LINEAR
	// rather than GL_LINEAR_MIPMAP_LINEAR.
	state.apply(sampler, GL_TEXTURE_2D, false);
	GLint filter = 0;
	glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
	EXPECT_EQ(filter, GL_LINEAR);
	m_renderer->textureDeleted(texture);
	glDeleteTextures(1, &texture);
}

TEST_F(OpenGl_FFStateCacheTest, anAnisotropicMipmapFilterOnAMipmappedTextureIsDrawnLinearWithOneWarningNamingTheFile)
{
	typedef TextureSamplerConstant S;
	// Anisotropic mipmapping gives whatever linear mipmapping gives, for both point and linear
	// minification.
	for (int const minification : {S::TF_point, S::TF_linear})
		EXPECT_EQ(OpenGl_FF::SamplerState::getMinificationFilter(minification, S::TF_anisotropic, "pixelshader/shiny.psh"),
			OpenGl_FF::SamplerState::getMinificationFilter(minification, S::TF_linear, "pixelshader/shiny.psh"));
	// Two lookups on the same file leave one warning, not one for each call.
	ASSERT_EQ(m_errors->warnings.size(), 1u);
	EXPECT_NE(m_errors->warnings[0].find("pixelshader/shiny.psh"), std::string::npos) << m_errors->warnings[0];
}

TEST_F(OpenGl_FFStateCacheTest, bindingATextureAUnitAlreadyHoldsIssuesNoBindButTakesTheNewScales)
{
	GLuint texture = 0;
	glGenTextures(1, &texture);
	OpenGl_FF::SamplerCache & cache = m_renderer->getSamplerCache();
	// The first bind, unlogged, issues the glBindTexture.
	cache.bind(1, texture, 1.0f, 1.0f);

	OpenGl_FF_CallLog::enable(true);
	// The same texture on the same unit: no bind, but the new scales are still stored.
	cache.bind(1, texture, 0.5f, 0.25f);
	EXPECT_EQ(OpenGl_FF_CallLog::count("glBindTexture"), 0) << describeCalls();
	// The getters return the scale over 4096, so 0.5 reads back as 0.5 / 4096.
	EXPECT_EQ(cache.getTextureScaleU(1), 0.5f / 4096.0f);
	EXPECT_EQ(cache.getTextureScaleV(1), 0.25f / 4096.0f);

	// The cache lets go of the name before GL deletes it.
	cache.unbind(texture);
	glDeleteTextures(1, &texture);
}
