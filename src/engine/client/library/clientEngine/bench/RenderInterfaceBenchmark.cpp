/*
 * Times a frame of 100 nested viewport push, clear and pop cycles on a null renderer, once through
 * the RenderInterface command path and once through direct Graphics calls. runScenes installs the
 * engine and graphics through InstalledGraphics, renders one untimed frame, then counts
 * allocations across the timed frames.
 */
#include "shared/graphics/Graphics.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/math/PackedArgb.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/AllocationCounter.h"
#include "testSupport/TestEngine.h"

#include <benchmark/benchmark.h>

// One scene of 100 viewport pushes, clears and pops on the null renderer: through the render
// interface, whose commands come from their pools, beside the same facade operations called
// directly. Both report the heap allocations of a frame after the first.

namespace RenderInterfaceBenchmarkNamespace
{
	int const cms_width = 1136;
	int const cms_height = 640;
	// Each inner viewport is 64 square at (i, i), so its offset runs from 0 to 99 inside the
	// full-screen one.
	int const cms_viewportsPerScene = 100;

	struct InstalledGraphics
	{
		// The renderer member is built before this body runs, so Graphics::install receives a live
		// object, and that object outlives the destructor's engine removal.
		InstalledGraphics() :
			renderer(cms_width, cms_height, true)
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			TestEngine::installWithoutObjectSystems();
			Graphics::install(&renderer);
			RenderInterface::install();
		}

		~InstalledGraphics()
		{
			SetupSharedEngine::remove();
		}

		NullRenderer renderer;
	};

	void renderThroughTheRenderInterface()
	{
		RenderInterface & renderInterface = Graphics::getRenderInterface();
		Graphics::beginFrame();
		renderInterface.beginScene(nullptr);
		// The full-screen viewport stays pushed around the loop, so each inner pair returns to it;
		// pushes and pops balance before endScene.
		renderInterface.pushViewport(Viewport(0, 0, cms_width, cms_height));
		for (int i = 0; i < cms_viewportsPerScene; ++i)
		{
			renderInterface.pushViewport(Viewport(i, i, 64, 64));
			renderInterface.clearViewport(PackedArgb::black);
			renderInterface.popViewport();
		}
		renderInterface.popViewport();
		renderInterface.endScene();
		renderInterface.present(nullptr);
		renderInterface.checkDrawCommands(Graphics::getDrawInterface());
	}

	void renderThroughTheFacade()
	{
		Graphics::beginFrame();
		Graphics::beginScene(nullptr);
		Graphics::pushViewport(Viewport(0, 0, cms_width, cms_height));
		for (int i = 0; i < cms_viewportsPerScene; ++i)
		{
			Graphics::pushViewport(Viewport(i, i, 64, 64));
			Graphics::clearViewport(true, PackedArgb::black, true, 1.0f, true, 0);
			Graphics::popViewport();
		}
		Graphics::popViewport();
		Graphics::endScene();
		Graphics::present(nullptr);
	}

	template <void (*render)()>
	void runScenes(benchmark::State & state)
	{
		InstalledGraphics const graphics;
		// An untimed first frame lets the pools grow first, so the counter sees only later frames.
		render();
		AllocationCounter const counter;
		for (auto _ : state)
			render();
		// Zero iterations report 0 rather than dividing by zero.
		state.counters["allocationsPerFrame"] = state.iterations() ? static_cast<double>(counter.getAllocations()) / static_cast<double>(state.iterations()) : 0.0;
		state.SetItemsProcessed(state.iterations());
	}
}

using namespace RenderInterfaceBenchmarkNamespace;

static void BM_RenderInterfaceScene(benchmark::State & state)
{
	runScenes<renderThroughTheRenderInterface>(state);
}
BENCHMARK(BM_RenderInterfaceScene);

static void BM_GraphicsFacadeScene(benchmark::State & state)
{
	runScenes<renderThroughTheFacade>(state);
}
BENCHMARK(BM_GraphicsFacadeScene);
