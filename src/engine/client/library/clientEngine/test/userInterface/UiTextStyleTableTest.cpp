/*
 * Checks the text style table: wrapping text to a width with colour markup carried across breaks,
 * agreement with a reference wrapper over a kerned font, the warning for text that needs too many
 * lines, drawing with a drop shadow, fallbacks for unknown styles, the three file versions and the
 * sorted name list. The fixture installs a monospaced font and measures one advance, the width of
 * "m", so each width here is a count of advances times that value and the expected lines hold
 * whatever the font size. reloadTextStyles replaces the style table between steps, which lets one
 * test read several tables.
 */
#include "UiTextTestKit.h"

#include "clientTestSupport/TextWrapReference.h"

using namespace UiTextTestKit;

namespace UiTextStyleTableTestNamespace
{
	// The draw items the renderer queued, read back through queuedTexts.
	typedef UiRenderer::UiDrawCommand::TextItem TextItem;

	// Wraps into a fresh list in the named style, "mono" unless given.
	std::vector<std::string> wrap(std::string const & text, int32 const width, char const * const style = "mono")
	{
		std::vector<std::string> lines;
		UiTextStyleTable::wrapText(CrcString(style), text, width, lines);
		return lines;
	}
}

using namespace UiTextStyleTableTestNamespace;

// Widths count advances of the monospaced font. Every measured candidate is the line and the
// word joined by a space, so a word of n characters alone needs n + 1 advances.
TEST_F(UiTextFixture, wrapsTextIntoLinesNoWiderThanTheWidthCarryingColourOverTheBreaks)
{
	// Joined with a space they are 601 characters, so the 511-character cut keeps 300 + 1 + 210 of
	// them.
	std::string const longA(300, 'a');
	std::string const longB(300, 'b');
	struct Case
	{
		char const * what;
		std::string text;
		int32 advances;
		std::vector<std::string> lines;
	};
	// "aaa bbb" at 5: each word alone needs 3 + 1 = 4 advances and fits, but the line and word
	// joined are 8 advances, so they break; at 8 they fit on one line.
	Case const cases[] = {
		{"two words that fit alone but not together", "aaa bbb", 5, {"aaa", "bbb"}},
		{"both fit on one line", "aaa bbb", 8, {"aaa bbb"}},
		{"a word wider than the line breaks before the character that made it too wide", "abcdef", 4, {"{#}abc", "{#}def"}},
		{"a coloured word too wide: every break line starts with its colour", "{#ff0000}abcdef", 4, {"{#ff0000}{#ff0000}abc", "{#ff0000}def"}},
		{"a line feed ends the line and resets the colour", "{#00ff00}ab\ncd", 100, {" {#00ff00}ab", "cd"}},
		{"a line feed after a space leaves the line alone", "ab \ncd", 100, {"ab", "cd"}},
		{"two spaces in a row", "ab  cd", 100, {"ab  cd"}},
		{"a join is cut at 511 characters", longA + " " + longB, 100000, {longA + " " + longB.substr(0, 210)}},
		{"a colour that continues over a wrap is repeated at the next line", "{#ff0000}aa bb", 4, {"{#ff0000}aa", "{#ff0000}bb"}},
		{"a colour group back to the style colour is written where the colour changes", "{#ff0000}aa {#}bb cc", 5, {"{#ff0000}aa {#}bb", "cc"}},
		{"groups that are not colours are dropped", "a{b}c", 100, {"ac"}},
		{"an empty text gives one empty line", "", 10, {""}},
		{"NUL bytes are dropped wherever they stand", std::string("a\0b \0\0{#ff\0}c\0", 14), 100, {"ab {#ff}c"}},
	};
	// The case text names the failing case in the message.
	for (Case const & c : cases)
		EXPECT_EQ(c.lines, wrap(c.text, c.advances * advance)) << c.what;

	// A width of 0 or below breaks before every character; each break line repeats the group.
	EXPECT_EQ((std::vector<std::string>{"{#}", "{#}{#}a", "{#}b"}), wrap("ab", 0));
	EXPECT_EQ((std::vector<std::string>{"{#}", "{#}a"}), wrap("a", -5));
	// An unknown style wraps in the default font, which is the mono font here.
	EXPECT_EQ((std::vector<std::string>{"aaa", "bbb"}), wrap("aaa bbb", 5 * advance, "nonesuch"));
	// Lines are appended to what the list held.
	std::vector<std::string> lines{"kept"};
	// Starting from a list that already holds "kept" shows lines are appended after it.
	UiTextStyleTable::wrapText(CrcString("mono"), "x", 10 * advance, lines);
	EXPECT_EQ((std::vector<std::string>{"kept", "x"}), lines);
}

// The wrap measures candidates as they grow; the plain one measures each from its start.
// Both must agree for every width, with kerning (the space's too), markup, line feeds,
// repeated spaces, joins past the cut and long colour groups.
TEST_F(UiTextFixture, theWrapAgreesWithThePlainWrapOfTheSameRules)
{
	// Kerning makes widths depend on neighbouring characters, the space included, which a
	// monospaced font cannot test.
	std::shared_ptr<Font> const kerned = TextWrapReference::makeKernedFont();
	// Kerned pairs, colour groups, a non-colour group, a line feed, a double space and a colour
	// group over 32 characters in one text.
	std::string const sentence = "Aa aA {#ff8800}gold{#} and  {b}a{#12}A\nline feed {#" + std::string(40, 'c') + "x}long colour aaaa AAAA a";
	// Strings holding NUL bytes are built with an explicit length, since a literal would end at
	// the first NUL.
	std::vector<std::string> const texts = {
		sentence,
		std::string(300, 'a') + " " + std::string(300, 'A') + " {#ff0000}" + std::string(20, 'b'),
		"{#00ff00}" + std::string(600, 'x') + " y",
		" \n\n  a {",
		"}{}a{#}b{#",
		std::string("\0v", 2),
		std::string("a\0 \0b{#\0ff}\0\nc", 14),
	};
	for (std::string const & text : texts)
		for (int32 const width : {-3, 0, 1, 7, 20, 45, 120, 1000, 100000})
		{
			std::vector<std::string> expected;
			// Both wrappers take the same font, text and width, so any difference in lines is a
			// difference in the rules.
			TextWrapReference::wrap(kerned.get(), text, width, expected);
			std::vector<std::string> lines;
			UiTextStyleTable::wrapTextInFont(kerned.get(), text, width, lines);
			EXPECT_EQ(expected, lines) << width << ": " << text;
		}
	// A colour group over 32 characters repeats as what the renderer reads of it.
	EXPECT_EQ((std::vector<std::string>{"{#a1b2c3d4}xy"}), wrap("{#" + std::string(40, 'f') + "a1b2c3d4!!}xy", 100 * advance));
	EXPECT_EQ((std::vector<std::string>{"{#0}xy"}), wrap("{#" + std::string(40, '!') + "}xy", 100 * advance));
}

TEST_F(UiTextFixture, validateTextWarnsWhenTheTextWithoutMarkupNeedsTooManyLines)
{
	// At 5 advances "aaa bbb" takes two lines, within the limit of 2; adding "ccc" needs three,
	// and the warning shows the text with its markup removed.
	UiTextStyleTable::validateText(CrcString("mono"), "{#ff0000}aaa bbb", 5 * advance, 2, "ui/page.uip", "root/label");
	EXPECT_TRUE(errors.warnings().empty());
	UiTextStyleTable::validateText(CrcString("mono"), "{#ff0000}aaa bbb ccc", 5 * advance, 2, "ui/page.uip", "root/label");
	ASSERT_EQ(1u, errors.warnings().size());
	// snprintf truncates the message if it ever exceeds the 160 bytes.
	char expected[160];
	snprintf(expected, sizeof(expected), "ui/page.uip: root/label text(aaa bbb ccc) requires too many lines (3/2) at max width %d", 5 * advance);
	EXPECT_TRUE(errors.hasWarningContaining(expected)) << errors.warnings()[0];
}

TEST_F(UiTextFixture, drawTextQueuesTheShadowFirstWithoutMarkupThenTheTextInTheStyle)
{
	TextStyle shadowed;
	shadowed.name = "shadowed";
	shadowed.color = 0xff102030u;
	shadowed.outline = true;
	shadowed.outlineColor = 0xff405060u;
	shadowed.dropShadow = true;
	shadowed.dropShadowColor = 0xff070809u;
	shadowed.dropShadowX = 2;
	shadowed.dropShadowY = -3;
	// Replaces the table with a single style carrying both an outline and a drop shadow.
	reloadTextStyles(textStyleTable({shadowed}));

	UiRenderer uiRenderer;
	UiTextStyleTable::drawText(CrcString("shadowed"), uiRenderer, 40, 50, "ab{#00ff00}cd", UiRenderer::HA_left, UiRenderer::VA_top, 1.0f);
	std::vector<TextItem> const texts = queuedTexts(uiRenderer);
	ASSERT_EQ(3u, texts.size());
	// The shadow: one item, markup removed, outlined in the shadow colour, moved by the offset.
	EXPECT_EQ("abcd", texts[0].text);
	// The shadow is moved by the style's offset: 40 + 2 = 42 and 50 − 3 = 47.
	EXPECT_EQ(42, texts[0].x);
	EXPECT_EQ(47, texts[0].y);
	EXPECT_EQ(0xff070809u, texts[0].color.getArgb());
	EXPECT_TRUE(texts[0].outline);
	EXPECT_EQ(0xff070809u, texts[0].outlineColor.getArgb());
	// Compares the addresses of the fonts, so the item must use the very same font object.
	EXPECT_EQ(&*mono, &*texts[0].font);
	EXPECT_EQ(CrcString("font").getCrc(), texts[0].blendMode);
	// The text: its runs in the style colour, then the markup's.
	EXPECT_EQ("ab", texts[1].text);
	EXPECT_EQ(40, texts[1].x);
	EXPECT_EQ(50, texts[1].y);
	EXPECT_EQ(0xff102030u, texts[1].color.getArgb());
	EXPECT_EQ(0xff405060u, texts[1].outlineColor.getArgb());
	EXPECT_EQ("cd", texts[2].text);
	EXPECT_EQ(0xff00ff00u, texts[2].color.getArgb());
}

TEST_F(UiTextFixture, anUnknownStyleDrawsInTheDefaultFontInOpaqueMagenta)
{
	UiRenderer uiRenderer;
	// No style of that name exists, so the table's default style is used.
	UiTextStyleTable::drawText(CrcString("nonesuch"), uiRenderer, 5, 6, "hello", UiRenderer::HA_left, UiRenderer::VA_top, 1.0f);
	std::vector<TextItem> const texts = queuedTexts(uiRenderer);
	ASSERT_EQ(1u, texts.size());
	EXPECT_EQ(&*FontList::getDefaultFont(), &*texts[0].font);
	EXPECT_EQ(0xffff00ffu, texts[0].color.getArgb());
	EXPECT_FALSE(texts[0].outline);
	// getFont on an unknown name gives the default style's font.
	EXPECT_EQ(UiTextStyleTable::getDefaultStyle().font, UiTextStyleTable::getFont(CrcString("nonesuch")));
	EXPECT_EQ(mono, UiTextStyleTable::getFont(CrcString("mono")));
}

TEST_F(UiTextFixture, theThreeVersionsOfTheStyleTableGiveTheSameStyles)
{
	TextStyle style;
	style.name = "warm";
	style.color = 0xffff0000u;
	style.outline = true;
	style.outlineColor = 0x80000000u;
	style.dropShadow = true;
	style.dropShadowColor = 0xff0000ffu;
	style.dropShadowX = -2;
	style.dropShadowY = 4;
	// The same style is written in each version and read back; every field but the blend mode must
	// match.
	for (char const * const version : {"0001", "0002", "0003"})
	{
		TextStyle versionStyle = style;
		versionStyle.blendMode = "bare";
		reloadTextStyles(textStyleTable({versionStyle}, version));
		UiTextStyleTable::TextStyleData const & read = UiTextStyleTable::findStyle(CrcString("warm"));
		EXPECT_EQ("warm", read.name.getStdString()) << version;
		EXPECT_EQ(mono, read.font) << version;
		// Only "0003" names its blend mode; the others take the default font blend mode.
		EXPECT_EQ(std::string(version) == "0003" ? CrcString("bare").getCrc() : UiBlendModeTable::getDefaultFontBlendMode(), read.blendMode) << version;
		EXPECT_EQ(0xffff0000u, read.color.getArgb()) << version;
		EXPECT_TRUE(read.outline) << version;
		EXPECT_EQ(0x80000000u, read.outlineColor.getArgb()) << version;
		EXPECT_TRUE(read.dropShadow) << version;
		EXPECT_EQ(0xff0000ffu, read.dropShadowColor.getArgb()) << version;
		EXPECT_EQ(-2, read.dropShadowOffsetX) << version;
		EXPECT_EQ(4, read.dropShadowOffsetY) << version;
	}
}

TEST_F(UiTextFixture, versionOneFloatColoursAreScaledTruncatedAndClamped)
{
	// Built by hand because channels above 1 or below 0 cannot come from a packed colour through
	// writeTextStyleColor.
	DataFileBuilder tree;
	tree.form("UTST").form("0001").chunk("STYL").str("floats").str(cms_monoFontName);
	// Colour (1, 1, 0, 0); outline colour with channels above 1, below 0 and between.
	tree.f32(1.0f).f32(1.0f).f32(0.0f).f32(0.0f);
	// The outline flag, then the outline colour as four floats.
	tree.i8(0).f32(2.0f).f32(-1.0f).f32(0.5f).f32(0.999f);
	// The drop-shadow flag and its colour.
	tree.i8(0).f32(1.0f).f32(0.0f).f32(0.0f).f32(1.0f);
	// The two shadow offsets, then the chunk and both forms are closed.
	tree.i32(1).i32(1).end().end().end();
	reloadTextStyles(tree);
	UiTextStyleTable::TextStyleData const & read = UiTextStyleTable::findStyle(CrcString("floats"));
	// Channels (1, 1, 0, 0) scale to ff, ff, 00, 00.
	EXPECT_EQ(0xffff0000u, read.color.getArgb());
	// 2 → 255, −1 → 0, 0.5 × 255 = 127.5 → 127, 0.999 × 255 = 254.7 → 254.
	EXPECT_EQ(0xff007ffeu, read.outlineColor.getArgb());
}

TEST_F(UiTextFixture, styleNamesStartWithTheDefaultAndAreSortedByTextAndARepeatStandsTwice)
{
	// Each brace list sets the name and keeps the other defaults; the second "zeta" also sets
	// font, blend mode and a green colour.
	reloadTextStyles(textStyleTable({{"zeta"}, {"Alpha"}, {"beta"}, {"be"}, {"zeta", cms_monoFontName, "font", 0xff00ff00u}}));
	// "be" sorts before "beta" because a prefix comes first, and the repeated "zeta" appears
	// twice.
	EXPECT_EQ((std::vector<std::string>{"<Default>", "Alpha", "be", "beta", "zeta", "zeta"}), names(UiTextStyleTable::getStyleNames()));
	// The later style of a name replaces the earlier one.
	EXPECT_EQ(0xff00ff00u, UiTextStyleTable::findStyle(CrcString("zeta")).color.getArgb());
	// "<Default>" itself is no file style; it finds the default style.
	EXPECT_EQ(&UiTextStyleTable::getDefaultStyle(), &UiTextStyleTable::findStyle(CrcString("<Default>")));

	// With no file styles only the default name is left.
	reloadTextStyles(textStyleTable({}));
	EXPECT_EQ((std::vector<std::string>{"<Default>"}), names(UiTextStyleTable::getStyleNames()));
	UiTextStyleTable::TextStyleData const & fallback = UiTextStyleTable::getDefaultStyle();
	// The default style draws opaque magenta with black outline and shadow colours, both turned
	// off, and a shadow offset of 1 each way.
	EXPECT_EQ(0xffff00ffu, fallback.color.getArgb());
	EXPECT_EQ(0xff000000u, fallback.outlineColor.getArgb());
	EXPECT_EQ(0xff000000u, fallback.dropShadowColor.getArgb());
	EXPECT_FALSE(fallback.outline);
	EXPECT_FALSE(fallback.dropShadow);
	EXPECT_EQ(1, fallback.dropShadowOffsetX);
	EXPECT_EQ(1, fallback.dropShadowOffsetY);
	EXPECT_EQ(FontList::getDefaultFont(), fallback.font);
}

TEST_F(UiTextFixture, anUnknownStyleTableVersionIsFatal)
{
	DataFileBuilder tree;
	tree.form("UTST").form("0004").end().end();
	// Written as IFF; load is expected to throw FatalReport on the unknown version.
	kit.writeFile(UiTextStyleTable::cms_fileName, tree.toIff());
	EXPECT_THROW(UiTextStyleTable::load(), FatalReport);
}
