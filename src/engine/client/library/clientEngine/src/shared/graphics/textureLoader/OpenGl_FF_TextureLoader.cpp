/*
 * Keeps the registry of file loaders and the helpers they share: picking a loader by magic bytes,
 * sizing levels and mipmap chains, and uploading levels, enlarging any whose sides are not powers
 * of two. load walks ms_entries in registration order, so registerLoader must run before load, and
 * clear empties the list for the next registration. A loader checks a file with getTotalLevelBytes
 * and refuse, then passes each level to uploadLevel, which hands it to the Upload as it is or
 * first pads it through enlargeLevel.
 */
#include "shared/graphics/textureLoader/OpenGl_FF_TextureLoader.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace OpenGl_FF_TextureLoaderNamespace
{
	// Registration order is lookup order, and nothing removes duplicates, so a second registration
	// of the same magic is never reached.
	std::vector<OpenGl_FF_TextureLoader::Entry> ms_entries;

	bool matches(OpenGl_FF_TextureLoader::Entry const & entry, uint8 const * const bytes, int const size)
	{
		// The sum is taken in int64 so that a large offset plus length cannot wrap below size, and
		// a negative field never matches. With the DDS entry (offset 0, length 4), a 3-byte file
		// fails here.
		if (entry.magicOffset < 0 || entry.magicLength < 0 || static_cast<int64>(entry.magicOffset) + entry.magicLength > size)
			return false;
		// A zero length matches every file at least magicOffset bytes long.
		return entry.magicLength == 0 || memcmp(bytes + entry.magicOffset, entry.magic, static_cast<size_t>(entry.magicLength)) == 0;
	}
}

using namespace OpenGl_FF_TextureLoaderNamespace;

OpenGl_FF_TextureLoader::Upload::~Upload()
{
}

void OpenGl_FF_TextureLoader::registerLoader(Entry const & entry)
{
	FATAL(!entry.load, ("OpenGl_FF_TextureLoader::registerLoader: no load function"));
	ms_entries.push_back(entry);
}

bool OpenGl_FF_TextureLoader::load(CrcString const & name, void const * const bytes, int const size, Upload & upload, Image & image)
{
	uint8 const * const fileBytes = static_cast<uint8 const *>(bytes);
	// Null or empty input reaches no loader.
	if (!fileBytes || size <= 0)
		return false;
	// The first matching entry decides: if its loader refuses the file, later entries are not
	// tried.
	for (Entry const & entry : ms_entries)
		if (matches(entry, fileBytes, size))
			return entry.load(name, fileBytes, size, upload, image);
	return false;
}

void OpenGl_FF_TextureLoader::clear()
{
	ms_entries.clear();
}

int OpenGl_FF_TextureLoader::getBytesPerPixel(PixelFormat const format)
{
	switch (format)
	{
	case PF_rgba8888:
	case PF_bgra8888:
		return 4;
	case PF_rgb888:
		return 3;
	case PF_luminanceAlpha88:
	case PF_rgb565:
	case PF_rgba5551:
	case PF_rgba4444:
		return 2;
	case PF_alpha8:
	case PF_luminance8:
		return 1;
	}
	// Reached only for a value outside the enumeration; FATAL ends the program, so nothing is
	// returned.
	FATAL(true, ("OpenGl_FF_TextureLoader: unknown pixel format %d", static_cast<int>(format)));
}

bool OpenGl_FF_TextureLoader::isTextureSize(uint32 const width, uint32 const height)
{
	// The unsigned parameters let raw 32-bit header fields be tested before any cast to int; a
	// side that passes fits in int.
	uint32 const maximum = static_cast<uint32>(cms_maximumTextureSize);
	return width != 0 && height != 0 && width <= maximum && height <= maximum;
}

bool OpenGl_FF_TextureLoader::isPowerOfTwo(int const value)
{
	// Clearing the lowest set bit leaves zero only for a single bit: 64 & 63 is 0, while 96 & 95
	// is 64. Zero and negatives fail first.
	return value > 0 && (value & (value - 1)) == 0;
}

int OpenGl_FF_TextureLoader::getPowerOfTwoAtLeast(int const value)
{
	int power = 1;
	// Doubles up from 1: for 300 it passes 256 and stops at 512.
	while (power < value)
		power <<= 1;
	return power;
}

int OpenGl_FF_TextureLoader::getNumberOfLevels(int const width, int const height)
{
	int levels = 1;
	// One level per halving of the longer side: 256 x 64 halves 256 eight times to reach 1, so 9
	// levels.
	for (int side = width > height ? width : height; side > 1; side >>= 1)
		++levels;
	return levels;
}

int OpenGl_FF_TextureLoader::getLevelSide(int const side, int const level)
{
	int const levelSide = side >> level;
	// 256 at level 3 is 32; 64 at level 8 shifts to 0 and is held at 1.
	return levelSide > 1 ? levelSide : 1;
}

int OpenGl_FF_TextureLoader::getNumberOfUploadedLevels(uint64 const levels)
{
	// Compared as uint64 so a file's count never overflows int: 1000 claimed levels give 15.
	return static_cast<int>(std::min<uint64>(levels, static_cast<uint64>(cms_maximumNumberOfLevels)));
}

bool OpenGl_FF_TextureLoader::refuse(char const * const kind, CrcString const & name, char const * const reason)
{
	WARNING(true, ("%s texture load (%s): %s; the texture has no image", kind, name.getString(), reason));
	return false;
}

uint32 OpenGl_FF_TextureLoader::readLittleEndian32(uint8 const * const bytes)
{
	return static_cast<uint32>(bytes[0]) | (static_cast<uint32>(bytes[1]) << 8) | (static_cast<uint32>(bytes[2]) << 16) | (static_cast<uint32>(bytes[3]) << 24);
}

void OpenGl_FF_TextureLoader::uploadLevel(Upload & upload, int const level, PixelFormat const format, int const width, int const height, uint8 const * const pixels, Image & image)
{
	// Power-of-two levels go straight through and leave the image's scale as it is.
	if (isPowerOfTwo(width) && isPowerOfTwo(height))
	{
		upload.texImage2D(level, format, width, height, pixels);
		return;
	}

	int const enlargedWidth = getPowerOfTwoAtLeast(width);
	int const enlargedHeight = getPowerOfTwoAtLeast(height);
	// A 300 x 200 level goes up as 512 x 256 with scaleU 300 / 512 = 0.5859375 and scaleV 200 /
	// 256 = 0.78125; each enlarged level sets the scale again.
	image.scaleU = static_cast<float>(width) / static_cast<float>(enlargedWidth);
	image.scaleV = static_cast<float>(height) / static_cast<float>(enlargedHeight);

	int const bytesPerPixel = getBytesPerPixel(format);
	// Every byte is written below, so the buffer is not cleared first.
	std::unique_ptr<uint8[]> const enlarged(new uint8[static_cast<size_t>(enlargedWidth) * static_cast<size_t>(enlargedHeight) * static_cast<size_t>(bytesPerPixel)]);
	enlargeLevel(pixels, width, height, bytesPerPixel, enlarged.get(), enlargedWidth, enlargedHeight);
	upload.texImage2D(level, format, enlargedWidth, enlargedHeight, enlarged.get());
}

// Every row's extra pixels are row 0's, not the row's own last pixel: kept on purpose, as
// the textures were made for it.
void OpenGl_FF_TextureLoader::enlargeLevel(uint8 const * const pixels, int const width, int const height, int const bytesPerPixel, uint8 * const enlarged, int const enlargedWidth, int const enlargedHeight)
{
	size_t const rowBytes = static_cast<size_t>(width) * static_cast<size_t>(bytesPerPixel);
	size_t const enlargedRowBytes = static_cast<size_t>(enlargedWidth) * static_cast<size_t>(bytesPerPixel);
	// Width 3 enlarged to 4 at 4 bytes per pixel gives rowBytes 12, enlargedRowBytes 16 and 4
	// extra bytes.
	size_t const extraBytes = enlargedRowBytes - rowBytes;

	memcpy(enlarged, pixels, rowBytes);
	// Row 0's padding repeats its last pixel; that padding is then the source for every later
	// row's.
	uint8 const * const lastPixel = pixels + rowBytes - static_cast<size_t>(bytesPerPixel);
	for (size_t offset = rowBytes; offset < enlargedRowBytes; offset += static_cast<size_t>(bytesPerPixel))
		memcpy(enlarged + offset, lastPixel, static_cast<size_t>(bytesPerPixel));
	uint8 const * const extraPixels = enlarged + rowBytes;

	// Needs a height of at least 1 and enlarged sides no smaller than the level's, which the
	// powers of two from uploadLevel give.
	for (int row = 1; row < height; ++row)
	{
		uint8 * const target = enlarged + static_cast<size_t>(row) * enlargedRowBytes;
		memcpy(target, pixels + static_cast<size_t>(row) * rowBytes, rowBytes);
		memcpy(target + rowBytes, extraPixels, extraBytes);
	}

	// Extra rows copy the whole enlarged last row, its padding included.
	uint8 const * const lastRow = enlarged + static_cast<size_t>(height - 1) * enlargedRowBytes;
	for (int row = height; row < enlargedHeight; ++row)
		memcpy(enlarged + static_cast<size_t>(row) * enlargedRowBytes, lastRow, enlargedRowBytes);
}
