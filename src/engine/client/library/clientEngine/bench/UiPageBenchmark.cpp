/*
 * Writes a page tree of nested folders and images into a test data kit, installs the engine,
 * shaders and user interface on a null renderer, loads the page and flattens its control tree into
 * a list of pointers. That list gives each benchmark's item count and is what the hit-test
 * reference walks. The render reference takes the image items from one real render done before
 * timing and replays them with addImage, so both sides submit the same images. The touch benchmark
 * sends one touch-began event per iteration at (50, 40), the point the reference tests each
 * control against. InstalledPage keeps a scene and viewport open while a benchmark runs.
 */
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/math/Rectangle2d.h"
#include "shared/setup/SetupSharedEngine.h"
#include "shared/window/WindowEvent.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "starterDataKit/TextureKitFiles.h"
#include "testSupport/TestDataKit.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// A page of 500 image and folder controls four levels deep (4 folders, 16 folders holding 2
// images each, 64 folders holding 6 images each) on the null renderer, each beside a plain
// loop that does the same work without the tree:
// - UiPage::render and a submit, beside the same addImage calls with the rectangles the walk
//   computed, and a submit;
// - a touch dispatched through the page (no control takes it, so every control is asked),
//   beside containsPagePoint over the same 500 controls.

namespace UiPageBenchmarkNamespace
{
	int const cms_width = 480;
	int const cms_height = 320;
	char const * const cms_pageName = "ui/benchmark.uip";

	class SilentInterface : public UiParameterInterface
	{
	};

	// Every image uses the kit's default texture at size 12 by 8; index 13 sits at (13 % 7 * 3, 13
	// % 5 * 2) = (18, 6) within its folder.
	void addImage(DataFileBuilder & tree, int const index)
	{
		UiPageTestKit::imageKindForm(tree, TextureKitFiles::cms_defaultDdsName, 0xffffffffu);
		UiPageTestKit::openCommon(tree, UiPageTestKit::Common("Image" + std::to_string(index)).at(index % 7 * 3, index % 5 * 2).size(12, 8));
		UiPageTestKit::closeCommon(tree);
	}

	DataFileBuilder makePage()
	{
		// Each openCommon is closed only after its children are written, which is what nests them;
		// the running images counter numbers images across the whole page.
		DataFileBuilder tree;
		UiPageTestKit::openPage(tree, cms_width, cms_height);
		int images = 0;
		// 4 top folders, 16 groups and 64 rows make 84 folders, and 16 * 2 + 64 * 6 = 416 images.
		for (int first = 0; first < 4; ++first)
		{
			UiPageTestKit::emptyKindForm(tree, "FLDC");
			UiPageTestKit::openCommon(tree, UiPageTestKit::Common("Top" + std::to_string(first)).at(first * 110, 10).size(100, 300));
			for (int second = 0; second < 4; ++second)
			{
				UiPageTestKit::emptyKindForm(tree, "FLDC");
				UiPageTestKit::openCommon(tree, UiPageTestKit::Common("Group").at(2, second * 70).size(96, 68));
				for (int i = 0; i < 2; ++i)
					addImage(tree, images++);
				for (int third = 0; third < 4; ++third)
				{
					UiPageTestKit::emptyKindForm(tree, "FLDC");
					UiPageTestKit::openCommon(tree, UiPageTestKit::Common("Row").at(1, third * 16).size(94, 15));
					for (int i = 0; i < 6; ++i)
						addImage(tree, images++);
					UiPageTestKit::closeCommon(tree);
				}
				UiPageTestKit::closeCommon(tree);
			}
			UiPageTestKit::closeCommon(tree);
		}
		UiPageTestKit::closePage(tree);
		return tree;
	}

	void collectControls(UiControl const & control, std::vector<UiControl const *> & controls)
	{
		// Depth first, each control before its children, leaving out the control it starts from.
		for (std::shared_ptr<UiControl> const & child : control.getChildren())
		{
			controls.push_back(child.get());
			collectControls(*child, controls);
		}
	}

	struct InstalledPage
	{
		InstalledPage() :
			renderer(cms_width, cms_height, true)
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			kit.installEngine();
			Os::setScreenSize(cms_width, cms_height);
			GraphicsInstalls::installShaders(&renderer);
			DiscardableVertexBuffer::install();
			UiPageTestKit::installUserInterface();
			InitializeChain::run();
			page = UiPageTestKit::loadPage(kit, cms_pageName, makePage().toIff());
			// Raw pointers into the page's tree, valid only while page is held.
			collectControls(*page->getRoot(), controls);
			Graphics::beginScene(nullptr);
			Graphics::pushViewport(Viewport(0, 0, cms_width, cms_height));
		}

		~InstalledPage()
		{
			Graphics::popViewport();
			Graphics::endScene();
			// Cleared before the page is released, since the pointers would dangle after.
			controls.clear();
			page.reset();
			SetupSharedEngine::remove();
		}

		TestDataKit kit;
		NullRenderer renderer;
		std::shared_ptr<UiPage> page;
		std::vector<UiControl const *> controls;
		SilentInterface parameters;
	};

	void uiPageRender(benchmark::State & state)
	{
		InstalledPage installed;
		UiRenderer uiRenderer;
		for (auto _ : state)
		{
			installed.page->render(uiRenderer, installed.parameters, Vector2d(0.0f, 0.0f), false, std::string());
			uiRenderer.submitDrawCommand(Vector2d(0.0f, 0.0f));
		}
		// Items are controls walked, the size of the flattened list per iteration.
		state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(installed.controls.size()));
	}

	// The reference: the same images added with the rectangles the walk computed, and a submit.
	void plainAddImages(benchmark::State & state)
	{
		InstalledPage installed;
		UiRenderer uiRenderer;
		// One render outside the timed loop captures every pass's image items with the positions
		// and sizes the walk computed.
		installed.page->render(uiRenderer, installed.parameters, Vector2d(0.0f, 0.0f), false, std::string());
		std::vector<UiRenderer::UiDrawCommand::ImageItem> items;
		for (auto const & pass : uiRenderer.getDrawCommand().getPasses())
			items.insert(items.end(), pass->images.begin(), pass->images.end());
		uiRenderer.submitDrawCommand(Vector2d(0.0f, 0.0f));
		// Every item is replayed with the whole texture, 0 to 1 on both axes, keeping its own
		// position, size and rotation.
		Rectangle2d const whole(0.0f, 0.0f, 1.0f, 1.0f);
		for (auto _ : state)
		{
			for (UiRenderer::UiDrawCommand::ImageItem const & item : items)
				uiRenderer.addImage(item.image, item.position, item.size, whole, 0, 0, item.rotation, 1.0f);
			// One submit per iteration, as in uiPageRender.
			uiRenderer.submitDrawCommand(Vector2d(0.0f, 0.0f));
		}
		state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(installed.controls.size()));
	}

	void uiPageTouch(benchmark::State & state)
	{
		InstalledPage installed;
		WindowEvent touch;
		touch.kind = WindowEvent::K_touchBegan;
		touch.x = 50;
		touch.y = 40;
		// The same event is dispatched every iteration; the call's result is kept so the dispatch
		// is not dropped.
		for (auto _ : state)
			benchmark::DoNotOptimize(installed.page->processInputEvent(touch, installed.parameters, std::string()));
		state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(installed.controls.size()));
	}

	// The reference: the hit test of every control at the same point.
	void plainContainsPagePoint(benchmark::State & state)
	{
		InstalledPage installed;
		for (auto _ : state)
		{
			int hits = 0;
			for (UiControl const * const control : installed.controls)
				hits += control->containsPagePoint(50, 40) ? 1 : 0;
			benchmark::DoNotOptimize(hits);
		}
		state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(installed.controls.size()));
	}
}

using namespace UiPageBenchmarkNamespace;

BENCHMARK(uiPageRender);
BENCHMARK(plainAddImages);
BENCHMARK(uiPageTouch);
BENCHMARK(plainContainsPagePoint);
