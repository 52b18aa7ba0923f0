/*
 * Implements the control tree node: layout arithmetic from packed anchors, offsets and sizes, and
 * the recursive walks for input, drawing, validation, rescaling and state collection. It also
 * reads and writes the common "BDAT" block. Parents own children through shared pointers in
 * m_children, while each child points back through a weak pointer and a raw pointer, so upward
 * walks never keep a parent alive. The namespace helpers do geometry in 64 bits and clamp to int32
 * at each step. UiControlFactory::create calls loadData after reading the kind's form, and
 * loadData calls the factory again for each child, so loadVersion and saveData must keep the same
 * field order.
 */
#include "shared/userInterface/UiControl.h"

#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/expression/UiExpression_Boolean.h"
#include "shared/window/WindowEvent.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace UiControlNamespace
{
	// Debug menu section under which install registers the three flags below.
	char const * const cms_controlSection = "ClientEngine/UiControl";

	// "BDAT" wraps a version form. Inside it, the "DATA" chunk holds the common fields and an
	// optional "VEXP" form holds the visibility expression. Versions 0003 to 0006 are read; only
	// 0006 is written.
	Tag const cms_commonDataTag = makeTag("BDAT");
	Tag const cms_controlVersion0003 = makeTag("0003");
	Tag const cms_controlVersion0004 = makeTag("0004");
	Tag const cms_controlVersion0005 = makeTag("0005");
	Tag const cms_controlVersion0006 = makeTag("0006");
	Tag const cms_controlDataTag = makeTag("DATA");
	Tag const cms_visibilityTag = makeTag("VEXP");

	// Registered for the debug menus; nothing reads them.
	bool ms_debugVisibility = false;
	bool ms_logClickWithoutProcessing = false;
	bool ms_logEvents = false;

	// Exit-chain step added by install; unregisters the same three flags it registered.
	void removeControl()
	{
		DebugFlags::unregisterFlag(ms_debugVisibility);
		DebugFlags::unregisterFlag(ms_logClickWithoutProcessing);
		DebugFlags::unregisterFlag(ms_logEvents);
	}

	// Saturates instead of wrapping: 3000000000 becomes 2147483647 and -3000000000 becomes
	// -2147483648.
	int32 clampToInt32(int64 const value)
	{
		return static_cast<int32>(std::clamp<int64>(value, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
	}

	// The renderer's justification rules, in 64 bits and held within int32, so that sizes
	// and offsets read from a file cannot overflow.
	void getControlAnchorPoint(IntRectangle const & box, int const horizontal, int const vertical, int32 & x, int32 & y)
	{
		// Width and height are absolute values, so the centre is measured from x0 and y0 whichever
		// edge is larger. Example: x0 = 10, x1 = 50 gives width 40 and a centre of 30.
		int64 const width = std::llabs(static_cast<int64>(box.getX1()) - box.getX0());
		int64 const height = std::llabs(static_cast<int64>(box.getY1()) - box.getY0());
		// An anchor value other than 0, 1 or 2 yields coordinate 0, whereas placeControlBox treats
		// such values as begin.
		x = horizontal == UiControl::A_begin ? box.getX0() : horizontal == UiControl::A_center ? clampToInt32(box.getX0() + width / 2) : horizontal == UiControl::A_end ? box.getX1() : 0;
		y = vertical == UiControl::A_begin ? box.getY0() : vertical == UiControl::A_center ? clampToInt32(box.getY0() + height / 2) : vertical == UiControl::A_end ? box.getY1() : 0;
	}

	// Returns the box whose self-anchor point lies at (x, y). Example: x = 0, y = 0, 40 by 20,
	// both anchors centre gives x0 = -20, y0 = -10 and the box (-20, -10, 20, 10).
	IntRectangle placeControlBox(int64 const x, int64 const y, int64 const width, int64 const height, int const horizontal, int const vertical)
	{
		int64 const x0 = horizontal == UiControl::A_end ? x - width : horizontal == UiControl::A_center ? x - width / 2 : x;
		int64 const y0 = vertical == UiControl::A_end ? y - height : vertical == UiControl::A_center ? y - height / 2 : y;
		return IntRectangle(clampToInt32(x0), clampToInt32(y0), clampToInt32(x0 + width), clampToInt32(y0 + height));
	}

	// Shifts all four edges by the same amount, each clamped on its own, so a shift past the int32
	// edge can shrink the box.
	void moveRectangle(IntRectangle & rectangle, int64 const dx, int64 const dy)
	{
		rectangle = IntRectangle(clampToInt32(rectangle.getX0() + dx), clampToInt32(rectangle.getY0() + dy), clampToInt32(rectangle.getX1() + dx), clampToInt32(rectangle.getY1() + dy));
	}
}

using namespace UiControlNamespace;

// ======================================================================

void UiControl::install()
{
	DebugFlags::registerFlag(ms_debugVisibility, cms_controlSection, "debugVisibility");
	DebugFlags::registerFlag(ms_logClickWithoutProcessing, cms_controlSection, "logClickWithoutProcessing");
	DebugFlags::registerFlag(ms_logEvents, cms_controlSection, "logEvents");
	ExitChain::add(removeControl, "UiControl");
}

// The defaults are a 10 by 10 box at offset 0 with all four anchors 0 (begin), so a new control
// sits at its parent's top-left corner; inherit makes rescaleTree use the parent's resolved mode.
UiControl::UiControl(char const * const className) :
	m_name(className),
	m_anchors(0),
	m_offsetX(0),
	m_offsetY(0),
	m_width(10),
	m_height(10),
	m_renderEvent(),
	m_parent(),
	m_parentPointer(nullptr),
	m_children(),
	m_visibility(),
	m_startNewRenderPass(false),
	m_scaleMode(SM_inherit)
{
}

UiControl::UiControl() :
	UiControl("")
{
	// Because the root's own mode overrides whatever rescaleTree is passed, the root and every
	// inheriting descendant stretch.
	m_scaleMode = SM_stretch;
}

UiControl::~UiControl() = default;

void UiControl::sizeToImage()
{
}

// Returns the first match in depth-first order, so among duplicate names an earlier child or
// anything in its subtree wins over later siblings; empty when nothing matches.
std::shared_ptr<UiControl> UiControl::findControl(CrcString const & name) const
{
	for (std::shared_ptr<UiControl> const & child : m_children)
	{
		if (child->getName() == name)
			return child;
		if (std::shared_ptr<UiControl> found = child->findControl(name))
			return found;
	}
	return std::shared_ptr<UiControl>();
}

void UiControl::drawDebugBounds(UiRenderer &, UiParameterInterface &, std::string const &, Vector2d const &)
{
}

void UiControl::collectStates(States &) const
{
}

void UiControl::collectAffectedStates(AffectedStates &) const
{
}

// Only dispatchInput and renderTree consult this; validateTree, rescaleTree, the collect walks and
// resetScrollingTree recurse into m_children regardless.
bool UiControl::childrenHandledByBase() const
{
	return true;
}

void UiControl::resetScrolling()
{
}

// ----------------------------------------------------------------------

CrcString const & UiControl::getName() const
{
	return m_name;
}

void UiControl::setName(CrcString const & name)
{
	m_name = name;
}

UiControl::Children const & UiControl::getChildren() const
{
	return m_children;
}

std::shared_ptr<UiControl> UiControl::getParent() const
{
	return m_parent.lock();
}

// m_parentPointer is read only after the weak pointer confirms the parent still lives, which keeps
// the raw pointer from being used after the parent is destroyed.
UiControl const * UiControl::findParent() const
{
	return m_parent.expired() ? nullptr : m_parentPointer;
}

void UiControl::addChild(std::shared_ptr<UiControl> const & self, std::shared_ptr<UiControl> const & child)
{
	// Sets both parent links before listing the child, so the raw pointer always matches the weak
	// pointer's target; the child is not taken out of any earlier parent's list.
	FATAL(!self || !child, ("UiControl::addChild: null control"));
	child->m_parent = self;
	child->m_parentPointer = self.get();
	self->m_children.push_back(child);
}

int32 UiControl::getOffsetX() const
{
	return m_offsetX;
}

int32 UiControl::getOffsetY() const
{
	return m_offsetY;
}

void UiControl::setOffset(int32 const x, int32 const y)
{
	m_offsetX = x;
	m_offsetY = y;
}

int32 UiControl::getWidth() const
{
	return m_width;
}

int32 UiControl::getHeight() const
{
	return m_height;
}

void UiControl::setSize(int32 const width, int32 const height)
{
	m_width = width;
	m_height = height;
}

int UiControl::getParentAnchorX() const
{
	// Layout of m_anchors: bits 0-3 parent X, 4-7 parent Y, 8-11 self X, 12-15 self Y.
	return m_anchors & 0xf;
}

int UiControl::getParentAnchorY() const
{
	return (m_anchors >> 4) & 0xf;
}

int UiControl::getSelfAnchorX() const
{
	return (m_anchors >> 8) & 0xf;
}

int UiControl::getSelfAnchorY() const
{
	return (m_anchors >> 12) & 0xf;
}

void UiControl::setAnchors(int const parentX, int const parentY, int const selfX, int const selfY)
{
	// Example: setAnchors(1, 2, 0, 1) packs to 0x1021; a value of 17 keeps only 1.
	m_anchors = static_cast<uint16>((parentX & 0xf) | ((parentY & 0xf) << 4) | ((selfX & 0xf) << 8) | ((selfY & 0xf) << 12));
}

int UiControl::getScaleMode() const
{
	return m_scaleMode;
}

void UiControl::setScaleMode(int const scaleMode)
{
	// Values above 15 lose their high bits: 17 becomes 1, stretch.
	m_scaleMode = static_cast<uint8>(scaleMode & 0xf);
}

CrcString const & UiControl::getRenderEvent() const
{
	return m_renderEvent;
}

void UiControl::setRenderEvent(CrcString const & renderEvent)
{
	m_renderEvent = renderEvent;
}

std::shared_ptr<UiExpression::Boolean> const & UiControl::getVisibility() const
{
	return m_visibility;
}

void UiControl::setVisibility(std::shared_ptr<UiExpression::Boolean> const & visibility)
{
	m_visibility = visibility;
}

bool UiControl::getStartNewRenderPass() const
{
	return m_startNewRenderPass;
}

void UiControl::setStartNewRenderPass(bool const startNewRenderPass)
{
	m_startNewRenderPass = startNewRenderPass;
}

// ----------------------------------------------------------------------

IntRectangle UiControl::getLocalRectangle() const
{
	UiControl const * const parent = findParent();
	// A root has no parent box, so it anchors against its own size, as if it were its own parent.
	IntRectangle const parentBox = parent ? IntRectangle(0, 0, parent->m_width, parent->m_height) : IntRectangle(0, 0, m_width, m_height);
	int32 anchorX = 0;
	int32 anchorY = 0;
	getControlAnchorPoint(parentBox, getParentAnchorX(), getParentAnchorY(), anchorX, anchorY);
	// Example: a 200 by 100 parent with parent anchors centre gives anchor (100, 50); a 40 by 20
	// child at offset 0 with self anchors centre is placed at (-20, -10, 20, 10) and moved to (80,
	// 40, 120, 60).
	IntRectangle rectangle = placeControlBox(m_offsetX, m_offsetY, m_width, m_height, getSelfAnchorX(), getSelfAnchorY());
	moveRectangle(rectangle, anchorX, anchorY);
	return rectangle;
}

IntRectangle UiControl::getPageRectangle() const
{
	IntRectangle rectangle = getLocalRectangle();
	// Each ancestor's local top-left is added in turn, the root's included; the walk stops at the
	// first control without a live parent.
	for (UiControl const * ancestor = findParent(); ancestor; ancestor = ancestor->findParent())
	{
		IntRectangle const ancestorRectangle = ancestor->getLocalRectangle();
		moveRectangle(rectangle, ancestorRectangle.getX0(), ancestorRectangle.getY0());
	}
	return rectangle;
}

void UiControl::getPagePosition(int32 & x, int32 & y) const
{
	IntRectangle const rectangle = getPageRectangle();
	x = rectangle.getX0();
	y = rectangle.getY0();
}

void UiControl::setPagePosition(int32 const x, int32 const y)
{
	// Inverts the layout: subtract the parent's page anchor point from the page point to place the
	// box, then store that box's self-anchor point as the offset. Example: parent at page (0, 0,
	// 200, 100) with centre anchors gives (100, 50); point (80, 40) with a 40 by 20 box and self
	// anchors centre gives box (-20, -10, 20, 10) and offset (0, 0).
	std::shared_ptr<UiControl> const parent = getParent();
	IntRectangle const parentBox = parent ? parent->getPageRectangle() : IntRectangle(0, 0, m_width, m_height);
	int32 anchorX = 0;
	int32 anchorY = 0;
	getControlAnchorPoint(parentBox, getParentAnchorX(), getParentAnchorY(), anchorX, anchorY);
	int64 const x0 = static_cast<int64>(x) - anchorX;
	int64 const y0 = static_cast<int64>(y) - anchorY;
	IntRectangle const box(clampToInt32(x0), clampToInt32(y0), clampToInt32(x0 + m_width), clampToInt32(y0 + m_height));
	getControlAnchorPoint(box, getSelfAnchorX(), getSelfAnchorY(), m_offsetX, m_offsetY);
}

bool UiControl::containsPagePoint(int32 const x, int32 const y) const
{
	IntRectangle const rectangle = getPageRectangle();
	return rectangle.getX0() <= x && x < rectangle.getX1() && rectangle.getY0() <= y && y < rectangle.getY1();
}

std::string UiControl::getPath() const
{
	std::string path(m_name.getString());
	// Each step locks the parent, so a control whose parent is gone gets a path of just its own
	// name.
	for (std::shared_ptr<UiControl> ancestor = getParent(); ancestor; ancestor = ancestor->getParent())
		path = std::string(ancestor->m_name.getString()) + "/" + path;
	return path;
}

bool UiControl::isVisible(UiParameterInterface & parameterInterface, std::string const & suffix) const
{
	return !m_visibility || m_visibility->evaluate(parameterInterface, suffix);
}

void UiControl::sendUiEvent(UiParameterInterface & parameterInterface, CrcString const & label, std::string const & suffix, float const value) const
{
	parameterInterface.processUiEventWithSuffix(label, suffix, value);
}

// ----------------------------------------------------------------------

bool UiControl::dispatchInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix)
{
	// Only the game's list scroll requests reach controls inside hidden ones.
	if (!event.flag && !isVisible(parameterInterface, suffix))
		return false;

	// Children are tried before processInput, so the nested controls drawn over this one get the
	// first claim on the event.
	if (childrenHandledByBase() && !m_children.empty())
	{
		// A child may change the tree while it handles the event: walk a copy.
		Children const children(m_children);
		// Reverse order matches drawing: the last child is drawn on top, so it is offered the
		// event first, and the first true ends the walk for its siblings and this control.
		for (auto child = children.rbegin(); child != children.rend(); ++child)
			if ((*child)->dispatchInput(event, parameterInterface, suffix))
				return true;
	}

	return processInput(event, parameterInterface, suffix);
}

void UiControl::renderTree(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin)
{
	// A hidden control skips its whole subtree and its render event.
	if (!isVisible(parameterInterface, suffix))
		return;

	// The pass starts before this control draws, so this control and everything after it in the
	// walk fall into the new pass.
	if (m_startNewRenderPass)
		renderer.startPass();

	render(renderer, parameterInterface, suffix, origin);

	if (childrenHandledByBase() && !m_children.empty())
	{
		IntRectangle const local = getLocalRectangle();
		// Children receive this control's screen top-left corner. Example: origin (10, 0) and a
		// local box starting at (80, 40) give the children origin (90, 40).
		Vector2d const childOrigin(origin.x + static_cast<float>(local.getX0()), origin.y + static_cast<float>(local.getY0()));
		for (std::shared_ptr<UiControl> const & child : m_children)
			child->renderTree(renderer, parameterInterface, suffix, childOrigin);
	}

	// Reported after the children draw. The origin is clamped to plus or minus 2e9 before
	// conversion, so the float-to-integer step stays in range.
	if (!m_renderEvent.isEmpty())
	{
		IntRectangle rectangle = getPageRectangle();
		moveRectangle(rectangle, static_cast<int64>(std::trunc(std::clamp(origin.x, -2.0e9f, 2.0e9f))), static_cast<int64>(std::trunc(std::clamp(origin.y, -2.0e9f, 2.0e9f))));
		parameterInterface.processUiRenderEvent(m_renderEvent, rectangle);
	}
}

void UiControl::validateTree(CrcString const & pageName, CrcString const & domain) const
{
	// Order: the visibility expression, the kind's own checks, the children, then this control's
	// render event, which is only warned about when the domain does not list it.
	if (m_visibility)
		m_visibility->validate(pageName, domain, getPath());

	validate(pageName, domain);

	for (std::shared_ptr<UiControl> const & child : m_children)
		child->validateTree(pageName, domain);

	if (!m_renderEvent.isEmpty())
	{
		UiParameterTable::Labels const events = UiParameterTable::getEvents(domain);
		WARNING(std::find(events.begin(), events.end(), m_renderEvent) == events.end(), ("UiControl::validate(%s): '%s' uses unknown render event '%s'", pageName.getString(), getPath().c_str(), m_renderEvent.getString()));
	}
}

int32 UiControl::scaleValue(int32 const value, float const factor)
{
	float const product = static_cast<float>(value) * factor;
	// Truncation toward zero; a product outside int32 (or not a number) is held at the edge.
	if (std::isnan(product))
		return 0;
	// 2147483648.0f is 2^31; int32 max converted to float rounds up to it, so the >= test catches
	// it. Example: 7 × 1.5 = 10.5 gives 10, and -7 × 1.5 gives -10.
	if (product >= 2147483648.0f)
		return std::numeric_limits<int32>::max();
	if (product <= -2147483648.0f)
		return std::numeric_limits<int32>::min();
	return static_cast<int32>(product);
}

void UiControl::rescaleTree(int const inheritedMode, float const factorX, float const factorY, float const densityFactor)
{
	// The resolved mode is what the children inherit: none here passes none to inheriting
	// descendants, and inherit on both sides falls to the default case and scales nothing.
	// Example: mode 2 with factorY 2 turns a 40 by 20 box at offset (5, 5) into 80 by 40 at (10,
	// 10).
	int const mode = m_scaleMode != SM_inherit ? m_scaleMode : inheritedMode;
	switch (mode)
	{
	case SM_stretch:
		m_offsetX = scaleValue(m_offsetX, factorX);
		m_offsetY = scaleValue(m_offsetY, factorY);
		m_width = scaleValue(m_width, factorX);
		m_height = scaleValue(m_height, factorY);
		scale(factorX, factorY);
		break;
	case SM_uniformByHeight:
	case SM_uniformByDensity:
		{
			float const factor = mode == SM_uniformByHeight ? factorY : densityFactor;
			m_offsetX = scaleValue(m_offsetX, factor);
			m_offsetY = scaleValue(m_offsetY, factor);
			m_width = scaleValue(m_width, factor);
			m_height = scaleValue(m_height, factor);
			scale(factor, factor);
		}
		break;
	default:
		break;
	}

	// Children are visited in every mode, none included, so a child with its own mode still scales
	// beneath an unscaled parent.
	for (std::shared_ptr<UiControl> const & child : m_children)
		child->rescaleTree(mode, factorX, factorY, densityFactor);
}

void UiControl::collectStatesTree(States & states) const
{
	// States is a set, so a state named by several controls appears once.
	collectStates(states);
	for (std::shared_ptr<UiControl> const & child : m_children)
		child->collectStatesTree(states);
}

void UiControl::collectAffectedStatesTree(AffectedStates & states) const
{
	// AffectedStates is a vector, so each control naming a state adds its own entry with its own
	// path.
	collectAffectedStates(states);
	for (std::shared_ptr<UiControl> const & child : m_children)
		child->collectAffectedStatesTree(states);
}

void UiControl::resetScrollingTree()
{
	resetScrolling();
	for (std::shared_ptr<UiControl> const & child : m_children)
		child->resetScrollingTree();
}

// ----------------------------------------------------------------------

void UiControl::loadData(DataFileReadInterface & reader, std::shared_ptr<UiControl> const & self)
{
	// When enterForm reports no "BDAT" form, the control keeps its constructor defaults and gets
	// no children.
	if (!reader.enterForm(cms_commonDataTag, true))
		return;

	Tag const version = reader.getCurrentTag();
	// An unknown version is reported, but reading goes on, and loadVersion parses it like 0005.
	if (version != cms_controlVersion0003 && version != cms_controlVersion0004 && version != cms_controlVersion0005 && version != cms_controlVersion0006)
		DataFileUtilities::reportUnknownVersionTag(reader);

	reader.enterForm(version);
	self->loadVersion(reader, version);
	// The factory reads each child's kind form and then recurses into this function, so the tree
	// is read depth first and the factory's nesting limit bounds the recursion; reading stops at
	// the end of the version form.
	while (!reader.isAtEndOfForm())
		addChild(self, UiControlFactory::create(reader));
	// Two exits, in order: the version form, then "BDAT".
	reader.exitForm();
	reader.exitForm();
}

void UiControl::loadVersion(DataFileReadInterface & reader, Tag const version)
{
	// Fields by version: 0003 has no parent anchors and no scale mode, so it gets inherit; 0003
	// and 0004 store visibility as a label plus an invert flag; 0005 onward use a "VEXP" form;
	// only 0006 stores the render event.
	bool const hasParentAnchors = version != cms_controlVersion0003;
	bool const labelVisibility = version == cms_controlVersion0003 || version == cms_controlVersion0004;

	// The read order within "DATA" must match saveData's write order field for field.
	reader.enterChunk(cms_controlDataTag);
	reader.readString(m_name);
	m_offsetX = reader.readInt32();
	m_offsetY = reader.readInt32();
	m_width = reader.readInt32();
	m_height = reader.readInt32();
	if (version == cms_controlVersion0006)
		reader.readString(m_renderEvent);
	int parentX = 0;
	int parentY = 0;
	if (hasParentAnchors)
	{
		parentX = reader.readUint8();
		parentY = reader.readUint8();
	}
	int const selfX = reader.readUint8();
	int const selfY = reader.readUint8();
	setAnchors(parentX, parentY, selfX, selfY);
	setScaleMode(hasParentAnchors ? static_cast<int>(reader.readUint8()) : static_cast<int>(SM_inherit));
	if (labelVisibility)
	{
		CrcString label;
		reader.readString(label);
		bool const invert = reader.readBool();
		m_visibility = UiExpression::Boolean::createFromLabel(label, invert);
	}
	m_startNewRenderPass = reader.readBool();
	reader.exitChunk();

	// The "VEXP" form is optional; without it m_visibility stays empty on a fresh control, which
	// isVisible treats as visible.
	if (!labelVisibility && reader.enterForm(cms_visibilityTag, true))
	{
		m_visibility = UiExpression::Boolean::create(reader);
		reader.exitForm();
	}
}

void UiControl::saveData(DataFileWriteInterface & writer) const
{
	// The kind's own form comes first because UiControlFactory::create reads it before calling
	// loadData.
	save(writer);

	writer.insertForm(cms_commonDataTag);
	writer.insertForm(cms_controlVersion0006);
	writer.insertChunk(cms_controlDataTag);
	writer.writeString(m_name, "Name");
	writer.writeInt32(m_offsetX, "Offset X");
	writer.writeInt32(m_offsetY, "Offset Y");
	writer.writeInt32(m_width, "Width");
	writer.writeInt32(m_height, "Height");
	writer.writeString(m_renderEvent, "Render Event");
	// Anchors and scale mode are written as separate bytes although held packed; loading repacks
	// them through setAnchors and setScaleMode.
	writer.writeUint8(static_cast<uint8>(getParentAnchorX()), "Parent Anchor X");
	writer.writeUint8(static_cast<uint8>(getParentAnchorY()), "Parent Anchor Y");
	writer.writeUint8(static_cast<uint8>(getSelfAnchorX()), "Self Anchor X");
	writer.writeUint8(static_cast<uint8>(getSelfAnchorY()), "Self Anchor Y");
	writer.writeUint8(m_scaleMode, "Scale Mode");
	writer.writeBool(m_startNewRenderPass, "Start New Render Pass");
	writer.exitChunk();

	// No "VEXP" form is written for a control without an expression, and loadVersion treats its
	// absence the same way.
	if (m_visibility)
	{
		writer.insertForm(cms_visibilityTag);
		m_visibility->save(writer);
		writer.exitForm();
	}

	// Children go inside the version form after the chunk and the visibility form, where loadData
	// reads them until the form ends.
	for (std::shared_ptr<UiControl> const & child : m_children)
		child->saveData(writer);

	writer.exitForm();
	writer.exitForm();
}
