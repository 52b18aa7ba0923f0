/*
 * Tests the render interface against a renderer that records each call as a line of text. Frames
 * are driven through the GraphicsTest kit's renderFrame, and the recorded lines are compared with
 * the order of calls a frame must make. Along the way the tests check that viewport pushes and
 * pops keep the interface's stack and the graphics viewport in step, that a request outside a
 * frame runs its command at once, and that the command pools follow install and removal. A steady
 * frame is also checked to allocate nothing once warmed up. RenderInterfaceTestAccess reaches the
 * private command queue so the end-of-frame check has a leftover command to find.
 */
#include "GraphicsTestKit.h"

#include "shared/graphics/DrawCommand.h"
#include "shared/graphics/GraphicsDrawInterface.h"

#include "shared/core/CallChain.h"
#include "shared/graphics/Fog.h"
#include "shared/math/PackedArgb.h"

#include "testSupport/AllocationCounter.h"

// Puts a command in the queue that nothing in the client fills.
class RenderInterfaceTestAccess
{
public:
	// Appends straight to the private queue, bypassing every request method, so a command can be
	// left there without ever being executed.
	static void queue(RenderInterface & renderInterface, std::shared_ptr<DrawCommand> const & command)
	{
		renderInterface.m_drawCommandVector.push_back(command);
	}

	// A test that queues with the accessor must clear again afterwards, or the command it left
	// stays in the interface's queue.
	static void clear(RenderInterface & renderInterface)
	{
		renderInterface.m_drawCommandVector.clear();
	}
};

namespace RenderInterfaceTestNamespace
{
	typedef std::vector<std::string> Lines;

	// A command made elsewhere, as the windows and the debug renderer make theirs.
	class ClearCommand : public DrawCommand
	{
	public:
		char const * getName() const override { return "ClearCommand"; }
		// The recorder prints these arguments in order, as "clearViewport 1 ff0000ff 0 0.5 0 7".
		// Values that no request in the tests uses make this command's line easy to find in the
		// call list.
		void execute(Graphics::DrawInterface & drawInterface) override { drawInterface.clearViewport(true, PackedArgb::blue, false, 0.5f, false, 7); }
	};
}

using namespace RenderInterfaceTestNamespace;

// The one-argument clearViewport records as "1 ff000000 1 1 1 0". Read against the full form in
// the request test, that is: colour cleared to black, depth cleared to 1, stencil cleared to 0.
// The viewport is set once when the scene begins and again before the shader is reset.
TEST_F(GraphicsTest, aFrameReachesTheRendererInTheFrameOrder)
{
	installGraphics();
	renderFrame([](RenderInterface & renderInterface) { renderInterface.clearViewport(PackedArgb::black); });
	EXPECT_EQ(recorder->getCalls(), (Lines{
		"beginFrame",
		"beginScene",
		"setViewport 0 0 320 240",
		"clearViewport 1 ff000000 1 1 1 0",
		"setViewport 0 0 320 240",
		"setShader none 0 (1 1 1 1)",
		"endScene",
		"present"}));
	EXPECT_TRUE(errors->fatals.empty());
}

// Four setViewport calls in all: the full screen when the scene begins, the inset on push, the
// full screen on pop, and the full screen again before the frame ends.
TEST_F(GraphicsTest, aWindowsViewportPushedAndPoppedLeavesBothStacksAsTheyWere)
{
	installGraphics();
	Viewport const screen(0, 0, cms_width, cms_height);
	Viewport const inset(10, 20, 100, 50);
	renderFrame([&](RenderInterface & renderInterface)
	{
		renderInterface.pushViewport(inset);
		EXPECT_EQ(renderInterface.getViewport(), inset);
		EXPECT_EQ(Graphics::getViewport(), inset);
		renderInterface.popViewport();
		EXPECT_EQ(renderInterface.getViewport(), screen);
		EXPECT_EQ(Graphics::getViewport(), screen);
	});
	EXPECT_EQ(recorder->getCalls("setViewport"), (Lines{"setViewport 0 0 320 240", "setViewport 10 20 100 50", "setViewport 0 0 320 240", "setViewport 0 0 320 240"}));
	EXPECT_TRUE(errors->fatals.empty());

	// Outside a frame the render interface has no viewport to answer.
	EXPECT_FATAL(Graphics::getRenderInterface().getViewport(), "m_viewportStack is empty");
	EXPECT_FATAL(Graphics::getRenderInterface().popViewport(), "m_viewportStack is empty");
}

TEST_F(GraphicsTest, theCurrentViewportPushedAgainStaysWhatItWasWhileTheStackGrows)
{
	// The viewport handed in is the top of the render interface's own stack, which moves
	// whenever the stack grows.
	installGraphics();
	// The top is read again before each push, so each push hands in a reference to the stack's
	// last element while the stack is adding an element behind it.
	Viewport const inset(10, 20, 100, 50);
	int const pushes = 70;
	renderFrame([&](RenderInterface & renderInterface)
	{
		renderInterface.pushViewport(inset);
		for (int i = 0; i < pushes; ++i)
		{
			renderInterface.pushViewport(renderInterface.getViewport());
			ASSERT_EQ(renderInterface.getViewport(), inset) << "push " << i;
			ASSERT_EQ(Graphics::getViewport(), inset) << "push " << i;
		}
		for (int i = 0; i <= pushes; ++i)
			renderInterface.popViewport();
	});
	Lines const calls = recorder->getCalls("setViewport");
	// The count traces to 144: 1 when the scene begins, 1 for the inset, 70 re-pushes, 71 pops (70
	// landing on the inset and 1 on the screen), and 1 at the frame's end. Entries 1 to 71 are
	// therefore all the inset.
	ASSERT_EQ(calls.size(), static_cast<size_t>(2 * pushes + 4));
	for (int i = 1; i <= pushes + 1; ++i)
		EXPECT_EQ(calls[static_cast<size_t>(i)], "setViewport 10 20 100 50") << i;
	EXPECT_TRUE(errors->fatals.empty());
}

// Outside a frame each request is turned into its command and executed straight away, so the
// recorder shows the calls in request order. A null render target is recorded as the window, and
// both the push and the pop reset the viewport to the full screen.
TEST_F(GraphicsTest, everyRequestBecomesItsCommandExecutedAtOnce)
{
	installGraphics();
	RenderInterface & renderInterface = Graphics::getRenderInterface();
	recorder->clearCalls();

	renderInterface.clearViewport(false, PackedArgb::red, true, 0.25f, false, 3);
	renderInterface.setFillMode(2);
	renderInterface.enableFog(Fog());
	renderInterface.disableFog();
	renderInterface.pushRenderTarget(std::shared_ptr<RenderTarget>());
	renderInterface.popRenderTarget();
	renderInterface.executeDrawCommand(std::make_shared<ClearCommand>());
	EXPECT_EQ(recorder->getCalls(), (Lines{
		"clearViewport 0 ffff0000 1 0.25 0 3",
		"setFillMode 2",
		"enableFog",
		"disableFog",
		"setRenderTarget window",
		"setViewport 0 0 320 240",
		"setRenderTarget window",
		"setViewport 0 0 320 240",
		"clearViewport 1 ff0000ff 0 0.5 0 7"}));

	renderInterface.setBrightnessContrastGamma(0.5f, 0.75f, 2.0f);
	EXPECT_FLOAT_EQ(Graphics::getBrightness(), 0.5f);
	EXPECT_FLOAT_EQ(Graphics::getContrast(), 0.75f);
	EXPECT_FLOAT_EQ(Graphics::getGamma(), 2.0f);
	EXPECT_EQ(renderInterface.getCameraObject(), nullptr);
	EXPECT_TRUE(renderInterface.getCameraTransform().isApproximately(Transform::identity, 1.0e-6f));
}

TEST_F(GraphicsTest, aDrawCommandLeftQueuedAtTheEndOfTheFrameIsFatal)
{
	installGraphics();
	RenderInterface & renderInterface = Graphics::getRenderInterface();
	// With nothing queued the check passes, which shows that only a non-empty queue makes it
	// fatal.
	renderInterface.checkDrawCommands(Graphics::getDrawInterface());
	RenderInterfaceTestAccess::queue(renderInterface, std::make_shared<ClearCommand>());
	EXPECT_FATAL(renderInterface.checkDrawCommands(Graphics::getDrawInterface()), "m_drawCommandVector is not empty");
	RenderInterfaceTestAccess::clear(renderInterface);
}

TEST_F(GraphicsTest, aCommandWithoutItsPoolIsFatal)
{
	// Graphics is installed without RenderInterface::install, so beginScene finds no command pool.
	TestEngine::installWithoutObjectSystems();
	renderer = std::make_unique<NullRenderer>(cms_width, cms_height, true);
	Graphics::install(renderer.get());
	EXPECT_FATAL(Graphics::getRenderInterface().beginScene(nullptr), "not installed");

	// The pools come with the install and go with the exit chain, one entry each.
	int const entries = ExitChain::getNumberOfEntries();
	RenderInterface::install();
	// The install adds seventeen exit-chain entries, which by the comment above is one pool each.
	// Removing the shared engine runs the chain and takes the pools away again.
	EXPECT_EQ(ExitChain::getNumberOfEntries(), entries + 17);
	Graphics::getRenderInterface().setFillMode(1);
	SetupSharedEngine::remove();
	EXPECT_FATAL(Graphics::getRenderInterface().setFillMode(1), "not installed");
}

TEST_F(GraphicsTest, afterAWarmUpFrameAWholeFrameAllocatesNothing)
{
	// The first frame is rendered outside the counter, so whatever storage a frame needs is made
	// there. Only the second frame is measured.
	installGraphics(std::string(), false);
	auto const scene = [](RenderInterface & renderInterface)
	{
		for (int i = 0; i < 100; ++i)
		{
			renderInterface.pushViewport(Viewport(i, i, 64, 64));
			renderInterface.clearViewport(PackedArgb::black);
			renderInterface.popViewport();
		}
		renderInterface.setBrightnessContrastGamma(1.0f, 1.0f, 1.0f);
		renderInterface.setFillMode(0);
	};
	renderFrame(scene);

	// The counter counts allocations made from its construction on, which here covers only the
	// second frame.
	AllocationCounter const counter;
	renderFrame(scene);
	EXPECT_EQ(counter.getAllocations(), 0u);
	EXPECT_TRUE(errors->fatals.empty());
}
