#ifndef INCLUDED_ScrollTouch_H
#define INCLUDED_ScrollTouch_H

#include "shared/core/Types.h"
#include "shared/userInterface/UiControl.h"
#include "shared/window/WindowEvent.h"

#include <string>

// The one touch a scrolling control (list, pane, wheel) follows from the moment it began on
// the control: where it began, where it was last seen, and whether it has become a drag. A
// touch becomes a drag once it has moved an eighth of an inch (the screen's dots per inch ×
// 0.125, in whole pixels) from where it began along an axis that counts, and stays one until
// the next touch begins. A tap is a touch that ends without having become a drag.
class ScrollTouch
{
public:
	static int32 getDragThreshold();

	// Offers a tap at the event's point to the children, last to first, each as a touch began
	// and then a touch ended; the first child that takes the ended event ends the offer.
	// Children for which offered answers false are passed over.
	template <typename Filter>
	static void offerTap(UiControl::Children const & children, WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix, Filter const & offered)
	{
		WindowEvent tap = event;
		for (auto child = children.rbegin(); child != children.rend(); ++child)
		{
			if (!offered(**child))
				continue;
			tap.kind = WindowEvent::K_touchBegan;
			(*child)->dispatchInput(tap, parameterInterface, suffix);
			tap.kind = WindowEvent::K_touchEnded;
			if ((*child)->dispatchInput(tap, parameterInterface, suffix))
				return;
		}
	}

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
