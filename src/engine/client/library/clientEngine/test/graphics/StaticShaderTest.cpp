/*
 * Checks how static shader templates are built from shader files written with ShaderTestKit, and
 * how the shaders fetched from them hold textures and materials. The fixture installs the engine
 * with a fixed-function renderer. It writes a pixel shader sampling MAIN, DETL and MASK, its
 * effect, and a template that also lists a placeholder, an unsampled tag and an empty tag. fetch
 * turns a name into a shader from ShaderTemplateList, modifiable or not. RecordingTexture logs
 * name@stage each time a sampler binds it, so the applyPass tests can read the binding order.
 * Other tests cover cloning, equivalence, reloading, validation warnings and fatal tags.
 */
#include "ShaderTestKit.h"

#include "shared/graphics/Graphics.h"
#include "shared/graphics/ShaderEffect.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/StaticShader.h"
#include "shared/graphics/StaticShaderTemplate.h"
#include "shared/graphics/Texture.h"
#include "shared/graphics/TextureTemplate.h"
#include "shared/graphics/TextureTemplateList.h"

#include "shared/graphics/ShaderMaterial.h"
#include "shared/graphics/TextureSamplerConstants.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace ShaderTestKit;

namespace StaticShaderTestNamespace
{
	Tag const cms_main = makeTag("MAIN");
	Tag const cms_detail = makeTag("DETL");
	Tag const cms_mask = makeTag("MASK");

	// A texture without a template that notes every sampler it is bound for.
	class RecordingTexture : public Texture
	{
	public:
		// Keeps a reference to the test's log, which must outlive the texture; the render-target
		// flag lets the textures-off test tell bound targets from plain textures.
		explicit RecordingTexture(std::vector<std::string> & log, std::string name, bool const renderTarget = false) :
			Texture(std::shared_ptr<TextureTemplate const>()),
			m_log(log),
			m_name(std::move(name)),
			m_renderTarget(renderTarget)
		{
		}

		bool isLoaded() const override { return true; }
		bool isRenderTarget() const override { return m_renderTarget; }
		// The stage is the sampler's index in the pixel shader's TCON form, so own@0 means the
		// first tag that shader lists.
		void apply(TextureSamplerConstant const & sampler) override { m_log.push_back(m_name + "@" + std::to_string(sampler.stage)); }
		int getWidth() const override { return 1; }
		int getHeight() const override { return 1; }
		int getMemorySize() const override { return 4; }

	private:
		std::vector<std::string> & m_log;
		std::string const m_name;
		bool const m_renderTarget;
	};

	// Every template written in these tests is a STAT form, so the shaders fetched are cast
	// straight to StaticShader.
	std::shared_ptr<StaticShader> asStatic(std::shared_ptr<Shader> const & shader)
	{
		return std::static_pointer_cast<StaticShader>(shader);
	}

	// Samples "MAIN", "DETL" and "MASK"; the template names a placeholder, an unsampled tag,
	// one file under two tags and an empty tag.
	class StaticShaderTest : public ShaderTest
	{
	protected:
		void SetUp() override
		{
			install();
			writeCommonFiles();
			write("pixel/three.psh", makePixelShader({"MAIN", "DETL", "MASK"}));
			write("effect/three.eft", makeEffect({{0, 0, {"pixel/three.psh"}}}));
			// Passes sort layer 7 and keeps the kit's default alpha-test reference of 0.5, both of
			// which later tests read back.
			write("shader/three.sht", makeShaderTemplate("effect/three.eft", {
				{"MAIN", 1, "texture/black.dds"},
				{"UNUS", 0, "texture/black.dds"},
				{"DETL", 0, "texture/black.dds"},
				{"MASK", 0, "texture/black.dds"},
				{"", 0, "texture/black.dds"},
			}, 7));
		}

		// A modifiable shader accepts setTexture and getModifiableMaterial; a plain one fails
		// fatally on both until setModifiable is called.
		std::shared_ptr<StaticShader> fetch(bool const modifiable = false, char const * const name = "shader/three.sht")
		{
			return asStatic(modifiable ? ShaderTemplateList::fetchModifiableShader(CrcString(name)) : ShaderTemplateList::fetchShader(CrcString(name)));
		}
	};
}

using namespace StaticShaderTestNamespace;

TEST_F(StaticShaderTest, aTemplateKeepsThePlaceholderAndTheSampledTagsAndDropsTheRest)
{
	std::shared_ptr<StaticShaderTemplate const> const shaderTemplate = std::static_pointer_cast<StaticShaderTemplate const>(ShaderTemplateList::fetch(CrcString("shader/three.sht")));
	StaticShaderTemplate::TextureTemplateMap const & textures = shaderTemplate->getTextureTemplates();
	// Three are kept: MAIN for its placeholder, and DETL and MASK for being sampled; UNUS and the
	// empty tag are dropped without a warning.
	ASSERT_EQ(textures.size(), 3u);
	// A placeholder maps to no texture template.
	EXPECT_FALSE(textures.at(cms_main));
	// One file listed under two tags resolves to a single shared template.
	EXPECT_EQ(textures.at(cms_detail), textures.at(cms_mask));
	EXPECT_EQ(textures.count(makeTag("UNUS")), 0u);
	EXPECT_EQ(shaderTemplate->getSortLayer(), 7);
	EXPECT_EQ(shaderTemplate->getMaterialTemplate()->getShaderMaterial().getAlphaTestReference(), 0.5f);
	EXPECT_EQ(shaderTemplate->getNumberOfPasses(), 1);
	// Flag 0 and draw-first come from the effect's DATA chunk, where makeEffect writes 1 and the
	// default true.
	EXPECT_TRUE(shaderTemplate->getEffectFlag0());
	EXPECT_TRUE(shaderTemplate->isDrawFirst());
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(StaticShaderTest, oneFileIsOneTextureWithinAShaderAndNeverSharedAcrossShaders)
{
	std::shared_ptr<StaticShader> const first = fetch();
	std::shared_ptr<StaticShader> const second = fetch();
	Shader::TextureMap const & a = first->getTextures();
	Shader::TextureMap const & b = second->getTextures();
	ASSERT_EQ(a.size(), 3u);
	EXPECT_FALSE(a.at(cms_main));
	ASSERT_TRUE(a.at(cms_detail));
	EXPECT_EQ(a.at(cms_detail), a.at(cms_mask));
	// Each fetch builds its own texture objects, so the two shaders' DETL textures differ while
	// their template is one.
	EXPECT_NE(a.at(cms_detail), b.at(cms_detail));
	EXPECT_EQ(a.at(cms_detail)->getTemplate(), b.at(cms_detail)->getTemplate());
}

TEST_F(StaticShaderTest, onlyAModifiableShaderTakesTexturesAndItsOwnMaterial)
{
	std::vector<std::string> log;
	std::shared_ptr<Texture> const atlas = std::make_shared<RecordingTexture>(log, "atlas");

	std::shared_ptr<StaticShader> const fixed = fetch();
	EXPECT_FATAL(fixed->setTexture(cms_main, atlas), "shader is not modifiable");
	EXPECT_FATAL(fixed->getModifiableMaterial(), "shader is not modifiable");

	std::shared_ptr<StaticShader> const modifiable = fetch(true);
	modifiable->setTexture(cms_main, atlas);
	// A tag absent from the template's map is ignored without a fatal report.
	modifiable->setTexture(makeTag("ZZZZ"), atlas);
	EXPECT_EQ(modifiable->getTextures().at(cms_main), atlas);
	EXPECT_EQ(modifiable->getTextures().count(makeTag("ZZZZ")), 0u);
	// The plain shader's MAIN is still empty, so setting a texture on one shader does not reach
	// another of the same template.
	EXPECT_FALSE(fixed->getTextures().at(cms_main));

	// After setModifiable the formerly fixed shader edits a material of its own, leaving the other
	// shader at the template's 0.5.
	fixed->setModifiable();
	fixed->getModifiableMaterial().setAlphaTestReference(0.25f);
	EXPECT_EQ(fixed->getMaterial().getAlphaTestReference(), 0.25f);
	EXPECT_EQ(modifiable->getMaterial().getAlphaTestReference(), 0.5f);
}

TEST_F(StaticShaderTest, aCloneSharesTheTexturesAndCopiesTheMaterial)
{
	std::vector<std::string> log;
	std::shared_ptr<StaticShader> const original = fetch(true);
	original->getModifiableMaterial().setAlphaTestReference(0.75f);
	std::shared_ptr<StaticShader> const clone = original->clone();
	EXPECT_TRUE(clone->isModifiable());
	EXPECT_EQ(clone->getMaterial().getAlphaTestReference(), 0.75f);
	// The clone refers to the very same texture map, so a texture set through either is seen by
	// both, while the material is copied and edits stay apart.
	EXPECT_EQ(&clone->getTextures(), &original->getTextures());

	std::shared_ptr<Texture> const atlas = std::make_shared<RecordingTexture>(log, "atlas");
	clone->setTexture(cms_main, atlas);
	EXPECT_EQ(original->getTextures().at(cms_main), atlas);
	clone->getModifiableMaterial().setAlphaTestReference(0.125f);
	EXPECT_EQ(original->getMaterial().getAlphaTestReference(), 0.75f);
}

TEST_F(StaticShaderTest, equivalenceFollowsEffectTexturesAndMaterial)
{
	std::vector<std::string> log;
	write("shader/other.sht", makeShaderTemplate("effect/main.eft", {{"MAIN", 0, "texture/black.dds"}}));
	// other_black uses three.eft but lists DETL under a different file, so only its textures
	// differ from three.sht.
	write("shader/other_black.sht", makeShaderTemplate("effect/three.eft", {{"DETL", 0, "texture/defaulttexture.dds"}, {"MASK", 0, "texture/black.dds"}, {"MAIN", 1, ""}}));

	struct Case
	{
		char const * name;
		std::function<bool()> equivalent;
		bool expected;
	} const cases[] = {
		{"two shaders of one template", [&] { return fetch()->isEquivalent(*fetch()); }, true},
		{"a shader and itself", [&] { std::shared_ptr<StaticShader> const a = fetch(); return a->isEquivalent(*a); }, true},
		{"one with a texture of another template", [&] {
			std::shared_ptr<StaticShader> const a = fetch(true);
			a->setTexture(cms_detail, TextureTemplateList::fetchTexture(CrcString("texture/defaulttexture.dds")));
			// The new texture comes from another file than the template's black.dds, so the
			// shaders are not equivalent.
			return a->isEquivalent(*fetch());
		}, false},
		{"one with the same file's texture set", [&] {
			std::shared_ptr<StaticShader> const a = fetch(true);
			// A fresh texture of the same file keeps equivalence, so the comparison goes by
			// texture file rather than texture object.
			a->setTexture(cms_detail, TextureTemplateList::fetchTexture(CrcString("texture/black.dds")));
			return a->isEquivalent(*fetch());
		}, true},
		{"another effect", [&] { return fetch()->isEquivalent(*fetch(false, "shader/other.sht")); }, false},
		{"the same effect with other textures", [&] { return fetch()->isEquivalent(*fetch(false, "shader/other_black.sht")); }, false},
		{"a shader and its clone", [&] { std::shared_ptr<StaticShader> const a = fetch(true); return a->isEquivalent(*a->clone()); }, true},
		{"a clone whose material changed", [&] {
			std::shared_ptr<StaticShader> const a = fetch(true);
			std::shared_ptr<StaticShader> const clone = a->clone();
			// Only the material differs, and that alone breaks equivalence.
			clone->getModifiableMaterial().setAlphaTestReference(0.9f);
			return a->isEquivalent(*clone);
		}, false},
		{"a clone given a colour constant", [&] {
			std::shared_ptr<StaticShader> const a = fetch(true);
			std::shared_ptr<StaticShader> const clone = a->clone();
			// Adding a named colour constant counts as a material change as well.
			clone->getModifiableMaterial().setFloatArgbConstant(CrcString("tint"), FloatArgb(1.0f, 0.5f, 0.5f, 0.5f));
			return a->isEquivalent(*clone);
		}, false},
	};
	// Each lambda fetches its own shaders, so no case inherits another's modified state.
	for (Case const & c : cases)
		EXPECT_EQ(c.equivalent(), c.expected) << c.name;
}

TEST_F(StaticShaderTest, aWorldProjectedShaderIsNeverEquivalentEvenToItsClone)
{
	// The true argument sets the effect's world-projection byte.
	write("effect/world.eft", makeEffect({{0, 0, {"pixel/main.psh"}}}, true));
	write("shader/world.sht", makeShaderTemplate("effect/world.eft", {{"MAIN", 0, "texture/black.dds"}}));
	std::shared_ptr<StaticShader> const a = fetch(true, "shader/world.sht");
	EXPECT_TRUE(a->getTemplate()->isWorldProjection());
	EXPECT_FALSE(a->isEquivalent(*fetch(false, "shader/world.sht")));
	// Even a clone, which shares the textures and copies the material, is not equivalent once the
	// effect projects in world space.
	EXPECT_FALSE(a->isEquivalent(*a->clone()));
}

TEST_F(StaticShaderTest, aRepeatedTagOrATagOfOtherThanFourCharactersIsFatal)
{
	write("shader/repeated.sht", makeShaderTemplate("effect/three.eft", {{"DETL", 0, "texture/black.dds"}, {"DETL", 1, ""}}));
	// A second entry for a tag already taken is fatal, even when that second entry is a
	// placeholder.
	EXPECT_FATAL(ShaderTemplateList::fetch(CrcString("shader/repeated.sht")), "shader/repeated.sht: texture tag DETL already specified");

	write("shader/short.sht", makeShaderTemplate("effect/three.eft", {{"DET", 0, "texture/black.dds"}}));
	// A three-character tag fails in tag conversion, naming the tag in the report.
	EXPECT_FATAL(ShaderTemplateList::fetch(CrcString("shader/short.sht")), "Invalid string passed to ConvertTagToString(DET).");

	// A dropped entry does not count: a later one of its tag is taken.
	write("shader/dropped.sht", makeShaderTemplate("effect/main.eft", {{"DETL", 0, "texture/black.dds"}, {"DETL", 1, ""}}));
	// main.eft samples only MAIN, so the file entry of DETL is dropped and not recorded; the later
	// placeholder DETL is then kept even though it is unsampled.
	std::shared_ptr<StaticShaderTemplate const> const dropped = std::static_pointer_cast<StaticShaderTemplate const>(ShaderTemplateList::fetch(CrcString("shader/dropped.sht")));
	ASSERT_EQ(dropped->getTextureTemplates().size(), 1u);
	EXPECT_FALSE(dropped->getTextureTemplates().at(cms_detail));
}

TEST_F(StaticShaderTest, aReloadedTemplateRebuildsTheTexturesOfItsShaders)
{
	std::vector<std::string> log;
	std::shared_ptr<StaticShader> const shader = fetch(true);
	shader->setTexture(cms_main, std::make_shared<RecordingTexture>(log, "atlas"));
	std::shared_ptr<Texture> const before = shader->getTextures().at(cms_detail);

	// Overwrites the file under the same name with one DETL entry of another file and sort layer
	// 3, for the reload to read.
	write("shader/three.sht", makeShaderTemplate("effect/three.eft", {{"DETL", 0, "texture/defaulttexture.dds"}}, 3));
	// getTemplate gives a const pointer, so the cast is needed to call reloadAndNotify, which
	// rebuilds the textures of the shaders made from the template.
	std::const_pointer_cast<ShaderTemplate>(shader->getTemplate())->reloadAndNotify();
	// The map is rebuilt from the new file alone, so the atlas set on MAIN is gone as well.
	ASSERT_EQ(shader->getTextures().size(), 1u);
	EXPECT_NE(shader->getTextures().at(cms_detail), before);
	EXPECT_EQ(shader->getTextures().at(cms_detail)->getName(), CrcString("texture/defaulttexture.dds"));
	EXPECT_EQ(shader->getTemplate()->getSortLayer(), 3);
}

TEST_F(StaticShaderTest, validateWarnsOfSampledTagsNotListedAndOfMissingTextureFiles)
{
	write("pixel/global.psh", makePixelShader({"MAIN", "_GLB", "DETL"}));
	write("effect/global.eft", makeEffect({{0, 0, {"pixel/global.psh"}}}));
	write("shader/partial.sht", makeShaderTemplate("effect/global.eft", {{"MAIN", 0, "texture/missing.dds"}}));
	// validate reports through warnings, which the fixture's error handler collects, rather than
	// failing.
	ShaderTemplateList::fetch(CrcString("shader/partial.sht"))->validate();
	EXPECT_TRUE(errors.hasWarningContaining("StaticShaderTemplate::validate(shader/partial.sht): ShaderEffect effect/global.eft specifies tag DETL which is not specified by the ShaderTemplate"));
	// A tag starting with an underscore is global and is not expected in the template's list.
	EXPECT_FALSE(errors.hasWarningContaining("specifies tag _GLB"));
	EXPECT_TRUE(errors.hasWarningContaining("shader/partial.sht specifies texture/missing.dds which does not exist"));
}

// ======================================================================
// Applying a pass binds each sampler's texture by its tag.

TEST_F(StaticShaderTest, applyingAPassBindsTheShadersTheGlobalAndTheDefaultTextures)
{
	std::vector<std::string> log;
	// bound.psh samples three tags in this order, so they bind at stages 0, 1 and 2.
	write("pixel/bound.psh", makePixelShader({"MAIN", "_GLB", "DFLT"}));
	write("effect/bound.eft", makeEffect({{0, 0, {"pixel/bound.psh"}}}));
	write("shader/bound.sht", makeShaderTemplate("effect/bound.eft", {{"MAIN", 1, ""}}));
	std::shared_ptr<StaticShader> const shader = fetch(true, "shader/bound.sht");
	shader->setTexture(cms_main, std::make_shared<RecordingTexture>(log, "own"));
	Graphics::setGlobalTexture(makeTag("_GLB"), std::make_shared<RecordingTexture>(log, "global"));
	Graphics::setDefaultTexture(makeTag("DFLT"), std::make_shared<RecordingTexture>(log, "default"));
	// A default of a tag the shader supplies is not used.
	Graphics::setDefaultTexture(cms_main, std::make_shared<RecordingTexture>(log, "main default"));

	// MAIN comes from the shader, _GLB from the global textures and DFLT from the defaults, with
	// the log order following the sampler stages.
	shader->applyPass(0);
	EXPECT_EQ(log, (std::vector<std::string>{"own@0", "global@1", "default@2"}));
	// The effect has one pass, so pass 1 falls outside the range from 0 up to 1.
	EXPECT_FATAL(shader->applyPass(1), "pass 1 out of range (>= 0, < 1)");
}

TEST_F(StaticShaderTest, aTagFoundNowhereIsFatalNamingItAsGlobalWhenItBeginsWithAnUnderscore)
{
	write("pixel/global.psh", makePixelShader({"_GLB"}));
	write("effect/global.eft", makeEffect({{0, 0, {"pixel/global.psh"}}}));
	write("shader/global.sht", makeShaderTemplate("effect/global.eft", {}));
	// With no template entry and no global texture, the report calls the tag global because of its
	// leading underscore.
	EXPECT_FATAL(fetch(false, "shader/global.sht")->applyPass(0), "global texture tag _GLB not found");

	write("pixel/lost.psh", makePixelShader({"LOST"}));
	write("effect/lost.eft", makeEffect({{0, 0, {"pixel/lost.psh"}}}));
	write("shader/lost.sht", makeShaderTemplate("effect/lost.eft", {}));
	// Caught by hand so the whole report text can be checked for the absence of the word global.
	try
	{
		fetch(false, "shader/lost.sht")->applyPass(0);
		ADD_FAILURE() << "no fatal report";
	}
	catch (FatalReport const & report)
	{
		EXPECT_NE(report.text.find("texture tag LOST not found"), std::string::npos) << report.text;
		EXPECT_EQ(report.text.find("global"), std::string::npos) << report.text;
	}
}

// Uses the base fixture, because the configuration must reach install and StaticShaderTest
// installs in SetUp without one.
TEST_F(ShaderTest, withTexturesOffOnlyRenderTargetsAreBoundAndAnEmptyTextureTakesTheDefault)
{
	install(ShaderCapability(0, 2), true, "[ClientEngine/Graphics]\ntexturesEnabled=false\n");
	writeCommonFiles();
	std::vector<std::string> log;
	write("pixel/two.psh", makePixelShader({"MAIN", "TRGT"}));
	write("effect/two.eft", makeEffect({{0, 0, {"pixel/two.psh"}}}));
	write("shader/two.sht", makeShaderTemplate("effect/two.eft", {{"MAIN", 1, ""}, {"TRGT", 1, ""}}));
	std::shared_ptr<StaticShader> const shader = asStatic(ShaderTemplateList::fetchModifiableShader(CrcString("shader/two.sht")));
	shader->setTexture(makeTag("MAIN"), std::make_shared<RecordingTexture>(log, "plain"));
	shader->setTexture(makeTag("TRGT"), std::make_shared<RecordingTexture>(log, "target", true));
	shader->applyPass(0);
	// Only the render target was bound, at stage 1; the plain texture at stage 0 was skipped.
	EXPECT_EQ(log, (std::vector<std::string>{"target@1"}));

	// A placeholder left empty is drawn with the default texture.
	ShaderTemplateList::fetchShader(CrcString("shader/two.sht"))->applyPass(0);
	// The log stays at one entry: the plain shader's two placeholders are empty, so no
	// RecordingTexture is bound.
	EXPECT_EQ(log.size(), 1u);
}
