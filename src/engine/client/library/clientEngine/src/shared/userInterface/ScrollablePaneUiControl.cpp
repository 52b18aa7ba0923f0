/*
 * Implements a pane that scrolls its children on each axis where the content extent is larger than
 * the pane. It uses one ScrollTracker per axis and a ScrollTouch for the finger. Update events
 * tick the trackers of the scrolling axes before the children receive them. A touch that begins on
 * the pane stops both scrollers, and each move drags them by the finger's step. The lift releases
 * them into a glide or, when the touch never became a drag, offers the children a tap shifted into
 * content coordinates. Render reads the same positions to shift the children, so what is drawn and
 * where taps land agree.
 */
#include "shared/userInterface/ScrollablePaneUiControl.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/userInterface/ScrollRows.h"
#include "shared/userInterface/ScrollTracker.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/window/WindowEvent.h"

namespace ScrollablePaneUiControlNamespace
{
	Tag const cms_paneVersion0000 = makeTag("0000");
	Tag const cms_paneDataTag = makeTag("DATA");

	// Field names shared by encodeData and decodeData; save also writes them as the labels of its
	// values.
	char const * const cms_paneProperties = "Scrollable Pane Properties";
	char const * const cms_paneClipChildren = "Clip Children";
	char const * const cms_paneScaleProportional = "Scale Scroll Width Proportional";
	char const * const cms_paneScrollWidth = "Scroll Width";
	char const * const cms_paneScrollHeight = "Scroll Height";

	// What the position p of an axis of the given size and extent shows: half of any overshoot.
	int32 displayedOffset(ScrollTracker const & scroller, int32 const size, int32 const extent)
	{
		return ScrollRows::displayOffset(scroller.getPosition(), ScrollRows::restingMinimum(size, extent));
	}

	// The drag moves the position by the finger's step, held to [-extent, size].
	void dragAxis(ScrollTracker & scroller, int32 const step, int32 const size, int32 const extent)
	{
		// The sum is taken in 64 bits so that a large step added to a position near the int32
		// limits cannot overflow before the clamp, and the extent is widened before it is negated
		// for the same reason. Example: size 100, extent 300, position -190 and a step of -150
		// give -340, held to -300.
		int64 const position = static_cast<int64>(scroller.getPosition()) + step;
		scroller.setPosition(ScrollRows::clampPosition(position, ScrollRows::clampToInt32(-static_cast<int64>(extent)), size));
	}
}

using namespace ScrollablePaneUiControlNamespace;

Tag const ScrollablePaneUiControl::cms_tag = makeTag("SPUC");

void ScrollablePaneUiControl::install()
{
	UiControlFactory::installKind<ScrollablePaneUiControl>("ScrollablePaneUiControl");
}

// Scroll width and height start at 0, so a new pane scrolls on no axis until they are set, loaded
// or decoded; both trackers exist from construction and are dereferenced without checks.
ScrollablePaneUiControl::ScrollablePaneUiControl() :
	UiControl("ScrollablePaneUiControl"),
	m_clipChildren(false),
	m_scaleScrollWidthProportional(true),
	m_scrollWidth(0),
	m_scrollHeight(0),
	m_touch(),
	m_horizontalScroller(std::make_shared<ScrollTracker>()),
	m_verticalScroller(std::make_shared<ScrollTracker>())
{
}

ScrollablePaneUiControl::~ScrollablePaneUiControl() = default;

void ScrollablePaneUiControl::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// An unknown version is reported and form 0000 is entered anyway; the read order below must
	// match save field for field.
	if (reader.getCurrentTag() != cms_paneVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_paneVersion0000);
	reader.enterChunk(cms_paneDataTag);
	m_clipChildren = reader.readBool();
	m_scaleScrollWidthProportional = reader.readBool();
	m_scrollWidth = reader.readInt32();
	m_scrollHeight = reader.readInt32();
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
}

void ScrollablePaneUiControl::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertForm(cms_paneVersion0000);
	writer.insertChunk(cms_paneDataTag);
	writer.writeBool(m_clipChildren, cms_paneClipChildren);
	writer.writeBool(m_scaleScrollWidthProportional, cms_paneScaleProportional);
	writer.writeInt32(m_scrollWidth, cms_paneScrollWidth);
	writer.writeInt32(m_scrollHeight, cms_paneScrollHeight);
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

Tag ScrollablePaneUiControl::getTag() const
{
	return cms_tag;
}

bool ScrollablePaneUiControl::hitTest(int32 const x, int32 const y, UiParameterInterface &, std::string const &) const
{
	return containsPagePoint(x, y);
}

bool ScrollablePaneUiControl::processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix)
{
	switch (event.kind)
	{
	case WindowEvent::K_update:
		// Only scrolling axes tick; the event then goes to every child, last to first, and the
		// pane returns false whatever they answer.
		if (scrollsHorizontally())
			m_horizontalScroller->update();
		if (scrollsVertically())
			m_verticalScroller->update();
		for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child)
			(*child)->dispatchInput(event, parameterInterface, suffix);
		return false;

	case WindowEvent::K_resetInput:
		// A reset during a drag releases the trackers before dropping the finger, so content left
		// in an overshoot still glides back inside its bounds.
		if (m_touch.isTracking())
		{
			releaseScrollers();
			m_touch.forget();
		}
		return false;

	case WindowEvent::K_touchBegan:
		// A touch off the pane is ignored; one on it stops any glide on the scrolling axes and is
		// not consumed.
		if (!containsPagePoint(event.x, event.y))
			return false;
		m_touch.begin(event);
		if (scrollsHorizontally())
			m_horizontalScroller->stop();
		if (scrollsVertically())
			m_verticalScroller->stop();
		return false;

	case WindowEvent::K_touchMoved:
		if (!m_touch.isTracking(event))
			return false;
		// The step is the difference from the last recorded point, and setLastPoint runs on every
		// tracked move whether or not moveTo returned true, so motion on moves for which it
		// returned false is never applied to the content.
		if (m_touch.moveTo(event.x, event.y, true))
		{
			if (scrollsHorizontally())
				dragAxis(*m_horizontalScroller, event.x - m_touch.getLastX(), getWidth(), m_scrollWidth);
			if (scrollsVertically())
				dragAxis(*m_verticalScroller, event.y - m_touch.getLastY(), getHeight(), m_scrollHeight);
		}
		m_touch.setLastPoint(event.x, event.y);
		return false;

	case WindowEvent::K_touchEnded:
		// The tracked finger's lift releases the trackers whether or not it ends on the pane.
		if (m_touch.isTracking(event))
		{
			m_touch.forget();
			releaseScrollers();
		}
		if (!containsPagePoint(event.x, event.y))
			return false;
		// Example: a vertical position of -120 and a lift at y 50 give a tap at y 170, the content
		// point under the finger; the predicate accepts every child.
		if (!m_touch.isDragging())
		{
			// A tap: the children see it where the content shows under the finger.
			WindowEvent tap = event;
			tap.x = ScrollRows::clampToInt32(static_cast<int64>(event.x) - getHorizontalPosition());
			tap.y = ScrollRows::clampToInt32(static_cast<int64>(event.y) - getVerticalPosition());
			ScrollTouch::offerTap(getChildren(), tap, parameterInterface, suffix, [](UiControl const &) { return true; });
		}
		// The lift on the pane is consumed both for a tap and for a drag.
		return true;

	default:
		return false;
	}
}

void ScrollablePaneUiControl::render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin)
{
	// With no children nothing is drawn and no clip is pushed, so the push and pop below stay
	// paired.
	if (getChildren().empty())
		return;

	IntRectangle const local = getLocalRectangle();
	IntRectangle clip = local;
	if (m_clipChildren)
	{
		clip.translate(static_cast<int32>(origin.x), static_cast<int32>(origin.y));
		renderer.pushClipRectangle(clip);
	}

	// An axis that does not scroll draws its content unshifted even if its tracker still holds a
	// position.
	int32 const dx = scrollsHorizontally() ? displayedOffset(*m_horizontalScroller, getWidth(), m_scrollWidth) : 0;
	int32 const dy = scrollsVertically() ? displayedOffset(*m_verticalScroller, getHeight(), m_scrollHeight) : 0;
	// The corner and the offset are added in 64 bits before the conversion to float, so the sum
	// cannot overflow int32.
	Vector2d const childOrigin(origin.x + static_cast<float>(static_cast<int64>(local.getX0()) + dx), origin.y + static_cast<float>(static_cast<int64>(local.getY0()) + dy));
	for (std::shared_ptr<UiControl> const & child : getChildren())
		child->renderTree(renderer, parameterInterface, suffix, childOrigin);

	if (m_clipChildren)
		renderer.popClipRectangle();
}

void ScrollablePaneUiControl::decodeData(DataEncoder const & encoder)
{
	DataEncoder properties;
	if (encoder.getSubEncoder(cms_paneProperties, properties))
	{
		properties.getBoolean(cms_paneClipChildren, m_clipChildren);
		properties.getBoolean(cms_paneScaleProportional, m_scaleScrollWidthProportional);
		int value = 0;
		if (properties.getInteger(cms_paneScrollWidth, value))
			m_scrollWidth = value;
		if (properties.getInteger(cms_paneScrollHeight, value))
			m_scrollHeight = value;
	}
	// Fields missing from the encoder keep their values; either way both trackers jump to 0, idle,
	// which lies inside the resting range of any extent.
	resetScrollers();
}

void ScrollablePaneUiControl::encodeData(DataEncoder & encoder, CrcString const &) const
{
	DataEncoder properties;
	properties.setBoolean(cms_paneClipChildren, m_clipChildren);
	properties.setBoolean(cms_paneScaleProportional, m_scaleScrollWidthProportional);
	properties.setInteger(cms_paneScrollWidth, m_scrollWidth);
	properties.setInteger(cms_paneScrollHeight, m_scrollHeight);
	encoder.setSubEncoder(cms_paneProperties, properties);
}

void ScrollablePaneUiControl::validate(CrcString const &, CrcString const &) const
{
}

void ScrollablePaneUiControl::getImages(Images &) const
{
}

bool ScrollablePaneUiControl::childrenHandledByBase() const
{
	return false;
}

void ScrollablePaneUiControl::scale(float const factorX, float const factorY)
{
	// With the proportional flag the scroll width is scaled by the vertical factor, like the
	// height, instead of the horizontal one.
	m_scrollWidth = scaleValue(m_scrollWidth, m_scaleScrollWidthProportional ? factorY : factorX);
	m_scrollHeight = scaleValue(m_scrollHeight, factorY);
}

bool ScrollablePaneUiControl::getClipChildren() const
{
	return m_clipChildren;
}

void ScrollablePaneUiControl::setClipChildren(bool const clipChildren)
{
	m_clipChildren = clipChildren;
}

bool ScrollablePaneUiControl::getScaleScrollWidthProportional() const
{
	return m_scaleScrollWidthProportional;
}

void ScrollablePaneUiControl::setScaleScrollWidthProportional(bool const proportional)
{
	m_scaleScrollWidthProportional = proportional;
}

int32 ScrollablePaneUiControl::getScrollWidth() const
{
	return m_scrollWidth;
}

int32 ScrollablePaneUiControl::getScrollHeight() const
{
	return m_scrollHeight;
}

void ScrollablePaneUiControl::setScrollSize(int32 const width, int32 const height)
{
	m_scrollWidth = width;
	m_scrollHeight = height;
}

int ScrollablePaneUiControl::getHorizontalPosition() const
{
	// A non-scrolling axis reads 0 whatever its tracker holds; the tap shift in processInput
	// relies on this.
	return scrollsHorizontally() ? m_horizontalScroller->getPosition() : 0;
}

int ScrollablePaneUiControl::getVerticalPosition() const
{
	return scrollsVertically() ? m_verticalScroller->getPosition() : 0;
}

bool ScrollablePaneUiControl::scrollsHorizontally() const
{
	// Strictly smaller: content exactly as wide as the pane does not scroll.
	return getWidth() < m_scrollWidth;
}

bool ScrollablePaneUiControl::scrollsVertically() const
{
	return getHeight() < m_scrollHeight;
}

// The glide settles each scrolling axis inside [size - extent, 0], on whole pixels.
void ScrollablePaneUiControl::releaseScrollers()
{
	// Example: width 100 and scroll width 300 release into [-200, 0]; the difference is taken in
	// 64 bits before it is narrowed to int32.
	if (scrollsHorizontally())
		m_horizontalScroller->release(ScrollRows::clampToInt32(static_cast<int64>(getWidth()) - m_scrollWidth), 0, 1);
	if (scrollsVertically())
		m_verticalScroller->release(ScrollRows::clampToInt32(static_cast<int64>(getHeight()) - m_scrollHeight), 0, 1);
}

void ScrollablePaneUiControl::resetScrollers()
{
	// Both axes are reset, scrolling or not, so an axis that starts scrolling later begins at 0.
	m_horizontalScroller->jumpTo(0);
	m_verticalScroller->jumpTo(0);
}
