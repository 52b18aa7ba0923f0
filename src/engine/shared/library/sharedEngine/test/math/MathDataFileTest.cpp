/*
 * Tests reading and writing math values in IFF data against bytes assembled by hand. The helpers
 * build blocks from a four-character type, a tag, a little-endian length and the content, with
 * integers little-endian and floats big-endian. IffTestWriter implements DataFileWriteInterface
 * over a stack of open blocks. insertForm and insertChunk push a block, writes append to the top
 * one, and exits wrap it and append it to its parent or to the finished bytes. The writer also
 * records the name passed with each value.
 */
#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/IndexedTriangleList.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Rectangle2d.h"
#include "shared/math/Vector4.h"

#include "MathTestSupport.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace MathDataFileTestNamespace
{
	typedef std::vector<uint8> Bytes;

	// IFF written by hand from the layout: 12-byte block headers ("FORM" or "CHUN", the tag's
	// four characters, a little-endian length), little-endian integers, big-endian floats.
	Bytes text(char const * const characters)
	{
		// strlen leaves out the terminator, so "FORM" adds exactly four bytes.
		return Bytes(characters, characters + strlen(characters));
	}

	Bytes int32le(int32 const value)
	{
		uint32 const bits = static_cast<uint32>(value);
		// The lowest byte goes first, so 6 gives 06 00 00 00, and −3 passes through uint32 to give
		// FD FF FF FF.
		return Bytes{static_cast<uint8>(bits), static_cast<uint8>(bits >> 8), static_cast<uint8>(bits >> 16), static_cast<uint8>(bits >> 24)};
	}

	Bytes floatbe(float const value)
	{
		uint32 bits;
		memcpy(&bits, &value, sizeof(bits));
		// The highest byte goes first, so 1.0f, whose bits are 0x3f800000, gives 3F 80 00 00.
		return Bytes{static_cast<uint8>(bits >> 24), static_cast<uint8>(bits >> 16), static_cast<uint8>(bits >> 8), static_cast<uint8>(bits)};
	}

	Bytes join(std::initializer_list<Bytes> const parts)
	{
		Bytes all;
		for (Bytes const & part : parts)
			all.insert(all.end(), part.begin(), part.end());
		return all;
	}

	Bytes block(char const * const type, char const * const tag, Bytes const & content)
	{
		// The length counts the content only, not the 12-byte header.
		return join({text(type), text(tag), int32le(static_cast<int32>(content.size())), content});
	}

	Bytes form(char const * const tag, std::initializer_list<Bytes> const content)
	{
		return block("FORM", tag, join(content));
	}

	Bytes chunk(char const * const tag, std::initializer_list<Bytes> const content)
	{
		return block("CHUN", tag, join(content));
	}

	Bytes floats(std::initializer_list<float> const values)
	{
		Bytes all;
		for (float const value : values)
		{
			Bytes const one = floatbe(value);
			all.insert(all.end(), one.begin(), one.end());
		}
		return all;
	}

	std::shared_ptr<DataFileReadInterface> open(Bytes const & bytes)
	{
		return DataFileReadInterface::openFromMemory("test.iff", bytes.data(), static_cast<int32>(bytes.size()));
	}

	// Writes the same IFF layout, and keeps the name given with every value.
	class IffTestWriter : public DataFileWriteInterface
	{
	public:
		IffTestWriter() : DataFileWriteInterface("test.iff"), m_open(), m_bytes(), m_names() {}

		void insertForm(Tag const tag) override { open("FORM", tag); }
		void exitForm() override { close(); }
		void insertChunk(Tag const tag) override { open("CHUN", tag); }
		void exitChunk() override { close(); }
		// Value types this writer is not expected to receive fail the test.
		void writeInt64(int64, char const *) override { ADD_FAILURE() << "not used here"; }
		void writeInt32(int32 const value, char const * const name) override { append(int32le(value), name); }
		void writeInt16(int16, char const *) override { ADD_FAILURE() << "not used here"; }
		void writeInt8(int8, char const *) override { ADD_FAILURE() << "not used here"; }
		void writeUint64(uint64, char const *) override { ADD_FAILURE() << "not used here"; }
		void writeUint32(uint32 const value, char const * const name) override { append(int32le(static_cast<int32>(value)), name); }
		void writeUint16(uint16, char const *) override { ADD_FAILURE() << "not used here"; }
		void writeUint8(uint8, char const *) override { ADD_FAILURE() << "not used here"; }
		void writeFloat(float const value, char const * const name) override { append(floatbe(value), name); }
		void writeString(char const *, char const *) override { ADD_FAILURE() << "not used here"; }
		bool write() override
		{
			// Every form and chunk must already be exited before write is reached.
			EXPECT_TRUE(m_open.empty());
			setWritten(true);
			return true;
		}

		Bytes const & bytes() const { return m_bytes; }
		// "-" stands for a value written without a name.
		std::vector<std::string> const & names() const { return m_names; }

	private:
		// One block under construction, holding its header type, its tag and the content collected
		// so far.
		struct Open
		{
			char const * type;
			Tag tag;
			Bytes content;
		};

		void open(char const * const type, Tag const tag)
		{
			m_open.push_back(Open{type, tag, Bytes()});
		}

		void close()
		{
			// The top block is copied before pop_back destroys it.
			Open const closing = m_open.back();
			m_open.pop_back();
			// The tag's bytes go out lowest first, followed by a terminator so that block can
			// treat them as text.
			char const tag[5] = {static_cast<char>(closing.tag), static_cast<char>(closing.tag >> 8), static_cast<char>(closing.tag >> 16), static_cast<char>(closing.tag >> 24), 0};
			Bytes const whole = block(closing.type, tag, closing.content);
			// A closed block goes into the block that encloses it, or into m_bytes when it is the
			// outermost one.
			Bytes & target = m_open.empty() ? m_bytes : m_open.back().content;
			target.insert(target.end(), whole.begin(), whole.end());
		}

		void append(Bytes const & value, char const * const name)
		{
			// A value written outside any open form or chunk fails the test.
			EXPECT_FALSE(m_open.empty());
			m_open.back().content.insert(m_open.back().content.end(), value.begin(), value.end());
			m_names.push_back(name ? name : "-");
		}

		std::vector<Open> m_open;
		Bytes m_bytes;
		std::vector<std::string> m_names;
	};

	Bytes triangleListBytes(std::initializer_list<Bytes> const positions, std::initializer_list<Bytes> const indices)
	{
		// The list layout is form INDE holding form 0000, which holds chunk POSA (a count, then
		// xyz floats) and chunk INDA (a count, then int32 indices).
		return form("INDE", {form("0000", {chunk("POSA", positions), chunk("INDA", indices)})});
	}
}

using namespace MathDataFileTestNamespace;

TEST(MathDataFile, compoundValuesReadInMemberOrderFromHandWrittenBytes)
{
	// s = √0.5, so (0, s, 0, s) is a unit quaternion.
	float const s = std::sqrt(0.5f);
	Bytes const bytes = form("TEST", {chunk("DATA", {
		floats({1.0f, 2.0f, 3.0f}),
		floats({4.0f, 5.0f, 6.0f, 7.0f}),
		floats({0.1f, 0.2f, 0.3f, 0.4f}),
		floats({0.25f, 0.5f, 0.75f, 1.0f}),
		floats({0.0f, s, 0.0f, s}),
		floats({10.0f, 20.0f, 30.0f, 0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f}),
		floats({-1.0f, -2.0f, -3.0f, 0.0f, 0.0f, 1.0f, 0.0f}),
		// A packed colour travels as a little-endian uint32: blue byte first.
		Bytes{0x44, 0x33, 0x22, 0x11},
	})});
	std::shared_ptr<DataFileReadInterface> const reader = open(bytes);
	reader->enterForm(makeTag("TEST"));
	reader->enterChunk(makeTag("DATA"));

	EXPECT_EQ(DataFileUtilities::readVector(*reader), Vector(1.0f, 2.0f, 3.0f));
	EXPECT_EQ(DataFileUtilities::readVector4(*reader), Vector4(4.0f, 5.0f, 6.0f, 7.0f));
	EXPECT_EQ(DataFileUtilities::readRectangle(*reader), Rectangle2d(0.1f, 0.2f, 0.3f, 0.4f));

	FloatArgb const colour = DataFileUtilities::readFloatArgb(*reader);
	// The colour's floats are read in alpha, red, green, blue order.
	EXPECT_EQ(colour.getA(), 0.25f);
	EXPECT_EQ(colour.getR(), 0.5f);
	EXPECT_EQ(colour.getG(), 0.75f);
	EXPECT_EQ(colour.getB(), 1.0f);
	// Truncating gives 0.25·255 = 63.75 → 0x3f, 0.5 → 127 = 0x7f, 0.75 → 191.25 → 0xbf and 1 →
	// 0xff.
	EXPECT_EQ(colour.getPackedArgb().getArgb(), 0x3f7fbfffu);

	EXPECT_EQ(DataFileUtilities::readQuaternion(*reader), Quaternion(0.0f, s, 0.0f, s));

	// Twelve floats are read: the position, then the i, j and k axes, three floats each.
	Transform const transform = DataFileUtilities::readTransform(*reader);
	EXPECT_EQ(transform.getPosition(), Vector(10.0f, 20.0f, 30.0f));
	EXPECT_EQ(transform.getAxisI(), Vector(0.0f, 0.0f, -1.0f));
	EXPECT_EQ(transform.getAxisJ(), Vector(0.0f, 1.0f, 0.0f));
	EXPECT_EQ(transform.getAxisK(), Vector(1.0f, 0.0f, 0.0f));

	// A half roll given as a position and a quaternion.
	Transform const rolled = DataFileUtilities::readTransformAsPositionAndRotation(*reader);
	// Three position floats are followed by four quaternion floats, (0, 0, 1, 0). The axes that
	// result turn i to −X and j to −Y and keep k on +Z.
	EXPECT_EQ(rolled.getPosition(), Vector(-1.0f, -2.0f, -3.0f));
	EXPECT_TRUE(vectorNear(rolled.getAxisI(), Vector(-1.0f, 0.0f, 0.0f), 1e-6f));
	EXPECT_TRUE(vectorNear(rolled.getAxisJ(), Vector(0.0f, -1.0f, 0.0f), 1e-6f));
	EXPECT_TRUE(vectorNear(rolled.getAxisK(), Vector(0.0f, 0.0f, 1.0f), 1e-6f));

	// The bytes 44 33 22 11, read little-endian, give 0x11223344.
	PackedArgb const packed(reader->readUint32());
	EXPECT_EQ(packed.getArgb(), 0x11223344u);
	EXPECT_EQ(packed.getA(), 0x11);
	EXPECT_EQ(packed.getB(), 0x44);

	// Ending exactly at the chunk's end shows each read above took the size that was written.
	EXPECT_TRUE(reader->isAtEndOfChunk());
	reader->exitChunk();
	reader->exitForm();
}

TEST(MathDataFile, writersNameEveryFloatAfterTheGivenName)
{
	IffTestWriter writer;
	writer.insertForm(makeTag("TEST"));
	writer.insertChunk(makeTag("DATA"));
	// An unnamed write records "-" for each float, while a named one records the name plus a
	// suffix per member.
	DataFileUtilities::writeVector(writer, Vector(1.0f, 2.0f, 3.0f));
	DataFileUtilities::writeVector(writer, Vector(1.0f, 2.0f, 3.0f), "offset");
	DataFileUtilities::writeVector4(writer, Vector4(), "v");
	DataFileUtilities::writeRectangle(writer, Rectangle2d(), "uv");
	Transform transform(Vector(7.0f, 8.0f, 9.0f));
	transform.yaw_l(0.5f);
	DataFileUtilities::writeTransform(writer, transform, "t");
	DataFileUtilities::writeTransform(writer, transform);
	writer.exitChunk();
	writer.exitForm();
	EXPECT_TRUE(writer.save());

	std::vector<std::string> const expected = {
		"-", "-", "-",
		"offset.x", "offset.y", "offset.z",
		"v.x", "v.y", "v.z", "v.w",
		"uv.x0", "uv.y0", "uv.x1", "uv.y1",
		"t.position.x", "t.position.y", "t.position.z", "t.i.x", "t.i.y", "t.i.z", "t.j.x", "t.j.y", "t.j.z", "t.k.x", "t.k.y", "t.k.z",
		"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"};
	EXPECT_EQ(writer.names(), expected);

	// The twelve floats read back to the same transform.
	std::shared_ptr<DataFileReadInterface> const reader = open(writer.bytes());
	reader->enterForm(makeTag("TEST"));
	reader->enterChunk(makeTag("DATA"));
	// Fourteen floats are skipped: 3 + 3 from the two vectors, 4 from the Vector4 and 4 from the
	// rectangle.
	for (int n = 0; n < 14; ++n)
		static_cast<void>(reader->readFloat());
	// A tolerance of zero holds because float bits travel unchanged both ways.
	EXPECT_TRUE(transformNear(DataFileUtilities::readTransform(*reader), transform, 0.0f));
	EXPECT_TRUE(transformNear(DataFileUtilities::readTransform(*reader), transform, 0.0f));
	EXPECT_TRUE(reader->isAtEndOfChunk());
}

TEST(MathDataFile, triangleListReadsAndWritesTheHandWrittenLayout)
{
	// Four corners of a unit square at y = 0, joined as triangles (0, 2, 1) and (0, 3, 2).
	Bytes const bytes = triangleListBytes(
		{int32le(4), floats({0.0f, 0.0f, 0.0f}), floats({1.0f, 0.0f, 0.0f}), floats({1.0f, 0.0f, 1.0f}), floats({0.0f, 0.0f, 1.0f})},
		{int32le(6), int32le(0), int32le(2), int32le(1), int32le(0), int32le(3), int32le(2)});

	std::shared_ptr<DataFileReadInterface> const reader = open(bytes);
	IndexedTriangleList const list(*reader);
	EXPECT_EQ(list.getPositions().size(), 4u);
	EXPECT_EQ(list.getPositions()[2], Vector(1.0f, 0.0f, 1.0f));
	EXPECT_EQ(list.getIndices(), (std::vector<uint16>{0, 2, 1, 0, 3, 2}));
	ASSERT_EQ(list.getNormals().size(), 2u);
	// With the cross order used in GeometryTest, (p1 − p0) × (p2 − p0) = (1, 0, 0) × (1, 0, 1) =
	// (0, −1, 0), which points down.
	EXPECT_EQ(list.getNormals()[0], Vector(0.0f, -1.0f, 0.0f));

	IffTestWriter writer;
	list.write(writer);
	// Writing the list back must give the hand-written bytes, byte for byte.
	EXPECT_EQ(writer.bytes(), bytes);

	// Indices travel as int32 and are kept as 16 bits.
	Bytes const wide = triangleListBytes(
		{int32le(3), floats({0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f})},
		{int32le(3), int32le(0x10000), int32le(0x10002), int32le(1)});
	// Kept as 16 bits, 0x10000 becomes 0 and 0x10002 becomes 2.
	IndexedTriangleList const wrapped(*open(wide));
	EXPECT_EQ(wrapped.getIndices(), (std::vector<uint16>{0, 2, 1}));
}

TEST(MathDataFile, triangleListRefusesDataItsOperationsCouldNotUse)
{
	struct Case
	{
		char const * name;
		Bytes bytes;
		char const * message;
	};
	Bytes const corners = join({int32le(3), floats({0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f})});
	// Each case pairs a malformed file with a fragment of the exception message it must raise. The
	// last case puts form 0001 where 0000 is expected.
	Case const cases[] = {
		{"indices that do not make whole triangles", triangleListBytes({corners}, {int32le(2), int32le(0), int32le(1)}), "not a multiple of three"},
		{"an index past the positions", triangleListBytes({corners}, {int32le(3), int32le(0), int32le(3), int32le(1)}), "index names no position (3)"},
		{"a position count larger than the chunk", triangleListBytes({int32le(1000000), floats({0.0f, 0.0f, 0.0f})}, {int32le(0)}), "fewer values than its count (1000000)"},
		{"an index count larger than the chunk", triangleListBytes({corners}, {int32le(300), int32le(0), int32le(1), int32le(2)}), "fewer values than its count (300)"},
		{"a negative count", triangleListBytes({int32le(-3)}, {int32le(0)}), "negative count (-3)"},
		{"another version", form("INDE", {form("0001", {})}), "expecting tag"},
	};
	for (Case const & c : cases)
	{
		// The list starts with one valid triangle, so a failed load can be checked for leaving it
		// intact.
		IndexedTriangleList list({Vector::zero, Vector::unitX, Vector::unitZ}, {0, 2, 1});
		std::shared_ptr<DataFileReadInterface> const reader = open(c.bytes);
		bool thrown = false;
		try
		{
			list.load(*reader);
		}
		catch (FormatErrorException const & exception)
		{
			thrown = true;
			// The message only has to contain the fragment, so surrounding text may vary.
			EXPECT_NE(std::string(exception.what()).find(c.message), std::string::npos) << c.name << ": " << exception.what();
		}
		EXPECT_TRUE(thrown) << c.name;
		// What was held before stays.
		EXPECT_EQ(list.getIndices(), (std::vector<uint16>{0, 2, 1})) << c.name;
		// The one normal from the original triangle must remain.
		EXPECT_EQ(list.getNormals().size(), 1u) << c.name;
	}
}
