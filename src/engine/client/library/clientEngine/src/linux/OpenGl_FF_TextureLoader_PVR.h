#ifndef INCLUDED_OpenGl_FF_TextureLoader_PVR_H
#define INCLUDED_OpenGl_FF_TextureLoader_PVR_H

#include "shared/graphics/textureLoader/OpenGl_FF_TextureLoader.h"

// Legacy PowerVR texture files of header version 2 (magic "PVR!" at offset 44), the phone's
// own format: PVRTC data at 2 or 4 bits a pixel, handed on compressed, level after level, with
// no enlargement. Any other pixel type ends the program.
class OpenGl_FF_TextureLoader_PVR
{
public:
	// Registers the loader with magic "PVR!" at offset 44.
	static void install();
	static bool load(CrcString const & name, uint8 const * bytes, int size, OpenGl_FF_TextureLoader::Upload & upload, OpenGl_FF_TextureLoader::Image & image);
};

#endif
