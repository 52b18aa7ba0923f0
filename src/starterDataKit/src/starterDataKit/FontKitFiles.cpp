/*
 * Provides the font table and the face file's bytes. cs_fonts is the one list of fonts: getFonts
 * copies it, and makeFontTable writes it in the same order after the face name. The printable
 * range from makePrintableCharacters becomes the table's character list.
 */
#include "starterDataKit/FontKitFiles.h"

#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

#include <fstream>
#include <iterator>

namespace FontKitFilesNamespace
{
	// The first entry must carry cms_defaultFontName, the name the DATA chunk gives as the default
	// font.
	FontKitFiles::KitFont const cs_fonts[] = {
		{FontKitFiles::cms_defaultFontName, 12},
		{"font/mediumfont.fnt", 16},
		{"font/largefont.fnt", 24}
	};

	std::string makePrintableCharacters()
	{
		std::string characters;
		// ' ' (32) through '~' (126) gives 95 characters. The loop ends when ++ reaches 127, which
		// char still holds, so the comparison fails without overflow.
		for (char character = ' '; character <= '~'; ++character)
			characters += character;
		return characters;
	}
}

using namespace FontKitFilesNamespace;

std::vector<FontKitFiles::KitFont> FontKitFiles::getFonts()
{
	return std::vector<KitFont>(std::begin(cs_fonts), std::end(cs_fonts));
}

std::string FontKitFiles::getCharacters()
{
	return makePrintableCharacters();
}

std::string FontKitFiles::makeFontTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("FTAB"));
		writer.insertForm(makeTag("0000"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString(getCharacters().c_str(), "characters");
		writer.writeString(cms_defaultFontName, "defaultFont");
		writer.exitChunk();
		writer.insertChunk(makeTag("FONT"));
		writer.writeString(cms_faceName, "file");
		// One FONT chunk: the face file once, then a size-and-name pair for each font.
		for (KitFont const & font : cs_fonts)
		{
			writer.writeInt32(font.size, "size");
			writer.writeString(font.name, "name");
		}
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string FontKitFiles::makeFace()
{
	// Read once: every kit a test makes holds a copy.
	static std::string const s_bytes = [] {
		// A failed open is kept as well: the static is initialised only once, so later calls don't
		// retry the read.
		std::ifstream file(cms_installedFace, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
	}();
	return s_bytes;
}
