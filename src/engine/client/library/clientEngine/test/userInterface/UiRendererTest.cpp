/*
 * Tests UiRenderer by queuing images and texts into a renderer owned by the fixture. The tests
 * inspect either the queued passes, through lastPass, or the draws recorded after a submission.
 * submit clears the recording renderer's draws before it submits, so each call returns only the
 * draws of that submission, in order. The tests check quad corners, colours and uv, where batches
 * break, how passes and clip rectangles turn into scissors, how text markup is parsed, and the
 * warnings and information lines collected by the fixture's error handler. The last tests cover
 * the static helpers for alignment, rectangles and encoding.
 */
#include "UiRenderTestKit.h"

#include "shared/core/DebugFlags.h"
#include "shared/data/DataEncoder.h"
#include "shared/graphics/Texture.h"

#include <cmath>
#include <limits>

using namespace UiRenderTestKit;

namespace UiRendererTestNamespace
{
	typedef RecordingRenderer::Draw Draw;
	typedef RecordingRenderer::Vertex Vertex;

	class UiRendererTest : public UiRenderFixture
	{
	protected:
		// The offset is passed through to the draw command and moves every quad.
		std::vector<Draw> submit(Vector2d const & offset = Vector2d())
		{
			renderer->clearDraws();
			uiRenderer.submitDrawCommand(offset);
			return renderer->getDraws();
		}

		// The last pass is the one that new items go into. A submission keeps one pass, so this
		// stays valid afterwards.
		UiRenderer::UiDrawCommand::Pass const & lastPass() const
		{
			return *uiRenderer.getDrawCommand().getPasses().back();
		}

		// Built with the fixture, so it exists before SetUp installs the engine. Its queue starts
		// empty for each test.
		UiRenderer uiRenderer;
	};

	void expectVertex(Vertex const & vertex, float const x, float const y, uint32 const argb, float const u, float const v)
	{
		// Positions are floats, so they are compared within a thousandth of a pixel.
		EXPECT_NEAR(x, vertex.x, 1e-3f);
		EXPECT_NEAR(y, vertex.y, 1e-3f);
		EXPECT_EQ(argb, vertex.color.getArgb());
		// Coordinates are kept in 12 fraction bits.
		EXPECT_NEAR(u, vertex.u, 1.0f / 4096.0f);
		EXPECT_NEAR(v, vertex.v, 1.0f / 4096.0f);
	}
}

using namespace UiRendererTestNamespace;

// ======================================================================
// Images

TEST_F(UiRendererTest, anImageQuadIsItsCornersMovedByTheOffsetWithTheSubRectangleOfItsUv)
{
	std::shared_ptr<UiImage> const image = makeImage(texture, "alpha", Rectangle2d(0.25f, 0.25f, 0.75f, 0.5f), PackedArgb(0xff10e0f0u));
	uiRenderer.addImage(image, Vector2d(10.0f, 20.0f), Vector2d(30.0f, 40.0f), Rectangle2d(0.5f, 0.0f, 1.0f, 0.5f), 0, 0, 0.0f, 0.5f);
	std::vector<Draw> const draws = submit(Vector2d(100.0f, 200.0f));

	ASSERT_EQ(1u, draws.size());
	EXPECT_EQ(cms_alphaShader, draws[0].shaderTemplate);
	EXPECT_EQ(texture.get(), draws[0].mainTexture);
	// No clip was pushed, so the scissor covers the whole viewport.
	EXPECT_EQ(IntRectangle(0, 0, cms_width, cms_height), draws[0].scissor);
	ASSERT_EQ(4u, draws[0].vertices.size());
	// u from 0.25 + 0.5 × 0.5, v from 0.25 + 0 × 0.25; opacity 0.5 on alpha 255 is 127.
	expectVertex(draws[0].vertices[0], 110.0f, 220.0f, 0x7f10e0f0u, 0.5f, 0.25f);
	// Vertices go top left, bottom left, bottom right, top right. v here is 0.25 + 0.5 × 0.25 =
	// 0.375, and u on the right is 0.25 + 1 × 0.5 = 0.75. The corners are 110 + 30 = 140 and 220 +
	// 40 = 260.
	expectVertex(draws[0].vertices[1], 110.0f, 260.0f, 0x7f10e0f0u, 0.5f, 0.375f);
	expectVertex(draws[0].vertices[2], 140.0f, 260.0f, 0x7f10e0f0u, 0.75f, 0.375f);
	expectVertex(draws[0].vertices[3], 140.0f, 220.0f, 0x7f10e0f0u, 0.75f, 0.25f);
}

TEST_F(UiRendererTest, alignmentPlacesTheTopLeftOnWholePixelsAndAnUnknownOneAtZero)
{
	struct Case
	{
		int horizontal;
		int vertical;
		float x;
		float y;
	};
	// Position (10.5, 20), size (31, 41).
	Case const cases[] = {{0, 0, 11.0f, 20.0f}, {1, 1, -5.0f, 0.0f}, {2, 2, -20.0f, -21.0f}, {3, 7, 0.0f, 0.0f}};
	std::shared_ptr<UiImage> const image = makeImage(texture);
	for (Case const & testCase : cases)
		uiRenderer.addImage(image, Vector2d(10.5f, 20.0f), Vector2d(31.0f, 41.0f), Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), testCase.horizontal, testCase.vertical, 0.0f, 1.0f);
	ASSERT_EQ(4u, lastPass().images.size());
	for (size_t index = 0; index < 4; ++index)
	{
		SCOPED_TRACE(index);
		EXPECT_EQ(cases[index].x, lastPass().images[index].position.x);
		EXPECT_EQ(cases[index].y, lastPass().images[index].position.y);
	}
}

TEST_F(UiRendererTest, rotationTurnsTheCornersAboutTheCentreAndTheirColoursAndUvGoWithThem)
{
	std::shared_ptr<UiImage> const image = makeImage(texture);
	// A quarter turn of the square (0, 0)-(20, 20) about (10, 10).
	uiRenderer.addImage(image, Vector2d(0.0f, 0.0f), Vector2d(20.0f, 20.0f), Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, static_cast<float>(M_PI / 2.0), 1.0f);
	std::vector<Draw> const draws = submit();
	ASSERT_EQ(1u, draws.size());
	ASSERT_EQ(4u, draws[0].vertices.size());
	// Top left (-10, -10) from the centre goes to (10, -10).
	expectVertex(draws[0].vertices[0], 20.0f, 0.0f, 0xffffffffu, 0.0f, 0.0f);
	// Bottom left (−10, 10) from the centre goes to (−10, −10), which is (0, 0). Each corner keeps
	// its own uv.
	expectVertex(draws[0].vertices[1], 0.0f, 0.0f, 0xffffffffu, 0.0f, 1.0f);
	expectVertex(draws[0].vertices[2], 0.0f, 20.0f, 0xffffffffu, 1.0f, 1.0f);
	expectVertex(draws[0].vertices[3], 20.0f, 20.0f, 0xffffffffu, 1.0f, 0.0f);
}

TEST_F(UiRendererTest, itemsOfOneImageInARowEachKeepTheirOwnPartAndOpacity)
{
	std::shared_ptr<UiImage> const image = makeImage(texture, "alpha", Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), PackedArgb(0xff102030u));
	struct Case
	{
		Rectangle2d part;
		float opacity;
		uint32 argb;
	};
	// Opacity 0.5 on alpha 255 gives 0x7f. Opacity 0 still queues a quad, with alpha 0. Repeated
	// parts are not merged.
	Case const cases[] = {
		{Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), 1.0f, 0xff102030u},
		{Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), 0.5f, 0x7f102030u},
		{Rectangle2d(0.5f, 0.0f, 1.0f, 0.5f), 0.5f, 0x7f102030u},
		{Rectangle2d(0.5f, 0.0f, 1.0f, 0.5f), 0.5f, 0x7f102030u},
		{Rectangle2d(0.0f, 0.25f, 0.5f, 1.0f), 0.5f, 0x7f102030u},
		{Rectangle2d(0.0f, 0.25f, 0.5f, 1.0f), 0.0f, 0x00102030u}};
	for (Case const & testCase : cases)
		uiRenderer.addImage(image, Vector2d(), Vector2d(8.0f, 8.0f), testCase.part, 0, 0, 0.0f, testCase.opacity);
	std::vector<Draw> const draws = submit();
	ASSERT_EQ(1u, draws.size());
	// One image in a row makes one draw however its parts and opacities differ.
	ASSERT_EQ(4u * std::size(cases), draws[0].vertices.size());
	for (size_t index = 0; index < std::size(cases); ++index)
	{
		SCOPED_TRACE(index);
		Case const & testCase = cases[index];
		// Vertex 4 × index is the top left of a quad and 4 × index + 2 is its bottom right.
		expectVertex(draws[0].vertices[4 * index], 0.0f, 0.0f, testCase.argb, testCase.part.getX0(), testCase.part.getY0());
		expectVertex(draws[0].vertices[4 * index + 2], 8.0f, 8.0f, testCase.argb, testCase.part.getX1(), testCase.part.getY1());
	}
}

TEST_F(UiRendererTest, aQueuedImageLivesUntilItIsDrawnThoughItsOwnerLetsGo)
{
	std::shared_ptr<UiImage> image = makeImage(texture, "alpha", Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), PackedArgb(0xff405060u));
	std::weak_ptr<UiImage> const watched = image;
	for (int index = 0; index < 3; ++index)
		uiRenderer.addImage(image, Vector2d(static_cast<float>(index) * 10.0f, 0.0f), Vector2d(8.0f, 8.0f), Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, 0.0f, 1.0f);
	image.reset();
	EXPECT_FALSE(watched.expired());
	std::vector<Draw> const draws = submit();
	ASSERT_EQ(1u, draws.size());
	ASSERT_EQ(12u, draws[0].vertices.size());
	// Vertex 8 is the first corner of the third quad, which is at x = 2 × 10.
	expectVertex(draws[0].vertices[8], 20.0f, 0.0f, 0xff405060u, 0.0f, 0.0f);
	// Drawn and let go by the renderer too.
	EXPECT_TRUE(watched.expired());
}

TEST_F(UiRendererTest, imagesWithoutATextureAreNotQueued)
{
	// A null image and an image with a null texture are both dropped, and no warning is given.
	uiRenderer.addImage(std::shared_ptr<UiImage const>(), Vector2d(), Vector2d(1.0f, 1.0f), Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, 0.0f, 1.0f);
	uiRenderer.addImage(makeImage(std::shared_ptr<Texture>()), Vector2d(), Vector2d(1.0f, 1.0f), Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, 0.0f, 1.0f);
	EXPECT_TRUE(lastPass().images.empty());
	EXPECT_TRUE(submit().empty());
	EXPECT_TRUE(errors.warnings().empty());
}

// ======================================================================
// Batches and passes

TEST_F(UiRendererTest, batchesBreakWhereTheTextureOrTheBlendModeChanges)
{
	std::shared_ptr<UiImage> const first = makeImage(texture, "alpha");
	std::shared_ptr<UiImage> const second = makeImage(texture, "alpha");
	addImage(uiRenderer, first);
	addImage(uiRenderer, second);
	// Two distinct images with the same texture and mode share one batch.
	EXPECT_EQ(1u, submit().size());

	addImage(uiRenderer, first);
	addImage(uiRenderer, makeImage(texture, "point"));
	std::vector<Draw> draws = submit();
	ASSERT_EQ(2u, draws.size());
	EXPECT_EQ(cms_alphaShader, draws[0].shaderTemplate);
	EXPECT_EQ(cms_pointShader, draws[1].shaderTemplate);

	addImage(uiRenderer, first);
	addImage(uiRenderer, makeImage(otherTexture, "alpha"));
	// Batches are runs in queue order, so going back to the first texture starts a third batch
	// rather than joining the first.
	addImage(uiRenderer, first);
	draws = submit();
	ASSERT_EQ(3u, draws.size());
	EXPECT_EQ(texture.get(), draws[0].mainTexture);
	EXPECT_EQ(otherTexture.get(), draws[1].mainTexture);
	EXPECT_EQ(texture.get(), draws[2].mainTexture);
}

TEST_F(UiRendererTest, withinAPassTextsLieOverImagesAndALaterPassOverBoth)
{
	addImage(uiRenderer, makeImage(texture), 1.0f);
	addText(uiRenderer, "ab");
	addImage(uiRenderer, makeImage(texture), 2.0f);
	uiRenderer.startPass();
	addImage(uiRenderer, makeImage(texture), 3.0f);
	std::vector<Draw> const draws = submit();

	// Pass one's images at x 1 and 2 form one draw of 8 vertices, before pass one's text, even
	// though the text was queued between them.
	ASSERT_EQ(3u, draws.size());
	EXPECT_EQ(8u, draws[0].vertices.size());
	EXPECT_EQ(1.0f, draws[0].vertices[0].x);
	EXPECT_EQ(2.0f, draws[0].vertices[4].x);
	EXPECT_EQ(cms_fontShader, draws[1].shaderTemplate);
	// Each of the two glyphs of "ab" is one quad.
	EXPECT_EQ(8u, draws[1].vertices.size());
	EXPECT_EQ(3.0f, draws[2].vertices[0].x);
	// Each pass sets and drops its scissor.
	EXPECT_EQ(2u, renderer->getCalls("setScissorRect").size() / 2);
}

TEST_F(UiRendererTest, aClipOfNoWidthDrawsOverTheViewportAndOneOfNoHeightDrawsNothing)
{
	// IntRectangle takes corners, so x0 = x1 = 50 gives no width.
	uiRenderer.pushClipRectangle(IntRectangle(50, 60, 50, 200));
	addImage(uiRenderer, makeImage(texture));
	uiRenderer.popClipRectangle();
	uiRenderer.pushClipRectangle(IntRectangle(10, 20, 110, 20));
	addImage(uiRenderer, makeImage(texture));
	uiRenderer.popClipRectangle();
	uiRenderer.pushClipRectangle(IntRectangle(10, 20, 110, 70));
	addImage(uiRenderer, makeImage(texture));
	uiRenderer.popClipRectangle();
	std::vector<Draw> const draws = submit(Vector2d(5.0f, 5.0f));

	ASSERT_EQ(3u, draws.size());
	EXPECT_EQ(IntRectangle(0, 0, cms_width, cms_height), draws[0].scissor);
	// Positive width, no height: a scissor that lets no pixel through.
	EXPECT_EQ(IntRectangle(10, 20, 110, 20), draws[1].scissor);
	EXPECT_EQ(0, draws[1].scissor.getHeight());
	// The offset moves the quads, not the clip.
	EXPECT_EQ(IntRectangle(10, 20, 110, 70), draws[2].scissor);
	// Every push was popped: the last scissor is the whole viewport again.
	EXPECT_EQ("setScissorRect 0 0 320 240", renderer->getCalls("setScissorRect").back());
}

TEST_F(UiRendererTest, aSubmissionEmptiesThePassesAndKeepsTheClipStack)
{
	uiRenderer.pushClipRectangle(IntRectangle(1, 2, 3, 4));
	addImage(uiRenderer, makeImage(texture));
	EXPECT_EQ(1u, submit().size());
	// A second submission without new items draws nothing.
	EXPECT_TRUE(submit().empty());
	// The one pass that remains is empty but still carries the pushed clip.
	ASSERT_EQ(1u, uiRenderer.getDrawCommand().getPasses().size());
	EXPECT_EQ(IntRectangle(1, 2, 3, 4), lastPass().clip);
	// The stack holds a base entry and the pushed one.
	EXPECT_EQ(2u, uiRenderer.getDrawCommand().getClipStack().size());
	uiRenderer.popClipRectangle();
	// The base entry is an empty rectangle, and a clip of no width draws over the viewport.
	EXPECT_EQ(IntRectangle(), lastPass().clip);
}

TEST_F(UiRendererTest, aPopWithoutAPushIsIgnoredWithAWarning)
{
	uiRenderer.popClipRectangle();
	EXPECT_TRUE(errors.hasWarningContaining("UiRenderer::popClipRectangle"));
	// Only the base entry is left, so the pop did not remove it. Warnings are recorded and not
	// thrown.
	ASSERT_EQ(1u, uiRenderer.getDrawCommand().getClipStack().size());
	addImage(uiRenderer, makeImage(texture));
	std::vector<Draw> const draws = submit();
	ASSERT_EQ(1u, draws.size());
	EXPECT_EQ(IntRectangle(0, 0, cms_width, cms_height), draws[0].scissor);
}

TEST_F(UiRendererTest, itemsOfABlendModeWithoutShaderAreSkippedWithOneWarningPerMode)
{
	// The second frame shows that a mode already warned about is skipped without a new warning.
	for (int frame = 0; frame < 2; ++frame)
	{
		addImage(uiRenderer, makeImage(texture, "bare"));
		// "unknown" is not in the table at all. It is skipped and gives the second of the two
		// warnings.
		addImage(uiRenderer, makeImage(texture, "unknown"));
		addImage(uiRenderer, makeImage(texture, "alpha"));
		uiRenderer.addText(font, CrcString("bare").getCrc(), 0, 0, "ab", PackedArgb(0xffffffffu), 0, 0, false, PackedArgb(), 1.0f);
		std::vector<Draw> const draws = submit();
		ASSERT_EQ(1u, draws.size());
		EXPECT_EQ(cms_alphaShader, draws[0].shaderTemplate);
	}
	// "bare" as an image and as a font mode is one id.
	EXPECT_EQ(2u, errors.warnings().size());
}

TEST_F(UiRendererTest, imageBatchesStopAtTheQuadsOneDrawMayHold)
{
	int const maximum = Graphics::getMaximumQuadCount();
	std::shared_ptr<UiImage> const image = makeImage(texture);
	for (int index = 0; index < maximum + 2; ++index)
		addImage(uiRenderer, image, static_cast<float>(index % 100));
	std::vector<Draw> const draws = submit();
	ASSERT_EQ(2u, draws.size());
	EXPECT_EQ(static_cast<size_t>(maximum) * 4, draws[0].vertices.size());
	// The two quads left over after a full draw of maximum quads.
	EXPECT_EQ(8u, draws[1].vertices.size());
	EXPECT_EQ(static_cast<float>(maximum % 100), draws[1].vertices[0].x);
}

TEST_F(UiRendererTest, reportTextureSwapsPrintsEveryBatchBreak)
{
	// Turns on the flag found by its name, so that each batch change writes an information line.
	for (int index = 0; index < DebugFlags::getNumberOfFlags(); ++index)
		if (DebugFlags::getFlagName(index) == "ClientEngine/UiRenderer/reportTextureSwaps")
			DebugFlags::setFlagValue(index, true);
	addImage(uiRenderer, makeImage(texture));
	addImage(uiRenderer, makeImage(otherTexture));
	addText(uiRenderer, "ab");
	EXPECT_EQ(3u, submit().size());

	std::vector<std::string> swaps;
	for (std::string const & information : errors.informations())
		if (information.find("texture swap: ") != std::string::npos)
			swaps.push_back(information.substr(information.find("texture swap: ")));
	EXPECT_EQ(swaps, (std::vector<std::string>{
		std::string("texture swap: ") + cms_alphaShader + " texture/defaulttexture.dds (:)",
		std::string("texture swap: ") + cms_alphaShader + " texture/black.dds (:)",
		std::string("texture swap: ") + cms_fontShader + " texture/defaulttexture.dds"}));
}

// ======================================================================
// Texts

TEST_F(UiRendererTest, colourMarkupSplitsATextIntoRunsSideBySide)
{
	// "{#FF0000}" sets red for "red". "{#}" returns to the base colour for "plain", which starts 3
	// glyphs × 6 = 18 to the right.
	addText(uiRenderer, "{#FF0000}red{#}plain", 5, 7, PackedArgb(0xff112233u));
	std::vector<UiRenderer::UiDrawCommand::TextItem> const & texts = lastPass().texts;
	ASSERT_EQ(2u, texts.size());
	EXPECT_EQ("red", texts[0].text);
	EXPECT_EQ(0xffff0000u, texts[0].color.getArgb());
	EXPECT_EQ(5, texts[0].x);
	EXPECT_EQ("plain", texts[1].text);
	EXPECT_EQ(0xff112233u, texts[1].color.getArgb());
	EXPECT_EQ(5 + 18, texts[1].x);
	EXPECT_EQ(7, texts[1].y);
	// The 8 letters are 8 × 6 = 48 wide. Markup adds no width.
	EXPECT_EQ(48, UiRenderer::getTextWidth(*font, "{#FF0000}red{#}plain"));

	// One batch: every run shares the font and its blend mode.
	std::vector<Draw> const draws = submit();
	ASSERT_EQ(1u, draws.size());
	ASSERT_EQ(32u, draws[0].vertices.size());
	EXPECT_EQ(0xffff0000u, draws[0].vertices[0].color.getArgb());
	// Vertex 12 is the first glyph of "plain", after 3 glyphs × 4 vertices, at x = 5 + 18 = 23.
	EXPECT_EQ(0xff112233u, draws[0].vertices[12].color.getArgb());
	EXPECT_EQ(23.0f, draws[0].vertices[12].x);
}

TEST_F(UiRendererTest, aQueuedTextKeepsItsFontUntilItIsDrawnThoughItsOwnerLetsGo)
{
	std::shared_ptr<Font> ownFont = makeFont(texture);
	std::weak_ptr<Font> const watched = ownFont;
	// Two runs, "a" in white and "b" in red, both of which hold the font.
	uiRenderer.addText(ownFont, CrcString("font").getCrc(), 0, 0, "a{#ff0000}b", PackedArgb(0xffffffffu), 0, 0, false, PackedArgb(), 1.0f);
	ownFont.reset();
	EXPECT_FALSE(watched.expired());
	std::vector<Draw> const draws = submit();
	ASSERT_EQ(1u, draws.size());
	ASSERT_EQ(8u, draws[0].vertices.size());
	// Vertex 4 is the glyph of "b", in the run's red.
	EXPECT_EQ(0xffff0000u, draws[0].vertices[4].color.getArgb());
	EXPECT_TRUE(watched.expired());
}

TEST_F(UiRendererTest, markupGroupsThatSetNoColourVanishAndAnOpenGroupEndsTheText)
{
	struct Case
	{
		char const * text;
		std::vector<std::string> runs;
		int32 width;
	};
	Case const cases[] = {
		{"ab{cd", {"ab"}, 12},
		{"{", {}, 0},
		{"a{b}c", {"a", "c"}, 12},
		{"{#00ff00}{#0000ff}x{}y", {"x", "y"}, 12},
		{"}a{#}", {"}a"}, 6},
		{"{#zz}q", {"q"}, 6},
	};
	for (Case const & testCase : cases)
	{
		SCOPED_TRACE(testCase.text);
		// A fresh renderer for each case, so runs from earlier cases do not mix in.
		UiRenderer local;
		local.addText(font, CrcString("font").getCrc(), 0, 0, testCase.text, PackedArgb(0xffffffffu), 0, 0, false, PackedArgb(), 1.0f);
		std::vector<std::string> runs;
		for (UiRenderer::UiDrawCommand::TextItem const & item : local.getDrawCommand().getPasses().back()->texts)
			runs.push_back(item.text);
		EXPECT_EQ(testCase.runs, runs);
		EXPECT_EQ(testCase.width, UiRenderer::getTextWidth(*font, testCase.text));
	}
}

TEST_F(UiRendererTest, theOpacityGivesEveryColourItsAlphaAndAMarkupAlphaIsNeverUsed)
{
	addText(uiRenderer, "{#80FF0000}a{#}b", 0, 0, PackedArgb(0xff0000ffu), 0.5f, true);
	std::vector<UiRenderer::UiDrawCommand::TextItem> const & texts = lastPass().texts;
	ASSERT_EQ(2u, texts.size());
	// Opacity 0.5 sets alpha to 0x7f, replacing the markup's 0x80 as well as the base colour's
	// 0xff.
	EXPECT_EQ(0x7fff0000u, texts[0].color.getArgb());
	EXPECT_EQ(0x7f0000ffu, texts[1].color.getArgb());
	EXPECT_EQ(0x7f000000u, texts[1].outlineColor.getArgb());

	// Outlined: eight outline quads, then the glyph's own, per glyph.
	std::vector<Draw> const draws = submit();
	ASSERT_EQ(1u, draws.size());
	// Two glyphs × nine quads × four vertices.
	ASSERT_EQ(2u * 9u * 4u, draws[0].vertices.size());
	EXPECT_EQ(0x7f000000u, draws[0].vertices[0].color.getArgb());
	// Vertex 32 comes after eight outline quads × 4 vertices, so it is the first glyph's own quad.
	EXPECT_EQ(0x7fff0000u, draws[0].vertices[32].color.getArgb());
}

TEST_F(UiRendererTest, aTextIsAlignedByItsWidthWithoutMarkupAndByTheLineHeight)
{
	uiRenderer.addText(font, CrcString("font").getCrc(), 100, 50, "{#ff0000}abc", PackedArgb(0xffffffffu), 2, 2, false, PackedArgb(), 1.0f);
	uiRenderer.addText(font, CrcString("font").getCrc(), 100, 50, "abc", PackedArgb(0xffffffffu), 1, 1, false, PackedArgb(), 1.0f);
	std::vector<UiRenderer::UiDrawCommand::TextItem> const & texts = lastPass().texts;
	ASSERT_EQ(2u, texts.size());
	// Right/bottom uses "abc", 3 × 6 = 18 wide without its markup, and the line height of 12.
	// Centre takes off half of each: 9 and 6.
	EXPECT_EQ(100 - 18, texts[0].x);
	EXPECT_EQ(50 - 12, texts[0].y);
	EXPECT_EQ(100 - 9, texts[1].x);
	EXPECT_EQ(50 - 6, texts[1].y);
}

// A pen at the ends of int (a name tag projected far off the screen) stays there, whatever
// the alignment takes off or a later run adds: nothing wraps round.
TEST_F(UiRendererTest, aTextAtTheEndsOfIntStaysThereWhateverItsAlignment)
{
	int32 const lowest = std::numeric_limits<int32>::min();
	int32 const highest = std::numeric_limits<int32>::max();
	uiRenderer.addText(font, CrcString("font").getCrc(), lowest, lowest, "abc", PackedArgb(0xffffffffu), 1, 1, false, PackedArgb(), 1.0f);
	// The markup makes two runs, "a" and "bc". "bc" would start at highest + 6, and bottom
	// alignment would give lowest − 12, but both stay at the end of int.
	uiRenderer.addText(font, CrcString("font").getCrc(), highest, lowest, "{#ff0000}a{#00ff00}bc", PackedArgb(0xffffffffu), 0, 2, false, PackedArgb(), 1.0f);
	std::vector<UiRenderer::UiDrawCommand::TextItem> const & texts = lastPass().texts;
	ASSERT_EQ(3u, texts.size());
	EXPECT_EQ(lowest, texts[0].x);
	EXPECT_EQ(lowest, texts[0].y);
	EXPECT_EQ(highest, texts[1].x);
	EXPECT_EQ(highest, texts[2].x);
	EXPECT_EQ(lowest, texts[2].y);
}

TEST_F(UiRendererTest, aTextTooLongForOneBatchIsDrawnInPiecesThatContinueThePen)
{
	int const maximum = Graphics::getMaximumQuadCount();
	// Outlined glyphs take nine quads: one piece holds maximum / 9 of them.
	int const glyphsPerPiece = maximum / 9;
	std::string const text(static_cast<size_t>(glyphsPerPiece) + 3, 'a');
	addText(uiRenderer, "ab");
	addText(uiRenderer, text.c_str(), 0, 0, PackedArgb(0xffffffffu), 1.0f, true);
	addText(uiRenderer, "ab");
	std::vector<Draw> const draws = submit();

	// Plain "ab", the full piece, the 3 glyphs left over, and plain "ab".
	ASSERT_EQ(4u, draws.size());
	EXPECT_EQ(8u, draws[0].vertices.size());
	EXPECT_EQ(static_cast<size_t>(glyphsPerPiece) * 9 * 4, draws[1].vertices.size());
	ASSERT_EQ(3u * 9 * 4, draws[2].vertices.size());
	// The glyph quad of the first glyph of the second piece, after its outline.
	EXPECT_EQ(static_cast<float>(glyphsPerPiece * 6), draws[2].vertices[32].x);
	EXPECT_EQ(8u, draws[3].vertices.size());
}

TEST_F(UiRendererTest, textOfPlayersCannotCarryMarkup)
{
	std::string const name = UiRenderer::makeMarkupSafe("{#ff0000}Boss{}");
	// Braces become parentheses, so the name is plain text.
	EXPECT_EQ("(#ff0000)Boss()", name);
	addText(uiRenderer, ("{#00ff00}" + name).c_str());
	ASSERT_EQ(1u, lastPass().texts.size());
	// The leading colour group still applies, but the safe name stays one run, unchanged.
	EXPECT_EQ(name, lastPass().texts[0].text);
}

// ======================================================================
// Helpers

TEST_F(UiRendererTest, rectanglesAndAnchorsFollowTheAlignment)
{
	struct Case
	{
		int horizontal;
		int vertical;
		IntRectangle rectangle;
		int32 anchorX;
		int32 anchorY;
	};
	// (100, 50), 31 × 21; halves truncate toward zero.
	Case const cases[] = {
		{0, 0, IntRectangle(100, 50, 131, 71), 100, 50},
		{1, 1, IntRectangle(85, 40, 116, 61), 115, 60},
		{2, 2, IntRectangle(69, 29, 100, 50), 131, 71},
		{5, -1, IntRectangle(100, 50, 131, 71), 0, 0},
	};
	for (Case const & testCase : cases)
	{
		SCOPED_TRACE(testCase.horizontal);
		EXPECT_EQ(testCase.rectangle, UiRenderer::makeRectangle(100, 50, 31, 21, testCase.horizontal, testCase.vertical));
		int32 x = -1;
		int32 y = -1;
		UiRenderer::getAnchorPoint(IntRectangle(100, 50, 131, 71), testCase.horizontal, testCase.vertical, x, y);
		EXPECT_EQ(testCase.anchorX, x);
		EXPECT_EQ(testCase.anchorY, y);
	}
}

TEST_F(UiRendererTest, alignmentsAreEncodedByName)
{
	DataEncoder encoder;
	UiRenderer::encodeHorizontalAlignment("align", 2, encoder);
	UiRenderer::encodeVerticalAlignment("valign", 1, encoder);
	std::string name;
	ASSERT_TRUE(encoder.getStringSelection("align", name));
	EXPECT_EQ("Right", name);
	// The name written for 2 decodes back to 2.
	EXPECT_EQ(2, UiRenderer::decodeHorizontalAlignment("align", encoder));
	EXPECT_EQ(1, UiRenderer::decodeVerticalAlignment("valign", encoder));
	// An absent key decodes as 0.
	EXPECT_EQ(0, UiRenderer::decodeVerticalAlignment("missing", encoder));
	encoder.setString("align", std::string("Sideways"));
	// A name that is not an alignment also decodes as 0.
	EXPECT_EQ(0, UiRenderer::decodeHorizontalAlignment("align", encoder));
}
