/*
 * Writes a page of 50 text controls into a test data kit, installs the engine, shaders, user
 * interface, fonts, text controls and the text-style table on a null renderer, loads the page and
 * keeps one scene and viewport open while a benchmark runs. textControls renders and submits the
 * whole page each frame, while plainDrawText wraps each text once with the same style and width
 * and then, each frame, draws every line at its control's corner plus the line number times the
 * font's line height. Both count frames times controls as items, so their rates compare directly.
 * Fonts and the style table can be used only once InstalledPage has been built.
 */
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/FontList.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"
#include "shared/userInterface/TextUiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// A page of 50 multiline text controls whose texts do not change, drawn and submitted for 100
// frames on the null renderer, beside the same wrapped lines drawn with
// UiTextStyleTable::drawText and submitted: what the controls add is the walk, one checksum
// of each text a frame and the placing of its lines, never a second wrap.

namespace TextUiControlBenchmarkNamespace
{
	int const cms_width = 1136;
	int const cms_height = 640;
	// Laid out five to a row by controlX and controlY, so the 50 controls fill ten rows.
	int const cms_numberOfControls = 50;
	int const cms_frames = 100;
	// The control's width is also the wrap width the reference hands to wrapText.
	int32 const cms_controlWidth = 200;
	int32 const cms_controlHeight = 100;
	// Named both in each control's DATA chunk and by the reference, so both sides draw with one
	// font.
	char const * const cms_style = "body";
	char const * const cms_pageName = "ui/benchmark_texts.uip";

	// Gives 24 words of a letter followed by "word", the letter moving with both index and word;
	// index 0 gives "aword bword ... xword", 24 times 5 letters plus 23 spaces, 143 characters,
	// and index 25 wraps round to start again at "zword aword".
	std::string makeText(int const index)
	{
		std::string text;
		for (int word = 0; word < 24; ++word)
		{
			if (word > 0)
				text += ' ';
			text += static_cast<char>('a' + (index + word) % 26);
			text += "word";
		}
		return text;
	}

	int32 controlX(int const index)
	{
		// Index 7 is in column 2, so x is 440; the 200-wide controls leave 20 pixels between
		// columns, and the last column ends at 1080, within the 1136-wide screen.
		return (index % 5) * 220;
	}

	int32 controlY(int const index)
	{
		// Rows step 60 while controls are 100 tall, so rows overlap; index 49 is in row 9 at y
		// 540, and its bottom edge lands exactly on the 640-pixel screen height.
		return (index / 5) * 60;
	}

	std::string makePage()
	{
		DataFileBuilder tree;
		UiPageTestKit::openPage(tree, cms_width, cms_height);
		for (int index = 0; index < cms_numberOfControls; ++index)
		{
			// Each control's kind data carries its text as the T_text parameter and its style in
			// the DATA chunk; the common block after it gives name, place and size.
			tree.form("TXTC").form("0007");
			tree.form("TEXT").form("0000").form("PARM").chunk("0000").str("T_text").str(makeText(index)).end().end().end().end();
			tree.chunk("DATA").u8(0).u8(0).i8(1).str(cms_style).i32(0).i32(0).i8(0).end();
			tree.end().end();
			UiPageTestKit::openCommon(tree, UiPageTestKit::Common("Text" + std::to_string(index)).at(controlX(index), controlY(index)).size(cms_controlWidth, cms_controlHeight).mode(3));
			UiPageTestKit::closeCommon(tree);
		}
		UiPageTestKit::closePage(tree);
		return tree.toIff();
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
			FontList::install();
			TextUiControl::install();
			UiTextStyleTable::install();
			InitializeChain::run();
			// The page is written into the kit and loaded only after InitializeChain has run, so
			// the text controls find their systems installed.
			page = UiPageTestKit::loadPage(kit, cms_pageName, makePage());
			// The scene and viewport stay open across every iteration and are closed in reverse
			// order by the destructor.
			Graphics::beginScene(nullptr);
			Graphics::pushViewport(Viewport(0, 0, cms_width, cms_height));
		}

		~InstalledPage()
		{
			Graphics::popViewport();
			Graphics::endScene();
			// The page is released before the engine is removed, so none of its controls outlives
			// the systems it was built with.
			page.reset();
			SetupSharedEngine::remove();
		}

		TestDataKit kit;
		// Members are destroyed after the destructor body, so the renderer the shaders were
		// installed with outlives SetupSharedEngine::remove.
		NullRenderer renderer;
		std::shared_ptr<UiPage> page;
		UiPageTestKit::RecordingParameterInterface parameterInterface;
	};

	void textControls(benchmark::State & state)
	{
		InstalledPage installed;
		UiRenderer uiRenderer;
		for (auto _ : state)
		{
			// One iteration is 100 frames; SetItemsProcessed counts 100 times 50 per iteration,
			// 15000 items for 3 iterations.
			for (int frame = 0; frame < cms_frames; ++frame)
			{
				installed.page->render(uiRenderer, installed.parameterInterface, Vector2d(0.0f, 0.0f), true, std::string());
				uiRenderer.submitDrawCommand(Vector2d(0.0f, 0.0f));
			}
		}
		state.SetItemsProcessed(state.iterations() * cms_frames * cms_numberOfControls);
	}

	// The reference: the same lines, wrapped once beforehand, drawn at the same places.
	void plainDrawText(benchmark::State & state)
	{
		InstalledPage installed;
		CrcString const style(cms_style);
		int32 const lineHeight = UiTextStyleTable::getFont(style)->getLineHeight();
		std::vector<std::vector<std::string>> lines(cms_numberOfControls);
		for (int index = 0; index < cms_numberOfControls; ++index)
			UiTextStyleTable::wrapText(style, makeText(index), cms_controlWidth, lines[static_cast<size_t>(index)]);
		UiRenderer uiRenderer;
		for (auto _ : state)
		{
			for (int frame = 0; frame < cms_frames; ++frame)
			{
				for (int index = 0; index < cms_numberOfControls; ++index)
				{
					std::vector<std::string> const & controlLines = lines[static_cast<size_t>(index)];
					for (size_t line = 0; line < controlLines.size(); ++line)
						UiTextStyleTable::drawText(style, uiRenderer, controlX(index), controlY(index) + static_cast<int32>(line) * lineHeight, controlLines[line], UiRenderer::HA_left, UiRenderer::VA_top, 1.0f);
				}
				// One submit a frame, as in textControls.
				uiRenderer.submitDrawCommand(Vector2d(0.0f, 0.0f));
			}
		}
		state.SetItemsProcessed(state.iterations() * cms_frames * cms_numberOfControls);
	}
}

using namespace TextUiControlBenchmarkNamespace;

// Milliseconds, since one iteration is 100 frames of 50 controls.
BENCHMARK(textControls)->Unit(benchmark::kMillisecond);
BENCHMARK(plainDrawText)->Unit(benchmark::kMillisecond);
