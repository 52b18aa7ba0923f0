#include "shared/graphics/FreeTypeFace.h"

#include "shared/core/ErrorReporter.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cstring>

namespace FreeTypeFaceNamespace
{
	uint32 readUint16(uint8 const * const bytes)
	{
		return static_cast<uint32>(bytes[0]) << 8 | bytes[1];
	}

	// The kerning table: a header, then subtables, each a header and in format 0 its pairs
	// (left glyph, right glyph, amount).
	size_t const cms_kerningTableHeaderSize = 4;
	size_t const cms_kerningSubtableHeaderSize = 14;
	size_t const cms_kerningPairSize = 6;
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
	m_bytes(bytes),
	m_length(length),
	m_converted(new FT_Bitmap),
	m_coverage(nullptr)
{
	FT_Bitmap_Init(m_converted.get());
	FT_Error const error = FT_New_Memory_Face(library.get(), m_bytes.get(), length, 0, &m_face);
	FATAL(error != 0, ("FT_New_Memory_Face failed (%d).", error));
}

FreeTypeFace::~FreeTypeFace()
{
	if (m_face)
		FT_Bitmap_Done(m_face->glyph->library, m_converted.get());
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

void FreeTypeFace::renderGlyph(uint32 const glyphIndex, Glyph & glyph)
{
	m_coverage = nullptr;
	FT_Error const error = FT_Load_Glyph(m_face, glyphIndex, FT_LOAD_RENDER);
	FATAL(error != 0, ("FT_Load_Glyph failed (%d).", error));

	FT_GlyphSlot const slot = m_face->glyph;
	glyph.left = slot->bitmap_left;
	glyph.top = slot->bitmap_top;
	glyph.advance = static_cast<int>(slot->advance.x / 64);

	// An empty glyph (a space) may come without any pixel mode. Embedded strikes and other
	// depths have rows of some other width in bytes: they are made 8-bit first.
	if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY || slot->bitmap.width == 0 || slot->bitmap.rows == 0)
		m_coverage = &slot->bitmap;
	else
	{
		FT_Error const convertError = FT_Bitmap_Convert(slot->library, &slot->bitmap, m_converted.get(), 1);
		FATAL(convertError != 0, ("FT_Bitmap_Convert failed (%d).", convertError));
		m_coverage = m_converted.get();
	}
	glyph.width = static_cast<int>(m_coverage->width);
	glyph.rows = static_cast<int>(m_coverage->rows);
}

void FreeTypeFace::appendCoverage(std::vector<uint8> & coverage) const
{
	if (m_coverage)
		appendCoverage(*m_coverage, coverage);
}

void FreeTypeFace::appendCoverage(FT_Bitmap const & bitmap, std::vector<uint8> & coverage)
{
	size_t const width = bitmap.width;
	int const rows = static_cast<int>(bitmap.rows);
	size_t const pitch = static_cast<size_t>(bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch);
	size_t const start = coverage.size();
	coverage.resize(start + width * static_cast<size_t>(rows));
	if (coverage.size() == start)
		return;
	int const maximumLevel = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
	for (int row = 0; row < rows; ++row)
	{
		int const storedRow = bitmap.pitch < 0 ? rows - 1 - row : row;
		uint8 const * const source = bitmap.buffer + static_cast<size_t>(storedRow) * pitch;
		uint8 * const destination = coverage.data() + start + static_cast<size_t>(row) * width;
		if (maximumLevel == 255)
			std::memcpy(destination, source, width);
		else
			for (size_t column = 0; column < width; ++column)
				destination[column] = static_cast<uint8>(source[column] * 255 / maximumLevel);
	}
}

void FreeTypeFace::findKernedPairs(std::vector<uint32> const & glyphIndices, KernedPairs & pairs) const
{
	size_t const count = glyphIndices.size();
	pairs.right.clear();
	pairs.amount.clear();
	if (!FT_HAS_KERNING(m_face))
	{
		pairs.begin.assign(count + 1, 0);
		return;
	}

	// The pairs of glyphs that may kern, each asked of FreeType once, however often the list
	// repeats its glyphs; then those that kern.
	std::vector<GlyphPair> kerned;
	if (!readKerningTablePairs(glyphIndices, kerned))
	{
		std::vector<uint32> glyphs(glyphIndices);
		std::sort(glyphs.begin(), glyphs.end());
		glyphs.erase(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());
		kerned.clear();
		for (uint32 const left : glyphs)
			for (uint32 const right : glyphs)
				kerned.push_back(GlyphPair{left, right, 0});
	}
	for (GlyphPair & pair : kerned)
	{
		FT_Vector kerning;
		FT_Error const error = FT_Get_Kerning(m_face, pair.left, pair.right, FT_KERNING_UNSCALED, &kerning);
		FATAL(error != 0, ("FT_Get_Kerning failed (%d).", error));
		pair.amount = kerning.x;
	}
	kerned.erase(std::remove_if(kerned.begin(), kerned.end(), [](GlyphPair const & pair) { return pair.amount == 0; }), kerned.end());

	// The list's places by glyph, for the right side of each pair.
	std::vector<std::pair<uint32, size_t>> places(count);
	for (size_t place = 0; place < count; ++place)
		places[place] = std::make_pair(glyphIndices[place], place);
	std::sort(places.begin(), places.end());

	pairs.begin.clear();
	pairs.begin.reserve(count + 1);
	std::vector<std::pair<size_t, long>> rightPlaces;
	for (size_t place = 0; place < count; ++place)
	{
		pairs.begin.push_back(pairs.right.size());
		rightPlaces.clear();
		uint32 const left = glyphIndices[place];
		std::vector<GlyphPair>::const_iterator pair = std::lower_bound(kerned.cbegin(), kerned.cend(), left, [](GlyphPair const & entry, uint32 const glyph) { return entry.left < glyph; });
		for (; pair != kerned.cend() && pair->left == left; ++pair)
			for (std::vector<std::pair<uint32, size_t>>::const_iterator right = std::lower_bound(places.cbegin(), places.cend(), std::make_pair(pair->right, size_t(0))); right != places.cend() && right->first == pair->right; ++right)
				rightPlaces.emplace_back(right->second, pair->amount);
		std::sort(rightPlaces.begin(), rightPlaces.end());
		for (std::pair<size_t, long> const & right : rightPlaces)
		{
			pairs.right.push_back(right.first);
			pairs.amount.push_back(right.second);
		}
	}
	pairs.begin.push_back(pairs.right.size());
}

int FreeTypeFace::scaleKerning(long const amount) const
{
	// As FreeType fits kerning to the grid: scaled to 26.6 pixels, scaled down further below
	// 25 pixels per em so that it does not grow too large at small sizes, rounded to a pixel.
	FT_Size_Metrics const & metrics = m_face->size->metrics;
	FT_Long scaled = FT_MulFix(amount, metrics.x_scale);
	if (metrics.x_ppem < 25)
		scaled = FT_MulDiv(scaled, metrics.x_ppem, 25);
	// Rounded to whole pixels, then an arithmetic shift: rounded down, so that any negative
	// kerning stays at least one pixel.
	return static_cast<int>((scaled + 32) >> 6);
}

// FreeType kerns only the pairs that the pair lists (format 0) of the face's kerning table
// hold, so those of the given glyphs are all that can kern: sorted, without repeats. A table
// laid out in any other way answers false, and every pair is asked instead.
bool FreeTypeFace::readKerningTablePairs(std::vector<uint32> const & glyphIndices, std::vector<GlyphPair> & pairs) const
{
	if (!FT_IS_SFNT(m_face))
		return false;
	FT_ULong length = 0;
	if (FT_Load_Sfnt_Table(m_face, TTAG_kern, 0, nullptr, &length) != 0 || length < cms_kerningTableHeaderSize || length > static_cast<FT_ULong>(m_length))
		return false;
	std::vector<uint8> table(length);
	if (FT_Load_Sfnt_Table(m_face, TTAG_kern, 0, table.data(), &length) != 0 || readUint16(table.data()) != 0)
		return false;

	// Glyph indices are 16-bit in the table.
	std::vector<bool> listed(65536, false);
	for (uint32 const glyph : glyphIndices)
		if (glyph < listed.size())
			listed[glyph] = true;

	size_t const subtableCount = readUint16(table.data() + 2);
	size_t offset = cms_kerningTableHeaderSize;
	for (size_t subtable = 0; subtable < subtableCount; ++subtable)
	{
		if (offset + cms_kerningSubtableHeaderSize > table.size())
			return false;
		uint8 const * const header = table.data() + offset;
		size_t const pairCount = readUint16(header + 6);
		size_t const size = cms_kerningSubtableHeaderSize + pairCount * cms_kerningPairSize;
		bool const pairList = readUint16(header + 4) >> 8 == 0;
		// The 16-bit length of a large last subtable may have wrapped; FreeType then reads
		// fewer of its pairs, never others.
		bool const lastSubtable = subtable + 1 == subtableCount;
		if (!pairList || offset + size > table.size() || (!lastSubtable && readUint16(header + 2) != size))
			return false;

		for (uint8 const * pair = header + cms_kerningSubtableHeaderSize; pair != header + size; pair += cms_kerningPairSize)
		{
			uint32 const left = readUint16(pair);
			uint32 const right = readUint16(pair + 2);
			if (listed[left] && listed[right])
				pairs.push_back(GlyphPair{left, right, 0});
		}
		offset += size;
	}
	std::sort(pairs.begin(), pairs.end(), [](GlyphPair const & a, GlyphPair const & b) { return a.left != b.left ? a.left < b.left : a.right < b.right; });
	pairs.erase(std::unique(pairs.begin(), pairs.end(), [](GlyphPair const & a, GlyphPair const & b) { return a.left == b.left && a.right == b.right; }), pairs.end());
	return true;
}
