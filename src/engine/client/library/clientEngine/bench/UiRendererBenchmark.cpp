/*
 * Each benchmark builds its own InstalledUi, which installs the engine, shaders, discardable
 * buffers and UI tables on a null renderer and makes the shared texture, font and image. It then
 * opens one scene and viewport, repeats its drawing inside the timing loop, and closes the scene
 * before reporting items processed. The UiRenderer cases queue work with addImage or addText and
 * flush it with submitDrawCommand. The reference cases lock a DiscardableVertexBuffer of the same
 * format, fill it through a VertexBufferWriteStream, and draw it as a quad list.
 */
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/TextureTemplateList.h"
#include "shared/graphics/VertexBufferFormat.h"
#include "shared/graphics/VertexBufferWriteStream.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"
#include "shared/userInterface/UiBlendModeTable.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/Vector.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/HandMadeFont.h"
#include "starterDataKit/TextureKitFiles.h"
#include "testSupport/AllocationCounter.h"
#include "testSupport/TestDataKit.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// The user-interface renderer on the null renderer, each beside a plain loop that does the
// same drawing without it:
// - 2,000 images of one texture through addImage and a submit, beside one lock of the
//   discardable buffer that writes the same 8,000 vertices and draws;
// - 4,000 glyphs of text (100 lines of eight five-letter words) through addText and a submit,
//   plain and with a colour group around every word, beside Font::writeText of the same lines
//   into one locked buffer (the coloured ones run by run, their markup read by hand); the
//   renderer's frames after the first report their heap allocations.

namespace UiRendererBenchmarkNamespace
{
	// Screen size in pixels, given to the null renderer and used as the scene's full viewport.
	int const cms_width = 1136;
	int const cms_height = 640;
	// At 40 images per row and 12 pixels per row, 2,000 images fill 50 rows. The last one starts
	// at y 588 and ends at 598, inside the 640 height.
	int const cms_numberOfImages = 2000;
	// Together with five letters per word, 100 lines of eight words make the 4,000 glyphs counted
	// as items.
	int const cms_numberOfLines = 100;
	int const cms_wordsPerLine = 8;

	// Lower-case letters of 7 × 10 pixels advancing 8, a space advancing 4.
	std::shared_ptr<Font> makeFont(std::shared_ptr<Texture> const & texture)
	{
		HandMadeFont::Layout layout;
		layout.drawnCharacters = HandMadeFont::lowerCaseLetters();
		layout.glyphWidth = 7;
		layout.glyphHeight = 10;
		layout.advance = 8;
		layout.spaceAdvance = 4;
		return HandMadeFont::make(layout, texture);
	}

	// With colour groups each word becomes {#ff8000}word{#}, adding 12 characters per word while
	// the glyph count stays 40 per line.
	std::vector<std::string> makeLines(bool const colourGroups)
	{
		std::vector<std::string> lines;
		for (int line = 0; line < cms_numberOfLines; ++line)
		{
			std::string text;
			for (int word = 0; word < cms_wordsPerLine; ++word)
			{
				if (word > 0)
					text += ' ';
				if (colourGroups)
					text += "{#ff8000}";
				for (int letter = 0; letter < 5; ++letter)
					text += static_cast<char>('a' + (line + word + letter) % 26);
				if (colourGroups)
					text += "{#}";
			}
			lines.push_back(text);
		}
		return lines;
	}

	struct InstalledUi
	{
		InstalledUi() :
			renderer(cms_width, cms_height, true)
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			// InitializeChain runs only after every install, and the texture, font and image are
			// made only after it.
			kit.installEngine();
			GraphicsInstalls::installShaders(&renderer);
			DiscardableVertexBuffer::install();
			UiBlendModeTable::install();
			UiRenderer::install();
			InitializeChain::run();
			texture = TextureTemplateList::fetchTexture(CrcString(TextureKitFiles::cms_defaultDdsName));
			font = makeFont(texture);
			// plainImageQuads reads this rectangle back through getUvRectangle, so both image
			// cases sample the same part of the texture.
			image = std::make_shared<UiImage>(texture, Rectangle2d(0.25f, 0.25f, 0.375f, 0.5f), PackedArgb(0xffffffffu));
			image->setBlendMode(UiBlendModeTable::getDefaultImageBlendMode());
			format = VertexBufferFormat(VertexBufferFormat::VBF_position | VertexBufferFormat::VBF_color0, 1, 2);
		}

		// The held texture, font and image are released before SetupSharedEngine::remove, so none
		// outlives the engine's removal.
		~InstalledUi()
		{
			image.reset();
			font.reset();
			texture.reset();
			SetupSharedEngine::remove();
		}

		void beginScene()
		{
			// endScene undoes these two steps in reverse order: it pops the viewport, then ends
			// the scene.
			Graphics::beginScene(nullptr);
			Graphics::pushViewport(Viewport(0, 0, cms_width, cms_height));
		}

		void endScene()
		{
			Graphics::popViewport();
			Graphics::endScene();
		}

		TestDataKit kit;
		NullRenderer renderer;
		std::shared_ptr<Texture> texture;
		std::shared_ptr<Font> font;
		std::shared_ptr<UiImage> image;
		VertexBufferFormat format;
	};

	Vector2d imagePosition(int const index)
	{
		// Images are placed 28 pixels apart, 40 to a row, with rows 12 pixels apart. For example,
		// index 41 lands at (28, 12).
		return Vector2d(static_cast<float>(index % 40) * 28.0f, static_cast<float>(index / 40) * 12.0f);
	}

	void uiRendererImages(benchmark::State & state)
	{
		InstalledUi ui;
		UiRenderer uiRenderer;
		// As an image hands itself to the renderer.
		std::shared_ptr<UiImage const> const image = ui.image;
		ui.beginScene();
		for (auto _ : state)
		{
			for (int index = 0; index < cms_numberOfImages; ++index)
				uiRenderer.addImage(image, imagePosition(index), Vector2d(24.0f, 10.0f), Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, 0.0f, 1.0f);
			// One submit per iteration flushes all 2,000 queued images, so the timing covers
			// queueing and submission together.
			uiRenderer.submitDrawCommand(Vector2d(0.0f, 0.0f));
		}
		ui.endScene();
		state.SetItemsProcessed(state.iterations() * cms_numberOfImages);
	}

	// The reference: the same 8,000 vertices written in one lock and drawn.
	void plainImageQuads(benchmark::State & state)
	{
		InstalledUi ui;
		std::shared_ptr<DiscardableVertexBuffer> const buffer = DiscardableVertexBuffer::fetch(ui.format);
		// This is the same default image blend mode that InstalledUi gave the image.
		std::shared_ptr<Shader> const shader = UiBlendModeTable::getImageBlendModeShader(UiBlendModeTable::getDefaultImageBlendMode());
		Rectangle2d const uv = ui.image->getUvRectangle();
		PackedArgb const white(0xffffffffu);
		ui.beginScene();
		for (auto _ : state)
		{
			{
				// Four vertices per image, the same 24 x 10 size that addImage is given.
				VertexBufferWriteStream stream = buffer->lock(0, cms_numberOfImages * 4);
				for (int index = 0; index < cms_numberOfImages; ++index)
				{
					Vector2d const position = imagePosition(index);
					// The corners run top-left, bottom-left, bottom-right, top-right, each as x,
					// y, u, v.
					float const corners[4][4] = {
						{position.x, position.y, uv.getX0(), uv.getY0()},
						{position.x, position.y + 10.0f, uv.getX0(), uv.getY1()},
						{position.x + 24.0f, position.y + 10.0f, uv.getX1(), uv.getY1()},
						{position.x + 24.0f, position.y, uv.getX1(), uv.getY0()}};
					for (float const (&corner)[4] : corners)
					{
						stream.setPosition(Vector(corner[0], corner[1], 0.0f));
						stream.setColor(white);
						stream.setTextureCoordinates(0, corner[2], corner[3]);
						stream.advance();
					}
				}
			}
			buffer->unlock();
			// Shader and buffer are set again every iteration, after the unlock and before the
			// draw.
			Graphics::setShader(shader, 0, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
			Graphics::setVertexBuffer(*buffer);
			Graphics::drawQuadList();
		}
		ui.endScene();
		state.SetItemsProcessed(state.iterations() * cms_numberOfImages);
	}

	template <bool colourGroups>
	void uiRendererText(benchmark::State & state)
	{
		InstalledUi ui;
		UiRenderer uiRenderer;
		// The lines are built once, outside the timing loop.
		std::vector<std::string> const lines = makeLines(colourGroups);
		uint32 const blendMode = UiBlendModeTable::getDefaultFontBlendMode();
		ui.beginScene();
		// One frame: all 100 lines queued at y = line * 6 (0 to 594), then a single submit.
		auto const drawLines = [&] {
			for (int line = 0; line < cms_numberOfLines; ++line)
				uiRenderer.addText(ui.font, blendMode, 0, line * 6, lines[static_cast<size_t>(line)].c_str(), PackedArgb(0xffffffffu), 0, 0, false, PackedArgb(), 1.0f);
			uiRenderer.submitDrawCommand(Vector2d(0.0f, 0.0f));
		};
		drawLines();
		// The counter is made after the untimed first frame and read before endScene, so neither
		// is counted.
		AllocationCounter const counter;
		for (auto _ : state)
			drawLines();
		double const allocations = static_cast<double>(counter.getAllocations());
		ui.endScene();
		// The guard returns 0 when there were no iterations, instead of dividing by zero.
		state.counters["allocationsPerFrame"] = state.iterations() ? allocations / static_cast<double>(state.iterations()) : 0.0;
		state.SetItemsProcessed(state.iterations() * cms_numberOfLines * cms_wordsPerLine * 5);
	}

	// The references: the lines written by Font::writeText into one locked buffer, and a draw.
	template <typename WriteLine>
	void writeTextLocked(benchmark::State & state, bool const colourGroups, WriteLine const & writeLine)
	{
		InstalledUi ui;
		std::vector<std::string> const lines = makeLines(colourGroups);
		std::shared_ptr<DiscardableVertexBuffer> const buffer = DiscardableVertexBuffer::fetch(ui.format);
		std::shared_ptr<Shader> const shader = UiBlendModeTable::getFontBlendModeShader(UiBlendModeTable::getDefaultFontBlendMode());
		int const glyphs = cms_numberOfLines * cms_wordsPerLine * 5;
		ui.beginScene();
		for (auto _ : state)
		{
			{
				// Four vertices per glyph are locked, 16,000 per frame, the same glyph count as
				// the UiRenderer text case.
				VertexBufferWriteStream stream = buffer->lock(0, glyphs * 4);
				for (int line = 0; line < cms_numberOfLines; ++line)
					writeLine(*ui.font, stream, lines[static_cast<size_t>(line)], static_cast<float>(line * 6));
			}
			buffer->unlock();
			Graphics::setShader(shader, 0, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
			Graphics::setVertexBuffer(*buffer);
			Graphics::drawQuadList();
		}
		ui.endScene();
		state.SetItemsProcessed(state.iterations() * glyphs);
	}

	// For the plain lines.
	void plainWriteText(benchmark::State & state)
	{
		writeTextLocked(state, false, [](Font const & font, VertexBufferWriteStream & stream, std::string const & text, float const y) {
			// Every plain line is written in white from x 0.
			font.writeText(stream, text.c_str(), PackedArgb(0xffffffffu), false, PackedArgb(), 0.0f, y);
		});
	}

	// For the coloured lines: the markup read by hand, each run between groups written in its
	// colour where the runs before it end.
	void plainWriteColouredText(benchmark::State & state)
	{
		PackedArgb const white(0xffffffffu);
		// The run buffer lives outside the lambda, so its storage is reused across lines and
		// iterations. writeRun empties it after each write.
		std::string run;
		writeTextLocked(state, true, [&](Font const & font, VertexBufferWriteStream & stream, std::string const & text, float const y) {
			// Position and colour start over at x 0 in white for each line.
			float x = 0.0f;
			PackedArgb color = white;
			auto const writeRun = [&] {
				if (run.empty())
					return;
				font.writeText(stream, run.c_str(), color, false, PackedArgb(), x, y);
				x += static_cast<float>(font.getTextWidth(run.c_str()));
				run.clear();
			};
			for (size_t index = 0; index < text.size(); ++index)
			{
				if (text[index] != '{')
				{
					run += text[index];
					continue;
				}
				writeRun();
				// The text between the braces picks the colour. For example, "{#ff8000}" gives
				// group "#ff8000", parsed as hex 0xff8000 and made opaque as 0xffff8000, while
				// "{#}" restores white. Setting index to close lets the loop's increment step past
				// the brace.
				size_t const close = text.find('}', index);
				std::string const group = text.substr(index + 1, close - index - 1);
				color = group == "#" ? white : PackedArgb(static_cast<uint32>(std::stoul(group.substr(1), nullptr, 16)) | 0xff000000u);
				index = close;
			}
			// Each space between words becomes its own white run, written when the next group
			// opens. Every line ends with "{#}", so for these lines this final call finds the run
			// empty.
			writeRun();
		});
	}
}

using namespace UiRendererBenchmarkNamespace;

BENCHMARK(uiRendererImages);
BENCHMARK(plainImageQuads);
// The template instances get explicit names so the two text variants report separately.
BENCHMARK(uiRendererText<false>)->Name("uiRendererTextPlain");
BENCHMARK(uiRendererText<true>)->Name("uiRendererTextColourGroups");
BENCHMARK(plainWriteText);
BENCHMARK(plainWriteColouredText);
