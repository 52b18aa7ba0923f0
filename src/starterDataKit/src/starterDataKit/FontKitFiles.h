#ifndef INCLUDED_FontKitFiles_H
#define INCLUDED_FontKitFiles_H

#include <string>
#include <vector>

// The fonts of the starter data kit: DejaVu Sans, copied from the installed package
// (fonts-dejavu-core), and a font table that makes the 95 printable characters of it at three
// sizes for the user interface's reference height, the smallest being the default font.
namespace FontKitFiles
{
	char const * const cms_fontTableName = "system/font_table.xml";
	char const * const cms_faceName = "font/dejavusans.ttf";
	char const * const cms_installedFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
	char const * const cms_defaultFontName = "font/defaultfont.fnt";

	struct KitFont
	{
		char const * name;
		// Pixels at the reference height.
		int size;
	};

	// The table's fonts (all of the one face) and the characters each holds.
	std::vector<KitFont> getFonts();
	std::string getCharacters();

	std::string makeFontTable();
	// The installed file's bytes; empty when it cannot be read.
	std::string makeFace();
}

#endif
