/*
 * Tests the editor encoding of UiImage: encodeData turns an image into a DataEncoder of named
 * entries, and decodeData applies such an encoder back to an image. Two images count as equal when
 * save() writes the same bytes for them, which is what savedBytes returns. SetUp installs the
 * parameter and domain tables and writes their files and the colour table before InitializeChain
 * runs, and writes the frame style table before loading it. This lets label names, colour names
 * and the "window" style resolve on decode. SelectionReader walks an encoder and keeps only the
 * choices of one named string selection.
 */
#include "UiImageTestKit.h"
#include "UiTestKit.h"

#include "shared/data/DataEncoder.h"
#include "shared/userInterface/UiDomainTable.h"
#include "shared/userInterface/UiParameterTable.h"

#include "testSupport/DataFileBuilderWriter.h"

using namespace UiImageTestKit;

namespace UiImageEncodingTestNamespace
{
	// Domain passed to every encodeData call; SetUp maps "hud" to the "hud|" prefix that the
	// portrait label carries.
	CrcString const cms_domain("hud");

	// What the image would write: two images are the same when these bytes are.
	std::string savedBytes(UiImage const & image)
	{
		DataFileBuilderWriter writer;
		image.save(writer);
		return writer.getTree().toIff();
	}

	DataEncoder encode(UiImage const & image, bool const offerLabels = true)
	{
		DataEncoder encoder;
		// offerLabels decides whether the label image type is among the offered choices; the
		// default, true, offers it.
		image.encodeData(encoder, cms_domain, offerLabels);
		return encoder;
	}

	std::vector<CrcString> choices(std::initializer_list<char const *> const names)
	{
		std::vector<CrcString> result;
		for (char const * const name : names)
			result.emplace_back(name);
		return result;
	}

	// Collects the choices of one selection.
	class SelectionReader : public DataEncoder::Visitor
	{
	public:
		explicit SelectionReader(std::string const & name) : m_name(name) {}

		void visitSubEncoder(std::string const &, DataEncoder &) override {}
		void visitBoolean(std::string const &, bool) override {}
		void visitInteger(std::string const &, int) override {}
		void visitFloat(std::string const &, float) override {}
		void visitString(std::string const &, CrcString &) override {}
		void visitLongString(std::string const &, CrcString &) override {}
		void visitIcon(std::string const &, std::string &, std::string &) override {}
		void visitVector(std::string const &, Vector &) override {}
		void visitColor(std::string const &, PackedArgb &) override {}
		void visitFloatCurve(std::string const &, std::shared_ptr<Curve<float>> &) override {}
		void visitFloatArgbCurve(std::string const &, std::shared_ptr<Curve<FloatArgb>> &) override {}
		void visitFileName(std::string const &, std::string &, std::string &, bool, CrcString &) override {}
		void visitList(std::string const &, DataEncoder &, std::vector<DataEncoder> &) override {}

		void visitStringSelection(std::string const & name, std::vector<CrcString> & values, int) override
		{
			// Keeps the values of the last selection with the wanted name. Every other visit does
			// nothing, so the whole encoder can be walked.
			if (name == m_name)
				found = values;
		}

		// Stays empty when the walk meets no selection of that name.
		std::vector<CrcString> found;

	private:
		std::string m_name;
	};

	std::vector<CrcString> selectionChoices(DataEncoder const & encoder, std::string const & name)
	{
		SelectionReader reader(name);
		encoder.visit(reader);
		return reader.found;
	}

	class UiImageEncodingTest : public UiImageFixture
	{
	protected:
		void SetUp() override
		{
			UiImageFixture::SetUp();
			UiParameterTable::install();
			UiDomainTable::install();
			UiTestKit::ParameterLabels labels;
			// "hud|portrait" is the label the label image in the round trip test is set to.
			labels.images = {"hud|portrait"};
			kit.writeFile(UiParameterTable::cms_fileName, UiTestKit::parameterTable(labels).toIff());
			kit.writeFile(UiDomainTable::cms_fileName, UiTestKit::domainTable({{"hud", "hud|"}}).toIff());
			kit.writeFile(UiColorTable::cms_fileName, UiRenderTestKit::colorTable({{"gold", 0xffd4af37u}, {"sky", 0xff87ceebu}}).toIff());
			InitializeChain::run();
			atlas = writeTestAtlas();
			// One frame style, "window", of nine empty images.
			DataFileBuilder frames;
			// Version 0002 layout: single-image, centre off, tiles 8 x 4, then the fractional
			// rectangle. Each of the nine image forms holds only an EMPT chunk.
			frames.form("UFST").form("0002").form("STYL").chunk("DATA").str("window").i8(1).i8(0).i32(8).i32(4).f32(0.25f).f32(0.25f).f32(0.75f).f32(0.75f).end();
			for (int index = 0; index < 9; ++index)
				frames.form("IMAG").form("0009").chunk("EMPT").end().end().end();
			frames.end().end().end();
			kit.writeFile(UiFrameStyleTable::cms_fileName, frames.toIff());
			UiFrameStyleTable::load();
		}

		std::shared_ptr<ImageAtlas const> atlas;
	};
}

using namespace UiImageEncodingTestNamespace;

TEST_F(UiImageEncodingTest, encodingThenDecodingGivesTheSameImageForEveryType)
{
	std::vector<std::shared_ptr<UiImage>> images;
	// A default image stands for the empty type.
	images.push_back(std::make_shared<UiImage>());
	std::shared_ptr<UiImage> const icon = std::make_shared<UiImage>();
	icon->setImageType(UiImage::IT_icon);
	icon->setIcon(IconList::fetch(CrcString("icon/default.icn")));
	icon->setOscillation(2.0f, true, 5.0f, 90.0f);
	images.push_back(icon);
	std::shared_ptr<UiImage> const atlasImage = makeAtlasImage(atlas, "button", PackedArgb(0x80102030u));
	atlasImage->setBlendMode(CrcString("point").getCrc());
	atlasImage->setAlphaCycleRate(0.5f);
	atlasImage->setScale(1.5f, false, 0.25f);
	images.push_back(atlasImage);
	std::shared_ptr<UiImage> const frame = std::make_shared<UiImage>();
	frame->setImageType(UiImage::IT_frameStyle);
	frame->setFrameStyleName(CrcString("window"));
	images.push_back(frame);
	std::shared_ptr<UiImage> const label = std::make_shared<UiImage>();
	label->setImageType(UiImage::IT_label);
	label->setLabel(CrcString("hud|portrait"));
	images.push_back(label);
	std::shared_ptr<UiImage> const corners = makeImage(texture, "alpha", Rectangle2d(0.25f, 0.5f, 0.75f, 1.0f));
	corners->setColorType(UiImage::CT_vertexRgb);
	corners->setColors(PackedArgb(0x11223344u), PackedArgb(0x55667788u), PackedArgb(0x99aabbccu), PackedArgb(0xddeeff00u));
	images.push_back(corners);
	std::shared_ptr<UiImage> const named = makeImage(otherTexture, "point");
	named->setColorType(UiImage::CT_colorTable);
	named->setColorName(CrcString("sky"));
	named->setColors(PackedArgb(0x40ffffffu), PackedArgb(0xffffffffu), PackedArgb(0xffffffffu), PackedArgb(0xffffffffu));
	images.push_back(named);
	// Layers, each of their own colour type, one within another.
	std::shared_ptr<UiImage> const layered = makeImage(texture);
	std::shared_ptr<UiImage> const inner = makeAtlasImage(atlas, "frame");
	inner->setColorType(UiImage::CT_vertexRgb);
	inner->setColors(PackedArgb(0xff000001u), PackedArgb(0xff000002u), PackedArgb(0xff000003u), PackedArgb(0xff000004u));
	// Layers nest three deep. A copy of the colour table image sits inside a vertex colour atlas
	// image, which sits inside a plain texture image, and each keeps its own colour type.
	inner->addLayer(Vector2d(0.5f, 0.5f), Vector2d(0.5f, 0.25f), std::make_shared<UiImage>(*named));
	layered->addLayer(Vector2d(0.1f, 0.2f), Vector2d(2.0f, 3.0f), inner);
	images.push_back(layered);

	for (size_t index = 0; index < images.size(); ++index)
	{
		UiImage const & original = *images[index];
		// Into the image itself, as the editor does, and into a fresh one (two passes where the
		// colour type differs from the fresh image's).
		UiImage same(original);
		same.decodeData(encode(original));
		// The index in the failure message identifies which image failed.
		EXPECT_EQ(savedBytes(original), savedBytes(same)) << index;
		UiImage fresh;
		fresh.decodeData(encode(original));
		fresh.decodeData(encode(original));
		EXPECT_EQ(savedBytes(original), savedBytes(fresh)) << index;
	}
}

TEST_F(UiImageEncodingTest, changingTheColourTypeTakesTwoPasses)
{
	std::shared_ptr<UiImage> const image = makeImage(texture);
	image->setColorType(UiImage::CT_vertexRgb);
	image->setColors(PackedArgb(0x11223344u), PackedArgb(0x55667788u), PackedArgb(0x99aabbccu), PackedArgb(0xddeeff00u));

	DataEncoder encoder = encode(*image);
	// The encoder still holds the vertex colour entries; only the type selection is changed, and
	// plain rgb entries are added beside it.
	encoder.setStringSelection("ColorType", choices({"CT_rgb", "CT_colorTable", "CT_vertexRgb"}), CrcString("CT_rgb"));
	encoder.setColor("Color", PackedArgb(0xff0000ffu));
	encoder.setInteger("Alpha", 255);
	image->decodeData(encoder);
	// First pass: the type changes and every colour becomes the first, alpha included.
	EXPECT_EQ(UiImage::CT_rgb, image->getColorType());
	for (int corner = 0; corner < UiImage::CI_count; ++corner)
		EXPECT_EQ(0x11223344u, image->getColor(corner).getArgb()) << corner;
	// Second pass: the new type's entries are read.
	image->decodeData(encoder);
	// The "Color" entry, 0xff0000ff with alpha 255, now sets the top left corner.
	EXPECT_EQ(0xff0000ffu, image->getColor(UiImage::CI_topLeft).getArgb());

	// To the colour table: white, and the name cleared.
	image->setColorName(CrcString("gold"));
	encoder.setStringSelection("ColorType", choices({"CT_rgb", "CT_colorTable", "CT_vertexRgb"}), CrcString("CT_colorTable"));
	image->decodeData(encoder);
	EXPECT_EQ(UiImage::CT_colorTable, image->getColorType());
	// The colour table type resets every corner to opaque white.
	EXPECT_EQ(0xffffffffu, image->getColor(UiImage::CI_bottomRight).getArgb());
	EXPECT_TRUE(image->getColorName().isEmpty());
}

TEST_F(UiImageEncodingTest, missingEntriesTakeTheirDefaults)
{
	std::shared_ptr<UiImage> const image = makeImage(texture, "alpha", Rectangle2d(0.1f, 0.2f, 0.3f, 0.4f), PackedArgb(0xff445566u));
	image->addLayer(Vector2d(), Vector2d(1.0f, 1.0f), makeImage(texture));

	// Written by hand: no "Alpha", no UV entries, no "layers".
	DataEncoder encoder;
	encoder.setStringSelection("Image Type", choices({"<Empty>", "From Texture"}), CrcString("From Texture"));
	encoder.setFileName("Texture", "Select Texture", "texture", texture->getName(), false);
	encoder.setStringSelection("ColorType", choices({"CT_rgb", "CT_colorTable", "CT_vertexRgb"}), CrcString("CT_rgb"));
	encoder.setColor("Color", PackedArgb(0xff112233u));
	image->decodeData(encoder);

	// With no "Alpha" entry the alpha becomes 0, so the colour 0xff112233 is stored as 0x00112233.
	EXPECT_EQ(0x00112233u, image->getColor(UiImage::CI_topLeft).getArgb());
	EXPECT_FLOAT_EQ(0.0f, image->getUvRectangle().getX0());
	EXPECT_FLOAT_EQ(0.0f, image->getUvRectangle().getY0());
	EXPECT_FLOAT_EQ(1.0f, image->getUvRectangle().getX1());
	EXPECT_FLOAT_EQ(1.0f, image->getUvRectangle().getY1());
	// Without a "layers" list, the layer the image had before is dropped.
	EXPECT_TRUE(image->getLayers().empty());
	ASSERT_TRUE(image->getTexture());
	EXPECT_EQ(texture->getName(), image->getTexture()->getName());

	// An atlas image id the atlas does not hold is cleared; the whole texture is drawn.
	DataEncoder atlasEncoder = encode(*makeAtlasImage(atlas, "button"));
	atlasEncoder.setStringSelection("Image Id", choices({"ghost"}), CrcString("ghost"));
	UiImage fromAtlas;
	fromAtlas.decodeData(atlasEncoder);
	EXPECT_EQ(UiImage::IT_imageAtlas, fromAtlas.getImageType());
	EXPECT_TRUE(fromAtlas.getImageId().isEmpty());
	// With its id cleared, the image keeps the atlas texture and draws it whole.
	EXPECT_EQ(atlas->getTexture(), fromAtlas.getTexture());

	// Another type unbinds the atlas and releases the texture.
	DataEncoder emptyEncoder;
	emptyEncoder.setStringSelection("Image Type", choices({"<Empty>"}), CrcString("<Empty>"));
	fromAtlas.decodeData(emptyEncoder);
	EXPECT_TRUE(fromAtlas.isEmpty());
	EXPECT_FALSE(fromAtlas.getImageAtlas());
	EXPECT_FALSE(fromAtlas.getTexture());
}

TEST_F(UiImageEncodingTest, theLabelTypeIsOfferedOnlyWithLabelsAndNeverToLayers)
{
	std::shared_ptr<UiImage> const image = makeImage(texture);
	image->addLayer(Vector2d(), Vector2d(1.0f, 1.0f), makeImage(texture));
	std::vector<CrcString> const withLabels = choices({"<Empty>", "From FrameStyle", "From Icon", "From ImageAtlas", "From Label", "From Texture"});
	std::vector<CrcString> const withoutLabels = choices({"<Empty>", "From FrameStyle", "From Icon", "From ImageAtlas", "From Texture"});
	// offerLabels only adds "From Label"; the other choices stay the same and in the same order.
	EXPECT_EQ(withLabels, selectionChoices(encode(*image, true), "Image Type"));
	EXPECT_EQ(withoutLabels, selectionChoices(encode(*image, false), "Image Type"));
	std::vector<DataEncoder> layers;
	// Layer encoders sit in the "layers" list and are built without the label type, whatever the
	// parent offers. Each layer also carries a "layer" selection whose only choice is "<layer>".
	ASSERT_TRUE(encode(*image, true).getList("layers", layers));
	ASSERT_EQ(1u, layers.size());
	EXPECT_EQ(withoutLabels, selectionChoices(layers[0], "Image Type"));
	EXPECT_EQ(choices({"<layer>"}), selectionChoices(layers[0], "layer"));
}

TEST_F(UiImageEncodingTest, layersNestedDeeperThanImagesMayBeAreDroppedWithAWarning)
{
	// Made in code, eleven levels of layers: more than data may hold.
	std::shared_ptr<UiImage> const top = makeImage(texture);
	std::shared_ptr<UiImage> level = top;
	// Builds cms_maximumLayerDepth + 3 levels, one layer per level, each new child becoming the
	// parent of the next.
	for (int depth = 0; depth < UiImage::cms_maximumLayerDepth + 3; ++depth)
	{
		std::shared_ptr<UiImage> const child = makeImage(texture);
		level->addLayer(Vector2d(), Vector2d(1.0f, 1.0f), child);
		level = child;
	}
	UiImage decoded;
	decoded.decodeData(encode(*top));
	int depth = 0;
	// Counts levels by following the first layer of each image until one has none; decoding must
	// have stopped at cms_maximumLayerDepth.
	for (UiImage const * image = &decoded; !image->getLayers().empty(); image = image->getLayers().front().image.get())
		++depth;
	int const maximumDepth = UiImage::cms_maximumLayerDepth;
	EXPECT_EQ(maximumDepth, depth);
	// The warning text names 8 as the limit.
	EXPECT_TRUE(errors.hasWarningContaining("image layers nest deeper than 8 levels"));
}
