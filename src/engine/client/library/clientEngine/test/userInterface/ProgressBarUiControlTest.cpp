/*
 * Tests a progress bar built from a "PRGC" form: base, fill, full, decrease and increase images,
 * then a DATA chunk with orientation, invert, crop, start fill ratio, rates and a float parameter
 * label. makeBar writes version "0008" with a distinct colour on each image, so describe turns a
 * draw into words such as "fill@10,20 33x10 " that the tests compare. drawn stores a value under
 * the label plus a row suffix and draws once. Updates dispatched with a time step ease the shown
 * value toward the stored one, while drawing alone never moves it. The tests cover pixel
 * quantisation, the four fill directions and cropping, trail bands, per-suffix eased values, bars
 * with nothing to divide by, older versions, validation and editing.
 */
#include "UiControlKindsTestKit.h"

#include "shared/userInterface/ProgressBarUiControl.h"

#include "starterDataKit/TextureKitFiles.h"


using namespace UiControlKindsTestKit;

namespace ProgressBarUiControlTestNamespace
{
	// Each image of the bar has a colour of its own, by which a test tells its draws apart.
	uint32 const cms_baseColor = 0xff000001u;
	uint32 const cms_fillColor = 0xff000002u;
	uint32 const cms_fullColor = 0xff000003u;
	uint32 const cms_decreaseColor = 0xff000004u;
	uint32 const cms_increaseColor = 0xff000005u;

	// The defaults give a horizontal 100 × 10 bar on "hud|health" with all five images and both
	// rates at 0, so value changes show at once.
	struct Bar
	{
		bool vertical = false;
		bool invert = false;
		bool crop = false;
		float startFillRatio = 0.0f;
		float decreaseRate = 0.0f;
		float increaseRate = 0.0f;
		std::string label = "hud|health";
		// Without a trail image, an empty image takes its slot, so the form still holds five
		// images in order.
		bool decreaseImage = true;
		bool increaseImage = true;
		int32 width = 100;
		int32 height = 10;
	};

	std::string describe(std::vector<ImageItem> const & items)
	{
		// Names each draw by its colour; for example, the fill image drawn at a third of the bar
		// reads "fill@10,20 33x10 ".
		return UiControlKindsTestKit::describe(items, {{cms_baseColor, "base"}, {cms_fillColor, "fill"}, {cms_fullColor, "full"}, {cms_decreaseColor, "decrease"}, {cms_increaseColor, "increase"}});
	}

	class ProgressBarUiControlTest : public Fixture
	{
	protected:
		void SetUp() override
		{
			Fixture::SetUp();
			ProgressBarUiControl::install();
		}

		// A bar at (10, 20) written in version "0008".
		std::shared_ptr<ProgressBarUiControl> makeBar(Bar const & bar)
		{
			char const * const texture = TextureKitFiles::cms_defaultDdsName;
			DataFileBuilder tree;
			// Images come in the order base, fill, full, decrease, increase, and the DATA chunk
			// follows them.
			tree.form("PRGC").form("0008");
			textureImage(tree, texture, cms_baseColor);
			textureImage(tree, texture, cms_fillColor);
			textureImage(tree, texture, cms_fullColor);
			if (bar.decreaseImage)
				textureImage(tree, texture, cms_decreaseColor);
			else
				emptyImage(tree);
			if (bar.increaseImage)
				textureImage(tree, texture, cms_increaseColor);
			else
				emptyImage(tree);
			// Three one-byte flags and the start fill ratio, laid out as in every version shown
			// here.
			tree.chunk("DATA").i8(bar.vertical ? 1 : 0).i8(bar.invert ? 1 : 0).i8(bar.crop ? 1 : 0).f32(bar.startFillRatio);
			// Version "0008" adds separate fall and rise rates before the label; the three ends
			// close DATA, the version form and PRGC.
			tree.f32(bar.decreaseRate).f32(bar.increaseRate).str(bar.label).end().end().end();
			// Places the control at (10, 20) with the bar's width and height.
			openCommon(tree, "bar", 10, 20, bar.width, bar.height);
			closeCommon(tree);
			return create<ProgressBarUiControl>(tree);
		}

		std::string drawn(ProgressBarUiControl & bar, float const value, std::string const & suffix = std::string(), char const * const label = "hud|health")
		{
			// The value is stored under the label plus the suffix, for example "hud|health_1",
			// which is what the draw with that suffix reads.
			parameterInterface.floats[label + suffix] = value;
			return describe(draw(bar, suffix));
		}
	};
}

using namespace ProgressBarUiControlTestNamespace;

TEST_F(ProgressBarUiControlTest, theFillIsTheValueInWholePixelsOfTheBar)
{
	std::shared_ptr<ProgressBarUiControl> const bar = makeBar(Bar());
	// 0.333 of 100 pixels is 33.3 and is drawn as 33; 0.336 is 33.6 and is drawn as 34.
	EXPECT_EQ(drawn(*bar, 0.333f), "base@10,20 100x10 fill@10,20 33x10 ");
	EXPECT_EQ(drawn(*bar, 0.336f), "base@10,20 100x10 fill@10,20 34x10 ");
	// Exactly full shows the full image over everything; more overfills without it.
	EXPECT_EQ(drawn(*bar, 1.0f), "base@10,20 100x10 fill@10,20 100x10 full@10,20 100x10 ");
	EXPECT_EQ(drawn(*bar, 1.5f), "base@10,20 100x10 fill@10,20 150x10 ");

	Bar half;
	half.startFillRatio = 1.0f;
	std::shared_ptr<ProgressBarUiControl> const started = makeBar(half);
	// With a start fill ratio of 1, a value of 0 already fills half the bar and a value of 0.5
	// fills three quarters.
	EXPECT_EQ(drawn(*started, 0.0f), "base@10,20 100x10 fill@10,20 50x10 ");
	EXPECT_EQ(drawn(*started, 0.5f), "base@10,20 100x10 fill@10,20 75x10 ");
}

TEST_F(ProgressBarUiControlTest, theFillGrowsInEachOfTheFourDirectionsAndCropNarrowsACopyOfItsImage)
{
	struct Case
	{
		bool vertical;
		bool invert;
		char const * drawn;
		Rectangle2d uv;
	};
	// A 40 x 40 bar at a quarter.
	Case const cases[] = {
		{false, false, "fill@10,20 10x40 ", Rectangle2d(0.0f, 0.0f, 0.25f, 1.0f)},
		{false, true, "fill@40,20 10x40 ", Rectangle2d(0.75f, 0.0f, 1.0f, 1.0f)},
		{true, false, "fill@10,50 40x10 ", Rectangle2d(0.0f, 0.75f, 1.0f, 1.0f)},
		{true, true, "fill@10,20 40x10 ", Rectangle2d(0.0f, 0.0f, 1.0f, 0.25f)},
	};
	// Each direction is checked drawn whole and cropped. A quarter is 10 of 40 pixels, grown from
	// the left, from the right (x = 10 + 30), from the bottom (y = 20 + 30) or from the top.
	for (bool const crop : {false, true})
		for (Case const & entry : cases)
		{
			Bar bar;
			bar.vertical = entry.vertical;
			bar.invert = entry.invert;
			bar.crop = crop;
			bar.width = 40;
			bar.height = 40;
			std::shared_ptr<ProgressBarUiControl> const control = makeBar(bar);
			parameterInterface.floats["hud|health"] = 0.25f;
			std::vector<ImageItem> const items = draw(*control);
			// Only the base and the fill are drawn, because the full image shows only at exactly
			// 1.
			ASSERT_EQ(items.size(), 2u);
			EXPECT_EQ(describe({items[1]}), entry.drawn) << entry.vertical << entry.invert << crop;

			UiControl::Images images;
			control->getImages(images);
			ASSERT_EQ(images.size(), 5u);
			// The bar's own image keeps its whole UV rectangle; a cropped draw uses a copy.
			EXPECT_EQ(images[1]->getUvRectangle(), Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f));
			// Uncropped, the draw uses the bar's own fill image; cropped, it uses a different
			// image with the narrowed UV rectangle.
			EXPECT_EQ(items[1].image.get() == images[1].get(), !crop);
			EXPECT_EQ(items[1].image->getUvRectangle(), crop ? entry.uv : Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f)) << entry.vertical << entry.invert;
		}
}

TEST_F(ProgressBarUiControlTest, aFallingValueDropsAtOnceAndItsTrailShrinksOverUpdates)
{
	Bar bar;
	bar.decreaseRate = 0.5f;
	std::shared_ptr<ProgressBarUiControl> const control = makeBar(bar);
	EXPECT_EQ(drawn(*control, 1.0f), "base@10,20 100x10 fill@10,20 100x10 full@10,20 100x10 ");

	parameterInterface.floats["hud|health"] = 0.5f;
	// The fill drops to 50 at once, and the decrease trail covers what was lost, from 60 up to the
	// old 110.
	EXPECT_EQ(describe(draw(*control)), "base@10,20 100x10 fill@10,20 50x10 decrease@60,20 50x10 ");
	// The update is not consumed by the bar.
	EXPECT_FALSE(dispatch(*control, update(0.5f)));
	// Half a second at 0.5 per second brings the trail's end from 1 to 0.75, so 25 pixels remain.
	EXPECT_EQ(describe(draw(*control)), "base@10,20 100x10 fill@10,20 50x10 decrease@60,20 25x10 ");
	dispatch(*control, update(0.5f));
	// Another half second reaches 0.5, and the trail is gone.
	EXPECT_EQ(describe(draw(*control)), "base@10,20 100x10 fill@10,20 50x10 ");
	// Drawing alone never moves it.
	parameterInterface.floats["hud|health"] = 0.2f;
	draw(*control);
	// The trail runs from the new 0.2 to the 0.5 left by the last update: 30 pixels starting at x
	// 30.
	EXPECT_EQ(describe(draw(*control)), "base@10,20 100x10 fill@10,20 20x10 decrease@30,20 30x10 ");
}

TEST_F(ProgressBarUiControlTest, withoutATrailImageTheFillItselfSlidesAndARisingValueShowsItsGain)
{
	Bar bar;
	bar.decreaseRate = 0.5f;
	bar.increaseRate = 1.0f;
	bar.decreaseImage = false;
	std::shared_ptr<ProgressBarUiControl> const control = makeBar(bar);
	// Shows full first, so the eased value starts at 1.
	drawn(*control, 1.0f);
	parameterInterface.floats["hud|health"] = 0.5f;
	dispatch(*control, update(0.5f));
	// With no decrease image the fill itself eases: 1 − 0.5 × 0.5 = 0.75.
	EXPECT_EQ(describe(draw(*control)), "base@10,20 100x10 fill@10,20 75x10 ");
	dispatch(*control, update(0.5f));
	EXPECT_EQ(describe(draw(*control)), "base@10,20 100x10 fill@10,20 50x10 ");

	// Rising at 1 per second, with the gain band between the shown and the new value.
	parameterInterface.floats["hud|health"] = 0.9f;
	dispatch(*control, update(0.25f));
	// A quarter second at 1 per second lifts the shown 0.5 to 0.75; the increase band spans from
	// there to the new 0.9, starting at x 85 and 15 pixels wide.
	EXPECT_EQ(describe(draw(*control)), "base@10,20 100x10 fill@10,20 75x10 increase@85,20 15x10 ");
}

TEST_F(ProgressBarUiControlTest, eachRowSuffixKeepsItsOwnEasedValueAndAWindowOpeningSnapsThemAll)
{
	Bar bar;
	bar.label = "hud|health_";
	bar.decreaseRate = 0.5f;
	bar.decreaseImage = false;
	std::shared_ptr<ProgressBarUiControl> const control = makeBar(bar);
	// Both suffixes are drawn at 1.0 first, so each row starts eased at full.
	drawn(*control, 1.0f, "1", "hud|health_");
	drawn(*control, 1.0f, "2", "hud|health_");

	parameterInterface.floats["hud|health_1"] = 0.5f;
	dispatch(*control, update(0.5f));
	// Row 1 fell to 0.5 and eased to 0.75 over the half second, while row 2 stayed full.
	EXPECT_EQ(drawn(*control, 0.5f, "1", "hud|health_"), "base@10,20 100x10 fill@10,20 75x10 ");
	EXPECT_EQ(drawn(*control, 1.0f, "2", "hud|health_"), "base@10,20 100x10 fill@10,20 100x10 full@10,20 100x10 ");

	parameterInterface.floats["hud|health_2"] = 0.0f;
	dispatch(*control, update(0.5f));
	EXPECT_EQ(drawn(*control, 0.5f, "1", "hud|health_"), "base@10,20 100x10 fill@10,20 50x10 ");
	// The next update takes row 1 down to its 0.5 and row 2 from 1 to 0.75.
	EXPECT_EQ(drawn(*control, 0.0f, "2", "hud|health_"), "base@10,20 100x10 fill@10,20 75x10 ");

	// A K_added event snaps every row to its stored value and is not consumed.
	EXPECT_FALSE(dispatch(*control, makeEvent(WindowEvent::K_added)));
	EXPECT_EQ(drawn(*control, 0.0f, "2", "hud|health_"), "base@10,20 100x10 fill@10,20 0x10 ");
}

TEST_F(ProgressBarUiControlTest, aBarWithNothingToDivideByShowsNoFillAndWarnsAboutItsStartRatio)
{
	// No length along the bar.
	Bar flat;
	flat.vertical = true;
	flat.height = 0;
	std::shared_ptr<ProgressBarUiControl> const vertical = makeBar(flat);
	parameterInterface.floats["hud|health"] = 0.5f;
	std::vector<ImageItem> const items = draw(*vertical);
	ASSERT_EQ(items.size(), 2u);
	// With no height, a vertical fill keeps the top edge and the bar's full width, at zero height.
	EXPECT_EQ(items[1].position.y, 20.0f);
	EXPECT_EQ(items[1].size.x, 100.0f);
	EXPECT_EQ(items[1].size.y, 0.0f);

	// A start fill ratio of -1 from page data.
	Bar broken;
	broken.startFillRatio = -1.0f;
	std::shared_ptr<ProgressBarUiControl> const control = makeBar(broken);
	// A start ratio of -1 leaves nothing to divide by, so no fill shows.
	EXPECT_EQ(drawn(*control, 0.5f), "base@10,20 100x10 fill@10,20 0x10 ");
	control->validateTree(CrcString("ui/hud.uip"), CrcString("hud"));
	EXPECT_TRUE(errors.hasWarningContaining("ProgressBarUiControl::validate(ui/hud.uip): 'bar' has a start fill ratio of -1"));
}

TEST_F(ProgressBarUiControlTest, olderVersionsReadTheirRatesAndSavingWritesTheNewest)
{
	char const * const texture = TextureKitFiles::cms_defaultDdsName;
	// Version "0007": one rate for both directions.
	DataFileBuilder tree;
	tree.form("PRGC").form("0007");
	for (uint32 const color : {cms_baseColor, cms_fillColor})
		textureImage(tree, texture, color);
	for (int i = 0; i < 3; ++i)
		emptyImage(tree);
	// "0007" holds one rate, here 2 per second, between the start ratio and the label; the three
	// empty images fill the full, decrease and increase slots.
	tree.chunk("DATA").i8(0).i8(0).i8(0).f32(0.0f).f32(2.0f).str("hud|health").end().end().end();
	std::shared_ptr<ProgressBarUiControl> const control = create<ProgressBarUiControl>(tree);
	// Built without a common part, so the bar sits at (0, 0) and takes its size here.
	control->setSize(100, 10);
	drawn(*control, 0.0f);
	parameterInterface.floats["hud|health"] = 1.0f;
	dispatch(*control, update(0.25f));
	// Rising at 2 per second for 0.25 seconds gives 0.5, which is 50 pixels.
	EXPECT_EQ(describe(draw(*control)), "base@0,0 100x10 fill@0,0 50x10 ");
	parameterInterface.floats["hud|health"] = 0.0f;
	dispatch(*control, update(0.125f));
	// The same rate applies to a fall: 0.5 − 2 × 0.125 = 0.25.
	EXPECT_EQ(describe(draw(*control)), "base@0,0 100x10 fill@0,0 25x10 ");

	// Version "0006": two images, no rates.
	DataFileBuilder oldest;
	oldest.form("PRGC").form("0006");
	textureImage(oldest, texture, cms_baseColor);
	textureImage(oldest, texture, cms_fillColor);
	// "0006" has no rates; its first flag makes the bar vertical.
	oldest.chunk("DATA").i8(1).i8(0).i8(0).f32(0.0f).str("hud|health").end().end().end();
	std::shared_ptr<ProgressBarUiControl> const old = create<ProgressBarUiControl>(oldest);
	old->setSize(10, 100);
	drawn(*old, 1.0f);
	// Without rates, 0.3 shows at once as 30 pixels growing up from the bottom of the
	// 100-pixel-high bar.
	EXPECT_EQ(drawn(*old, 0.3f), "base@0,0 10x100 fill@0,70 10x30 ");

	// Saved as "0008" and read back alike.
	DataFileBuilderWriter writer;
	control->save(writer);
	EXPECT_NE(writer.getTree().describe().find("0008"), std::string::npos);
	// The copy keeps the rate of 2 per second, but its eased value starts from its own first draw
	// at 0.
	std::shared_ptr<ProgressBarUiControl> const copy = roundTrip<ProgressBarUiControl>(*control);
	EXPECT_EQ(drawn(*copy, 0.0f), "base@0,0 100x10 fill@0,0 0x10 ");
	parameterInterface.floats["hud|health"] = 1.0f;
	dispatch(*copy, update(0.25f));
	EXPECT_EQ(describe(draw(*copy)), "base@0,0 100x10 fill@0,0 50x10 ");

	DataFileBuilder unknown;
	unknown.form("PRGC").form("0009").end().end();
	EXPECT_FATAL(create<ProgressBarUiControl>(unknown), "unknown version tag 0009");
}

TEST_F(ProgressBarUiControlTest, validationNamesAnUnknownLabelAndAMissingFillImage)
{
	Bar bar;
	bar.label = "hud|mana";
	std::shared_ptr<ProgressBarUiControl> const control = makeBar(bar);
	control->validateTree(CrcString("ui/hud.uip"), CrcString("hud"));
	EXPECT_TRUE(errors.hasWarningContaining("ProgressBarUiControl::validate(ui/hud.uip): 'bar' uses unknown float parameter 'hud|mana'"));

	DataFileBuilder tree;
	tree.form("PRGC").form("0006");
	emptyImage(tree);
	emptyImage(tree);
	tree.chunk("DATA").i8(0).i8(0).i8(0).f32(0.0f).str("hud|health").end().end().end();
	create<ProgressBarUiControl>(tree)->validateTree(CrcString("ui/hud.uip"), CrcString("hud"));
	// The errors are not cleared between the two controls, so the single unknown-parameter warning
	// is the earlier one for "hud|mana", and "hud|health" raises none.
	EXPECT_EQ(errors.countWarningsContaining("empty image not allowed"), 1u);
	EXPECT_EQ(errors.countWarningsContaining("unknown float parameter"), 1u);

	// The bar takes the size of its base image.
	std::shared_ptr<ProgressBarUiControl> const sized = makeBar(Bar());
	sized->sizeToImage();
	// sizeToImage takes the width of the base texture.
	EXPECT_EQ(sized->getWidth(), TextureTemplateList::fetchTexture(CrcString(TextureKitFiles::cms_defaultDdsName))->getWidth());
}

TEST_F(ProgressBarUiControlTest, editingKeepsEveryFieldAndOffersTheBandImagesOnlyWithTheirRates)
{
	Bar bar;
	bar.vertical = true;
	bar.crop = true;
	bar.startFillRatio = 0.5f;
	bar.decreaseRate = 0.25f;
	bar.increaseRate = 0.75f;
	std::pair<std::string, std::string> const forms = editedForm(*makeBar(bar));
	// Both forms returned by editedForm match, so editing loses no field.
	EXPECT_EQ(forms.first, forms.second);

	DataEncoder encoder;
	makeBar(Bar())->encodeData(encoder, CrcString("hud"));
	// With both rates at 0, only the full image is offered, not the decrease or increase images.
	EXPECT_TRUE(encoder.hasEntry("Full Image"));
	EXPECT_FALSE(encoder.hasEntry("Decrease Fill Image"));
	EXPECT_FALSE(encoder.hasEntry("Increase Fill Image"));
}
