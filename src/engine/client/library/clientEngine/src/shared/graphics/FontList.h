#ifndef INCLUDED_FontList_H
#define INCLUDED_FontList_H

#include "shared/core/CrcString.h"

#include <memory>

class DataFileReadInterface;
class Font;

// Every font of the client, built whenever the InitializeChain runs from the TrueType files
// that "system/font_table.xml" names (form "FTAB", version "0000" or "0001"): the table's
// characters of each face at each listed size, rasterised by FreeType into one 8-bit alpha
// atlas for all fonts. Sizes are given for the user interface's reference height and scale
// with the screen's shorter side, or, in version "0001" where a font asks for it, for the
// reference density and scale with the screen's.
//
// A table the client cannot build fonts from is fatal, kept on purpose: without its fonts the
// client draws no text at all. Sizes that would divide by zero, give a glyph larger than the
// atlas or overflow a font's kerning list are refused the same way, before anything is
// rasterised, with the table's name in the report.
class FontList
{
public:
	static char const * const cms_fontTableName;

	// The load on the InitializeChain and the clear on the ExitChain, both "FontList".
	static void install();

	// The font of that name, else the default font.
	static std::shared_ptr<Font> getFont(CrcString const & name);
	static std::shared_ptr<Font> const & getDefaultFont();

	// Builds every font from a reader at the table's form "FTAB".
	static void load(DataFileReadInterface & reader);

private:
	static void load();
	static void clear();
};

#endif
