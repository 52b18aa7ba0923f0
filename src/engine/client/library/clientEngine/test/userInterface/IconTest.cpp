/*
 * Tests icon files read through the icon list: one shared icon while it is held, the default for a
 * missing file, reloads and decodes that swap the image while holders of the old one keep it,
 * drawing, saving, and the refusal of any icon whose image leads back to it. Each test writes
 * files through the fixture's kit and then fetches them by CRC name. Wherever an icon's image
 * points into the test atlas, writeTestAtlas must run first. Icon files are built by iconFile
 * around an image written by atlasImage or iconImage.
 */
#include "UiImageTestKit.h"

#include "shared/data/DataEncoder.h"
#include "shared/resource/ResourceListManager.h"

using namespace UiImageTestKit;

namespace IconTestNamespace
{
	// The atlas fixture serves icons too, since icon images here are atlas images.
	typedef UiImageFixture IconTest;

	// An icon file around one image form.
	DataFileBuilder iconFile(std::function<void(DataFileBuilder &)> const & image, char const * const version = "0000")
	{
		// The version form sits inside the ICON form, and the image goes inside both, so each
		// end() closes one of the two.
		DataFileBuilder tree;
		tree.form("ICON").form(version);
		image(tree);
		tree.end().end();
		return tree;
	}

	// An image form naming the test atlas and a picture in it; the extra chunk with the rate is
	// written only when the rate is above zero, so the default 0 gives a still image.
	std::function<void(DataFileBuilder &)> atlasImage(char const * const imageId, float const oscillateRate = 0.0f)
	{
		return [imageId, oscillateRate](DataFileBuilder & tree) {
			tree.form("IMAG").form("0009").chunk("IMAT").str("ui/test.iat").str(imageId).u8(0).u32(0xffffffffu).u32(CrcString("alpha").getCrc()).f32(0.0f).end();
			if (oscillateRate > 0.0f)
				tree.chunk("EOSC").f32(oscillateRate).i8(0).f32(10.0f).f32(90.0f).end();
			tree.end().end();
		};
	}

	// What the image would write: two images are the same when these bytes are.
	std::string savedBytes(UiImage const & image)
	{
		// The bytes come from save() into an in-memory tree, so comparing two images compares all
		// that save() writes.
		DataFileBuilderWriter writer;
		image.save(writer);
		return writer.getTree().toIff();
	}

	// An image that names another icon file instead of an atlas picture; used to build chains and
	// cycles of icons.
	std::function<void(DataFileBuilder &)> iconImage(char const * const iconName)
	{
		return [iconName](DataFileBuilder & tree) {
			tree.form("IMAG").form("0009").chunk("ICON").str(iconName).end().end().end();
		};
	}
}

using namespace IconTestNamespace;

TEST_F(IconTest, anIconIsReadOnceWhileHeldAndAMissingOneIsTheDefaultUnderItsOwnName)
{
	writeTestAtlas();
	kit.writeFile("icon/sword.icn", iconFile(atlasImage("button")).toIff());
	std::shared_ptr<Icon const> const sword = IconList::fetch(CrcString("icon/sword.icn"));
	// A second fetch while the first pointer is alive yields the same object, not a second load.
	EXPECT_EQ(sword, IconList::fetch(CrcString("icon/sword.icn")));
	ASSERT_TRUE(sword->getImage());
	EXPECT_EQ(CrcString("button"), sword->getImage()->getImageId());

	// The missing icon keeps the requested name but reads the default file, and a warning names
	// the missing file.
	std::shared_ptr<Icon const> const missing = IconList::fetch(CrcString("icon/missing.icn"));
	EXPECT_EQ(CrcString("icon/missing.icn"), missing->getName());
	EXPECT_EQ(IconList::getDefaultFileName(), missing->getFileName());
	EXPECT_EQ(CrcString(ImageKitFiles::cms_defaultAtlasImageId), missing->getImage()->getImageId());
	EXPECT_TRUE(errors.hasWarningContaining("icon/missing.icn"));

	// The kit's default icon is valid.
	errors.clear();
	// Validation must add no warnings for the default icon, or every missing icon would also warn
	// here.
	IconList::fetch(IconList::getDefaultFileName())->validate();
	EXPECT_TRUE(errors.warnings().empty());
}

TEST(IconListTest, fetchingWithoutTheListIsFatal)
{
	// Without the fixture neither list is installed, so the handler turns each fatal into a throw
	// that EXPECT_FATAL can catch.
	ScopedThrowingErrorHandler errors;
	EXPECT_FATAL(IconList::fetch(CrcString("icon/sword.icn")), "not installed");
	EXPECT_FATAL(ImageAtlasList::fetch(CrcString("ui/test.iat")), "not installed");
}

TEST_F(IconTest, aReloadReplacesTheImageAndHoldersOfTheOldOneKeepIt)
{
	writeTestAtlas();
	kit.writeFile("icon/sword.icn", iconFile(atlasImage("button")).toIff());
	std::shared_ptr<Icon const> const sword = IconList::fetch(CrcString("icon/sword.icn"));
	// Held before the reload, to show afterwards that the old image object lives on unchanged.
	std::shared_ptr<UiImage> const before = sword->getImage();

	kit.writeFile("icon/sword.icn", iconFile(atlasImage("frame")).toIff());
	// The reload rereads the rewritten file: the icon gets a new image object, and `before` still
	// names "button".
	ResourceListManager::reloadAll();
	EXPECT_EQ(CrcString("button"), before->getImageId());
	EXPECT_EQ(CrcString("frame"), sword->getImage()->getImageId());
	EXPECT_NE(before, sword->getImage());
}

TEST_F(IconTest, anImageDrawnThroughAnIconKeepsTheIconImagesOscillation)
{
	writeTestAtlas();
	kit.writeFile("icon/pulse.icn", iconFile(atlasImage("button", 0.5f)).toIff());
	UiImage image;
	image.setImageType(UiImage::IT_icon);
	image.setIcon(IconList::fetch(CrcString("icon/pulse.icn")));
	// The time is fixed before rendering so that the oscillating image's queued position is the
	// same on every run.
	setTime(1.0);
	render(image, 100.0f, 50.0f, 20.0f, 20.0f);
	std::vector<ImageItem> const items = queuedImages();
	ASSERT_EQ(1u, items.size());
	// The queued item is the icon's own image object, not a copy, so its oscillation settings
	// apply.
	EXPECT_EQ(image.getIcon()->getImage(), items[0].image);
	EXPECT_EQ(Vector2d(105.0f, 50.0f), items[0].position);

	// Without an icon nothing is drawn.
	submit();
	// An empty icon pointer leaves the image with nothing to queue.
	image.setIcon(std::shared_ptr<Icon const>());
	render(image, 100.0f, 50.0f, 20.0f, 20.0f);
	EXPECT_TRUE(queuedImages().empty());
}

TEST_F(IconTest, anIconWhoseImageLeadsBackToItselfEndsInTheCycleReport)
{
	// An icon naming itself and a two-icon loop a to b to a are both fatal on the first fetch.
	kit.writeFile("icon/self.icn", iconFile(iconImage("icon/self.icn")).toIff());
	EXPECT_FATAL(IconList::fetch(CrcString("icon/self.icn")), "refers back to itself");
	kit.writeFile("icon/a.icn", iconFile(iconImage("icon/b.icn")).toIff());
	kit.writeFile("icon/b.icn", iconFile(iconImage("icon/a.icn")).toIff());
	EXPECT_FATAL(IconList::fetch(CrcString("icon/a.icn")), "refers back to itself");

	// A reload finds the icon in the list's cache instead, and is stopped by the icon itself.
	writeTestAtlas();
	kit.writeFile("icon/c.icn", iconFile(atlasImage("button")).toIff());
	kit.writeFile("icon/d.icn", iconFile(iconImage("icon/c.icn")).toIff());
	// d is fetched first, so c comes from the list's cache; rewriting c to point at d then closes
	// a loop only when c is reloaded.
	std::shared_ptr<Icon const> const d = IconList::fetch(CrcString("icon/d.icn"));
	std::shared_ptr<Icon const> const c = IconList::fetch(CrcString("icon/c.icn"));
	kit.writeFile("icon/c.icn", iconFile(iconImage("icon/d.icn")).toIff());
	// The reload fails and c keeps its previous image "button".
	EXPECT_FATAL(const_cast<Icon &>(*c).reload(), "refers back to itself");
	EXPECT_EQ(CrcString("button"), c->getImage()->getImageId());

	// The same through a layer of the image.
	kit.writeFile("icon/c.icn", iconFile([](DataFileBuilder & tree) {
		// An empty image whose one child layer is the icon image naming d, so the loop is found
		// through a layer and not only at the top.
		tree.form("IMAG").form("0009").chunk("EMPT").end();
		tree.form("CHLD").chunk("DATA").f32(0.0f).f32(0.0f).f32(1.0f).f32(1.0f).end();
		iconImage("icon/d.icn")(tree);
		tree.end().end().end();
	}).toIff());
	EXPECT_FATAL(const_cast<Icon &>(*c).reload(), "refers back to itself");
	EXPECT_EQ(CrcString("button"), c->getImage()->getImageId());
}

TEST_F(IconTest, anIconSavesItsImageAndReadsOnlyVersion0000)
{
	writeTestAtlas();
	kit.writeFile("icon/sword.icn", iconFile(atlasImage("button")).toIff());
	DataFileBuilderWriter writer;
	// The saved form of a fetched icon, written back to a new file, must read as an icon with the
	// same picture.
	IconList::fetch(CrcString("icon/sword.icn"))->save(writer);
	kit.writeFile("icon/copy.icn", writer.getTree().toIff());
	EXPECT_EQ(CrcString("button"), IconList::fetch(CrcString("icon/copy.icn"))->getImage()->getImageId());

	kit.writeFile("icon/old.icn", iconFile(atlasImage("button"), "0001").toIff());
	// A version other than 0000 is fatal, and the report names the version found.
	EXPECT_FATAL(IconList::fetch(CrcString("icon/old.icn")), "0001");

	// An icon must show something.
	kit.writeFile("icon/empty.icn", iconFile([](DataFileBuilder & tree) { tree.form("IMAG").form("0009").chunk("EMPT").end().end().end(); }).toIff());
	errors.clear();
	IconList::fetch(CrcString("icon/empty.icn"))->validate();
	// An image form with only the empty-image chunk loads, but validation warns since an icon must
	// show something.
	EXPECT_TRUE(errors.hasWarningContaining("UiImage::validate(icon/empty.icn): '' empty image not allowed"));
}

// An editor encodes an icon, changes the entries and decodes them into an icon: the image goes
// under the field "Image", as an image control's does.
TEST_F(IconTest, encodingAnIconAndDecodingIntoAnotherGivesItTheSameImage)
{
	writeTestAtlas();
	kit.writeFile("icon/sword.icn", iconFile(atlasImage("button", 0.5f)).toIff());
	kit.writeFile("icon/shield.icn", iconFile(atlasImage("frame")).toIff());
	std::shared_ptr<Icon const> const sword = IconList::fetch(CrcString("icon/sword.icn"));
	std::shared_ptr<Icon const> const shield = IconList::fetch(CrcString("icon/shield.icn"));
	std::shared_ptr<UiImage> const before = shield->getImage();

	DataEncoder encoder;
	sword->encodeData(encoder);
	// The icon encodes one entry, a sub-encoder named "Image", holding as many entries as the
	// image's own encoding.
	ASSERT_EQ(1, encoder.getNumberOfEntries());
	EXPECT_EQ("Image", encoder.getEntryName(0));
	DataEncoder image;
	ASSERT_TRUE(encoder.getSubEncoder("Image", image));
	DataEncoder direct;
	sword->getImage()->encodeData(direct, CrcString::empty, true);
	EXPECT_EQ(direct.getNumberOfEntries(), image.getNumberOfEntries());

	// Decoding the sword's entries into the shield gives it a new image that saves the same bytes
	// as the sword's.
	const_cast<Icon &>(*shield).decodeData(encoder);
	EXPECT_EQ(savedBytes(*sword->getImage()), savedBytes(*shield->getImage()));
	EXPECT_EQ(CrcString("button"), shield->getImage()->getImageId());
	// Holders of the old image keep it, as after a reload.
	EXPECT_NE(before, shield->getImage());
	EXPECT_EQ(CrcString("frame"), before->getImageId());
	// No fatal report may come out of the round trip.
	EXPECT_TRUE(errors->fatals.empty());
}

TEST_F(IconTest, decodingAnImageThatLeadsBackToTheIconIsFatalAndKeepsTheImage)
{
	writeTestAtlas();
	kit.writeFile("icon/sword.icn", iconFile(atlasImage("button")).toIff());
	kit.writeFile("icon/pointer.icn", iconFile(iconImage("icon/sword.icn")).toIff());
	std::shared_ptr<Icon const> const sword = IconList::fetch(CrcString("icon/sword.icn"));
	std::shared_ptr<Icon const> const pointer = IconList::fetch(CrcString("icon/pointer.icn"));

	DataEncoder encoder;
	// The pointer icon's encoding names sword.icn, so decoding it into the sword would make the
	// sword's image lead back to the sword.
	pointer->encodeData(encoder);
	// Decoding is fatal, names the icon in the report and leaves the sword's image as it was.
	EXPECT_FATAL(const_cast<Icon &>(*sword).decodeData(encoder), "icon/sword.icn refers back to itself");
	EXPECT_EQ(CrcString("button"), sword->getImage()->getImageId());
}
