// Reads any bytes as the font table and builds its fonts: the table's versions, FreeType on the
// kit's DejaVu Sans (or on whatever kit file the table names), the glyph budget, kerning, the
// packing and the atlas image; then measures a text with every font it names. A table the
// client cannot build fonts from ends in a fatal report; nothing may touch memory it should
// not, nor allocate from a size it has not bounded.
#include "shared/core/ClientEngineConfig.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/FontList.h"

#include "shared/core/CrcString.h"
#include "shared/core/Os.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzDataFile.h"

#include <cstdint>
#include <memory>

namespace FontTableFuzzNamespace
{
	// Every character of a table may kern with every other: the work grows with the square
	// of the table's length.
	size_t const cms_maximumInput = 16384;

	bool install()
	{
		// The default window; the kit's configuration sizes fonts for it.
		Os::setScreenSize(1136, 640);
		FuzzDataKit::get();
		ClientEngineConfig::install();
		return true;
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace FontTableFuzzNamespace;
	static bool const s_installed = install();
	static_cast<void>(s_installed);
	if (size > cms_maximumInput)
		return 0;

	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) {
		FontList::load(reader);
		for (char const * const name : {"font/defaultfont.fnt", "font/a.fnt"})
		{
			std::shared_ptr<Font> const font = FontList::getFont(CrcString(name));
			static_cast<void>(font->getTextWidth("The quick brown fox, 0123456789 \x80\xff\t~"));
			static_cast<void>(font->countDrawnGlyphs("AVATAR to Wo"));
		}
	});
	return 0;
}
