#ifndef INCLUDED_WheelUiControl_H
#define INCLUDED_WheelUiControl_H

#include "shared/userInterface/ScrollTouch.h"
#include "shared/userInterface/UiControl.h"

#include <memory>

class ScrollTracker;

// A vertical picker wheel. Its children form a template drawn once per item, one cell below
// the other, with the item's index as the label suffix; the item count comes from an integer
// label. The player drags the column; on release it glides and snaps so that one item sits
// centred (position -k × cell height centres item k), and whenever the centred item changes
// the wheel sends its event name prefix with the item's index. The children are only drawn:
// the wheel takes no input for them and handles none itself, so a touch on it still reaches
// the controls behind it.
//
// The count is asked without the incoming suffix when drawing and with it when handling
// input. The cell height is the snapping step: one below 1 snaps by 1 and draws no items.
// Only the cells that touch the wheel draw, found directly from the position.
//
// Form "WUIC" holds form "0001" ("0000" read too) with chunk "DATA".
class WheelUiControl : public UiControl
{
public:
	static Tag const cms_tag;

	static void install();

	WheelUiControl();
	~WheelUiControl() override;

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
	void resetScrolling() override;
	void scale(float factorX, float factorY) override;

	CrcString const & getNumberOfItemsLabel() const;
	CrcString const & getEventNamePrefix() const;
	void setLabels(CrcString const & numberOfItems, CrcString const & eventNamePrefix);
	bool getClipChildren() const;
	void setClipChildren(bool clipChildren);
	int32 getBackgroundWidth() const;
	int32 getBackgroundHeight() const;
	void setBackgroundSize(int32 width, int32 height);
	// The count found at the last drawing and the index last reported.
	int32 getItemCount() const;
	int32 getSelectedIndex() const;
	int getScrollPosition() const;

private:
	void reportSelection(UiParameterInterface & parameterInterface);
	int64 getColumnExtent(int32 count) const;
	int32 getLowestRest(int32 count) const;

	CrcString m_numberOfItemsLabel;
	CrcString m_eventNamePrefix;
	bool m_clipChildren;
	int32 m_backgroundWidth;
	int32 m_backgroundHeight;
	int32 m_itemCount;
	int32 m_selectedIndex;
	ScrollTouch m_touch;
	std::shared_ptr<ScrollTracker> m_scroller;
};

#endif
