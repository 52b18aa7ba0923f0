/*
 * Tests how an appearance theme file is read, applied to primitives, validated, saved, and shown
 * to and edited through a data encoder. Each test writes theme files with the kit's themeFile
 * builder and fetches them by name. It then checks one of three things: the loaded shader entries,
 * the tint, rectangle and textures a RecordingPrimitive receives from apply, or the warnings the
 * shared error handler collected. Fixture helpers make a shader from a template name, read a
 * texture name by tag, pick shader elements out of an encoder and capture a theme's saved bytes so
 * two saves can be compared.
 */
#include "AppearanceTestKit.h"

#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/StaticShader.h"
#include "shared/graphics/Texture.h"
#include "shared/imageAtlas/ImageAtlas.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/IconValidator.h"
#include "shared/resource/ResourceListManager.h"
#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilderWriter.h"

#include <memory>
#include <string>
#include <vector>

using namespace AppearanceTestKit;

namespace AppearanceThemeTestNamespace
{
	// Tests compare these two tags to predict the order in which a theme stores, saves and applies
	// its overrides, so they hold whichever of "MAIN" and "DETL" sorts first.
	Tag const cms_main = makeTag("MAIN");
	Tag const cms_detail = makeTag("DETL");

	// An icon validator that keeps every question.
	class RecordingIconValidator : public IconValidator::Implementation
	{
	public:
		// Joins set, icon and referrer into one string so a whole question can be checked with a
		// single comparison.
		void validate(std::string const & imageSet, std::string const & iconId, CrcString const & referencedBy) override
		{
			questions.push_back(imageSet + "/" + iconId + " by " + referencedBy.getStdString());
		}

		// Questions in the order validation asked them.
		std::vector<std::string> questions;
	};

	class AppearanceThemeTest : public AppearanceTest
	{
	protected:
		// Builds a shader from the fetched template, so each primitive under test gets its own
		// shader for apply to alter.
		std::shared_ptr<Shader> shaderOf(char const * const name)
		{
			return ShaderTemplateList::fetch(CrcString(name))->createShader();
		}

		static std::string textureName(Shader const & shader, Tag const tag)
		{
			// at throws when the shader has no texture under the tag, so tests that expect a tag
			// to be absent use count instead.
			return shader.getTextures().at(tag)->getName().getStdString();
		}

		static std::vector<DataEncoder> shaderElements(DataEncoder const & encoder)
		{
			std::vector<DataEncoder> elements;
			// A missing list is recorded as a test failure and yields an empty vector.
			EXPECT_TRUE(encoder.getList("ShaderTemplates", elements));
			return elements;
		}

		// Returns a reference into the vector, so edits made through it land in the element that
		// is later written back with setList; when no element names the template it records a
		// failure and falls back to the first element.
		static DataEncoder & elementOf(std::vector<DataEncoder> & elements, char const * const shaderTemplateName)
		{
			for (DataEncoder & element : elements)
			{
				CrcString name;
				if (element.getFileName("ShaderTemplate", name) && name == CrcString(shaderTemplateName))
					return element;
			}
			ADD_FAILURE() << "no element of " << shaderTemplateName;
			return elements.front();
		}

		// Saves through a builder writer and serializes the tree to IFF, so two saves of one theme
		// can be compared byte for byte.
		static std::string savedBytes(AppearanceTheme const & theme)
		{
			DataFileBuilderWriter writer;
			theme.save(writer);
			return writer.getTree().toIff();
		}
	};

	// Counts how often the changed event reached it.
	struct ChangeCounter
	{
		void onChanged() { ++changes; }
		int changes = 0;
	};
}

using namespace AppearanceThemeTestNamespace;

// The first and third chunks both name "shader/detail.sht"; the third overwrites the colour fields
// and the "DETL" override but leaves "MAIN" from the first chunk.
TEST_F(AppearanceThemeTest, aSecondShadOfOneShaderUpdatesTheSameEntryAndEachFileIsPreloadedOnce)
{
	write("theme/twice.thm", themeFile({
		{"shader/detail.sht", 0, 0xff102030u, "", {{"MAIN", 1, "texture/a.dds", ""}, {"DETL", 0, "ui/parts.iat", "left"}}},
		{"shader/solid.sht", 0, 0xff000000u, "", {{"MAIN", 1, "texture/a.dds", ""}}},
		{"shader/detail.sht", 1, 0xffffffffu, "gold", {{"DETL", 0, "ui/parts.iat", "corner"}}},
	}));
	std::shared_ptr<AppearanceTheme const> const theme = fetchTheme("theme/twice.thm");
	// Entries are keyed by shader template name, so three chunks naming two shaders give two
	// entries.
	ASSERT_EQ(theme->getShaderEntries().size(), 2u);
	EXPECT_TRUE(theme->hasShader(CrcString("shader/detail.sht")));
	EXPECT_FALSE(theme->hasShader(CrcString("shader/plain.sht")));
	AppearanceTheme::ShaderEntry const & detail = theme->getShaderEntries().at(CrcString("shader/detail.sht"));
	// Colour type and name come from the later chunk, whose values are 1 and "gold" against the
	// earlier 0 and "".
	EXPECT_EQ(detail.colorType, 1);
	EXPECT_EQ(detail.colorName.getStdString(), "gold");
	ASSERT_EQ(detail.textureOverrides.size(), 2u);
	// The override the second chunk did not name keeps what it had.
	EXPECT_EQ(detail.textureOverrides.at(cms_main).fileName, "texture/a.dds");
	EXPECT_EQ(detail.textureOverrides.at(cms_detail).imageName, "corner");
	// Three overrides of "texture/a.dds", two of "ui/parts.iat".
	EXPECT_EQ(theme->getNumberOfPreloadedTextures(), 1);
	EXPECT_EQ(theme->getNumberOfPreloadedImageAtlases(), 1);
	// Merging a repeated shader entry raises no warning.
	EXPECT_TRUE(errors.warnings().empty());
}

// Override tags must be exactly four characters, and only the builder's default version tag is
// read.
TEST_F(AppearanceThemeTest, otherVersionsAndTagsOfOtherThanFourCharactersAreFatal)
{
	write("theme/short.thm", themeFile({{"shader/solid.sht", 0, 0xffffffffu, "", {{"MA", 1, "texture/a.dds", ""}}}}));
	write("theme/future.thm", themeFile({}, "0001"));
	EXPECT_FATAL(fetchTheme("theme/short.thm"), "Invalid string passed to ConvertTagToString(MA).");
	EXPECT_FATAL(fetchTheme("theme/future.thm"), "unknown version tag 0001");
}

// Apply sets the tint from the entry's colour, puts each override's texture into the shader slots
// the shader already has, and sets the rectangle from the atlas image when an override names one.
TEST_F(AppearanceThemeTest, applyingTintsAndReTexturesOnlyWhatTheShaderHas)
{
	// "DETL" is not a tag of "shader/solid.sht"; "MAIN" and "DETL" of "shader/detail.sht"
	// both name atlas images.
	write("theme/paint.thm", themeFile({
		{"shader/solid.sht", 1, 0xff123456u, "mauve", {{"DETL", 1, "texture/b.dds", ""}, {"MAIN", 1, "texture/a.dds", ""}}},
		{"shader/detail.sht", 0, 0x80ff8040u, "", {{"MAIN", 0, "ui/parts.iat", "left"}, {"DETL", 0, "ui/parts.iat", "corner"}}},
	}));
	std::shared_ptr<AppearanceTheme const> const theme = fetchTheme("theme/paint.thm");

	// Colour type 1 with a name the table lacks: the table's empty row.
	RecordingPrimitive solid(shaderOf("shader/solid.sht"));
	// apply hands the primitive its tint, rectangle and altered shader in a single call.
	theme->apply(solid);
	EXPECT_EQ(solid.calls, 1);
	// The lookup of "mauve" in the colour table fails and returns the empty row, whose ARGB is 0,
	// so the hue 0xff123456 stored beside the name is not used.
	EXPECT_EQ(solid.tint.getArgb(), 0u);
	// A plain texture override covers the whole texture, 0 to 1 on both axes.
	EXPECT_EQ(solid.rectangle, Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f));
	EXPECT_EQ(textureName(*solid.getShader(), cms_main), "texture/a.dds");
	// Retexturing leaves the static shader modifiable; untouched shaders further down are not.
	EXPECT_TRUE(solid.getShader()->asStaticShader()->isModifiable());
	// The "DETL" override is dropped because the shader has no such slot, and no slot is added for
	// it.
	EXPECT_EQ(solid.getShader()->getTextures().count(cms_detail), 0u);

	RecordingPrimitive detail(shaderOf("shader/detail.sht"));
	theme->apply(detail);
	// Colour type 0 uses the stored hue directly, alpha included.
	EXPECT_EQ(detail.tint.getArgb(), 0x80ff8040u);
	std::shared_ptr<ImageAtlas const> const atlas = ImageAtlasList::fetch(CrcString("ui/parts.iat"));
	// An atlas override puts the atlas's texture in the slot, not a texture named after the image.
	EXPECT_EQ(detail.getShader()->getTextures().at(cms_main), atlas->getTexture());
	EXPECT_EQ(detail.getShader()->getTextures().at(cms_detail), atlas->getTexture());
	// The later of the two tags in tag order sets the rectangle.
	char const * const last = cms_main > cms_detail ? "left" : "corner";
	EXPECT_EQ(detail.rectangle, atlas->findImage(CrcString(last)));
	// The two images differ, so the check above can tell which override won.
	EXPECT_NE(atlas->findImage(CrcString("left")), atlas->findImage(CrcString("corner")));

	// An override without a file name changes nothing.
	write("theme/blank.thm", themeFile({{"shader/solid.sht", 0, 0xff0000ffu, "", {{"MAIN", 1, "", ""}}}}));
	RecordingPrimitive blank(shaderOf("shader/solid.sht"));
	fetchTheme("theme/blank.thm")->apply(blank);
	EXPECT_EQ(blank.tint.getArgb(), 0xff0000ffu);
	// "texture/black.dds" is what the template itself puts under "MAIN", so the empty override
	// left the slot alone.
	EXPECT_EQ(textureName(*blank.getShader(), cms_main), "texture/black.dds");

	// A primitive the theme does not name: white, the whole texture, the shader untouched.
	write("shader/other.sht", ShaderTestKit::makeShaderTemplate("effect/main.eft", {{"MAIN", 0, "texture/black.dds"}}));
	RecordingPrimitive other(shaderOf("shader/other.sht"));
	theme->apply(other);
	EXPECT_EQ(other.calls, 1);
	EXPECT_EQ(other.tint.getArgb(), 0xffffffffu);
	EXPECT_EQ(other.rectangle, Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f));
	EXPECT_FALSE(other.getShader()->asStaticShader()->isModifiable());
	EXPECT_EQ(textureName(*other.getShader(), cms_main), "texture/black.dds");

	// The same through the default theme, which names nothing.
	RecordingPrimitive plain(shaderOf("shader/solid.sht"));
	// The default theme has no entry for "shader/solid.sht", so the result matches the unlisted
	// shader above.
	fetchTheme("theme/default.thm")->apply(plain);
	EXPECT_EQ(plain.calls, 1);
	EXPECT_EQ(plain.tint.getArgb(), 0xffffffffu);
	EXPECT_EQ(plain.rectangle, Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f));
	EXPECT_FALSE(plain.getShader()->asStaticShader()->isModifiable());
}

TEST_F(AppearanceThemeTest, validationWarnsAboutEachFaultWithItsOwnText)
{
	// The validator is installed before fetching, so the questions asked during validate reach it.
	std::shared_ptr<RecordingIconValidator> const icons = std::make_shared<RecordingIconValidator>();
	IconValidator::install(icons);
	write("theme/faults.thm", themeFile({
		{"shader/detail.sht", 1, 0xffffffffu, "mauve", {{"MAIN", 0, "ui/parts.iat", "left"}, {"WXYZ", 1, "", ""}}},
		{"shader/solid.sht", 1, 0xffffffffu, "gold", {{"MAIN", 1, "texture/a.dds", ""}}},
	}));
	std::shared_ptr<AppearanceTheme const> const theme = fetchTheme("theme/faults.thm");
	// Drops anything loading reported, so only validate's warnings are compared.
	errors.clear();
	theme->validate();

	// The exact warnings in order: the unknown colour name of detail, its "DETL" tag with no
	// override, its "WXYZ" override of a tag the template lacks, and the missing atlas entry
	// reported under the key theme|shader|tag.
	std::vector<std::string> const expected = {
		"theme/faults.thm references unknown color 'mauve'",
		"theme/faults.thm has shader shader/detail.sht with tag DETL which is not overridden",
		"theme/faults.thm overrides tag WXYZ which doesn't exist in shader template shader/detail.sht",
		"Missing image atlas entry for tag theme/faults.thm|shader/detail.sht|WXYZ",
	};
	// "shader/solid.sht" is faultless.
	std::vector<std::string> const got = warnings();
	EXPECT_EQ(got, expected);
	// Only the "MAIN" atlas override of detail is put to the icon validator; the solid entry's
	// texture override and the empty "WXYZ" one are not.
	ASSERT_EQ(icons->questions.size(), 1u);
	EXPECT_EQ(icons->questions[0], "ui/parts.iat/left by theme/faults.thm|shader/detail.sht|MAIN");
	// Uninstalls the recorder so later tests do not report to it.
	IconValidator::install(nullptr);
}

// A theme with no entries is a fault for every theme but "theme/default.thm".
TEST_F(AppearanceThemeTest, onlyTheDefaultThemeMayCustomizeNothing)
{
	write("theme/empty.thm", themeFile({}));
	fetchTheme("theme/default.thm")->validate();
	EXPECT_TRUE(errors.warnings().empty());
	fetchTheme("theme/empty.thm")->validate();
	EXPECT_EQ(warnings(), std::vector<std::string>{"AppearanceTheme::validate(theme/empty.thm): theme doesn't customize anything"});
}

// Saving rewrites the file in the builder's own layout, with overrides reordered by tag.
TEST_F(AppearanceThemeTest, saveWritesTheHandWrittenBytes)
{
	DataFileBuilder const file = themeFile({
		{"shader/detail.sht", 0, 0x80ff8040u, "", {{"MAIN", 0, "ui/parts.iat", "left"}, {"DETL", 1, "texture/a.dds", ""}}},
	});
	write("theme/saved.thm", file);
	DataFileBuilderWriter writer;
	fetchTheme("theme/saved.thm")->save(writer);
	// Written in tag order, as read back.
	DataFileBuilder const sorted = themeFile({
		{"shader/detail.sht", 0, 0x80ff8040u, "", cms_main < cms_detail ? std::vector<Override>{{"MAIN", 0, "ui/parts.iat", "left"}, {"DETL", 1, "texture/a.dds", ""}} : std::vector<Override>{{"DETL", 1, "texture/a.dds", ""}, {"MAIN", 0, "ui/parts.iat", "left"}}},
	});
	// The expected bytes come from the same builder, so any mismatch is in content or order, not
	// layout.
	EXPECT_EQ(writer.getTree().toIff(), sorted.toIff());
}

// Fetching a file that does not exist warns once, loads the default theme's entries and keeps the
// requested name.
TEST_F(AppearanceThemeTest, aMissingThemeIsTheDefaultsEntriesUnderTheAskedName)
{
	// Replaces the default theme with one that lists "shader/solid.sht", so hasShader shows which
	// entries were loaded.
	write("theme/default.thm", themeFile({{"shader/solid.sht", 0, 0xff00ff00u, "", {}}}));
	std::shared_ptr<AppearanceTheme const> const theme = fetchTheme("theme/gone.thm");
	EXPECT_EQ(theme->getName().getStdString(), "theme/gone.thm");
	EXPECT_TRUE(theme->hasShader(CrcString("shader/solid.sht")));
	ASSERT_EQ(warnings().size(), 1u);
	// rfind from position 0 returning 0 checks that the warning starts with this prefix.
	EXPECT_EQ(warnings()[0].rfind("AppearanceThemeList::fetch: file resource ", 0), 0u);
	EXPECT_NE(warnings()[0].find("specifies file resource theme/gone.thm which does not exist, fetching default file resource theme/default.thm"), std::string::npos);
	// Cached under the asked name.
	EXPECT_EQ(fetchTheme("theme/gone.thm"), theme);
}

// A theme first loaded from the default file is reread in place on each reload and picks up its
// own file once that exists, with no fatal error along the way.
TEST_F(AppearanceThemeTest, aResetReadsTheAskedFileOnceItExistsAndIsNeverFatal)
{
	// "theme/late.thm" does not exist yet and the kit's default theme does not list
	// "shader/solid.sht".
	std::shared_ptr<AppearanceTheme const> const theme = fetchTheme("theme/late.thm");
	EXPECT_FALSE(theme->hasShader(CrcString("shader/solid.sht")));

	// The reset after a patch that did not bring the file: the default read again.
	ResourceListManager::reloadAll();
	EXPECT_FALSE(theme->hasShader(CrcString("shader/solid.sht")));

	// A patch brought it.
	write("theme/late.thm", themeFile({{"shader/solid.sht", 0, 0xff00ff00u, "", {}}}));
	ResourceListManager::reloadAll();
	// The same theme object now holds the new file's entry, so holders of the pointer see the
	// change without fetching again.
	EXPECT_TRUE(theme->hasShader(CrcString("shader/solid.sht")));
}

// encodeData lists one element per entry, with a colour field that depends on the colour type and
// a sub-encoder for every texture tag of the entry's shader template.
TEST_F(AppearanceThemeTest, theEditorShowsEachEntryWithItsColourFieldAndEveryTagOfItsShader)
{
	write("theme/edit.thm", themeFile({
		{"shader/detail.sht", 0, 0x80ff8040u, "", {{"MAIN", 0, "ui/parts.iat", "left"}}},
		{"shader/solid.sht", 1, 0xffffffffu, "gold", {{"MAIN", 1, "texture/a.dds", ""}}},
	}));
	DataEncoder encoder;
	fetchTheme("theme/edit.thm")->encodeData(encoder);
	std::vector<DataEncoder> elements = shaderElements(encoder);
	ASSERT_EQ(elements.size(), 2u);

	// The choices for "Color Name" are the kit colour table's names, and colour type 1 is shown as
	// CT_colorTable with the name and without the hue.
	EXPECT_EQ(DataEncoderText::describe(elementOf(elements, "shader/solid.sht")),
		"ShaderTemplate=file(Select ShaderTemplate,shader,0)=shader/solid.sht\n"
		"ColorType=selection[CT_rgb,CT_colorTable]=CT_colorTable\n"
		"Color Name=selection[gold,magenta]=gold\n"
		"MAIN=sub-encoder\n"
		"  TextureType=selection[TT_imageAtlas,TT_texture]=TT_texture\n"
		"  Texture=file(Select Texture,texture,0)=texture/a.dds\n");

	// A hue instead of a name; "DETL", which the theme leaves alone, shows as an atlas image
	// of nothing.
	DataEncoder const & detail = elementOf(elements, "shader/detail.sht");
	std::string text = DataEncoderText::describe(detail);
	// 2164228160 is 0x80ff8040 written in decimal, the packed ARGB of the stored hue.
	EXPECT_NE(text.find("ColorType=selection[CT_rgb,CT_colorTable]=CT_rgb\nHue Color=color 2164228160\n"), std::string::npos) << text;
	EXPECT_EQ(text.find("Color Name"), std::string::npos);
	DataEncoder mainFields;
	DataEncoder detailFields;
	ASSERT_TRUE(detail.getSubEncoder("MAIN", mainFields));
	ASSERT_TRUE(detail.getSubEncoder("DETL", detailFields));
	EXPECT_EQ(DataEncoderText::describe(mainFields), "TextureType=selection[TT_imageAtlas,TT_texture]=TT_imageAtlas\nImage=icon ui/parts.iat/left\n");
	// "DETL" has no override, so it is shown as the atlas type with an empty set and image,
	// written "/".
	EXPECT_EQ(DataEncoderText::describe(detailFields), "TextureType=selection[TT_imageAtlas,TT_texture]=TT_imageAtlas\nImage=icon /\n");
}

// Encoding and then decoding without edits gives the same saved bytes and still fires one change
// event.
TEST_F(AppearanceThemeTest, decodingTheUnchangedFieldsKeepsTheThemeAndAnnouncesIt)
{
	write("theme/same.thm", themeFile({
		{"shader/detail.sht", 0, 0x80ff8040u, "", {{"MAIN", 0, "ui/parts.iat", "left"}}},
		{"shader/solid.sht", 7, 0xff102030u, "gold", {{"MAIN", 1, "texture/a.dds", ""}}},
	}));
	// Built directly rather than fetched through the list, so it reads the file without sharing a
	// cached theme.
	std::shared_ptr<AppearanceTheme> const theme = std::make_shared<AppearanceTheme>(CrcString("theme/same.thm"));
	std::string const before = savedBytes(*theme);
	ChangeCounter counter;
	// The counter hears the changed events delivered for this theme's event context owner.
	FileResource::getChangedEvent().subscribe(theme->getEventContextOwner(), &counter, &ChangeCounter::onChanged);

	DataEncoder encoder;
	theme->encodeData(encoder);
	theme->decodeData(encoder);

	// Colour type 7 (a table colour to the editor) and the hue beside the name are kept, and
	// "DETL" gains no override.
	EXPECT_EQ(savedBytes(*theme), before);
	// Decoding fires the changed event once even though nothing differs.
	EXPECT_EQ(counter.changes, 1);
	// Unsubscribes before the counter goes out of scope.
	FileResource::getChangedEvent().unsubscribe(theme->getEventContextOwner(), &counter, &ChangeCounter::onChanged);
}

// Decoding replaces the entries with what the edited list holds; a changed colour or texture type
// resets that part instead of converting the old values.
TEST_F(AppearanceThemeTest, decodingTakesTheEditedFieldsAndAChangedTypeStartsItsPartAfresh)
{
	write("theme/edited.thm", themeFile({
		{"shader/detail.sht", 0, 0x80ff8040u, "", {{"MAIN", 0, "ui/parts.iat", "left"}}},
		{"shader/solid.sht", 1, 0xff102030u, "gold", {{"MAIN", 1, "texture/a.dds", ""}}},
		{"shader/gone.sht", 0, 0xff000000u, "", {}},
	}));
	std::shared_ptr<AppearanceTheme> const theme = std::make_shared<AppearanceTheme>(CrcString("theme/edited.thm"));
	DataEncoder encoder;
	theme->encodeData(encoder);
	std::vector<DataEncoder> const all = shaderElements(encoder);
	ASSERT_EQ(all.size(), 3u);
	std::vector<DataEncoder> elements;
	// Leaves out the element of "shader/gone.sht", so decoding must drop that entry.
	for (DataEncoder const & element : all)
	{
		CrcString name;
		element.getFileName("ShaderTemplate", name);
		if (name != CrcString("shader/gone.sht"))
			elements.push_back(element);
	}

	// "shader/detail.sht": a new hue, "MAIN" switched to a texture, "DETL" given an image.
	DataEncoder & detail = elementOf(elements, "shader/detail.sht");
	// The element was read by value, so the edit only counts once the list is written back with
	// setList.
	detail.setColor("Hue Color", PackedArgb(0xff010203u));
	DataEncoder mainFields;
	ASSERT_TRUE(detail.getSubEncoder("MAIN", mainFields));
	// Switching "MAIN" from atlas to texture leaves its old file and image behind; the decoded
	// override starts empty.
	mainFields.setStringSelection("TextureType", {CrcString("TT_imageAtlas"), CrcString("TT_texture")}, CrcString("TT_texture"));
	// getSubEncoder filled a copy, so the changed fields are stored back into the element.
	detail.setSubEncoder("MAIN", mainFields);
	DataEncoder detailFields;
	ASSERT_TRUE(detail.getSubEncoder("DETL", detailFields));
	// "DETL" had no override; giving it an image makes decoding add one.
	detailFields.setIcon("Image", "ui/parts.iat", "corner");
	detail.setSubEncoder("DETL", detailFields);

	// "shader/solid.sht": switched to a hue while its texture changes.
	DataEncoder & solid = elementOf(elements, "shader/solid.sht");
	// Moving from the colour table to a hue resets the hue to white and clears the name, rather
	// than keeping the 0xff102030 that was stored.
	solid.setStringSelection("ColorType", {CrcString("CT_rgb"), CrcString("CT_colorTable")}, CrcString("CT_rgb"));
	DataEncoder solidFields;
	ASSERT_TRUE(solid.getSubEncoder("MAIN", solidFields));
	solidFields.setFileName("Texture", "Select Texture", "texture", CrcString("texture/b.dds"), false);
	solid.setSubEncoder("MAIN", solidFields);

	// An element the editor added without choosing a shader.
	DataEncoder added;
	// An element whose shader template name is empty is skipped by decoding.
	added.setFileName("ShaderTemplate", "Select ShaderTemplate", "shader", CrcString(), false);
	elements.push_back(added);
	encoder.setList("ShaderTemplates", DataEncoder(), elements);

	theme->decodeData(encoder);

	AppearanceTheme::ShaderEntries const & entries = theme->getShaderEntries();
	// Two entries: "shader/gone.sht" was removed and the element without a shader template added
	// nothing.
	ASSERT_EQ(entries.size(), 2u);
	EXPECT_FALSE(theme->hasShader(CrcString("shader/gone.sht")));

	AppearanceTheme::ShaderEntry const & detailEntry = entries.at(CrcString("shader/detail.sht"));
	EXPECT_EQ(detailEntry.colorType, AppearanceTheme::CT_rgb);
	EXPECT_EQ(detailEntry.hueColor.getArgb(), 0xff010203u);
	ASSERT_EQ(detailEntry.textureOverrides.size(), 2u);
	AppearanceTheme::TextureOverride const & switched = detailEntry.textureOverrides.at(cms_main);
	EXPECT_EQ(switched.textureType, AppearanceTheme::TT_texture);
	EXPECT_EQ(switched.fileName, "");
	EXPECT_EQ(switched.imageName, "");
	AppearanceTheme::TextureOverride const & given = detailEntry.textureOverrides.at(cms_detail);
	EXPECT_EQ(given.textureType, AppearanceTheme::TT_imageAtlas);
	EXPECT_EQ(given.fileName, "ui/parts.iat");
	EXPECT_EQ(given.imageName, "corner");

	AppearanceTheme::ShaderEntry const & solidEntry = entries.at(CrcString("shader/solid.sht"));
	EXPECT_EQ(solidEntry.colorType, AppearanceTheme::CT_rgb);
	// White, not the 0xff102030 stored before, because the colour part started afresh.
	EXPECT_EQ(solidEntry.hueColor.getArgb(), 0xffffffffu);
	EXPECT_TRUE(solidEntry.colorName.isEmpty());
	EXPECT_EQ(solidEntry.textureOverrides.at(cms_main).fileName, "texture/b.dds");

	// What applying needs is fetched again: the atlas once, the new texture, and for the
	// emptied override the texture list's answer to an empty name.
	EXPECT_EQ(theme->getNumberOfPreloadedImageAtlases(), 1);
	EXPECT_EQ(theme->getNumberOfPreloadedTextures(), 2);
	RecordingPrimitive primitive(shaderOf("shader/solid.sht"));
	theme->apply(primitive);
	// The reloaded texture reaches the shader on the next apply.
	EXPECT_EQ(textureName(*primitive.getShader(), cms_main), "texture/b.dds");
}
