/*
 * Tests a text control that wraps words to its width and shows them a page at a time, with page
 * buttons beside its right edge and an "n/m" indicator centred below the text. The fixture builds
 * a page holding one such control from PagedTextData and records the text area's right and bottom
 * edges. pageUp and pageDown tap just inside those edges, so loadPaged must run before either is
 * called. Each test then draws and compares the drawn strings, or asks the control for its line
 * and page counts. The tests cover volatile texts read from a string parameter, heights too small
 * or very large, far positions, hit testing, both stored versions and validation.
 */
#include "ControlTestKit.h"

#include <cstdio>
#include <limits>

using namespace ControlTestKit;

namespace
{
	// "l01 l02 ... lNN": in a control five letters wide, one word a line.
	std::string numberedWords(int const first, int const last)
	{
		// Each word is three letters, so two words with a space between would need seven of the
		// five letters, and every word wraps onto a line of its own.
		std::string words;
		for (int number = first; number <= last; ++number)
		{
			char word[8];
			snprintf(word, sizeof(word), "l%02d", number);
			// Spaces go only between words, so the text has none at either end.
			if (!words.empty())
				words += ' ';
			words += word;
		}
		return words;
	}

	// Gives the drawn strings that numberedWords over the same range is expected to produce, one
	// per wrapped line.
	Texts numberedLines(int const first, int const last)
	{
		Texts lines;
		for (int number = first; number <= last; ++number)
		{
			char word[8];
			snprintf(word, sizeof(word), "l%02d", number);
			lines.push_back(word);
		}
		return lines;
	}

	// Appends the page indicator, which is drawn after the lines: numberedLines(1, 10) + "1/3"
	// holds eleven strings.
	Texts operator+(Texts lines, std::string const & more)
	{
		lines.push_back(more);
		return lines;
	}

	class PagedTextUiControlTest : public ControlFixture
	{
	protected:
		// A paged text at (100, 20), five letters wide and ten lines high, its page buttons
		// 20 × 20 beside its right edge.
		std::shared_ptr<PagedTextUiControl> loadPaged(PagedTextData const & data, int32 const height = -1, std::string const & version = "0002", Common common = Common("Pages"))
		{
			// A negative height stands for ten lines; any other height is used as given, even one
			// smaller than a single line.
			int32 const pageHeight = height < 0 ? 10 * lineHeight : height;
			common.at(100, 20).size(5 * advance, pageHeight).mode(3);
			show(onePage([&](DataFileBuilder & tree) { pagedTextForm(tree, data, version); }, common));
			// These are the text area's edges in screen coordinates, and pageUp and pageDown tap
			// relative to them.
			right = 100 + 5 * advance;
			bottom = 20 + pageHeight;
			return find<PagedTextUiControl>(common.name.c_str());
		}

		void pageUp()
		{
			// Five pixels right of the text and five below its top at 20, which is inside the
			// upper 20 × 20 button.
			tap(right + 5, 25);
		}

		void pageDown()
		{
			// Five pixels inside the bottom edge, which is inside the lower button.
			tap(right + 5, bottom - 5);
		}

		int32 right = 0;
		int32 bottom = 0;
	};
}

TEST_F(PagedTextUiControlTest, twentyFiveLinesInPagesOfTenTurnThroughThreePagesWithThePageButtons)
{
	PagedTextData data;
	data.text = {{"T_text", numberedWords(1, 25)}};
	std::shared_ptr<PagedTextUiControl> const paged = loadPaged(data);
	ASSERT_TRUE(paged);
	draw();
	EXPECT_EQ(numberedLines(1, 10) + "1/3", drawnStrings());
	std::vector<UiRenderer::UiDrawCommand::TextItem> const texts = drawnTexts();
	ASSERT_EQ(11u, texts.size());
	EXPECT_EQ(100, texts[0].x);
	EXPECT_EQ(20 + lineHeight, texts[1].y);
	// The indicator is centred under the text.
	EXPECT_EQ(100 + 5 * advance / 2 - 3 * advance / 2, texts[10].x);
	// The indicator's top sits on the text area's bottom, at 20 + 10 × lineHeight.
	EXPECT_EQ(bottom, texts[10].y);

	// No page before the first.
	pageUp();
	draw();
	EXPECT_EQ(numberedLines(1, 10) + "1/3", drawnStrings());

	pageDown();
	draw();
	EXPECT_EQ(numberedLines(11, 20) + "2/3", drawnStrings());
	pageDown();
	draw();
	EXPECT_EQ(numberedLines(21, 25) + "3/3", drawnStrings());
	EXPECT_FALSE(paged->hasNextPage());
	// Past the last page, the down button changes nothing.
	pageDown();
	draw();
	EXPECT_EQ(numberedLines(21, 25) + "3/3", drawnStrings());
	pageUp();
	draw();
	EXPECT_EQ(numberedLines(11, 20) + "2/3", drawnStrings());
	// Turning pages raises no UI events.
	EXPECT_TRUE(parameterInterface.uiEvents.empty());
}

TEST_F(PagedTextUiControlTest, aVolatileTextOpensOnItsLastPageAndFollowsNewLinesOnlyThere)
{
	PagedTextData data;
	data.text = {{"T_string", "chat|log"}};
	data.isVolatile = true;
	parameterInterface.strings["chat|log"] = numberedWords(1, 25);
	std::shared_ptr<PagedTextUiControl> const paged = loadPaged(data);
	ASSERT_TRUE(paged);
	draw();
	// Five empty lines in front make the last page full; a volatile text has no indicator.
	EXPECT_EQ(numberedLines(16, 25), drawnStrings());
	EXPECT_EQ(5, paged->getNumberOfPaddingLines());
	// 25 lines plus 5 padding lines make 30, which is three pages; the current page counts from 0,
	// so 2 is the last page.
	EXPECT_EQ(30, paged->getNumberOfLines());
	EXPECT_EQ(2, paged->getCurrentPage());

	parameterInterface.strings["chat|log"] = numberedWords(1, 26);
	draw();
	EXPECT_EQ(numberedLines(17, 26), drawnStrings());

	// Paged back, the reader keeps what was there.
	pageUp();
	draw();
	// The middle page covers padded slots 10 to 19; with 4 padding lines in front, these are l07
	// to l16.
	EXPECT_EQ(numberedLines(7, 16), drawnStrings());
	parameterInterface.strings["chat|log"] = numberedWords(1, 27);
	draw();
	EXPECT_EQ(numberedLines(7, 16), drawnStrings());

	// Back on the last page, the text is read again.
	pageDown();
	draw();
	EXPECT_EQ(numberedLines(18, 27), drawnStrings());
	// 27 lines need only 3 padding lines to fill 30.
	EXPECT_EQ(3, paged->getNumberOfPaddingLines());
}

TEST_F(PagedTextUiControlTest, aControlLowerThanOneLineStepShowsNothing)
{
	PagedTextData data;
	data.text = {{"T_text", numberedWords(1, 25)}};
	std::shared_ptr<PagedTextUiControl> const paged = loadPaged(data, lineHeight - 1);
	ASSERT_TRUE(paged);
	draw();
	// No line fits, so neither lines, indicator nor images are drawn.
	EXPECT_TRUE(drawnTexts().empty());
	EXPECT_TRUE(drawnImages().empty());
	EXPECT_EQ(0, paged->getLinesPerPage());
	EXPECT_FALSE(paged->hasNextPage());
	// A touch where the down button would be returns 0 and is not taken.
	EXPECT_EQ(0, page->processInputEvent(touchEvent(WindowEvent::K_touchBegan, right + 5, bottom - 5), parameterInterface, std::string()));
}

TEST_F(PagedTextUiControlTest, aVeryTallVolatilePageCountsItsPaddingInsteadOfHoldingIt)
{
	PagedTextData data;
	data.text = {{"T_text", numberedWords(1, 25)}};
	data.isVolatile = true;
	int32 const height = 1 << 30;
	std::shared_ptr<PagedTextUiControl> const paged = loadPaged(data, height);
	ASSERT_TRUE(paged);
	draw();
	int const linesPerPage = height / lineHeight;
	EXPECT_EQ(linesPerPage, paged->getLinesPerPage());
	// Here the padding is only a count; the wrapped lines stay at the 25 real ones.
	EXPECT_EQ(linesPerPage - 25, paged->getNumberOfPaddingLines());
	EXPECT_EQ(25u, paged->getWrappedLines().size());
	EXPECT_EQ(0, paged->getCurrentPage());
	// The newest line ends the one page.
	std::vector<UiRenderer::UiDrawCommand::TextItem> const texts = drawnTexts();
	ASSERT_EQ(25u, texts.size());
	EXPECT_EQ("l25", texts.back().text);
	// Only the 25 real lines are drawn, and the newest one takes the last slot, linesPerPage − 1
	// lines below the top.
	EXPECT_EQ(20 + (linesPerPage - 1) * lineHeight, texts.back().y);
}

// A page far down: the lines' positions are worked out in 64 bits, so those past the
// largest position stop there instead of wrapping round to the top of the screen.
TEST_F(PagedTextUiControlTest, linesPastTheLargestPositionStopThereInsteadOfWrapping)
{
	PagedTextData data;
	data.text = {{"T_text", numberedWords(1, 10)}};
	// The fifth text line lands exactly on the largest int32 (top + 4 × lineHeight); the lines
	// after it and the indicator would pass it.
	int32 const top = std::numeric_limits<int32>::max() - 4 * lineHeight;
	Common common("Pages");
	common.at(100, top).size(5 * advance, 10 * lineHeight).mode(3);
	// Built by hand because loadPaged always places the control at (100, 20).
	show(onePage([&](DataFileBuilder & tree) { pagedTextForm(tree, data); }, common));
	ASSERT_TRUE(find<PagedTextUiControl>("Pages"));
	draw();
	std::vector<UiRenderer::UiDrawCommand::TextItem> const texts = drawnTexts();
	// Ten lines and the page indicator below them.
	ASSERT_EQ(11u, texts.size());
	for (size_t i = 0; i < texts.size(); ++i)
		EXPECT_EQ(texts[i].y, i <= 4 ? top + static_cast<int32>(i) * lineHeight : std::numeric_limits<int32>::max()) << texts[i].text;
}

TEST_F(PagedTextUiControlTest, theHitTestCoversTheShownLinesOnlyNotThePageButtons)
{
	PagedTextData data;
	data.text = {{"T_text", numberedWords(1, 25)}};
	std::shared_ptr<PagedTextUiControl> const paged = loadPaged(data);
	ASSERT_TRUE(paged);
	draw();
	EXPECT_TRUE(paged->hitTest(100, 20, parameterInterface, std::string()));
	// Every shown line is three letters wide, so the last pixel of the last line's text still
	// hits.
	EXPECT_TRUE(paged->hitTest(100 + 3 * advance - 1, 20 + 10 * lineHeight - 1, parameterInterface, std::string()));
	// One pixel past the widest line misses, although the control is five letters wide.
	EXPECT_FALSE(paged->hitTest(100 + 3 * advance, 20, parameterInterface, std::string()));
	// The page buttons are not part of the control's hit area.
	EXPECT_FALSE(paged->hitTest(right + 5, bottom - 5, parameterInterface, std::string()));
}

TEST_F(PagedTextUiControlTest, bothVersionsLoadAndSaveAsVersion0002WithTheSelfAnchorsAsAlignments)
{
	PagedTextData data;
	data.text = {{"T_text", "aaa"}};
	data.xAlignment = 2;
	data.yAlignment = 1;
	data.buttonWidth = 24;
	data.buttonHeight = 18;
	data.adjustLineSpacing = 3;
	data.isVolatile = true;
	struct Case
	{
		char const * version;
		int xAlignment;
		int yAlignment;
	};
	// "0001" follows the self anchors (1, 2 below).
	Case const cases[] = {{"0001", 1, 2}, {"0002", 2, 1}};
	for (Case const & test : cases)
	{
		SCOPED_TRACE(test.version);
		Common common(std::string("V") + test.version);
		// Self anchors 1 and 2 are what "0001" takes as its x and y alignment; "0002" keeps the
		// stored 2 and 1.
		common.anchors(0, 0, 1, 2);
		std::shared_ptr<PagedTextUiControl> const paged = loadPaged(data, -1, test.version, common);
		ASSERT_TRUE(paged);
		// The control is saved and loaded again, and every field below is checked on the copy.
		std::shared_ptr<PagedTextUiControl> const copy = roundTrip(*paged);
		ASSERT_TRUE(copy);
		EXPECT_EQ(test.xAlignment, copy->getTextXAlignment());
		EXPECT_EQ(test.yAlignment, copy->getTextYAlignment());
		EXPECT_EQ("mono", copy->getTextStyle().getStdString());
		EXPECT_EQ(24, copy->getButtonWidth());
		EXPECT_EQ(18, copy->getButtonHeight());
		EXPECT_EQ(3, copy->getAdjustLineSpacing());
		EXPECT_TRUE(copy->isVolatile());
		EXPECT_EQ("aaa", copy->getText()->getText(parameterInterface, std::string()));
		EXPECT_EQ("default", copy->getPageDownButton()->getStyleName().getStdString());
	}
}

TEST_F(PagedTextUiControlTest, validationWarnsOfAnUnknownStyle)
{
	PagedTextData data;
	data.text = {{"T_text", "aaa"}};
	data.style = "nostyle";
	std::shared_ptr<PagedTextUiControl> const paged = loadPaged(data);
	ASSERT_TRUE(paged);
	// Clears the messages from loading, so only validate's warnings count.
	errors.clear();
	paged->validate(CrcString("ui/test.uip"), CrcString("test"));
	EXPECT_TRUE(errors.hasWarningContaining("PagedTextUiControl::validate(ui/test.uip): 'Root/Pages' uses unknown text style 'nostyle'"));
	std::vector<std::shared_ptr<UiImage const>> images;
	paged->getImages(images);
	// Each page button's inline style holds two images.
	EXPECT_EQ(4u, images.size());
}
