#ifndef INCLUDED_CapturingTextureUpload_H
#define INCLUDED_CapturingTextureUpload_H

#include "shared/graphics/textureLoader/OpenGl_FF_TextureLoader.h"

#include <string>
#include <vector>

// Keeps a copy of every level a texture loader hands on, in place of GL: the bytes are read
// whole, so a level that claims more than its buffer holds shows under the sanitizers.
class CapturingTextureUpload : public OpenGl_FF_TextureLoader::Upload
{
public:
	struct Level
	{
		int level;
		bool compressed;
		int format;   // an OpenGl_FF_TextureLoader::PixelFormat or CompressedFormat
		int width;
		int height;
		std::string bytes;

		// The bytes of the pixel at (x, y) of an uncompressed level.
		std::string getPixel(int x, int y) const;
	};

	void texImage2D(int level, OpenGl_FF_TextureLoader::PixelFormat format, int width, int height, void const * pixels) override;
	void compressedTexImage2D(int level, OpenGl_FF_TextureLoader::CompressedFormat format, int width, int height, void const * data, int size) override;

	std::vector<Level> levels;
};

#endif
