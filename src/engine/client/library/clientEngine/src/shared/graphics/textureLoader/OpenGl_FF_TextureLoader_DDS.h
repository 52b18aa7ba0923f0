#ifndef INCLUDED_OpenGl_FF_TextureLoader_DDS_H
#define INCLUDED_OpenGl_FF_TextureLoader_DDS_H

#include "shared/graphics/textureLoader/OpenGl_FF_TextureLoader.h"

// DirectDraw Surface files (magic "DDS " at offset 0): the uncompressed formats that GL ES
// takes as they are go on unchanged, other uncompressed formats are converted to 32-bit RGBA,
// and DXT1 and DXT5 are decoded in software to 32-bit BGRA. Levels follow one another after
// the header; mipmapped textures must have power-of-two sides. Cube maps, mipmaps of other
// sizes and FourCC formats other than DXT1 and DXT5 end the program.
class OpenGl_FF_TextureLoader_DDS
{
public:
	// Registers the loader with magic "DDS " at offset 0.
	static void install();
	static bool load(CrcString const & name, uint8 const * bytes, int size, OpenGl_FF_TextureLoader::Upload & upload, OpenGl_FF_TextureLoader::Image & image);
};

#endif
