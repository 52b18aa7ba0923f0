/*
 * Tests of VertexBufferWriteStream, a cursor that writes vertex components into a caller's byte
 * range at the offsets a VertexBufferFormat gives and checks, when it is destroyed, how much was
 * written. Each test builds a GuardedVertices (the range plus four 0xee bytes after it), opens
 * streams over it, writes with fill or the setters, and then reads the bytes back through the
 * format's offsets. Error cases run under a ScopedThrowingErrorHandler, and EXPECT_FATAL matches
 * the fatal's message. The bulk paths (write, writeTransformed, writeTexturedVertices) are checked
 * byte for byte against the same work done step by step.
 */
#include "shared/graphics/SystemVertexBuffer.h"
#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/math/Rectangle2d.h"
#include "shared/math/Transform.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace VertexBufferWriteStreamTestScope
{

namespace VertexBufferWriteStreamTestNamespace
{
	typedef VertexBufferFormat F;

	// Position 0, colour 12, set 0 at 16: 20 bytes a vertex.
	VertexBufferFormat const cms_format(F::VBF_position | F::VBF_color0, 1, 2);

	// Room for the stream's vertices and four bytes behind them that no write may reach.
	struct GuardedVertices
	{
		// Every byte starts as 0xee, so any byte no write reached, in the range or behind it, can
		// be recognised afterwards.
		GuardedVertices(VertexBufferFormat const & format, int const count) :
			format(format),
			length(format.getVertexSize() * count),
			bytes(static_cast<size_t>(length) + 4, 0xee)
		{
		}

		// The stream covers only the vertices, not the guard bytes. Each call starts a fresh
		// stream at vertex 0 over the same bytes, so a later stream overwrites or modifies what an
		// earlier one left.
		VertexBufferWriteStream stream() { return VertexBufferWriteStream(format, bytes.data(), length); }
		// Only the first and last of the four guard bytes are checked.
		bool guardsIntact() const { return bytes[static_cast<size_t>(length)] == 0xee && bytes[static_cast<size_t>(length) + 3] == 0xee; }

		// Address is vertex × vertex size + component offset; with cms_format, vertex 1's colour
		// is at 20 + 12 = 32.
		uint8 const * at(int const vertex, int const offset) const { return bytes.data() + vertex * format.getVertexSize() + offset; }

		Vector position(int const vertex) const
		{
			float values[3];
			// memcpy rather than a float pointer cast, so the read does not depend on the byte
			// buffer's alignment.
			memcpy(values, at(vertex, format.getPositionOffset()), sizeof(values));
			return Vector(values[0], values[1], values[2]);
		}

		std::vector<int> color(int const vertex) const
		{
			uint8 const * const color = at(vertex, format.getColor0Offset());
			// The four colour bytes in memory order, which the tests show to be R, G, B, A.
			return {color[0], color[1], color[2], color[3]};
		}

		std::vector<int> coordinates(int const vertex, int const set, int const count) const
		{
			std::vector<int16> values(static_cast<size_t>(count));
			// Coordinates are stored as int16 fixed point; the tests show 4096 per unit, so 0.5
			// reads back as 2048.
			memcpy(values.data(), at(vertex, format.getTextureCoordinateSetOffset(set)), values.size() * sizeof(int16));
			return std::vector<int>(values.begin(), values.end());
		}

		VertexBufferFormat format;
		int length;
		std::vector<uint8> bytes;
	};

	// Vertices at the positions, each with the colour and the coordinates.
	void fill(VertexBufferWriteStream & stream, std::vector<Vector> const & positions, PackedArgb const color, float const u, float const v)
	{
		// Each vertex gets a position, colour 0 and two coordinates in set 0, then advance; the
		// format must have all of these, as cms_format does.
		for (Vector const & position : positions)
		{
			stream.setPosition(position);
			stream.setColor(color);
			stream.setTextureCoordinates(0, u, v);
			stream.advance();
		}
	}
}

using namespace VertexBufferWriteStreamTestNamespace;

TEST(VertexBufferWriteStream, writesEachComponentAtItsOffset)
{
	// Every component flag and four coordinate sets of one, two, three and four coordinates.
	VertexBufferFormat const every(F::VBF_position | F::VBF_positionW | F::VBF_vector0 | F::VBF_vector1 | F::VBF_normal | F::VBF_color0 | F::VBF_color1, 4, 1, 2, 3, 4);
	GuardedVertices room(every, 1);
	{
		VertexBufferWriteStream stream = room.stream();
		stream.setPosition(Vector(1.0f, 2.0f, 3.0f));
		stream.setPositionW(4.0f);
		stream.setVector0(Vector(5.0f, 6.0f, 7.0f));
		stream.setVector1(Vector(8.0f, 9.0f, 10.0f));
		stream.setNormal(Vector(0.0f, 1.0f, 0.0f));
		// Read back as R 0xff, G 0x40, B 0x10, A 0x80: the top byte of the packed value is alpha.
		stream.setColor(PackedArgb(0x80ff4010u));
		// Same layout: 0x01020304 reads back as 2, 3, 4, 1.
		stream.setColor1(PackedArgb(0x01020304u));
		stream.setTextureCoordinates(0, 0.5f);
		stream.setTextureCoordinates(1, 1.0f, -1.25f);
		// Truncated toward zero; beyond the 16-bit range held at its ends.
		stream.setTextureCoordinates(2, 0.0001f, -0.0003f, 9.0f);
		// 7.9998 × 4096 ≈ 32767.2 gives 32767, -8.5 × 4096 = -34816 is held at -32768, 0.25 gives
		// 1024 and -0.0 gives 0.
		stream.setTextureCoordinates(3, 7.9998f, -8.5f, 0.25f, -0.0f);
		stream.advance();
	}
	EXPECT_EQ(room.position(0), Vector(1.0f, 2.0f, 3.0f));
	float w = 0.0f;
	memcpy(&w, room.at(0, every.getPositionWOffset()), sizeof(w));
	EXPECT_EQ(w, 4.0f);
	// Only z of vector 1 and y of the normal are compared.
	float vector1[3];
	memcpy(vector1, room.at(0, every.getVector1Offset()), sizeof(vector1));
	EXPECT_EQ(vector1[2], 10.0f);
	float normal[3];
	memcpy(normal, room.at(0, every.getNormalOffset()), sizeof(normal));
	EXPECT_EQ(normal[1], 1.0f);
	// Bytes R, G, B, A.
	EXPECT_EQ(room.color(0), (std::vector<int>{0xff, 0x40, 0x10, 0x80}));
	uint8 const * const color1 = room.at(0, every.getColor1Offset());
	EXPECT_EQ((std::vector<int>{color1[0], color1[1], color1[2], color1[3]}), (std::vector<int>{2, 3, 4, 1}));
	// 0.5 × 4096 = 2048.
	EXPECT_EQ(room.coordinates(0, 0, 1), (std::vector<int>{2048}));
	// 1 × 4096 = 4096 and -1.25 × 4096 = -5120.
	EXPECT_EQ(room.coordinates(0, 1, 2), (std::vector<int>{4096, -5120}));
	// 0.0001 × 4096 ≈ 0.41 gives 0, -0.0003 × 4096 ≈ -1.23 gives -1, and 9 × 4096 = 36864 is held
	// at 32767.
	EXPECT_EQ(room.coordinates(0, 2, 3), (std::vector<int>{0, -1, 32767}));
	EXPECT_EQ(room.coordinates(0, 3, 4), (std::vector<int>{32767, -32768, 1024, 0}));
	EXPECT_TRUE(room.guardsIntact());
}

TEST(VertexBufferWriteStream, aStreamMustBeLeftUntouchedOrFull)
{
	ScopedThrowingErrorHandler errors;
	GuardedVertices room(cms_format, 2);
	{
		// A stream destroyed with nothing written raises no fatal.
		VertexBufferWriteStream untouched = room.stream();
	}
	// One vertex of two is written, so the destructor reports too little.
	EXPECT_FATAL({
		VertexBufferWriteStream half = room.stream();
		fill(half, {Vector()}, PackedArgb::white, 0.0f, 0.0f);
	}, "~VertexBufferWriteStream: Not enough data written.");
	{
		// Both vertices written: no fatal.
		VertexBufferWriteStream full = room.stream();
		fill(full, {Vector(), Vector()}, PackedArgb::white, 0.0f, 0.0f);
	}
	// Exactly one fatal so far shows that neither the untouched stream nor the full one raised
	// any.
	EXPECT_EQ(errors->fatals.size(), 1u);
	// A stream of no bytes is refused when it is built.
	EXPECT_FATAL(VertexBufferWriteStream(cms_format, room.bytes.data(), 0), "VertexBufferWriteStream: cannot create zero-length stream");
}

TEST(VertexBufferWriteStream, aWritePastTheEndIsRefusedBeforeItHappens)
{
	ScopedThrowingErrorHandler errors;
	struct Case
	{
		char const * name;
		void (*write)(VertexBufferWriteStream & stream);
	};
	// Every case except the four-coordinate one first fills the room's only vertex and then writes
	// again; the four-coordinate one writes set 0 at offset 16 and reaches 16 + 4 × 2 = 24, past
	// the 20-byte vertex.
	Case const cases[] = {
		{"position", [](VertexBufferWriteStream & stream) { stream.setPosition(Vector(1.0f, 1.0f, 1.0f)); }},
		{"colour", [](VertexBufferWriteStream & stream) { stream.setColor(PackedArgb::red); }},
		{"coordinates", [](VertexBufferWriteStream & stream) { stream.setTextureCoordinates(0, 1.0f, 1.0f); }},
		// Set 0 has two coordinates; four run past the vertex and, at the last one, the end.
		{"four coordinates", [](VertexBufferWriteStream & stream) { stream.setTextureCoordinates(0, 1.0f, 1.0f, 1.0f, 1.0f); }},
		{"advance", [](VertexBufferWriteStream & stream) { stream.advance(); }},
	};
	for (Case const & c : cases)
	{
		// A fresh room for each case, so each guard check belongs to its own case.
		GuardedVertices room(cms_format, 1);
		EXPECT_FATAL({
			VertexBufferWriteStream stream = room.stream();
			if (std::string(c.name) == "four coordinates")
				c.write(stream);
			else
			{
				fill(stream, {Vector()}, PackedArgb::white, 0.0f, 0.0f);
				c.write(stream);
			}
		}, "~VertexBufferWriteStream: Too much data written.");
		// The write was stopped before reaching the guard bytes, though the fatal is reported by
		// the destructor.
		EXPECT_TRUE(room.guardsIntact()) << c.name;
	}

	// A system buffer's bytes that do not fit are refused whole.
	SystemVertexBuffer source;
	{
		// lock gives a stream over the system buffer's own storage for two vertices; closing the
		// scope ends it full.
		VertexBufferWriteStream stream = source.lock(cms_format, 2);
		fill(stream, {Vector(), Vector()}, PackedArgb::white, 0.0f, 0.0f);
	}
	GuardedVertices room(cms_format, 1);
	// Two vertices into a room of one.
	EXPECT_FATAL({
		VertexBufferWriteStream stream = room.stream();
		stream.write(source);
	}, "~VertexBufferWriteStream: Too much data written.");
	// Byte 0 is still 0xee: not even the part that would fit was copied.
	EXPECT_EQ(room.bytes[0], 0xee);
	EXPECT_TRUE(room.guardsIntact());
}

TEST(VertexBufferWriteStream, copiesASystemBufferAndTransformsPositionsToTheEnd)
{
	SystemVertexBuffer source;
	{
		VertexBufferWriteStream stream = source.lock(cms_format, 2);
		fill(stream, {Vector(1.0f, 0.0f, 0.0f), Vector(0.0f, 2.0f, 0.0f)}, PackedArgb::green, 0.5f, 0.5f);
	}
	// One red vertex, then the two copied from the source.
	GuardedVertices room(cms_format, 3);
	{
		VertexBufferWriteStream stream = room.stream();
		fill(stream, {Vector(9.0f, 9.0f, 9.0f)}, PackedArgb::red, 0.0f, 0.0f);
		stream.write(source);
	}
	// The copy starts at the stream's current vertex, so source vertex 1 lands at vertex 2.
	EXPECT_EQ(room.position(2), Vector(0.0f, 2.0f, 0.0f));
	// Green reads as R 0, G 255, B 0, A 255.
	EXPECT_EQ(room.color(1), (std::vector<int>{0, 255, 0, 255}));

	{
		// A new stream rewrites vertex 0 and stands at vertex 1; the transform then covers
		// vertices 1 and 2.
		VertexBufferWriteStream stream = room.stream();
		fill(stream, {Vector(9.0f, 9.0f, 9.0f)}, PackedArgb::red, 0.0f, 0.0f);
		// From the current vertex on: the first stays where it was written.
		stream.transformPositions(Transform(Vector(10.0f, 0.0f, 0.0f)));
	}
	EXPECT_EQ(room.position(0), Vector(9.0f, 9.0f, 9.0f));
	// The move is 10 along x: (1, 0, 0) becomes (11, 0, 0) and (0, 2, 0) becomes (10, 2, 0).
	EXPECT_EQ(room.position(1), Vector(11.0f, 0.0f, 0.0f));
	EXPECT_EQ(room.position(2), Vector(10.0f, 2.0f, 0.0f));
	EXPECT_TRUE(room.guardsIntact());
}

TEST(VertexBufferWriteStream, aTransformedWriteIsTheWriteAndTheTransformInOne)
{
	// Enough vertices for several of the blocks the copy works in, and a turn with a move.
	int const count = 700;
	std::vector<Vector> positions;
	for (int i = 0; i < count; ++i)
		positions.push_back(Vector(static_cast<float>(i) * 0.25f, static_cast<float>(i % 7) - 3.0f, 1.0f / static_cast<float>(i + 1)));
	SystemVertexBuffer source;
	{
		VertexBufferWriteStream stream = source.lock(cms_format, count);
		// PackedArgb here takes alpha first, so (10, 20, 30, 40) reads back as R 20, G 30, B 40, A
		// 10.
		fill(stream, positions, PackedArgb(10, 20, 30, 40), 0.25f, 0.75f);
	}
	Transform transform(Vector(1.0f, -2.0f, 3.0f));
	transform.yaw_l(0.7f);
	transform.pitch_l(-0.3f);

	// Both rooms hold the same red vertex first, so the copied vertices start one vertex in.
	GuardedVertices expected(cms_format, count + 1);
	GuardedVertices written(cms_format, count + 1);
	{
		VertexBufferWriteStream stream = expected.stream();
		fill(stream, {Vector(5.0f, 5.0f, 5.0f)}, PackedArgb::red, 0.0f, 0.0f);
		// split hands out a stream over the next count vertices from where this one stands, and
		// this one moves past them.
		VertexBufferWriteStream rest = stream.split(count);
		rest.write(source);
		// rewind returns to the start of the split stream, so the transform covers every copied
		// vertex rather than none.
		rest.rewind();
		rest.transformPositions(transform);
	}
	{
		VertexBufferWriteStream stream = written.stream();
		fill(stream, {Vector(5.0f, 5.0f, 5.0f)}, PackedArgb::red, 0.0f, 0.0f);
		VertexBufferWriteStream rest = stream.split(count);
		rest.writeTransformed(source, transform);
	}
	// The whole byte arrays, guard bytes included, must match.
	EXPECT_EQ(written.bytes, expected.bytes);
	EXPECT_EQ(written.position(0), Vector(5.0f, 5.0f, 5.0f));
	// Exact float equality: the combined write must compute each position the same way the
	// transform does.
	EXPECT_EQ(written.position(count), transform.rotateTranslate_l2p(positions.back()));
	EXPECT_EQ(written.color(count), (std::vector<int>{20, 30, 40, 10}));
	EXPECT_TRUE(written.guardsIntact());

	// A buffer larger than the stream is refused before anything is written.
	ScopedThrowingErrorHandler errors;
	// Two vertices against a source of 700.
	GuardedVertices small(cms_format, 2);
	EXPECT_FATAL({
		VertexBufferWriteStream stream = small.stream();
		stream.writeTransformed(source, transform);
	}, "~VertexBufferWriteStream: Too much data written.");
	// Byte 0 is still 0xee: nothing was copied before the refusal.
	EXPECT_EQ(small.bytes[0], 0xee);
	EXPECT_TRUE(small.guardsIntact());
}

TEST(VertexBufferWriteStream, transformedPositionsAreThoseOfTheTransformVertexByVertex)
{
	// Layouts with nothing after the position, exactly four bytes, and an odd size; counts
	// on both sides of the groups the positions are worked in and of the copy's blocks.
	VertexBufferFormat const formats[] = {
		VertexBufferFormat(F::VBF_position),
		VertexBufferFormat(F::VBF_position | F::VBF_color0),
		cms_format,
		VertexBufferFormat(F::VBF_position | F::VBF_normal | F::VBF_color0, 2, 2, 3),
	};
	// Counts on both sides of groups of four and of the copy's blocks, as the comment above says.
	int const counts[] = {1, 3, 4, 7, 8, 13, 205, 700};
	Transform transform(Vector(1.5f, -2.0f, 300.0f));
	transform.yaw_l(0.7f);
	transform.pitch_l(-0.3f);
	transform.roll_l(2.1f);

	for (VertexBufferFormat const & format : formats)
		for (int const count : counts)
		{
			// Every third colour's bytes read as a float are a signalling not-a-number, which
			// only a bit-for-bit copy keeps.
			std::vector<Vector> positions;
			SystemVertexBuffer source;
			{
				VertexBufferWriteStream stream = source.lock(format, count);
				for (int i = 0; i < count; ++i)
				{
					// Positions vary in all three axes, including large negative z.
					Vector const position(static_cast<float>(i) * 0.37f - 40.0f, 1.0f / static_cast<float>(i + 1), static_cast<float>(i % 11) * -1000.5f);
					positions.push_back(position);
					stream.setPosition(position);
					if (format.hasFlags(F::VBF_normal))
						stream.setNormal(Vector(0.0f, static_cast<float>(i), -1.0f));
					if (format.hasFlags(F::VBF_color0))
						stream.setColor(i % 3 == 0 ? PackedArgb(0x7f, 0x01, 0x00, 0x80) : PackedArgb(static_cast<uint32>(i) * 2654435761u));
					// Only the last format has more than one set, and only it gets coordinates.
					if (format.getNumberOfTextureCoordinateSets() > 1)
					{
						stream.setTextureCoordinates(0, 0.25f, static_cast<float>(i % 5));
						stream.setTextureCoordinates(1, -0.5f, 0.125f, static_cast<float>(i % 3));
					}
					stream.advance();
				}
			}
			// The source's bytes with each position replaced, one vertex at a time.
			int const stride = format.getVertexSize();
			// Expected starts as the source's exact bytes, colours and coordinates included.
			std::vector<uint8> expected(static_cast<uint8 const *>(source.getData()), static_cast<uint8 const *>(source.getData()) + source.getDataSize());
			for (int i = 0; i < count; ++i)
			{
				Vector const moved = transform.rotateTranslate_l2p(positions[static_cast<size_t>(i)]);
				float const values[3] = {moved.x, moved.y, moved.z};
				// Only the position's twelve bytes are replaced; everything else must come through
				// the copy unchanged.
				memcpy(expected.data() + i * stride + format.getPositionOffset(), values, sizeof(values));
			}

			// Behind a vertex of their own, so the positions start part-way into the buffer.
			GuardedVertices transformed(format, count + 1);
			GuardedVertices writtenThenTransformed(format, count + 1);
			{
				VertexBufferWriteStream stream = transformed.stream();
				// The one-vertex stream is dropped unwritten, which is allowed, and leaves vertex
				// 0 as 0xee.
				stream.split(1);
				VertexBufferWriteStream rest = stream.split(count);
				rest.writeTransformed(source, transform);
			}
			{
				VertexBufferWriteStream stream = writtenThenTransformed.stream();
				stream.split(1);
				VertexBufferWriteStream rest = stream.split(count);
				rest.write(source);
				rest.rewind();
				rest.transformPositions(transform);
			}
			for (GuardedVertices const * room : {&transformed, &writtenThenTransformed})
			{
				// The bytes from the second vertex to the end of the range are compared with the
				// expected buffer.
				std::vector<uint8> const written(room->bytes.begin() + stride, room->bytes.begin() + room->length);
				EXPECT_EQ(written, expected) << "vertex size " << stride << ", " << count << " vertices";
				// The skipped first vertex must be untouched.
				EXPECT_TRUE(std::all_of(room->bytes.begin(), room->bytes.begin() + stride, [](uint8 const byte) { return byte == 0xee; }));
				EXPECT_TRUE(room->guardsIntact());
			}
		}
}

TEST(VertexBufferWriteStream, fadeColorsScalesNearColoursAndBlendsTheBandBack)
{
	GuardedVertices room(cms_format, 4);
	{
		VertexBufferWriteStream stream = room.stream();
		// PackedArgb(255, 200, 100, 40) reads back as R 200, G 100, B 40, A 255.
		fill(stream, {Vector(-1.0f, 0.0f, 0.0f), Vector(0.0f, 0.0f, 0.0f), Vector(2.0f, 0.0f, 0.0f), Vector(1.0f, 0.0f, 0.0f)}, PackedArgb(255, 200, 100, 40), 0.0f, 0.0f);
	}
	{
		VertexBufferWriteStream stream = room.stream();
		// Advancing without writing skips vertex 0, so the fade starts at vertex 1.
		stream.advance();
		// Moved by one along x: distances squared 1, 9 and 4 from the point, against a radius
		// of 1 and a band of 2 (1 < d² <= 1 + 4 blends by (d² - 1) / 4).
		stream.fadeColors(Transform(Vector(1.0f, 0.0f, 0.0f)), Vector(), 0.5f, 1.0f, 2.0f);
	}
	// The vertex before the current one is left alone.
	EXPECT_EQ(room.position(0), Vector(-1.0f, 0.0f, 0.0f));
	EXPECT_EQ(room.color(0), (std::vector<int>{200, 100, 40, 255}));
	// Within the radius: scaled by the factor, truncated.
	EXPECT_EQ(room.position(1), Vector(1.0f, 0.0f, 0.0f));
	// Distance squared 1 is within radius 1: 200 × 0.5 = 100, 100 → 50, 40 → 20, 255 → 127.5,
	// truncated to 127.
	EXPECT_EQ(room.color(1), (std::vector<int>{100, 50, 20, 127}));
	// Beyond the band: kept.
	EXPECT_EQ(room.color(2), (std::vector<int>{200, 100, 40, 255}));
	// In the band at three quarters of the way back: scaled + (colour - scaled) × 0.75.
	EXPECT_EQ(room.position(3), Vector(2.0f, 0.0f, 0.0f));
	// Distance squared 4 blends by (4 − 1) / 4 = 0.75: 100 + 100 × 0.75 = 175, 50 + 50 × 0.75 =
	// 87.5 → 87, 20 + 20 × 0.75 = 35, 127 + 128 × 0.75 = 223.
	EXPECT_EQ(room.color(3), (std::vector<int>{175, 87, 35, 223}));
}

TEST(VertexBufferWriteStream, modulatesColoursAndMapsSetZeroIntoTheRectangle)
{
	GuardedVertices room(cms_format, 2);
	{
		VertexBufferWriteStream stream = room.stream();
		// Bytes R 255, G 255, B 0, A 255, with u 0.5 and v 1.
		fill(stream, {Vector(), Vector()}, PackedArgb(255, 255, 255, 0), 0.5f, 1.0f);
	}
	{
		VertexBufferWriteStream stream = room.stream();
		// Per channel: R 255 × 255, G 255 × 0, B 0 × 255, A 255 × 0, giving 255, 0, 0, 0.
		stream.modulateColorsAndMapTextureCoordinates(PackedArgb(0, 255, 0, 255), Rectangle2d(0.25f, 0.5f, 0.75f, 1.0f));
	}
	for (int vertex = 0; vertex < 2; ++vertex)
	{
		EXPECT_EQ(room.color(vertex), (std::vector<int>{255, 0, 0, 0})) << vertex;
		// (0.25 + 0.5 × 0.5, 0.5 + 1 × 0.5) in 4096ths.
		EXPECT_EQ(room.coordinates(vertex, 0, 2), (std::vector<int>{2048, 4096})) << vertex;
	}

	{
		VertexBufferWriteStream stream = room.stream();
		fill(stream, {Vector(), Vector()}, PackedArgb(255, 255, 128, 51), 0.0f, 0.0f);
	}
	{
		VertexBufferWriteStream stream = room.stream();
		// G 128 × 128 / 255 ≈ 64, B 51 × 255 / 255 = 51 and A 255 × 128 / 255 ≈ 128; the margin of
		// one allows rounding either way.
		stream.modulateColorsAndMapTextureCoordinates(PackedArgb(128, 255, 128, 255), Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f));
	}
	std::vector<int> const halves = room.color(1);
	EXPECT_EQ(halves[0], 255);
	EXPECT_NEAR(halves[1], 64, 1);
	EXPECT_NEAR(halves[2], 51, 1);
	EXPECT_NEAR(halves[3], 128, 1);
}

TEST(VertexBufferWriteStream, modulatingTouchesOnlyTheColourAndCoordinatesTheFormatHas)
{
	// Without a colour the coordinates stay where they are; without set 0 nothing is written
	// past the colour, not even at the last vertex.
	VertexBufferFormat const coordinatesOnly(F::VBF_position, 1, 2);
	GuardedVertices noColor(coordinatesOnly, 2);
	{
		VertexBufferWriteStream stream = noColor.stream();
		for (int vertex = 0; vertex < 2; ++vertex)
		{
			stream.setPosition(Vector(1.0f, 2.0f, 3.0f));
			stream.setTextureCoordinates(0, 0.25f, 0.5f);
			stream.advance();
		}
	}
	{
		VertexBufferWriteStream stream = noColor.stream();
		stream.modulateColorsAndMapTextureCoordinates(PackedArgb(0, 0, 0, 0), Rectangle2d(1.0f, 0.0f, 0.0f, 1.0f));
	}
	for (int vertex = 0; vertex < 2; ++vertex)
	{
		EXPECT_EQ(noColor.position(vertex), Vector(1.0f, 2.0f, 3.0f)) << vertex;
		// The rectangle runs from u 1 to 0: 1 + 0.25 × (0 − 1) = 0.75 → 3072, and v 0 + 0.5 × 1 =
		// 0.5 → 2048.
		EXPECT_EQ(noColor.coordinates(vertex, 0, 2), (std::vector<int>{3072, 2048})) << vertex;
	}
	EXPECT_TRUE(noColor.guardsIntact());

	VertexBufferFormat const colorOnly(F::VBF_position | F::VBF_color0);
	GuardedVertices noSet(colorOnly, 2);
	{
		VertexBufferWriteStream stream = noSet.stream();
		for (int vertex = 0; vertex < 2; ++vertex)
		{
			stream.setPosition(Vector(4.0f, 5.0f, 6.0f));
			stream.setColor(PackedArgb(0x80, 0xff, 0x80, 0x40));
			stream.advance();
		}
	}
	{
		VertexBufferWriteStream stream = noSet.stream();
		stream.modulateColorsAndMapTextureCoordinates(PackedArgb(0xff, 0x00, 0xff, 0x00), Rectangle2d(1.0f, 0.0f, 0.0f, 1.0f));
	}
	for (int vertex = 0; vertex < 2; ++vertex)
	{
		EXPECT_EQ(noSet.position(vertex), Vector(4.0f, 5.0f, 6.0f)) << vertex;
		// R 0xff × 0, G 0x80 × 0xff, B 0x40 × 0, A 0x80 × 0xff, giving 0, 128, 0, 128.
		EXPECT_EQ(noSet.color(vertex), (std::vector<int>{0, 128, 0, 128})) << vertex;
	}
	EXPECT_TRUE(noSet.guardsIntact());

	// A set of one coordinate: its u is mapped, and nothing past it is written.
	VertexBufferFormat const oneCoordinate(F::VBF_position, 1, 1);
	GuardedVertices single(oneCoordinate, 2);
	{
		VertexBufferWriteStream stream = single.stream();
		for (int vertex = 0; vertex < 2; ++vertex)
		{
			stream.setPosition(Vector(7.0f, 8.0f, 9.0f));
			stream.setTextureCoordinates(0, 0.5f);
			stream.advance();
		}
	}
	{
		VertexBufferWriteStream stream = single.stream();
		stream.modulateColorsAndMapTextureCoordinates(PackedArgb(0, 0, 0, 0), Rectangle2d(0.25f, 0.0f, 0.75f, 1.0f));
	}
	for (int vertex = 0; vertex < 2; ++vertex)
	{
		EXPECT_EQ(single.position(vertex), Vector(7.0f, 8.0f, 9.0f)) << vertex;
		// 0.25 + 0.5 × 0.5 in 4096ths.
		EXPECT_EQ(single.coordinates(vertex, 0, 1), (std::vector<int>{2048})) << vertex;
	}
	EXPECT_TRUE(single.guardsIntact());
}

TEST(VertexBufferWriteStream, setAllColorsColoursEveryVertexAndLeavesTheStreamWhereItWas)
{
	GuardedVertices room(cms_format, 2);
	{
		VertexBufferWriteStream stream = room.stream();
		// Colours every vertex without moving the stream off vertex 0.
		stream.setAllColors(PackedArgb::blue);
		// Still at the first vertex: the stream is filled as usual.
		stream.setPosition(Vector(1.0f, 2.0f, 3.0f));
		stream.advance();
		// The second vertex gets no position of its own, but advancing over it completes the
		// stream without a fatal.
		stream.advance();
	}
	EXPECT_EQ(room.position(0), Vector(1.0f, 2.0f, 3.0f));
	EXPECT_EQ(room.color(0), (std::vector<int>{0, 0, 255, 255}));
	EXPECT_EQ(room.color(1), (std::vector<int>{0, 0, 255, 255}));
	EXPECT_TRUE(room.guardsIntact());
}

TEST(VertexBufferWriteStream, texturedVerticesMatchTheSettersAndAreRefusedWholePastTheEnd)
{
	ScopedThrowingErrorHandler errors;
	std::vector<VertexBufferWriteStream::TexturedVertex> const vertices = {
		{Vector(1.0f, 2.0f, 3.0f), PackedArgb(0x80ff4010u), 0.5f, -1.25f},
		{Vector(-4.0f, 0.5f, 0.0f), PackedArgb(0x01020304u), 7.9998f, -8.5f},
		{Vector(0.0f, 0.0f, 9.0f), PackedArgb::white, 0.0001f, 1.0f}};
	int const count = static_cast<int>(vertices.size());
	// Gives writeTexturedVertices the vertex for each index from 0 to count − 1.
	auto const vertexAt = [&vertices](int const index) { return vertices[static_cast<size_t>(index)]; };

	// One vertex more than the three written, so the stream goes on where they end.
	GuardedVertices bulk(cms_format, count + 1);
	GuardedVertices oneByOne(cms_format, count + 1);
	{
		VertexBufferWriteStream stream = bulk.stream();
		// After the bulk write, the stream stands at vertex 3, where fill writes the last vertex.
		stream.writeTexturedVertices(count, vertexAt);
		fill(stream, {Vector(5.0f, 5.0f, 5.0f)}, PackedArgb::red, 0.25f, 0.25f);
	}
	{
		VertexBufferWriteStream stream = oneByOne.stream();
		for (VertexBufferWriteStream::TexturedVertex const & vertex : vertices)
			fill(stream, {vertex.position}, vertex.color, vertex.u, vertex.v);
		fill(stream, {Vector(5.0f, 5.0f, 5.0f)}, PackedArgb::red, 0.25f, 0.25f);
	}
	EXPECT_EQ(bulk.bytes, oneByOne.bytes);
	EXPECT_EQ(bulk.color(0), (std::vector<int>{0xff, 0x40, 0x10, 0x80}));
	// 7.9998 × 4096 is held at 32767, and -8.5 × 4096 at -32768.
	EXPECT_EQ(bulk.coordinates(1, 0, 2), (std::vector<int>{32767, -32768}));

	// More vertices than the room holds: nothing is written, and the refusal is fatal.
	GuardedVertices small(cms_format, count - 1);
	EXPECT_FATAL({
		VertexBufferWriteStream stream = small.stream();
		stream.writeTexturedVertices(count, vertexAt);
	}, "~VertexBufferWriteStream: Too much data written.");
	// Every byte, the guards included, is still 0xee.
	EXPECT_EQ(std::count(small.bytes.begin(), small.bytes.end(), 0xee), static_cast<long>(small.bytes.size()));

	// A format without texture coordinates: set 0 would lie past the vertex, so a single
	// vertex in a room of one is refused too.
	VertexBufferFormat const plain(F::VBF_position | F::VBF_color0, 0);
	// With no sets, the vertex is position and colour only, so set 0's offset falls outside it.
	GuardedVertices bare(plain, 1);
	EXPECT_FATAL({
		VertexBufferWriteStream stream = bare.stream();
		stream.writeTexturedVertices(1, vertexAt);
	}, "~VertexBufferWriteStream: Too much data written.");
	EXPECT_TRUE(bare.guardsIntact());
}
}
