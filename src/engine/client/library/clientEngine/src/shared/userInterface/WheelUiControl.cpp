/*
 * Draws a vertical picker wheel: its child controls are drawn once per item as stacked cells, and
 * the scroll position decides which item is centred. Touch and step events move a shared
 * ScrollTracker. The update event advances the tracker's glide, and each position change goes
 * through reportSelection, which sends an event only when the centred index changes. render reads
 * the item count that reportSelection clamps to, so the index stays within the items found at the
 * last drawing. Properties travel both as a tagged binary form (load/save) and as an editor record
 * (decodeData/encodeData).
 */
#include "shared/userInterface/WheelUiControl.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/userInterface/ScrollRows.h"
#include "shared/userInterface/ScrollTracker.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/window/WindowEvent.h"

#include <algorithm>
#include <string>

namespace WheelUiControlNamespace
{
	Tag const cms_wheelVersion0000 = makeTag("0000");
	Tag const cms_wheelVersion0001 = makeTag("0001");
	Tag const cms_wheelDataTag = makeTag("DATA");

	char const * const cms_wheelProperties = "Wheel Properties";
	char const * const cms_wheelNumberOfItems = "Number Of Items Label";
	char const * const cms_wheelEventNamePrefix = "Event Name Prefix";
	char const * const cms_wheelClipChildren = "Clip Children";
	char const * const cms_wheelBackgroundWidth = "Background Width";
	char const * const cms_wheelBackgroundHeight = "Background Height";
}

using namespace WheelUiControlNamespace;

Tag const WheelUiControl::cms_tag = makeTag("WUIC");

void WheelUiControl::install()
{
	UiControlFactory::installKind<WheelUiControl>("WheelUiControl");
}

WheelUiControl::WheelUiControl() :
	UiControl("WheelUiControl"),
	m_numberOfItemsLabel(),
	m_eventNamePrefix(),
	m_clipChildren(false),
	m_backgroundWidth(10),
	m_backgroundHeight(10),
	m_itemCount(0),
	m_selectedIndex(0),
	m_touch(),
	m_scroller(std::make_shared<ScrollTracker>())
{
}

WheelUiControl::~WheelUiControl() = default;

void WheelUiControl::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	if (version != cms_wheelVersion0000 && version != cms_wheelVersion0001)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);
	reader.enterChunk(cms_wheelDataTag);
	reader.readString(m_numberOfItemsLabel);
	reader.readString(m_eventNamePrefix);
	// Version "0000" stored an int32 in this slot; it is read and thrown away so that the width
	// and height that follow still line up, and m_clipChildren keeps its current value.
	if (version == cms_wheelVersion0001)
		m_clipChildren = reader.readBool();
	else
		static_cast<void>(reader.readInt32());
	m_backgroundWidth = reader.readInt32();
	m_backgroundHeight = reader.readInt32();
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
}

void WheelUiControl::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	// Saving always writes the newest version, so a "0000" file is upgraded on its next save.
	writer.insertForm(cms_wheelVersion0001);
	writer.insertChunk(cms_wheelDataTag);
	writer.writeString(m_numberOfItemsLabel, cms_wheelNumberOfItems);
	writer.writeString(m_eventNamePrefix, cms_wheelEventNamePrefix);
	writer.writeBool(m_clipChildren, cms_wheelClipChildren);
	writer.writeInt32(m_backgroundWidth, cms_wheelBackgroundWidth);
	writer.writeInt32(m_backgroundHeight, cms_wheelBackgroundHeight);
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

Tag WheelUiControl::getTag() const
{
	return cms_tag;
}

bool WheelUiControl::hitTest(int32 const x, int32 const y, UiParameterInterface &, std::string const &) const
{
	return containsPagePoint(x, y);
}

// e(n) = H + (n - 1) × c: the column's length when item n - 1 is centred.
int64 WheelUiControl::getColumnExtent(int32 const count) const
{
	// The cast comes before the subtraction, so a count of 0 gives -1 rows in 64 bits rather than
	// in int32 arithmetic.
	return ScrollRows::contentLength(m_backgroundHeight, static_cast<int64>(count) - 1, getHeight());
}

// lo(n) = H - max(H, e(n)): -(n - 1) × c for two items or more, else 0.
int32 WheelUiControl::getLowestRest(int32 const count) const
{
	return ScrollRows::restingMinimum(getHeight(), getColumnExtent(count));
}

bool WheelUiControl::processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix)
{
	// The count is asked with the incoming suffix here, while render asks it without one.
	int32 const count = parameterInterface.getIntegerWithSuffix(m_numberOfItemsLabel, suffix);
	switch (event.kind)
	{
	case WindowEvent::K_update:
		// The update event advances the glide started by release, and the selection is reported as
		// the wheel moves.
		m_scroller->update();
		reportSelection(parameterInterface);
		break;

	case WindowEvent::K_resetInput:
		if (m_touch.isTracking())
		{
			// A reset ends the drag as a release does: the column glides and snaps between the
			// lowest rest and 0 in steps of one cell.
			m_scroller->release(getLowestRest(count), 0, m_backgroundHeight);
			m_touch.forget();
		}
		break;

	case WindowEvent::K_touchBegan:
		if (containsPagePoint(event.x, event.y))
		{
			m_touch.begin(event);
			// Stopping the tracker cancels any glide in progress, so the drag starts from where
			// the column stands.
			m_scroller->stop();
		}
		break;

	case WindowEvent::K_touchMoved:
		if (!m_touch.isTracking(event))
			break;
		if (m_touch.moveTo(event.x, event.y, false))
		{
			// The new position is the old one plus the vertical movement since the last point
			// seen, so the column follows the finger one to one.
			int64 const position = static_cast<int64>(m_scroller->getPosition()) + event.y - m_touch.getLastY();
			// While dragging, the column may pass its resting range, down to the drag minimum and
			// up to the wheel's height; release brings it back.
			m_scroller->setPosition(ScrollRows::clampPosition(position, ScrollRows::dragMinimum(getHeight(), getColumnExtent(count)), getHeight()));
			reportSelection(parameterInterface);
		}
		// The last point is updated even when moveTo reports no move, so the next movement is
		// measured from here.
		m_touch.setLastPoint(event.x, event.y);
		break;

	case WindowEvent::K_touchEnded:
		if (m_touch.isTracking(event))
		{
			m_touch.forget();
			m_scroller->release(getLowestRest(count), 0, m_backgroundHeight);
		}
		break;

	case WindowEvent::K_step:
		if (containsPagePoint(event.x, event.y))
		{
			// A positive amount adds one cell height, moving toward item 0. For example, with
			// cells of 40 at position -80 (item 2 centred), a positive step gives -40, which
			// centres item 1.
			int64 const step = event.amount > 0.0f ? m_backgroundHeight : -static_cast<int64>(m_backgroundHeight);
			m_scroller->jumpTo(ScrollRows::clampPosition(m_scroller->getPosition() + step, getLowestRest(count), 0));
			reportSelection(parameterInterface);
		}
		break;

	default:
		break;
	}
	// The wheel never consumes input, so events also reach the controls behind it.
	return false;
}

// The centred item: |c/2 - position| / c, held to the items found at the last drawing.
void WheelUiControl::reportSelection(UiParameterInterface & parameterInterface)
{
	// With a cell height of 0, the index stays 0 and the division is skipped.
	int64 index = 0;
	if (m_backgroundHeight != 0)
	{
		int64 const distance = static_cast<int64>(m_backgroundHeight / 2) - m_scroller->getPosition();
		// Worked example: cells of 40 at position -85 give a distance of 20 + 85 = 105, and 105 /
		// 40 = 2, so item 2 is centred.
		index = (distance < 0 ? -distance : distance) / m_backgroundHeight;
	}
	// With no items, the upper bound is 0, so the index is always 0.
	int32 const selected = static_cast<int32>(std::clamp<int64>(index, 0, std::max(m_itemCount - 1, 0)));
	if (selected == m_selectedIndex)
		return;
	m_selectedIndex = selected;
	// The event carries the index as decimal text, and it is sent only on a change.
	sendUiEvent(parameterInterface, m_eventNamePrefix, std::to_string(selected), 0.0f);
}

void WheelUiControl::render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const &, Vector2d const & origin)
{
	IntRectangle const local = getLocalRectangle();
	int64 const height = getHeight();
	// At position 0, item 0's cell sits in the vertical middle: with a height of 100 and cells of
	// 40, top is y0 + 30, so the cell spans y0 + 30 to y0 + 70.
	int64 const top = static_cast<int64>(local.getY0()) + m_scroller->getPosition() + height / 2 - m_backgroundHeight / 2;
	if (m_clipChildren)
	{
		IntRectangle clip = local;
		// The local rectangle is moved by the drawing origin, so the clip is given in the same
		// space as the drawn cells.
		clip.translate(static_cast<int32>(origin.x), static_cast<int32>(origin.y));
		renderer.pushClipRectangle(clip);
	}

	m_itemCount = parameterInterface.getIntegerWithSuffix(m_numberOfItemsLabel, std::string());
	int64 const x = local.getX0();
	// This holds only for a non-negative cell width over a rectangle whose right edge is not left
	// of its left edge; otherwise no cells are drawn.
	bool const cellsTouchAcross = x + m_backgroundWidth >= local.getX0() && local.getX1() >= x;
	ScrollRows::Span const items = cellsTouchAcross ? ScrollRows::touchingRows(top, m_backgroundHeight, m_itemCount, local.getY0(), local.getY1()) : ScrollRows::Span{0, 0};
	for (int32 item = items.first; item < items.end; ++item)
	{
		char itemSuffix[8];
		// The item's index becomes the label suffix for the children of its cell.
		FormattedString<8>::sprintf(itemSuffix, "%d", item);
		std::string const cellSuffix(itemSuffix);
		float const y = static_cast<float>(top + static_cast<int64>(item) * m_backgroundHeight);
		Vector2d const cellOrigin(origin.x + static_cast<float>(x), origin.y + y);
		// Every child is drawn once per visible cell at that cell's origin, which is why
		// childrenHandledByBase returns false.
		for (std::shared_ptr<UiControl> const & child : getChildren())
			child->renderTree(renderer, parameterInterface, cellSuffix, cellOrigin);
	}

	if (m_clipChildren)
		renderer.popClipRectangle();
}

void WheelUiControl::decodeData(DataEncoder const & encoder)
{
	DataEncoder properties;
	if (encoder.getSubEncoder(cms_wheelProperties, properties))
	{
		properties.getStringSelection(cms_wheelNumberOfItems, m_numberOfItemsLabel);
		properties.getStringSelection(cms_wheelEventNamePrefix, m_eventNamePrefix);
		properties.getBoolean(cms_wheelClipChildren, m_clipChildren);
		int value = 0;
		if (properties.getInteger(cms_wheelBackgroundWidth, value))
			m_backgroundWidth = value;
		if (properties.getInteger(cms_wheelBackgroundHeight, value))
			m_backgroundHeight = value;
	}
	// The scroll position is reset on each decode, even when no properties record was found.
	m_scroller->jumpTo(getHeight() / 2 - m_backgroundHeight / 2);
}

void WheelUiControl::encodeData(DataEncoder & encoder, CrcString const & domain) const
{
	DataEncoder properties;
	// The editor offers the domain's integer labels as choices for the count and the domain's
	// events for the prefix.
	properties.setStringSelection(cms_wheelNumberOfItems, UiParameterTable::getLabels(UiParameterTable::T_integer, domain), m_numberOfItemsLabel);
	properties.setStringSelection(cms_wheelEventNamePrefix, UiParameterTable::getEvents(domain), m_eventNamePrefix);
	properties.setBoolean(cms_wheelClipChildren, m_clipChildren);
	properties.setInteger(cms_wheelBackgroundWidth, m_backgroundWidth);
	properties.setInteger(cms_wheelBackgroundHeight, m_backgroundHeight);
	encoder.setSubEncoder(cms_wheelProperties, properties);
}

void WheelUiControl::validate(CrcString const & pageName, CrcString const & domain) const
{
	WARNING(!UiParameterTable::hasLabel(UiParameterTable::T_integer, domain, m_numberOfItemsLabel), ("WheelUiControl::validate(%s): '%s' uses unknown integer parameter '%s'", pageName.getString(), getPath().c_str(), m_numberOfItemsLabel.getString()));
	UiParameterTable::Labels const events = UiParameterTable::getEvents(domain);
	WARNING(std::find(events.begin(), events.end(), m_eventNamePrefix) == events.end(), ("WheelUiControl::validate(%s): '%s' uses unknown event '%s'", pageName.getString(), getPath().c_str(), m_eventNamePrefix.getString()));
}

void WheelUiControl::getImages(Images &) const
{
}

bool WheelUiControl::childrenHandledByBase() const
{
	return false;
}

void WheelUiControl::resetScrolling()
{
	m_touch.forget();
	// The index is set back to 0 without sending an event, matching the jump to 0 that centres
	// item 0.
	m_selectedIndex = 0;
	m_scroller->jumpTo(0);
}

void WheelUiControl::scale(float const factorX, float const factorY)
{
	// Scaling resizes the cells only; the scroll position is left as it is.
	m_backgroundWidth = scaleValue(m_backgroundWidth, factorX);
	m_backgroundHeight = scaleValue(m_backgroundHeight, factorY);
}

CrcString const & WheelUiControl::getNumberOfItemsLabel() const
{
	return m_numberOfItemsLabel;
}

CrcString const & WheelUiControl::getEventNamePrefix() const
{
	return m_eventNamePrefix;
}

void WheelUiControl::setLabels(CrcString const & numberOfItems, CrcString const & eventNamePrefix)
{
	m_numberOfItemsLabel = numberOfItems;
	m_eventNamePrefix = eventNamePrefix;
}

bool WheelUiControl::getClipChildren() const
{
	return m_clipChildren;
}

void WheelUiControl::setClipChildren(bool const clipChildren)
{
	m_clipChildren = clipChildren;
}

int32 WheelUiControl::getBackgroundWidth() const
{
	return m_backgroundWidth;
}

int32 WheelUiControl::getBackgroundHeight() const
{
	return m_backgroundHeight;
}

void WheelUiControl::setBackgroundSize(int32 const width, int32 const height)
{
	m_backgroundWidth = width;
	m_backgroundHeight = height;
}

int32 WheelUiControl::getItemCount() const
{
	return m_itemCount;
}

int32 WheelUiControl::getSelectedIndex() const
{
	return m_selectedIndex;
}

int WheelUiControl::getScrollPosition() const
{
	return m_scroller->getPosition();
}
