#ifndef INCLUDED_UiControl_H
#define INCLUDED_UiControl_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/data/Tag.h"
#include "shared/math/IntRectangle.h"
#include "shared/math/Vector2d.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;
class UiImage;
class UiParameterInterface;
class UiRenderer;
struct WindowEvent;

namespace UiExpression
{
	class Boolean;
}

// One control of a user-interface page: a node of the page's control tree. Every control
// hangs from its parent by anchors, an offset and a size; may carry a visibility expression
// and a render event; and holds its children, which draw after it (first to last) and are
// offered input before it (last to first, the last child being topmost).
//
// A kind derives from UiControl, passes its class name to the named constructor, implements
// the pure operations, and registers itself with UiControlFactory (see installKind there).
// In a page file each control is its kind's own form followed by the common block "BDAT",
// which the factory reads with loadData and which holds the control's children.
class UiControl
{
public:
	typedef std::vector<std::shared_ptr<UiControl>> Children;
	typedef std::vector<std::shared_ptr<UiImage const>> Images;
	typedef std::set<CrcString> States;

	// A UI state a control changes, with the control's path, for the page's validation.
	struct AffectedState
	{
		CrcString state;
		std::string path;
	};
	typedef std::vector<AffectedState> AffectedStates;

	enum Anchor
	{
		A_begin = 0,
		A_center = 1,
		A_end = 2
	};

	enum ScaleMode
	{
		SM_inherit = 0,
		SM_stretch = 1,
		SM_uniformByHeight = 2,
		SM_none = 3,
		SM_uniformByDensity = 4
	};

	// Registers the control debug flags and their remove step "UiControl".
	static void install();

	// The kinds' constructor: every field at its default, named by the kind's class name.
	explicit UiControl(char const * className);
	// The page root's: no name, scale mode 1.
	UiControl();
	virtual ~UiControl();
	UiControl(UiControl const &) = delete;
	UiControl & operator=(UiControl const &) = delete;

	// The kind's four-character factory tag.
	virtual Tag getTag() const = 0;
	// Whether the page point concerns the control; kinds mostly answer containsPagePoint.
	virtual bool hitTest(int32 x, int32 y, UiParameterInterface & parameterInterface, std::string const & suffix) const = 0;
	// Kinds with an image take its natural size.
	virtual void sizeToImage();
	// Depth first over the children, a child before its own subtree; never the control itself.
	virtual std::shared_ptr<UiControl> findControl(CrcString const & name) const;
	// The control's own answer to an event its children declined; true when handled.
	virtual bool processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix) = 0;
	// Draws the control itself; origin is the screen position of the parent's top-left corner.
	virtual void render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin) = 0;
	// Not called by the walks; a debug view may.
	virtual void drawDebugBounds(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin);
	// The kind's own fields to and from an editing record.
	virtual void decodeData(DataEncoder const & encoder) = 0;
	virtual void encodeData(DataEncoder & encoder, CrcString const & domain) const = 0;
	// Writes the kind's own form, newest version (saveData writes "BDAT" after it).
	virtual void save(DataFileWriteInterface & writer) const = 0;
	// Warns about unknown labels and missing resources of the kind.
	virtual void validate(CrcString const & pageName, CrcString const & domain) const = 0;
	// Appends the images the kind uses.
	virtual void getImages(Images & images) const = 0;
	// A state control adds the UI state it defines.
	virtual void collectStates(States & states) const;
	// Kinds that change UI states add each state they name, with getPath().
	virtual void collectAffectedStates(AffectedStates & states) const;
	// False for kinds that draw their children and route input to them themselves.
	virtual bool childrenHandledByBase() const;
	virtual void resetScrolling();
	// Scales the kind's own pixel fields after a page resize.
	virtual void scale(float factorX, float factorY) = 0;

	CrcString const & getName() const;
	void setName(CrcString const & name);
	Children const & getChildren() const;
	// Empty for the root, or when the parent is gone.
	std::shared_ptr<UiControl> getParent() const;
	// Appends the child and makes self its parent; self must be this control's own pointer.
	static void addChild(std::shared_ptr<UiControl> const & self, std::shared_ptr<UiControl> const & child);

	int32 getOffsetX() const;
	int32 getOffsetY() const;
	void setOffset(int32 x, int32 y);
	int32 getWidth() const;
	int32 getHeight() const;
	void setSize(int32 width, int32 height);
	int getParentAnchorX() const;
	int getParentAnchorY() const;
	int getSelfAnchorX() const;
	int getSelfAnchorY() const;
	// Only the low four bits of each are kept.
	void setAnchors(int parentX, int parentY, int selfX, int selfY);
	int getScaleMode() const;
	void setScaleMode(int scaleMode);
	CrcString const & getRenderEvent() const;
	void setRenderEvent(CrcString const & renderEvent);
	std::shared_ptr<UiExpression::Boolean> const & getVisibility() const;
	void setVisibility(std::shared_ptr<UiExpression::Boolean> const & visibility);
	bool getStartNewRenderPass() const;
	void setStartNewRenderPass(bool startNewRenderPass);

	// Relative to the parent's top-left corner.
	IntRectangle getLocalRectangle() const;
	// Relative to the page's top-left corner.
	IntRectangle getPageRectangle() const;
	void getPagePosition(int32 & x, int32 & y) const;
	// Moves the control so that its box's top-left corner lies on the page point.
	void setPagePosition(int32 x, int32 y);
	// x0 <= x < x1 and y0 <= y < y1 of the page rectangle.
	bool containsPagePoint(int32 x, int32 y) const;
	// "Root/Inventory/Close".
	std::string getPath() const;
	// True without a visibility expression; asked afresh on every walk.
	bool isVisible(UiParameterInterface & parameterInterface, std::string const & suffix) const;
	void sendUiEvent(UiParameterInterface & parameterInterface, CrcString const & label, std::string const & suffix, float value) const;

	// The walks. Input: hidden controls (and their subtrees) see only events flagged for
	// hidden controls; the children, last to first, before the control itself.
	bool dispatchInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix);
	// Drawing: the control, then its children, then its render event.
	void renderTree(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin);
	void validateTree(CrcString const & pageName, CrcString const & domain) const;
	// Follows a page resize: x and y factors for modes 1 and 2, the density factor for mode 4.
	void rescaleTree(int inheritedMode, float factorX, float factorY, float densityFactor);
	void collectStatesTree(States & states) const;
	void collectAffectedStatesTree(AffectedStates & states) const;
	void resetScrollingTree();

	// The common block "BDAT" and the children inside it; self is this control's own pointer.
	static void loadData(DataFileReadInterface & reader, std::shared_ptr<UiControl> const & self);
	// The kind's form, then "BDAT" version "0006" with the children.
	void saveData(DataFileWriteInterface & writer) const;

	// t(value × factor): the float product truncated toward zero, held within int32.
	static int32 scaleValue(int32 value, float factor);

private:
	void loadVersion(DataFileReadInterface & reader, Tag version);
	// The parent while it lives, without taking a reference (the walks ask it often).
	UiControl const * findParent() const;

	CrcString m_name;
	uint16 m_anchors;
	int32 m_offsetX;
	int32 m_offsetY;
	int32 m_width;
	int32 m_height;
	CrcString m_renderEvent;
	std::weak_ptr<UiControl> m_parent;
	UiControl const * m_parentPointer;
	Children m_children;
	std::shared_ptr<UiExpression::Boolean> m_visibility;
	bool m_startNewRenderPass;
	uint8 m_scaleMode;
};

#endif
