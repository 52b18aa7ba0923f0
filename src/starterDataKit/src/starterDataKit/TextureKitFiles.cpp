/*
 * Serializes texture files byte by byte. DdsFile and PvrFile hold header fields with defaults, and
 * write() emits each field as a little-endian 32-bit word in header order, then appends the pixel
 * data unchanged. The kit's textures fill a file's data with a solid colour or zero bytes and then
 * call write(). The caller must make the data's length match the width, height and format. The
 * flipbook is a data file that names the default DDS texture.
 */
#include "starterDataKit/TextureKitFiles.h"

#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

namespace TextureKitFilesNamespace
{
	uint32_t const cms_ddsFlags = 0x100f;        // caps, height, width, pitch and pixel format
	uint32_t const cms_ddsMipmapCountFlag = 0x20000;
	uint32_t const cms_fourCcFlag = 0x4;
	uint32_t const cms_pixelFormatSize = 32;

	// Appends that many four-byte zeros; zero or a negative count appends nothing.
	void appendZeros(std::string & bytes, int const words)
	{
		for (int i = 0; i < words; ++i)
			TextureKitFiles::appendLittleEndian32(bytes, 0);
	}

	// A whole texture of one colour, given as the bytes R, G, B, A.
	std::string makeSolidRgba(int const pixels, uint32_t const rgba)
	{
		// Each pixel is one little-endian word, so 0xff000000 lands as bytes 00 00 00 ff: red,
		// green and blue 0 and alpha 255, in the order of DdsFile's default masks.
		std::string data;
		for (int i = 0; i < pixels; ++i)
			TextureKitFiles::appendLittleEndian32(data, rgba);
		return data;
	}
}

using namespace TextureKitFilesNamespace;

void TextureKitFiles::appendLittleEndian32(std::string & bytes, uint32_t const value)
{
	// Lowest byte first: 0x100f becomes 0f 10 00 00.
	for (int shift = 0; shift < 32; shift += 8)
		bytes += static_cast<char>((value >> shift) & 0xff);
}

TextureKitFiles::DdsFile & TextureKitFiles::DdsFile::compressed(char const * const code)
{
	// Zeroing the bit count and masks leaves only the FourCC to describe the format. The code must
	// point at four readable chars, and the file is returned so calls can chain.
	pixelFormatFlags = cms_fourCcFlag;
	for (int i = 0; i < 4; ++i)
		fourCc[i] = code[i];
	bitCount = 0;
	redMask = greenMask = blueMask = alphaMask = 0;
	return *this;
}

std::string TextureKitFiles::DdsFile::write() const
{
	// The four-byte magic and the 124-byte header make 128 bytes: seven words, eleven reserved,
	// eight of pixel format and five of caps.
	std::string bytes("DDS ");
	appendLittleEndian32(bytes, headerSize);
	// The mipmap-count flag is set only for more than one level, so the default count of 0 leaves
	// it out.
	appendLittleEndian32(bytes, cms_ddsFlags | (mipmapCount > 1 ? cms_ddsMipmapCountFlag : 0));
	appendLittleEndian32(bytes, height);
	appendLittleEndian32(bytes, width);
	appendLittleEndian32(bytes, 0);              // pitch
	appendLittleEndian32(bytes, 0);              // depth
	appendLittleEndian32(bytes, mipmapCount);
	appendZeros(bytes, 11);                      // reserved
	appendLittleEndian32(bytes, cms_pixelFormatSize);
	appendLittleEndian32(bytes, pixelFormatFlags);
	bytes.append(fourCc, 4);
	appendLittleEndian32(bytes, bitCount);
	appendLittleEndian32(bytes, redMask);
	appendLittleEndian32(bytes, greenMask);
	appendLittleEndian32(bytes, blueMask);
	appendLittleEndian32(bytes, alphaMask);
	appendLittleEndian32(bytes, caps);
	appendLittleEndian32(bytes, caps2);
	appendZeros(bytes, 3);                       // caps 3, caps 4, reserved
	return bytes + data;
}

std::string TextureKitFiles::PvrFile::write() const
{
	std::string bytes;
	appendLittleEndian32(bytes, headerSize);
	appendLittleEndian32(bytes, height);
	appendLittleEndian32(bytes, width);
	appendLittleEndian32(bytes, mipmapCount);
	appendLittleEndian32(bytes, 0x8000u | pixelType);   // the flags: with alpha
	// The data-size field is taken from data itself, so it matches what follows the 52-byte
	// header.
	appendLittleEndian32(bytes, static_cast<uint32_t>(data.size()));
	appendLittleEndian32(bytes, pixelType == 0x18 ? 2 : 4);
	appendZeros(bytes, 4);                       // the masks
	bytes += "PVR!";
	appendLittleEndian32(bytes, 1);              // one surface
	return bytes + data;
}

// Opaque white, 4 x 4: where a texture is missing the model still shows its colours.
std::string TextureKitFiles::makeDefaultDds()
{
	DdsFile file;
	// Sixteen pixels fill the default 4 x 4 size: 64 bytes.
	file.data = makeSolidRgba(16, 0xffffffff);
	return file.write();
}

// The smallest level PVRTC has at 4 bits a pixel, 8 x 8: 32 bytes.
std::string TextureKitFiles::makeDefaultPvr()
{
	PvrFile file;
	file.data.assign(32, '\0');
	return file.write();
}

std::string TextureKitFiles::makeDefaultFlipbook()
{
	// One version chunk: looping, with a single frame that shows the default DDS for 1.0.
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("FLPB"));
		writer.insertChunk(makeTag("0001"));
		writer.writeInt8(1, "looping");
		writer.writeString(cms_defaultDdsName, "frameTextureFileName");
		writer.writeFloat(1.0f, "frameDuration");
		writer.exitChunk();
		writer.exitForm();
	});
}

// Opaque black, 1 x 1.
std::string TextureKitFiles::makeBlackDds()
{
	DdsFile file;
	// Width, height and pixel count change together, because write() copies data as given.
	file.width = 1;
	file.height = 1;
	file.data = makeSolidRgba(1, 0xff000000);
	return file.write();
}

// Opaque white, 1 x 1.
std::string TextureKitFiles::makeWhiteDds()
{
	DdsFile file;
	file.width = 1;
	file.height = 1;
	file.data = makeSolidRgba(1, 0xffffffff);
	return file.write();
}
