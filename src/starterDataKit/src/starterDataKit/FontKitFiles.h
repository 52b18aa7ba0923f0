#ifndef INCLUDED_FontKitFiles_H
#define INCLUDED_FontKitFiles_H

#include <string>

// The fonts of the starter data kit: DejaVu Sans, copied from the installed package
// (fonts-dejavu-core), and a font table that makes the 95 printable characters of it at three
// sizes for the user interface's reference height, the smallest being the default font.
namespace FontKitFiles
{
	char const * const cms_fontTableName = "system/font_table.xml";
	char const * const cms_faceName = "font/dejavusans.ttf";
	char const * const cms_installedFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
	char const * const cms_defaultFontName = "font/defaultfont.fnt";

	std::string makeFontTable();
	// The installed file's bytes; empty when it cannot be read.
	std::string makeFace();
}

#endif
