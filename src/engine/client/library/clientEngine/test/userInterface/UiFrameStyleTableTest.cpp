/*
 * Tests the frame style table by building its data file in memory, loading it and checking the
 * pieces a frame is drawn in. The table() helper writes a version 0003 UFST form with one STYL
 * form per Style: a DATA chunk holding the name, two switches, the tile sizes and four edges,
 * followed by nine IMAG forms. Tests of older versions build their forms by hand. SetUp writes the
 * test atlas before any load(), since the image forms name pictures in it. draw() submits first,
 * so it returns only the pieces of one renderFrame call, in drawing order.
 */
#include "UiImageTestKit.h"

using namespace UiImageTestKit;

namespace UiFrameStyleTableTestNamespace
{
	// Expected position, size and picture part of one drawn piece, compared by expectPieces
	// against an ImageItem.
	struct Piece
	{
		float x;
		float y;
		float width;
		float height;
		Rectangle2d uv;
	};

	// The defaults give a single-image style with 16-pixel edges that draws all of "frame" with a
	// centre and no tiling; each test changes only what it checks.
	struct Style
	{
		char const * name;
		bool singleImage = true;
		bool renderCenter = true;
		int32 tileWidth = 0;
		int32 tileHeight = 0;
		// Written in this order after the tile sizes; the nine-image test shows the order is left,
		// right, top, bottom.
		int32 edges[4] = {16, 16, 16, 16};
		// Nine picture ids of the test atlas; empty for an Empty image.
		char const * images[9] = {"frame", "", "", "", "", "", "", "", ""};
	};

	// One image form of the test atlas's picture, or an empty one.
	void imageForm(DataFileBuilder & tree, char const * const imageId)
	{
		tree.form("IMAG").form("0009");
		// An empty id writes an EMPT chunk instead of an IMAT one, which gives an image with no
		// picture.
		if (*imageId)
			tree.chunk("IMAT").str("ui/test.iat").str(imageId).u8(0).u32(0xffffffffu).u32(CrcString("alpha").getCrc()).f32(0.0f).end();
		else
			tree.chunk("EMPT").end();
		tree.end().end();
	}

	DataFileBuilder table(std::vector<Style> const & styles)
	{
		DataFileBuilder tree;
		tree.form("UFST").form("0003");
		for (Style const & style : styles)
		{
			// Booleans go out as single signed bytes, and the fields follow in the order the
			// version 0003 DATA chunk is built here.
			tree.form("STYL").chunk("DATA").str(style.name).i8(style.singleImage).i8(style.renderCenter).i32(style.tileWidth).i32(style.tileHeight);
			for (int32 const edge : style.edges)
				tree.i32(edge);
			tree.end();
			// Exactly nine image forms follow each DATA chunk, in the order of Style::images.
			for (char const * const image : style.images)
				imageForm(tree, image);
			tree.end();
		}
		tree.end().end();
		return tree;
	}

	class UiFrameStyleTableTest : public UiImageFixture
	{
	protected:
		// The test atlas's "frame" picture is 64 x 64 at the texture's top left: (0, 0)-(0.25, 0.5).
		void SetUp() override
		{
			UiImageFixture::SetUp();
			writeTestAtlas();
		}

		void load(DataFileBuilder const & tree)
		{
			// The table is read from the kit's file system, so the file has to be written before
			// load() runs.
			kit.writeFile(UiFrameStyleTable::cms_fileName, tree.toIff());
			UiFrameStyleTable::load();
		}

		std::vector<ImageItem> draw(char const * const style, int const x, int const y, int const width, int const height)
		{
			// Submitting first flushes anything queued earlier, so queuedImages returns only this
			// frame's pieces.
			submit();
			UiFrameStyleTable::renderFrame(CrcString(style), uiRenderer, x, y, width, height, 1.0f);
			return queuedImages();
		}

		// The picture's part of a piece, in fractions of "frame".
		static Rectangle2d part(float const u0, float const v0, float const u1, float const v1)
		{
			return Rectangle2d(u0, v0, u1, v1);
		}

		static void expectPieces(std::vector<Piece> const & expected, std::vector<ImageItem> const & items)
		{
			// ASSERT stops the test on a count mismatch, so the loop below never indexes past
			// items; SCOPED_TRACE tags each failure with the piece index.
			ASSERT_EQ(expected.size(), items.size());
			for (size_t index = 0; index < expected.size(); ++index)
			{
				SCOPED_TRACE(index);
				EXPECT_EQ(Vector2d(expected[index].x, expected[index].y), items[index].position);
				EXPECT_EQ(Vector2d(expected[index].width, expected[index].height), items[index].size);
				EXPECT_FLOAT_EQ(expected[index].uv.getX0(), items[index].subRectangle.getX0());
				EXPECT_FLOAT_EQ(expected[index].uv.getY0(), items[index].subRectangle.getY0());
				EXPECT_FLOAT_EQ(expected[index].uv.getX1(), items[index].subRectangle.getX1());
				EXPECT_FLOAT_EQ(expected[index].uv.getY1(), items[index].subRectangle.getY1());
			}
		}
	};
}

using namespace UiFrameStyleTableTestNamespace;

TEST_F(UiFrameStyleTableTest, aSingleImageStyleStretchesItsEdgesAndCentre)
{
	load(table({{"plain"}}));
	EXPECT_EQ(std::vector<CrcString>{CrcString("plain")}, UiFrameStyleTable::getFrameStyleNames());
	// With 16-pixel edges on a 200 x 100 frame, the middle band is 200 - 32 = 168 wide and 100 -
	// 32 = 68 high. Each edge is 16 / 64 = 0.25 of the picture, so the nine parts split it at 0.25
	// and 0.75.
	expectPieces({
		{0, 0, 16, 16, part(0, 0, 0.25f, 0.25f)},
		{16, 0, 168, 16, part(0.25f, 0, 0.75f, 0.25f)},
		{184, 0, 16, 16, part(0.75f, 0, 1, 0.25f)},
		{0, 16, 16, 68, part(0, 0.25f, 0.25f, 0.75f)},
		{16, 16, 168, 68, part(0.25f, 0.25f, 0.75f, 0.75f)},
		{184, 16, 16, 68, part(0.75f, 0.25f, 1, 0.75f)},
		{0, 84, 16, 16, part(0, 0.75f, 0.25f, 1)},
		{16, 84, 168, 16, part(0.25f, 0.75f, 0.75f, 1)},
		{184, 84, 16, 16, part(0.75f, 0.75f, 1, 1)},
	}, draw("plain", 0, 0, 200, 100));
}

TEST_F(UiFrameStyleTableTest, tilingRepeatsWholeTilesAndCutsTheLastOne)
{
	Style tiled{"tiled"};
	tiled.tileWidth = 32;
	tiled.renderCenter = false;
	load(table({tiled}));
	std::vector<ImageItem> const items = draw("tiled", 0, 0, 200, 100);
	// Top left, six top pieces, top right, left, right, then the bottom row.
	ASSERT_EQ(18u, items.size());
	// The 168-pixel top edge holds five whole 32-pixel tiles from x = 16. The sixth starts at 176
	// and is cut to 184 - 176 = 8 pixels, so its part ends at 0.25 + 0.5 * 8 / 32 = 0.375.
	float const starts[] = {16, 48, 80, 112, 144, 176};
	for (int index = 0; index < 6; ++index)
	{
		SCOPED_TRACE(index);
		ImageItem const & item = items[1 + index];
		EXPECT_EQ(Vector2d(starts[index], 0.0f), item.position);
		EXPECT_EQ(Vector2d(index < 5 ? 32.0f : 8.0f, 16.0f), item.size);
		EXPECT_FLOAT_EQ(0.25f, item.subRectangle.getX0());
		EXPECT_FLOAT_EQ(index < 5 ? 0.75f : 0.375f, item.subRectangle.getX1());
	}
	// No centre: the left edge is followed by the right one.
	EXPECT_EQ(Vector2d(0.0f, 16.0f), items[8].position);
	EXPECT_EQ(Vector2d(184.0f, 16.0f), items[9].position);
	// items[10] is the bottom left corner, so items[11] is the first bottom tile.
	EXPECT_EQ(Vector2d(16.0f, 84.0f), items[11].position);

	// The UV of the last top piece in the atlas texture: (0.25 .. 0.375) of (0 .. 0.25).
	submit();
	UiFrameStyleTable::renderFrame(CrcString("tiled"), uiRenderer, 0, 0, 200, 100, 1.0f);
	std::vector<Draw> const draws = submit();
	ASSERT_EQ(1u, draws.size());
	// Item 6 is the cut top piece, and with four vertices per image its last vertex is at 6 * 4 +
	// 3. At 0.375 of a picture that is a quarter of the texture wide, u = 0.375 * 0.25 = 0.09375.
	RecordingRenderer::Vertex const & lastTopRight = draws[0].vertices[6 * 4 + 3];
	EXPECT_NEAR(0.09375f, lastTopRight.u, 1.0f / 4096.0f);
	EXPECT_FLOAT_EQ(184.0f, lastTopRight.x);
}

TEST_F(UiFrameStyleTableTest, aTiledCentreIsAGridWhoseLastRowAndColumnAreCut)
{
	Style grid{"grid"};
	grid.tileWidth = 100;
	grid.tileHeight = 40;
	load(table({grid}));
	std::vector<ImageItem> const items = draw("grid", 0, 0, 200, 100);
	// Centre 168 x 68: rows of 40 and 28, each of pieces 100 and 68 wide.
	std::vector<ImageItem> centre;
	// Pieces are picked by whether they start inside the centre rectangle (16..184 by 16..84), so
	// the border pieces around it are left out of the comparison.
	for (ImageItem const & item : items)
		if (item.position.x >= 16.0f && item.position.x < 184.0f && item.position.y >= 16.0f && item.position.y < 84.0f)
			centre.push_back(item);
	// A cut piece keeps its part's start and shortens the part in proportion: 68 / 100 = 0.68 of
	// the 0.5-wide part across, and 28 / 40 = 0.7 of it down.
	expectPieces({
		{16, 16, 100, 40, part(0.25f, 0.25f, 0.75f, 0.75f)},
		{116, 16, 68, 40, part(0.25f, 0.25f, 0.25f + 0.5f * 0.68f, 0.75f)},
		{16, 56, 100, 28, part(0.25f, 0.25f, 0.75f, 0.25f + 0.5f * 0.7f)},
		{116, 56, 68, 28, part(0.25f, 0.25f, 0.25f + 0.5f * 0.68f, 0.25f + 0.5f * 0.7f)},
	}, centre);
}

TEST_F(UiFrameStyleTableTest, tileSizesBelowOneStretchInsteadOfTilingWithoutEnd)
{
	Style negative{"negative"};
	negative.tileWidth = -8;
	negative.tileHeight = 0;
	load(table({negative, {"plain"}}));
	std::vector<ImageItem> const stretched = draw("negative", 0, 0, 200, 100);
	std::vector<ImageItem> const plain = draw("plain", 0, 0, 200, 100);
	// Only layout is compared. A negative tile width and a zero tile height must give the same
	// positions and sizes as the untiled "plain" style.
	ASSERT_EQ(plain.size(), stretched.size());
	for (size_t index = 0; index < plain.size(); ++index)
	{
		EXPECT_EQ(plain[index].position, stretched[index].position);
		EXPECT_EQ(plain[index].size, stretched[index].size);
	}
}

TEST_F(UiFrameStyleTableTest, aLowFrameHasNoMiddleBandAndAPictureWithoutSizeDrawsNothing)
{
	Style noSize{"nosize"};
	noSize.images[0] = "ghost";
	load(table({{"plain"}, noSize}));
	// A 24-pixel-high frame is lower than its two 16-pixel edges, so no middle band is drawn. The
	// bottom row starts at 20 + 24 - 16 = 28 and overlaps the top row.
	std::vector<ImageItem> const low = draw("plain", 10, 20, 100, 24);
	ASSERT_EQ(6u, low.size());
	EXPECT_EQ(Vector2d(10.0f, 28.0f), low[3].position);
	EXPECT_EQ(Vector2d(16.0f, 16.0f), low[3].size);

	// "ghost" is not in the atlas, so its image has no source size.
	EXPECT_TRUE(draw("nosize", 0, 0, 200, 100).empty());
	// An unknown style draws the default one: nothing.
	EXPECT_TRUE(draw("nothing", 0, 0, 200, 100).empty());
}

TEST_F(UiFrameStyleTableTest, nineImageStylesDrawEachPictureWholeAndIgnoreTilesAndTheCentreSwitch)
{
	Style nine{"nine"};
	nine.singleImage = false;
	nine.renderCenter = false;
	nine.tileWidth = 4;
	int32 const edges[4] = {10, 20, 5, 15};
	std::copy(std::begin(edges), std::end(edges), nine.edges);
	char const * const images[9] = {"button", "frame", "", "frame", "button", "frame", "", "frame", "button"};
	std::copy(std::begin(images), std::end(images), nine.images);
	load(table({nine}));
	// Edges 10, 20, 5 and 15 leave a centre of 200 - 30 = 170 by 100 - 20 = 80. The two empty
	// images, top right and bottom left, draw nothing, so seven pieces remain. Each draws its
	// whole picture even though a tile width is set and the centre switch is off.
	expectPieces({
		{0, 0, 10, 5, cms_whole},
		{10, 0, 170, 5, cms_whole},
		{0, 5, 10, 80, cms_whole},
		{10, 5, 170, 80, cms_whole},
		{180, 5, 20, 80, cms_whole},
		{10, 85, 170, 15, cms_whole},
		{180, 85, 20, 15, cms_whole},
	}, draw("nine", 0, 0, 200, 100));
}

TEST_F(UiFrameStyleTableTest, olderVersionsDeriveTheEdgesFromThePictures)
{
	kit.writeFile("texture/ui/wide.dds", makeTexture(64, 32));
	kit.writeFile("ui/wide.iat", atlasFile({{"wide", 0, 0, 64, 32}, {"small", 0, 0, 8, 4}}).toIff());
	// Unlike imageForm, an empty id leaves the IMAG form with no chunk at all, and the IMAT chunk
	// carries 0 where imageForm writes the CRC of "alpha".
	auto const wideImage = [](DataFileBuilder & tree, char const * const id) {
		tree.form("IMAG").form("0009");
		if (*id)
			tree.chunk("IMAT").str("ui/wide.iat").str(id).u8(0).u32(0xffffffffu).u32(0).f32(0.0f).end();
		tree.end().end();
	};
	DataFileBuilder tree;
	tree.form("UFST").form("0001");
	// Version 0001 has no tile sizes; after the two switches come four floats, a rectangle in
	// fractions of the picture.
	tree.form("STYL").chunk("DATA").str("single").i8(1).i8(1).f32(0.25f).f32(0.25f).f32(0.75f).f32(0.75f).end();
	wideImage(tree, "wide");
	for (int index = 1; index < 9; ++index)
		wideImage(tree, "");
	tree.end();
	tree.form("STYL").chunk("DATA").str("nine").i8(0).i8(1).f32(0.0f).f32(0.0f).f32(1.0f).f32(1.0f).end();
	char const * const nine[9] = {"small", "", "wide", "", "", "", "", "small", ""};
	for (char const * const id : nine)
		wideImage(tree, id);
	tree.end();
	tree.end().end();
	load(tree);

	std::shared_ptr<UiFrameStyleTableNamespace::FrameStyleData const> const single = UiFrameStyleTable::findFrameStyle(CrcString("single"));
	ASSERT_TRUE(single);
	// The 64 x 32 "wide" picture and the rectangle 0.25..0.75 give 0.25 * 64 = 16 at each side and
	// 0.25 * 32 = 8 above and below.
	EXPECT_EQ(16, single->leftWidth);
	EXPECT_EQ(16, single->rightWidth);
	EXPECT_EQ(8, single->upperHeight);
	EXPECT_EQ(8, single->lowerHeight);
	EXPECT_EQ(0, single->tileWidth);

	std::shared_ptr<UiFrameStyleTableNamespace::FrameStyleData const> const nineImages = UiFrameStyleTable::findFrameStyle(CrcString("nine"));
	ASSERT_TRUE(nineImages);
	// The nine-image style's expected edges match picture sizes. Left is the 8-pixel width of
	// "small", right the 64-pixel width of "wide", upper the 32-pixel height of "wide", and lower
	// the 4-pixel height of the bottom "small".
	EXPECT_EQ(8, nineImages->leftWidth);
	EXPECT_EQ(64, nineImages->rightWidth);
	EXPECT_EQ(32, nineImages->upperHeight);
	EXPECT_EQ(4, nineImages->lowerHeight);
	// Both styles are listed, with "nine" first even though "single" was written first.
	EXPECT_EQ((std::vector<CrcString>{CrcString("nine"), CrcString("single")}), UiFrameStyleTable::getFrameStyleNames());
}

TEST_F(UiFrameStyleTableTest, version0002ReadsTilesAndAnUnknownVersionIsFatal)
{
	DataFileBuilder tree;
	// Version 0002 carries tile sizes but still the fractional rectangle, so edges come from the
	// 64 x 64 "frame": 0.25 * 64 = 16 on the left and (1 - 0.75) * 64 = 16 below. The second byte,
	// 0, clears renderCenter.
	tree.form("UFST").form("0002").form("STYL").chunk("DATA").str("b").i8(1).i8(0).i32(8).i32(4).f32(0.25f).f32(0.25f).f32(0.75f).f32(0.75f).end();
	for (int index = 0; index < 9; ++index)
		imageForm(tree, index == 0 ? "frame" : "");
	tree.end().end().end();
	load(tree);
	std::shared_ptr<UiFrameStyleTableNamespace::FrameStyleData const> const style = UiFrameStyleTable::findFrameStyle(CrcString("b"));
	ASSERT_TRUE(style);
	EXPECT_FALSE(style->renderCenter);
	EXPECT_EQ(8, style->tileWidth);
	EXPECT_EQ(4, style->tileHeight);
	EXPECT_EQ(16, style->leftWidth);
	EXPECT_EQ(16, style->lowerHeight);

	DataFileBuilder future;
	// A version above 0003 must fail the load with a fatal error whose message names that version.
	future.form("UFST").form("0004").end().end();
	kit.writeFile(UiFrameStyleTable::cms_fileName, future.toIff());
	EXPECT_FATAL(UiFrameStyleTable::load(), "0004");
}

TEST_F(UiFrameStyleTableTest, aFrameStyleImageDrawsItsStyleInItsTruncatedRectangle)
{
	load(table({{"plain"}}));
	UiImage image;
	image.setImageType(UiImage::IT_frameStyle);
	image.setFrameStyleName(CrcString("plain"));
	// Position 10.7, 20.2 and size 100.9 x 50.5 are truncated to 10, 20 and 100 x 50. The top
	// right corner is then at 10 + 100 - 16 = 94, and the centre is 100 - 32 = 68 by 50 - 32 = 18.
	image.render(uiRenderer, Vector2d(10.7f, 20.2f), Vector2d(100.9f, 50.5f), cms_whole, 1, 1, 0.0f, 1.0f);
	std::vector<ImageItem> const items = queuedImages();
	ASSERT_EQ(9u, items.size());
	EXPECT_EQ(Vector2d(10.0f, 20.0f), items[0].position);
	EXPECT_EQ(Vector2d(94.0f, 20.0f), items[2].position);
	EXPECT_EQ(Vector2d(68.0f, 18.0f), items[4].size);
	int width = 0;
	int height = 0;
	// A frame style image reports a source width of zero.
	image.getSourceSize(width, height);
	EXPECT_EQ(0, width);
}

TEST_F(UiFrameStyleTableTest, aStyleThatComesBackToItselfThroughItsPiecesStopsNesting)
{
	// The centre of a nine-image style is a frame of the same style.
	DataFileBuilder tree;
	// Four-pixel edges and no tiling. Only the top left image, an atlas picture, and the centre
	// image, a FRAM chunk naming this same style, are set.
	tree.form("UFST").form("0003").form("STYL").chunk("DATA").str("loop").i8(0).i8(1).i32(0).i32(0).i32(4).i32(4).i32(4).i32(4).end();
	for (int index = 0; index < 9; ++index)
	{
		if (index == 0)
			imageForm(tree, "button");
		else if (index == 4)
			tree.form("IMAG").form("0009").chunk("FRAM").str("loop").end().end().end();
		else
			imageForm(tree, "");
	}
	tree.end().end().end();
	load(tree);
	// Warnings from loading are cleared, so only the ones drawing raises are counted.
	errors.clear();
	std::vector<ImageItem> const items = draw("loop", 0, 0, 200, 100);
	// The top left of each of the frames drawn within the nesting limit.
	ASSERT_EQ(4u, items.size());
	// Each nested frame starts four pixels inside its parent, so the fourth top left corner is at
	// 3 * 4 = 12.
	EXPECT_EQ(Vector2d(12.0f, 12.0f), items[3].position);
	EXPECT_EQ(1u, errors.countWarningsContaining("frame style 'loop' nests deeper than 4 frames"));
	// A second draw adds no warning, so the nesting warning is not repeated for a style already
	// reported.
	draw("loop", 0, 0, 200, 100);
	EXPECT_EQ(1u, errors.warnings().size());
}
