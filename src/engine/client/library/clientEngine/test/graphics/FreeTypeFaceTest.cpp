#include "shared/graphics/FreeTypeFace.h"

#include "starterDataKit/FontKitFiles.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace FreeTypeFaceTestNamespace
{
	std::shared_ptr<uint8[]> copyBytes(std::string const & bytes)
	{
		std::shared_ptr<uint8[]> copy(new uint8[bytes.size()]);
		std::memcpy(copy.get(), bytes.data(), bytes.size());
		return copy;
	}

	void writeUint16(std::string & bytes, size_t const offset, uint32 const value)
	{
		bytes[offset] = static_cast<char>(value >> 8);
		bytes[offset + 1] = static_cast<char>(value);
	}

	uint32 readUint16(std::string const & bytes, size_t const offset)
	{
		return static_cast<uint32>(static_cast<uint8>(bytes[offset])) << 8 | static_cast<uint8>(bytes[offset + 1]);
	}

	// Where the file's table of the given tag begins, from the table directory.
	size_t findTable(std::string const & bytes, char const * const tag)
	{
		size_t const tableCount = readUint16(bytes, 4);
		for (size_t table = 0; table < tableCount; ++table)
		{
			size_t const record = 12 + table * 16;
			if (bytes.compare(record, 4, tag) == 0)
				return static_cast<size_t>(readUint16(bytes, record + 8)) << 16 | readUint16(bytes, record + 10);
		}
		ADD_FAILURE() << "no table " << tag;
		return 0;
	}

	// FreeType on its own on the same bytes, for what the face must agree with.
	class FreeTypeReferenceFace
	{
	public:
		explicit FreeTypeReferenceFace(std::string const & bytes) :
			m_bytes(bytes)
		{
			EXPECT_EQ(0, FT_Init_FreeType(&m_library));
			EXPECT_EQ(0, FT_New_Memory_Face(m_library, reinterpret_cast<FT_Byte const *>(m_bytes.data()), static_cast<FT_Long>(m_bytes.size()), 0, &m_face));
		}

		~FreeTypeReferenceFace()
		{
			FT_Done_Face(m_face);
			FT_Done_FreeType(m_library);
		}

		void setPixelSize(int const pixelSize)
		{
			EXPECT_EQ(0, FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(pixelSize)));
		}

		long kerning(uint32 const left, uint32 const right) const
		{
			FT_Vector amount;
			EXPECT_EQ(0, FT_Get_Kerning(m_face, left, right, FT_KERNING_DEFAULT, &amount));
			return amount.x >> 6;
		}

		FT_Face get() const { return m_face; }

	private:
		std::string const m_bytes;
		FT_Library m_library = nullptr;
		FT_Face m_face = nullptr;
	};

	// The printable characters, one of them again and one byte that no face maps.
	std::string makeCharacters()
	{
		std::string characters;
		for (char character = ' '; character <= '~'; ++character)
			characters += character;
		return characters + "T\xC3";
	}

	// At every size, every pair of the characters' glyphs kerns by what FreeType's own
	// grid-fitted kerning gives, rounded down to whole pixels, and only the kerned pairs are
	// listed. Answers how many pairs kerned at some size.
	int expectKerningAsFreeType(std::string const & bytes, std::vector<int> const & pixelSizes)
	{
		FreeTypeLibrary const library;
		FreeTypeFace face(library, copyBytes(bytes), static_cast<int32>(bytes.size()));
		FreeTypeReferenceFace reference(bytes);

		std::string const characters = makeCharacters();
		std::vector<uint32> glyphs;
		for (char const character : characters)
			glyphs.push_back(face.getCharIndex(static_cast<signed char>(character)));
		EXPECT_EQ(0u, glyphs.back());

		FreeTypeFace::KernedPairs pairs;
		face.findKernedPairs(glyphs, pairs);
		EXPECT_EQ(glyphs.size() + 1, pairs.begin.size());
		EXPECT_EQ(pairs.right.size(), pairs.amount.size());

		int kerned = 0;
		for (int const pixelSize : pixelSizes)
		{
			face.setPixelSize(pixelSize);
			reference.setPixelSize(pixelSize);
			for (size_t left = 0; left < glyphs.size(); ++left)
			{
				size_t entry = pairs.begin[left];
				for (size_t right = 0; right < glyphs.size(); ++right)
				{
					long amount = 0;
					if (entry < pairs.begin[left + 1] && pairs.right[entry] == right)
						amount = face.scaleKerning(pairs.amount[entry++]);
					long const expected = reference.kerning(glyphs[left], glyphs[right]);
					if (expected != amount)
					{
						ADD_FAILURE() << "pair " << characters[left] << characters[right] << " at " << pixelSize << " pixels: " << amount << " instead of " << expected;
						return kerned;
					}
					if (amount != 0)
						++kerned;
				}
				EXPECT_EQ(pairs.begin[left + 1], entry) << "pairs out of order after " << characters[left];
			}
		}
		return kerned;
	}

	std::vector<int> const cms_everySize = [] {
		std::vector<int> sizes;
		for (int size = 1; size <= 48; ++size)
			sizes.push_back(size);
		sizes.insert(sizes.end(), {64, 100, 333});
		return sizes;
	}();
}

using namespace FreeTypeFaceTestNamespace;

TEST(FreeTypeFace, everyPairKernsAsFreeTypeKernsItAtEverySize)
{
	std::string const bytes = FontKitFiles::makeFace();
	ASSERT_FALSE(bytes.empty());
	EXPECT_LT(1000, expectKerningAsFreeType(bytes, cms_everySize));
}

TEST(FreeTypeFace, aKerningTableLaidOutOtherwiseStillKernsAsFreeType)
{
	std::string const original = FontKitFiles::makeFace();
	ASSERT_FALSE(original.empty());
	size_t const table = findTable(original, "kern");
	size_t const subtable = table + 4;
	std::vector<int> const sizes{7, 12, 16, 24, 40};
	// Two glyphs the face does not kern.
	uint32 a = 0;
	uint32 x = 0;
	{
		FreeTypeReferenceFace const reference(original);
		a = FT_Get_Char_Index(reference.get(), 'A');
		x = FT_Get_Char_Index(reference.get(), 'x');
		FT_Vector amount;
		ASSERT_EQ(0, FT_Get_Kerning(reference.get(), a, x, FT_KERNING_UNSCALED, &amount));
		ASSERT_EQ(0, amount.x);
	}

	struct Change
	{
		char const * what;
		std::function<void(std::string &)> change;
		bool kerns;
	};
	Change const changes[] = {
		// FreeType reads past the version.
		{"another version", [table](std::string & bytes) { writeUint16(bytes, table, 1); }, true},
		{"a subtable of another format", [subtable](std::string & bytes) { writeUint16(bytes, subtable + 4, 0x0201); }, false},
		{"a cross-stream subtable", [subtable](std::string & bytes) { writeUint16(bytes, subtable + 4, 0x0005); }, false},
		// The first subtable's length ends it two pairs after its last pair, where the second
		// one lists a pair of its own; the gap looks like an empty subtable to a reader that
		// goes by the pair count instead.
		{"a gap between subtables", [table, subtable, a, x](std::string & bytes) {
			writeUint16(bytes, table + 2, 2);
			writeUint16(bytes, subtable + 2, 14 + 6 * 1002);
			writeUint16(bytes, subtable + 6, 1000);
			uint32 const words[] = {0, 14, 0x0001, 0, 0, 0, 0, 14 + 6, 0x0001, 1, 6, 0, 0, a, x, 0x10000 - 2000};
			for (size_t word = 0; word < std::size(words); ++word)
				writeUint16(bytes, subtable + 14 + 6 * 1000 + 2 * word, words[word]);
		}, true},
		{"a subtable beyond the table", [table](std::string & bytes) { writeUint16(bytes, table + 2, 2); }, true},
		{"more pairs than the table holds", [subtable](std::string & bytes) { writeUint16(bytes, subtable + 6, 0xFFFF); }, true},
		{"a short last subtable", [subtable](std::string & bytes) { writeUint16(bytes, subtable + 2, 14 + 6 * 500); }, true},
	};
	for (Change const & change : changes)
	{
		SCOPED_TRACE(change.what);
		std::string bytes = original;
		change.change(bytes);
		int const kerned = expectKerningAsFreeType(bytes, sizes);
		if (change.kerns)
		{
			EXPECT_LT(0, kerned);
		}
	}
}

TEST(FreeTypeFace, aFaceWithoutKerningListsNoPairs)
{
	std::string bytes = FontKitFiles::makeFace();
	ASSERT_FALSE(bytes.empty());
	// The kerning table renamed: the face no longer has one.
	size_t const tableCount = readUint16(bytes, 4);
	for (size_t table = 0; table < tableCount; ++table)
		if (bytes.compare(12 + table * 16, 4, "kern") == 0)
			bytes.replace(12 + table * 16, 4, "xern");

	FreeTypeLibrary const library;
	FreeTypeFace face(library, copyBytes(bytes), static_cast<int32>(bytes.size()));
	FreeTypeReferenceFace reference(bytes);
	EXPECT_FALSE(FT_HAS_KERNING(reference.get()));
	FreeTypeFace::KernedPairs pairs;
	face.findKernedPairs({face.getCharIndex('A'), face.getCharIndex('V'), face.getCharIndex('T')}, pairs);
	EXPECT_EQ(std::vector<size_t>(4, 0), pairs.begin);
	EXPECT_TRUE(pairs.right.empty());
}

// A face of one 1-bit strike (BDF, 10 pixels): a glyph 10 pixels wide has rows of two bytes
// of eight pixels each, which come out as one byte a pixel, full or empty.
TEST(FreeTypeFace, aOneBitStrikeGivesFullOrEmptyCoverageAPixelARow)
{
	std::string const bdf =
		"STARTFONT 2.1\n"
		"FONT -quillmarch-test-medium-r-normal--10-100-72-72-c-100-iso10646-1\n"
		"SIZE 10 72 72\n"
		"FONTBOUNDINGBOX 10 3 0 0\n"
		"STARTPROPERTIES 5\n"
		"PIXEL_SIZE 10\n"
		"FONT_ASCENT 8\n"
		"FONT_DESCENT 2\n"
		"CHARSET_REGISTRY \"ISO10646\"\n"
		"CHARSET_ENCODING \"1\"\n"
		"ENDPROPERTIES\n"
		"CHARS 1\n"
		"STARTCHAR A\n"
		"ENCODING 65\n"
		"SWIDTH 1000 0\n"
		"DWIDTH 11 0\n"
		"BBX 10 3 0 0\n"
		"BITMAP\n"
		"C040\n"
		"3F00\n"
		"8040\n"
		"ENDCHAR\n"
		"ENDFONT\n";
	FreeTypeLibrary const library;
	FreeTypeFace face(library, copyBytes(bdf), static_cast<int32>(bdf.size()));
	face.setPixelSize(10);
	uint32 const glyphIndex = face.getCharIndex('A');
	ASSERT_NE(0u, glyphIndex);
	FreeTypeFace::Glyph glyph;
	face.renderGlyph(glyphIndex, glyph);
	EXPECT_EQ(10, glyph.width);
	EXPECT_EQ(3, glyph.rows);
	EXPECT_EQ(11, glyph.advance);

	std::vector<uint8> coverage{7};
	face.appendCoverage(coverage);
	uint8 const o = 0;
	uint8 const X = 255;
	EXPECT_EQ(coverage, (std::vector<uint8>{7,
		X, X, o, o, o, o, o, o, o, X,
		o, o, X, X, X, X, X, X, o, o,
		X, o, o, o, o, o, o, o, o, X}));
}

// Rows are copied one by one at the bitmap's pitch: a padded row leaves its padding, and a
// negative pitch stores the bottom row first.
TEST(FreeTypeFace, coverageIsCopiedRowByRowAtThePitchWhicheverWayTheRowsRun)
{
	uint8 bottomUp[] = {4, 0, 2, 99, 1, 3, 4, 99};
	FT_Bitmap bitmap{};
	bitmap.rows = 2;
	bitmap.width = 3;
	bitmap.pitch = -4;
	bitmap.buffer = bottomUp;
	bitmap.num_grays = 5;
	bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
	std::vector<uint8> coverage{7};
	FreeTypeFace::appendCoverage(bitmap, coverage);
	EXPECT_EQ(coverage, (std::vector<uint8>{7, 63, 191, 255, 255, 0, 127}));

	uint8 topDown[] = {10, 20, 30, 99, 40, 50, 60, 99};
	bitmap.pitch = 4;
	bitmap.buffer = topDown;
	bitmap.num_grays = 256;
	coverage.clear();
	FreeTypeFace::appendCoverage(bitmap, coverage);
	EXPECT_EQ(coverage, (std::vector<uint8>{10, 20, 30, 40, 50, 60}));
}
