/*
 * Tests image atlases read through the atlas list: each picture's UV rectangle from its pixel
 * rectangle and the texture's size, the fallbacks for unknown ids, a missing texture, a texture
 * without size and a missing atlas, the drawing of an atlas image, validation warnings, reloads
 * and fetch tracking. Most tests start from writeTestAtlas, which writes the kit's test texture
 * and atlas and returns the fetched atlas. UV values are pixel positions divided by the texture's
 * size.
 */
#include "UiImageTestKit.h"

#include "shared/core/Os.h"
#include "shared/resource/ResourceListManager.h"

using namespace UiImageTestKit;

namespace ImageAtlasTestNamespace
{
	typedef UiImageFixture ImageAtlasTest;

	// Compares all four edges within float tolerance, since UV values come from divisions.
	void expectRectangle(Rectangle2d const & expected, Rectangle2d const & actual)
	{
		EXPECT_FLOAT_EQ(expected.getX0(), actual.getX0());
		EXPECT_FLOAT_EQ(expected.getY0(), actual.getY0());
		EXPECT_FLOAT_EQ(expected.getX1(), actual.getX1());
		EXPECT_FLOAT_EQ(expected.getY1(), actual.getY1());
	}
}

using namespace ImageAtlasTestNamespace;

TEST_F(ImageAtlasTest, picturesGetTheirUvRectangleFromTheTextureSizeAndUnknownIdsTheWholeTexture)
{
	std::shared_ptr<ImageAtlas const> const atlas = writeTestAtlas();
	ASSERT_TRUE(atlas->getTexture());
	EXPECT_EQ(256, atlas->getTexture()->getWidth());
	EXPECT_EQ(CrcString(cms_atlasTextureName), atlas->getTexture()->getName());
	// The button picture is 32 wide at x 64 on a 256-wide texture: u runs from 64 / 256 = 0.25 to
	// 96 / 256 = 0.375.
	expectRectangle(Rectangle2d(0.25f, 0.25f, 0.375f, 0.5f), atlas->findImage(CrcString("button")));
	// An id the atlas does not hold yields the whole texture rather than a failure.
	expectRectangle(cms_whole, atlas->findImage(CrcString("missing")));

	ImageAtlas::Images const & images = atlas->getImages();
	ASSERT_EQ(2u, images.size());
	ImageAtlas::Image const & button = images.at(CrcString("button"));
	EXPECT_EQ("note", button.text);
	EXPECT_EQ(64, button.x);
	EXPECT_EQ(32, button.width);
	// Names are sorted for the editor only in a server process.
	EXPECT_TRUE(atlas->getImageNames().empty());
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(ImageAtlasTest, anAtlasImageLandsAtItsAlignedPositionWithThePicturesUv)
{
	std::shared_ptr<ImageAtlas const> const atlas = writeTestAtlas();
	// The default blend mode applies when none is given.
	std::shared_ptr<UiImage> const image = makeAtlasImage(atlas, "button", PackedArgb(0xff204060u));
	EXPECT_EQ(UiBlendModeTable::getDefaultImageBlendMode(), image->getBlendMode());
	// Centred on (100, 50).
	render(*image, 100.0f, 50.0f, 32.0f, 32.0f, 1, 1);
	std::vector<Draw> const draws = submit();

	ASSERT_EQ(1u, draws.size());
	EXPECT_EQ(atlas->getTexture().get(), draws[0].mainTexture);
	ASSERT_EQ(4u, draws[0].vertices.size());
	struct Corner
	{
		float x;
		float y;
		float u;
		float v;
	};
	// Corners run top-left, bottom-left, bottom-right, top-right, with the button's UV rectangle
	// on them; the colour given to the image reaches every vertex.
	Corner const corners[] = {{84.0f, 34.0f, 0.25f, 0.25f}, {84.0f, 66.0f, 0.25f, 0.5f}, {116.0f, 66.0f, 0.375f, 0.5f}, {116.0f, 34.0f, 0.375f, 0.25f}};
	for (int index = 0; index < 4; ++index)
	{
		SCOPED_TRACE(index);
		RecordingRenderer::Vertex const & vertex = draws[0].vertices[index];
		EXPECT_FLOAT_EQ(corners[index].x, vertex.x);
		EXPECT_FLOAT_EQ(corners[index].y, vertex.y);
		// UVs are checked to within 1/4096 rather than exactly.
		EXPECT_NEAR(corners[index].u, vertex.u, 1.0f / 4096.0f);
		EXPECT_NEAR(corners[index].v, vertex.v, 1.0f / 4096.0f);
		EXPECT_EQ(0xff204060u, vertex.color.getArgb());
	}
	EXPECT_EQ(std::make_pair(std::string(cms_atlasName), std::string("button")), image->getAtlasNameAndImageId());
}

TEST_F(ImageAtlasTest, aRepeatedNameKeepsTheLaterRectangleAndCountsOnce)
{
	kit.writeFile(cms_atlasTextureName, makeTexture(64, 64));
	// The two "a" entries count as one picture, and the later rectangle wins: 32 × 16 at (32, 32)
	// on 64 × 64 gives u 0.5 to 1.0 and v 0.5 to 0.75.
	kit.writeFile(cms_atlasName, atlasFile({{"a", 0, 0, 16, 16}, {"b", 16, 0, 16, 16}, {"a", 32, 32, 32, 16}}).toIff2());
	std::shared_ptr<ImageAtlas const> const atlas = ImageAtlasList::fetch(CrcString(cms_atlasName));
	EXPECT_EQ(2u, atlas->getImages().size());
	expectRectangle(Rectangle2d(0.5f, 0.5f, 1.0f, 0.75f), atlas->findImage(CrcString("a")));
	EXPECT_EQ(32, atlas->getImages().at(CrcString("a")).width);
}

TEST_F(ImageAtlasTest, theTextureIsNamedAfterTheAtlasWithoutItsExtension)
{
	// The texture's name is "texture/" plus the atlas name with backslashes made slashes, its
	// ".iat" extension dropped and ".dds" added.
	EXPECT_EQ("texture/imageatlas/default.dds", ImageAtlas::getTextureFileName("imageatlas/default.iat"));
	// The dot in the folder "a.b" stays: only the ".iat" at the end is removed.
	EXPECT_EQ("texture/ui/a.b/c.dds", ImageAtlas::getTextureFileName("ui\\a.b\\c"));
	EXPECT_EQ("texture/ui/a.b/c.dds", ImageAtlas::getTextureFileName("ui/a.b/c.iat"));
	EXPECT_EQ("texture/plain.dds", ImageAtlas::getTextureFileName("plain"));
}

TEST_F(ImageAtlasTest, aMissingTextureIsMeasuredAsTheDefaultTexture)
{
	kit.writeFile(cms_atlasName, atlasFile({{"a", 1, 2, 2, 2}}).toIff());
	std::shared_ptr<ImageAtlas const> const atlas = ImageAtlasList::fetch(CrcString(cms_atlasName));
	ASSERT_TRUE(atlas->getTexture());
	// The kit's default texture is 4 x 4.
	expectRectangle(Rectangle2d(0.25f, 0.5f, 0.75f, 1.0f), atlas->findImage(CrcString("a")));
}

TEST_F(ImageAtlasTest, aTextureWithoutSizeGivesEveryPictureTheWholeTexture)
{
	// A texture the loader refuses keeps no size.
	TextureKitFiles::DdsFile file;
	// A zero-sized texture is written so that the atlas has a texture object whose width is 0.
	file.width = 0;
	file.height = 0;
	kit.writeFile(cms_atlasTextureName, file.write());
	kit.writeFile(cms_atlasName, atlasFile({{"a", 16, 16, 16, 16}}).toIff());
	std::shared_ptr<ImageAtlas const> const atlas = ImageAtlasList::fetch(CrcString(cms_atlasName));
	ASSERT_TRUE(atlas->getTexture());
	ASSERT_EQ(0, atlas->getTexture()->getWidth());
	// With a width of 0 the UVs cannot be divided out, so every picture falls back to the whole
	// texture.
	expectRectangle(cms_whole, atlas->findImage(CrcString("a")));
}

TEST_F(ImageAtlasTest, validationWarnsOfThirtyTwoBitFormatsSinglePicturesAndEmptyPictures)
{
	struct Case
	{
		char const * name;
		int32 format;
		std::vector<AtlasEntry> entries;
		std::vector<std::string> warnings;
	};
	// Formats 3 and 4 warn as 32-bit while 0 and 1 do not; one picture warns; each entry with a
	// width or height of 0 warns once, and the 1 × 1 entry does not.
	std::vector<Case> const cases = {
		{"ui/fine.iat", 1, {{"a", 0, 0, 4, 4}, {"b", 0, 0, 2, 2}}, {}},
		{"ui/format3.iat", 3, {{"a", 0, 0, 4, 4}, {"b", 0, 0, 2, 2}}, {"ui/format3.iat has a 32-bit texture format assigned"}},
		{"ui/format4.iat", 4, {{"a", 0, 0, 4, 4}, {"b", 0, 0, 2, 2}}, {"ui/format4.iat has a 32-bit texture format assigned"}},
		{"ui/single.iat", 0, {{"a", 0, 0, 4, 4}}, {"ui/single.iat has only one image"}},
		{"ui/flat.iat", 0, {{"a", 0, 0, 0, 4}, {"b", 0, 0, 4, 0}, {"c", 0, 0, 1, 1}}, {"ui/flat.iat has entry a with width or height set to 0", "ui/flat.iat has entry b with width or height set to 0"}},
	};
	for (Case const & testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		kit.writeFile(testCase.name, atlasFile(testCase.entries, testCase.format).toIff());
		std::shared_ptr<ImageAtlas const> const atlas = ImageAtlasList::fetch(CrcString(testCase.name));
		// Warnings from loading are cleared so that only those from validate() are counted.
		errors.clear();
		atlas->validate();
		// The counts must match exactly, so no case may add a warning beyond those listed.
		ASSERT_EQ(testCase.warnings.size(), errors.warnings().size());
		for (std::string const & warning : testCase.warnings)
			EXPECT_TRUE(errors.hasWarningContaining(warning)) << warning;
	}

	// The default atlas may hold a single picture.
	errors.clear();
	// The single-picture warning does not apply to the default atlas.
	ImageAtlasList::fetch(ImageAtlasList::getDefaultFileName())->validate();
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(ImageAtlasTest, anUnknownVersionIsAFormatErrorAndAMissingFileGivesTheDefaultAtlas)
{
	kit.writeFile("ui/future.iat", atlasFile({{"a", 0, 0, 4, 4}}, 0, "0002").toIff());
	// Version 0002 is refused with a fatal report, not read as another version.
	EXPECT_THROW(ImageAtlasList::fetch(CrcString("ui/future.iat")), FatalReport);

	std::shared_ptr<ImageAtlas const> const atlas = ImageAtlasList::fetch(CrcString("ui/missing.iat"));
	// As with icons, the fallback keeps the requested name but reads the default file and warns.
	EXPECT_EQ(CrcString("ui/missing.iat"), atlas->getName());
	EXPECT_EQ(CrcString(ImageKitFiles::cms_defaultAtlasName), atlas->getFileName());
	EXPECT_EQ(1u, atlas->getImages().count(CrcString(ImageKitFiles::cms_defaultAtlasImageId)));
	EXPECT_FALSE(errors.warnings().empty());
}

TEST_F(ImageAtlasTest, aReloadedAtlasFiresItsChangedEventAndItsImagesTakeTheNewRectangles)
{
	std::shared_ptr<ImageAtlas const> const atlas = writeTestAtlas();
	std::shared_ptr<UiImage> const image = makeAtlasImage(atlas, "button");
	// The copy is made with the copy constructor, so the reload must reach copies as well as the
	// original.
	std::shared_ptr<UiImage> const copy = std::make_shared<UiImage>(*image);
	// An image bound and dropped again leaves no subscription behind.
	makeAtlasImage(atlas, "button").reset();
	std::shared_ptr<UiImage> const rebound = makeAtlasImage(atlas, "button");
	// Unbinding before the reload keeps this image's old rectangle.
	rebound->setImageAtlas(std::shared_ptr<ImageAtlas const>());

	struct Listener
	{
		void onChanged() { ++changes; }
		int changes = 0;
	} listener;
	// Subscribed under the atlas's event context, so one reload should call the listener once.
	FileResource::getChangedEvent().subscribe(atlas->getEventContextOwner(), &listener, &Listener::onChanged);

	kit.writeFile(cms_atlasName, atlasFile({{"button", 0, 64, 64, 32}}).toIff());
	ResourceListManager::reloadAll();

	EXPECT_EQ(1, listener.changes);
	// The new button is 64 × 32 at (0, 64): u 0 to 64 / 256 = 0.25; both the original and its copy
	// take the new rectangle.
	expectRectangle(Rectangle2d(0.0f, 0.5f, 0.25f, 0.75f), image->getUvRectangle());
	expectRectangle(Rectangle2d(0.0f, 0.5f, 0.25f, 0.75f), copy->getUvRectangle());
	EXPECT_EQ(atlas->getTexture(), image->getTexture());
	expectRectangle(Rectangle2d(0.25f, 0.25f, 0.375f, 0.5f), rebound->getUvRectangle());
	// Unsubscribed before the listener on the stack goes out of scope.
	FileResource::getChangedEvent().unsubscribe(atlas->getEventContextOwner(), &listener, &Listener::onChanged);
}

TEST_F(ImageAtlasTest, fetchTrackingNotesTheNamesFetchedWhileItIsOnAndWarnsWhenSwitchedTwice)
{
	writeTestAtlas();
	EXPECT_TRUE(ImageAtlasList::getFetchedFileNames().empty());

	ImageAtlasList::fetchedFileNamesTrackingBegin();
	ImageAtlasList::fetch(CrcString(cms_atlasName));
	ImageAtlasList::fetch(CrcString("ui/missing.iat"));
	ImageAtlasList::fetch(CrcString(cms_atlasName));
	// The repeated fetch is noted once, and a missing name is noted too.
	EXPECT_EQ((ImageAtlasList::FileNames{CrcString(cms_atlasName), CrcString("ui/missing.iat")}), ImageAtlasList::getFetchedFileNames());

	errors.clear();
	// Beginning again while tracking warns and empties the list, but tracking stays on.
	ImageAtlasList::fetchedFileNamesTrackingBegin();
	EXPECT_TRUE(errors.hasWarningContaining("fetchedFileNamesTrackingBegin called while ms_trackFetchedFileNames is true"));
	EXPECT_TRUE(ImageAtlasList::getFetchedFileNames().empty());
	ImageAtlasList::fetch(CrcString(cms_atlasName));
	EXPECT_EQ(1u, ImageAtlasList::getFetchedFileNames().size());

	ImageAtlasList::fetchedFileNamesTrackingEnd();
	// Ending tracking empties the list, and later fetches are not noted.
	EXPECT_TRUE(ImageAtlasList::getFetchedFileNames().empty());
	ImageAtlasList::fetch(CrcString(cms_atlasName));
	EXPECT_TRUE(ImageAtlasList::getFetchedFileNames().empty());
	errors.clear();
	// Ending again while off warns exactly once.
	ImageAtlasList::fetchedFileNamesTrackingEnd();
	EXPECT_EQ(1u, errors.warnings().size());
	EXPECT_TRUE(errors.hasWarningContaining("fetchedFileNamesTrackingEnd called while ms_trackFetchedFileNames is false"));

	// Removing the list also ends tracking.
	ImageAtlasList::fetchedFileNamesTrackingBegin();
	ImageAtlasList::fetch(CrcString(cms_atlasName));
	// Removing the list also ends tracking and uninstalls it, so the next fetch is fatal.
	ImageAtlasList::remove();
	EXPECT_TRUE(ImageAtlasList::getFetchedFileNames().empty());
	EXPECT_FATAL(ImageAtlasList::fetch(CrcString(cms_atlasName)), "not installed");
}
