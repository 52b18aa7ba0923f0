#ifndef INCLUDED_ImageKitFiles_H
#define INCLUDED_ImageKitFiles_H

#include "starterDataKit/StarterDataKit.h"

#include <cstdint>
#include <string>
#include <vector>

class DataFileWriteInterface;

// The user interface's pictures in the starter data kit: the default image atlas with its
// texture (one white picture), the default icon, which shows that picture, the system icons
// (that picture tinted), the frame-style table, which lists no style yet, and the virtual
// joystick's atlas (a ring and a knob).
namespace ImageKitFiles
{
	char const * const cms_defaultAtlasName = "imageatlas/default.iat";
	char const * const cms_defaultAtlasTextureName = "texture/imageatlas/default.dds";
	char const * const cms_defaultAtlasImageId = "default";
	char const * const cms_defaultIconName = "icon/default.icn";
	// The host window's marks: a chosen dungeon (green) and one the player cannot enter (grey).
	char const * const cms_selectedIconName = "icon/system/item_selected_req_success.icn";
	uint32_t const cms_selectedIconColor = 0xff40c040u;
	char const * const cms_lockedIconName = "icon/system/locked.icn";
	uint32_t const cms_lockedIconColor = 0xff808080u;
	char const * const cms_frameStyleTableName = "system/uiframestyle_table.xml";
	char const * const cms_joystickAtlasName = "imageatlas/joystick.iat";
	char const * const cms_joystickAtlasTextureName = "texture/imageatlas/joystick.dds";
	char const * const cms_joystickBaseImageId = "joystick_base";
	char const * const cms_joystickKnobImageId = "joystick_knob";
	// The kit's first image blend mode, the default.
	char const * const cms_defaultImageBlendMode = "alpha";

	struct AtlasImage
	{
		std::string name;
		std::string text;
		int16_t x;
		int16_t y;
		int16_t width;
		int16_t height;
	};

	// An ".iat" file: the texture format code, then one record per picture.
	std::string makeImageAtlas(int32_t textureFormat, std::vector<AtlasImage> const & images);

	std::vector<StarterDataKit::File> const & getFiles();
	// An image form of the default atlas's picture in one colour (ARGB).
	void writeDefaultAtlasImage(DataFileWriteInterface & writer, uint32_t color);
	// An image form of a picture of an atlas in one colour, in the default image blend mode.
	void writeAtlasImage(DataFileWriteInterface & writer, char const * atlas, char const * imageId, uint32_t color);
}

#endif
