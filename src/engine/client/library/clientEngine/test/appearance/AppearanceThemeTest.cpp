#include "AppearanceTestKit.h"

#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/StaticShader.h"
#include "shared/graphics/Texture.h"
#include "shared/imageAtlas/ImageAtlas.h"

#include "shared/data/IconValidator.h"
#include "shared/resource/ResourceListManager.h"
#include "testSupport/DataFileBuilderWriter.h"

#include <memory>
#include <string>
#include <vector>

using namespace AppearanceTestKit;

namespace AppearanceThemeTestNamespace
{
	Tag const cms_main = makeTag("MAIN");
	Tag const cms_detail = makeTag("DETL");

	// An icon validator that keeps every question.
	class RecordingIconValidator : public IconValidator::Implementation
	{
	public:
		void validate(std::string const & imageSet, std::string const & iconId, CrcString const & referencedBy) override
		{
			questions.push_back(imageSet + "/" + iconId + " by " + referencedBy.getStdString());
		}

		std::vector<std::string> questions;
	};

	class AppearanceThemeTest : public AppearanceTest
	{
	protected:
		std::shared_ptr<Shader> shaderOf(char const * const name)
		{
			return ShaderTemplateList::fetch(CrcString(name))->createShader();
		}

		static std::string textureName(Shader const & shader, Tag const tag)
		{
			return shader.getTextures().at(tag)->getName().getStdString();
		}
	};
}

using namespace AppearanceThemeTestNamespace;

TEST_F(AppearanceThemeTest, aSecondShadOfOneShaderUpdatesTheSameEntryAndEachFileIsPreloadedOnce)
{
	write("theme/twice.thm", themeFile({
		{"shader/detail.sht", 0, 0xff102030u, "", {{"MAIN", 1, "texture/a.dds", ""}, {"DETL", 0, "ui/parts.iat", "left"}}},
		{"shader/solid.sht", 0, 0xff000000u, "", {{"MAIN", 1, "texture/a.dds", ""}}},
		{"shader/detail.sht", 1, 0xffffffffu, "gold", {{"DETL", 0, "ui/parts.iat", "corner"}}},
	}));
	std::shared_ptr<AppearanceTheme const> const theme = fetchTheme("theme/twice.thm");
	ASSERT_EQ(theme->getShaderEntries().size(), 2u);
	EXPECT_TRUE(theme->hasShader(CrcString("shader/detail.sht")));
	EXPECT_FALSE(theme->hasShader(CrcString("shader/plain.sht")));
	AppearanceTheme::ShaderEntry const & detail = theme->getShaderEntries().at(CrcString("shader/detail.sht"));
	EXPECT_EQ(detail.colorType, 1);
	EXPECT_EQ(detail.colorName.getStdString(), "gold");
	ASSERT_EQ(detail.textureOverrides.size(), 2u);
	// The override the second chunk did not name keeps what it had.
	EXPECT_EQ(detail.textureOverrides.at(cms_main).fileName, "texture/a.dds");
	EXPECT_EQ(detail.textureOverrides.at(cms_detail).imageName, "corner");
	// Three overrides of "texture/a.dds", two of "ui/parts.iat".
	EXPECT_EQ(theme->getNumberOfPreloadedTextures(), 1);
	EXPECT_EQ(theme->getNumberOfPreloadedImageAtlases(), 1);
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(AppearanceThemeTest, otherVersionsAndTagsOfOtherThanFourCharactersAreFatal)
{
	write("theme/short.thm", themeFile({{"shader/solid.sht", 0, 0xffffffffu, "", {{"MA", 1, "texture/a.dds", ""}}}}));
	write("theme/future.thm", themeFile({}, "0001"));
	EXPECT_FATAL(fetchTheme("theme/short.thm"), "Invalid string passed to ConvertTagToString(MA).");
	EXPECT_FATAL(fetchTheme("theme/future.thm"), "unknown version tag 0001");
}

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
	theme->apply(solid);
	EXPECT_EQ(solid.calls, 1);
	EXPECT_EQ(solid.tint.getArgb(), 0u);
	EXPECT_EQ(solid.rectangle, Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f));
	EXPECT_EQ(textureName(*solid.getShader(), cms_main), "texture/a.dds");
	EXPECT_TRUE(solid.getShader()->asStaticShader()->isModifiable());
	EXPECT_EQ(solid.getShader()->getTextures().count(cms_detail), 0u);

	RecordingPrimitive detail(shaderOf("shader/detail.sht"));
	theme->apply(detail);
	EXPECT_EQ(detail.tint.getArgb(), 0x80ff8040u);
	std::shared_ptr<ImageAtlas const> const atlas = ImageAtlasList::fetch(CrcString("ui/parts.iat"));
	EXPECT_EQ(detail.getShader()->getTextures().at(cms_main), atlas->getTexture());
	EXPECT_EQ(detail.getShader()->getTextures().at(cms_detail), atlas->getTexture());
	// The later of the two tags in tag order sets the rectangle.
	char const * const last = cms_main > cms_detail ? "left" : "corner";
	EXPECT_EQ(detail.rectangle, atlas->findImage(CrcString(last)));
	EXPECT_NE(atlas->findImage(CrcString("left")), atlas->findImage(CrcString("corner")));

	// An override without a file name changes nothing.
	write("theme/blank.thm", themeFile({{"shader/solid.sht", 0, 0xff0000ffu, "", {{"MAIN", 1, "", ""}}}}));
	RecordingPrimitive blank(shaderOf("shader/solid.sht"));
	fetchTheme("theme/blank.thm")->apply(blank);
	EXPECT_EQ(blank.tint.getArgb(), 0xff0000ffu);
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
	fetchTheme("theme/default.thm")->apply(plain);
	EXPECT_EQ(plain.calls, 1);
	EXPECT_EQ(plain.tint.getArgb(), 0xffffffffu);
	EXPECT_EQ(plain.rectangle, Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f));
	EXPECT_FALSE(plain.getShader()->asStaticShader()->isModifiable());
}

TEST_F(AppearanceThemeTest, validationWarnsAboutEachFaultWithItsOwnText)
{
	std::shared_ptr<RecordingIconValidator> const icons = std::make_shared<RecordingIconValidator>();
	IconValidator::install(icons);
	write("theme/faults.thm", themeFile({
		{"shader/detail.sht", 1, 0xffffffffu, "mauve", {{"MAIN", 0, "ui/parts.iat", "left"}, {"WXYZ", 1, "", ""}}},
		{"shader/solid.sht", 1, 0xffffffffu, "gold", {{"MAIN", 1, "texture/a.dds", ""}}},
	}));
	std::shared_ptr<AppearanceTheme const> const theme = fetchTheme("theme/faults.thm");
	errors.clear();
	theme->validate();

	std::vector<std::string> const expected = {
		"theme/faults.thm references unknown color 'mauve'",
		"theme/faults.thm has shader shader/detail.sht with tag DETL which is not overridden",
		"theme/faults.thm overrides tag WXYZ which doesn't exist in shader template shader/detail.sht",
		"Missing image atlas entry for tag theme/faults.thm|shader/detail.sht|WXYZ",
	};
	// "shader/solid.sht" is faultless.
	std::vector<std::string> const got = warnings();
	EXPECT_EQ(got, expected);
	ASSERT_EQ(icons->questions.size(), 1u);
	EXPECT_EQ(icons->questions[0], "ui/parts.iat/left by theme/faults.thm|shader/detail.sht|MAIN");
	IconValidator::install(nullptr);
}

TEST_F(AppearanceThemeTest, onlyTheDefaultThemeMayCustomizeNothing)
{
	write("theme/empty.thm", themeFile({}));
	fetchTheme("theme/default.thm")->validate();
	EXPECT_TRUE(errors.warnings().empty());
	fetchTheme("theme/empty.thm")->validate();
	EXPECT_EQ(warnings(), std::vector<std::string>{"AppearanceTheme::validate(theme/empty.thm): theme doesn't customize anything"});
}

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
	EXPECT_EQ(writer.getTree().toIff(), sorted.toIff());
}

TEST_F(AppearanceThemeTest, aMissingThemeIsTheDefaultsEntriesUnderTheAskedName)
{
	write("theme/default.thm", themeFile({{"shader/solid.sht", 0, 0xff00ff00u, "", {}}}));
	std::shared_ptr<AppearanceTheme const> const theme = fetchTheme("theme/gone.thm");
	EXPECT_EQ(theme->getName().getStdString(), "theme/gone.thm");
	EXPECT_TRUE(theme->hasShader(CrcString("shader/solid.sht")));
	ASSERT_EQ(warnings().size(), 1u);
	EXPECT_EQ(warnings()[0].rfind("AppearanceThemeList::fetch: file resource ", 0), 0u);
	EXPECT_NE(warnings()[0].find("specifies file resource theme/gone.thm which does not exist, fetching default file resource theme/default.thm"), std::string::npos);
	// Cached under the asked name.
	EXPECT_EQ(fetchTheme("theme/gone.thm"), theme);
}

TEST_F(AppearanceThemeTest, aResetReadsTheAskedFileOnceItExistsAndIsNeverFatal)
{
	std::shared_ptr<AppearanceTheme const> const theme = fetchTheme("theme/late.thm");
	EXPECT_FALSE(theme->hasShader(CrcString("shader/solid.sht")));

	// The reset after a patch that did not bring the file: the default read again.
	ResourceListManager::reloadAll();
	EXPECT_FALSE(theme->hasShader(CrcString("shader/solid.sht")));

	// A patch brought it.
	write("theme/late.thm", themeFile({{"shader/solid.sht", 0, 0xff00ff00u, "", {}}}));
	ResourceListManager::reloadAll();
	EXPECT_TRUE(theme->hasShader(CrcString("shader/solid.sht")));
}
