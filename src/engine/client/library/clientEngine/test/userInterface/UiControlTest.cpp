/*
 * Tests the placement, search, input, drawing and rescaling rules of UiControl trees. They use
 * plain folder and boundary controls and a probe that appends each input and draw call it receives
 * to one shared string list. Each test builds a small tree under the fixture's 200 x 100 root with
 * addProbe or addChild, then dispatches touches or renders the tree and compares the log, so the
 * order of entries is the order in which the walk visited controls. The logging interface appends
 * render events to that same list, which shows where in the walk each event fires.
 */
#include "shared/userInterface/BoundaryUiControl.h"
#include "shared/userInterface/FolderUiControl.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/expression/UiExpression_Boolean.h"
#include "shared/window/WindowEvent.h"

#include "clientTestSupport/UiPageTestKit.h"

#include <gtest/gtest.h>

#include <limits>

using namespace UiPageTestKit;

namespace UiControlTestNamespace
{
	// Entries in visit order; tests compare whole vectors, so both the order and the count of
	// entries matter.
	typedef std::vector<std::string> Log;

	// A container that notes what reaches it; it takes the touches inside it when told to.
	class ProbeControl : public BoundaryUiControl
	{
	public:
		// takesTouches decides whether processInput can ever claim an event; probes built with
		// false only log and pass everything on.
		ProbeControl(char const * const name, Log & log, bool const takesTouches) :
			BoundaryUiControl(),
			m_log(log),
			m_takesTouches(takesTouches)
		{
			setName(CrcString(name));
		}

		bool processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix) override
		{
			m_log.push_back(std::string("input ") + getName().getString());
			// Claims only a touch beginning that hitTest places inside the control; any other
			// kind, or a touch outside, is declined so the walk goes on to the next control.
			return m_takesTouches && event.kind == WindowEvent::K_touchBegan && hitTest(event.x, event.y, parameterInterface, suffix);
		}

		void render(UiRenderer &, UiParameterInterface &, std::string const &, Vector2d const & origin) override
		{
			// Logs the origin handed in, not the control's own corner, so the entry shows the
			// frame its parent drew it in; the render event test relies on this to tell a panel's
			// origin from its children's.
			m_log.push_back(std::string("draw ") + getName().getString() + " " + std::to_string(static_cast<int>(origin.x)) + "," + std::to_string(static_cast<int>(origin.y)));
		}

	private:
		Log & m_log;
		bool const m_takesTouches;
	};

	// Render events go into the same log as the drawing.
	class LoggingInterface : public RecordingParameterInterface
	{
	public:
		explicit LoggingInterface(Log & log) : m_log(log) {}

		void processUiRenderEvent(CrcString const & label, IntRectangle const & rectangle) override
		{
			// The base call still records the event, so a test can check both the log and
			// renderEvents.
			RecordingParameterInterface::processUiRenderEvent(label, rectangle);
			m_log.push_back(std::string("event ") + label.getString());
		}

	private:
		Log & m_log;
	};

	// Offset and size are set before the child is attached; the probe is returned so tests can
	// nest further probes under it.
	std::shared_ptr<ProbeControl> addProbe(std::shared_ptr<UiControl> const & parent, char const * const name, Log & log, bool const takesTouches, int32 const x, int32 const y, int32 const width, int32 const height)
	{
		std::shared_ptr<ProbeControl> const probe = std::make_shared<ProbeControl>(name, log, takesTouches);
		probe->setOffset(x, y);
		probe->setSize(width, height);
		UiControl::addChild(parent, probe);
		return probe;
	}

	WindowEvent touch(int32 const x, int32 const y)
	{
		WindowEvent event;
		event.kind = WindowEvent::K_touchBegan;
		event.x = x;
		event.y = y;
		return event;
	}

	class UiControlTest : public UiPageFixture
	{
	protected:
		// The top of each tree; it is not a probe, so it never appears in the log.
		std::shared_ptr<UiControl> const root = std::make_shared<BoundaryUiControl>(200, 100);
		Log log;
		// Tests that want render events in the log pass logging; the others pass the fixture's
		// parameters.
		LoggingInterface logging{log};
	};
}

using namespace UiControlTestNamespace;

TEST_F(UiControlTest, anchorsPlaceTheControlInsideItsParent)
{
	struct Row
	{
		int parentX, parentY, selfX, selfY;
		IntRectangle expected;
	};
	// A 20 x 10 control at offset (5, 6) in a 200 x 100 parent at page (30, 40).
	Row const rows[] = {
		{0, 0, 0, 0, IntRectangle(35, 46, 55, 56)},
		{1, 1, 0, 0, IntRectangle(135, 96, 155, 106)},
		{2, 2, 0, 0, IntRectangle(235, 146, 255, 156)},
		{1, 1, 1, 1, IntRectangle(125, 91, 145, 101)},
		{2, 2, 2, 2, IntRectangle(215, 136, 235, 146)},
		{2, 0, 1, 2, IntRectangle(225, 36, 245, 46)},
		// Anchors beyond 2: the parent's point falls on its box's 0, the control's own on its top-left.
		{3, 3, 0, 0, IntRectangle(35, 46, 55, 56)},
		{0, 0, 3, 3, IntRectangle(35, 46, 55, 56)},
		{3, 1, 3, 1, IntRectangle(35, 91, 55, 101)},
	};
	std::shared_ptr<UiControl> const parent = std::make_shared<FolderUiControl>();
	parent->setOffset(30, 40);
	parent->setSize(200, 100);
	std::shared_ptr<UiControl> const page = std::make_shared<BoundaryUiControl>(480, 320);
	UiControl::addChild(page, parent);
	std::shared_ptr<UiControl> const control = std::make_shared<FolderUiControl>();
	control->setOffset(5, 6);
	control->setSize(20, 10);
	UiControl::addChild(parent, control);

	for (Row const & row : rows)
	{
		control->setAnchors(row.parentX, row.parentY, row.selfX, row.selfY);
		// Worked row {2, 0, 1, 2}: x is 30 + 200 (the parent's right edge) + 5 - 10 (half the
		// width) = 225, and y is 40 + 0 + 6 - 10 (the full height) = 36.
		EXPECT_EQ(row.expected, control->getPageRectangle()) << row.parentX << row.parentY << row.selfX << row.selfY;
		int32 x = 0;
		int32 y = 0;
		control->getPagePosition(x, y);
		EXPECT_EQ(row.expected.getX0(), x);
		// The rectangle is half-open: its top-left corner is inside, while points on the right or
		// bottom edge are outside.
		EXPECT_TRUE(control->containsPagePoint(row.expected.getX0(), row.expected.getY0()));
		EXPECT_FALSE(control->containsPagePoint(row.expected.getX1(), row.expected.getY0()));
		EXPECT_FALSE(control->containsPagePoint(row.expected.getX0(), row.expected.getY1()));
	}

	// setPagePosition puts the top-left corner on the point, whatever the anchors 0 to 2.
	for (int anchors = 0; anchors < 81; ++anchors)
	{
		// The index read as four base-3 digits covers every combination of anchors 0 to 2 exactly
		// once; for example 47 gives (2, 0, 2, 1).
		control->setAnchors(anchors % 3, anchors / 3 % 3, anchors / 9 % 3, anchors / 27 % 3);
		control->setPagePosition(37, 141);
		int32 x = 0;
		int32 y = 0;
		control->getPagePosition(x, y);
		EXPECT_EQ(37, x) << anchors;
		EXPECT_EQ(141, y) << anchors;
	}
}

TEST_F(UiControlTest, aControlWithoutParentOrWithAParentGoneUsesItsOwnBox)
{
	std::shared_ptr<UiControl> const control = std::make_shared<FolderUiControl>();
	control->setSize(20, 10);
	control->setAnchors(2, 2, 0, 0);
	// With no parent the control anchors against its own size: the (2, 2) parent anchor lands on
	// (20, 10), so the box runs from there to (40, 20).
	EXPECT_EQ(IntRectangle(20, 10, 40, 20), control->getLocalRectangle());
	{
		std::shared_ptr<UiControl> const parent = std::make_shared<FolderUiControl>();
		parent->setSize(200, 100);
		UiControl::addChild(parent, control);
		// Inside a 200 x 100 parent the same anchor lands on (200, 100).
		EXPECT_EQ(IntRectangle(200, 100, 220, 110), control->getLocalRectangle());
	}
	// When the scope drops the only shared pointer to the parent, getParent yields nothing, so the
	// child does not keep its parent alive, and placement falls back to its own box.
	EXPECT_FALSE(control->getParent());
	EXPECT_EQ(IntRectangle(20, 10, 40, 20), control->getLocalRectangle());
}

TEST_F(UiControlTest, geometryFromExtremeFieldsStaysWithinInt32)
{
	std::shared_ptr<UiControl> const control = std::make_shared<FolderUiControl>();
	UiControl::addChild(root, control);
	control->setOffset(std::numeric_limits<int32>::max(), std::numeric_limits<int32>::min());
	control->setSize(std::numeric_limits<int32>::max(), std::numeric_limits<int32>::max());
	control->setAnchors(2, 2, 1, 2);
	// Offsets and sizes at the int32 limits must not wrap: the box stays ordered, stays near the
	// bottom of the range in y and does not reach the page origin.
	IntRectangle const rectangle = control->getPageRectangle();
	EXPECT_LE(rectangle.getX0(), rectangle.getX1());
	EXPECT_LT(rectangle.getY0(), std::numeric_limits<int32>::min() + 200);
	EXPECT_FALSE(control->containsPagePoint(0, 0));
}

TEST_F(UiControlTest, findControlSearchesDepthFirstAndNeverTheControlItself)
{
	std::shared_ptr<ProbeControl> const a = addProbe(root, "A", log, false, 0, 0, 10, 10);
	std::shared_ptr<ProbeControl> const deep = addProbe(a, "Twin", log, false, 0, 0, 10, 10);
	std::shared_ptr<ProbeControl> const later = addProbe(root, "Twin", log, false, 0, 0, 10, 10);
	std::shared_ptr<ProbeControl> const self = addProbe(later, "Twin", log, false, 0, 0, 10, 10);

	// The search is depth-first: the Twin under A is found before the later sibling named Twin,
	// even though that sibling sits nearer the root.
	EXPECT_EQ(deep, root->findControl(CrcString("Twin")));
	EXPECT_EQ(self, later->findControl(CrcString("Twin")));
	// A control never matches itself, so self finds nothing, and root cannot find its own name
	// Root either.
	EXPECT_FALSE(self->findControl(CrcString("Twin")));
	EXPECT_FALSE(root->findControl(CrcString("Root")));
	// The path joins the names from the root down with slashes.
	EXPECT_EQ("Root/A/Twin", deep->getPath());
}

TEST_F(UiControlTest, theLaterOfTwoOverlappingSiblingsGetsATouchFirst)
{
	std::shared_ptr<ProbeControl> const parent = addProbe(root, "Parent", log, true, 0, 0, 200, 100);
	addProbe(parent, "Earlier", log, true, 10, 10, 50, 50);
	std::shared_ptr<ProbeControl> const later = addProbe(parent, "Later", log, true, 30, 30, 50, 50);

	// Later siblings are offered a touch first; Later covers (40, 40) and claims it, so neither
	// Earlier nor Parent is asked.
	EXPECT_TRUE(root->dispatchInput(touch(40, 40), parameters, std::string()));
	EXPECT_EQ(Log({"input Later"}), log);

	// Only the earlier one covers (15, 15): the later one declines first.
	log.clear();
	EXPECT_TRUE(root->dispatchInput(touch(15, 15), parameters, std::string()));
	EXPECT_EQ(Log({"input Later", "input Earlier"}), log);

	// Neither covers (150, 90): the parent sees it only after both declined.
	log.clear();
	// Parent is offered last and claims the touch because it covers the whole 200 x 100 area.
	EXPECT_TRUE(root->dispatchInput(touch(150, 90), parameters, std::string()));
	EXPECT_EQ(Log({"input Later", "input Earlier", "input Parent"}), log);
}

// A control that changes its parent's children while it handles a touch (a page that opens a
// panel beside the button pressed): the walk goes on over the children as they were when the
// touch arrived, and those added are offered the next one.
TEST_F(UiControlTest, aControlThatAddsSiblingsWhileHandlingATouchLeavesTheWalkWhole)
{
	class GrowingControl : public ProbeControl
	{
	public:
		GrowingControl(Log & log, std::shared_ptr<UiControl> const & parent) :
			ProbeControl("Grower", log, false),
			m_log(log),
			m_parent(parent)
		{
		}

		// Adds 64 siblings to its own parent before answering, so the parent's child list grows in
		// the middle of the walk that is offering it this touch.
		bool processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix) override
		{
			// Enough siblings that the parent's list moves in memory.
			std::shared_ptr<UiControl> const parent = m_parent.lock();
			for (int i = 0; i < 64; ++i)
				addProbe(parent, "Added", m_log, false, 0, 0, 10, 10);
			return ProbeControl::processInput(event, parameterInterface, suffix);
		}

	private:
		Log & m_log;
		// The parent holds the control: a shared pointer back would keep both alive.
		std::weak_ptr<UiControl> const m_parent;
	};

	std::shared_ptr<ProbeControl> const parent = addProbe(root, "Parent", log, false, 0, 0, 200, 100);
	addProbe(parent, "First", log, false, 0, 0, 200, 100);
	std::shared_ptr<GrowingControl> const grower = std::make_shared<GrowingControl>(log, parent);
	grower->setSize(200, 100);
	UiControl::addChild(parent, grower);

	// No probe takes the touch, since every one here was built with takesTouches false. The log
	// shows the walk went on to First and Parent from the list as it was, and none of the 64 added
	// probes was offered the touch.
	EXPECT_FALSE(root->dispatchInput(touch(40, 40), parameters, std::string()));
	EXPECT_EQ(Log({"input Grower", "input First", "input Parent"}), log);
	// Two children before the touch plus the 64 added during it.
	EXPECT_EQ(parent->getChildren().size(), 66u);
}

TEST_F(UiControlTest, hiddenControlsNeitherDrawNorTakeTouchesButScrollRequestsReachThem)
{
	std::shared_ptr<ProbeControl> const hidden = addProbe(root, "Hidden", log, true, 0, 0, 100, 100);
	// The visibility is the plain label, not its negation, so the control shows only while
	// test|shown answers true.
	hidden->setVisibility(UiExpression::Boolean::createFromLabel(CrcString("test|shown"), false));
	hidden->setRenderEvent(CrcString("test|drawn"));
	std::shared_ptr<ProbeControl> const inner = addProbe(hidden, "Inner", log, true, 0, 0, 100, 100);
	inner->setRenderEvent(CrcString("test|innerDrawn"));
	logging.booleans["test|shown"] = false;

	EXPECT_FALSE(root->dispatchInput(touch(5, 5), logging, std::string()));
	UiRenderer renderer;
	root->renderTree(renderer, logging, std::string(), Vector2d());
	// Nothing is logged: no input, no draw and no render event, either for the hidden control or
	// for the child inside it.
	EXPECT_TRUE(log.empty());

	WindowEvent scroll;
	scroll.kind = WindowEvent::K_userInterfaceNotification;
	scroll.flag = true;
	// A notification with the flag set still passes through hidden controls, child before parent;
	// no probe claims it, so the dispatch returns false.
	EXPECT_FALSE(root->dispatchInput(scroll, logging, std::string()));
	EXPECT_EQ(Log({"input Inner", "input Hidden"}), log);

	// Shown again, both draw and take the touch.
	log.clear();
	logging.booleans["test|shown"] = true;
	// Inner is the deeper control covering (5, 5), so it claims the touch and Hidden is never
	// asked.
	EXPECT_TRUE(root->dispatchInput(touch(5, 5), logging, std::string()));
	EXPECT_EQ(Log({"input Inner"}), log);
}

TEST_F(UiControlTest, aRenderEventFiresOncePerFrameAfterTheChildren)
{
	std::shared_ptr<ProbeControl> const panel = addProbe(root, "Panel", log, false, 10, 20, 100, 50);
	panel->setRenderEvent(CrcString("test|panelDrawn"));
	addProbe(panel, "First", log, false, 1, 2, 10, 10);
	addProbe(panel, "Second", log, false, 3, 4, 10, 10);
	UiRenderer renderer;

	// Two renders of one tree show that the event is neither skipped nor doubled from one frame to
	// the next.
	for (int frame = 0; frame < 2; ++frame)
		root->renderTree(renderer, logging, std::string(), Vector2d(100.0f, 200.0f));

	// Panel logs the origin it was handed; its children get that origin moved by Panel's offset
	// (10, 20), and the render event comes after both children.
	Log const frameLog{"draw Panel 100,200", "draw First 110,220", "draw Second 110,220", "event test|panelDrawn"};
	Log twoFrames(frameLog);
	twoFrames.insert(twoFrames.end(), frameLog.begin(), frameLog.end());
	EXPECT_EQ(twoFrames, log);
	// The page rectangle moved by the origin.
	ASSERT_EQ(2u, logging.renderEvents.size());
	// Panel's page rectangle, (10, 20) to (110, 70), is moved by the origin (100, 200) to (110,
	// 220) to (210, 270).
	EXPECT_EQ(110, logging.renderEvents[0].x0);
	EXPECT_EQ(220, logging.renderEvents[0].y0);
	EXPECT_EQ(210, logging.renderEvents[0].x1);
	EXPECT_EQ(270, logging.renderEvents[0].y1);
}

TEST_F(UiControlTest, rescalingFollowsEachModeAndTruncates)
{
	struct Row
	{
		int mode;
		int32 offsetX, offsetY, width, height;
	};
	// Factors 1.5 across, 2 down, 3 by density, from (-3, 5) 15 x 7.
	Row const rows[] = {
		{1, -4, 10, 22, 14},
		{2, -6, 10, 30, 14},
		{3, -3, 5, 15, 7},
		{4, -9, 15, 45, 21},
		{5, -3, 5, 15, 7},
		{0, -3, 5, 15, 7},
	};
	for (Row const & row : rows)
	{
		std::shared_ptr<UiControl> const control = std::make_shared<FolderUiControl>();
		control->setOffset(-3, 5);
		control->setSize(15, 7);
		control->setScaleMode(row.mode);
		std::shared_ptr<UiControl> const child = std::make_shared<FolderUiControl>();
		child->setOffset(-3, 5);
		child->setSize(15, 7);
		UiControl::addChild(control, child);
		// Mode 1 scales each axis by its own factor and truncates toward zero: -3 x 1.5 = -4.5
		// becomes -4, 15 x 1.5 = 22.5 becomes 22, and 5 and 7 double to 10 and 14. Mode 2 applies
		// 2 on both axes, mode 4 applies the density 3, and modes 0, 3 and 5 leave the values
		// unchanged.
		control->rescaleTree(0, 1.5f, 2.0f, 3.0f);
		// The child, given no mode of its own, ends with the same values as its parent in every
		// row.
		for (std::shared_ptr<UiControl> const & scaled : {control, child})
		{
			EXPECT_EQ(row.offsetX, scaled->getOffsetX()) << row.mode;
			EXPECT_EQ(row.offsetY, scaled->getOffsetY()) << row.mode;
			EXPECT_EQ(row.width, scaled->getWidth()) << row.mode;
			EXPECT_EQ(row.height, scaled->getHeight()) << row.mode;
		}
	}

	// Products beyond int32 are held at its edges.
	EXPECT_EQ(std::numeric_limits<int32>::max(), UiControl::scaleValue(2000000000, 2.0f));
	EXPECT_EQ(std::numeric_limits<int32>::min(), UiControl::scaleValue(-2000000000, 2.0f));
	// A NaN factor gives 0 and an infinite one gives the int32 maximum.
	EXPECT_EQ(0, UiControl::scaleValue(5, std::numeric_limits<float>::quiet_NaN()));
	EXPECT_EQ(std::numeric_limits<int32>::max(), UiControl::scaleValue(1, std::numeric_limits<float>::infinity()));
}
