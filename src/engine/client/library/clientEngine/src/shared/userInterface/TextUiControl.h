#ifndef INCLUDED_TextUiControl_H
#define INCLUDED_TextUiControl_H

#include "shared/userInterface/UiControl.h"

#include <memory>
#include <string>
#include <vector>

template <typename T>
class Curve;
class UiText;

// A text drawn in one text style: on one line, or word-wrapped to the control's width with a
// line limit, aligned inside the control and optionally faded by an opacity curve over the
// graphics clock's total time. It takes no input; its hit test covers the drawn text only.
//
// A multiline text keeps its wrapped lines between frames and wraps again only when the
// checksum of its text changes, so an unchanged text costs one checksum a frame. A maximum
// of 0 lines, or below 0, shows every line.
//
// Form "TXTC" holds one version form: "0007" (written) the text, chunk "DATA" (alignments,
// multiline, style, maximum lines, line spacing, bottom anchor) and, only with an opacity
// curve, form "ALPH" holding it; "0006" the same without "ALPH"; "0005" without the
// alignments, which then follow the self anchors and are kept once drawn or saved.
class TextUiControl : public UiControl
{
public:
	static Tag const cms_tag;

	// Registers "TXTC" and the remove step "TextUiControl".
	static void install();

	// Alignment that follows the control's self anchor on that axis.
	static int const cms_followSelfAnchor = -1;

	// What an alignment adds to a box's start for a span: half for centre, all for the end.
	static int64 getAlignedOffset(int alignment, int64 span);
	// Line positions are worked out in 64 bits, so that line spacings and sizes from a page
	// file cannot overflow; what reaches the renderer is held within int32.
	static int32 clampToInt32(int64 value);

	TextUiControl();
	~TextUiControl() override;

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

	// Callers take the style's font and its line height from it.
	CrcString const & getTextStyle() const;
	// The size, with the x offset at half the width (truncated).
	void setSizeCentred(int32 width, int32 height);

	std::shared_ptr<UiText> const & getText() const;
	void setText(std::shared_ptr<UiText> const & text);
	void setTextStyle(CrcString const & textStyle);
	int getTextXAlignment() const;
	int getTextYAlignment() const;
	void setTextAlignment(int x, int y);
	bool isMultiline() const;
	void setMultiline(bool multiline);
	int32 getMaximumLines() const;
	void setMaximumLines(int32 maximumLines);
	int32 getAdjustLineSpacing() const;
	void setAdjustLineSpacing(int32 adjustLineSpacing);
	bool isBottomAnchored() const;
	void setBottomAnchor(bool bottomAnchor);
	std::shared_ptr<Curve<float>> const & getOpacityCurve() const;
	void setOpacityCurve(std::shared_ptr<Curve<float>> const & opacityCurve);
	// The lines of the last wrap.
	std::vector<std::string> const & getLines() const;

private:
	void loadVersion(DataFileReadInterface & reader, Tag version);
	// −1 alignments take the self anchors, and keep them.
	void resolveAlignments() const;
	int64 getLineStep() const;
	int getShownLineCount() const;
	int getFirstShownLine() const;
	// The top-left point the text is laid out from, for a box starting at (x0, y0).
	void getTextOrigin(int64 x0, int64 y0, int32 & x, int32 & y) const;
	// In page coordinates; empty for a multiline text never wrapped.
	IntRectangle getTextBounds(UiParameterInterface & parameterInterface, std::string const & suffix) const;

	std::shared_ptr<UiText> m_text;
	mutable int m_xAlignment;
	mutable int m_yAlignment;
	bool m_multiline;
	CrcString m_textStyle;
	int32 m_maximumLines;
	int32 m_adjustLineSpacing;
	bool m_bottomAnchor;
	std::shared_ptr<Curve<float>> m_opacityCurve;
	uint32 m_wrappedTextChecksum;
	std::vector<std::string> m_lines;
};

#endif
