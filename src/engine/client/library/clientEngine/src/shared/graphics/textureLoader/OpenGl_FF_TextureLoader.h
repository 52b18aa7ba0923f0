#ifndef INCLUDED_OpenGl_FF_TextureLoader_H
#define INCLUDED_OpenGl_FF_TextureLoader_H

#include "shared/core/Types.h"

class CrcString;

// Turns the bytes of a texture file into the levels of one texture. A loader is picked by a
// magic byte sequence at a fixed offset of the file, the first registered that fits; a file
// no loader recognises leaves the texture without image. Decoding stands apart from GL: a
// loader hands each level it makes to an Upload, which the OpenGL ES back end fills with
// texImage2D and glCompressedTexImage2D and the tests with a capture. Every loader checks the
// file's claims (header, sizes, level data) against its length before it reads or allocates
// anything; a file that fails them is refused with a warning naming it and uploads nothing.
class OpenGl_FF_TextureLoader
{
public:
	// The layouts of uncompressed levels, each a GL internal format, pixel format and type.
	enum PixelFormat
	{
		PF_rgba8888,           // GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE
		PF_bgra8888,           // GL_RGBA, GL_BGRA_EXT, GL_UNSIGNED_BYTE
		PF_rgb888,             // GL_RGB, GL_RGB, GL_UNSIGNED_BYTE
		PF_luminanceAlpha88,   // GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE
		PF_rgb565,             // GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5
		PF_rgba5551,           // GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1
		PF_rgba4444,           // GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4
		PF_alpha8,             // GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE
		PF_luminance8          // GL_LUMINANCE, GL_LUMINANCE, GL_UNSIGNED_BYTE
	};

	enum CompressedFormat
	{
		CF_pvrtc4Bpp,          // GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG
		CF_pvrtc2Bpp           // GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG
	};

	// Where the levels go. Rows are packed (an unpack alignment of 1); the bytes live only for
	// the call.
	class Upload
	{
	public:
		Upload() = default;
		virtual ~Upload();
		Upload(Upload const &) = delete;
		Upload & operator=(Upload const &) = delete;

		virtual void texImage2D(int level, PixelFormat format, int width, int height, void const * pixels) = 0;
		virtual void compressedTexImage2D(int level, CompressedFormat format, int width, int height, void const * data, int size) = 0;
	};

	// What a load gives: the size from the file's header, whether it has mipmaps, and the
	// share of an enlarged texture that the image fills. A refused file leaves it as it is.
	struct Image
	{
		int width = 0;
		int height = 0;
		bool hasMipmaps = false;
		float scaleU = 1.0f;
		float scaleV = 1.0f;
	};

	// True when the file gave an image.
	typedef bool (*LoadFunction)(CrcString const & name, uint8 const * bytes, int size, Upload & upload, Image & image);

	struct Entry
	{
		int magicOffset;
		int magicLength;
		char const * magic;
		LoadFunction load;
	};

	// No side of a texture is longer; a file that claims one is refused.
	static int const cms_maximumTextureSize = 16384;
	// GL takes no level past the chain of the largest texture: a file's further levels (all
	// 1 x 1) are checked against its length but not handed on.
	static int const cms_maximumNumberOfLevels = 15;

	static void registerLoader(Entry const & entry);
	// Runs the first loader whose magic fits in the file and matches; false when none does or
	// it refused the file.
	static bool load(CrcString const & name, void const * bytes, int size, Upload & upload, Image & image);
	// Empties the registry (the renderer's destruction).
	static void clear();

	static int getBytesPerPixel(PixelFormat format);
	// Both sides from 1 to cms_maximumTextureSize.
	static bool isTextureSize(uint32 width, uint32 height);
	static bool isPowerOfTwo(int value);
	// The smallest power of two not below the value (1 for values up to 1).
	static int getPowerOfTwoAtLeast(int value);
	// How many mipmap levels a texture of the size has, down to 1 x 1.
	static int getNumberOfLevels(int width, int height);
	// A side of the level: halved for each level, never below 1.
	static int getLevelSide(int side, int level);
	// The bytes of a file's first `levels` levels, each counted by levelBytes(width, height).
	// The levels past the full chain are all 1 x 1, so a count of any size costs no more
	// than the chain.
	template <typename LevelBytes>
	static uint64 getTotalLevelBytes(int width, int height, uint64 levels, LevelBytes const & levelBytes);
	// How many of a file's levels go to the upload.
	static int getNumberOfUploadedLevels(uint64 levels);
	// A loader's refusal of a file whose claims its bytes do not bear: a warning naming the
	// kind of file, the file and the reason; always false.
	static bool refuse(char const * kind, CrcString const & name, char const * reason);
	// The loaders' file fields.
	static uint32 readLittleEndian32(uint8 const * bytes);

	// Uploads one level. Without support for other sizes (GL ES 1.1 has none), a level whose
	// sides are not both powers of two is enlarged to the next ones and the image's scale
	// becomes the share it fills.
	static void uploadLevel(Upload & upload, int level, PixelFormat format, int width, int height, uint8 const * pixels, Image & image);
	// The enlargement itself, into a buffer of enlargedWidth x enlargedHeight pixels: the
	// extra pixels of row 0 copy its last pixel, every row's extra pixels copy row 0's, and the
	// extra rows copy the last row.
	static void enlargeLevel(uint8 const * pixels, int width, int height, int bytesPerPixel, uint8 * enlarged, int enlargedWidth, int enlargedHeight);
};

template <typename LevelBytes>
uint64 OpenGl_FF_TextureLoader::getTotalLevelBytes(int const width, int const height, uint64 const levels, LevelBytes const & levelBytes)
{
	uint64 const chain = static_cast<uint64>(getNumberOfLevels(width, height));
	uint64 total = 0;
	for (int level = 0; static_cast<uint64>(level) < levels && static_cast<uint64>(level) < chain; ++level)
		total += static_cast<uint64>(levelBytes(getLevelSide(width, level), getLevelSide(height, level)));
	if (levels > chain)
		total += (levels - chain) * static_cast<uint64>(levelBytes(1, 1));
	return total;
}

#endif
