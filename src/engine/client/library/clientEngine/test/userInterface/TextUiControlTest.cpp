/*
 * Tests TextUiControl by loading one control from a text form onto a page of its own and comparing
 * the drawn text items with positions computed from the mono font's advance and line height. The
 * fixture's setTime closes the current scene, advances the injected graphics clock and reopens the
 * scene, so opacity curves can be sampled at known times. The tests cover line limits, anchoring,
 * alignment, rewrapping, fading, hit testing, loading every version, centred sizing, the editing
 * record and validation.
 */
#include "ControlTestKit.h"

#include "shared/math/PiecewiseLinearCurve.h"
#include "shared/time/Clock.h"

#include "testSupport/InjectedClock.h"

#include <cmath>

using namespace ControlTestKit;

namespace
{
	// Five words of three letters with single spaces, 19 characters in all; the centred
	// single-line case relies on that width of 19 advances.
	char const * const cms_fiveWords = "aaa bbb ccc ddd eee";

	class TextUiControlTest : public ControlFixture
	{
	protected:
		// One text control at (10, 20) on a page of its own.
		std::shared_ptr<TextUiControl> loadText(TextData const & data, Common const & common, std::string const & version = "0007")
		{
			// The version defaults to 0007; the control is found again by its name once the page
			// is shown.
			show(onePage([&](DataFileBuilder & tree) { textForm(tree, data, version); }, common));
			return find<TextUiControl>(common.name.c_str());
		}

		// Moves the graphics clock's total time to t seconds after a whole number of seconds.
		void setTime(double const t)
		{
			// The viewport is popped and the scene ended so that the clock can move, and both are
			// restored below in the reverse order.
			Graphics::popViewport();
			Graphics::endScene();
			// On the first call an empty scene is run to read the clock, and the base becomes the
			// next whole second plus 8. For example, a total of 3.4 gives a base of 11.0, so
			// setTime(0.5) advances the clock by 8.1 s.
			if (m_timeBase < 0.0)
			{
				Graphics::beginScene(nullptr);
				Graphics::endScene();
				m_timeBase = std::floor(Graphics::getClock().getTotalTime()) + 8.0;
			}
			// Advances by the difference, so that the total time becomes base + t whatever time
			// has already passed.
			clock.advanceSeconds(m_timeBase + t - Graphics::getClock().getTotalTime());
			Graphics::beginScene(nullptr);
			Graphics::pushViewport(Viewport(0, 0, cms_screenWidth, cms_screenHeight));
		}

		float timeBase() const
		{
			// Curve points are placed relative to this base, so a curve's x values line up with
			// setTime's t.
			return static_cast<float>(m_timeBase);
		}

		InjectedClock clock;

	private:
		// Negative means the base has not been taken yet; the first setTime sets it.
		double m_timeBase = -1.0;
	};

	// A drawn string and its position, so that whole lines compare in a single EXPECT_EQ.
	struct Placed
	{
		std::string text;
		int32 x;
		int32 y;
	};

	bool operator==(Placed const & lhs, Placed const & rhs)
	{
		return lhs.text == rhs.text && lhs.x == rhs.x && lhs.y == rhs.y;
	}

	// Lets gtest print the expected and drawn lines when they differ.
	std::ostream & operator<<(std::ostream & stream, Placed const & placed)
	{
		return stream << "{" << placed.text << " " << placed.x << "," << placed.y << "}";
	}
}

TEST_F(TextUiControlTest, linesAreLimitedAnchoredAndAlignedInsideTheControl)
{
	// Five words of three letters in a control five letters wide: one word a line.
	int32 const a = advance;
	int32 const h = lineHeight;
	int32 const width = 5 * a;
	struct Case
	{
		char const * what;
		bool multiline;
		int32 maximumLines;
		bool bottomAnchor;
		int xAlignment;
		int yAlignment;
		int32 height;
		int32 adjustLineSpacing;
		Texts lines;
		// Of the first line; the others follow a line step below.
		int32 x;
		int32 y;
	};
	Texts const all{"aaa", "bbb", "ccc", "ddd", "eee"};
	// In the centred single line, the 19-advance text is centred in a width of 5 advances, and its
	// line of height h is centred in a height of 10 h. "Bottom grows upward" puts five lines of
	// height h at the bottom of a control only 2 h tall, so the first line starts 3 h above the
	// control.
	Case const cases[] = {
		{"single line", false, 0, false, 0, 0, 10 * h, 0, {cms_fiveWords}, 10, 20},
		{"single line centred", false, 0, false, 1, 1, 10 * h, 0, {cms_fiveWords}, 10 + width / 2 - 19 * a / 2, 20 + (10 * h - h) / 2},
		{"multiline", true, 0, false, 0, 0, 10 * h, 0, all, 10, 20},
		{"three lines", true, 3, false, 0, 0, 10 * h, 0, {"aaa", "bbb", "ccc"}, 10, 20},
		{"three lines from the bottom", true, 3, true, 0, 0, 10 * h, 0, {"ccc", "ddd", "eee"}, 10, 20},
		{"a limit below 0 is no limit", true, -1, false, 0, 0, 10 * h, 0, all, 10, 20},
		{"a limit below 0 from the bottom", true, -2, true, 0, 0, 10 * h, 0, all, 10, 20},
		{"right", true, 2, false, 2, 0, 10 * h, 0, {"aaa", "bbb"}, 10 + width - 3 * a, 20},
		{"centre, spaced", true, 2, false, 1, 1, 10 * h, 4, {"aaa", "bbb"}, 10 + width / 2 - 3 * a / 2, 20 + (10 * h - 2 * (h + 4)) / 2},
		{"bottom grows upward", true, 0, false, 0, 2, 2 * h, 0, all, 10, 20 + 2 * h - 5 * h},
	};
	int index = 0;
	for (Case const & test : cases)
	{
		SCOPED_TRACE(test.what);
		TextData data;
		data.text = {{"T_text", cms_fiveWords}};
		data.multiline = test.multiline;
		data.maximumLines = test.maximumLines;
		data.bottomAnchor = test.bottomAnchor;
		data.xAlignment = test.xAlignment;
		data.yAlignment = test.yAlignment;
		data.adjustLineSpacing = test.adjustLineSpacing;
		// Each case gets a distinct name, so that the control found is this case's control.
		std::string const name = "Text" + std::to_string(index++);
		loadText(data, Common(name).at(10, 20).size(width, test.height).mode(3));
		draw();

		std::vector<Placed> expected;
		for (size_t line = 0; line < test.lines.size(); ++line)
		{
			int32 const lineWidth = mono->getTextWidth(test.lines[line].c_str());
			int32 const firstWidth = mono->getTextWidth(test.lines[0].c_str());
			// Each line is aligned on its own at the same anchor.
			int32 const shift = test.xAlignment == 2 ? firstWidth - lineWidth : test.xAlignment == 1 ? firstWidth / 2 - lineWidth / 2 : 0;
			// Each following line is one step below: the line height plus the added spacing.
			expected.push_back(Placed{test.lines[line], test.x + shift, test.y + static_cast<int32>(line) * (h + test.adjustLineSpacing)});
		}
		std::vector<Placed> drawn;
		for (auto const & item : drawnTexts())
			drawn.push_back(Placed{item.text, item.x, item.y});
		EXPECT_EQ(expected, drawn);
	}
}

TEST_F(TextUiControlTest, aMultilineTextIsWrappedAgainOnlyWhenItsTextChanges)
{
	TextData data;
	data.text = {{"T_string", "hud|name"}};
	data.multiline = true;
	parameterInterface.strings["hud|name"] = "aaa bbb";
	std::shared_ptr<TextUiControl> const text = loadText(data, Common("Name").at(10, 20).size(5 * advance, 100).mode(3));
	ASSERT_TRUE(text);
	draw();
	EXPECT_EQ((Texts{"aaa", "bbb"}), drawnStrings());

	// Wider now, but the same text: the stored lines stay.
	text->setSize(40 * advance, 100);
	draw();
	EXPECT_EQ((Texts{"aaa", "bbb"}), drawnStrings());

	// A changed text is wrapped again at the new width; 11 letters fit in 40 advances, so it takes
	// one line.
	parameterInterface.strings["hud|name"] = "aaa bbb ccc";
	draw();
	EXPECT_EQ((Texts{"aaa bbb ccc"}), drawnStrings());
}

TEST_F(TextUiControlTest, theOpacityCurveAtTheGraphicsClocksTimeFadesTheText)
{
	TextData data;
	data.text = {{"T_text", "aaa"}};
	std::shared_ptr<TextUiControl> const text = loadText(data, Common("Fading").at(10, 20).size(100, 20).mode(3));
	ASSERT_TRUE(text);
	setTime(0.0);
	std::shared_ptr<PiecewiseLinearCurve<float>> const curve = std::make_shared<PiecewiseLinearCurve<float>>();
	// Opacity rises from 0 at the base to 1 a second later and to 2 a second after that.
	curve->addPoint(timeBase(), 0.0f);
	curve->addPoint(timeBase() + 1.0f, 1.0f);
	curve->addPoint(timeBase() + 2.0f, 2.0f);
	text->setOpacityCurve(curve);

	struct Case
	{
		double time;
		// -1: nothing drawn.
		int alpha;
	};
	// At 0 the opacity is 0 and nothing is drawn. At 0.5 the alpha is about half of 255. Opacities
	// of 1 and above give 255.
	Case const cases[] = {{0.0, -1}, {0.5, 127}, {1.0, 255}, {2.0, 255}};
	for (Case const & test : cases)
	{
		SCOPED_TRACE(test.time);
		setTime(test.time);
		draw();
		std::vector<UiRenderer::UiDrawCommand::TextItem> const texts = drawnTexts();
		if (test.alpha < 0)
		{
			EXPECT_TRUE(texts.empty());
			continue;
		}
		ASSERT_EQ(1u, texts.size());
		// A tolerance of 1 allows for how 0.5 x 255 is rounded.
		EXPECT_NEAR(test.alpha, texts[0].color.getA(), 1);
	}
}

TEST_F(TextUiControlTest, aTouchOnTheEmptyPartOfAWideControlDoesNotHitIt)
{
	TextData data;
	data.text = {{"T_text", "aaa"}};
	std::shared_ptr<TextUiControl> const text = loadText(data, Common("Wide").at(10, 20).size(400, 40).mode(3));
	ASSERT_TRUE(text);
	// Only the text's own extent is hit: three advances wide and one line high from (10, 20); the
	// first x past it, at 10 + 3 advances, misses.
	EXPECT_TRUE(text->hitTest(10, 20, parameterInterface, std::string()));
	EXPECT_TRUE(text->hitTest(10 + 3 * advance - 1, 20 + lineHeight - 1, parameterInterface, std::string()));
	EXPECT_FALSE(text->hitTest(10 + 3 * advance, 20, parameterInterface, std::string()));
	EXPECT_FALSE(text->hitTest(300, 30, parameterInterface, std::string()));
	EXPECT_FALSE(text->hitTest(10, 20 + lineHeight, parameterInterface, std::string()));

	// A multiline text has no extent until it was wrapped by a drawing.
	text->setMultiline(true);
	EXPECT_FALSE(text->hitTest(10, 20, parameterInterface, std::string()));
	draw();
	EXPECT_TRUE(text->hitTest(10, 20, parameterInterface, std::string()));
}

TEST_F(TextUiControlTest, everyVersionLoadsAndSavesAsVersion0007WithTheSelfAnchorsAsAlignments)
{
	TextData data;
	data.text = {{"T_text", "aaa"}};
	data.multiline = true;
	data.maximumLines = 4;
	data.adjustLineSpacing = 2;
	data.bottomAnchor = true;
	data.xAlignment = 1;
	data.yAlignment = 2;
	data.opacity = {{0.0f, 1.0f}, {5.0f, 0.5f}};
	struct Case
	{
		char const * version;
		int xAlignment;
		int yAlignment;
		bool curve;
	};
	// "0005" has no alignments: they follow the self anchors (2, 1 below).
	Case const cases[] = {{"0005", 2, 1, false}, {"0006", 1, 2, false}, {"0007", 1, 2, true}};
	for (Case const & test : cases)
	{
		SCOPED_TRACE(test.version);
		std::string const name = std::string("V") + test.version;
		Common common = Common(name).at(200, 20).size(100, 60).mode(3);
		// The last two anchors are the self anchors, 2 and 1, which version 0005 takes as its
		// alignments.
		common.anchors(0, 0, 2, 1);
		std::shared_ptr<TextUiControl> const text = loadText(data, common, test.version);
		ASSERT_TRUE(text);
		// Saved and read back, so every version comes back as the current one.
		std::shared_ptr<TextUiControl> const copy = roundTrip(*text);
		ASSERT_TRUE(copy);
		EXPECT_EQ(test.xAlignment, copy->getTextXAlignment());
		EXPECT_EQ(test.yAlignment, copy->getTextYAlignment());
		EXPECT_TRUE(copy->isMultiline());
		EXPECT_EQ(4, copy->getMaximumLines());
		EXPECT_EQ(2, copy->getAdjustLineSpacing());
		EXPECT_TRUE(copy->isBottomAnchored());
		EXPECT_EQ("mono", copy->getTextStyle().getStdString());
		EXPECT_EQ(test.curve, copy->getOpacityCurve() != nullptr);
		if (test.curve)
		{
			// Only 0007 stores the curve; halfway between (0, 1) and (5, 0.5) the value is 0.75.
			EXPECT_FLOAT_EQ(0.75f, copy->getOpacityCurve()->getValue(2.5f));
		}
		EXPECT_EQ("aaa", copy->getText()->getText(parameterInterface, std::string()));
	}

	// Drawn, the "0005" control with self anchor X 2 aligns its text right.
	Common common = Common("Right").at(300, 20).size(100, 20).mode(3);
	common.anchors(0, 0, 2, 0);
	data.multiline = false;
	loadText(data, common, "0005");
	draw();
	std::vector<UiRenderer::UiDrawCommand::TextItem> const texts = drawnTexts();
	ASSERT_EQ(1u, texts.size());
	// Aligned right, the three-letter text ends at x 300, so it starts 3 advances to the left of
	// it.
	EXPECT_EQ(300 - 3 * advance, texts[0].x);
}

TEST_F(TextUiControlTest, setSizeCentredPutsTheOffsetAtHalfTheWidth)
{
	TextData data;
	data.text = {{"T_text", "aaa"}};
	std::shared_ptr<TextUiControl> const text = loadText(data, Common("Sized").at(10, 20).size(100, 20).mode(3));
	ASSERT_TRUE(text);
	// The X offset becomes half the new width, 51 / 2 rounded down to 25, while the Y offset stays
	// 20.
	text->setSizeCentred(51, 30);
	EXPECT_EQ(51, text->getWidth());
	EXPECT_EQ(30, text->getHeight());
	EXPECT_EQ(25, text->getOffsetX());
	EXPECT_EQ(20, text->getOffsetY());
	EXPECT_EQ("mono", text->getTextStyle().getStdString());
}

TEST_F(TextUiControlTest, theEditingRecordMakesAnOpaqueCurveWhenAlphaIsUsedWithoutOne)
{
	TextData data;
	data.text = {{"T_text", "aaa"}};
	data.multiline = true;
	data.maximumLines = 3;
	data.xAlignment = 2;
	std::shared_ptr<TextUiControl> const text = loadText(data, Common("Edited").at(10, 20).size(100, 20).mode(3));
	ASSERT_TRUE(text);
	DataEncoder record;
	// The record is decoded into a new control, so only what the record holds carries over.
	text->encodeData(record, CrcString("test"));
	TextUiControl decoded;
	decoded.decodeData(record);
	EXPECT_EQ(2, decoded.getTextXAlignment());
	EXPECT_TRUE(decoded.isMultiline());
	EXPECT_EQ(3, decoded.getMaximumLines());
	// Without "Use Alpha" set, the decoded control has no opacity curve.
	EXPECT_FALSE(decoded.getOpacityCurve());

	DataEncoder properties;
	ASSERT_TRUE(record.getSubEncoder("Text Control Properties", properties));
	// With "Use Alpha" set and no curve in the record, decoding makes a curve that is 1
	// everywhere.
	properties.setBoolean("Use Alpha", true);
	record.setSubEncoder("Text Control Properties", properties);
	decoded.decodeData(record);
	ASSERT_TRUE(decoded.getOpacityCurve());
	EXPECT_EQ(1.0f, decoded.getOpacityCurve()->getValue(0.0f));
	EXPECT_EQ(1.0f, decoded.getOpacityCurve()->getValue(100.0f));
}

TEST_F(TextUiControlTest, validationWarnsOfAnEmptyTextAndAnUnknownStyle)
{
	TextData data;
	// An unknown style and no text at all give one warning each.
	data.style = "nostyle";
	std::shared_ptr<TextUiControl> const text = loadText(data, Common("Label").at(10, 20).size(100, 20).mode(3));
	ASSERT_TRUE(text);
	// Cleared so that only warnings from this validation are counted.
	errors.clear();
	text->validate(CrcString("ui/test.uip"), CrcString("test"));
	EXPECT_TRUE(errors.hasWarningContaining("TextUiControl::validate(ui/test.uip): 'Root/Label' uses unknown text style 'nostyle'"));
	EXPECT_TRUE(errors.hasWarningContaining("contains no text"));
}
