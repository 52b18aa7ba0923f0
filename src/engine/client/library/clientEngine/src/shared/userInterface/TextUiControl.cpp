/*
 * Draws a label's text, resolved through the parameter interface and suffix, in a style from the
 * text style table, on one line or wrapped to the control's width, and reads and writes its
 * settings in IFF versions "0005" to "0007" and in editor encoders. Render wraps multiline text
 * only when the text's CRC changes and caches the lines; hit testing and debug bounds measure
 * those cached lines, so before the first render a multiline control has zero-sized bounds.
 * Alignments marked to follow the self anchor are replaced by the anchor on save, render and
 * bounds. An optional opacity curve, driven by the graphics clock's total time, fades the text.
 */
#include "shared/userInterface/TextUiControl.h"

#include "shared/graphics/Font.h"
#include "shared/graphics/Graphics.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiText.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/core/Crc.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/PiecewiseLinearCurve.h"
#include "shared/time/Clock.h"

#include <algorithm>
#include <limits>

namespace TextUiControlNamespace
{
	Tag const cms_textControlVersion0005 = makeTag("0005");
	Tag const cms_textControlVersion0006 = makeTag("0006");
	Tag const cms_textControlVersion0007 = makeTag("0007");
	Tag const cms_textControlDataTag = makeTag("DATA");
	Tag const cms_textControlAlphaTag = makeTag("ALPH");

	char const * const cms_textControlXAlignmentField = "Text X Alignment";
	char const * const cms_textControlYAlignmentField = "Text Y Alignment";
	char const * const cms_textControlMultilineField = "Multiline";
	char const * const cms_textControlStyleField = "TextStyle";
	char const * const cms_textControlMaximumLinesField = "Maximum Lines";
	char const * const cms_textControlLineSpacingField = "Adjust Line Spacing";
	char const * const cms_textControlBottomAnchorField = "Bottom Anchor";
	char const * const cms_textControlUseAlphaField = "Use Alpha";
	char const * const cms_textControlAlphaCurveField = "Alpha Curve";
	char const * const cms_textControlSubEncoder = "Text";
	char const * const cms_textControlPropertiesSubEncoder = "Text Control Properties";

	PackedArgb const cms_textControlDebugColor(0xffffff00u);
}

using namespace TextUiControlNamespace;

Tag const TextUiControl::cms_tag = makeTag("TXTC");

void TextUiControl::install()
{
	UiControlFactory::installKind<TextUiControl>("TextUiControl");
}

// Maps 1 to the middle and 2 to the far end of a span, anything else to its start; e.g. span 101
// gives 50 for 1. The span is negative when the text is taller than the control: height 20 with
// two 16-pixel lines gives -12, so centred text starts 6 pixels above the top.
int64 TextUiControl::getAlignedOffset(int const alignment, int64 const span)
{
	if (alignment == 1)
		return span / 2;
	if (alignment == 2)
		return span;
	return 0;
}

int32 TextUiControl::clampToInt32(int64 const value)
{
	// Saturates rather than wraps; positions are summed in int64 so large offsets can't overflow
	// before this clamp.
	return static_cast<int32>(std::clamp<int64>(value, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
}

TextUiControl::TextUiControl() :
	UiControl("TextUiControl"),
	m_text(std::make_shared<UiText>()),
	m_xAlignment(0),
	m_yAlignment(0),
	m_multiline(false),
	m_textStyle(UiTextStyleTable::cms_defaultStyleName),
	m_maximumLines(0),
	m_adjustLineSpacing(0),
	m_bottomAnchor(false),
	m_opacityCurve(),
	m_wrappedTextChecksum(0),
	m_lines()
{
}

TextUiControl::~TextUiControl() = default;

// ----------------------------------------------------------------------

void TextUiControl::load(DataFileReadInterface & reader)
{
	// Cleared first because only a "0007" file with an ALPH form sets a curve; otherwise a reload
	// would keep an earlier curve.
	m_opacityCurve.reset();
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	// The version tag names the nested form whose layout loadVersion follows.
	reader.enterForm(version);
	loadVersion(reader, version);
	reader.exitForm();
	reader.exitForm();
}

void TextUiControl::loadVersion(DataFileReadInterface & reader, Tag const version)
{
	if (version != cms_textControlVersion0005 && version != cms_textControlVersion0006 && version != cms_textControlVersion0007)
		DataFileUtilities::reportUnknownVersionTag(reader);

	m_text = std::make_shared<UiText>(reader);
	reader.enterChunk(cms_textControlDataTag);
	if (version == cms_textControlVersion0005)
	{
		// Version "0005" stores no alignments, so both are marked to follow the self anchor and
		// resolved on first use.
		m_xAlignment = cms_followSelfAnchor;
		m_yAlignment = cms_followSelfAnchor;
	}
	else
	{
		m_xAlignment = reader.readUint8();
		m_yAlignment = reader.readUint8();
	}
	m_multiline = reader.readInt8() != 0;
	reader.readString(m_textStyle);
	m_maximumLines = reader.readInt32();
	m_adjustLineSpacing = reader.readInt32();
	m_bottomAnchor = reader.readInt8() != 0;
	reader.exitChunk();

	// Only "0007" may carry an ALPH form, read only when enterForm reports it present.
	if (version == cms_textControlVersion0007 && reader.enterForm(cms_textControlAlphaTag, true))
	{
		std::shared_ptr<PiecewiseLinearCurve<float>> const curve = std::make_shared<PiecewiseLinearCurve<float>>();
		curve->load(reader);
		m_opacityCurve = curve;
		reader.exitForm();
	}
}

void TextUiControl::save(DataFileWriteInterface & writer) const
{
	// Resolved before writing, so the follow-self-anchor marker is saved as the current self
	// anchors.
	resolveAlignments();
	writer.insertForm(cms_tag);
	// Always written as "0007", whatever version was loaded.
	writer.insertForm(cms_textControlVersion0007);
	m_text->write(writer);
	writer.insertChunk(cms_textControlDataTag);
	writer.writeUint8(static_cast<uint8>(m_xAlignment), cms_textControlXAlignmentField);
	writer.writeUint8(static_cast<uint8>(m_yAlignment), cms_textControlYAlignmentField);
	writer.writeInt8(m_multiline ? 1 : 0, cms_textControlMultilineField);
	writer.writeString(m_textStyle, cms_textControlStyleField);
	writer.writeInt32(m_maximumLines, cms_textControlMaximumLinesField);
	writer.writeInt32(m_adjustLineSpacing, cms_textControlLineSpacingField);
	writer.writeInt8(m_bottomAnchor ? 1 : 0, cms_textControlBottomAnchorField);
	writer.exitChunk();
	// Without a curve no ALPH form is written, which load reads back as no curve.
	if (m_opacityCurve)
	{
		writer.insertForm(cms_textControlAlphaTag);
		m_opacityCurve->write(writer);
		writer.exitForm();
	}
	writer.exitForm();
	writer.exitForm();
}

// ----------------------------------------------------------------------

Tag TextUiControl::getTag() const
{
	return cms_tag;
}

bool TextUiControl::hitTest(int32 const x, int32 const y, UiParameterInterface & parameterInterface, std::string const & suffix) const
{
	// Hits only the text's own box, not the whole control; for multiline text this uses the lines
	// cached by the last render.
	return getTextBounds(parameterInterface, suffix).contains(x, y);
}

bool TextUiControl::processInput(WindowEvent const &, UiParameterInterface &, std::string const &)
{
	// Text never takes input.
	return false;
}

void TextUiControl::render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin)
{
	resolveAlignments();
	if (m_text->isEmpty())
		return;

	std::string const & text = m_text->getText(parameterInterface, suffix);
	if (m_multiline)
	{
		// The CRC stands in for comparing whole strings: lines are rewrapped only when it differs
		// from the one stored at the last wrap.
		uint32 const checksum = Crc::calculate(text.data(), static_cast<int>(text.size()), 0);
		if (checksum != m_wrappedTextChecksum)
		{
			m_wrappedTextChecksum = checksum;
			m_lines.clear();
			UiTextStyleTable::wrapText(m_textStyle, text, getWidth(), m_lines);
		}
	}

	IntRectangle const local = getLocalRectangle();
	int32 x = 0;
	int32 y = 0;
	// The origin is truncated to whole pixels and added in int64 to the local top-left before the
	// alignment offsets.
	getTextOrigin(static_cast<int64>(local.getX0()) + static_cast<int32>(origin.x), static_cast<int64>(local.getY0()) + static_cast<int32>(origin.y), x, y);

	float opacity = 1.0f;
	if (m_opacityCurve)
		opacity = std::min(m_opacityCurve->getValue(Graphics::getClock().getTotalTime()), 1.0f);
	if (!(opacity > 0.0f))
		return;

	if (!m_multiline)
	{
		// Vertical alignment is already in y from getTextOrigin, so every draw is top-aligned.
		UiTextStyleTable::drawText(m_textStyle, renderer, x, y, text, m_xAlignment, UiRenderer::VA_top, opacity);
		return;
	}
	// E.g. line height 16 and spacing -2 give step 14, so three shown lines sit at y, y+14 and
	// y+28.
	int64 const step = getLineStep();
	int const first = getFirstShownLine();
	int const count = getShownLineCount();
	for (int i = 0; i < count; ++i)
		UiTextStyleTable::drawText(m_textStyle, renderer, x, clampToInt32(y + i * step), m_lines[static_cast<size_t>(first + i)], m_xAlignment, UiRenderer::VA_top, opacity);
}

void TextUiControl::drawDebugBounds(UiRenderer &, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin)
{
	IntRectangle bounds = getTextBounds(parameterInterface, suffix);
	// The bounds are in page coordinates, shifted by the render origin.
	bounds.translate(static_cast<int32>(origin.x), static_cast<int32>(origin.y));
	DebugRenderer::drawRectangle2d(cms_textControlDebugColor, bounds);
}

// ----------------------------------------------------------------------

void TextUiControl::decodeData(DataEncoder const & encoder)
{
	DataEncoder textEncoder;
	if (encoder.getSubEncoder(cms_textControlSubEncoder, textEncoder))
	{
		// Zeroing the checksum makes the next render rewrap the new text.
		m_text->decode(textEncoder);
		m_wrappedTextChecksum = 0;
	}

	DataEncoder properties;
	// Without a properties sub-encoder only the text changes.
	if (!encoder.getSubEncoder(cms_textControlPropertiesSubEncoder, properties))
		return;
	m_xAlignment = UiRenderer::decodeHorizontalAlignment(cms_textControlXAlignmentField, properties);
	m_yAlignment = UiRenderer::decodeVerticalAlignment(cms_textControlYAlignmentField, properties);
	properties.getBoolean(cms_textControlMultilineField, m_multiline);
	properties.getStringSelection(cms_textControlStyleField, m_textStyle);
	// Read through a temporary so a missing field leaves the current value.
	int value = 0;
	if (properties.getInteger(cms_textControlMaximumLinesField, value))
		m_maximumLines = value;
	if (properties.getInteger(cms_textControlLineSpacingField, value))
		m_adjustLineSpacing = value;
	properties.getBoolean(cms_textControlBottomAnchorField, m_bottomAnchor);

	bool useAlpha = false;
	properties.getBoolean(cms_textControlUseAlphaField, useAlpha);
	// Use Alpha off drops any curve; on, the encoded curve is used if present and non-null,
	// otherwise a curve with the single point 1 at time 0.
	if (!useAlpha)
		m_opacityCurve.reset();
	else
	{
		std::shared_ptr<Curve<float>> curve;
		if (properties.getFloatCurve(cms_textControlAlphaCurveField, curve) && curve)
			m_opacityCurve = curve;
		else
		{
			std::shared_ptr<PiecewiseLinearCurve<float>> const opaque = std::make_shared<PiecewiseLinearCurve<float>>();
			opaque->addPoint(0.0f, 1.0f);
			m_opacityCurve = opaque;
		}
	}
}

void TextUiControl::encodeData(DataEncoder & encoder, CrcString const & domain) const
{
	DataEncoder textEncoder;
	m_text->encode(textEncoder, domain);
	encoder.setSubEncoder(cms_textControlSubEncoder, textEncoder);

	DataEncoder properties;
	UiRenderer::encodeHorizontalAlignment(cms_textControlXAlignmentField, m_xAlignment, properties);
	UiRenderer::encodeVerticalAlignment(cms_textControlYAlignmentField, m_yAlignment, properties);
	properties.setBoolean(cms_textControlMultilineField, m_multiline);
	properties.setStringSelection(cms_textControlStyleField, UiTextStyleTable::getStyleNames(), m_textStyle);
	properties.setInteger(cms_textControlMaximumLinesField, m_maximumLines);
	properties.setInteger(cms_textControlLineSpacingField, m_adjustLineSpacing);
	properties.setBoolean(cms_textControlBottomAnchorField, m_bottomAnchor);
	// The flag mirrors whether a curve exists, which decodeData uses to keep or drop it.
	properties.setBoolean(cms_textControlUseAlphaField, m_opacityCurve != nullptr);
	if (m_opacityCurve)
		properties.setFloatCurve(cms_textControlAlphaCurveField, m_opacityCurve);
	encoder.setSubEncoder(cms_textControlPropertiesSubEncoder, properties);
}

void TextUiControl::validate(CrcString const & pageName, CrcString const & domain) const
{
	std::string const path = getPath();
	m_text->validate(domain, pageName, CrcString(path.c_str()), false);
	std::vector<CrcString> const & names = UiTextStyleTable::getStyleNames();
	// An unknown style only warns.
	WARNING(std::find(names.begin(), names.end(), m_textStyle) == names.end(), ("TextUiControl::validate(%s): '%s' uses unknown text style '%s'", pageName.getString(), path.c_str(), m_textStyle.getString()));
}

void TextUiControl::getImages(Images &) const
{
}

void TextUiControl::scale(float, float)
{
}

// ----------------------------------------------------------------------

CrcString const & TextUiControl::getTextStyle() const
{
	return m_textStyle;
}

void TextUiControl::setSizeCentred(int32 const width, int32 const height)
{
	setSize(width, height);
	// Keeps the vertical offset and sets the horizontal one to half the new width; e.g. width 120
	// gives x offset 60.
	setOffset(width / 2, getOffsetY());
}

std::shared_ptr<UiText> const & TextUiControl::getText() const
{
	return m_text;
}

void TextUiControl::setText(std::shared_ptr<UiText> const & text)
{
	// A null text becomes an empty one, so m_text is never null for render and save; the checksum
	// reset forces a rewrap.
	m_text = text ? text : std::make_shared<UiText>();
	m_wrappedTextChecksum = 0;
}

void TextUiControl::setTextStyle(CrcString const & textStyle)
{
	m_textStyle = textStyle;
}

int TextUiControl::getTextXAlignment() const
{
	return m_xAlignment;
}

int TextUiControl::getTextYAlignment() const
{
	return m_yAlignment;
}

void TextUiControl::setTextAlignment(int const x, int const y)
{
	m_xAlignment = x;
	m_yAlignment = y;
}

bool TextUiControl::isMultiline() const
{
	return m_multiline;
}

void TextUiControl::setMultiline(bool const multiline)
{
	m_multiline = multiline;
}

int32 TextUiControl::getMaximumLines() const
{
	return m_maximumLines;
}

void TextUiControl::setMaximumLines(int32 const maximumLines)
{
	m_maximumLines = maximumLines;
}

int32 TextUiControl::getAdjustLineSpacing() const
{
	return m_adjustLineSpacing;
}

void TextUiControl::setAdjustLineSpacing(int32 const adjustLineSpacing)
{
	m_adjustLineSpacing = adjustLineSpacing;
}

bool TextUiControl::isBottomAnchored() const
{
	return m_bottomAnchor;
}

void TextUiControl::setBottomAnchor(bool const bottomAnchor)
{
	m_bottomAnchor = bottomAnchor;
}

std::shared_ptr<Curve<float>> const & TextUiControl::getOpacityCurve() const
{
	return m_opacityCurve;
}

void TextUiControl::setOpacityCurve(std::shared_ptr<Curve<float>> const & opacityCurve)
{
	m_opacityCurve = opacityCurve;
}

std::vector<std::string> const & TextUiControl::getLines() const
{
	return m_lines;
}

// ----------------------------------------------------------------------

void TextUiControl::resolveAlignments() const
{
	// Replaces the marker once; after that the alignment stays fixed even if the self anchor
	// changes. These members are changed from const methods.
	if (m_xAlignment == cms_followSelfAnchor)
		m_xAlignment = getSelfAnchorX();
	if (m_yAlignment == cms_followSelfAnchor)
		m_yAlignment = getSelfAnchorY();
}

int64 TextUiControl::getLineStep() const
{
	// Line height plus the adjustment, which may be negative; kept in int64 so multiplying by a
	// line count can't overflow int32.
	return static_cast<int64>(UiTextStyleTable::getFont(m_textStyle)->getLineHeight()) + m_adjustLineSpacing;
}

// A limit of 0 shows every line; so does one below 0, which would otherwise give a negative
// count and a first line beyond the last.
int TextUiControl::getShownLineCount() const
{
	if (!m_multiline)
		return 1;
	int const lines = static_cast<int>(m_lines.size());
	if (m_maximumLines > 0)
		return std::min(lines, m_maximumLines);
	return lines;
}

int TextUiControl::getFirstShownLine() const
{
	if (!m_multiline || !m_bottomAnchor)
		return 0;
	return static_cast<int>(m_lines.size()) - getShownLineCount();
}

void TextUiControl::getTextOrigin(int64 const x0, int64 const y0, int32 & x, int32 & y) const
{
	x = clampToInt32(x0 + getAlignedOffset(m_xAlignment, getWidth()));
	// The vertical span is the control's height minus the shown block; e.g. height 100 with 3
	// lines of step 20, centred, gives 20. A single line counts as one step.
	y = clampToInt32(y0 + getAlignedOffset(m_yAlignment, getHeight() - getShownLineCount() * getLineStep()));
}

IntRectangle TextUiControl::getTextBounds(UiParameterInterface & parameterInterface, std::string const & suffix) const
{
	resolveAlignments();
	// Measured from the page rectangle, whereas render uses local coordinates plus the passed
	// origin.
	IntRectangle const page = getPageRectangle();
	int32 x = 0;
	int32 y = 0;
	getTextOrigin(page.getX0(), page.getY0(), x, y);

	Font const & font = *UiTextStyleTable::getFont(m_textStyle);
	int32 width = 0;
	int32 height = 0;
	if (m_multiline)
	{
		int const first = getFirstShownLine();
		int const count = getShownLineCount();
		for (int i = 0; i < count; ++i)
			width = std::max(width, UiRenderer::getTextWidth(font, m_lines[static_cast<size_t>(first + i)].c_str()));
		height = clampToInt32(count * getLineStep());
	}
	else
	{
		// A single line is measured from the text resolved now, with the font's line height and no
		// spacing adjustment.
		width = UiRenderer::getTextWidth(font, m_text->getText(parameterInterface, suffix).c_str());
		height = font.getLineHeight();
	}
	// Built with the same x alignment and top vertical alignment that render passes to drawText.
	return UiRenderer::makeRectangle(x, y, width, height, m_xAlignment, UiRenderer::VA_top);
}
