#ifndef INCLUDED_ScrollTouch_H
#define INCLUDED_ScrollTouch_H

#include "shared/core/Types.h"

struct WindowEvent;

// The one touch a scrolling control (list, pane, wheel) follows from the moment it began on
// the control: where it began, where it was last seen, and whether it has become a drag. A
// touch becomes a drag once it has moved an eighth of an inch (the screen's dots per inch ×
// 0.125, in whole pixels) from where it began along an axis that counts, and stays one until
// the next touch begins. A tap is a touch that ends without having become a drag.
class ScrollTouch
{
public:
	static int32 getDragThreshold();

	ScrollTouch();

	void begin(WindowEvent const & event);
	// No touch is followed any more; whether the last one dragged is kept.
	void forget();
	bool isTracking() const;
	bool isTracking(WindowEvent const & event) const;
	// Answers whether the touch is a drag after moving to the point (the last point is left
	// to the caller, which needs the previous one for its delta).
	bool moveTo(int32 x, int32 y, bool horizontalCounts);
	void setLastPoint(int32 x, int32 y);
	void stopDragging();

	int32 getLastX() const;
	int32 getLastY() const;
	bool isDragging() const;

private:
	int32 m_touchId;
	int32 m_startX;
	int32 m_startY;
	int32 m_lastX;
	int32 m_lastY;
	bool m_dragging;
};

#endif
