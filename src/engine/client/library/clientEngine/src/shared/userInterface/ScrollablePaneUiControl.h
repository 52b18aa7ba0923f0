#ifndef INCLUDED_ScrollablePaneUiControl_H
#define INCLUDED_ScrollablePaneUiControl_H

#include "shared/userInterface/ScrollTouch.h"
#include "shared/userInterface/UiControl.h"

#include <memory>

class ScrollTracker;

// A container whose children form a content area larger than itself (scroll width × scroll
// height). The player drags the content along every axis on which it is larger than the
// pane; on release it glides and settles inside its bounds, and while dragged beyond them it
// shows half of the overshoot. The pane draws its children itself, shifted by the scroll
// offsets and optionally clipped; a tap reaches the children as a touch-began and
// touch-ended pair at the content-shifted point only when the finger lifts, and a drag
// consumes the lift. Children get the update events and nothing else of the touch.
//
// Form "SPUC" holds form "0000" with chunk "DATA": clip children, scale scroll width
// proportional (int8 each), scroll width, scroll height (int32 each).
class ScrollablePaneUiControl : public UiControl
{
public:
	static Tag const cms_tag;

	static void install();

	ScrollablePaneUiControl();
	~ScrollablePaneUiControl() override;

	void load(DataFileReadInterface & reader);

	Tag getTag() const override;
	bool hitTest(int32 x, int32 y, UiParameterInterface & parameterInterface, std::string const & suffix) const override;
	bool processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix) override;
	void render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin) override;
	void decodeData(DataEncoder const & encoder) override;
	void encodeData(DataEncoder & encoder, CrcString const & domain) const override;
	void save(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & pageName, CrcString const & domain) const override;
	void getImages(Images & images) const override;
	bool childrenHandledByBase() const override;
	void scale(float factorX, float factorY) override;

	bool getClipChildren() const;
	void setClipChildren(bool clipChildren);
	bool getScaleScrollWidthProportional() const;
	void setScaleScrollWidthProportional(bool proportional);
	int32 getScrollWidth() const;
	int32 getScrollHeight() const;
	void setScrollSize(int32 width, int32 height);
	// The scroll positions (content offsets, 0 or negative at rest).
	int getHorizontalPosition() const;
	int getVerticalPosition() const;

private:
	bool scrollsHorizontally() const;
	bool scrollsVertically() const;
	void releaseScrollers();
	void resetScrollers();

	bool m_clipChildren;
	bool m_scaleScrollWidthProportional;
	int32 m_scrollWidth;
	int32 m_scrollHeight;
	ScrollTouch m_touch;
	std::shared_ptr<ScrollTracker> m_horizontalScroller;
	std::shared_ptr<ScrollTracker> m_verticalScroller;
};

#endif
