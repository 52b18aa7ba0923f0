/*
 * Lays out a scrolling list along one axis. A child named "header" goes before the rows and one
 * named "footer" after them; the other children form a row template, drawn once per row that meets
 * the list, with the row index added to the parameter suffix. render and processInput both start
 * from computeLayout, which reads the item count and selection from integer parameters and the
 * scroll position from m_tracker. Drags move the tracker, which is released back into its resting
 * range; a tap is replayed to the template and can apply the affected states and send the prefix
 * event.
 */
#include "shared/userInterface/ListUiControl.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/math/Rectangle2d.h"
#include "shared/userInterface/ScrollRows.h"
#include "shared/userInterface/ScrollTracker.h"
#include "shared/userInterface/UiButtonStyleHelpers.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/window/WindowEvent.h"

#include <algorithm>
#include <cstdio>

namespace ListUiControlNamespace
{
	// Version 0000 lacks the clip flag and the affected-states chunk, 0001 lacks the clip flag,
	// only 0004 has the proportional flag, and only 0003 and 0004 carry the two scroll-end images.
	Tag const cms_listVersion0000 = makeTag("0000");
	Tag const cms_listVersion0001 = makeTag("0001");
	Tag const cms_listVersion0002 = makeTag("0002");
	Tag const cms_listVersion0003 = makeTag("0003");
	Tag const cms_listVersion0004 = makeTag("0004");
	Tag const cms_listDataTag = makeTag("DATA");
	Tag const cms_listAffectedStatesTag = makeTag("AFST");
	Tag const cms_listImageTag = makeTag("IMAG");

	// These texts are field labels for save and keys for the encoder records, so changing one
	// makes decodeData miss values stored under the old text.
	char const * const cms_listProperties = "List Properties";
	char const * const cms_listVertical = "Vertical";
	char const * const cms_listClipChildren = "Clip Children";
	char const * const cms_listScaleProportional = "Background Scale Proportional";
	char const * const cms_listItemWidth = "Background Width";
	char const * const cms_listItemHeight = "Background Height";
	char const * const cms_listNumberOfItems = "Number Of Items Label";
	char const * const cms_listSelectedItem = "Selected Item Label";
	char const * const cms_listEventNamePrefix = "Event Name Prefix";
	char const * const cms_listUnderscrollImage = "Underscroll Image";
	char const * const cms_listOverscrollImage = "Overscroll Image";

	// Children with these names get roles. The header and footer are placed outside the rows, and
	// the selected and unselected children are template parts shown only on the selected row or on
	// the other rows.
	CrcString const & headerName()
	{
		static CrcString const name("header");
		return name;
	}

	CrcString const & footerName()
	{
		static CrcString const name("footer");
		return name;
	}

	CrcString const & selectedName()
	{
		static CrcString const name("selected");
		return name;
	}

	CrcString const & unselectedName()
	{
		static CrcString const name("unselected");
		return name;
	}

	// IntRectangle::intersects over 64-bit edges: touching edges count.
	bool spansTouch(int64 const a0, int64 const a1, int64 const b0, int64 const b1)
	{
		// Example: [0,10] and [10,20] touch, since 20 >= 0 and 10 >= 10.
		return b1 >= a0 && a1 >= b0;
	}

	bool readsImages(Tag const version)
	{
		return version == cms_listVersion0003 || version == cms_listVersion0004;
	}
}

using namespace ListUiControlNamespace;

// What a drawing or input call computes first, from the labels and the children.
struct ListUiControl::Layout
{
	std::shared_ptr<UiControl> header;
	std::shared_ptr<UiControl> footer;
	// Lengths along the scroll axis: the row height when vertical, the width otherwise.
	// visibleLength is the control's own length on that axis.
	int32 itemLength;
	int32 visibleLength;
	int32 headerLength;
	int32 count;
	int32 selected;
	// jumpTo clamps to restingMinimum..0, while drags are clamped to dragMinimum..visibleLength.
	int32 restingMinimum;
	int32 dragMinimum;
	// position is the tracker's raw value. displayOffset is what drawing and tap hit-testing shift
	// the rows by.
	int32 position;
	int32 displayOffset;
};

Tag const ListUiControl::cms_tag = makeTag("LUIC");

void ListUiControl::install()
{
	UiControlFactory::installKind<ListUiControl>("ListUiControl");
}

ListUiControl::ListUiControl() :
	UiControl("ListUiControl"),
	m_vertical(false),
	m_clipChildren(false),
	m_backgroundScaleProportional(false),
	m_itemWidth(10),
	m_itemHeight(10),
	m_numberOfItemsLabel(),
	m_selectedItemLabel(),
	m_eventNamePrefix(),
	m_affectedStates(),
	m_underscrollImage(std::make_shared<UiImage>()),
	m_overscrollImage(std::make_shared<UiImage>()),
	m_touch(),
	m_tracker(std::make_shared<ScrollTracker>())
{
}

ListUiControl::~ListUiControl() = default;

void ListUiControl::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	if (version != cms_listVersion0000 && version != cms_listVersion0001 && version != cms_listVersion0002 && version != cms_listVersion0003 && version != cms_listVersion0004)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);

	reader.enterChunk(cms_listDataTag);
	m_vertical = reader.readBool();
	// Fields that a version lacks are not read and keep their current values.
	if (version != cms_listVersion0000 && version != cms_listVersion0001)
		m_clipChildren = reader.readBool();
	if (version == cms_listVersion0004)
		m_backgroundScaleProportional = reader.readBool();
	m_itemWidth = reader.readInt32();
	m_itemHeight = reader.readInt32();
	reader.readString(m_numberOfItemsLabel);
	reader.readString(m_selectedItemLabel);
	reader.readString(m_eventNamePrefix);
	reader.exitChunk();

	// The affected-states chunk is optional from 0001 on and is read only when enterChunk reports
	// it was entered.
	if (version != cms_listVersion0000 && reader.enterChunk(cms_listAffectedStatesTag, true))
	{
		m_affectedStates.read(reader);
		reader.exitChunk();
	}
	// Older versions leave both end images as they were.
	if (readsImages(version))
	{
		m_underscrollImage->load(reader);
		m_overscrollImage->load(reader);
	}
	reader.exitForm();
	reader.exitForm();
}

void ListUiControl::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	// Every save writes version 0004 with all fields. The affected-states chunk is omitted when
	// empty, which load accepts.
	writer.insertForm(cms_listVersion0004);
	writer.insertChunk(cms_listDataTag);
	writer.writeBool(m_vertical, cms_listVertical);
	writer.writeBool(m_clipChildren, cms_listClipChildren);
	writer.writeBool(m_backgroundScaleProportional, cms_listScaleProportional);
	writer.writeInt32(m_itemWidth, cms_listItemWidth);
	writer.writeInt32(m_itemHeight, cms_listItemHeight);
	writer.writeString(m_numberOfItemsLabel, cms_listNumberOfItems);
	writer.writeString(m_selectedItemLabel, cms_listSelectedItem);
	writer.writeString(m_eventNamePrefix, cms_listEventNamePrefix);
	writer.exitChunk();
	if (!m_affectedStates.isEmpty())
	{
		writer.insertChunk(cms_listAffectedStatesTag);
		m_affectedStates.write(writer);
		writer.exitChunk();
	}
	m_underscrollImage->save(writer);
	m_overscrollImage->save(writer);
	writer.exitForm();
	writer.exitForm();
}

Tag ListUiControl::getTag() const
{
	return cms_tag;
}

bool ListUiControl::hitTest(int32 const x, int32 const y, UiParameterInterface &, std::string const &) const
{
	return containsPagePoint(x, y);
}

// Example: suffix "" and row 3 give "3", and suffix "a" gives "a:3". 24 characters hold any signed
// 64-bit value and its terminator.
std::string ListUiControl::makeRowSuffix(std::string const & suffix, int64 const row)
{
	char index[24];
	std::snprintf(index, sizeof(index), "%lld", static_cast<long long>(row));
	return suffix.empty() ? std::string(index) : suffix + ":" + index;
}

ListUiControl::Layout ListUiControl::computeLayout(UiParameterInterface & parameterInterface, std::string const & suffix) const
{
	Layout layout;
	layout.header = findControl(headerName());
	layout.footer = findControl(footerName());
	// Rows, view and header and footer are measured along the axis chosen by m_vertical, so
	// switching orientation changes all lengths at once.
	layout.itemLength = m_vertical ? m_itemHeight : m_itemWidth;
	layout.visibleLength = m_vertical ? getHeight() : getWidth();
	layout.headerLength = 0;
	int32 footerLength = 0;
	if (layout.header)
	{
		IntRectangle const rectangle = layout.header->getLocalRectangle();
		layout.headerLength = m_vertical ? rectangle.getHeight() : rectangle.getWidth();
	}
	if (layout.footer)
	{
		IntRectangle const rectangle = layout.footer->getLocalRectangle();
		footerLength = m_vertical ? rectangle.getHeight() : rectangle.getWidth();
	}
	// The count and selection are read under the control's own suffix, not a row suffix.
	layout.count = parameterInterface.getIntegerWithSuffix(m_numberOfItemsLabel, suffix);
	layout.selected = parameterInterface.getIntegerWithSuffix(m_selectedItemLabel, suffix);

	// The header and footer lengths are summed in 64 bits before being counted into the content
	// length.
	int64 const content = ScrollRows::contentLength(layout.itemLength, layout.count, static_cast<int64>(layout.headerLength) + footerLength);
	layout.restingMinimum = ScrollRows::restingMinimum(layout.visibleLength, content);
	layout.dragMinimum = ScrollRows::dragMinimum(layout.visibleLength, content);
	layout.position = m_tracker->getPosition();
	// Drawing and taps use displayOffset, while the end images and drags use the raw position.
	layout.displayOffset = ScrollRows::displayOffset(layout.position, layout.restingMinimum);
	return layout;
}

bool ListUiControl::isRowTemplate(UiControl const & child, Layout const & layout) const
{
	// Comparison is by object, not by name. With no header or footer, the null pointers match no
	// child, so every child is a template, including those named selected and unselected.
	return &child != layout.header.get() && &child != layout.footer.get();
}

void ListUiControl::render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin)
{
	Layout const layout = computeLayout(parameterInterface, suffix);
	IntRectangle const local = getLocalRectangle();
	// The clip is the control's rectangle moved by origin. It stays pushed until after the end
	// images, so they are clipped too.
	if (m_clipChildren)
	{
		IntRectangle clip = local;
		clip.translate(static_cast<int32>(origin.x), static_cast<int32>(origin.y));
		renderer.pushClipRectangle(clip);
	}

	// Positions along the axis from the list's start, shifted by the scroll offset.
	int64 const start = static_cast<int64>(m_vertical ? local.getY0() : local.getX0()) + layout.displayOffset;
	if (layout.header)
		renderPart(*layout.header, renderer, parameterInterface, suffix, origin, start, local);

	// Rows start after the header's length whether or not the header is actually drawn.
	int64 const firstRow = start + layout.headerLength;
	int64 const alongLow = m_vertical ? local.getY0() : local.getX0();
	int64 const alongHigh = m_vertical ? local.getY1() : local.getX1();
	int64 const across = m_vertical ? local.getX0() : local.getY0();
	int64 const acrossLength = m_vertical ? m_itemWidth : m_itemHeight;
	// Both spans start at across, so this holds exactly when acrossLength >= 0 and the list's far
	// cross edge is not before its near edge; otherwise no rows are drawn.
	bool const rowsTouchAcross = spansTouch(across, across + acrossLength, across, m_vertical ? local.getX1() : local.getY1());
	// The loop treats the span as the half-open row range [first, end).
	ScrollRows::Span const rows = rowsTouchAcross ? ScrollRows::touchingRows(firstRow, layout.itemLength, layout.count, alongLow, alongHigh) : ScrollRows::Span{0, 0};
	for (int32 row = rows.first; row < rows.end; ++row)
	{
		// Example: firstRow 20 and itemLength 30 put row 2 at 80.
		int64 const along = firstRow + static_cast<int64>(row) * layout.itemLength;
		Vector2d const rowOrigin = m_vertical ? Vector2d(origin.x + static_cast<float>(across), origin.y + static_cast<float>(along)) : Vector2d(origin.x + static_cast<float>(along), origin.y + static_cast<float>(across));
		std::string const rowSuffix = makeRowSuffix(suffix, row);
		bool const selected = row == layout.selected;
		for (std::shared_ptr<UiControl> const & child : getChildren())
		{
			if (!isRowTemplate(*child, layout))
				continue;
			// The selected row skips children named unselected, and every other row skips those
			// named selected. Other template children draw on every row.
			if (child->getName() == (selected ? unselectedName() : selectedName()))
				continue;
			child->renderTree(renderer, parameterInterface, rowSuffix, rowOrigin);
		}
	}

	if (layout.footer)
		renderPart(*layout.footer, renderer, parameterInterface, suffix, origin, firstRow + static_cast<int64>(std::max(layout.count, 0)) * layout.itemLength, local);

	// The end images are drawn after the rows and footer, so they lie on top.
	renderEnds(renderer, origin, local, layout);
	if (m_clipChildren)
		renderer.popClipRectangle();
}

// The header or the footer, drawn when its box at the cursor touches the list.
void ListUiControl::renderPart(UiControl & part, UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin, int64 const along, IntRectangle const & local) const
{
	// The header and footer sit at the list's cross-axis start, and their own local offset is
	// ignored; validate warns when it is not 0,0.
	int64 const x = m_vertical ? local.getX0() : along;
	int64 const y = m_vertical ? along : local.getY0();
	// The part is skipped when its box misses the list rectangle on either axis. Boxes that only
	// touch an edge still draw.
	if (!spansTouch(x, x + part.getWidth(), local.getX0(), local.getX1()) || !spansTouch(y, y + part.getHeight(), local.getY0(), local.getY1()))
		return;
	part.renderTree(renderer, parameterInterface, suffix, Vector2d(origin.x + static_cast<float>(x), origin.y + static_cast<float>(y)));
}

// The images stretched into the gap of a drag beyond either end, half the overshoot long.
void ListUiControl::renderEnds(UiRenderer & renderer, Vector2d const & origin, IntRectangle const & local, Layout const & layout) const
{
	Rectangle2d const whole(0.0f, 0.0f, 1.0f, 1.0f);
	float const width = static_cast<float>(getWidth());
	float const height = static_cast<float>(getHeight());
	float const x0 = origin.x + static_cast<float>(local.getX0());
	float const y0 = origin.y + static_cast<float>(local.getY0());
	// Only one end image is drawn per frame, chosen from the raw position. Overscroll is checked
	// first.
	if (layout.position < layout.restingMinimum && !m_overscrollImage->isEmpty())
	{
		// Example: restingMinimum -100 and position -140 give a gap of 20, drawn in the last 20
		// pixels of the far end.
		float const gap = static_cast<float>((static_cast<int64>(layout.restingMinimum) - layout.position) / 2);
		if (m_vertical)
			m_overscrollImage->render(renderer, Vector2d(x0, origin.y + static_cast<float>(local.getY1()) - gap), Vector2d(width, gap), whole, 0, 0, 0.0f, 1.0f);
		else
			m_overscrollImage->render(renderer, Vector2d(origin.x + static_cast<float>(local.getX1()) - gap, y0), Vector2d(gap, height), whole, 0, 0, 0.0f, 1.0f);
	}
	else if (layout.position >= 1 && !m_underscrollImage->isEmpty())
	{
		// Example: position 30 gives a gap of 15 at the start. Position 1 gives a gap of 0, since
		// the division truncates.
		float const gap = static_cast<float>(layout.position / 2);
		m_underscrollImage->render(renderer, Vector2d(x0, y0), m_vertical ? Vector2d(width, gap) : Vector2d(gap, height), whole, 0, 0, 0.0f, 1.0f);
	}
}

bool ListUiControl::processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix)
{
	// The layout is taken before the switch, so every case sees the position from before this
	// event changed it.
	Layout const layout = computeLayout(parameterInterface, suffix);
	switch (event.kind)
	{
	case WindowEvent::K_update:
		// The tracker advances first. Children then get the update from last to first, with the
		// list's own suffix rather than a row suffix.
		m_tracker->update();
		for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child)
			(*child)->dispatchInput(event, parameterInterface, suffix);
		return false;

	case WindowEvent::K_resetInput:
		if (m_touch.isTracking())
		{
			// Only a touch this control tracks is released, into the resting range
			// restingMinimum..0.
			m_tracker->release(layout.restingMinimum, 0, 1);
			m_touch.forget();
		}
		return false;

	case WindowEvent::K_touchBegan:
		// Touches outside the control are left alone. Inside, the touch is claimed and the tracker
		// stopped.
		if (!containsPagePoint(event.x, event.y))
			return false;
		m_touch.begin(event);
		m_tracker->stop();
		return true;

	case WindowEvent::K_touchMoved:
		// Only the touch this control began is followed.
		if (!m_touch.isTracking(event))
			return false;
		// The position moves only once moveTo reports a drag, and then by the change since the
		// last recorded point.
		if (m_touch.moveTo(event.x, event.y, true))
		{
			int64 const delta = m_vertical ? static_cast<int64>(event.y) - m_touch.getLastY() : static_cast<int64>(event.x) - m_touch.getLastX();
			// The drag range is not the resting range, so a drag can leave the resting range and
			// the end images can appear.
			m_tracker->setPosition(ScrollRows::clampPosition(layout.position + delta, layout.dragMinimum, layout.visibleLength));
		}
		// The last point is updated on every move, before dragging starts too, so the first drag
		// step counts only from the previous move.
		m_touch.setLastPoint(event.x, event.y);
		return false;

	case WindowEvent::K_step:
		// A step scrolls by one item: a positive amount raises the position by itemLength, and
		// zero or negative lowers it.
		if (containsPagePoint(event.x, event.y))
			jumpTo(static_cast<int64>(layout.position) + (event.amount > 0.0f ? layout.itemLength : -static_cast<int64>(layout.itemLength)), layout);
		return false;

	case WindowEvent::K_userInterfaceNotification:
		{
			int32 const item = event.secondValue;
			// The notification must carry this control's name and a first value of 0. Item 0
			// passes even when count is 0.
			if (event.nameCrc != getName().getCrc() || event.firstValue != 0 || item < 0 || (item != 0 && item >= layout.count))
				return false;
			// Centres the item where the resting range allows.
			m_touch.stopDragging();
			// Example: visibleLength 200, itemLength 40, item 3 and headerLength 10 give 100 - 20
			// - 120 - 10 = -50, which jumpTo then clamps.
			jumpTo(static_cast<int64>(layout.visibleLength / 2) - layout.itemLength / 2 - static_cast<int64>(item) * layout.itemLength - layout.headerLength, layout);
			return false;
		}

	case WindowEvent::K_touchEnded:
		return endTouch(event, parameterInterface, suffix, layout);

	default:
		return false;
	}
}

void ListUiControl::jumpTo(int64 const position, Layout const & layout)
{
	// Every jump is clamped to restingMinimum..0. Example: with restingMinimum -300, a target of
	// 50 becomes 0.
	m_tracker->jumpTo(ScrollRows::clampPosition(position, layout.restingMinimum, 0));
}

bool ListUiControl::endTouch(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix, Layout const & layout)
{
	// This is read before forget clears the tracking, because it later decides whether the
	// selection effects fire.
	bool const tracked = m_touch.isTracking(event);
	if (tracked)
	{
		m_touch.forget();
		m_tracker->release(layout.restingMinimum, 0, 1);
	}
	// The release above happens even when the touch ends outside the control.
	if (!containsPagePoint(event.x, event.y))
		return false;
	// A drag, or an item size below 1, consumes the touch without selecting. The size check also
	// keeps the modulo below from using a zero length.
	if (m_touch.isDragging() || m_itemWidth < 1 || m_itemHeight < 1)
		return true;

	IntRectangle const page = getPageRectangle();
	int64 const pageStart = m_vertical ? page.getY0() : page.getX0();
	// distance measures from the first row's start: the page edge, display offset and header are
	// removed. Example: pageStart 100, offset -50, header 10 and a tap at 180 give 120.
	int64 const distance = (m_vertical ? event.y : event.x) - pageStart - layout.displayOffset - layout.headerLength;
	int64 const row = ScrollRows::rowAt(distance, layout.itemLength);
	// Taps past either end of the rows are still consumed.
	if (row < 0 || row >= layout.count)
		return true;

	// The tap where it would fall on row 0, offered to the row template as a began and ended pair.
	std::string const rowSuffix = makeRowSuffix(suffix, row);
	WindowEvent tap = event;
	// Example: distance 130, itemLength 40 and pageStart 100 give 130 % 40 + 100 = 110, the same
	// point within row 0.
	int32 const onFirstRow = static_cast<int32>(distance % layout.itemLength + pageStart);
	(m_vertical ? tap.y : tap.x) = onFirstRow;
	// The tap reaches template children other than those named unselected, under the row's suffix.
	ScrollTouch::offerTap(getChildren(), tap, parameterInterface, rowSuffix, [&](UiControl const & child) { return isRowTemplate(child, layout) && child.getName() != unselectedName(); });

	// The effects fire only for a touch this control tracked, on a row other than the current
	// selection. The selection parameter itself is not written here.
	if (tracked && row != layout.selected)
	{
		m_affectedStates.apply();
		if (!m_eventNamePrefix.isEmpty())
			sendUiEvent(parameterInterface, m_eventNamePrefix, rowSuffix, 0.0f);
	}
	return true;
}

void ListUiControl::decodeData(DataEncoder const & encoder)
{
	DataEncoder properties;
	if (encoder.getSubEncoder(cms_listProperties, properties))
	{
		// Only keys present in the record change fields. The item sizes change only when
		// getInteger reports a value.
		properties.getBoolean(cms_listVertical, m_vertical);
		properties.getBoolean(cms_listClipChildren, m_clipChildren);
		properties.getBoolean(cms_listScaleProportional, m_backgroundScaleProportional);
		int value = 0;
		if (properties.getInteger(cms_listItemWidth, value))
			m_itemWidth = value;
		if (properties.getInteger(cms_listItemHeight, value))
			m_itemHeight = value;
		properties.getStringSelection(cms_listNumberOfItems, m_numberOfItemsLabel);
		properties.getStringSelection(cms_listSelectedItem, m_selectedItemLabel);
		properties.getStringSelection(cms_listEventNamePrefix, m_eventNamePrefix);
		m_affectedStates.decode(properties);
	}
	UiButtonStyleHelpers::decodeImage(encoder, cms_listUnderscrollImage, *m_underscrollImage);
	UiButtonStyleHelpers::decodeImage(encoder, cms_listOverscrollImage, *m_overscrollImage);
	// Every decode resets the scroll to 0.
	m_tracker->jumpTo(0);
}

void ListUiControl::encodeData(DataEncoder & encoder, CrcString const & domain) const
{
	DataEncoder properties;
	properties.setBoolean(cms_listVertical, m_vertical);
	properties.setBoolean(cms_listClipChildren, m_clipChildren);
	properties.setBoolean(cms_listScaleProportional, m_backgroundScaleProportional);
	properties.setInteger(cms_listItemWidth, m_itemWidth);
	properties.setInteger(cms_listItemHeight, m_itemHeight);
	// Both label fields offer the domain's integer parameters as choices, and the prefix offers
	// the domain's events.
	UiParameterTable::Labels const integers = UiParameterTable::getLabels(UiParameterTable::T_integer, domain);
	properties.setStringSelection(cms_listNumberOfItems, integers, m_numberOfItemsLabel);
	properties.setStringSelection(cms_listSelectedItem, integers, m_selectedItemLabel);
	properties.setStringSelection(cms_listEventNamePrefix, UiParameterTable::getEventChoices(domain), m_eventNamePrefix);
	m_affectedStates.encode(properties);
	encoder.setSubEncoder(cms_listProperties, properties);
	UiButtonStyleHelpers::encodeImage(encoder, cms_listUnderscrollImage, *m_underscrollImage, domain);
	UiButtonStyleHelpers::encodeImage(encoder, cms_listOverscrollImage, *m_overscrollImage, domain);
}

void ListUiControl::validate(CrcString const & pageName, CrcString const & domain) const
{
	// Unknown labels or events only warn, and validation continues.
	for (CrcString const * const label : {&m_numberOfItemsLabel, &m_selectedItemLabel})
		WARNING(!UiParameterTable::hasLabel(UiParameterTable::T_integer, domain, *label), ("ListUiControl::validate(%s): '%s' uses unknown integer parameter '%s'", pageName.getString(), getPath().c_str(), label->getString()));
	if (!m_eventNamePrefix.isEmpty())
	{
		UiParameterTable::Labels const events = UiParameterTable::getEvents(domain);
		WARNING(std::find(events.begin(), events.end(), m_eventNamePrefix) == events.end(), ("ListUiControl::validate(%s): '%s' uses unknown event '%s'", pageName.getString(), getPath().c_str(), m_eventNamePrefix.getString()));
	}
	// The header and footer are expected at 0,0 because renderPart ignores their local offsets.
	std::shared_ptr<UiControl> const header = findControl(headerName());
	if (header)
	{
		IntRectangle const rectangle = header->getLocalRectangle();
		WARNING(rectangle.getX0() != 0 || rectangle.getY0() != 0, ("ListUiControl::validate(%s): '%s' header element should be at 0,0", pageName.getString(), getPath().c_str()));
	}
	std::shared_ptr<UiControl> const footer = findControl(footerName());
	if (footer)
	{
		IntRectangle const rectangle = footer->getLocalRectangle();
		WARNING(rectangle.getX0() != 0 || rectangle.getY0() != 0, ("ListUiControl::validate(%s): '%s' footer element should be at 0,0", pageName.getString(), getPath().c_str()));
	}
}

void ListUiControl::getImages(Images & images) const
{
	// Both end images are listed, even when empty.
	images.push_back(m_underscrollImage);
	images.push_back(m_overscrollImage);
}

void ListUiControl::collectAffectedStates(AffectedStates & states) const
{
	std::vector<UiStateRegistry::AffectedStateList::Reference> references;
	// The references are gathered with this control's path as owner and copied into the caller's
	// list.
	m_affectedStates.collect(references, getPath());
	for (UiStateRegistry::AffectedStateList::Reference const & reference : references)
		states.push_back(AffectedState{reference.name, reference.ownerPath});
}

bool ListUiControl::childrenHandledByBase() const
{
	// Returns false because render and processInput here reach the children themselves, per row
	// and in reverse order.
	return false;
}

void ListUiControl::resetScrolling()
{
	// The touch is forgotten without a release, and the scroll returns straight to 0.
	m_touch.forget();
	m_tracker->jumpTo(0);
}

void ListUiControl::scale(float const factorX, float const factorY)
{
	// With proportional scaling both sides use factorY. Otherwise the width follows factorX and
	// the height factorY.
	m_itemWidth = scaleValue(m_itemWidth, m_backgroundScaleProportional ? factorY : factorX);
	m_itemHeight = scaleValue(m_itemHeight, factorY);
}

bool ListUiControl::isVertical() const
{
	return m_vertical;
}

void ListUiControl::setVertical(bool const vertical)
{
	m_vertical = vertical;
}

bool ListUiControl::getClipChildren() const
{
	return m_clipChildren;
}

void ListUiControl::setClipChildren(bool const clipChildren)
{
	m_clipChildren = clipChildren;
}

bool ListUiControl::getBackgroundScaleProportional() const
{
	return m_backgroundScaleProportional;
}

int32 ListUiControl::getItemWidth() const
{
	return m_itemWidth;
}

int32 ListUiControl::getItemHeight() const
{
	return m_itemHeight;
}

void ListUiControl::setItemSize(int32 const width, int32 const height)
{
	// The sizes are not checked, and a size below 1 turns off tap selection in endTouch.
	m_itemWidth = width;
	m_itemHeight = height;
}

CrcString const & ListUiControl::getNumberOfItemsLabel() const
{
	return m_numberOfItemsLabel;
}

CrcString const & ListUiControl::getSelectedItemLabel() const
{
	return m_selectedItemLabel;
}

CrcString const & ListUiControl::getEventNamePrefix() const
{
	return m_eventNamePrefix;
}

void ListUiControl::setLabels(CrcString const & numberOfItems, CrcString const & selectedItem, CrcString const & eventNamePrefix)
{
	m_numberOfItemsLabel = numberOfItems;
	m_selectedItemLabel = selectedItem;
	m_eventNamePrefix = eventNamePrefix;
}

UiStateRegistry::AffectedStateList const & ListUiControl::getAffectedStates() const
{
	return m_affectedStates;
}

void ListUiControl::setAffectedStates(UiStateRegistry::AffectedStateList const & affectedStates)
{
	m_affectedStates = affectedStates;
}

std::shared_ptr<UiImage> const & ListUiControl::getUnderscrollImage() const
{
	return m_underscrollImage;
}

std::shared_ptr<UiImage> const & ListUiControl::getOverscrollImage() const
{
	return m_overscrollImage;
}

void ListUiControl::setScrollImages(std::shared_ptr<UiImage> const & underscroll, std::shared_ptr<UiImage> const & overscroll)
{
	m_underscrollImage = underscroll;
	m_overscrollImage = overscroll;
}

int ListUiControl::getScrollPosition() const
{
	// This is the raw tracker position, which a drag can move outside the resting range.
	return m_tracker->getPosition();
}
