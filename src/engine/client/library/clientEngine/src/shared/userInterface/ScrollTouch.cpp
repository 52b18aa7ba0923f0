/*
 * Follows a single touch for a scrolling control: begin records the touch id and start point, and
 * moveTo decides once whether the touch has become a drag. The caller updates the last point
 * itself through setLastPoint. An id of −1 means no touch is followed.
 */
#include "shared/userInterface/ScrollTouch.h"

#include "shared/core/Os.h"
#include "shared/window/WindowEvent.h"

#include <cstdint>
#include <cstdlib>

namespace ScrollTouchNamespace
{
	int32 const cms_scrollNoTouch = -1;
	float const cms_scrollDragThresholdInches = 0.125f;

	// |a - b| >= threshold without the difference of far-apart points overflowing.
	bool touchReaches(int32 const a, int32 const b, int32 const threshold)
	{
		// Widening to 64 bits first keeps far-apart coordinates from overflowing the difference.
		return std::llabs(static_cast<int64>(a) - static_cast<int64>(b)) >= threshold;
	}
}

using namespace ScrollTouchNamespace;

int32 ScrollTouch::getDragThreshold()
{
	// The density may come from the configuration: a huge one must not overflow the conversion.
	float const threshold = Os::getScreenDpi() * cms_scrollDragThresholdInches;
	// For example, 160 dots per inch gives 20 pixels; the cast truncates the fraction.
	return threshold < 2147483520.0f ? static_cast<int32>(threshold) : INT32_MAX;
}

ScrollTouch::ScrollTouch() :
	m_touchId(cms_scrollNoTouch),
	m_startX(0),
	m_startY(0),
	m_lastX(0),
	m_lastY(0),
	m_dragging(false)
{
}

void ScrollTouch::begin(WindowEvent const & event)
{
	m_touchId = event.touchId;
	m_startX = event.x;
	m_startY = event.y;
	m_lastX = event.x;
	m_lastY = event.y;
	m_dragging = false;
}

void ScrollTouch::forget()
{
	// forget leaves m_dragging alone, so a caller can still ask whether the ended touch was a
	// drag.
	m_touchId = cms_scrollNoTouch;
}

bool ScrollTouch::isTracking() const
{
	return m_touchId != cms_scrollNoTouch;
}

bool ScrollTouch::isTracking(WindowEvent const & event) const
{
	return isTracking() && event.touchId == m_touchId;
}

bool ScrollTouch::moveTo(int32 const x, int32 const y, bool const horizontalCounts)
{
	if (!m_dragging)
	{
		int32 const threshold = getDragThreshold();
		// Once true, this stays true until begin or stopDragging resets it. Vertical movement
		// always counts; horizontal movement counts only when the caller says so.
		m_dragging = (horizontalCounts && touchReaches(x, m_startX, threshold)) || touchReaches(y, m_startY, threshold);
	}
	return m_dragging;
}

void ScrollTouch::setLastPoint(int32 const x, int32 const y)
{
	m_lastX = x;
	m_lastY = y;
}

void ScrollTouch::stopDragging()
{
	m_dragging = false;
}

int32 ScrollTouch::getLastX() const
{
	return m_lastX;
}

int32 ScrollTouch::getLastY() const
{
	return m_lastY;
}

bool ScrollTouch::isDragging() const
{
	return m_dragging;
}
