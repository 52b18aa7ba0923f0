/*
 * Pages a UiText. layOut wraps the text to the control's width and sets lines per page as height
 * divided by the line step; render lays out when needsLayout asks, then draws the current page's
 * lines, the page buttons and the indicator. processInput moves m_currentPage by the buttons'
 * click outcomes. Padding lines are only counted, and getLine answers them with one shared empty
 * string. Alignments stored as cms_followSelfAnchor are replaced by the self anchors when render,
 * save or getTextRectangle runs. Positions are summed in int64 and clamped to int32.
 */
#include "shared/userInterface/PagedTextUiControl.h"

#include "shared/graphics/Font.h"
#include "shared/userInterface/TextUiControl.h"
#include "shared/userInterface/UiButton.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiText.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/core/Crc.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/PackedArgb.h"
#include "shared/window/WindowEvent.h"

#include <algorithm>

namespace PagedTextUiControlNamespace
{
	Tag const cms_pagedVersion0001 = makeTag("0001");
	Tag const cms_pagedVersion0002 = makeTag("0002");
	Tag const cms_pagedDataTag = makeTag("DATA");

	char const * const cms_pagedXAlignmentField = "Text X Alignment";
	char const * const cms_pagedYAlignmentField = "Text Y Alignment";
	char const * const cms_pagedStyleField = "TextStyle";
	char const * const cms_pagedButtonWidthField = "Button Width";
	char const * const cms_pagedButtonHeightField = "Button Height";
	char const * const cms_pagedLineSpacingField = "Adjust Line Spacing";
	char const * const cms_pagedVolatileField = "Volatile";
	char const * const cms_pagedPageUpSubEncoder = "PageUp";
	char const * const cms_pagedPageDownSubEncoder = "PageDown";
	char const * const cms_pagedTextSubEncoder = "Text";
	char const * const cms_pagedPropertiesSubEncoder = "Text Control Properties";

	PackedArgb const cms_pagedDebugColor(0xffffff00u);
	// Static, so that getLine can return a reference for every padding line.
	std::string const cms_emptyLine;
}

using namespace PagedTextUiControlNamespace;

Tag const PagedTextUiControl::cms_tag = makeTag("PTXT");

void PagedTextUiControl::install()
{
	UiControlFactory::installKind<PagedTextUiControl>("PagedTextUiControl");
}

PagedTextUiControl::PagedTextUiControl() :
	UiControl("PagedTextUiControl"),
	m_pageUpButton(std::make_shared<UiButton>()),
	m_pageDownButton(std::make_shared<UiButton>()),
	m_text(std::make_shared<UiText>()),
	m_xAlignment(0),
	m_yAlignment(0),
	m_textStyle(UiTextStyleTable::cms_defaultStyleName),
	m_buttonWidth(0),
	m_buttonHeight(0),
	m_adjustLineSpacing(0),
	m_volatile(false),
	m_laidOut(false),
	m_paddingLines(0),
	m_lines(),
	m_linesPerPage(0),
	m_currentPage(0),
	m_lastTextCrc(0)
{
}

PagedTextUiControl::~PagedTextUiControl() = default;

// ----------------------------------------------------------------------

void PagedTextUiControl::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// Whatever form comes first is the version. loadVersion only reports a tag it does not know
	// and then reads with the "0002" layout.
	Tag const version = reader.getCurrentTag();
	reader.enterForm(version);
	loadVersion(reader, version);
	reader.exitForm();
	reader.exitForm();
}

void PagedTextUiControl::loadVersion(DataFileReadInterface & reader, Tag const version)
{
	if (version != cms_pagedVersion0001 && version != cms_pagedVersion0002)
		DataFileUtilities::reportUnknownVersionTag(reader);

	// Read order: up button, down button, text, then chunk "DATA". save writes in the same order,
	// and the two must keep matching.
	m_pageUpButton = std::make_shared<UiButton>(reader);
	m_pageDownButton = std::make_shared<UiButton>(reader);
	m_text = std::make_shared<UiText>(reader);
	reader.enterChunk(cms_pagedDataTag);
	if (version == cms_pagedVersion0001)
	{
		// "0001" stores no alignments. The sentinel makes both follow the self anchors until they
		// are resolved.
		m_xAlignment = TextUiControl::cms_followSelfAnchor;
		m_yAlignment = TextUiControl::cms_followSelfAnchor;
	}
	else
	{
		m_xAlignment = reader.readUint8();
		m_yAlignment = reader.readUint8();
	}
	reader.readString(m_textStyle);
	m_buttonWidth = reader.readInt32();
	m_buttonHeight = reader.readInt32();
	m_adjustLineSpacing = reader.readInt32();
	// Any nonzero byte means volatile.
	m_volatile = reader.readInt8() != 0;
	reader.exitChunk();
}

void PagedTextUiControl::save(DataFileWriteInterface & writer) const
{
	// Replaces the sentinel with the self anchors before writing, so the file holds concrete
	// alignments.
	resolveAlignments();
	writer.insertForm(cms_tag);
	writer.insertForm(cms_pagedVersion0002);
	m_pageUpButton->write(writer);
	m_pageDownButton->write(writer);
	m_text->write(writer);
	writer.insertChunk(cms_pagedDataTag);
	writer.writeUint8(static_cast<uint8>(m_xAlignment), cms_pagedXAlignmentField);
	writer.writeUint8(static_cast<uint8>(m_yAlignment), cms_pagedYAlignmentField);
	writer.writeString(m_textStyle, cms_pagedStyleField);
	writer.writeInt32(m_buttonWidth, cms_pagedButtonWidthField);
	writer.writeInt32(m_buttonHeight, cms_pagedButtonHeightField);
	writer.writeInt32(m_adjustLineSpacing, cms_pagedLineSpacingField);
	writer.writeInt8(m_volatile ? 1 : 0, cms_pagedVolatileField);
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

// ----------------------------------------------------------------------

Tag PagedTextUiControl::getTag() const
{
	return cms_tag;
}

bool PagedTextUiControl::hitTest(int32 const x, int32 const y, UiParameterInterface &, std::string const &) const
{
	// Only the box of the current page's drawn lines counts. Empty space and the buttons beside
	// the box are not included.
	return getTextRectangle().contains(x, y);
}

// The page buttons lie beside the right edge, outside the control's box: the up button at its
// top, the down button at its bottom.
bool PagedTextUiControl::processInput(WindowEvent const & event, UiParameterInterface &, std::string const &)
{
	IntRectangle const page = getPageRectangle();
	int outcome = 0;
	// Page up exists only from the second page on. Its box starts at the page box's top-right
	// corner and spans the button size, with the far corner clamped to int32.
	if (m_currentPage >= 1)
	{
		IntRectangle const up(page.getX1(), page.getY0(), TextUiControl::clampToInt32(static_cast<int64>(page.getX1()) + m_buttonWidth), TextUiControl::clampToInt32(static_cast<int64>(page.getY0()) + m_buttonHeight));
		bool const handled = m_pageUpButton->processInput(event, up.contains(event.x, event.y), outcome);
		// The page turns on the click outcome alone, whether or not the button reports the event
		// as handled.
		if (outcome == UiButton::O_clicked)
			--m_currentPage;
		// A handled event ends the call before the down button sees it.
		if (handled)
			return true;
	}
	if (hasNextPage())
	{
		// The down button's box ends at the page box's bottom, so its top is y1 minus the button
		// height.
		IntRectangle const down(page.getX1(), TextUiControl::clampToInt32(static_cast<int64>(page.getY1()) - m_buttonHeight), TextUiControl::clampToInt32(static_cast<int64>(page.getX1()) + m_buttonWidth), page.getY1());
		bool const handled = m_pageDownButton->processInput(event, down.contains(event.x, event.y), outcome);
		if (outcome == UiButton::O_clicked)
			++m_currentPage;
		if (handled)
			return true;
	}
	return false;
}

void PagedTextUiControl::render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin)
{
	// An empty text draws nothing: no lines, no buttons, no indicator, and no layout.
	if (m_text->isEmpty())
		return;
	resolveAlignments();
	if (needsLayout())
		layOut(parameterInterface, suffix);

	IntRectangle const local = getLocalRectangle();
	// The origin is cut to int32 and widened again, so the sums below cannot overflow.
	int64 const px = static_cast<int32>(origin.x);
	int64 const py = static_cast<int32>(origin.y);
	int32 x = 0;
	int32 y = 0;
	getTextOrigin(px + local.getX0(), py + local.getY0(), x, y);

	int64 const step = getLineStep();
	// Worked in int64, because page times lines per page can exceed int.
	int64 const first = static_cast<int64>(m_currentPage) * m_linesPerPage;
	int const count = getPageLineCount();
	// Padding lines draw nothing; starting past them keeps a tall page's loop to the real lines.
	for (int64 i = std::max(first, static_cast<int64>(m_paddingLines)); i < first + count; ++i)
		UiTextStyleTable::drawText(m_textStyle, renderer, x, TextUiControl::clampToInt32(y + (i - first) * step), getLine(i), m_xAlignment, UiRenderer::VA_top, 1.0f);

	// Both buttons are drawn at the same size, beside the local box's right edge.
	Vector2d const buttonSize(static_cast<float>(m_buttonWidth), static_cast<float>(m_buttonHeight));
	if (m_currentPage >= 1)
		m_pageUpButton->render(renderer, parameterInterface, suffix, Vector2d(static_cast<float>(px + local.getX1()), static_cast<float>(py + local.getY0())), buttonSize);
	if (hasNextPage())
		m_pageDownButton->render(renderer, parameterInterface, suffix, Vector2d(static_cast<float>(px + local.getX1()), static_cast<float>(py + local.getY1() - m_buttonHeight)), buttonSize);

	// Only a fixed text with at least one line per page shows the indicator. For example, page
	// index 2 of 5 pages shows "3/5", centred horizontally, with its top at the box's bottom edge.
	if (!m_volatile && m_linesPerPage >= 1)
	{
		char indicator[64];
		FormattedString<64>::sprintf(indicator, "%d/%lld", m_currentPage + 1, static_cast<long long>(getNumberOfPages()));
		UiTextStyleTable::drawText(m_textStyle, renderer, TextUiControl::clampToInt32(px + local.getX0() + getWidth() / 2), TextUiControl::clampToInt32(py + local.getY1()), indicator, UiRenderer::HA_center, UiRenderer::VA_top, 1.0f);
	}
}

void PagedTextUiControl::drawDebugBounds(UiRenderer &, UiParameterInterface &, std::string const &, Vector2d const & origin)
{
	IntRectangle bounds = getTextRectangle();
	// The debug box is the text rectangle moved by the drawing origin.
	bounds.translate(static_cast<int32>(origin.x), static_cast<int32>(origin.y));
	DebugRenderer::drawRectangle2d(cms_pagedDebugColor, bounds);
}

// ----------------------------------------------------------------------

void PagedTextUiControl::decodeData(DataEncoder const & encoder)
{
	DataEncoder part;
	// Each part is decoded only when its sub-encoder is present.
	if (encoder.getSubEncoder(cms_pagedPageUpSubEncoder, part))
		m_pageUpButton->decode(part);
	if (encoder.getSubEncoder(cms_pagedPageDownSubEncoder, part))
		m_pageDownButton->decode(part);
	if (encoder.getSubEncoder(cms_pagedTextSubEncoder, part))
		m_text->decode(part);

	DataEncoder properties;
	// Without the properties sub-encoder, the alignments, style, sizes and volatile flag all keep
	// their values.
	if (!encoder.getSubEncoder(cms_pagedPropertiesSubEncoder, properties))
		return;
	m_xAlignment = UiRenderer::decodeHorizontalAlignment(cms_pagedXAlignmentField, properties);
	m_yAlignment = UiRenderer::decodeVerticalAlignment(cms_pagedYAlignmentField, properties);
	properties.getStringSelection(cms_pagedStyleField, m_textStyle);
	// Each integer is assigned only when the encoder has it.
	int value = 0;
	if (properties.getInteger(cms_pagedButtonWidthField, value))
		m_buttonWidth = value;
	if (properties.getInteger(cms_pagedButtonHeightField, value))
		m_buttonHeight = value;
	if (properties.getInteger(cms_pagedLineSpacingField, value))
		m_adjustLineSpacing = value;
	properties.getBoolean(cms_pagedVolatileField, m_volatile);
}

void PagedTextUiControl::encodeData(DataEncoder & encoder, CrcString const & domain) const
{
	DataEncoder part;
	m_pageUpButton->encode(part, domain);
	encoder.setSubEncoder(cms_pagedPageUpSubEncoder, part);
	// Emptied between parts, so each sub-encoder receives only its own part.
	part = DataEncoder();
	m_pageDownButton->encode(part, domain);
	encoder.setSubEncoder(cms_pagedPageDownSubEncoder, part);
	part = DataEncoder();
	m_text->encode(part, domain);
	encoder.setSubEncoder(cms_pagedTextSubEncoder, part);

	DataEncoder properties;
	UiRenderer::encodeHorizontalAlignment(cms_pagedXAlignmentField, m_xAlignment, properties);
	UiRenderer::encodeVerticalAlignment(cms_pagedYAlignmentField, m_yAlignment, properties);
	properties.setStringSelection(cms_pagedStyleField, UiTextStyleTable::getStyleNames(), m_textStyle);
	properties.setInteger(cms_pagedButtonWidthField, m_buttonWidth);
	properties.setInteger(cms_pagedButtonHeightField, m_buttonHeight);
	properties.setInteger(cms_pagedLineSpacingField, m_adjustLineSpacing);
	properties.setBoolean(cms_pagedVolatileField, m_volatile);
	encoder.setSubEncoder(cms_pagedPropertiesSubEncoder, properties);
}

void PagedTextUiControl::validate(CrcString const & pageName, CrcString const & domain) const
{
	std::string const path = getPath();
	// The text is checked under the control's path; then a warning is raised when the style is not
	// among the style names.
	m_text->validate(domain, pageName, CrcString(path.c_str()), false);
	std::vector<CrcString> const & names = UiTextStyleTable::getStyleNames();
	WARNING(std::find(names.begin(), names.end(), m_textStyle) == names.end(), ("PagedTextUiControl::validate(%s): '%s' uses unknown text style '%s'", pageName.getString(), path.c_str(), m_textStyle.getString()));
}

void PagedTextUiControl::getImages(Images & images) const
{
	// Only the two buttons give images.
	m_pageUpButton->getImages(images);
	m_pageDownButton->getImages(images);
}

void PagedTextUiControl::scale(float const factorX, float const factorY)
{
	// Only the button sizes scale. The line spacing and the layout are left as they are.
	m_buttonWidth = scaleValue(m_buttonWidth, factorX);
	m_buttonHeight = scaleValue(m_buttonHeight, factorY);
}

// ----------------------------------------------------------------------

std::shared_ptr<UiText> const & PagedTextUiControl::getText() const
{
	return m_text;
}

void PagedTextUiControl::setText(std::shared_ptr<UiText> const & text)
{
	// A null text becomes an empty one, so m_text is never null here. The next render lays out
	// again.
	m_text = text ? text : std::make_shared<UiText>();
	m_laidOut = false;
}

std::shared_ptr<UiButton> const & PagedTextUiControl::getPageUpButton() const
{
	return m_pageUpButton;
}

std::shared_ptr<UiButton> const & PagedTextUiControl::getPageDownButton() const
{
	return m_pageDownButton;
}

void PagedTextUiControl::setPageButtons(std::shared_ptr<UiButton> const & pageUp, std::shared_ptr<UiButton> const & pageDown)
{
	// Null buttons become default ones, so both pointers stay usable in render and processInput.
	m_pageUpButton = pageUp ? pageUp : std::make_shared<UiButton>();
	m_pageDownButton = pageDown ? pageDown : std::make_shared<UiButton>();
}

CrcString const & PagedTextUiControl::getTextStyle() const
{
	return m_textStyle;
}

void PagedTextUiControl::setTextStyle(CrcString const & textStyle)
{
	m_textStyle = textStyle;
}

int PagedTextUiControl::getTextXAlignment() const
{
	return m_xAlignment;
}

int PagedTextUiControl::getTextYAlignment() const
{
	return m_yAlignment;
}

void PagedTextUiControl::setTextAlignment(int const x, int const y)
{
	m_xAlignment = x;
	m_yAlignment = y;
}

int32 PagedTextUiControl::getButtonWidth() const
{
	return m_buttonWidth;
}

int32 PagedTextUiControl::getButtonHeight() const
{
	return m_buttonHeight;
}

void PagedTextUiControl::setButtonSize(int32 const width, int32 const height)
{
	m_buttonWidth = width;
	m_buttonHeight = height;
}

int32 PagedTextUiControl::getAdjustLineSpacing() const
{
	return m_adjustLineSpacing;
}

void PagedTextUiControl::setAdjustLineSpacing(int32 const adjustLineSpacing)
{
	m_adjustLineSpacing = adjustLineSpacing;
}

bool PagedTextUiControl::isVolatile() const
{
	return m_volatile;
}

void PagedTextUiControl::setVolatile(bool const isVolatile)
{
	m_volatile = isVolatile;
}

int PagedTextUiControl::getLinesPerPage() const
{
	return m_linesPerPage;
}

int PagedTextUiControl::getCurrentPage() const
{
	return m_currentPage;
}

int64 PagedTextUiControl::getNumberOfLines() const
{
	// Summed in int64, because the padding and the wrapped count are separate sizes.
	return static_cast<int64>(m_paddingLines) + static_cast<int64>(m_lines.size());
}

int PagedTextUiControl::getNumberOfPaddingLines() const
{
	return m_paddingLines;
}

std::vector<std::string> const & PagedTextUiControl::getWrappedLines() const
{
	return m_lines;
}

// Integer divisions truncating toward zero: no lines still count as one page.
int64 PagedTextUiControl::getNumberOfPages() const
{
	// No pages when not even one line fits. With lines, (n - 1) / per + 1: 12 lines at 5 per page
	// gives 11 / 5 + 1 = 3. With none, -1 / 5 is 0, so the result is 1.
	if (m_linesPerPage < 1)
		return 0;
	return (getNumberOfLines() - 1) / m_linesPerPage + 1;
}

bool PagedTextUiControl::hasNextPage() const
{
	// True while the current page is below the last index. For 12 lines at 5 per page the last
	// index is 2, so page 1 has a next page and page 2 has none.
	return getNumberOfLines() > 0 && m_linesPerPage >= 1 && m_currentPage < (getNumberOfLines() - 1) / m_linesPerPage;
}

// ----------------------------------------------------------------------

void PagedTextUiControl::resolveAlignments() const
{
	// Stored back through the mutable members, so each alignment is resolved once and then kept.
	if (m_xAlignment == TextUiControl::cms_followSelfAnchor)
		m_xAlignment = getSelfAnchorX();
	if (m_yAlignment == TextUiControl::cms_followSelfAnchor)
		m_yAlignment = getSelfAnchorY();
}

int64 PagedTextUiControl::getLineStep() const
{
	// Font line height plus the adjustment. A large negative adjustment can make it zero or
	// negative.
	return static_cast<int64>(UiTextStyleTable::getFont(m_textStyle)->getLineHeight()) + m_adjustLineSpacing;
}

// A fixed text once; a volatile one again while the reader is on its last page (or it has no
// pages yet), so that paging back holds the text still.
bool PagedTextUiControl::needsLayout() const
{
	if (!m_laidOut)
		return true;
	if (!m_volatile)
		return false;
	// For 12 lines at 5 per page, the text is read again only while page 2, the last one, is open.
	return getNumberOfLines() == 0 || m_linesPerPage < 1 || m_currentPage >= (getNumberOfLines() - 1) / m_linesPerPage;
}

void PagedTextUiControl::layOut(UiParameterInterface & parameterInterface, std::string const & suffix)
{
	// Set first, so a fixed text is not laid out again until setText clears the flag.
	m_laidOut = true;
	int64 const step = getLineStep();
	// Truncates: a height of 100 with a step of 18 gives 5. A zero step gives 0, and a negative
	// step gives at most 0, so no page is shown.
	m_linesPerPage = step != 0 ? static_cast<int>(getHeight() / step) : 0;

	std::string const & text = m_text->getText(parameterInterface, suffix);
	bool wrap = true;
	if (m_volatile)
	{
		uint32 const crc = Crc::calculate(text.data(), static_cast<int>(text.size()), 0);
		// An unchanged checksum skips the wrap and keeps the lines and padding from before.
		wrap = crc != m_lastTextCrc;
		m_lastTextCrc = crc;
	}
	if (wrap)
	{
		m_paddingLines = 0;
		m_lines.clear();
		// The old lines are cleared first, and then the new wrap fills them.
		UiTextStyleTable::wrapText(m_textStyle, text, getWidth(), m_lines);
	}

	int64 const wrapped = static_cast<int64>(m_lines.size());
	if (m_volatile && wrapped > 0 && m_linesPerPage > 0)
	{
		// Pads to full pages. 12 wrapped lines at 5 per page gives (5 - 2) % 5 = 3 padding lines,
		// 15 in all. With 10 lines, (5 - 0) % 5 = 0.
		m_paddingLines = static_cast<int>((m_linesPerPage - wrapped % m_linesPerPage) % m_linesPerPage);
		// Opens on the last page: 15 lines at 5 per page gives 15 / 5 - 1 = 2.
		m_currentPage = static_cast<int>(getNumberOfLines() / m_linesPerPage - 1);
	}
	else
		m_currentPage = 0;
}

int PagedTextUiControl::getPageLineCount() const
{
	// Lines from the page's first line to the end, capped at one page. For example, page 2 of 12
	// lines at 5 per page holds 2.
	int64 const left = getNumberOfLines() - static_cast<int64>(m_currentPage) * m_linesPerPage;
	return static_cast<int>(std::min(left, static_cast<int64>(m_linesPerPage)));
}

std::string const & PagedTextUiControl::getLine(int64 const index) const
{
	// Indices below the padding are empty; the others are shifted by it. With 3 padding lines,
	// index 3 is m_lines[0].
	if (index < m_paddingLines)
		return cms_emptyLine;
	return m_lines[static_cast<size_t>(index - m_paddingLines)];
}

void PagedTextUiControl::getTextOrigin(int64 const x0, int64 const y0, int32 & x, int32 & y) const
{
	x = TextUiControl::clampToInt32(x0 + TextUiControl::getAlignedOffset(m_xAlignment, getWidth()));
	// The vertical alignment places the block of the page's lines within the height they leave
	// free. For example, a height of 100 with 2 lines at step 18 leaves 64.
	y = TextUiControl::clampToInt32(y0 + TextUiControl::getAlignedOffset(m_yAlignment, getHeight() - getLineStep() * getPageLineCount()));
}

IntRectangle PagedTextUiControl::getTextRectangle() const
{
	resolveAlignments();
	IntRectangle const page = getPageRectangle();
	int32 x = 0;
	int32 y = 0;
	getTextOrigin(page.getX0(), page.getY0(), x, y);

	Font const & font = *UiTextStyleTable::getFont(m_textStyle);
	int64 const first = static_cast<int64>(m_currentPage) * m_linesPerPage;
	int const count = getPageLineCount();
	int32 width = 0;
	// Padding lines are skipped. The width is that of the widest drawn line, and the height is the
	// step times the line count.
	for (int64 i = std::max(first, static_cast<int64>(m_paddingLines)); i < first + count; ++i)
		width = std::max(width, UiRenderer::getTextWidth(font, getLine(i).c_str()));
	return UiRenderer::makeRectangle(x, y, width, TextUiControl::clampToInt32(getLineStep() * count), m_xAlignment, UiRenderer::VA_top);
}
