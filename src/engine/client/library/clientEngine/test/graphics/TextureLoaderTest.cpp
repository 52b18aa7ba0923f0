/*
 * Tests the texture loader's format dispatch, decoding and size checks. Each test builds a DDS or
 * PVR file in memory with TextureKitFiles and hands its bytes to Loader::load through the fixture.
 * It then inspects the levels captured by CapturingTextureUpload, the Image the loader fills, and
 * the messages caught by the scoped error handler. SetUp clears the loader registry and installs
 * the DDS loader before the PVR one, and one test relies on that order. Tests that loop over cases
 * reset upload.levels, and sometimes image and errors, before each load, because the fixture's
 * state carries over from one load to the next.
 */
#include "linux/OpenGl_FF_TextureLoader_PVR.h"
#include "shared/graphics/textureLoader/OpenGl_FF_TextureLoader.h"
#include "shared/graphics/textureLoader/OpenGl_FF_TextureLoader_DDS.h"

#include "shared/core/CrcString.h"

#include "clientTestSupport/CapturingTextureUpload.h"
#include "starterDataKit/TextureKitFiles.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TextureLoaderTestNamespace
{
	typedef OpenGl_FF_TextureLoader Loader;
	typedef TextureKitFiles::DdsFile DdsFile;
	typedef TextureKitFiles::PvrFile PvrFile;

	std::string littleEndian16(uint32 const value)
	{
		// Writes the low byte first and drops every bit above 16, so littleEndian16(0xf800) gives
		// the bytes 0x00, 0xf8.
		return std::string{static_cast<char>(value & 0xff), static_cast<char>((value >> 8) & 0xff)};
	}

	std::string littleEndian32(uint32 const value)
	{
		std::string bytes;
		TextureKitFiles::appendLittleEndian32(bytes, value);
		return bytes;
	}

	// The bytes B, G, R, A of a decoded DXT pixel.
	std::string bgra(int const red, int const green, int const blue, int const alpha)
	{
		// The tests expect DXT levels decoded as PF_bgra8888, so expected pixels are built in that
		// byte order.
		return std::string{static_cast<char>(blue), static_cast<char>(green), static_cast<char>(red), static_cast<char>(alpha)};
	}

	std::string rgba(int const red, int const green, int const blue, int const alpha)
	{
		return std::string{static_cast<char>(red), static_cast<char>(green), static_cast<char>(blue), static_cast<char>(alpha)};
	}

	// A DXT1 block: two 5:6:5 colours, then sixteen 2-bit indices, pixel (row j, column k)
	// at bits 8j + 2k.
	std::string dxt1Block(uint32 const colour0, uint32 const colour1, uint32 const indices)
	{
		// 2 + 2 + 4 bytes, the 8 bytes of one DXT1 block.
		return littleEndian16(colour0) + littleEndian16(colour1) + littleEndian32(indices);
	}

	// A DXT1 block of one colour: both colours equal, every index 0.
	std::string solidDxt1Block(uint32 const colour)
	{
		return dxt1Block(colour, colour, 0);
	}

	// Every pixel of a row takes the index of its column: 0, 1, 2, 3.
	uint32 const cms_columnIndices = 0xe4e4e4e4;

	class TextureLoaderTest : public ::testing::Test
	{
	protected:
		// The registry is cleared first so loaders installed by an earlier test cannot answer. DDS
		// is installed before PVR, which theFirstRegisteredLoaderThatMatchesReadsTheFile depends
		// on.
		void SetUp() override
		{
			Loader::clear();
			OpenGl_FF_TextureLoader_DDS::install();
			OpenGl_FF_TextureLoader_PVR::install();
		}

		void TearDown() override
		{
			Loader::clear();
		}

		bool load(std::string const & bytes)
		{
			// Every load uses the name texture/test.dds, even for PVR bytes, which is why every
			// expected message names that file. Levels go into upload and size data into image,
			// both fixture members.
			return Loader::load(CrcString("texture/test.dds"), bytes.data(), static_cast<int>(bytes.size()), upload, image);
		}

		bool hasInformation(std::string const & text) const
		{
			// Matches a substring of any information message and stops at the first hit.
			for (std::string const & information : errors.informations())
				if (information.find(text) != std::string::npos)
					return true;
			return false;
		}

		CapturingTextureUpload::Level const & onlyLevel() const
		{
			// EXPECT rather than ASSERT, so a wrong count is reported; at(0) still throws if no
			// level was uploaded.
			EXPECT_EQ(upload.levels.size(), 1u);
			return upload.levels.at(0);
		}

		// Collects information, warning and fatal messages for the whole test; they are only reset
		// where a test calls clear.
		ScopedThrowingErrorHandler errors;
		CapturingTextureUpload upload;
		Loader::Image image;
	};
}

using namespace TextureLoaderTestNamespace;

TEST_F(TextureLoaderTest, aDxt1BlockWithTheFirstColourGreaterHasFourOpaqueColours)
{
	// Red (31, 0, 0) and blue (0, 0, 31): thirds between them, truncated.
	DdsFile file;
	// 0xf800 is red 31 and 0x001f is blue 31 in 5:6:5. Since colour0 is greater, index 2 is (2 c0
	// + c1) / 3: red 2 * 255 / 3 = 170 and blue 255 / 3 = 85. cms_columnIndices (0xe4 is 11 10 01
	// 00) gives columns 0 to 3 indices 0 to 3.
	file.compressed("DXT1").data = dxt1Block(0xf800, 0x001f, cms_columnIndices);
	ASSERT_TRUE(load(file.write()));

	CapturingTextureUpload::Level const & level = onlyLevel();
	EXPECT_EQ(level.format, Loader::PF_bgra8888);
	EXPECT_EQ(level.width, 4);
	EXPECT_EQ(level.height, 4);
	for (int row = 0; row < 4; ++row)
	{
		EXPECT_EQ(level.getPixel(0, row), bgra(255, 0, 0, 255));
		EXPECT_EQ(level.getPixel(1, row), bgra(0, 0, 255, 255));
		EXPECT_EQ(level.getPixel(2, row), bgra(170, 0, 85, 255));
		EXPECT_EQ(level.getPixel(3, row), bgra(85, 0, 170, 255));
	}
	// DXT is decoded on the CPU rather than uploaded compressed, and the loader reports that as an
	// information message.
	EXPECT_TRUE(hasInformation("texture texture/test.dds not in native format"));
}

TEST_F(TextureLoaderTest, aDxt1BlockWithEqualColoursHasThreeColoursAndTransparentBlack)
{
	DdsFile file;
	// 0x07e0 is green 63, read as 255. With equal colours, colour0 is not greater, so index 2 is
	// their average (the same green) and index 3 is transparent black.
	file.compressed("DXT1").data = dxt1Block(0x07e0, 0x07e0, cms_columnIndices);
	ASSERT_TRUE(load(file.write()));

	CapturingTextureUpload::Level const & level = onlyLevel();
	EXPECT_EQ(level.getPixel(0, 0), bgra(0, 255, 0, 255));
	EXPECT_EQ(level.getPixel(1, 0), bgra(0, 255, 0, 255));
	EXPECT_EQ(level.getPixel(2, 0), bgra(0, 255, 0, 255));
	EXPECT_EQ(level.getPixel(3, 0), bgra(0, 0, 0, 0));
}

TEST_F(TextureLoaderTest, aDxt5BlockInterpolatesItsAlphasAndRoundsItsColours)
{
	// Alpha indices 0 to 7 in the first two rows, 7 to 0 in the last two; 3 bits each,
	// first pixel lowest.
	uint64 ascending = 0;
	// Packs the indices 0 to 7 at 3 bits each into the low 24 bits; the two groups fill the
	// block's six index bytes.
	for (int i = 0; i < 8; ++i)
		ascending |= static_cast<uint64>(i) << (3 * i);
	uint64 descending = 0;
	for (int i = 0; i < 8; ++i)
		descending |= static_cast<uint64>(7 - i) << (3 * i);
	struct Case
	{
		int alpha0;
		int alpha1;
		int alphas[8];
	};
	// With alpha0 greater, all eight alphas are used and the middle ones are rounded, e.g. index 2
	// is 6 * 255 / 7 = 218.6, expected 219. Otherwise six are interpolated and indices 6 and 7 are
	// fixed at 0 and 255, e.g. index 2 is 255 / 5 = 51.
	Case const cases[] = {
		{255, 0, {255, 0, 219, 182, 146, 109, 73, 36}},
		{0, 255, {0, 255, 51, 102, 153, 204, 0, 255}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.alpha0);
		// The DXT5 block: two alpha bytes, six bytes of alpha indices, then an 8-byte colour
		// block, 16 bytes in all.
		std::string block{static_cast<char>(c.alpha0), static_cast<char>(c.alpha1)};
		for (uint64 const group : {ascending, descending})
			for (int byte = 0; byte < 3; ++byte)
				block += static_cast<char>((group >> (8 * byte)) & 0xff);
		// Red 1 of 31 (8) and black: the colours round where DXT1 truncates (5 and 3, not 5 and 2).
		block += dxt1Block(0x0800, 0x0000, cms_columnIndices);
		DdsFile file;
		file.compressed("DXT5").data = block;
		// Cleared each pass because onlyLevel expects exactly one level from this load.
		upload.levels.clear();
		ASSERT_TRUE(load(file.write()));

		CapturingTextureUpload::Level const & level = onlyLevel();
		for (int i = 0; i < 8; ++i)
		{
			EXPECT_EQ(static_cast<uint8>(level.getPixel(i % 4, i / 4)[3]), c.alphas[i]) << "index " << i;
			// The second group holds 7 - j at position 8 + j. Pixel (3 - i % 4, 3 - i / 4) is
			// position 8 + (7 - i), so it also carries index i and alpha c.alphas[i].
			EXPECT_EQ(static_cast<uint8>(level.getPixel(3 - i % 4, 3 - i / 4)[3]), c.alphas[i]) << "index " << i;
		}
		int const reds[4] = {8, 0, 5, 3};
		for (int column = 0; column < 4; ++column)
			EXPECT_EQ(level.getPixel(column, 1).substr(0, 3), bgra(reds[column], 0, 0, 0).substr(0, 3));
	}
}

TEST_F(TextureLoaderTest, nativeFormatsGoOnUnchangedUnderTheirLayout)
{
	struct Case
	{
		uint32 bitCount;
		uint32 masks[4];
		Loader::PixelFormat format;
	};
	// Each bit count and mask layout is paired with the format the upload should receive
	// unchanged; 8 bits with no masks is taken as luminance.
	Case const cases[] = {
		{32, {0xff, 0xff00, 0xff0000, 0xff000000}, Loader::PF_rgba8888},
		{32, {0xff0000, 0xff00, 0xff, 0xff000000}, Loader::PF_bgra8888},
		{24, {0xff, 0xff00, 0xff0000, 0}, Loader::PF_rgb888},
		{16, {0xff, 0, 0, 0xff00}, Loader::PF_luminanceAlpha88},
		{16, {0xf800, 0x7e0, 0x1f, 0}, Loader::PF_rgb565},
		{16, {0x7c00, 0x3e0, 0x1f, 0}, Loader::PF_rgb565},
		{16, {0x7c00, 0x3e0, 0x1f, 0x8000}, Loader::PF_rgba5551},
		{16, {0xf00, 0xf0, 0xf, 0xf000}, Loader::PF_rgba4444},
		{8, {0, 0, 0, 0xff}, Loader::PF_alpha8},
		{8, {0, 0, 0, 0}, Loader::PF_luminance8},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(static_cast<int>(c.format));
		DdsFile file;
		file.bitCount = c.bitCount;
		file.redMask = c.masks[0];
		file.greenMask = c.masks[1];
		file.blueMask = c.masks[2];
		file.alphaMask = c.masks[3];
		// 16 pixels of the default 4 x 4 level. The step of 7 makes neighbouring bytes differ, so
		// any reordering or conversion shows in the compared bytes.
		for (uint32 i = 0; i < 16 * c.bitCount / 8; ++i)
			file.data += static_cast<char>(i * 7 + 1);
		upload.levels.clear();
		ASSERT_TRUE(load(file.write()));

		CapturingTextureUpload::Level const & level = onlyLevel();
		EXPECT_EQ(level.format, c.format);
		EXPECT_EQ(level.bytes, file.data);
	}
	// Nothing was converted, so no "not in native format" information was given in any case.
	EXPECT_TRUE(errors.informations().empty());
}

TEST_F(TextureLoaderTest, otherUncompressedFormatsAreWidenedToRgba)
{
	struct Case
	{
		char const * what;
		uint32 bitCount;
		uint32 masks[4];
		uint32 pixel;
		std::string expected;
	};
	// Narrow channels are widened by repeating their top bits: green 0x10 of 5 bits gives 0x84,
	// and the 2-bit alpha 2 gives 0xaa. Wider channels keep their top 8 bits: green 0x200 of 10
	// bits gives 0x80. The 12-bit 0xa5c spreads to 0xaa, 0x55, 0xcc.
	Case const cases[] = {
		{"24 bits, red highest", 24, {0xff0000, 0xff00, 0xff, 0}, 0x112233, rgba(0x11, 0x22, 0x33, 255)},
		{"5-bit channels and a 1-bit alpha", 32, {0x1f, 0x3e0, 0x7c00, 0x8000}, 0x1f | (0x10 << 5) | 0x8000, rgba(0xff, 0x84, 0, 0xff)},
		{"channels wider than 8 bits keep their top bits", 32, {0x3ff00000, 0xffc00, 0x3ff, 0xc0000000}, (0x3ffu << 20) | (0x200 << 10) | 1 | (2u << 30), rgba(0xff, 0x80, 0, 0xaa)},
		{"a 12-bit pixel read from two bytes", 12, {0xf00, 0xf0, 0xf, 0}, 0xa5c, rgba(0xaa, 0x55, 0xcc, 255)},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		DdsFile file;
		file.width = 1;
		file.height = 1;
		file.bitCount = c.bitCount;
		file.redMask = c.masks[0];
		file.greenMask = c.masks[1];
		file.blueMask = c.masks[2];
		file.alphaMask = c.masks[3];
		// Keeps only the whole bytes the bit count needs: 12 bits take 2 bytes, 24 take 3.
		file.data = littleEndian32(c.pixel).substr(0, (c.bitCount + 7) / 8);
		upload.levels.clear();
		// Cleared so hasInformation sees only this case's message, which differs in wording from
		// the DXT one.
		errors.clear();
		ASSERT_TRUE(load(file.write()));

		CapturingTextureUpload::Level const & level = onlyLevel();
		EXPECT_EQ(level.format, Loader::PF_rgba8888);
		EXPECT_EQ(level.bytes, c.expected);
		EXPECT_TRUE(hasInformation("dds texture load (texture/test.dds): not in native format"));
	}
}

// The extra pixels of row 0 copy its last pixel, every row's extra pixels copy row 0's, and
// the extra rows copy the last row.
TEST_F(TextureLoaderTest, aLevelOfOtherSidesIsEnlargedToPowersOfTwo)
{
	// Each value depends on x and y, so any copied pixel shows where it came from.
	auto sourcePixel = [](int const x, int const y) { return rgba(x, y, (x + y) & 0xff, 200); };
	DdsFile file;
	file.width = 100;
	file.height = 60;
	for (int y = 0; y < 60; ++y)
		for (int x = 0; x < 100; ++x)
			file.data += sourcePixel(x, y);
	ASSERT_TRUE(load(file.write()));

	EXPECT_EQ(image.width, 100);
	EXPECT_EQ(image.height, 60);
	EXPECT_FALSE(image.hasMipmaps);
	// 100 / 128 and 60 / 64: the share of the enlarged level the image covers.
	EXPECT_FLOAT_EQ(image.scaleU, 0.78125f);
	EXPECT_FLOAT_EQ(image.scaleV, 0.9375f);
	CapturingTextureUpload::Level const & level = onlyLevel();
	ASSERT_EQ(level.width, 128);
	ASSERT_EQ(level.height, 64);
	for (int y = 0; y < 64; ++y)
		for (int x = 0; x < 128; ++x)
		{
			std::string const expected = x >= 100 ? sourcePixel(99, 0) : sourcePixel(x, y < 60 ? y : 59);
			ASSERT_EQ(level.getPixel(x, y), expected) << x << ", " << y;
		}
}

TEST_F(TextureLoaderTest, dxtLevelsWhoseSidesAreNotMultiplesOfFourKeepTheirOwnPixels)
{
	// 6 x 6: two blocks a side, each of its own colour; the texture is enlarged to 8 x 8.
	uint32 const colours[4] = {0xf800, 0x07e0, 0x001f, 0xffff};
	std::string const expected[4] = {bgra(255, 0, 0, 255), bgra(0, 255, 0, 255), bgra(0, 0, 255, 255), bgra(255, 255, 255, 255)};
	DdsFile file;
	file.width = 6;
	file.height = 6;
	// Four 4 x 4 blocks cover 8 x 8 row by row; only the 6 x 6 area is checked, e.g. pixel (5, 1)
	// lies in block 1, green.
	for (uint32 const colour : colours)
		file.data += solidDxt1Block(colour);
	file.compressed("DXT1");
	ASSERT_TRUE(load(file.write()));

	CapturingTextureUpload::Level const & level = onlyLevel();
	ASSERT_EQ(level.width, 8);
	ASSERT_EQ(level.height, 8);
	for (int y = 0; y < 6; ++y)
		for (int x = 0; x < 6; ++x)
			ASSERT_EQ(level.getPixel(x, y), expected[(y / 4) * 2 + x / 4]) << x << ", " << y;
}

TEST_F(TextureLoaderTest, mipmappedDxtLevelsBelowFourPixelsKeepTheirBlocksCorner)
{
	// 8 x 8 with levels of 8, 4, 2 and 1: the last two take the top-left of their block.
	DdsFile file;
	file.width = 8;
	file.height = 8;
	file.mipmapCount = 4;
	// Level 0, 8 x 8, takes four blocks; the 4 x 4, 2 x 2 and 1 x 1 levels take one block each.
	for (int i = 0; i < 4; ++i)
		file.data += solidDxt1Block(0xf800);
	file.data += solidDxt1Block(0x07e0);
	// Blue and red, three-colour mode; row 0 takes indices 0 and 1, row 1 indices 1 and 0.
	file.data += dxt1Block(0x001f, 0xf800, 0x00000104);
	file.data += solidDxt1Block(0xffff);
	file.compressed("DXT1");
	ASSERT_TRUE(load(file.write()));

	EXPECT_TRUE(image.hasMipmaps);
	ASSERT_EQ(upload.levels.size(), 4u);
	int const sides[4] = {8, 4, 2, 1};
	for (int i = 0; i < 4; ++i)
	{
		EXPECT_EQ(upload.levels[i].level, i);
		EXPECT_EQ(upload.levels[i].width, sides[i]);
		EXPECT_EQ(upload.levels[i].height, sides[i]);
	}
	CapturingTextureUpload::Level const & twoByTwo = upload.levels[2];
	EXPECT_EQ(twoByTwo.getPixel(0, 0), bgra(0, 0, 255, 255));
	EXPECT_EQ(twoByTwo.getPixel(1, 0), bgra(255, 0, 0, 255));
	EXPECT_EQ(twoByTwo.getPixel(0, 1), bgra(255, 0, 0, 255));
	EXPECT_EQ(twoByTwo.getPixel(1, 1), bgra(0, 0, 255, 255));
	// The 1 x 1 level is the single 4-byte white pixel from its block's top left.
	EXPECT_EQ(upload.levels[3].bytes, bgra(255, 255, 255, 255));
}

TEST_F(TextureLoaderTest, aPvrTextureHandsOnEveryLevelCompressed)
{
	struct Case
	{
		uint8 pixelType;
		uint32 width;
		uint32 height;
		uint32 mipmapCount;
		Loader::CompressedFormat format;
		std::vector<int> levelBytes;
	};
	// The pixel types 0x19 and 0x18 select 4 and 2 bits per pixel. 32 x 16 at 4 bpp is 256 bytes,
	// and at 2 bpp 128, then 32 at 16 x 8. Every level of the 8 x 8 texture is expected at 32
	// bytes. A PVR mipmap count of 0 gives one level and 1 gives two.
	Case const cases[] = {
		{0x19, 8, 8, 3, Loader::CF_pvrtc4Bpp, {32, 32, 32, 32}},
		{0x19, 32, 16, 0, Loader::CF_pvrtc4Bpp, {8 * 4 * 8}},
		{0x18, 32, 16, 1, Loader::CF_pvrtc2Bpp, {4 * 4 * 8, 2 * 2 * 8}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.width);
		PvrFile file;
		file.pixelType = c.pixelType;
		file.width = c.width;
		file.height = c.height;
		file.mipmapCount = c.mipmapCount;
		for (size_t i = 0; i < c.levelBytes.size(); ++i)
			file.data += std::string(static_cast<size_t>(c.levelBytes[i]), static_cast<char>('a' + i));
		upload.levels.clear();
		// Reset so the size and hasMipmaps come from this load alone.
		image = Loader::Image();
		ASSERT_TRUE(load(file.write()));

		EXPECT_EQ(image.width, static_cast<int>(c.width));
		EXPECT_EQ(image.height, static_cast<int>(c.height));
		EXPECT_EQ(image.hasMipmaps, c.mipmapCount > 0);
		EXPECT_EQ(image.scaleU, 1.0f);
		ASSERT_EQ(upload.levels.size(), c.levelBytes.size());
		for (size_t i = 0; i < c.levelBytes.size(); ++i)
		{
			CapturingTextureUpload::Level const & level = upload.levels[i];
			EXPECT_TRUE(level.compressed);
			EXPECT_EQ(level.format, c.format);
			EXPECT_EQ(level.width, std::max(static_cast<int>(c.width) >> i, 1));
			EXPECT_EQ(level.height, std::max(static_cast<int>(c.height) >> i, 1));
			EXPECT_EQ(level.bytes, std::string(static_cast<size_t>(c.levelBytes[i]), static_cast<char>('a' + i)));
		}
	}
}

// A mipmap count past the full chain reads as many levels as it says, those beyond the chain
// 1 x 1, when their data are there; GL takes no more than the largest texture's chain.
TEST_F(TextureLoaderTest, aMipmapCountPastTheFullChainReadsEveryLevelItCounts)
{
	auto filled = [](std::vector<size_t> const & levelBytes) {
		std::string data;
		for (size_t i = 0; i < levelBytes.size(); ++i)
			data += std::string(levelBytes[i], static_cast<char>('a' + i));
		return data;
	};
	struct Case
	{
		char const * what;
		std::string bytes;
		std::vector<int> sides;
		std::vector<size_t> levelBytes;
	};
	DdsFile uncompressed;
	uncompressed.mipmapCount = 5;
	// The 4 x 4 level takes 64 bytes and the 2 x 2 level 16; the rest are 1 x 1 at 4 bytes each.
	uncompressed.data = filled({64, 16, 4, 4, 4});
	DdsFile dxt1;
	dxt1.compressed("DXT1");
	dxt1.mipmapCount = 4;
	// One 8-byte block per level, decoded to 64, 16, 4 and 4 bytes of bgra.
	dxt1.data = solidDxt1Block(0xf800) + solidDxt1Block(0x07e0) + solidDxt1Block(0x001f) + solidDxt1Block(0xffff);
	PvrFile pvr;
	pvr.mipmapCount = 5;
	pvr.data = filled({32, 32, 32, 32, 32, 32});
	DdsFile many;
	many.width = 1;
	many.height = 1;
	many.mipmapCount = 20;
	// Twenty levels' worth of data (80 bytes) are present, but only 15 levels are expected:
	// getNumberOfLevels(16384, 1) is 15.
	many.data = filled(std::vector<size_t>(20, 4));
	Case const cases[] = {
		{"4 x 4, five levels", uncompressed.write(), {4, 2, 1, 1, 1}, {64, 16, 4, 4, 4}},
		{"4 x 4 DXT1, four levels", dxt1.write(), {4, 2, 1, 1}, {64, 16, 4, 4}},
		{"8 x 8 PVR, six levels", pvr.write(), {8, 4, 2, 1, 1, 1}, {32, 32, 32, 32, 32, 32}},
		{"1 x 1, twenty levels", many.write(), std::vector<int>(15, 1), std::vector<size_t>(15, 4)},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		upload.levels.clear();
		image = Loader::Image();
		ASSERT_TRUE(load(c.bytes));
		EXPECT_TRUE(image.hasMipmaps);
		ASSERT_EQ(upload.levels.size(), c.sides.size());
		for (size_t i = 0; i < c.sides.size(); ++i)
		{
			EXPECT_EQ(upload.levels[i].level, static_cast<int>(i));
			EXPECT_EQ(upload.levels[i].width, c.sides[i]);
			EXPECT_EQ(upload.levels[i].height, c.sides[i]);
			EXPECT_EQ(upload.levels[i].bytes.size(), c.levelBytes[i]);
		}
	}
	// Levels past the chain produce no warning in any case.
	EXPECT_TRUE(errors.warnings().empty());
	// Each level's data follow the previous one's.
	EXPECT_EQ(upload.levels[14].bytes, std::string(4, static_cast<char>('a' + 14)));
}

TEST_F(TextureLoaderTest, theFirstRegisteredLoaderThatMatchesReadsTheFile)
{
	// "DDS " at 0 and "PVR!" at 44 (in the reserved words): DDS was registered first.
	DdsFile file;
	// 64 bytes of pixel data, a whole 4 x 4 32-bit level, so the DDS read succeeds.
	file.data.assign(64, '\x10');
	std::string bytes = file.write();
	bytes.replace(44, 4, "PVR!");
	ASSERT_TRUE(load(bytes));
	// An uncompressed level shows the DDS loader read the file.
	EXPECT_FALSE(onlyLevel().compressed);

	// Nothing matches: no image and no message.
	upload.levels.clear();
	image = Loader::Image();
	EXPECT_FALSE(load(std::string(64, 'x')));
	// Three bytes, unlike the four-byte "DDS " in the refusal cases below, which is recognized and
	// then warned about.
	EXPECT_FALSE(load(std::string("DDS")));
	EXPECT_TRUE(upload.levels.empty());
	EXPECT_TRUE(errors.warnings().empty());
	EXPECT_EQ(image.width, 0);
}

TEST_F(TextureLoaderTest, cubeMapsMipmapsOfOtherSidesAndUnknownFormatsEndTheProgram)
{
	DdsFile cubeMap;
	// The caps and caps2 values the loader treats as a cube map, with data for six faces.
	cubeMap.caps = 0x1008;
	cubeMap.caps2 = 0xfe00;
	cubeMap.data.assign(64 * 6, '\0');
	EXPECT_FATAL(load(cubeMap.write()), "dds texture load (texture/test.dds): cube maps unsupported");

	DdsFile mipmapped;
	mipmapped.width = 100;
	mipmapped.height = 60;
	mipmapped.mipmapCount = 2;
	// Enough data for a 100 x 60 and a 50 x 30 level at 4 bytes a pixel, so the failure comes from
	// the side rule rather than a short file.
	mipmapped.data.assign(100 * 60 * 4 + 50 * 30 * 4, '\0');
	EXPECT_FATAL(load(mipmapped.write()), "dds texture load (texture/test.dds): mipmapped textures must be power of 2");

	DdsFile dxt3;
	dxt3.compressed("DXT3").data.assign(16, '\0');
	EXPECT_FATAL(load(dxt3.write()), "dds texture load (texture/test.dds): unsupported format");

	PvrFile pvr;
	pvr.pixelType = 0x0d;
	pvr.data.assign(32, '\0');
	EXPECT_FATAL(load(pvr.write()), "pvr texture [texture/test.dds] has unknown compression type");
	// None of the fatal loads left a level behind.
	EXPECT_TRUE(upload.levels.empty());
}

// Every claim is checked against the file before anything is read: a file that fails is
// refused with a warning naming it and gives no image.
TEST_F(TextureLoaderTest, filesWhoseClaimsTheirBytesDoNotBearAreRefused)
{
	// Both builders start from a file that loads and apply a single change, so each case fails for
	// one reason.
	auto dds = [](auto const & change) {
		DdsFile file;
		file.data.assign(64, '\x7f');
		change(file);
		return file.write();
	};
	auto pvr = [](auto const & change) {
		PvrFile file;
		file.data.assign(32, '\x7f');
		change(file);
		return file.write();
	};
	struct Case
	{
		char const * what;
		std::string bytes;
		char const * warning;
	};
	// The unchanged file; the cut cases take prefixes of it.
	std::string const wholeDds = dds([](DdsFile &) {});
	// Sizes that are checked include a header size near 2^32, a width whose top bit makes it
	// negative, and a side of 16385, above the 16384 largest side. Five DDS levels of a 4 x 4 need
	// 64 + 16 + 3 * 4 = 92 bytes. Five PVR levels need 5 * 32 = 160 bytes.
	Case const cases[] = {
		{"the magic alone", "DDS ", "dds texture load (texture/test.dds): the file is shorter than its header"},
		{"a header cut before caps 2", wholeDds.substr(0, 115), "dds texture load (texture/test.dds): the file is shorter than its header"},
		{"a header size past the end", dds([](DdsFile & f) { f.headerSize = 0xfffffff0; }), "shorter than its header"},
		{"a level one byte short", wholeDds.substr(0, wholeDds.size() - 1), "dds texture load (texture/test.dds): its levels run past the end of the file"},
		{"mipmaps past the end", dds([](DdsFile & f) { f.mipmapCount = 3; }), "its levels run past the end of the file"},
		{"a DXT1 block cut short", dds([](DdsFile & f) { f.compressed("DXT1").data.assign(7, '\0'); }), "its levels run past the end of the file"},
		{"a DXT5 level past the end", dds([](DdsFile & f) { f.width = 1024; f.compressed("DXT5"); }), "its levels run past the end of the file"},
		{"a width of 0", dds([](DdsFile & f) { f.width = 0; }), "dds texture load (texture/test.dds): its width or height is not a texture size"},
		{"a height of 0", dds([](DdsFile & f) { f.height = 0; }), "its width or height is not a texture size"},
		{"a negative width", dds([](DdsFile & f) { f.width = 0x80000000; }), "its width or height is not a texture size"},
		{"a height beyond any texture", dds([](DdsFile & f) { f.height = 16385; }), "its width or height is not a texture size"},
		{"mipmaps past the full chain, one byte short", dds([](DdsFile & f) { f.mipmapCount = 5; f.data.assign(64 + 16 + 3 * 4 - 1, '\0'); }), "dds texture load (texture/test.dds): its levels run past the end of the file"},
		{"a huge mipmap count", dds([](DdsFile & f) { f.mipmapCount = 0xffffffff; f.data.assign(4096, '\0'); }), "its levels run past the end of the file"},
		{"a bit count of 40", dds([](DdsFile & f) { f.bitCount = 40; }), "dds texture load (texture/test.dds): its bit count is not between 1 and 32"},
		{"a bit count of 0", dds([](DdsFile & f) { f.bitCount = 0; }), "its bit count is not between 1 and 32"},
		{"a PVR header size past the end", pvr([](PvrFile & f) { f.headerSize = 1000; }), "pvr texture load (texture/test.dds): the file is shorter than its header"},
		{"a PVR level past the end", pvr([](PvrFile & f) { f.mipmapCount = 1; }), "pvr texture load (texture/test.dds): its levels run past the end of the file"},
		{"a PVR width of 0", pvr([](PvrFile & f) { f.width = 0; }), "pvr texture load (texture/test.dds): its width or height is not a texture size"},
		{"a PVR height beyond any texture", pvr([](PvrFile & f) { f.height = 0x7fffffff; }), "its width or height is not a texture size"},
		{"a PVR mipmap count past the full chain, one byte short", pvr([](PvrFile & f) { f.mipmapCount = 4; f.data.assign(5 * 32 - 1, '\0'); }), "pvr texture load (texture/test.dds): its levels run past the end of the file"},
		{"a PVR mipmap count that wraps", pvr([](PvrFile & f) { f.mipmapCount = 0xffffffff; f.data.assign(4096, '\0'); }), "its levels run past the end of the file"},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		errors.clear();
		image = Loader::Image();
		EXPECT_FALSE(load(c.bytes));
		EXPECT_TRUE(upload.levels.empty());
		EXPECT_EQ(image.width, 0);
		EXPECT_EQ(image.height, 0);
		// Each refused file gives exactly one specific warning and one no-image warning.
		EXPECT_EQ(errors.countWarningsContaining(c.warning), 1u);
		EXPECT_EQ(errors.countWarningsContaining("the texture has no image"), 1u);
	}
}

TEST_F(TextureLoaderTest, powerOfTwoHelpersCountUpFromOne)
{
	// Zero rounds up to 1, and an exact power of two is returned unchanged.
	EXPECT_EQ(Loader::getPowerOfTwoAtLeast(0), 1);
	EXPECT_EQ(Loader::getPowerOfTwoAtLeast(1), 1);
	EXPECT_EQ(Loader::getPowerOfTwoAtLeast(100), 128);
	EXPECT_EQ(Loader::getPowerOfTwoAtLeast(16384), 16384);
	EXPECT_EQ(Loader::getNumberOfLevels(1, 1), 1);
	// The chain follows the larger side: 8, 4, 2, 1.
	EXPECT_EQ(Loader::getNumberOfLevels(8, 2), 4);
	EXPECT_EQ(Loader::getNumberOfLevels(16384, 1), 15);
	EXPECT_FALSE(Loader::isPowerOfTwo(0));
	EXPECT_FALSE(Loader::isPowerOfTwo(6));
	EXPECT_TRUE(Loader::isPowerOfTwo(1));
}
