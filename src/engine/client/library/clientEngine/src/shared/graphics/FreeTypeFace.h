#ifndef INCLUDED_FreeTypeFace_H
#define INCLUDED_FreeTypeFace_H

#include "shared/core/Types.h"

#include <memory>
#include <utility>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_Bitmap_;

// The font list's one way into FreeType. A TrueType file is outside input, so what comes back
// from FreeType is taken only in a form whose size is known: every glyph is handed on as
// 8-bit coverage rows of exactly its width, top row first, whatever the face's own bitmap was
// (embedded one-bit strikes and rows stored bottom-up are converted here). FreeType's errors
// are fatal reports carrying its error number, as the font list reports them.
class FreeTypeLibrary
{
public:
	FreeTypeLibrary();
	~FreeTypeLibrary();
	FreeTypeLibrary(FreeTypeLibrary const &) = delete;
	FreeTypeLibrary & operator=(FreeTypeLibrary const &) = delete;

	FT_LibraryRec_ * get() const;

private:
	FT_LibraryRec_ * m_library;
};

class FreeTypeFace
{
public:
	// One rendered glyph: width × rows pixels.
	struct Glyph
	{
		int width = 0;
		int rows = 0;
		int left = 0;
		int top = 0;
		// Whole pixels.
		int advance = 0;
	};

	// Face 0 of the file's bytes, which the face keeps for its life.
	FreeTypeFace(FreeTypeLibrary const & library, std::shared_ptr<uint8[]> const & bytes, int32 length);
	~FreeTypeFace();
	FreeTypeFace(FreeTypeFace const &) = delete;
	FreeTypeFace & operator=(FreeTypeFace const &) = delete;

	void setPixelSize(int pixelSize);
	// Of the size set, in whole pixels: the line's height and the baseline's distance from
	// the top of the line.
	int getLineHeight() const;
	int getBaseline() const;

	// The character as a signed value, as the table gives it: bytes from 128 up have no index.
	uint32 getCharIndex(int code) const;
	// Renders the glyph into the given record; its coverage stays with the face until the next
	// glyph is rendered.
	void renderGlyph(uint32 glyphIndex, Glyph & glyph);
	// Appends the coverage of the glyph rendered last: width × rows bytes, rows top to bottom.
	void appendCoverage(std::vector<uint8> & coverage) const;
	// The same of any bitmap of one byte a pixel: row by row at its pitch (a negative pitch
	// stores the bottom row first), levels of fewer than 256 greys stretched to 0..255.
	static void appendCoverage(FT_Bitmap_ const & bitmap, std::vector<uint8> & coverage);
	// The pairs of a list of glyphs that the face kerns, by their places in the list, with
	// their kerning in font units: those whose left glyph is at place i are entries begin[i]
	// up to begin[i + 1], their right places ascending. A pair the face does not kern in its
	// own units kerns by nothing at every pixel size.
	struct KernedPairs
	{
		std::vector<size_t> begin;
		std::vector<size_t> right;
		std::vector<long> amount;
	};
	void findKernedPairs(std::vector<uint32> const & glyphIndices, KernedPairs & pairs) const;
	// A kerning in font units at the size set, in whole pixels rounded down: what FreeType's
	// grid-fitted kerning of the pair gives, shifted right by 6.
	int scaleKerning(long amount) const;

private:
	// Pairs of glyph indices with their kerning in font units.
	struct GlyphPair
	{
		uint32 left;
		uint32 right;
		long amount;
	};
	bool readKerningTablePairs(std::vector<uint32> const & glyphIndices, std::vector<GlyphPair> & pairs) const;

	FT_FaceRec_ * m_face;
	std::shared_ptr<uint8[]> m_bytes;
	int32 m_length;
	// The last glyph's 8-bit coverage: the glyph slot's own bitmap, or its conversion.
	std::unique_ptr<FT_Bitmap_> m_converted;
	FT_Bitmap_ const * m_coverage;
};

#endif
