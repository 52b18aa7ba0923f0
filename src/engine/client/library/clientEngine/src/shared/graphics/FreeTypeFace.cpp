#include "shared/graphics/FreeTypeFace.h"

#include "shared/core/ErrorReporter.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H

#include <cstring>

namespace FreeTypeFaceNamespace
{
	// Copies a bitmap of 8-bit coverage into the glyph, top row first; a negative pitch
	// stores the bottom row first. Coverage of fewer than 256 levels is stretched to 0..255.
	void copyRows(FT_Bitmap const & bitmap, FreeTypeFace::Glyph & glyph)
	{
		int const width = static_cast<int>(bitmap.width);
		int const rows = static_cast<int>(bitmap.rows);
		int const pitch = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
		glyph.width = width;
		glyph.rows = rows;
		glyph.coverage.resize(static_cast<size_t>(width) * static_cast<size_t>(rows));
		if (glyph.coverage.empty())
			return;
		int const maximumLevel = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
		for (int row = 0; row < rows; ++row)
		{
			int const storedRow = bitmap.pitch < 0 ? rows - 1 - row : row;
			uint8 const * const source = bitmap.buffer + static_cast<size_t>(storedRow) * static_cast<size_t>(pitch);
			uint8 * const destination = glyph.coverage.data() + static_cast<size_t>(row) * static_cast<size_t>(width);
			if (maximumLevel == 255)
				std::memcpy(destination, source, static_cast<size_t>(width));
			else
				for (int column = 0; column < width; ++column)
					destination[column] = static_cast<uint8>(source[column] * 255 / maximumLevel);
		}
	}
}

using namespace FreeTypeFaceNamespace;

// ======================================================================

FreeTypeLibrary::FreeTypeLibrary() :
	m_library(nullptr)
{
	FT_Error const error = FT_Init_FreeType(&m_library);
	FATAL(error != 0, ("FT_Init_FreeType failed (%d).", error));
}

FreeTypeLibrary::~FreeTypeLibrary()
{
	FT_Done_FreeType(m_library);
}

FT_LibraryRec_ * FreeTypeLibrary::get() const
{
	return m_library;
}

// ======================================================================

FreeTypeFace::FreeTypeFace(FreeTypeLibrary const & library, std::shared_ptr<uint8[]> const & bytes, int32 const length) :
	m_face(nullptr),
	m_bytes(bytes)
{
	FT_Error const error = FT_New_Memory_Face(library.get(), m_bytes.get(), length, 0, &m_face);
	FATAL(error != 0, ("FT_New_Memory_Face failed (%d).", error));
}

FreeTypeFace::~FreeTypeFace()
{
	FT_Done_Face(m_face);
}

void FreeTypeFace::setPixelSize(int const pixelSize)
{
	FT_Error const error = FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(pixelSize));
	FATAL(error != 0, ("FT_Set_Pixel_Sizes failed (%d).", error));
}

int FreeTypeFace::getLineHeight() const
{
	return static_cast<int>(m_face->size->metrics.height / 64);
}

int FreeTypeFace::getBaseline() const
{
	return static_cast<int>((m_face->size->metrics.height + m_face->size->metrics.descender) / 64);
}

uint32 FreeTypeFace::getCharIndex(int const code) const
{
	// A negative code becomes a value no character map holds: the missing glyph.
	return FT_Get_Char_Index(m_face, static_cast<FT_ULong>(static_cast<long>(code)));
}

void FreeTypeFace::renderGlyph(uint32 const glyphIndex, Glyph & glyph) const
{
	FT_Error const error = FT_Load_Glyph(m_face, glyphIndex, FT_LOAD_RENDER);
	FATAL(error != 0, ("FT_Load_Glyph failed (%d).", error));

	FT_GlyphSlot const slot = m_face->glyph;
	glyph.left = slot->bitmap_left;
	glyph.top = slot->bitmap_top;
	glyph.advance = static_cast<int>(slot->advance.x / 64);

	// An empty glyph (a space) may come without any pixel mode.
	if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY || slot->bitmap.width == 0 || slot->bitmap.rows == 0)
	{
		copyRows(slot->bitmap, glyph);
		return;
	}

	// Embedded strikes and other depths: rows of some other width in bytes, made 8-bit first.
	FT_Bitmap converted;
	FT_Bitmap_Init(&converted);
	FT_Error const convertError = FT_Bitmap_Convert(slot->library, &slot->bitmap, &converted, 1);
	if (convertError == 0)
		copyRows(converted, glyph);
	FT_Bitmap_Done(slot->library, &converted);
	FATAL(convertError != 0, ("FT_Bitmap_Convert failed (%d).", convertError));
}

int FreeTypeFace::getKerning(uint32 const leftGlyphIndex, uint32 const rightGlyphIndex) const
{
	FT_Vector kerning;
	FT_Error const error = FT_Get_Kerning(m_face, leftGlyphIndex, rightGlyphIndex, FT_KERNING_DEFAULT, &kerning);
	FATAL(error != 0, ("FT_Get_Kerning failed (%d).", error));
	// An arithmetic shift: rounded down, so that any negative kerning stays at least one pixel.
	return static_cast<int>(kerning.x >> 6);
}

bool FreeTypeFace::hasKerning(uint32 const leftGlyphIndex, uint32 const rightGlyphIndex) const
{
	if (!FT_HAS_KERNING(m_face))
		return false;
	FT_Vector kerning;
	FT_Error const error = FT_Get_Kerning(m_face, leftGlyphIndex, rightGlyphIndex, FT_KERNING_UNSCALED, &kerning);
	FATAL(error != 0, ("FT_Get_Kerning failed (%d).", error));
	return kerning.x != 0;
}
