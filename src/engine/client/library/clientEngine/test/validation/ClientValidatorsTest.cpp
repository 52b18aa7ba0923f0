/*
 * Tests the client installs of three validators: file resource existence, icon lookup in an image
 * atlas, and object template checks, all run against real files in a test data kit. The fixture
 * writes textures, an image atlas, a logging appearance template and two object templates,
 * installs the engine, binds the "TAPP" tag to LoggingAppearanceTemplate, then installs the client
 * validators, so each test reaches them through the shared validator entry points. Warnings are
 * caught by a scoped error handler and matched by substring. The logging appearance records
 * entering and leaving the world and hands out whatever primitives a test put in ms_primitives.
 */
#include "shared/validation/ClientFileResourceExistsValidator.h"
#include "shared/validation/ClientIconValidator.h"
#include "shared/validation/ClientObjectTemplateValidator.h"

#include "shared/graphics/ShaderPrimitive.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/StaticShader.h"
#include "shared/graphics/TextureTemplateList.h"

#include "shared/appearance/Appearance.h"
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/data/IconValidator.h"
#include "shared/data/ObjectTemplateValidator.h"
#include "shared/data/Tag.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/setup/SetupSharedEngine.h"

#include "../appearance/MeshTestKit.h"
#include "../graphics/ShaderTestKit.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "starterDataKit/ImageKitFiles.h"
#include "starterDataKit/TextureKitFiles.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestAppearances.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ClientValidatorsTestNamespace
{
	// Entries "added" and "removed" pushed by LoggingAppearance; SetUp clears it, so a test sees
	// only the entries its own calls caused.
	std::vector<std::string> ms_appearanceLog;
	// The primitives every logging appearance hands out.
	std::vector<std::shared_ptr<ShaderPrimitive>> ms_primitives;

	// A primitive of a shader of the test's choosing.
	class ShaderOnlyPrimitive : public ShaderPrimitive
	{
	public:
		// Keeps a shared reference, so while ms_primitives holds the primitive the shader stays
		// alive for the validator to inspect.
		explicit ShaderOnlyPrimitive(std::shared_ptr<Shader> const & shader) : m_shader(shader) {}

		std::shared_ptr<Shader> const & getShader() const override { return m_shader; }
		// These primitives only carry a shader, so every intersect overload reports no hit and
		// isBatchable is false, whatever the arguments.
		bool intersect(Vector const &, Vector const &) const override { return false; }
		bool intersect(Vector const &, Vector const &, Vector &) const override { return false; }
		bool intersect(Vector const &, Vector const &, Vector &, Vector &) const override { return false; }
		bool isBatchable() const override { return false; }

	private:
		std::shared_ptr<Shader> const m_shader;
	};

	// An appearance that notes when its object enters and leaves the world.
	class LoggingAppearance : public PlainTestAppearance
	{
	public:
		using PlainTestAppearance::PlainTestAppearance;

		// The base call runs before the entry is logged; one validation of an object with this
		// appearance is expected to log exactly "added" then "removed".
		void addToWorld() override
		{
			PlainTestAppearance::addToWorld();
			ms_appearanceLog.push_back("added");
		}

		void removeFromWorld() override
		{
			PlainTestAppearance::removeFromWorld();
			ms_appearanceLog.push_back("removed");
		}

		// Appends rather than replaces, so primitives already in the vector are kept; every
		// instance hands out the same namespace-level list, whatever the flag.
		void fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool) const override
		{
			primitives.insert(primitives.end(), ms_primitives.begin(), ms_primitives.end());
		}
	};

	// Form "TAPP" with an empty chunk "DATA".
	class LoggingAppearanceTemplate : public AppearanceTemplate
	{
	public:
		using AppearanceTemplate::AppearanceTemplate;

		// Must match the tag bound in SetUp and the outer form written to appearance/logging.tap.
		Tag getTag() const override { return makeTag("TAPP"); }
		std::shared_ptr<Appearance> createAppearance(Object * const owner) const override
		{
			return std::make_shared<LoggingAppearance>(owner);
		}

		// The factory bound to "TAPP": it enters the form and its empty DATA chunk in order, reads
		// nothing, and makes a template named after the file.
		static std::shared_ptr<AppearanceTemplate> create(CrcString const & fileName, DataFileReadInterface & reader)
		{
			reader.enterForm(makeTag("TAPP"));
			reader.enterChunk(makeTag("DATA"));
			reader.exitChunk();
			reader.exitForm();
			return std::make_shared<LoggingAppearanceTemplate>(fileName);
		}
	};

	// Builds an OBJT form with a 0003 form inside; given a name, it adds an APPR chunk holding a
	// byte 1 and the name, and given null it leaves APPR out, giving an object without an
	// appearance.
	std::string makeObjectTemplate(char const * const appearanceName)
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003");
		if (appearanceName)
			tree.chunk("APPR").i8(1).str(appearanceName).end();
		tree.end().end();
		return tree.toIff();
	}

	class ClientValidatorsTest : public ::testing::Test
	{
	protected:
		// All files are written before the engine is installed; the TAPP binding and the three
		// client validators are installed after it, and the log is emptied last.
		void SetUp() override
		{
			// Plain bytes are enough here, since the first test only checks that this file exists;
			// the atlas texture gets a real DDS.
			m_kit.writeFile("texture/present.dds", "bytes");
			m_kit.writeFile("texture/ui/atlas/present.dds", TextureKitFiles::makeDefaultDds());
			// An atlas with the entries "sword" and "shield"; the icon test looks up "sword" and
			// the absent "axe".
			m_kit.writeFile("ui/atlas/present.iat", ImageKitFiles::makeImageAtlas(0, {{"sword", "", 0, 0, 2, 2}, {"shield", "", 2, 0, 2, 2}}));
			// The file LoggingAppearanceTemplate::create reads: a TAPP form with an empty DATA
			// chunk.
			m_kit.writeFile("appearance/logging.tap", DataFileBuilder().form("TAPP").chunk("DATA").end().end().toIff());
			m_kit.writeFile("object/with_appearance.obt", makeObjectTemplate("appearance/logging.tap"));
			m_kit.writeFile("object/without_appearance.obt", makeObjectTemplate(nullptr));
			m_kit.installEngine();
			// With this binding the appearance of with_appearance.obt is created as a
			// LoggingAppearance.
			AppearanceTemplateList::assignBinding(makeTag("TAPP"), "LoggingAppearanceTemplate", "logging", LoggingAppearanceTemplate::create);
			ClientFileResourceExistsValidator::install();
			ClientIconValidator::install();
			ClientObjectTemplateValidator::install();
			ms_appearanceLog.clear();
		}

		// ms_primitives is emptied first, so the shaders its primitives hold are let go before
		// SetupSharedEngine::remove runs.
		void TearDown() override
		{
			ms_primitives.clear();
			SetupSharedEngine::remove();
		}

		// Gathers warnings for the tests, read through warnings() and emptied with clear().
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace ClientValidatorsTestNamespace;

// A file the kit holds passes silently; an absent one gives one warning naming both the referring
// resource and the absent file.
TEST_F(ClientValidatorsTest, aMissingFileResourceWarnsWithTheResourceThatNamesIt)
{
	FileResourceExistsValidator::validate(CrcString("texture/present.dds"), CrcString("object/crate.obt"));
	EXPECT_TRUE(m_errors.warnings().empty());

	FileResourceExistsValidator::validate(CrcString("texture/missing.dds"), CrcString("object/crate.obt"));
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("object/crate.obt references missing file resource 'texture/missing.dds'"), std::string::npos) << m_errors.warnings()[0];
}

// Fetch tracking begins before the first check, so the final comparison lists only the atlases
// these checks fetched.
TEST_F(ClientValidatorsTest, anIconIdIsLookedUpInItsAtlasAndAMissingAtlasWarnsOnceAndIsNotFetched)
{
	GraphicsInstalls::installTextures(nullptr);
	ImageAtlasList::install();
	ImageAtlasList::fetchedFileNamesTrackingBegin();
	IconValidator::validate("ui/atlas/present.iat", "sword", CrcString("item/sword.itm"));
	EXPECT_TRUE(m_errors.warnings().empty());

	// An id absent from an atlas that does exist.
	IconValidator::validate("ui/atlas/present.iat", "axe", CrcString("item/axe.itm"));
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("item/axe.itm specifies invalid iconId axe for imageSet ui/atlas/present.iat"), std::string::npos) << m_errors.warnings()[0];

	// Cleared, so the count of one below covers only the warning about the absent atlas.
	m_errors.clear();
	IconValidator::validate("ui/atlas/missing.iat", "sword", CrcString("item/sword.itm"));
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("item/sword.itm specifies invalid image atlas ui/atlas/missing.iat"), std::string::npos) << m_errors.warnings()[0];
	// Only the present atlas was fetched: the absent one warned once but was never recorded as
	// fetched.
	EXPECT_EQ(ImageAtlasList::FileNames{CrcString("ui/atlas/present.iat")}, ImageAtlasList::getFetchedFileNames());
}

// Without an APPR chunk nothing enters the world; with one, validation adds the appearance to the
// world and removes it once each, and warns about nothing.
TEST_F(ClientValidatorsTest, anObjectTemplateIsCheckedInTheWorldOnlyWhenItsObjectHasAnAppearance)
{
	ObjectTemplateValidator::validate(*ObjectTemplateList::fetch(CrcString("object/without_appearance.obt")));
	EXPECT_TRUE(ms_appearanceLog.empty());

	ObjectTemplateValidator::validate(*ObjectTemplateList::fetch(CrcString("object/with_appearance.obt")));
	EXPECT_EQ(ms_appearanceLog, (std::vector<std::string>{"added", "removed"}));
	EXPECT_TRUE(m_errors.warnings().empty());
}

// The cases show the rule kept: a null MAIN texture warns as missing, texture/unassigned.dds and
// a/default_x.dds warn as unassigned, while adefault_x.dds, with default_ not after a slash, and
// texture/present.dds warn about nothing.
TEST_F(ClientValidatorsTest, shaderTexturesThatAreMissingOrPlaceholdersWarnWithTheTemplateAndTheShader)
{
	// A fixed-function renderer, so the effect has an implementation that samples.
	ShaderTestKit::CapabilityRenderer renderer(ShaderCapability(0, 2), true);
	GraphicsInstalls::installShaders(&renderer);
	// Every case texture is a file in the kit, so the warnings come from their names and not from
	// absent files.
	for (char const * const name : {"texture/unassigned.dds", "a/default_x.dds", "adefault_x.dds"})
		m_kit.writeFile(name, "bytes");
	// A shader whose effect samples "MAIN".
	m_kit.writeFile("vertex/camera.vsh", ShaderTestKit::makeVertexShader(0, 0, 0).toIff());
	// The pixel shader samples MAIN, and the effect uses it, so the shader has a MAIN texture for
	// the validator to check.
	m_kit.writeFile("pixel/main.psh", ShaderTestKit::makePixelShader({"MAIN"}).toIff());
	m_kit.writeFile("effect/main.eft", ShaderTestKit::makeEffect({{0, 0, {"pixel/main.psh"}}}).toIff());
	char const * const shaderName = "shader/textured.sht";
	// The template's own MAIN texture is present.dds; each case replaces it on a modifiable
	// shader.
	m_kit.writeFile(shaderName, ShaderTestKit::makeShaderTemplate("effect/main.eft", {{"MAIN", 0, "texture/present.dds"}}).toIff());
	struct Case { char const * texture; char const * warning; };
	Case const cases[] =
	{
		{nullptr, "object/with_appearance.obt: shader/textured.sht is missing texture for tag MAIN"},
		{"texture/unassigned.dds", "object/with_appearance.obt: shader/textured.sht has unassigned texture texture/unassigned.dds"},
		{"a/default_x.dds", "object/with_appearance.obt: shader/textured.sht has unassigned texture a/default_x.dds"},
		{"adefault_x.dds", nullptr},
		{"texture/present.dds", nullptr},
	};
	for (Case const & c : cases)
	{
		std::shared_ptr<Shader> const shader = ShaderTemplateList::fetchModifiableShader(CrcString(shaderName));
		shader->asStaticShader()->setTexture(makeTag("MAIN"), c.texture ? TextureTemplateList::fetchTexture(CrcString(c.texture)) : std::shared_ptr<Texture>());
		// The tag stays in the map even when the texture is null, so the missing case is an empty
		// entry rather than an absent tag.
		ASSERT_EQ(1u, shader->getTextures().count(makeTag("MAIN")));
		// The logging appearance hands out only this primitive, so the validator sees exactly this
		// shader.
		ms_primitives = {std::make_shared<ShaderOnlyPrimitive>(shader)};
		// Cleared each case, so a case counts only its own warnings.
		m_errors.clear();
		ObjectTemplateValidator::validate(*ObjectTemplateList::fetch(CrcString("object/with_appearance.obt")));
		if (c.warning)
		{
			ASSERT_EQ(m_errors.warnings().size(), 1u) << c.warning;
			EXPECT_NE(m_errors.warnings()[0].find(c.warning), std::string::npos) << m_errors.warnings()[0];
		}
		else
			EXPECT_TRUE(m_errors.warnings().empty()) << c.texture;
	}
	// The primitives drop the shader before the exit chain runs the removals registered by this
	// test's graphics installs.
	ms_primitives.clear();
	ExitChain::run();
}

// The same check through real meshes: placeholder.msh swaps the geometry's textured.sht for
// placeholder.sht, whose MAIN entry names no texture, while textured.msh keeps textured.sht. Only
// the placeholder object warns, naming the swapped-in shader.
TEST_F(ClientValidatorsTest, aMeshWhoseShaderHasATagWithoutTextureWarns)
{
	ShaderTestKit::CapabilityRenderer renderer(ShaderCapability(0, 2), true);
	GraphicsInstalls::installShaders(&renderer);
	// Installed so the .msh appearances can be loaded when the object templates are fetched.
	MeshAppearanceTemplate::install();
	m_kit.writeFile("vertex/camera.vsh", ShaderTestKit::makeVertexShader(0, 0, 0).toIff());
	m_kit.writeFile("pixel/main.psh", ShaderTestKit::makePixelShader({"MAIN"}).toIff());
	m_kit.writeFile("effect/main.eft", ShaderTestKit::makeEffect({{0, 0, {"pixel/main.psh"}}}).toIff());
	m_kit.writeFile("shader/placeholder.sht", ShaderTestKit::makeShaderTemplate("effect/main.eft", {{"MAIN", 1, ""}}).toIff());
	m_kit.writeFile("shader/textured.sht", ShaderTestKit::makeShaderTemplate("effect/main.eft", {{"MAIN", 0, "texture/present.dds"}}).toIff());
	m_kit.writeFile("geometry/square.geo", MeshTestKit::geometryFile({MeshTestKit::square("shader/textured.sht", 0.0f)}).toIff());
	m_kit.writeFile("appearance/placeholder.msh", MeshTestKit::meshFile("geometry/square.geo", {{"shader/textured.sht", "shader/placeholder.sht"}}).toIff());
	m_kit.writeFile("appearance/textured.msh", MeshTestKit::meshFile("geometry/square.geo", {{"shader/textured.sht", "shader/textured.sht"}}).toIff());
	m_kit.writeFile("object/placeholder.obt", makeObjectTemplate("appearance/placeholder.msh"));
	m_kit.writeFile("object/textured.obt", makeObjectTemplate("appearance/textured.msh"));

	ObjectTemplateValidator::validate(*ObjectTemplateList::fetch(CrcString("object/textured.obt")));
	EXPECT_TRUE(m_errors.warnings().empty());
	ObjectTemplateValidator::validate(*ObjectTemplateList::fetch(CrcString("object/placeholder.obt")));
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("object/placeholder.obt: shader/placeholder.sht is missing texture for tag MAIN"), std::string::npos) << m_errors.warnings()[0];
	ExitChain::run();
}
