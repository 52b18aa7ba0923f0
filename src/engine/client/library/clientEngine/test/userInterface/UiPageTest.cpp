/*
 * Tests that load UI pages from data trees the test kit writes, then check how controls are fitted
 * to the screen, drawn, saved and loaded again, how bad files fail, how the key map and domains
 * route key presses, and how a page control embeds another page. Before each test the fixture
 * writes the platform config, the domain table and the key map table. It also registers a probe
 * control kind that records the touches it receives. Pages are built with openPage, then pairs of
 * a kind form and openCommon … closeCommon, nested in order, then closePage. describeTree turns a
 * control tree into text so that two loaded trees can be compared.
 */
#include "shared/core/Exception.h"
#include "shared/core/Os.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/userInterface/BoundaryUiControl.h"
#include "shared/userInterface/ImageUiControl.h"
#include "shared/userInterface/PageUiControl.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiKeyMapTable.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiStateRegistry.h"
#include "shared/userInterface/expression/UiExpression_Boolean.h"
#include "shared/window/WindowEvent.h"

#include "clientTestSupport/UiPageTestKit.h"
#include "starterDataKit/TextureKitFiles.h"
#include "testSupport/ClientEngineConfigFiles.h"
#include "testSupport/DataFileBuilderWriter.h"

#include <gtest/gtest.h>

#include <cmath>

// This file is compiled together with others of its folder: its names stay apart.
namespace UiPageTestScope
{

using namespace UiPageTestKit;

namespace UiPageTestNamespace
{
	// A kind for these tests ("PRBC"): notes the point of every touch that reaches it and takes
	// the touches inside it.
	class ProbeUiControl : public BoundaryUiControl
	{
	public:
		// The factory binds forms with this tag to this kind, and getTag hands the same tag back,
		// so a saved page writes it again.
		static Tag const cms_tag;
		// Shared by every probe on every page. The fixture clears it, so each test sees only its
		// own touches.
		static std::vector<std::string> ms_touches;

		ProbeUiControl() :
			BoundaryUiControl()
		{
		}

		// Reads the kind form written as a "PRBC" form around one empty "0000" chunk. The common
		// block that follows is read outside this form.
		void load(DataFileReadInterface & reader)
		{
			reader.enterForm(cms_tag);
			reader.enterChunk(makeTag("0000"));
			reader.exitChunk();
			reader.exitForm();
		}

		Tag getTag() const override
		{
			return cms_tag;
		}

		// Only a touch-began event is recorded. Its point is logged as it reaches this control,
		// already in the coordinates of the control's own page (see "Probe 30,20"). The hitTest
		// result decides whether the touch is taken, so a touch outside the box is still logged
		// but returns false.
		bool processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix) override
		{
			if (event.kind != WindowEvent::K_touchBegan)
				return false;
			ms_touches.push_back(std::string(getName().getString()) + " " + std::to_string(event.x) + "," + std::to_string(event.y));
			return hitTest(event.x, event.y, parameterInterface, suffix);
		}
	};

	Tag const ProbeUiControl::cms_tag = makeTag("PRBC");
	std::vector<std::string> ProbeUiControl::ms_touches;

	// Only the kind and key code are set; every other field keeps its default.
	WindowEvent keyEvent(int const kind, int32 const keyCode)
	{
		WindowEvent event;
		event.kind = kind;
		event.keyCode = keyCode;
		return event;
	}

	WindowEvent touch(int32 const x, int32 const y)
	{
		WindowEvent event;
		event.kind = WindowEvent::K_touchBegan;
		event.x = x;
		event.y = y;
		return event;
	}

	// Domains: "inventory" may use "inventory|", "shop" both "shop|" and "inventory|".
	DataFileBuilder domainTable()
	{
		// Each DATA chunk holds a domain name followed by the label prefixes it may use.
		DataFileBuilder tree;
		tree.form("UIDT").form("0000");
		tree.chunk("DATA").str("inventory").str("inventory|").end();
		tree.chunk("DATA").str("shop").str("shop|").str("inventory|").end();
		tree.end().end();
		return tree;
	}

	// Each DATA chunk holds a key code, followed by PRES chunks (labels raised on key down) and
	// RELE chunks (labels raised on key up). Key 10 has only a release label. Key 40 appears in
	// two groups, which the key map merges. Key 50 raises a label with the "inventory|" prefix,
	// which the domain tests use.
	DataFileBuilder keyMapTable()
	{
		DataFileBuilder tree;
		tree.form("UIKM").form("0001");
		tree.chunk("DATA").i32(10).end().chunk("RELE").str("gameEvent|releaseOnly").end();
		tree.chunk("DATA").i32(20).end().chunk("PRES").str("system|ToggleState:Bag").str("gameEvent|afterToggle").end();
		tree.chunk("DATA").i32(30).end().chunk("PRES").str("system|AffectState:mode;2").str("gameEvent|afterAffect").end();
		tree.chunk("DATA").i32(40).end().chunk("PRES").str("gameEvent|first").end();
		tree.chunk("DATA").i32(40).end().chunk("PRES").str("gameEvent|second").end().chunk("RELE").str("gameEvent|up").end();
		tree.chunk("DATA").i32(50).end().chunk("PRES").str("inventory|only").end();
		tree.end().end();
		return tree;
	}

	// Writes one line per control, indented two spaces per level of depth, listing the tag, name,
	// box, the four anchors run together, the scale mode and the pass flag. It also lists the
	// render event, the visibility description (or "always" when there is none), each image's type
	// and top-left colour, and, for image controls, the rotation times 1000, rounded. A rotation
	// of π/2 therefore shows as 1571. Children follow their parent in order.
	std::string describeTree(UiControl const & control, int const depth = 0)
	{
		std::string text(static_cast<size_t>(depth) * 2, ' ');
		text += TagString(control.getTag()).toString() + " " + control.getName().getString();
		text += " " + std::to_string(control.getOffsetX()) + "," + std::to_string(control.getOffsetY()) + " " + std::to_string(control.getWidth()) + "x" + std::to_string(control.getHeight());
		text += " anchors " + std::to_string(control.getParentAnchorX()) + std::to_string(control.getParentAnchorY()) + std::to_string(control.getSelfAnchorX()) + std::to_string(control.getSelfAnchorY());
		text += " mode " + std::to_string(control.getScaleMode()) + (control.getStartNewRenderPass() ? " pass" : "");
		text += " event '" + std::string(control.getRenderEvent().getString()) + "'";
		text += " visible " + (control.getVisibility() ? control.getVisibility()->describe() : std::string("always"));
		UiControl::Images images;
		control.getImages(images);
		for (std::shared_ptr<UiImage const> const & image : images)
			text += " image " + std::to_string(image->getImageType()) + " " + std::to_string(image->getColor(UiImage::CI_topLeft).getArgb());
		if (control.getTag() == ImageUiControl::cms_tag)
			text += " rotation " + std::to_string(std::lround(static_cast<ImageUiControl const &>(control).getRotation() * 1000.0f));
		text += "\n";
		for (std::shared_ptr<UiControl> const & child : control.getChildren())
			text += describeTree(*child, depth + 1);
		return text;
	}

	class UiPageTest : public UiPageFixture
	{
	protected:
		// The reference density is 96 dots per inch.
		UiPageTest()
		{
			// The in-class initializer has already set referenceDpi to 96 when this body runs, so
			// the platform file written here asks for 96.
			ClientEngineConfigFiles::Platform platform;
			platform.referenceDpi = referenceDpi;
			kit.writeFile("system/client_engine_config_platform.xml", ClientEngineConfigFiles::platform(platform).toXml());
			kit.writeFile("system/uidomain_table.xml", domainTable().toXml());
			kit.writeFile("system/uikeymap_table.xml", keyMapTable().toXml());
			// The touch list is static and outlives each test, so it is emptied here.
			ProbeUiControl::ms_touches.clear();
		}

		// The delegating constructor has already written the default files. This constructor
		// writes the platform file again, so the file a later load reads carries this dpi instead
		// of 96.
		explicit UiPageTest(float const dpi) :
			UiPageTest()
		{
			ClientEngineConfigFiles::Platform platform;
			platform.referenceDpi = dpi;
			kit.writeFile("system/client_engine_config_platform.xml", ClientEngineConfigFiles::platform(platform).toXml());
		}

		// Without this registration, a "PRBC" form would be an unknown tag binding, and the load
		// would fail.
		void installKinds() override
		{
			UiControlFactory::installKind<ProbeUiControl>("ProbeUiControl");
		}

		// At 480 x 320: a folder holding an image, its image child and a boundary, then an
		// image of its own; one control of each scale mode 0 to 5 (each with a mode-0 child),
		// and one in mode 3 holding a mode-1 child.
		DataFileBuilder scalingPage(bool const withImages = true)
		{
			DataFileBuilder tree;
			openPage(tree, 480, 320, "inventory");
			emptyKindForm(tree, "FLDC");
			openCommon(tree, Common("Panel").at(20, 10).size(200, 100).event("inventory|panelDrawn"));
			if (withImages)
			{
				// An image kind form comes before its control's common block. The Picture gets a
				// green top-left colour and a 90-degree rotation.
				imageKindForm(tree, TextureKitFiles::cms_defaultDdsName, 0xff00ff00u, 90.0f);
				openCommon(tree, Common("Picture").at(5, 6).size(40, 30));
				imageKindForm(tree, TextureKitFiles::cms_defaultDdsName, 0xffff0000u);
				// With all four anchors at 2, the Inset hangs from its parent's far corner by its
				// own far corner.
				openCommon(tree, Common("Inset").at(2, 3).size(8, 9).anchors(2, 2, 2, 2));
				closeCommon(tree);
				closeCommon(tree);
			}
			emptyKindForm(tree, "BNDC");
			// The Spacer starts a new render pass, so any image drawn after it would go into a
			// second pass.
			openCommon(tree, Common("Spacer").at(100, 50).size(20, 20).newPass(true));
			closeCommon(tree);
			closeCommon(tree);
			// Each ModeN folder holds a ChildN boundary with the same stored box and no mode of
			// its own, so the child shows how a mode-0 control follows its parent.
			for (int mode = 0; mode <= 5; ++mode)
			{
				emptyKindForm(tree, "FLDC");
				openCommon(tree, Common("Mode" + std::to_string(mode)).at(-3, 7).size(15, 11).mode(static_cast<uint8>(mode)));
				emptyKindForm(tree, "BNDC");
				openCommon(tree, Common("Child" + std::to_string(mode)).at(-3, 7).size(15, 11));
				closeCommon(tree);
				closeCommon(tree);
			}
			emptyKindForm(tree, "FLDC");
			openCommon(tree, Common("Kept").at(-3, 7).size(15, 11).mode(3));
			emptyKindForm(tree, "BNDC");
			openCommon(tree, Common("StretchedInKept").at(-3, 7).size(15, 11).mode(1));
			closeCommon(tree);
			closeCommon(tree);
			closePage(tree);
			return tree;
		}

		// A failed ASSERT_TRUE leaves only this helper, so the test goes on to check the next box.
		void expectBox(UiPage const & page, char const * const name, int32 const x, int32 const y, int32 const width, int32 const height)
		{
			std::shared_ptr<UiControl> const control = page.findControl(CrcString(name));
			ASSERT_TRUE(control) << name;
			EXPECT_EQ(x, control->getOffsetX()) << name;
			EXPECT_EQ(y, control->getOffsetY()) << name;
			EXPECT_EQ(width, control->getWidth()) << name;
			EXPECT_EQ(height, control->getHeight()) << name;
		}

		// Saves the page into a builder and returns the result as IFF data. The caller writes that
		// data as a file so it can be loaded again.
		std::string saveAndDescribe(UiPage const & page)
		{
			DataFileBuilderWriter writer;
			page.save(writer);
			return writer.getTree().toIff();
		}

		// Read by the default constructor only; the dpi constructor writes its own value over the
		// resulting file.
		float referenceDpi = 96.0f;
	};

	class UiPageWithoutReferenceDpiTest : public UiPageTest
	{
	protected:
		// A reference dpi of 0 cannot serve as a divisor, so the density-based mode is left
		// unscaled.
		UiPageWithoutReferenceDpiTest() :
			UiPageTest(0.0f)
		{
		}
	};
}

using namespace UiPageTestNamespace;

// ======================================================================
// Loading and fitting to the screen

TEST_F(UiPageTest, aPageFitsEachScaleModeToTheScreen)
{
	// Twice the stored size; 144 over 96 dots per inch gives 1.5.
	Os::setScreenSize(960, 640);
	// 144 / 96 gives 1.5 for the density-based mode, while the screen size against the stored 480
	// × 320 gives 2 across and 2 down.
	Os::setScreenDpi(144.0f);
	// The same tree is loaded both as XML and as IFF, so both readers must produce the same boxes.
	for (bool const xml : {true, false})
	{
		std::shared_ptr<UiPage> const page = load(xml ? "ui/scaling.uip" : "ui/scaling_iff.uip", scalingPage(), xml);
		EXPECT_EQ(960, page->getWidth());
		EXPECT_EQ(640, page->getHeight());
		// Modes 0 and 1 stretch by 2 across and down, mode 2 by the height's 2, mode 4 by 1.5
		// (15 becomes 22, -3 becomes -4); 3 and 5 keep their whole subtree.
		expectBox(*page, "Panel", 40, 20, 400, 200);
		// Picture 5,6 40×30 doubles to 10,12 80×60, and Inset 2,3 8×9 doubles to 4,6 16×18.
		expectBox(*page, "Picture", 10, 12, 80, 60);
		expectBox(*page, "Inset", 4, 6, 16, 18);
		// Stored -3,7 15×11 times 2 gives -6,14 30×22. Mode 2 uses the height ratio 640 / 320,
		// which is also 2 here.
		for (char const * const name : {"Mode0", "Child0", "Mode1", "Child1", "Mode2", "Child2"})
			expectBox(*page, name, -6, 14, 30, 22);
		for (char const * const name : {"Mode3", "Child3", "Mode5", "Child5", "Kept"})
			expectBox(*page, name, -3, 7, 15, 11);
		// Times 1.5, -3 gives -4.5, 7 gives 10.5, 15 gives 22.5 and 11 gives 16.5. These end up as
		// -4, 10, 22 and 16.
		for (char const * const name : {"Mode4", "Child4"})
			expectBox(*page, name, -4, 10, 22, 16);
		// A mode-0 child follows its parent (Child3 keeps its box), but an explicit mode 1
		// stretches even inside a mode-3 parent.
		expectBox(*page, "StretchedInKept", -6, 14, 30, 22);
	}
}

// With no screen size set, the screen matches the page's stored size, so even mode 4 is left alone
// although the dpi ratio would give 1.5.
TEST_F(UiPageTest, aPageShownAtItsOwnSizeChangesNothing)
{
	Os::setScreenDpi(144.0f);
	std::shared_ptr<UiPage> const page = load("ui/own.uip", scalingPage());
	EXPECT_EQ(480, page->getWidth());
	expectBox(*page, "Panel", 20, 10, 200, 100);
	expectBox(*page, "Mode4", -3, 7, 15, 11);
	expectBox(*page, "Mode2", -3, 7, 15, 11);
}

// A stored width of 0 or below cannot divide the screen width. The controls keep their stored
// boxes, the page still takes the screen size, and each file raises one warning.
TEST_F(UiPageTest, aStoredSizeThatCannotDivideKeepsTheControlsWithAWarning)
{
	Os::setScreenSize(960, 640);
	for (int32 const side : {0, -480})
	{
		DataFileBuilder tree;
		openPage(tree, side, 320);
		emptyKindForm(tree, "FLDC");
		openCommon(tree, Common("Panel").at(-3, 7).size(15, 11));
		closeCommon(tree);
		closePage(tree);
		std::shared_ptr<UiPage> const page = load("ui/sizeless" + std::to_string(side) + ".uip", tree);
		expectBox(*page, "Panel", -3, 7, 15, 11);
		EXPECT_EQ(960, page->getWidth());
		EXPECT_EQ(640, page->getHeight());
	}
	EXPECT_EQ(2, errors.countWarningsContaining("cannot be scaled"));
}

// Modes 1 and 2 still scale by the screen ratio of 2; only the density mode and its mode-0 child
// stay at their stored size.
TEST_F(UiPageWithoutReferenceDpiTest, aReferenceDpiOfZeroLeavesOnlyTheDensityModeUnscaled)
{
	Os::setScreenSize(960, 640);
	Os::setScreenDpi(144.0f);
	std::shared_ptr<UiPage> const page = load("ui/nodpi.uip", scalingPage(false));
	expectBox(*page, "Mode1", -6, 14, 30, 22);
	expectBox(*page, "Mode2", -6, 14, 30, 22);
	expectBox(*page, "Mode4", -3, 7, 15, 11);
	expectBox(*page, "Child4", -3, 7, 15, 11);
	EXPECT_EQ(960, page->getWidth());
	EXPECT_TRUE(errors.hasWarningContaining("the reference dpi is 0"));
}

// The screen is at the page's size, so no box scales. Only the render offset (1, 2) moves things.
TEST_F(UiPageTest, thePageDrawsItsImagesWithTheRenderEventsAfterThem)
{
	std::shared_ptr<UiPage> const page = load("ui/drawn.uip", scalingPage());
	UiRenderer uiRenderer;
	page->render(uiRenderer, parameters, Vector2d(1.0f, 2.0f), true, std::string());

	auto const & passes = uiRenderer.getDrawCommand().getPasses();
	// The spacer opens a second pass, after both images.
	ASSERT_EQ(2u, passes.size());
	ASSERT_EQ(2u, passes[0]->images.size());
	UiRenderer::UiDrawCommand::ImageItem const & picture = passes[0]->images[0];
	// Panel 20,10 plus Picture 5,6 plus offset 1,2 gives 26,18. The 90-degree rotation is drawn as
	// π/2 radians.
	EXPECT_EQ(Vector2d(26.0f, 18.0f), picture.position);
	EXPECT_EQ(Vector2d(40.0f, 30.0f), picture.size);
	EXPECT_NEAR(1.5707964f, picture.rotation, 1e-6f);
	// The inset hangs from the picture's bottom-right corner by its own.
	UiRenderer::UiDrawCommand::ImageItem const & inset = passes[0]->images[1];
	// The Picture's far corner is 26+40, 18+30 = 66,48. Adding the Inset's offset 2,3 and
	// subtracting its size 8,9 gives 60,42.
	EXPECT_EQ(Vector2d(60.0f, 42.0f), inset.position);
	EXPECT_EQ(Vector2d(8.0f, 9.0f), inset.size);
	EXPECT_TRUE(passes[1]->images.empty());

	// Only the Panel has a render event. It is reported at the Panel's corner plus the offset:
	// 20+1, 10+2.
	ASSERT_EQ(1u, parameters.renderEvents.size());
	EXPECT_EQ("inventory|panelDrawn", parameters.renderEvents[0].label);
	EXPECT_EQ(21, parameters.renderEvents[0].x0);
	EXPECT_EQ(12, parameters.renderEvents[0].y0);

	// Clearing first means only the vertices produced by this submit are counted.
	renderer->clearDraws();
	uiRenderer.submitDrawCommand(Vector2d());
	// The inset's quad, not rotated, in red, among the vertices drawn.
	int insetCorners = 0;
	// The corners span 60 to 68 and 42 to 51, that is, position plus size, in the colour given to
	// the Inset. Finding exactly four shows the quad was not rotated like its parent.
	for (RecordingRenderer::Draw const & draw : renderer->getDraws())
		for (RecordingRenderer::Vertex const & vertex : draw.vertices)
			if ((vertex.x == 60.0f || vertex.x == 68.0f) && (vertex.y == 42.0f || vertex.y == 51.0f) && vertex.color.getArgb() == 0xffff0000u)
				++insetCorners;
	EXPECT_EQ(4, insetCorners);
}

TEST_F(UiPageTest, aMissingPageGivesTheDefaultPageUnderItsName)
{
	// A name with no file still yields a page: an empty one under the asked name. It is cached, so
	// the second fetch returns the same object.
	std::shared_ptr<UiPage> const page = UiPageList::fetch(CrcString("ui/missing.uip"));
	EXPECT_EQ(CrcString("ui/missing.uip"), page->getName());
	EXPECT_TRUE(page->getControls().empty());
	EXPECT_EQ(page, UiPageList::fetch(CrcString("ui/missing.uip")));
}

TEST_F(UiPageTest, everyHolderOfAFileSharesOnePage)
{
	// The list caches by name, so fetch and fetchConst hand out the one object that load created.
	std::shared_ptr<UiPage> const page = load("ui/shared.uip", scalingPage(false));
	EXPECT_EQ(page, UiPageList::fetch(CrcString("ui/shared.uip")));
	EXPECT_EQ(page.get(), UiPageList::fetchConst(CrcString("ui/shared.uip")).get());
}

TEST_F(UiPageTest, versionZeroColoursAreClampedToBytes)
{
	DataFileBuilder tree;
	// Version 0 stores the two colours as four floats each, in alpha, red, green, blue order.
	tree.form("PAGE").form("0000").chunk("DATA").i32(480).i32(320);
	tree.f32(1.5f).f32(0.5f).f32(0.001f).f32(-2.0f);
	tree.f32(1.0f).f32(0.0f).f32(1.0f).f32(0.25f);
	tree.end().end().end();
	std::shared_ptr<UiPage> const page = load("ui/version0.uip", tree);
	// 1.5 is clamped to 0xff, 0.5 × 255 = 127.5 gives 0x7f, and 0.001 and -2 give 0. For the clear
	// colour, 0.25 × 255 = 63.75 gives 0x3f, so the fraction is dropped.
	EXPECT_EQ(0xff7f0000u, page->getBackgroundColor().getArgb());
	EXPECT_EQ(0xff00ff3fu, page->getClearColor().getArgb());
	// Version 0 has no domain, so the loaded domain is empty.
	EXPECT_TRUE(page->getDomain().isEmpty());
}

// ======================================================================
// Saving and loading again

TEST_F(UiPageTest, aSavedPageLoadsAsTheSameTree)
{
	std::shared_ptr<UiPage> const page = load("ui/saved.uip", scalingPage());
	// A visibility expression is set so the saved tree carries something other than the default
	// visibility through the round trip.
	page->findControl(CrcString("Mode1"))->setVisibility(UiExpression::Boolean::createFromLabel(CrcString("inventory|open"), true));
	kit.writeFile("ui/saved_again.uip", saveAndDescribe(*page));
	std::shared_ptr<UiPage> const again = UiPageList::fetch(CrcString("ui/saved_again.uip"));
	EXPECT_EQ(describeTree(*page->getRoot()), describeTree(*again->getRoot()));
	// The rotation survives saving as π/2, which shows as 1571 in describeTree.
	EXPECT_NE(std::string::npos, describeTree(*again->getRoot()).find("rotation 1571"));
	EXPECT_EQ(page->getDomain(), again->getDomain());
	EXPECT_EQ(page->getBackgroundColor().getArgb(), again->getBackgroundColor().getArgb());
}

TEST_F(UiPageTest, olderCommonBlocksTurnTheirLabelIntoAnExpression)
{
	DataFileBuilder tree;
	openPage(tree, 480, 320);
	// "0003": no parent anchors, no scale mode.
	tree.form("BNDC").chunk("0000").end().end();
	// The 0003 block holds a name, four integers, two self anchors, a label string and two flags.
	// It has no parent anchors and no scale mode, so both load as 0.
	tree.form("BDAT").form("0003").chunk("DATA").str("Old").i32(1).i32(2).i32(3).i32(4).u8(1).u8(2).str("inventory|open").i8(1).i8(0).end().end().end();
	tree.form("BNDC").chunk("0000").end().end();
	// The 0004 block adds parent anchors and a scale mode: parent 2,1, self 1,0, mode 2. After
	// these come the label and two flags.
	tree.form("BDAT").form("0004").chunk("DATA").str("Newer").i32(1).i32(2).i32(3).i32(4).u8(2).u8(1).u8(1).u8(0).u8(2).str("inventory|open").i8(0).i8(1).end().end().end();
	tree.form("BNDC").chunk("0000").end().end();
	tree.form("BDAT").form("0004").chunk("DATA").str("Always").i32(0).i32(0).i32(5).i32(5).u8(0).u8(0).u8(0).u8(0).u8(0).str("").i8(1).i8(0).end().end().end();
	tree.form("BNDC").chunk("0000").end().end();
	// The 0005 block has no label string. Its visibility follows as a VEXP form holding a LABL
	// chunk.
	tree.form("BDAT").form("0005").chunk("DATA").str("Fifth").i32(0).i32(0).i32(5).i32(5).u8(0).u8(0).u8(0).u8(0).u8(0).i8(0).end();
	tree.form("VEXP").chunk("LABL").str("inventory|open").end().end();
	tree.end().end();
	closePage(tree);

	std::shared_ptr<UiPage> const page = load("ui/older.uip", tree);
	std::shared_ptr<UiControl> const old = page->findControl(CrcString("Old"));
	ASSERT_TRUE(old);
	EXPECT_EQ(0, old->getParentAnchorX());
	EXPECT_EQ(1, old->getSelfAnchorX());
	EXPECT_EQ(2, old->getSelfAnchorY());
	EXPECT_EQ(0, old->getScaleMode());
	ASSERT_TRUE(old->getVisibility());
	// With these flags, Old is visible only while the boolean is false.
	parameters.booleans["inventory|open"] = false;
	EXPECT_TRUE(old->isVisible(parameters, std::string()));
	parameters.booleans["inventory|open"] = true;
	EXPECT_FALSE(old->isVisible(parameters, std::string()));

	// The boolean is still true from above, so Newer and Fifth, whose labels are not negated, are
	// visible. Newer's second flag set its new render pass.
	std::shared_ptr<UiControl> const newer = page->findControl(CrcString("Newer"));
	EXPECT_EQ(2, newer->getParentAnchorX());
	EXPECT_EQ(2, newer->getScaleMode());
	EXPECT_TRUE(newer->getStartNewRenderPass());
	EXPECT_TRUE(newer->isVisible(parameters, std::string()));
	EXPECT_TRUE(newer->getRenderEvent().isEmpty());
	EXPECT_FALSE(page->findControl(CrcString("Always"))->getVisibility());
	EXPECT_TRUE(page->findControl(CrcString("Fifth"))->isVisible(parameters, std::string()));
}

// ======================================================================
// Bad pages

TEST_F(UiPageTest, badPagesEndInTheirReportsAndLeaveTheProcessSound)
{
	// Writes the tree as XML and expects the fetch to throw a FatalReport whose text contains the
	// given words. A fetch that returns is reported as a failure.
	auto const expectFatal = [this](std::string const & name, DataFileBuilder const & tree, std::string const & text) {
		kit.writeFile(name, tree.toXml());
		try
		{
			UiPageList::fetch(CrcString(name));
			ADD_FAILURE() << name << " loaded";
		}
		catch (FatalReport const & report)
		{
			EXPECT_NE(std::string::npos, report.text.find(text)) << report.text;
		}
	};

	{
		DataFileBuilder tree;
		openPage(tree, 480, 320);
		tree.form("ZZZZ").chunk("0000").end().end();
		closePage(tree);
		expectFatal("ui/unknown_tag.uip", tree, "UiControlFileFactory: found file ui/unknown_tag.uip with unknown tag binding ZZZZ");
	}
	{
		DataFileBuilder tree;
		openPage(tree, 480, 320);
		emptyKindForm(tree, "BNDC");
		// The "0007" common version is refused even though the kind form before it is valid.
		tree.form("BDAT").form("0007").chunk("DATA").end().end().end();
		closePage(tree);
		expectFatal("ui/unknown_common.uip", tree, "unknown version tag 0007");
	}
	{
		DataFileBuilder tree;
		tree.form("PAGE").form("0003").end().end();
		expectFatal("ui/unknown_page.uip", tree, "unknown version tag 0003");
	}
	{
		DataFileBuilder tree;
		openPage(tree, 480, 320);
		tree.form("FLDC").chunk("0001").end().end();
		closePage(tree);
		expectFatal("ui/unknown_folder.uip", tree, "unknown version tag 0001");
	}
	{
		DataFileBuilder tree;
		openPage(tree, 480, 320);
		// A page control naming its own file would embed itself without end, so the load stops
		// with a report.
		tree.form("PAGC").chunk("0000").str("ui/itself.uip").end().end();
		openCommon(tree, Common("Itself"));
		closeCommon(tree);
		closePage(tree);
		expectFatal("ui/itself.uip", tree, "refers back to itself");
	}
	{
		// A common block cut short after the name.
		DataFileBuilder tree;
		openPage(tree, 480, 320);
		emptyKindForm(tree, "BNDC");
		tree.form("BDAT").form("0006").chunk("DATA").str("Short").end().end().end();
		closePage(tree);
		// The truncated block is written as IFF, and reading past the name raises a
		// FormatErrorException rather than a FatalReport.
		kit.writeFile("ui/short.uip", tree.toIff());
		EXPECT_THROW(UiPageList::fetch(CrcString("ui/short.uip")), FormatErrorException);
	}

	// Nothing of the failed loads stays in the way of a good page.
	std::shared_ptr<UiPage> const page = load("ui/good.uip", scalingPage(false));
	EXPECT_TRUE(page->findControl(CrcString("Panel")));
}

TEST_F(UiPageTest, controlsNestedBeyondTheLimitAreAFormatErrorNamingTheFile)
{
	// Builds depth folders, each inside the one before. Every openCommon is closed only after all
	// the levels are open.
	auto const nestedPage = [](int const depth) {
		DataFileBuilder tree;
		openPage(tree, 480, 320);
		for (int i = 0; i < depth; ++i)
		{
			emptyKindForm(tree, "FLDC");
			openCommon(tree, Common("Level" + std::to_string(i)));
		}
		for (int i = 0; i < depth; ++i)
			closeCommon(tree);
		closePage(tree);
		return tree;
	};

	// Exactly the maximum loads, and its deepest folder can be found.
	std::shared_ptr<UiPage> const deepest = load("ui/deepest.uip", nestedPage(UiControlFactory::cms_maximumNesting), false);
	EXPECT_TRUE(deepest->findControl(CrcString("Level" + std::to_string(UiControlFactory::cms_maximumNesting - 1))));

	// One level more fails with a FormatErrorException, and its message names the file.
	kit.writeFile("ui/too_deep.uip", nestedPage(UiControlFactory::cms_maximumNesting + 1).toIff());
	try
	{
		UiPageList::fetch(CrcString("ui/too_deep.uip"));
		ADD_FAILURE() << "loaded";
	}
	catch (FormatErrorException const & exception)
	{
		EXPECT_NE(std::string::npos, std::string(exception.what()).find("ui/too_deep.uip"));
	}
	// The count of open levels went back down.
	EXPECT_TRUE(load("ui/deep_again.uip", nestedPage(UiControlFactory::cms_maximumNesting), false));
}

// ======================================================================
// The key map

TEST_F(UiPageTest, aKeyWithOnlyReleaseEventsConsumesItsKeyDownSilently)
{
	// Key 10 has only a release label. Key down is still consumed (returning 1) but raises
	// nothing; key up raises the label.
	std::shared_ptr<UiPage> const page = load("ui/keys.uip", scalingPage(false));
	EXPECT_EQ(1, page->processInputEvent(keyEvent(WindowEvent::K_keyDown, 10), parameters, std::string()));
	EXPECT_TRUE(parameters.uiEvents.empty());
	EXPECT_EQ(1, page->processInputEvent(keyEvent(WindowEvent::K_keyUp, 10), parameters, std::string()));
	ASSERT_EQ(1u, parameters.uiEvents.size());
	EXPECT_EQ("gameEvent|releaseOnly", parameters.uiEvents[0].first);
	// An unmapped key goes to the controls, which take none.
	EXPECT_EQ(0, page->processInputEvent(keyEvent(WindowEvent::K_keyDown, 11), parameters, std::string()));
}

TEST_F(UiPageTest, twoGroupsOfOneKeyCollectBothGroupsEvents)
{
	// The two groups of key 40 are merged into one entry, with press labels kept in file order.
	UiKeyMapTable::Entry const * const entry = UiKeyMapTable::findEntry(40);
	ASSERT_TRUE(entry);
	EXPECT_EQ(std::vector<CrcString>({CrcString("gameEvent|first"), CrcString("gameEvent|second")}), entry->pressEvents);
	EXPECT_EQ(std::vector<CrcString>({CrcString("gameEvent|up")}), entry->releaseEvents);

	std::shared_ptr<UiPage> const page = load("ui/groups.uip", scalingPage(false));
	// Key down raises only the first press label that is not skipped, so "gameEvent|second" never
	// appears.
	page->processInputEvent(keyEvent(WindowEvent::K_keyDown, 40), parameters, std::string());
	page->processInputEvent(keyEvent(WindowEvent::K_keyUp, 40), parameters, std::string());
	ASSERT_EQ(2u, parameters.uiEvents.size());
	EXPECT_EQ("gameEvent|first", parameters.uiEvents[0].first);
	EXPECT_EQ("gameEvent|up", parameters.uiEvents[1].first);
}

TEST_F(UiPageTest, thePagesFilterSkipsStateLabelsItCannotServe)
{
	std::shared_ptr<UiPage> const page = load("ui/filter.uip", scalingPage(false));
	// Clears the raised events, expects the key to be consumed, and returns the first label raised
	// (or an empty string).
	auto const pressed = [this, &page](int32 const key) {
		parameters.uiEvents.clear();
		EXPECT_EQ(1, page->processInputEvent(keyEvent(WindowEvent::K_keyDown, key), parameters, std::string()));
		return parameters.uiEvents.empty() ? std::string() : parameters.uiEvents[0].first;
	};

	// No control "Bag": the toggle is passed over.
	EXPECT_EQ("gameEvent|afterToggle", pressed(20));
	// Once a control named Bag exists, the toggle is no longer skipped.
	page->findControl(CrcString("Panel"))->setName(CrcString("Bag"));
	EXPECT_EQ("system|ToggleState:Bag", pressed(20));
	// Every state the label names needs a control; "Other" has none, so the label is skipped.
	EXPECT_TRUE(page->skipKeyMapLabel(CrcString("system|ToggleState:Bag;Other")));

	// "mode" at 2 already: skipped; otherwise only a control named "mode" serves it.
	UiStateRegistry::setStateIndex(CrcString("mode"), 2);
	EXPECT_EQ("gameEvent|afterAffect", pressed(30));
	UiStateRegistry::setStateIndex(CrcString("mode"), 1);
	EXPECT_EQ("gameEvent|afterAffect", pressed(30));
	page->findControl(CrcString("Bag"))->setName(CrcString("mode"));
	EXPECT_EQ("system|AffectState:mode;2", pressed(30));
	EXPECT_FALSE(page->skipKeyMapLabel(CrcString("system|AffectState:mode")));
	// The state registry is shared beyond this test, so "mode" is set back to 0.
	UiStateRegistry::setStateIndex(CrcString("mode"), 0);
}

TEST_F(UiPageTest, keyEventsFollowTheDomainsPrefixes)
{
	std::shared_ptr<UiPage> const page = load("ui/domain.uip", scalingPage(false));
	// "inventory|" in "inventory", "_all" and "shop"; not in an empty domain.
	for (char const * const domain : {"inventory", "shop", "_all"})
	{
		// "shop" also lists "inventory|", so the key is served there too.
		page->setDomain(CrcString(domain));
		EXPECT_EQ(1, page->processInputEvent(keyEvent(WindowEvent::K_keyDown, 50), parameters, std::string())) << domain;
	}
	page->setDomain(CrcString());
	// With an empty domain, key 50 is not served and the controls take nothing, so the result is
	// 0.
	EXPECT_EQ(0, page->processInputEvent(keyEvent(WindowEvent::K_keyDown, 50), parameters, std::string()));
	// A domain the table lacks still passes the "gameEvent|" label, while "shop|" is refused for
	// "inventory", which lists only "inventory|".
	EXPECT_TRUE(UiKeyMapTable::isEventInDomain(CrcString("gameEvent|x"), CrcString("unknown")));
	EXPECT_FALSE(UiKeyMapTable::isEventInDomain(CrcString("shop|x"), CrcString("inventory")));
}

// ======================================================================
// The page control

namespace UiPageTestNamespace
{
	// An inner page at the screen's size holding a probe at (25, 15); an outer page embedding
	// it in a page control at (100, 50).
	void writeEmbeddingPages(TestDataKit const & kit, char const * const outerDomain, char const * const innerDomain)
	{
		DataFileBuilder inner;
		openPage(inner, 480, 320, innerDomain);
		// The probe's kind form matches what ProbeUiControl::load reads: an empty "0000" chunk
		// inside "PRBC".
		inner.form("PRBC").chunk("0000").end().end();
		openCommon(inner, Common("Probe").at(25, 15).size(10, 10));
		closeCommon(inner);
		closePage(inner);
		kit.writeFile("ui/inner.uip", inner.toXml());

		DataFileBuilder outer;
		openPage(outer, 480, 320, outerDomain);
		outer.form("PAGC").chunk("0000").str("ui/inner.uip").end().end();
		openCommon(outer, Common("Embedded").at(100, 50).size(200, 100));
		closeCommon(outer);
		closePage(outer);
		kit.writeFile("ui/outer.uip", outer.toXml());
	}
}

TEST_F(UiPageTest, aPageControlHandsTouchesToItsPageInThePagesCoordinates)
{
	writeEmbeddingPages(kit, "", "inventory");
	std::shared_ptr<UiPage> const outer = UiPageList::fetch(CrcString("ui/outer.uip"));
	// The touch at 130,70 minus the control's place 100,50 reaches the inner page at 30,20, inside
	// the probe's 25..35 by 15..25, so it is taken.
	EXPECT_EQ(1, outer->processInputEvent(touch(130, 70), parameters, std::string()));
	EXPECT_EQ(std::vector<std::string>({"Probe 30,20"}), ProbeUiControl::ms_touches);
	// The embedded page's controls are found through the control.
	EXPECT_TRUE(outer->findControl(CrcString("Probe")));
	EXPECT_EQ(UiPageList::fetch(CrcString("ui/inner.uip")), std::static_pointer_cast<PageUiControl>(outer->findControl(CrcString("Embedded")))->getPage());

	// Keys the outer page does not map reach the inner page's key map.
	EXPECT_EQ(1, outer->processInputEvent(keyEvent(WindowEvent::K_keyDown, 50), parameters, std::string()));
	ASSERT_EQ(1u, parameters.uiEvents.size());
	EXPECT_EQ("inventory|only", parameters.uiEvents[0].first);
}

TEST_F(UiPageTest, pagesThatCameToEmbedOneAnotherAreEnteredOnlyToALimit)
{
	writeEmbeddingPages(kit, "", "inventory");
	std::shared_ptr<UiPage> const outer = UiPageList::fetch(CrcString("ui/outer.uip"));
	std::shared_ptr<UiPage> const inner = UiPageList::fetch(CrcString("ui/inner.uip"));
	// Both are cached, so nothing is read and the list's cycle check does not see the loop.
	std::shared_ptr<PageUiControl> const back = std::make_shared<PageUiControl>();
	UiControl::addChild(inner->getRoot(), back);
	back->setPage(CrcString("ui/outer.uip"));

	// The find, the touch, the render and the scroll reset all walk the loop and stop at the depth
	// limit. Only one warning is counted over all four walks.
	EXPECT_FALSE(outer->findControl(CrcString("Nowhere")));
	EXPECT_EQ(1, outer->processInputEvent(touch(130, 70), parameters, std::string()));
	UiRenderer uiRenderer;
	outer->render(uiRenderer, parameters, Vector2d(), true, std::string());
	outer->resetScrolling();
	EXPECT_EQ(1u, errors.countWarningsContaining("is embedded deeper than 8 pages"));

	// The cached pages are left without the loop for whatever uses them later.
	back->setPage(CrcString());
}

TEST_F(UiPageTest, aPageControlDrawsItsPageAtItsPlace)
{
	writeEmbeddingPages(kit, "", "inventory");
	std::shared_ptr<UiPage> const inner = UiPageList::fetch(CrcString("ui/inner.uip"));
	inner->findControl(CrcString("Probe"))->setRenderEvent(CrcString("inventory|probeDrawn"));
	std::shared_ptr<UiPage> const outer = UiPageList::fetch(CrcString("ui/outer.uip"));
	UiRenderer uiRenderer;
	outer->render(uiRenderer, parameters, Vector2d(), true, std::string());
	ASSERT_EQ(1u, parameters.renderEvents.size());
	// The probe's render event is reported at the embedding control's place plus the probe's:
	// 100+25, 50+15.
	EXPECT_EQ(125, parameters.renderEvents[0].x0);
	EXPECT_EQ(65, parameters.renderEvents[0].y0);
}

TEST_F(UiPageTest, validationWarnsAboutPrefixesTheOuterDomainLacks)
{
	// Outer domain "inventory" and inner domain "shop".
	writeEmbeddingPages(kit, "inventory", "shop");
	std::shared_ptr<UiPage> const outer = UiPageList::fetch(CrcString("ui/outer.uip"));
	outer->validate();
	// "shop" uses "shop|" and "inventory|". Only "shop|" is missing from "inventory", so only it
	// is warned about.
	EXPECT_TRUE(errors.hasWarningContaining("PageUiControl::validate(ui/outer.uip): contains ui page (ui/inner.uip) which uses domain name (shop|) that is not in inventory"));
	EXPECT_FALSE(errors.hasWarningContaining("(inventory|)"));

	std::shared_ptr<PageUiControl> const control = std::static_pointer_cast<PageUiControl>(outer->findControl(CrcString("Embedded")));
	// With no page named, the control embeds nothing: the probe cannot be found and the touch is
	// not taken.
	control->setPage(CrcString());
	EXPECT_FALSE(outer->findControl(CrcString("Probe")));
	EXPECT_EQ(0, outer->processInputEvent(touch(130, 70), parameters, std::string()));
	outer->validate();
	EXPECT_TRUE(errors.hasWarningContaining("PageUiControl::validate(ui/outer.uip): contains PageUiControl which does not specify a valid uip"));
}

TEST_F(UiPageTest, validationWarnsAboutEmptyFoldersAndUnknownRenderEvents)
{
	DataFileBuilder tree;
	openPage(tree, 480, 320, "nowhere");
	emptyKindForm(tree, "FLDC");
	// A folder with no children and a render event whose prefix no table gives. Together with the
	// unknown domain "nowhere", these cause the three warnings checked below.
	openCommon(tree, Common("Empty").event("inventory|unknownEvent"));
	closeCommon(tree);
	tree.form("IMGC").form("0003");
	tree.form("IMAG").form("0009").chunk("EMPT").end().end().end();
	tree.end().end();
	openCommon(tree, Common("Blank"));
	closeCommon(tree);
	closePage(tree);
	std::shared_ptr<UiPage> const page = load("ui/warned.uip", tree);
	page->validate();
	EXPECT_TRUE(errors.hasWarningContaining("ui/warned.uip references unknown domain 'nowhere'"));
	EXPECT_TRUE(errors.hasWarningContaining("FolderUiControl::validate(ui/warned.uip): 'Root/Empty' contains no children"));
	EXPECT_TRUE(errors.hasWarningContaining("UiControl::validate(ui/warned.uip): 'Root/Empty' uses unknown render event 'inventory|unknownEvent'"));
}
}
