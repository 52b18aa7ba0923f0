#ifndef INCLUDED_ListUiControl_H
#define INCLUDED_ListUiControl_H

#include "shared/userInterface/ScrollTouch.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiStateRegistry.h"

#include <memory>

class ScrollTracker;

// A scrolling list of rows whose count and selected row come from two integer labels. The
// list has no row objects: its children form one row template, drawn once for each row that
// can be seen and offered each tap on a row, each time with the label suffix extended by the
// row's index ("%s%s%d": the list's own suffix, ":" when that is not empty, the index), so
// that their labels answer for that row. Children named "selected" and "unselected" draw only
// on the selected row or only on the others; "header" and "footer" (found anywhere below the
// list) draw once, before the first and after the last row.
//
// A drag scrolls the rows along the list's axis with inertia and a rubber band beyond both
// ends that shows half of the overshoot; a tap on a row that is not the selected one applies
// the list's affected states and sends its event name prefix with the row suffix. The game
// answers the selected row; the list never stores it. A scroll-to-item request (kind 22,
// first value 0, second value the item) centres an item, also in a hidden list.
//
// Row counts are the game's answers and cell sizes page data: the content length and every
// position derived from it are worked without int32 overflow, a cell length below 1 along the
// axis shows and hits no row, and drawing looks only at the rows that can touch the list.
//
// Form "LUIC" holds one version form, "0000" to "0004" ("0004" written).
class ListUiControl : public UiControl
{
public:
	static Tag const cms_tag;

	static void install();

	ListUiControl();
	~ListUiControl() override;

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
	void collectAffectedStates(AffectedStates & states) const override;
	bool childrenHandledByBase() const override;
	void resetScrolling() override;
	void scale(float factorX, float factorY) override;

	// The suffix of row r under a list drawn with the given suffix.
	static std::string makeRowSuffix(std::string const & suffix, int64 row);

	bool isVertical() const;
	void setVertical(bool vertical);
	bool getClipChildren() const;
	void setClipChildren(bool clipChildren);
	bool getBackgroundScaleProportional() const;
	int32 getItemWidth() const;
	int32 getItemHeight() const;
	void setItemSize(int32 width, int32 height);
	CrcString const & getNumberOfItemsLabel() const;
	CrcString const & getSelectedItemLabel() const;
	CrcString const & getEventNamePrefix() const;
	void setLabels(CrcString const & numberOfItems, CrcString const & selectedItem, CrcString const & eventNamePrefix);
	UiStateRegistry::AffectedStateList const & getAffectedStates() const;
	void setAffectedStates(UiStateRegistry::AffectedStateList const & affectedStates);
	std::shared_ptr<UiImage> const & getUnderscrollImage() const;
	std::shared_ptr<UiImage> const & getOverscrollImage() const;
	void setScrollImages(std::shared_ptr<UiImage> const & underscroll, std::shared_ptr<UiImage> const & overscroll);
	// The tracker's position: 0 at the first row, negative further down.
	int getScrollPosition() const;

private:
	struct Layout;

	Layout computeLayout(UiParameterInterface & parameterInterface, std::string const & suffix) const;
	void renderPart(UiControl & part, UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin, int64 along, IntRectangle const & local) const;
	void renderEnds(UiRenderer & renderer, Vector2d const & origin, IntRectangle const & local, Layout const & layout) const;
	bool endTouch(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix, Layout const & layout);
	bool isRowTemplate(UiControl const & child, Layout const & layout) const;
	void jumpTo(int64 position, Layout const & layout);

	bool m_vertical;
	bool m_clipChildren;
	bool m_backgroundScaleProportional;
	int32 m_itemWidth;
	int32 m_itemHeight;
	CrcString m_numberOfItemsLabel;
	CrcString m_selectedItemLabel;
	CrcString m_eventNamePrefix;
	UiStateRegistry::AffectedStateList m_affectedStates;
	std::shared_ptr<UiImage> m_underscrollImage;
	std::shared_ptr<UiImage> m_overscrollImage;
	ScrollTouch m_touch;
	std::shared_ptr<ScrollTracker> m_tracker;
};

#endif
