#ifndef INCLUDED_TextureKitFiles_H
#define INCLUDED_TextureKitFiles_H

#include <cstdint>
#include <string>

// Texture files laid out field by field at the offsets of their headers, and the kit's
// textures made with them: the DDS and PVR kinds' default files, the black texture that
// shaders sample where they supply none, the white texture that the cutscenes' bars are
// drawn with, and the default flipbook, which shows the default texture.
namespace TextureKitFiles
{
	char const * const cms_defaultDdsName = "texture/defaulttexture.dds";
	char const * const cms_defaultPvrName = "texture/defaulttexture.pvr";
	char const * const cms_defaultFlipbookName = "texture/default.flp";
	char const * const cms_blackName = "texture/black.dds";
	char const * const cms_whiteName = "texture/white.dds";

	// A DirectDraw Surface file: the 128-byte header, then the level data as given. The
	// defaults are an uncompressed 32-bit RGBA texture of 4 x 4 without mipmaps.
	struct DdsFile
	{
		uint32_t headerSize = 124;
		uint32_t height = 4;
		uint32_t width = 4;
		uint32_t mipmapCount = 0;
		uint32_t pixelFormatFlags = 0x41;   // RGB, with alpha
		char fourCc[4] = {0, 0, 0, 0};
		uint32_t bitCount = 32;
		uint32_t redMask = 0xff;
		uint32_t greenMask = 0xff00;
		uint32_t blueMask = 0xff0000;
		uint32_t alphaMask = 0xff000000;
		uint32_t caps = 0x1000;             // a texture
		uint32_t caps2 = 0;
		std::string data;

		// DXT1 or DXT5 data: the FourCC flag and code.
		DdsFile & compressed(char const * code);
		std::string write() const;
	};

	// A legacy PowerVR file of header version 2: the 52-byte header, then the level data. The
	// defaults are PVRTC at 4 bits a pixel, 8 x 8, without mipmaps.
	struct PvrFile
	{
		uint32_t headerSize = 52;
		uint32_t height = 8;
		uint32_t width = 8;
		uint32_t mipmapCount = 0;
		uint8_t pixelType = 0x19;
		std::string data;

		std::string write() const;
	};

	// Appends a little-endian 32-bit value.
	void appendLittleEndian32(std::string & bytes, uint32_t value);

	std::string makeDefaultDds();
	std::string makeDefaultPvr();
	std::string makeDefaultFlipbook();
	std::string makeBlackDds();
	std::string makeWhiteDds();
}

#endif
