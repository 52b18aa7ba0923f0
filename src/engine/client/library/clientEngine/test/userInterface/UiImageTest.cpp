/*
 * Tests UiImage by reading the "IMAG" form from bytes built by hand at versions 0005 to 0009 and
 * from what the engine's own writer saves. It also covers deep copies and UV cropping, corner
 * colour blending, alpha cycling, the oscillation and pulse effects, layer placement, label
 * resolution, source sizes and validation warnings. The fixture class adds readImage, which turns
 * a hand-built tree into an image, and renderOne, which draws one image into an emptied queue.
 * Tests that name the test atlas call writeTestAtlas first so its files exist before any read.
 * Timed tests call setTime before each render so effects see a known clock.
 */
#include "UiImageTestKit.h"

#include "UiTestKit.h"

#include "shared/core/Exception.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"

using namespace UiImageTestKit;
using namespace UiRenderTestKit;

namespace UiImageTestNamespace
{
	class UiImageTest : public UiImageFixture
	{
	protected:
		// Serializes the tree to IFF bytes, opens them as an in-memory read interface and builds
		// the image from that. Exceptions from the UiImage constructor pass straight through,
		// which lets the format tests use EXPECT_ANY_THROW and catch FormatErrorException.
		std::shared_ptr<UiImage> readImage(DataFileBuilder const & tree)
		{
			return std::make_shared<UiImage>(*openBytes(tree.toIff()));
		}

		ImageItem renderOne(UiImage const & image, float const x, float const y, float const width, float const height, int const horizontal = 0, int const vertical = 0)
		{
			// Submitting first empties the draw command, so queuedImages afterwards holds only
			// what this one render queued.
			submit();
			render(image, x, y, width, height, horizontal, vertical);
			std::vector<ImageItem> const items = queuedImages();
			// EXPECT rather than ASSERT, so a wrong count still returns a value; the guard below
			// keeps front() off an empty vector and falls back to a default item.
			EXPECT_EQ(1u, items.size());
			return items.empty() ? ImageItem() : items.front();
		}
	};

	// The image form of a version around the blocks the test writes.
	DataFileBuilder & beginImage(DataFileBuilder & tree, char const * const version)
	{
		// Returns the inner version form, so chained chunk calls land inside it; the caller must
		// close both forms with two end() calls after its own chunks.
		return tree.form("IMAG").form(version);
	}

	// The argument order (top left, bottom left, bottom right, top right) is the same order
	// setColors takes in these tests.
	void expectColors(UiImage const & image, uint32 const topLeft, uint32 const bottomLeft, uint32 const bottomRight, uint32 const topRight)
	{
		EXPECT_EQ(topLeft, image.getColor(UiImage::CI_topLeft).getArgb());
		EXPECT_EQ(bottomLeft, image.getColor(UiImage::CI_bottomLeft).getArgb());
		EXPECT_EQ(bottomRight, image.getColor(UiImage::CI_bottomRight).getArgb());
		EXPECT_EQ(topRight, image.getColor(UiImage::CI_topRight).getArgb());
	}

	std::vector<uint32> cornerColors(UiImage const & image, Rectangle2d const & subRectangle = cms_whole)
	{
		// getCornerColors fills one entry per corner index. Reading entries 0 to 3 in order lets
		// callers index the returned vector by the CI_ values.
		PackedArgb colors[UiImage::CI_count];
		image.getCornerColors(colors, subRectangle);
		return {colors[0].getArgb(), colors[1].getArgb(), colors[2].getArgb(), colors[3].getArgb()};
	}
}

using namespace UiImageTestNamespace;

// ======================================================================
// The form "IMAG", from bytes laid out by hand

TEST_F(UiImageTest, version0009ReadsEachColourBlockTheBlendModeAndTheEffects)
{
	// The IMAT chunk names this atlas, and the reader fetches it by that name, so the file must be
	// written before the read.
	writeTestAtlas();
	// Blend modes are stored and compared as the CRC of their name.
	uint32 const point = CrcString("point").getCrc();
	{
		DataFileBuilder tree;
		// The 0009 atlas chunk holds the atlas name, the image id, a colour-type byte (2, which is
		// vertex RGB), four ARGB words, the blend-mode CRC and the alpha cycle rate. end() closes
		// only the chunk, leaving the form open for the two effect chunks.
		beginImage(tree, "0009").chunk("IMAT").str(cms_atlasName).str("button").u8(2).u32(0xff000000u).u32(0xff0000ffu).u32(0xffffffffu).u32(0xffff0000u).u32(point).f32(0.5f).end();
		tree.chunk("EOSC").f32(2.0f).i8(1).f32(10.0f).f32(90.0f).end();
		tree.chunk("ESCL").f32(3.0f).i8(0).f32(1.5f).end();
		// Closes the version form, then the IMAG form.
		tree.end().end();
		std::shared_ptr<UiImage> const image = readImage(tree);
		EXPECT_EQ(UiImage::IT_imageAtlas, image->getImageType());
		EXPECT_EQ(CrcString(cms_atlasName), image->getImageAtlas()->getName());
		EXPECT_EQ(CrcString("button"), image->getImageId());
		// Worked from the atlas entry: "button" at 64, 32, size 32 × 32, in a 256 × 128 texture.
		// That gives 64/256 = 0.25, 32/128 = 0.25, 96/256 = 0.375 and 64/128 = 0.5.
		EXPECT_EQ(Rectangle2d(0.25f, 0.25f, 0.375f, 0.5f), image->getUvRectangle());
		EXPECT_EQ(image->getImageAtlas()->getTexture(), image->getTexture());
		EXPECT_EQ(UiImage::CT_vertexRgb, image->getColorType());
		expectColors(*image, 0xff000000u, 0xff0000ffu, 0xffffffffu, 0xffff0000u);
		EXPECT_EQ(point, image->getBlendMode());
		EXPECT_EQ(0.5f, image->getAlphaCycleRate());
		// Both effects came in: a round trip writes them back.
		DataFileBuilderWriter writer;
		image->save(writer);
		// describe() gives a text dump of the written tree, so a chunk's presence is checked by
		// searching for its tag.
		EXPECT_NE(std::string::npos, writer.getTree().describe().find("EOSC"));
		EXPECT_NE(std::string::npos, writer.getTree().describe().find("ESCL"));
	}
	{
		DataFileBuilder tree;
		// The 0009 texture chunk holds the texture name and four UV floats, then colour type 1
		// (colour table), a colour name, a single alpha byte instead of a full colour, the
		// blend-mode CRC and the cycle rate. The three end() calls close the chunk, the version
		// form and the IMAG form.
		beginImage(tree, "0009").chunk("LOTX").str(cms_atlasTextureName).f32(0.1f).f32(0.2f).f32(0.3f).f32(0.4f).u8(1).str("gold").u8(0x40).u32(point).f32(-1.0f).end().end().end();
		std::shared_ptr<UiImage> const image = readImage(tree);
		EXPECT_EQ(UiImage::IT_texture, image->getImageType());
		ASSERT_TRUE(image->getTexture());
		EXPECT_EQ(CrcString(cms_atlasTextureName), image->getTexture()->getName());
		EXPECT_EQ(Rectangle2d(0.1f, 0.2f, 0.3f, 0.4f), image->getUvRectangle());
		EXPECT_EQ(UiImage::CT_colorTable, image->getColorType());
		EXPECT_EQ(CrcString("gold"), image->getColorName());
		// With a table colour only the alpha comes from the file; the colour itself comes from the
		// name.
		EXPECT_EQ(0x40u, image->getColor(UiImage::CI_topLeft).getA());
		EXPECT_EQ(-1.0f, image->getAlphaCycleRate());
	}
	{
		// A colour type this program does not know carries no colours.
		DataFileBuilder tree;
		// After type 7 no colour fields come before the blend mode. The blend mode still reads
		// correctly, so an unknown type consumes no bytes.
		beginImage(tree, "0009").chunk("LOTX").str("texture/missing.dds").f32(0.0f).f32(0.0f).f32(1.0f).f32(1.0f).u8(7).u32(point).f32(0.0f).end().end().end();
		std::shared_ptr<UiImage> const image = readImage(tree);
		EXPECT_EQ(7, image->getColorType());
		EXPECT_EQ(point, image->getBlendMode());
		// No colours are read, so every corner stays opaque white.
		EXPECT_EQ((std::vector<uint32>(4, 0xffffffffu)), cornerColors(*image));
	}
}

TEST_F(UiImageTest, olderVersionsReadTheirOwnColourPartsAndEffectsOnlyFrom0007)
{
	writeTestAtlas();
	uint32 const point = CrcString("point").getCrc();
	// Versions before 0008 carry no blend mode, so their images take this table default.
	uint32 const defaultMode = UiBlendModeTable::getDefaultImageBlendMode();
	{
		// Floats a, r, g, b, scaled, cut toward zero and clamped.
		DataFileBuilder tree;
		// Worked: alpha 1.5 × 255 is clamped to 255 (ff). Red 0.5 × 255 = 127.5 is cut to 127
		// (7f). Green −0.25 × 255 = −63.75 is cut to −63, then clamped to 0. Blue 1.0 gives 255.
		// The result is 0xff7f00ff, and the last float, 2.0, is the cycle rate.
		beginImage(tree, "0005").chunk("IMAT").str(cms_atlasName).str("button").f32(1.5f).f32(0.5f).f32(-0.25f).f32(1.0f).f32(2.0f).end().end().end();
		std::shared_ptr<UiImage> const image = readImage(tree);
		EXPECT_EQ(UiImage::CT_rgb, image->getColorType());
		EXPECT_EQ(0xff7f00ffu, image->getColor(UiImage::CI_topLeft).getArgb());
		EXPECT_EQ(defaultMode, image->getBlendMode());
		EXPECT_EQ(2.0f, image->getAlphaCycleRate());
	}
	{
		DataFileBuilder tree;
		// The old texture chunk holds the name, four UV floats, then a, r, g, b as 0, 1, 1, 1,
		// which give 0x00ffffff, and a cycle rate of 0.
		beginImage(tree, "0005").chunk("LOTX").str(cms_atlasTextureName).f32(0.0f).f32(0.5f).f32(1.0f).f32(1.0f).f32(0.0f).f32(1.0f).f32(1.0f).f32(1.0f).f32(0.0f).end().end().end();
		std::shared_ptr<UiImage> const image = readImage(tree);
		EXPECT_EQ(UiImage::IT_texture, image->getImageType());
		EXPECT_EQ(0x00ffffffu, image->getColor(UiImage::CI_topLeft).getArgb());
		EXPECT_EQ(Rectangle2d(0.0f, 0.5f, 1.0f, 1.0f), image->getUvRectangle());
	}
	{
		// "0006": a vertex-coloured image keeps only its top-left colour; no effects.
		DataFileBuilder tree;
		// In 0006 a vertex-coloured image stores one ARGB word and an empty colour name, so the
		// other three corners stay white.
		beginImage(tree, "0006").chunk("IMAT").str(cms_atlasName).str("button").u8(2).u32(0xff102030u).str("").f32(0.0f).end().end().end();
		std::shared_ptr<UiImage> const image = readImage(tree);
		EXPECT_EQ(UiImage::CT_vertexRgb, image->getColorType());
		expectColors(*image, 0xff102030u, 0xffffffffu, 0xffffffffu, 0xffffffffu);
		EXPECT_EQ(defaultMode, image->getBlendMode());
	}
	{
		// "0006" has no effect chunks: one there is data left in the form.
		DataFileBuilder tree;
		// The label chunk reads cleanly, so the EOSC chunk after it is the only surplus that makes
		// the reader throw.
		beginImage(tree, "0006").chunk("LABE").str("hud|icon").end().chunk("EOSC").f32(1.0f).i8(0).f32(1.0f).f32(0.0f).end().end().end();
		EXPECT_ANY_THROW(readImage(tree));
	}
	{
		DataFileBuilder tree;
		// In 0007 the chunk holds a type byte, one colour word whose alpha (0x80) is kept, a name
		// and a rate, with no blend mode. The form is left open for an ESCL chunk, which 0007
		// reads.
		beginImage(tree, "0007").chunk("IMAT").str(cms_atlasName).str("button").u8(1).u32(0x80000000u).str("gold").f32(0.0f).end();
		tree.chunk("ESCL").f32(1.0f).i8(1).f32(2.0f).end().end().end();
		std::shared_ptr<UiImage> const image = readImage(tree);
		EXPECT_EQ(UiImage::CT_colorTable, image->getColorType());
		EXPECT_EQ(CrcString("gold"), image->getColorName());
		EXPECT_EQ(0x80u, image->getColor(UiImage::CI_topLeft).getA());
		EXPECT_EQ(defaultMode, image->getBlendMode());
		DataFileBuilderWriter writer;
		image->save(writer);
		EXPECT_NE(std::string::npos, writer.getTree().describe().find("ESCL"));
	}
	{
		DataFileBuilder tree;
		// In 0008 the texture chunk gains the blend-mode CRC after the empty colour name. Type 0
		// keeps the full colour word.
		beginImage(tree, "0008").chunk("LOTX").str(cms_atlasTextureName).f32(0.0f).f32(0.0f).f32(1.0f).f32(1.0f).u8(0).u32(0xff00ff00u).str("").u32(point).f32(3.0f).end().end().end();
		std::shared_ptr<UiImage> const image = readImage(tree);
		EXPECT_EQ(0xff00ff00u, image->getColor(UiImage::CI_topLeft).getArgb());
		EXPECT_EQ(point, image->getBlendMode());
		EXPECT_EQ(3.0f, image->getAlphaCycleRate());
	}
}

TEST_F(UiImageTest, theTypeChunksNamesAndUnknownVersions)
{
	// One case per type chunk: its tag, an optional string payload, and the image type expected
	// back.
	struct Case
	{
		char const * chunk;
		char const * text;
		int32 type;
	};
	Case const cases[] = {{"EMPT", nullptr, UiImage::IT_empty}, {"LABE", "hud|portrait", UiImage::IT_label}, {"FRAM", "window", UiImage::IT_frameStyle}, {"ICON", "icon/default.icn", UiImage::IT_icon}};
	for (Case const & testCase : cases)
	{
		SCOPED_TRACE(testCase.chunk);
		DataFileBuilder tree;
		beginImage(tree, "0009").chunk(testCase.chunk);
		// EMPT has no payload, so a string is written only when the case has one.
		if (testCase.text)
			tree.str(testCase.text);
		tree.end().end().end();
		std::shared_ptr<UiImage> const image = readImage(tree);
		EXPECT_EQ(testCase.type, image->getImageType());
	}
	DataFileBuilder none;
	// A version form with no type chunk at all reads as an empty image.
	beginImage(none, "0009").end().end();
	EXPECT_TRUE(readImage(none)->isEmpty());

	DataFileBuilder old;
	beginImage(old, "0004").chunk("EMPT").end().end().end();
	// Version 0004 is refused as fatal, and the message names the version.
	EXPECT_FATAL(readImage(old), "0004");
}

TEST_F(UiImageTest, layersAreReadInOrderAndNestOnlySoDeep)
{
	DataFileBuilder tree;
	// The parent is an empty image. Each layer follows as a CHLD form holding a DATA chunk (offset
	// x, y, then scale x, y) and a nested IMAG form.
	beginImage(tree, "0009").chunk("EMPT").end();
	tree.form("CHLD").chunk("DATA").f32(0.5f).f32(0.25f).f32(0.5f).f32(1.0f).end();
	beginImage(tree, "0009").chunk("LABE").str("hud|a").end().end().end();
	// Closes the first CHLD form.
	tree.end();
	tree.form("CHLD").chunk("DATA").f32(0.0f).f32(0.0f).f32(1.0f).f32(1.0f).end();
	// A layer may use an older version than its parent; this one is 0008.
	beginImage(tree, "0008").chunk("FRAM").str("b").end().end().end();
	tree.end();
	// Closes the parent's version form and its IMAG form.
	tree.end().end();
	std::shared_ptr<UiImage> const image = readImage(tree);
	ASSERT_EQ(2u, image->getLayers().size());
	EXPECT_EQ(Vector2d(0.5f, 0.25f), image->getLayers()[0].offset);
	EXPECT_EQ(Vector2d(0.5f, 1.0f), image->getLayers()[0].scale);
	EXPECT_EQ(CrcString("hud|a"), image->getLayers()[0].image->getLabel());
	EXPECT_EQ(CrcString("b"), image->getLayers()[1].image->getFrameStyleName());

	// Layers inside layers, as deep as allowed, then one deeper.
	auto const nested = [](int const depth) {
		DataFileBuilder deep;
		for (int level = 0; level < depth; ++level)
		{
			// Each level opens an image and a CHLD form with an identity offset and scale, and
			// leaves both open for the next level.
			beginImage(deep, "0009").chunk("EMPT").end();
			deep.form("CHLD").chunk("DATA").f32(0.0f).f32(0.0f).f32(1.0f).f32(1.0f).end();
		}
		// The innermost image is closed at once: chunk, version form and IMAG form.
		beginImage(deep, "0009").chunk("EMPT").end().end().end();
		for (int level = 0; level < depth; ++level)
			deep.end().end().end();
		return deep;
	};
	// At exactly the maximum depth the read succeeds, and each level has a single layer down to
	// the innermost image.
	std::shared_ptr<UiImage> deepest = readImage(nested(UiImage::cms_maximumLayerDepth));
	for (int level = 0; level < UiImage::cms_maximumLayerDepth; ++level)
	{
		ASSERT_EQ(1u, deepest->getLayers().size());
		deepest = deepest->getLayers()[0].image;
	}
	try
	{
		// One level deeper must throw a FormatErrorException mentioning "nest deeper". Any other
		// exception type escapes the catch and fails the test.
		readImage(nested(UiImage::cms_maximumLayerDepth + 1));
		ADD_FAILURE() << "no format error";
	}
	catch (FormatErrorException const & error)
	{
		EXPECT_NE(std::string::npos, std::string(error.what()).find("nest deeper")) << error.what();
	}
}

// ======================================================================
// Round trips through the engine's writer

TEST_F(UiImageTest, everyTypeComesBackFromWhatItSaves)
{
	// The atlas is later compared by pointer with the read-back image's atlas, so fetching the
	// same name from the list must yield the same object.
	std::shared_ptr<ImageAtlas const> const atlas = writeTestAtlas();
	uint32 const point = CrcString("point").getCrc();

	std::shared_ptr<UiImage> const atlasImage = makeAtlasImage(atlas, "button", PackedArgb(0x80112233u));
	atlasImage->setColorType(UiImage::CT_vertexRgb);
	// Once the type is vertex RGB, these four colours replace the constructor's single colour.
	atlasImage->setColors(PackedArgb(1u), PackedArgb(2u), PackedArgb(3u), PackedArgb(4u));
	atlasImage->setBlendMode(point);
	atlasImage->setAlphaCycleRate(0.75f);
	atlasImage->setOscillation(0.5f, true, 10.0f, 90.0f);
	// Rate 0 here: this pulse is the one expected not to be written.
	atlasImage->setScale(0.0f, true, 2.0f);
	std::shared_ptr<UiImage> const layerImage = std::make_shared<UiImage>(TextureTemplateList::fetchTexture(CrcString(cms_atlasTextureName)), Rectangle2d(0.5f, 0.0f, 1.0f, 0.5f), PackedArgb(0xff445566u));
	layerImage->setColorType(UiImage::CT_colorTable);
	layerImage->setColorName(CrcString("gold"));
	// The layer's pulse has rate 2, so it is written.
	layerImage->setScale(2.0f, false, 1.5f);
	atlasImage->addLayer(Vector2d(0.25f, 0.5f), Vector2d(0.5f, 0.75f), layerImage);

	std::shared_ptr<UiImage> const back = roundTrip(*atlasImage);
	EXPECT_EQ(UiImage::IT_imageAtlas, back->getImageType());
	EXPECT_EQ(atlas, back->getImageAtlas());
	EXPECT_EQ(CrcString("button"), back->getImageId());
	EXPECT_EQ(atlasImage->getUvRectangle(), back->getUvRectangle());
	EXPECT_EQ(UiImage::CT_vertexRgb, back->getColorType());
	expectColors(*back, 1u, 2u, 3u, 4u);
	EXPECT_EQ(point, back->getBlendMode());
	EXPECT_EQ(0.75f, back->getAlphaCycleRate());
	ASSERT_EQ(1u, back->getLayers().size());
	UiImage const & layer = *back->getLayers()[0].image;
	EXPECT_EQ(Vector2d(0.25f, 0.5f), back->getLayers()[0].offset);
	EXPECT_EQ(Vector2d(0.5f, 0.75f), back->getLayers()[0].scale);
	EXPECT_EQ(UiImage::IT_texture, layer.getImageType());
	EXPECT_EQ(CrcString(cms_atlasTextureName), layer.getTexture()->getName());
	EXPECT_EQ(Rectangle2d(0.5f, 0.0f, 1.0f, 0.5f), layer.getUvRectangle());
	EXPECT_EQ(CrcString("gold"), layer.getColorName());
	// The layer was built with alpha 0xff, and with a table colour that alpha is all that is
	// stored.
	EXPECT_EQ(0xffu, layer.getColor(UiImage::CI_topLeft).getA());

	// Effects with a rate above 0 are written (the oscillation here, the pulse of the layer);
	// the pulse at rate 0 is not.
	DataFileBuilderWriter writer;
	back->save(writer);
	std::string const written = writer.getTree().describe();
	DataFileBuilderWriter original;
	atlasImage->save(original);
	// Saving the read-back image gives the same tree text as saving the original, so nothing is
	// lost or added by a round trip.
	EXPECT_EQ(original.getTree().describe(), written);
	EXPECT_NE(std::string::npos, written.find("EOSC"));
	// The first and last matches agree, so at most one ESCL chunk is written: the layer's, not the
	// root's rate-0 pulse.
	EXPECT_EQ(written.find("chunk ESCL"), written.rfind("chunk ESCL"));

	std::shared_ptr<UiImage> const rgb = std::make_shared<UiImage>(atlas, CrcString("frame"), PackedArgb(0x7f010203u));
	// Alpha below 0xff survives a round trip of a plain RGB atlas image.
	EXPECT_EQ(0x7f010203u, roundTrip(*rgb)->getColor(UiImage::CI_topLeft).getArgb());

	for (int32 const type : {int32(UiImage::IT_empty), int32(UiImage::IT_label), int32(UiImage::IT_frameStyle), int32(UiImage::IT_icon)})
	{
		SCOPED_TRACE(type);
		UiImage image;
		// Every field is set on each type, and each type is then checked only for what its own
		// chunk keeps.
		image.setImageType(type);
		image.setLabel(CrcString("hud|portrait"));
		image.setFrameStyleName(CrcString("window"));
		image.setIcon(IconList::fetch(IconList::getDefaultFileName()));
		// Both effects get a positive rate, so every type except a label saves at least the pulse.
		image.setOscillation(1.0f, false, 5.0f, 0.0f);
		image.setScale(1.0f, false, 2.0f);
		std::shared_ptr<UiImage> const copy = roundTrip(image);
		EXPECT_EQ(type, copy->getImageType());
		DataFileBuilderWriter saved;
		copy->save(saved);
		std::string const text = saved.getTree().describe();
		if (type == UiImage::IT_label)
		{
			// A label image takes the effects of whatever image the label gives.
			EXPECT_EQ(CrcString("hud|portrait"), copy->getLabel());
			EXPECT_EQ(std::string::npos, text.find("EOSC"));
			EXPECT_EQ(std::string::npos, text.find("ESCL"));
		}
		else
			EXPECT_NE(std::string::npos, text.find("ESCL"));
		if (type == UiImage::IT_frameStyle)
		{
			EXPECT_EQ(CrcString("window"), copy->getFrameStyleName());
		}
		if (type == UiImage::IT_icon)
		{
			EXPECT_EQ(IconList::fetch(IconList::getDefaultFileName()), copy->getIcon());
		}
	}
}

TEST_F(UiImageTest, aCopyIsDeepAndCropNarrowsTheCopysUvAlone)
{
	std::shared_ptr<ImageAtlas const> const atlas = writeTestAtlas();
	std::shared_ptr<UiImage> const image = makeAtlasImage(atlas, "frame");
	image->addLayer(Vector2d(), Vector2d(1.0f, 1.0f), makeAtlasImage(atlas, "button"));
	// The copy constructor copies layers too: the copy's layer is a different object from the
	// original's.
	std::shared_ptr<UiImage> const copy = std::make_shared<UiImage>(*image);
	EXPECT_NE(image->getLayers()[0].image, copy->getLayers()[0].image);
	EXPECT_EQ(atlas, copy->getImageAtlas());

	// "frame" is (0, 0)-(0.25, 0.5); a progress bar shows its left 40 percent.
	copy->cropUv(0.0f, 0.0f, 0.4f, 1.0f);
	EXPECT_EQ(Rectangle2d(0.0f, 0.0f, 0.1f, 0.5f), copy->getUvRectangle());
	EXPECT_EQ(Rectangle2d(0.0f, 0.0f, 0.25f, 0.5f), image->getUvRectangle());
	// Crops compound on the already cropped rectangle: x0 = 0.1 × 0.5 = 0.05 and y0 = 0.5 × 0.5 =
	// 0.25. Float products call for EXPECT_FLOAT_EQ.
	copy->cropUv(0.5f, 0.5f, 1.0f, 1.0f);
	EXPECT_FLOAT_EQ(0.05f, copy->getUvRectangle().getX0());
	EXPECT_FLOAT_EQ(0.25f, copy->getUvRectangle().getY0());
}

// ======================================================================
// Colours

TEST_F(UiImageTest, cornerColoursBlendTheFourCornersAtTheSubRectangle)
{
	std::shared_ptr<UiImage> const image = makeImage(texture);
	image->setColorType(UiImage::CT_vertexRgb);
	// Black top left, white top right, both opaque; red bottom left, blue bottom right.
	image->setColors(PackedArgb(0xff000000u), PackedArgb(0xffff0000u), PackedArgb(0xff0000ffu), PackedArgb(0xffffffffu));
	std::vector<uint32> const colors = cornerColors(*image, Rectangle2d(0.5f, 0.0f, 1.0f, 1.0f));
	// Top left at x = 0.5, between black and white: 0 + trunc(255 × 0.5) = 127 per channel, giving
	// 0x7f7f7f.
	EXPECT_EQ(0xff7f7f7fu, colors[UiImage::CI_topLeft]);
	// Half way from red to blue: red 255 + trunc(-255 × 0.5) = 128, blue 0 + trunc(127.5) = 127.
	EXPECT_EQ(0xff80007fu, colors[UiImage::CI_bottomLeft]);
	// The sub-rectangle's right edge is the image's right edge, so the right corners keep their
	// original colours.
	EXPECT_EQ(0xff0000ffu, colors[UiImage::CI_bottomRight]);
	EXPECT_EQ(0xffffffffu, colors[UiImage::CI_topRight]);

	// The same colours reach the quad's corners.
	uiRenderer.addImage(image, Vector2d(0.0f, 0.0f), Vector2d(10.0f, 10.0f), Rectangle2d(0.5f, 0.0f, 1.0f, 1.0f), 0, 0, 0.0f, 1.0f);
	std::vector<Draw> const draws = submit();
	ASSERT_EQ(1u, draws.size());
	ASSERT_EQ(4u, draws[0].vertices.size());
	for (int corner = 0; corner < 4; ++corner)
		EXPECT_EQ(colors[corner], draws[0].vertices[corner].color.getArgb()) << corner;

	// setColor sets all four of a vertex-coloured image, the first of any other.
	image->setColor(PackedArgb(0x80402010u));
	EXPECT_EQ((std::vector<uint32>(4, 0x80402010u)), cornerColors(*image, Rectangle2d(0.1f, 0.2f, 0.3f, 0.4f)));
	// A plain RGB image keeps its single colour at every corner even after setColors.
	std::shared_ptr<UiImage> const plain = makeImage(texture, "alpha", cms_whole, PackedArgb(0xff00ff00u));
	plain->setColors(PackedArgb(0xff00ff00u), PackedArgb(1u), PackedArgb(2u), PackedArgb(3u));
	EXPECT_EQ((std::vector<uint32>(4, 0xff00ff00u)), cornerColors(*plain));
}

TEST_F(UiImageTest, aTableColourTakesTheImagesAlphaAndAnUnknownNameIsTransparentBlackWithIt)
{
	kit.writeFile(UiColorTable::cms_fileName, colorTable({{"gold", 0xffd4af37u}}).toIff());
	UiColorTable::load();
	std::shared_ptr<UiImage> const image = makeImage(texture, "alpha", cms_whole, PackedArgb(0x40ffffffu));
	image->setColorType(UiImage::CT_colorTable);
	image->setColorName(CrcString("gold"));
	// The alpha 0x40 comes from the image, and the RGB d4af37 comes from the table entry "gold".
	EXPECT_EQ((std::vector<uint32>(4, 0x40d4af37u)), cornerColors(*image));
	image->setColorName(CrcString("mauve"));
	// A name missing from the table gives zero RGB but still keeps the image's alpha.
	EXPECT_EQ((std::vector<uint32>(4, 0x40000000u)), cornerColors(*image));
}

TEST_F(UiImageTest, alphaCyclingFollowsTheGraphicsClock)
{
	std::shared_ptr<UiImage> const image = makeImage(texture);
	image->setAlphaCycleRate(1.0f);
	setTime(0.0);
	// At rate 1 the expected alpha falls from 255 at t = 0 through 127 (127.5 cut) at 0.5 to 0 at
	// 1.
	EXPECT_EQ(0xffffffffu, cornerColors(*image)[0]);
	setTime(0.5);
	EXPECT_EQ((std::vector<uint32>(4, 0x7fffffffu)), cornerColors(*image));
	setTime(1.0);
	EXPECT_EQ(0x00ffffffu, cornerColors(*image)[0]);
	// Any rate but 0 cycles, a negative one too, and its alpha stays within 0 to 255.
	image->setAlphaCycleRate(-1.0f);
	setTime(1.5);
	// After the rate turns negative, the alpha climbs back through 127 at t = 1.5 to 255 at t = 2.
	EXPECT_EQ(0x7fffffffu, cornerColors(*image)[3]);
	setTime(2.0);
	EXPECT_EQ(0xffffffffu, cornerColors(*image)[3]);
}

// ======================================================================
// Timed effects and layers

TEST_F(UiImageTest, oscillationMovesAlongItsDirectionAsATriangleWave)
{
	std::shared_ptr<UiImage> const image = makeImage(texture);
	// Rate 0.5 and amount 10 at direction 90 move along +x. The expected x is 100 + 10 × f, with f
	// = 1, 0.5, 0 and 1 at t = 0, 1, 2 and 4. Position y and the size never change.
	image->setOscillation(0.5f, false, 10.0f, 90.0f);
	struct Step
	{
		double time;
		float x;
	};
	Step const steps[] = {{0.0, 110.0f}, {1.0, 105.0f}, {2.0, 100.0f}, {4.0, 110.0f}};
	for (Step const & step : steps)
	{
		SCOPED_TRACE(step.time);
		setTime(step.time);
		ImageItem const item = renderOne(*image, 100.0f, 50.0f, 20.0f, 20.0f);
		EXPECT_EQ(step.x, item.position.x);
		EXPECT_EQ(50.0f, item.position.y);
		EXPECT_EQ(Vector2d(20.0f, 20.0f), item.size);
	}

	// Direction 0 moves along +y; a rate of 0 or below stops it.
	image->setOscillation(0.5f, false, 10.0f, 0.0f);
	// The clock is still at t = 4 from the loop, where f = 1, so y = 50 + 10.
	EXPECT_EQ(Vector2d(100.0f, 60.0f), renderOne(*image, 100.0f, 50.0f, 20.0f, 20.0f).position);
	for (float const rate : {0.0f, -0.5f})
	{
		// Unlike alpha cycling, an oscillation with a rate of zero or below never moves the image.
		image->setOscillation(rate, false, 10.0f, 0.0f);
		EXPECT_EQ(Vector2d(100.0f, 50.0f), renderOne(*image, 100.0f, 50.0f, 20.0f, 20.0f).position);
	}
}

TEST_F(UiImageTest, easingLingersAtBothEnds)
{
	std::shared_ptr<UiImage> const image = makeImage(texture);
	image->setOscillation(0.5f, true, 80.0f, 90.0f);
	// f = 0.25 at t = 1.5 eases to 0.125; f = 0.75 at t = 0.5 to 0.875.
	setTime(0.5);
	// Traced: 100 + 80 × 0.875 = 170. At t = 1.5 below it is 100 + 80 × 0.125 = 110.
	EXPECT_EQ(170.0f, renderOne(*image, 100.0f, 0.0f, 8.0f, 8.0f).position.x);
	setTime(1.5);
	EXPECT_EQ(110.0f, renderOne(*image, 100.0f, 0.0f, 8.0f, 8.0f).position.x);
}

TEST_F(UiImageTest, aPulseGrowsAboutTheCentre)
{
	std::shared_ptr<UiImage> const image = makeImage(texture);
	image->setScale(1.0f, false, 2.0f);
	// f = 1 at t = 0: twice the size, the top left moved up and left by half the growth.
	setTime(0.0);
	ImageItem item = renderOne(*image, 100.0f, 50.0f, 40.0f, 20.0f);
	EXPECT_EQ(Vector2d(80.0f, 40.0f), item.position);
	EXPECT_EQ(Vector2d(80.0f, 40.0f), item.size);
	setTime(0.5);
	item = renderOne(*image, 100.0f, 50.0f, 40.0f, 20.0f);
	// At t = 0.5, f = 0.5 gives a scale of 1 + (2 − 1) × 0.5 = 1.5. That is a size of 60 × 30 and
	// a top left moved back by 10 and 5.
	EXPECT_EQ(Vector2d(90.0f, 45.0f), item.position);
	EXPECT_EQ(Vector2d(60.0f, 30.0f), item.size);

	// Amount 0 shrinks the image to nothing at the peak.
	image->setScale(1.0f, false, 0.0f);
	setTime(2.0);
	item = renderOne(*image, 100.0f, 50.0f, 40.0f, 20.0f);
	// At t = 2 the wave is at its peak again. Scale 0 leaves size 0, with the top left at the
	// centre: 100 + 20, 50 + 10.
	EXPECT_EQ(Vector2d(120.0f, 60.0f), item.position);
	EXPECT_EQ(Vector2d(0.0f, 0.0f), item.size);
}

TEST_F(UiImageTest, layersArePlacedAtFractionsOfTheDrawnSize)
{
	std::shared_ptr<UiImage> const image = makeImage(texture);
	std::shared_ptr<UiImage> const child = makeImage(otherTexture);
	// Offset and scale are fractions of the drawn 40 × 20. The layer lands at 100 + 0.5 × 40, 100
	// + 0.5 × 20, with size 20 × 10.
	image->addLayer(Vector2d(0.5f, 0.5f), Vector2d(0.5f, 0.5f), child);
	render(*image, 100.0f, 100.0f, 40.0f, 20.0f);
	std::vector<ImageItem> items = queuedImages();
	ASSERT_EQ(2u, items.size());
	// The parent is queued first and its layer after it.
	EXPECT_EQ(child, items[1].image);
	EXPECT_EQ(Vector2d(120.0f, 110.0f), items[1].position);
	EXPECT_EQ(Vector2d(20.0f, 10.0f), items[1].size);

	// Centred, the layers start at the drawn rectangle's top left and are placed left/top.
	submit();
	// Centred on both axes, the 40 × 20 parent is drawn at 100 − 20, 100 − 10. The layer then
	// lands at 80 + 20, 90 + 10.
	render(*image, 100.0f, 100.0f, 40.0f, 20.0f, 1, 1);
	items = queuedImages();
	ASSERT_EQ(2u, items.size());
	EXPECT_EQ(Vector2d(80.0f, 90.0f), items[0].position);
	EXPECT_EQ(Vector2d(100.0f, 100.0f), items[1].position);
}

TEST_F(UiImageTest, anUnresolvedLabelDrawsOnlyItsLayersUnanimatedAndResolvesThroughTheInterface)
{
	UiImage label;
	label.setImageType(UiImage::IT_label);
	label.setLabel(CrcString("hud|portrait_"));
	label.setOscillation(1.0f, false, 50.0f, 90.0f);
	std::shared_ptr<UiImage> const labelImage = std::make_shared<UiImage>(label);
	std::shared_ptr<UiImage> const child = makeImage(otherTexture);
	labelImage->addLayer(Vector2d(0.0f, 0.0f), Vector2d(1.0f, 1.0f), child);
	setTime(0.0);
	// The oscillation has amount 50 at t = 0, yet the child lands at the unmoved position 10, 20.
	render(*labelImage, 10.0f, 20.0f, 30.0f, 40.0f);
	std::vector<ImageItem> const items = queuedImages();
	ASSERT_EQ(1u, items.size());
	EXPECT_EQ(child, items[0].image);
	EXPECT_EQ(Vector2d(10.0f, 20.0f), items[0].position);

	// Answers only "hud|portrait_3", so resolving with "3" succeeds only if the label and the
	// suffix are joined into that name.
	class Helper : public UiParameterInterfaceHelper
	{
	public:
		explicit Helper(std::shared_ptr<UiImage const> const & answer) : m_answer(answer) {}
		bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override
		{
			if (label != CrcString("hud|portrait_3"))
				return false;
			out = m_answer;
			return true;
		}

	private:
		std::shared_ptr<UiImage const> m_answer;
	};
	class Interface : public UiParameterInterface
	{
	};
	Interface parameters;
	parameters.addHelper(std::make_shared<Helper>(child));
	EXPECT_EQ(child, labelImage->resolve(parameters, "3"));
	// An image that is not a label resolves to itself.
	EXPECT_EQ(child, child->resolve(parameters, "3"));
}

TEST_F(UiImageTest, sourceSizesComeFromTheAtlasEntryTheTextureOrTheIconsImage)
{
	std::shared_ptr<ImageAtlas const> const atlas = writeTestAtlas();
	auto const sizeOf = [](UiImage const & image) {
		// The −1 starting values show which calls leave the outputs untouched when no size is
		// known.
		int width = -1;
		int height = -1;
		image.getSourceSize(width, height);
		return std::make_pair(width, height);
	};
	// The atlas entry gives 32 × 32. An id the atlas lacks gives nothing, and a whole-texture
	// image gives the texture's 256 × 128.
	EXPECT_EQ(std::make_pair(32, 32), sizeOf(*makeAtlasImage(atlas, "button")));
	EXPECT_EQ(std::make_pair(-1, -1), sizeOf(*makeAtlasImage(atlas, "missing")));
	EXPECT_EQ(std::make_pair(256, 128), sizeOf(UiImage(atlas->getTexture(), cms_whole, PackedArgb::white)));
	EXPECT_EQ(std::make_pair(-1, -1), sizeOf(UiImage()));
	UiImage icon;
	icon.setImageType(UiImage::IT_icon);
	icon.setIcon(IconList::fetch(IconList::getDefaultFileName()));
	EXPECT_EQ(std::make_pair(4, 4), sizeOf(icon));
}

// ======================================================================
// Validation

TEST_F(UiImageTest, validationWarnsOfWhatEachTypeLacks)
{
	std::shared_ptr<ImageAtlas const> const atlas = writeTestAtlas();
	// Installs and loads a parameter table that knows only the image label "hud|portrait", and a
	// domain table that maps "hud" to the prefix "hud|".
	UiParameterTable::install();
	UiDomainTable::install();
	UiTestKit::ParameterLabels labels;
	labels.images = {"hud|portrait"};
	kit.writeFile(UiParameterTable::cms_fileName, UiTestKit::parameterTable(labels).toIff());
	kit.writeFile(UiDomainTable::cms_fileName, UiTestKit::domainTable({{"hud", "hud|"}}).toIff());
	UiParameterTable::load();
	UiDomainTable::load();
	kit.writeFile(UiColorTable::cms_fileName, colorTable({{"gold", 0xffd4af37u}}).toIff());
	UiColorTable::load();

	CrcString const domain("hud");
	CrcString const owner("ui/page.uip");
	CrcString const element("portrait");
	struct Case
	{
		std::shared_ptr<UiImage> image;
		bool allowEmpty;
		std::vector<std::string> warnings;
	};
	auto const typed = [](int32 const type) {
		std::shared_ptr<UiImage> const image = std::make_shared<UiImage>();
		image->setImageType(type);
		return image;
	};
	std::shared_ptr<UiImage> const unknownLabel = typed(UiImage::IT_label);
	unknownLabel->setLabel(CrcString("hud|nothing"));
	std::shared_ptr<UiImage> const knownLabel = typed(UiImage::IT_label);
	knownLabel->setLabel(CrcString("hud|portrait"));
	std::shared_ptr<UiImage> const frame = typed(UiImage::IT_frameStyle);
	frame->setFrameStyleName(CrcString("window"));
	// This image has both an id missing from the atlas and an unknown blend mode, so it expects
	// two warnings.
	std::shared_ptr<UiImage> const badBlend = makeAtlasImage(atlas, "ghost");
	badBlend->setBlendMode(CrcString("nothing").getCrc());
	std::shared_ptr<UiImage> const colored = makeAtlasImage(atlas, "button");
	colored->setColorType(UiImage::CT_colorTable);
	colored->setColorName(CrcString("mauve"));
	// An image built on a null texture must warn of a missing texture.
	std::shared_ptr<UiImage> const noTexture = std::make_shared<UiImage>(std::shared_ptr<Texture>(), cms_whole, PackedArgb::white);

	std::vector<Case> const cases = {
		{typed(UiImage::IT_empty), true, {}},
		{typed(UiImage::IT_empty), false, {"UiImage::validate(ui/page.uip): 'portrait' empty image not allowed"}},
		{typed(UiImage::IT_icon), true, {"UiImage::validate(ui/page.uip): 'portrait' missing icon"}},
		{noTexture, true, {"UiImage::validate(ui/page.uip): 'portrait' missing texture"}},
		{knownLabel, true, {}},
		{unknownLabel, true, {"UiImage::validate(ui/page.uip): 'portrait' uses unknown image parameter 'hud|nothing'"}},
		{frame, true, {"UiImage::validate(ui/page.uip): 'portrait' uses unknown frame style 'window'"}},
		{makeAtlasImage(atlas, "button"), false, {}},
		{badBlend, true, {"UiImage::validate(ui/page.uip): 'portrait' uses unknown image id parameter 'ghost' in image atlas 'ui/test.iat'", "ui/page.uip (portrait) uses invalid image blend mode"}},
		{colored, true, {"ui/page.uip|portrait references unknown color 'mauve'"}},
	};
	for (size_t index = 0; index < cases.size(); ++index)
	{
		SCOPED_TRACE(index);
		// Warnings are cleared per case. The count must match exactly, and each expected text must
		// appear within some warning.
		errors.clear();
		cases[index].image->validate(domain, owner, element, cases[index].allowEmpty);
		EXPECT_EQ(cases[index].warnings.size(), errors.warnings().size());
		for (std::string const & warning : cases[index].warnings)
			EXPECT_TRUE(errors.hasWarningContaining(warning)) << warning;
	}
}
