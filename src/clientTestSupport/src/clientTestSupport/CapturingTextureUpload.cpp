/*
 * Copies each level handed to the upload into a Level. An uncompressed level is sized from width,
 * height and its format's bytes per pixel; a compressed level is sized from the size it was given.
 */
#include "clientTestSupport/CapturingTextureUpload.h"

std::string CapturingTextureUpload::Level::getPixel(int const x, int const y) const
{
	// Bytes per pixel are recovered from the stored size: a 4×2 level of 32 bytes gives 4, and
	// pixel (1, 1) then starts at (1×4 + 1)×4 = 20.
	size_t const bytesPerPixel = bytes.size() / (static_cast<size_t>(width) * static_cast<size_t>(height));
	return bytes.substr((static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * bytesPerPixel, bytesPerPixel);
}

void CapturingTextureUpload::texImage2D(int const level, OpenGl_FF_TextureLoader::PixelFormat const format, int const width, int const height, void const * const pixels)
{
	size_t const size = static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(OpenGl_FF_TextureLoader::getBytesPerPixel(format));
	levels.push_back(Level{level, false, format, width, height, std::string(static_cast<char const *>(pixels), size)});
}

void CapturingTextureUpload::compressedTexImage2D(int const level, OpenGl_FF_TextureLoader::CompressedFormat const format, int const width, int const height, void const * const data, int const size)
{
	levels.push_back(Level{level, true, format, width, height, std::string(static_cast<char const *>(data), static_cast<size_t>(size))});
}
