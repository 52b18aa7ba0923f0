#include "linux/OpenGl_FF_TextureLoader_PVR.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"

#include <algorithm>

namespace OpenGl_FF_TextureLoader_PVRNamespace
{
	typedef OpenGl_FF_TextureLoader Loader;

	// The fields read from the 52-byte header, little-endian; the magic at 44 is the last.
	int const cms_pvrHeightOffset = 4;
	int const cms_pvrWidthOffset = 8;
	int const cms_pvrMipmapCountOffset = 12;
	int const cms_pvrPixelTypeOffset = 16;
	int const cms_pvrHeaderFieldsLength = 48;

	uint8 const cms_pvrtc2Bpp = 0x18;
	uint8 const cms_pvrtc4Bpp = 0x19;

	// PVRTC works on blocks of 4 x 4 (4 bits a pixel) or 8 x 4 (2 bits) pixels of 8 bytes, at
	// least 2 x 2 blocks a level.
	uint64 getLevelBytes(bool const fourBitsPerPixel, int const width, int const height)
	{
		int const blockWidth = fourBitsPerPixel ? 4 : 8;
		return static_cast<uint64>(std::max(width / blockWidth, 2)) * static_cast<uint64>(std::max(height / 4, 2)) * 8;
	}

}

using namespace OpenGl_FF_TextureLoader_PVRNamespace;

void OpenGl_FF_TextureLoader_PVR::install()
{
	OpenGl_FF_TextureLoader::registerLoader(OpenGl_FF_TextureLoader::Entry{44, 4, "PVR!", &OpenGl_FF_TextureLoader_PVR::load});
}

// Every claim of the header is checked against the file before anything is handed on.
bool OpenGl_FF_TextureLoader_PVR::load(CrcString const & name, uint8 const * const bytes, int const size, OpenGl_FF_TextureLoader::Upload & upload, OpenGl_FF_TextureLoader::Image & image)
{
	if (size < cms_pvrHeaderFieldsLength)
		return Loader::refuse("pvr", name, "the file is shorter than its header");
	uint32 const headerSize = Loader::readLittleEndian32(bytes);
	uint32 const height = Loader::readLittleEndian32(bytes + cms_pvrHeightOffset);
	uint32 const width = Loader::readLittleEndian32(bytes + cms_pvrWidthOffset);
	uint32 const mipmapCount = Loader::readLittleEndian32(bytes + cms_pvrMipmapCountOffset);
	uint8 const pixelType = bytes[cms_pvrPixelTypeOffset];
	if (headerSize > static_cast<uint32>(size))
		return Loader::refuse("pvr", name, "the file is shorter than its header");
	if (!Loader::isTextureSize(width, height))
		return Loader::refuse("pvr", name, "its width or height is not a texture size");
	// Kept on purpose: a compression GL cannot take ends the program, as it always has.
	FATAL(pixelType != cms_pvrtc4Bpp && pixelType != cms_pvrtc2Bpp, ("pvr texture [%s] has unknown compression type", name.getString()));

	bool const fourBitsPerPixel = pixelType == cms_pvrtc4Bpp;
	// A count past the full chain is read as it stands: the levels beyond are 1 x 1.
	uint64 const levels = static_cast<uint64>(mipmapCount) + 1;
	uint64 const totalBytes = Loader::getTotalLevelBytes(static_cast<int>(width), static_cast<int>(height), levels, [fourBitsPerPixel](int const w, int const h) { return getLevelBytes(fourBitsPerPixel, w, h); });
	if (totalBytes > static_cast<uint64>(size) - headerSize)
		return Loader::refuse("pvr", name, "its levels run past the end of the file");

	image.width = static_cast<int>(width);
	image.height = static_cast<int>(height);
	image.hasMipmaps = levels > 1;
	OpenGl_FF_TextureLoader::CompressedFormat const format = fourBitsPerPixel ? OpenGl_FF_TextureLoader::CF_pvrtc4Bpp : OpenGl_FF_TextureLoader::CF_pvrtc2Bpp;
	uint8 const * data = bytes + headerSize;
	for (int level = 0; level < Loader::getNumberOfUploadedLevels(levels); ++level)
	{
		int const w = Loader::getLevelSide(static_cast<int>(width), level);
		int const h = Loader::getLevelSide(static_cast<int>(height), level);
		int const levelBytes = static_cast<int>(getLevelBytes(fourBitsPerPixel, w, h));
		upload.compressedTexImage2D(level, format, w, h, data, levelBytes);
		data += levelBytes;
	}
	return true;
}
