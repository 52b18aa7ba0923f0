#ifndef INCLUDED_PagedTextUiControl_H
#define INCLUDED_PagedTextUiControl_H

#include "shared/userInterface/UiControl.h"

#include <memory>
#include <string>
#include <vector>

class UiButton;
class UiText;

// A long text word-wrapped to the control's width and cut into pages of as many lines as fit
// its height, with a page-up and a page-down button beside its right edge (shown only when
// there is a page that way) and, for a fixed text, the indicator "page/pages" under it.
//
// A fixed text is laid out once. A volatile text (a chat or combat log) is read again while
// the reader is on its last page and wrapped again when its checksum changed; it is padded at
// the front with empty lines so that its last page is full, and opens on that page. The
// padding is counted, not stored: a tall control cannot make the control hold millions of
// empty lines.
//
// Form "PTXT" holds one version form: "0002" (written) the two buttons, the text and chunk
// "DATA" with the alignments first; "0001" has no alignments: they follow the self anchors
// and are kept once drawn or saved.
class PagedTextUiControl : public UiControl
{
public:
	static Tag const cms_tag;

	// Registers "PTXT" and the remove step "PagedTextUiControl".
	static void install();

	PagedTextUiControl();
	~PagedTextUiControl() override;

	void load(DataFileReadInterface & reader);

	Tag getTag() const override;
	bool hitTest(int32 x, int32 y, UiParameterInterface & parameterInterface, std::string const & suffix) const override;
	bool processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix) override;
	void render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin) override;
	void drawDebugBounds(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin) override;
	void decodeData(DataEncoder const & encoder) override;
	void encodeData(DataEncoder & encoder, CrcString const & domain) const override;
	void save(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & pageName, CrcString const & domain) const override;
	void getImages(Images & images) const override;
	void scale(float factorX, float factorY) override;

	std::shared_ptr<UiText> const & getText() const;
	void setText(std::shared_ptr<UiText> const & text);
	std::shared_ptr<UiButton> const & getPageUpButton() const;
	std::shared_ptr<UiButton> const & getPageDownButton() const;
	void setPageButtons(std::shared_ptr<UiButton> const & pageUp, std::shared_ptr<UiButton> const & pageDown);
	CrcString const & getTextStyle() const;
	void setTextStyle(CrcString const & textStyle);
	int getTextXAlignment() const;
	int getTextYAlignment() const;
	void setTextAlignment(int x, int y);
	int32 getButtonWidth() const;
	int32 getButtonHeight() const;
	void setButtonSize(int32 width, int32 height);
	int32 getAdjustLineSpacing() const;
	void setAdjustLineSpacing(int32 adjustLineSpacing);
	bool isVolatile() const;
	void setVolatile(bool isVolatile);

	// The state of the last layout.
	int getLinesPerPage() const;
	int getCurrentPage() const;
	// Padding first, then the wrapped lines.
	int64 getNumberOfLines() const;
	int getNumberOfPaddingLines() const;
	// The wrapped lines without the padding.
	std::vector<std::string> const & getWrappedLines() const;
	int64 getNumberOfPages() const;
	bool hasNextPage() const;

private:
	void loadVersion(DataFileReadInterface & reader, Tag version);
	void resolveAlignments() const;
	int64 getLineStep() const;
	bool needsLayout() const;
	void layOut(UiParameterInterface & parameterInterface, std::string const & suffix);
	// The number of lines on the current page.
	int getPageLineCount() const;
	// The page's line at the index, counted from the first line of the text.
	std::string const & getLine(int64 index) const;
	// The top-left point the page is laid out from, for a box starting at (x0, y0).
	void getTextOrigin(int64 x0, int64 y0, int32 & x, int32 & y) const;
	// In page coordinates.
	IntRectangle getTextRectangle() const;

	std::shared_ptr<UiButton> m_pageUpButton;
	std::shared_ptr<UiButton> m_pageDownButton;
	std::shared_ptr<UiText> m_text;
	mutable int m_xAlignment;
	mutable int m_yAlignment;
	CrcString m_textStyle;
	int32 m_buttonWidth;
	int32 m_buttonHeight;
	int32 m_adjustLineSpacing;
	bool m_volatile;
	bool m_laidOut;
	int m_paddingLines;
	std::vector<std::string> m_lines;
	int m_linesPerPage;
	int m_currentPage;
	uint32 m_lastTextCrc;
};

#endif
