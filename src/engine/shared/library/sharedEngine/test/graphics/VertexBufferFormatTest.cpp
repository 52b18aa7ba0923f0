/*
 * Checks how VertexBufferFormat lays out vertex components, builds its key and reads its form. A
 * format is made from component flags, a count of texture coordinate sets and one dimension per
 * set. The expected offsets show components packed without gaps in flag order: position,
 * positionW, vector0, vector1, normal, the two colours, extra4 and extra16, followed by the sets.
 * offsetsOf gathers every offset so that one comparison covers a whole layout. The same
 * expectations hold whether a format comes from the constructor or from a form read in either
 * encoding.
 */
#include "shared/graphics/VertexBufferFormat.h"

#include "GraphicsSupportTestKit.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace GraphicsSupportTestKit;

namespace VertexBufferFormatTestNamespace
{
	typedef VertexBufferFormat F;

	// Every offset of a format, in layout order, for one comparison per case.
	std::vector<int> offsetsOf(VertexBufferFormat const & format)
	{
		std::vector<int> offsets{
			format.getPositionOffset(), format.getPositionWOffset(), format.getVector0Offset(), format.getVector1Offset(),
			format.getNormalOffset(), format.getColor0Offset(), format.getColor1Offset(), format.getExtra4Offset(), format.getExtra16Offset()};
		// The loop runs one past the last set. The offset of set
		// cms_maximumNumberOfTextureCoordinateSets is where the sets end, and in every case below
		// it equals the vertex size.
		for (int set = 0; set <= F::cms_maximumNumberOfTextureCoordinateSets; ++set)
			offsets.push_back(format.getTextureCoordinateSetOffset(set));
		return offsets;
	}
}

using namespace VertexBufferFormatTestNamespace;

TEST(VertexBufferFormat, laysOutComponentsWithoutGapsInFlagOrder)
{
	struct Case
	{
		char const * name;
		VertexBufferFormat format;
		std::vector<int> offsets;
		int vertexSize;
		int textureCoordinateSize;
	};
	// The sizes follow from the offsets: position takes 12 bytes, positionW 4, vector0, vector1
	// and normal 12 each, each colour and extra4 4, extra16 16, and each texture coordinate
	// component 2. An absent component gets the offset where it would have started. In the
	// eight-set case, sets of 1, 2, 3, 4, 4, 3, 2 and 1 components take 2, 4, 6, 8, 8, 6, 4 and 2
	// bytes from offset 24. They end at 64, which makes getTextureCoordinateSize 40.
	Case const cases[] = {
		// Position 0, colour 12, set 0 at 16 and 4 bytes long.
		{"position, colour, one 2-D set", F(0x021, 1, 2), {0, 12, 12, 12, 12, 12, 16, 16, 16, 16, 20, 20, 20, 20, 20, 20, 20, 20}, 20, 4},
		{"nothing", F(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
		{"every component", F(0x1ff, 0), {0, 12, 16, 28, 40, 52, 56, 60, 64, 80, 80, 80, 80, 80, 80, 80, 80, 80}, 80, 0},
		// Without a position the colour starts the vertex.
		{"colour alone", F(F::VBF_color0, 0), {0, 0, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 4, 0},
		{"eight sets of 1 to 4", F(F::VBF_position | F::VBF_normal, 8, 1, 2, 3, 4, 4, 3, 2, 1), {0, 12, 12, 12, 12, 24, 24, 24, 24, 24, 26, 30, 36, 44, 52, 58, 62, 64}, 64, 40},
	};
	for (Case const & c : cases)
	{
		EXPECT_EQ(offsetsOf(c.format), c.offsets) << c.name;
		EXPECT_EQ(c.format.getVertexSize(), c.vertexSize) << c.name;
		EXPECT_EQ(c.format.getTextureCoordinateSize(), c.textureCoordinateSize) << c.name;
	}
}

TEST(VertexBufferFormat, theKeyTellsLayoutsApart)
{
	// Flags shifted by 4, the number of sets, then two bits of each dimension less one.
	EXPECT_EQ(F(0x021, 1, 2).getKey(), (((0x021ull << 4) | 1) << 2) | 1);
	// Worked example: 0x021 << 4 is 0x210, or-ing in one set gives 0x211, shifting by 2 gives
	// 0x844, and the dimension 2 less one makes 0x845. Changing a dimension, swapping two
	// dimensions or adding a flag each gives a different key.
	EXPECT_NE(F(0x021, 1, 2).getKey(), F(0x021, 1, 3).getKey());
	EXPECT_NE(F(0x021, 2, 2, 1).getKey(), F(0x021, 2, 1, 2).getKey());
	EXPECT_NE(F(0x021, 0).getKey(), F(0x023, 0).getKey());
	// Dimensions of unused sets are not part of the layout.
	EXPECT_EQ(F(0x021, 1, 2, 4).getKey(), F(0x021, 1, 2).getKey());
	// The fourth value is a dimension for set 1, which is unused. It stays out of the key and is
	// not even kept: it reads back as 0.
	EXPECT_EQ(F(0x021, 1, 2, 4).getTextureCoordinateSetDimension(1), 0);
}

TEST(VertexBufferFormat, aCopyWithoutAFlagLaysItselfOutAgain)
{
	VertexBufferFormat const full(F::VBF_position | F::VBF_normal | F::VBF_color0 | F::VBF_color1 | F::VBF_extra4, 2, 2, 3);
	// The second argument is a flag to drop. The copy works out its layout again rather than
	// keeping the source's offsets.
	VertexBufferFormat const reduced(full, F::VBF_color1);
	EXPECT_EQ(reduced.getFlags(), full.getFlags() & ~uint32(F::VBF_color1));
	EXPECT_EQ(reduced.getColor0Offset(), full.getColor0Offset());
	// Worked example: in the full format position sits at 0, normal at 12, color0 at 24, color1 at
	// 28 and extra4 at 32. Without the 4-byte color1, extra4 moves to 28 and the sets after it
	// also shift by 4, while color0, which comes before color1, stays put.
	EXPECT_EQ(reduced.getExtra4Offset(), full.getExtra4Offset() - 4);
	for (int set = 0; set <= 2; ++set)
		EXPECT_EQ(reduced.getTextureCoordinateSetOffset(set), full.getTextureCoordinateSetOffset(set) - 4) << set;
	EXPECT_EQ(reduced.getVertexSize(), full.getVertexSize() - 4);
	EXPECT_EQ(reduced.getTextureCoordinateSize(), full.getTextureCoordinateSize());
	EXPECT_NE(reduced.getKey(), full.getKey());
	// Removing a flag that is not there changes nothing.
	EXPECT_EQ(VertexBufferFormat(reduced, F::VBF_color1).getKey(), reduced.getKey());
}

TEST(VertexBufferFormat, badDimensionsAreFatal)
{
	ScopedThrowingErrorHandler errors;
	// Dimensions must lie between 1 and 4, and the set count between 0 and 8. Set index 8 has an
	// offset in offsetsOf but no dimension, so asking for its dimension is fatal.
	EXPECT_FATAL(F(0x001, 1, 0), "Invalid texture coordinate dimension ");
	EXPECT_FATAL(F(0x001, 2, 2, 5), "Invalid texture coordinate dimension ");
	EXPECT_FATAL(F(0x001, 9), "Invalid number of texture coordinate sets 9");
	EXPECT_FATAL(F(0x001, 1, 2).getTextureCoordinateSetDimension(8), "out of range");
}

TEST(VertexBufferFormat, readsTheFormInBothEncodings)
{
	// Position, normal and colour0, with sets of 2 and 3.
	DataFileBuilder const tree = makeVertexFormat({1, 0, 0, 0, 1, 1, 0, 0, 0}, 2, {2, 3});
	// The nine bytes given to makeVertexFormat are one flag each, in the flag order above; the set
	// count and the dimensions follow. The expected format is built directly with the same
	// content.
	VertexBufferFormat const expected(F::VBF_position | F::VBF_normal | F::VBF_color0, 2, 2, 3);
	for (auto const & encoding : encodings(tree))
	{
		VertexBufferFormat const format(*open(encoding.second));
		EXPECT_EQ(format.getFlags(), expected.getFlags()) << encoding.first;
		EXPECT_EQ(format.getKey(), expected.getKey()) << encoding.first;
		EXPECT_EQ(offsetsOf(format), offsetsOf(expected)) << encoding.first;
		// 12 bytes for position, 12 for normal, 4 for color0, and 2 × (2 + 3) for the sets add up
		// to 38.
		EXPECT_EQ(format.getVertexSize(), 38) << encoding.first;
	}

	// Any non-zero byte sets its flag; load replaces what the format held.
	VertexBufferFormat loaded(F::VBF_extra16, 1, 4);
	// The previous content, extra16 with one 4-component set, must not survive the load. The 32
	// bytes come only from position, positionW and extra16: 12 + 4 + 16.
	loaded.load(*open(makeVertexFormat({-1, 7, 0, 0, 0, 0, 0, 0, 1}, 0, {}).toIff()));
	EXPECT_EQ(loaded.getFlags(), uint32(F::VBF_position | F::VBF_positionW | F::VBF_extra16));
	EXPECT_EQ(loaded.getNumberOfTextureCoordinateSets(), 0);
	EXPECT_EQ(loaded.getTextureCoordinateSetDimension(0), 0);
	EXPECT_EQ(loaded.getVertexSize(), 32);
}

TEST(VertexBufferFormat, aFormWithMoreThanEightSetsIsAFormatErrorNamingTheFile)
{
	ScopedThrowingErrorHandler errors;
	// Eight is the limit. The last check reads eight one-component sets and gets 12 + 8 × 2 = 28
	// bytes.
	std::vector<int8> const nineDimensions(9, 2);
	// The count byte is signed, so 127 and -1 are tried alongside 9. A count of -1 is rejected
	// like one that is too large, and std::to_string prints its promoted value, "-1".
	for (int8 const count : {int8(9), int8(127), int8(-1)})
	{
		DataFileBuilder const tree = makeVertexFormat({1, 0, 0, 0, 0, 0, 0, 0, 0}, count, nineDimensions);
		for (auto const & encoding : encodings(tree))
		{
			std::string const message = formatErrorOf([&] { VertexBufferFormat(*open(encoding.second, "mesh/wide.msh")); });
			EXPECT_NE(message.find("mesh/wide.msh: " + std::to_string(count) + " texture coordinate sets, at most 8 are supported"), std::string::npos) << encoding.first << ": " << message;
		}
	}
	// Eight are read.
	EXPECT_EQ(VertexBufferFormat(*open(makeVertexFormat({1, 0, 0, 0, 0, 0, 0, 0, 0}, 8, std::vector<int8>(8, 1)).toIff())).getVertexSize(), 28);
}

TEST(VertexBufferFormat, badDimensionsAndVersionsInTheFormAreFatal)
{
	ScopedThrowingErrorHandler errors;
	// Values read from the form go through the same checks as the constructor. Dimensions 0 and 5
	// are fatal, and so is version 0002; the fourth argument to makeVertexFormat sets the version
	// tag.
	EXPECT_FATAL(VertexBufferFormat(*open(makeVertexFormat({1, 0, 0, 0, 0, 0, 0, 0, 0}, 1, {0}).toIff())), "Invalid texture coordinate dimension ");
	EXPECT_FATAL(VertexBufferFormat(*open(makeVertexFormat({1, 0, 0, 0, 0, 0, 0, 0, 0}, 2, {2, 5}).toXml())), "Invalid texture coordinate dimension ");
	EXPECT_FATAL(VertexBufferFormat(*open(makeVertexFormat({1, 0, 0, 0, 0, 0, 0, 0, 0}, 0, {}, "0002").toIff())), "unknown version tag 0002");
}
