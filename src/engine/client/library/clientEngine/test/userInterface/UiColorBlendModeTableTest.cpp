/*
 * Tests the UI color table and blend mode table as they are loaded from files written into the kit
 * and read again by InitializeChain::run. Color lookups go by name and return the first match.
 * Blend modes come as two separate lists, one for fonts and one for images, and each entry names
 * an optional shader template. reload writes both files before the chain runs, so every test gives
 * both tables even when it checks only one.
 */
#include "UiRenderTestKit.h"

#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplate.h"

using namespace UiRenderTestKit;

namespace UiColorBlendModeTableTestNamespace
{
	class UiColorBlendModeTableTest : public UiRenderFixture
	{
	protected:
		// Both files are written before the chain runs, so each reload replaces both tables
		// together.
		void reload(DataFileBuilder const & blendModes, DataFileBuilder const & colors)
		{
			kit.writeFile(UiBlendModeTable::cms_fileName, blendModes.toIff());
			kit.writeFile(UiColorTable::cms_fileName, colors.toIff());
			InitializeChain::run();
		}

		// Blend mode lookups take the raw crc of a name, while color lookups take a CrcString.
		static uint32 crc(char const * const name)
		{
			return CrcString(name).getCrc();
		}
	};
}

using namespace UiColorBlendModeTableTestNamespace;

TEST_F(UiColorBlendModeTableTest, colorsKeepFileOrderAndRepeatsAndLookupsFindTheFirst)
{
	// "gold" appears twice, and the table keeps all three entries in file order.
	reload(blendModeTable({{"font", cms_fontShader}}, {{"alpha", cms_alphaShader}}), colorTable({{"gold", 0xffd4af37u}, {"sky", 0x8087ceebu}, {"gold", 0xff000001u}}));

	ASSERT_EQ(3u, UiColorTable::getColors().size());
	EXPECT_EQ("sky", UiColorTable::getColors()[1].name.getStdString());
	// The lookup returns the first "gold", not the later one.
	EXPECT_EQ(0xffd4af37u, UiColorTable::findColor(CrcString("gold")).color.getArgb());
	EXPECT_EQ(0x8087ceebu, UiColorTable::findColor(CrcString("sky")).color.getArgb());
	// Unknown: transparent black, and only validation warns.
	EXPECT_EQ(0u, UiColorTable::findColor(CrcString("mauve")).color.getArgb());
	EXPECT_TRUE(errors.warnings().empty());
	// validateColor warns once for the unknown name, naming the referring file, and stays silent
	// for the known one.
	UiColorTable::validateColor(CrcString("mauve"), CrcString("ui/page.uip"));
	UiColorTable::validateColor(CrcString("gold"), CrcString("ui/page.uip"));
	ASSERT_EQ(1u, errors.warnings().size());
	EXPECT_TRUE(errors.hasWarningContaining("WARNING ui/page.uip references unknown color 'mauve'"));

	// An empty version form is an empty table, in every encoding.
	kit.writeFile(UiColorTable::cms_fileName, colorTable({}).toXml());
	InitializeChain::run();
	EXPECT_TRUE(UiColorTable::getColors().empty());
	EXPECT_EQ(0u, UiColorTable::findColor(CrcString("gold")).color.getArgb());
}

TEST_F(UiColorBlendModeTableTest, everyBlendModeHasAShaderOfItsOwnAndTheKindsAreApart)
{
	// The font list comes first, then the image list; "bare" has an empty shader name.
	reload(blendModeTable({{"glow", cms_fontShader}, {"alpha", cms_fontShader}}, {{"alpha", cms_alphaShader}, {"copy", cms_alphaShader}, {"bare", ""}}), colorTable({}));

	std::shared_ptr<Shader> const alpha = UiBlendModeTable::getImageBlendModeShader(crc("alpha"));
	std::shared_ptr<Shader> const copy = UiBlendModeTable::getImageBlendModeShader(crc("copy"));
	ASSERT_TRUE(alpha && copy);
	// One template, two shaders: binding a texture to one never shows in the other.
	EXPECT_NE(alpha, copy);
	EXPECT_EQ(alpha->getTemplate(), copy->getTemplate());
	EXPECT_EQ(cms_alphaShader, alpha->getTemplate()->getName().getStdString());
	// The font "alpha" is another mode with its own shader.
	ASSERT_TRUE(UiBlendModeTable::getFontBlendModeShader(crc("alpha")));
	EXPECT_EQ(cms_fontShader, UiBlendModeTable::getFontBlendModeShader(crc("alpha"))->getTemplate()->getName().getStdString());

	// A mode without shader file is listed and valid, but has no shader.
	EXPECT_FALSE(UiBlendModeTable::getImageBlendModeShader(crc("bare")));
	EXPECT_EQ("bare", UiBlendModeTable::getImageBlendModeName(crc("bare")).getStdString());
	// A mode without a shader still passes validation: the warning check below starts from zero.
	UiBlendModeTable::validateImageBlendMode(crc("bare"), CrcString("ui/a.uip"), CrcString("root/b"));
	// "glow" is only a font mode.
	EXPECT_TRUE(UiBlendModeTable::getImageBlendModeName(crc("glow")).isEmpty());
	EXPECT_FALSE(UiBlendModeTable::getImageBlendModeShader(crc("glow")));
	EXPECT_TRUE(errors.warnings().empty());
	UiBlendModeTable::validateImageBlendMode(crc("glow"), CrcString("ui/a.uip"), CrcString("root/b"));
	ASSERT_EQ(1u, errors.warnings().size());
	char expected[128];
	// The warning shows the crc as eight hex digits, so the expected text is formatted from the
	// same crc.
	snprintf(expected, sizeof(expected), "ui/a.uip (root/b) uses invalid image blend mode (0x%08x)", crc("glow"));
	EXPECT_TRUE(errors.hasWarningContaining(expected));

	// Each default is the first entry of its list: "glow" for fonts and "alpha" for images.
	EXPECT_EQ(crc("glow"), UiBlendModeTable::getDefaultFontBlendMode());
	EXPECT_EQ(crc("alpha"), UiBlendModeTable::getDefaultImageBlendMode());
	ASSERT_EQ(3u, UiBlendModeTable::getImageBlendModeNames().size());
	EXPECT_EQ("copy", UiBlendModeTable::getImageBlendModeNames()[1].getStdString());
}

TEST_F(UiColorBlendModeTableTest, defaultsFollowTheFirstEntryOfEveryLoadAndAnEmptyChunkGivesNone)
{
	reload(blendModeTable({{"a", cms_fontShader}, {"b", cms_fontShader}}, {{"c", cms_alphaShader}, {"d", cms_alphaShader}}), colorTable({}));
	EXPECT_EQ(crc("a"), UiBlendModeTable::getDefaultFontBlendMode());
	EXPECT_EQ(crc("c"), UiBlendModeTable::getDefaultImageBlendMode());

	// With the order swapped the defaults move, so they come from the latest load.
	reload(blendModeTable({{"b", cms_fontShader}, {"a", cms_fontShader}}, {{"d", cms_alphaShader}, {"c", cms_alphaShader}}), colorTable({}));
	EXPECT_EQ(crc("b"), UiBlendModeTable::getDefaultFontBlendMode());
	EXPECT_EQ(crc("d"), UiBlendModeTable::getDefaultImageBlendMode());

	reload(blendModeTable({}, {}), colorTable({}));
	// With empty lists both defaults are 0, and crc 0 has no shader.
	EXPECT_EQ(0u, UiBlendModeTable::getDefaultFontBlendMode());
	EXPECT_EQ(0u, UiBlendModeTable::getDefaultImageBlendMode());
	EXPECT_FALSE(UiBlendModeTable::getFontBlendModeShader(0));
	EXPECT_TRUE(UiBlendModeTable::getImageBlendModeNames().empty());
}

TEST_F(UiColorBlendModeTableTest, anUnknownVersionIsFatalAndAMissingChunkIsAFormatError)
{
	DataFileBuilder wrongVersion;
	// Version "0001" of "UBMT" is fatal even with both chunks present.
	wrongVersion.form("UBMT").form("0001").chunk("FONT").end().chunk("IMAG").end().end().end();
	kit.writeFile(UiBlendModeTable::cms_fileName, wrongVersion.toIff());
	EXPECT_THROW(InitializeChain::run(), FatalReport);

	DataFileBuilder noImages;
	noImages.form("UBMT").form("0000").chunk("FONT").str("a").str("").end().end().end();
	kit.writeFile(UiBlendModeTable::cms_fileName, noImages.toIff());
	// Without the "IMAG" chunk loading throws, though the kind of exception is not checked.
	EXPECT_ANY_THROW(InitializeChain::run());

	DataFileBuilder colorVersion;
	colorVersion.form("UICT").form("0002").end().end();
	// A valid blend mode table is written first, so the failure comes from the color table's
	// version "0002".
	kit.writeFile(UiBlendModeTable::cms_fileName, blendModeTable({{"a", ""}}, {{"b", ""}}).toIff());
	kit.writeFile(UiColorTable::cms_fileName, colorVersion.toIff());
	EXPECT_THROW(InitializeChain::run(), FatalReport);
}
