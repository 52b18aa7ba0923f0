/*
 * Builds the kit's interface picture files: raw textures filled pixel by pixel into a
 * TextureKitFiles::DdsFile, ".iat" atlases that name rectangles of those textures, icon files that
 * point at one atlas picture with a colour, and a frame-style table with no styles. Makers either
 * fill a DdsFile and call its write or hand a writing lambda to StarterDataKit::makeDataFile.
 * getFiles pairs each file name with its maker. An icon reaches its picture only through an atlas
 * name and an image id, so the ids the atlases write must match the ones the icons write.
 */
#include "starterDataKit/ImageKitFiles.h"

#include "starterDataKit/TextureKitFiles.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

namespace ImageKitFilesNamespace
{
	// Side, in texels, of the default atlas's square texture and of its one picture, which covers
	// the whole texture.
	int16_t const cms_defaultAtlasSize = 4;

	std::string makeDefaultAtlasTexture()
	{
		TextureKitFiles::DdsFile file;
		file.width = cms_defaultAtlasSize;
		file.height = cms_defaultAtlasSize;
		// 4 x 4 = 16 texels, each opaque white, so a tint colour shows unchanged.
		for (int i = 0; i < cms_defaultAtlasSize * cms_defaultAtlasSize; ++i)
			TextureKitFiles::appendLittleEndian32(file.data, 0xffffffffu);
		return file.write();
	}

	// Format code 0: the kit's pictures are not 32-bit.
	std::string makeDefaultAtlas()
	{
		// One picture at (0, 0), 4 x 4: the whole texture.
		return ImageKitFiles::makeImageAtlas(0, {{ImageKitFiles::cms_defaultAtlasImageId, "", 0, 0, cms_defaultAtlasSize, cms_defaultAtlasSize}});
	}

	int16_t const cms_joystickImageSize = 16;

	// Side by side: the ring (white, open inside) and the knob (a white disc), transparent
	// around them.
	std::string makeJoystickAtlasTexture()
	{
		int const size = cms_joystickImageSize;
		TextureKitFiles::DdsFile file;
		file.width = 2 * size;
		file.height = size;
		// With size 16 the centre is 8, and each half of the texture is measured from its own
		// centre.
		float const centre = 0.5f * static_cast<float>(size);
		for (int y = 0; y < size; ++y)
			for (int x = 0; x < 2 * size; ++x)
			{
				// x % size folds the right half onto the left, so both pictures use the same
				// circle; the + 0.5 measures from the texel's middle.
				float const dx = static_cast<float>(x % size) + 0.5f - centre;
				float const dy = static_cast<float>(y) + 0.5f - centre;
				float const distanceSquared = dx * dx + dy * dy;
				// Example: texel (0, 7) gives dx = -7.5, dy = -0.5, a squared distance of 56.5.
				// That is inside the radius 8 (64) and beyond the inner radius 6 (36), so it is
				// part of the ring on the left and part of the disc on the right.
				bool const inside = distanceSquared <= centre * centre;
				bool const ring = inside && distanceSquared >= (centre - 2.0f) * (centre - 2.0f);
				bool const opaque = x < size ? ring : inside;
				// Texels outside a shape get zero alpha and keep white colour bits.
				TextureKitFiles::appendLittleEndian32(file.data, opaque ? 0xffffffffu : 0x00ffffffu);
			}
		return file.write();
	}

	std::string makeJoystickAtlas()
	{
		// Two 16 x 16 pictures side by side: the base at x = 0 and the knob at x = 16.
		return ImageKitFiles::makeImageAtlas(0, {{ImageKitFiles::cms_joystickBaseImageId, "", 0, 0, cms_joystickImageSize, cms_joystickImageSize}, {ImageKitFiles::cms_joystickKnobImageId, "", cms_joystickImageSize, 0, cms_joystickImageSize, cms_joystickImageSize}});
	}

	// The default atlas's picture in a colour, in the default image blend mode.
	std::string makeTintedIcon(uint32_t const color)
	{
		// Form "ICON" > "0000" holds just the one image form.
		return StarterDataKit::makeDataFile([color](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("ICON"));
			writer.insertForm(makeTag("0000"));
			ImageKitFiles::writeDefaultAtlasImage(writer, color);
			writer.exitForm();
			writer.exitForm();
		});
	}

	std::string makeDefaultIcon()
	{
		return makeTintedIcon(0xffffffffu);
	}

	std::string makeSelectedIcon()
	{
		return makeTintedIcon(ImageKitFiles::cms_selectedIconColor);
	}

	std::string makeLockedIcon()
	{
		return makeTintedIcon(ImageKitFiles::cms_lockedIconColor);
	}

	std::string makeFrameStyleTable()
	{
		// Form "UFST" > "0003" with nothing inside, so the table lists no style.
		return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("UFST"));
			writer.insertForm(makeTag("0003"));
			writer.exitForm();
			writer.exitForm();
		});
	}
}

using namespace ImageKitFilesNamespace;

// The atlas form holds one chunk. The chunk starts with the format code and then has six fields
// per picture, with no count before the records.
std::string ImageKitFiles::makeImageAtlas(int32_t const textureFormat, std::vector<AtlasImage> const & images)
{
	return StarterDataKit::makeDataFile([textureFormat, &images](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("IMAT"));
		writer.insertChunk(makeTag("0001"));
		writer.writeInt32(textureFormat, "textureFormat");
		for (AtlasImage const & image : images)
		{
			writer.writeString(image.name.c_str(), "name");
			writer.writeString(image.text.c_str(), "text");
			writer.writeInt16(image.x, "x");
			writer.writeInt16(image.y, "y");
			writer.writeInt16(image.width, "width");
			writer.writeInt16(image.height, "height");
		}
		writer.exitChunk();
		writer.exitForm();
	});
}

void ImageKitFiles::writeDefaultAtlasImage(DataFileWriteInterface & writer, uint32_t const color)
{
	writeAtlasImage(writer, cms_defaultAtlasName, cms_defaultAtlasImageId, color);
}

void ImageKitFiles::writeAtlasImage(DataFileWriteInterface & writer, char const * const atlas, char const * const imageId, uint32_t const color)
{
	writer.insertForm(makeTag("IMAG"));
	writer.insertForm(makeTag("0009"));
	writer.insertChunk(makeTag("IMAT"));
	writer.writeString(atlas, "imageAtlasFileName");
	writer.writeString(imageId, "imageId");
	writer.writeUint8(0, "ColorType");
	writer.writeUint32(color, "Color");
	// The blend mode is stored as the CRC of its name, not as the text.
	writer.writeUint32(CrcString(cms_defaultImageBlendMode).getCrc(), "Blend Mode");
	writer.writeFloat(0.0f, "Alpha Cycle Rate");
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

std::vector<StarterDataKit::File> const & ImageKitFiles::getFiles()
{
	// Built on the first call as a function-local static; later calls return the same vector.
	static std::vector<StarterDataKit::File> const files = {
		{cms_defaultAtlasTextureName, &makeDefaultAtlasTexture},
		{cms_defaultAtlasName, &makeDefaultAtlas},
		{cms_defaultIconName, &makeDefaultIcon},
		{cms_selectedIconName, &makeSelectedIcon},
		{cms_lockedIconName, &makeLockedIcon},
		{cms_frameStyleTableName, &makeFrameStyleTable},
		{cms_joystickAtlasTextureName, &makeJoystickAtlasTexture},
		{cms_joystickAtlasName, &makeJoystickAtlas},
	};
	return files;
}
