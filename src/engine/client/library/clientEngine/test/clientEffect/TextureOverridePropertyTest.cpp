/*
 * Checks the two texture-override property kinds end to end: reading the template files that
 * TextureOverrideTestKit lays out, binding their textures and tints to an object's recorded
 * primitives, when each kind applies them again, which validation warnings it gives, and which
 * load errors are fatal. The fixture adds one more shader and two empty composite appearances.
 * Each test writes its template files, then either fetches the templates directly or builds a
 * recorded object and puts it in the world. It then reads each RecordingPrimitive's shader
 * textures, tint, rectangle and call count, by primitive index in the order the object was built
 * with.
 */
#include "ClientPropertyTestKit.h"
#include "TextureOverrideTestKit.h"

#include "shared/clientEffect/property/ImageAtlasTextureOverrideProperty.h"
#include "shared/clientEffect/property/TextureOverrideProperty.h"
#include "shared/graphics/Texture.h"
#include "shared/imageAtlas/ImageAtlas.h"

#include "shared/appearance/StateAppearance.h"
#include "shared/core/Crc.h"
#include "shared/object/ObjectTemplate.h"

using namespace ClientPropertyTestKit;
using namespace TextureOverrideTestKit;

namespace TextureOverridePropertyTestNamespace
{
	// Tags used as keys into each shader's override map and into a shader's texture map.
	Tag const cms_main = makeTag("MAIN");
	Tag const cms_detail = makeTag("DETL");
	// The unit rectangle is what a primitive gets when no atlas sub-image narrows it, both for
	// plain texture overrides and for an atlas image that isn't found.
	Rectangle2d const cms_whole(0.0f, 0.0f, 1.0f, 1.0f);

	// Besides the fixture's shaders, "shader/plain.sht" (tag "MAIN"), which no override names.
	class TextureOverridePropertyTest : public ClientPropertyTest
	{
	protected:
		// The base setup runs before the writes. plain.sht gives a shader that no override names.
		// crate.apt is the reference appearance, and other.apt exists only to mismatch it during
		// validation.
		void SetUp() override
		{
			ClientPropertyTest::SetUp();
			write("shader/plain.sht", ShaderTestKit::makeShaderTemplate("effect/solid.eft", {{"MAIN", 0, "texture/black.dds"}}));
			write("appearance/crate.apt", MeshTestKit::compositeFile({}));
			write("appearance/other.apt", MeshTestKit::compositeFile({}));
		}

		// at() throws when the shader has no texture under the tag, so a missing binding fails the
		// test instead of yielding an empty name.
		static std::string textureName(RecordingPrimitive const & primitive, Tag const tag)
		{
			return primitive.getShader()->getTextures().at(tag)->getName().getStdString();
		}
	};
}

using namespace TextureOverridePropertyTestNamespace;

// The same three SHAD chunks are read in every version. The second solid.sht chunk replaces MAIN's
// texture and tint but keeps the first chunk's DETL, so solid.sht ends with two entries and the
// map with two shaders.
TEST_F(TextureOverridePropertyTest, everyVersionIsReadAndTintsBeforeVersion0003AreOpaqueWhite)
{
	std::vector<TextureShad> const shads = {
		{"shader/solid.sht", {{"MAIN", "texture/a.dds", 0x80102030u}, {"DETL", "texture/missing.xyz", 0xff00ff00u}}},
		{"shader/detail.sht", {{"DETL", "texture/a.dds", 0x11223344u}}},
		// A repeated shader and tag overwrites.
		{"shader/solid.sht", {{"MAIN", "texture/b.dds", 0x40506070u}}},
	};
	// Version 0001 also carries four floats in DATA, and the checks show they don't disturb what
	// follows.
	for (char const * const version : {"0001", "0002", "0003"})
	{
		SCOPED_TRACE(version);
		// Each version gets its own file, so each fetch reads that version's layout.
		std::string const name = std::string("property/version") + version + ".tov";
		write(name, textureOverrideFile(version, "appearance/crate.apt", shads));
		std::shared_ptr<TextureOverridePropertyTemplate const> const overrides = fetchTemplate<TextureOverridePropertyTemplate>(name.c_str());
		ASSERT_TRUE(overrides);
		EXPECT_EQ(overrides->getReferenceAppearanceTemplateName(), CrcString("appearance/crate.apt"));
		EXPECT_TRUE(overrides->getReferenceAppearanceTemplate());
		TextureOverridePropertyTemplate::TextureOverrides const & all = overrides->getTextureOverrides();
		// The repeated solid.sht adds no third key.
		ASSERT_EQ(all.size(), 2u);
		auto const & solid = all.at(CrcString("shader/solid.sht"));
		ASSERT_EQ(solid.size(), 2u);
		ASSERT_TRUE(solid.at(cms_main).texture);
		EXPECT_EQ(solid.at(cms_main).texture->getName(), CrcString("texture/b.dds"));
		// A file of no texture kind gives no texture.
		EXPECT_FALSE(solid.at(cms_detail).texture);
		// Only 0003 stores tints, so in 0003 MAIN reads 0x40506070 from the second solid.sht chunk
		// rather than the first chunk's 0x80102030, while 0001 and 0002 give opaque white
		// 0xffffffff.
		bool const tinted = std::string(version) == "0003";
		EXPECT_EQ(solid.at(cms_main).color.getArgb(), tinted ? 0x40506070u : 0xffffffffu);
		EXPECT_EQ(all.at(CrcString("shader/detail.sht")).at(cms_detail).color.getArgb(), tinted ? 0x11223344u : 0xffffffffu);
	}
}

TEST_F(TextureOverridePropertyTest, overridesBindOnlyTagsTheShaderHasAndFollowTheAppearanceAndTheTemplate)
{
	write("property/paint.tov", textureOverrideFile("0003", "appearance/crate.apt", {
		{"shader/solid.sht", {{"MAIN", "texture/b.dds", 0xff808080u}, {"DETL", "texture/a.dds", 0xff00ff00u}}},
		// "MAIN" has no texture of any kind: skipped, so "DETL" gives the tint.
		{"shader/detail.sht", {{"DETL", "texture/a.dds", 0xff102030u}, {"MAIN", "texture/missing.xyz", 0xffffffffu}}},
		{"shader/unused.sht", {{"MAIN", "texture/a.dds", 0xffffffffu}}},
	}));
	// The primitives are built in this order, so indexes 0, 1 and 2 below are solid, detail and
	// plain.
	std::shared_ptr<Object> const object = makeRecordedObject({"property/paint.tov"}, {"shader/solid.sht", "shader/detail.sht", "shader/plain.sht"});
	ASSERT_TRUE(object->getProperty(Crc::calculate("TextureOverrideProperty")));
	RecordingAppearance & appearance = recorded(*object);
	// Nothing is bound before the object enters the world.
	object->addToWorld();

	RecordingPrimitive const & solid = appearance.primitive(0);
	EXPECT_EQ(textureName(solid, cms_main), "texture/b.dds");
	// The DETL override on solid.sht is dropped because its shader has no DETL texture, and no tag
	// is ever added to a shader.
	EXPECT_EQ(solid.getShader()->getTextures().count(cms_detail), 0u);
	EXPECT_EQ(solid.calls, 1);
	// The tint comes from the MAIN entry, the only one bound on this shader; the dropped DETL
	// entry's 0xff00ff00 isn't used.
	EXPECT_EQ(solid.tint.getArgb(), 0xff808080u);
	EXPECT_EQ(solid.rectangle, cms_whole);
	// A shader that received overrides becomes modifiable, unlike plain below.
	EXPECT_TRUE(solid.getShader()->asStaticShader()->isModifiable());

	RecordingPrimitive const & detail = appearance.primitive(1);
	EXPECT_EQ(textureName(detail, cms_detail), "texture/a.dds");
	// The MAIN override names a file with no texture, so the shader keeps its own texture.
	EXPECT_EQ(textureName(detail, cms_main), "texture/black.dds");
	EXPECT_EQ(detail.calls, 1);
	EXPECT_EQ(detail.tint.getArgb(), 0xff102030u);

	// A shader the template does not name is not touched at all.
	RecordingPrimitive const & plain = appearance.primitive(2);
	EXPECT_EQ(plain.calls, 0);
	EXPECT_FALSE(plain.getShader()->asStaticShader()->isModifiable());

	// The texture kind applies again on an appearance-modified event (calls 2) and again when the
	// template's file resource reports a change (calls 3). An untouched shader stays at zero
	// throughout.
	StateAppearance::getAppearanceModifiedEvent().fire(*object);
	EXPECT_EQ(solid.calls, 2);
	std::shared_ptr<TextureOverridePropertyTemplate const> const paint = fetchTemplate<TextureOverridePropertyTemplate>("property/paint.tov");
	FileResource::getChangedEvent().fire(paint->getEventContextOwner());
	EXPECT_EQ(solid.calls, 3);
	EXPECT_EQ(plain.calls, 0);
	// Naming a shader the appearance lacks, as unused.sht does, gives no warning.
	EXPECT_TRUE(errors.warnings().empty());
}

// The image kind binds the atlas's whole texture and narrows the primitive's rectangle to the
// named image. Unlike the texture kind, it applies only when the object enters the world.
TEST_F(TextureOverridePropertyTest, imageOverridesBindTheAtlasTextureSqueezeIntoTheImageAndApplyOnlyOnEntry)
{
	write("property/atlas.iao", imageOverrideFile("appearance/crate.apt", {
		{"shader/solid.sht", {{"MAIN", "ui/parts.iat", "corner", 0xff00ff00u}}},
		// An image the atlas lacks: its empty entry, the whole texture. An override without
		// atlas is skipped.
		{"shader/detail.sht", {{"MAIN", "ui/parts.iat", "nowhere", 0xff0000ffu}, {"DETL", "", "corner", 0xffff0000u}}},
	}));
	std::shared_ptr<Object> const object = makeRecordedObject({"property/atlas.iao"}, {"shader/solid.sht", "shader/detail.sht"});
	ASSERT_TRUE(object->getProperty(Crc::calculate("ImageAtlasTextureOverrideProperty")));
	RecordingAppearance & appearance = recorded(*object);
	object->addToWorld();

	// The same atlas is fetched so that both the texture pointer and the image rectangle can be
	// compared directly.
	std::shared_ptr<ImageAtlas const> const atlas = ImageAtlasList::fetch(CrcString("ui/parts.iat"));
	RecordingPrimitive const & solid = appearance.primitive(0);
	EXPECT_EQ(solid.getShader()->getTextures().at(cms_main), atlas->getTexture());
	EXPECT_EQ(solid.rectangle, atlas->findImage(CrcString("corner")));
	// This guards the previous check: "corner" must be a real sub-rectangle, so that a
	// whole-texture bind would fail here.
	EXPECT_NE(solid.rectangle, cms_whole);
	EXPECT_EQ(solid.tint.getArgb(), 0xff00ff00u);

	RecordingPrimitive const & detail = appearance.primitive(1);
	// "nowhere" isn't in the atlas, yet the atlas texture is still bound and the rectangle stays
	// whole. The DETL entry has no atlas, so the shader's own DETL texture remains.
	EXPECT_EQ(detail.getShader()->getTextures().at(cms_main), atlas->getTexture());
	EXPECT_EQ(textureName(detail, cms_detail), "texture/black.dds");
	EXPECT_EQ(detail.calls, 1);
	EXPECT_EQ(detail.rectangle, cms_whole);
	EXPECT_EQ(detail.tint.getArgb(), 0xff0000ffu);

	// The client applies them again only when the object enters the world again.
	StateAppearance::getAppearanceModifiedEvent().fire(*object);
	EXPECT_EQ(solid.calls, 1);
	object->removeFromWorld();
	object->addToWorld();
	EXPECT_EQ(solid.calls, 2);
}

// Both properties attach to an object with no appearance, and entering the world or firing the
// event must produce no warning.
TEST_F(TextureOverridePropertyTest, anObjectWithoutAppearanceIsLeftAlone)
{
	write("property/paint.tov", textureOverrideFile("0003", "appearance/crate.apt", {{"shader/solid.sht", {{"MAIN", "texture/b.dds", 0xffffffffu}}}}));
	write("property/atlas.iao", imageOverrideFile("appearance/crate.apt", {{"shader/solid.sht", {{"MAIN", "ui/parts.iat", "corner", 0xffffffffu}}}}));
	std::shared_ptr<Object> const object = makeObject({"property/paint.tov", "property/atlas.iao"});
	EXPECT_EQ(object->getNumberOfProperties(), 2);
	object->addToWorld();
	StateAppearance::getAppearanceModifiedEvent().fire(*object);
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(TextureOverridePropertyTest, validationWarnsOfTheReferenceAndOfTemplatesThatOverrideNothing)
{
	// Each case pairs a template file with the object template it is validated against and the
	// exact warnings expected, in order.
	struct Case
	{
		char const * name;
		DataFileBuilder file;
		char const * objectTemplate;
		std::vector<std::string> warnings;
	};
	std::vector<TextureShad> const textures = {{"shader/solid.sht", {{"MAIN", "texture/a.dds", 0xffffffffu}}}};
	std::vector<ImageShad> const images = {{"shader/solid.sht", {{"MAIN", "ui/parts.iat", "corner", 0xffffffffu}}}};
	// plain.obt names no appearance; crate.obt names the reference appearance.
	write("object/plain.obt", objectTemplateFile("", {}));
	write("object/crate.obt", objectTemplateFile("appearance/crate.apt", {}));
	std::vector<Case> const cases = {
		// A missing reference ends the texture kind's checks.
		{"property/unnamed.tov", textureOverrideFile("0003", "", {}), "object/crate.obt", {
			"TextureOverridePropertyTemplate::validate(object/crate.obt): missing reference appearance template"}},
		{"property/other.tov", textureOverrideFile("0003", "appearance/other.apt", {}), "object/crate.obt", {
			"TextureOverridePropertyTemplate::validate: reference appearance template (appearance/other.apt) doesn't match the object template's (object/crate.obt) appearance template (appearance/crate.apt)",
			"TextureOverridePropertyTemplate::validate(object/crate.obt): property is specified but doesn't override anything"}},
		{"property/fits.tov", textureOverrideFile("0003", "appearance/crate.apt", textures), "object/crate.obt", {}},
		// The image kind goes on after a missing reference, and notes that it has none.
		{"property/unnamed.iao", imageOverrideFile("", {}), "object/plain.obt", {
			"ImageAtlasTextureOverridePropertyTemplate::validate(object/plain.obt): missing reference appearance template",
			"ImageAtlasTextureOverridePropertyTemplate::validate(object/plain.obt): property is specified but doesn't override anything",
			"object/plain.obt: iat override missing referenceAppearanceTemplate"}},
		{"property/other.iao", imageOverrideFile("appearance/other.apt", images), "object/crate.obt", {
			"ImageAtlasTextureOverridePropertyTemplate::validate: reference appearance template (appearance/other.apt) doesn't match the object template's (object/crate.obt) appearance template (appearance/crate.apt)"}},
		{"property/fits.iao", imageOverrideFile("appearance/crate.apt", images), "object/crate.obt", {}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		write(c.name, c.file);
		// Fetching through the generic list lets validateForObjectTemplate dispatch to whichever
		// kind the file holds.
		std::shared_ptr<PropertyTemplate const> const overrides = PropertyTemplateList::fetch(CrcString(c.name));
		std::shared_ptr<ObjectTemplate const> const holder = ObjectTemplateList::fetch(CrcString(c.objectTemplate));
		// Cleared after both fetches, so only the validation's own warnings are compared.
		errors.clear();
		overrides->validateForObjectTemplate(*holder);
		// Vector equality, so both the count and the order of warnings matter.
		EXPECT_EQ(warnings(), c.warnings);
	}
}

// Both load failures are fatal, and the report is prefixed with the file's name in brackets.
TEST_F(TextureOverridePropertyTest, aTagOfOtherThanFourCharactersAndAnotherVersionAreFatalNamingTheFile)
{
	write("property/short.tov", textureOverrideFile("0003", "appearance/crate.apt", {{"shader/solid.sht", {{"MAI", "texture/a.dds", 0xffffffffu}}}}));
	// A three-character tag is fatal; the five-character "MAINS" below fails the same way.
	EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("property/short.tov")), "[property/short.tov] Invalid string passed to ConvertTagToString(MAI).");
	write("property/long.iao", imageOverrideFile("appearance/crate.apt", {{"shader/solid.sht", {{"MAINS", "ui/parts.iat", "corner", 0xffffffffu}}}}));
	EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("property/long.iao")), "[property/long.iao] Invalid string passed to ConvertTagToString(MAINS).");

	// The texture kind reads 0001 through 0003, so 0004 is fatal. The image kind reads only 0001,
	// so 0002 is fatal.
	write("property/future.tov", textureOverrideFile("0004", "appearance/crate.apt", {}));
	EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("property/future.tov")), "[property/future.tov] unknown version tag 0004");
	write("property/future.iao", imageOverrideFile("appearance/crate.apt", {}, "0002"));
	EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("property/future.iao")), "[property/future.iao] unknown version tag 0002");
}
