/*
 * Checks IndexBufferWriteStream on plain memory. GuardedIndices gives the stream a counted region
 * with two guard entries behind it. Each test writes quads, single indices or offset copies, then
 * compares what landed and whether the guards survived. The stream's destructor reports fatally
 * when the stream is partly filled or overfilled, and a write that would pass the end writes
 * nothing.
 */
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/SystemIndexBuffer.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <vector>

namespace IndexBufferWriteStreamTestNamespace
{
	typedef std::vector<uint16> Indices;

	// Room for the stream's indices and two more behind them that no write may reach.
	struct GuardedIndices
	{
		// The vector holds count entries plus the two guards, all set to 0xbeef, so any slot left
		// untouched can be recognised.
		explicit GuardedIndices(int const count) : indices(static_cast<size_t>(count) + 2, 0xbeef), count(count) {}

		// The stream takes its length in bytes, two for each index.
		IndexBufferWriteStream stream() { return IndexBufferWriteStream(indices.data(), count * 2); }
		Indices written() const { return Indices(indices.begin(), indices.begin() + count); }
		bool guardsIntact() const { return indices[static_cast<size_t>(count)] == 0xbeef && indices[static_cast<size_t>(count) + 1] == 0xbeef; }

		Indices indices;
		int count;
	};
}

using namespace IndexBufferWriteStreamTestNamespace;

TEST(IndexBufferWriteStream, writesQuadsAsTwoTrianglesEach)
{
	GuardedIndices room(12);
	{
		IndexBufferWriteStream stream = room.stream();
		EXPECT_EQ(stream.getNumberOfIndices(), 12);
		// Each quad from vertex v gives v, v+1, v+2, v, v+2, v+3; from 8 that is 8 to 11, then 12
		// to 15.
		stream.writeQuads(2, 8);
	}
	EXPECT_EQ(room.written(), (Indices{8, 9, 10, 8, 10, 11, 12, 13, 14, 12, 14, 15}));
	EXPECT_TRUE(room.guardsIntact());

	// Vertex numbers are 16-bit: quads that would pass 65535 end where the 16-bit end lies
	// below the first vertex, so none are written.
	GuardedIndices wrapped(6);
	{
		IndexBufferWriteStream stream = wrapped.stream();
		stream.writeQuads(1, 65534);
	}
	EXPECT_EQ(wrapped.written(), Indices(6, 0xbeef));
}

TEST(IndexBufferWriteStream, copiesOtherIndicesWithAnOffsetIn16Bits)
{
	SystemIndexBuffer source;
	{
		IndexBufferWriteStream stream = source.lock(3);
		stream.write(0);
		stream.write(1);
		stream.write(65535);
	}
	GuardedIndices room(7);
	{
		IndexBufferWriteStream stream = room.stream();
		// The copy adds 1 to each source index in 16 bits, so 65535 becomes 0; the vector write
		// takes its first 3 entries, each plus 100.
		stream.write(source, 1);
		stream.write(Indices{5, 6, 7, 8}, 3, 100);
		stream.write(uint16(42));
	}
	EXPECT_EQ(room.written(), (Indices{1, 2, 0, 105, 106, 107, 42}));
	EXPECT_TRUE(room.guardsIntact());
}

TEST(IndexBufferWriteStream, aStreamMustBeLeftUntouchedOrFull)
{
	ScopedThrowingErrorHandler errors;
	GuardedIndices room(4);
	{
		IndexBufferWriteStream untouched = room.stream();
	}
	// Two of four indices are written, so the destructor's report ends the block.
	EXPECT_FATAL({
		IndexBufferWriteStream half = room.stream();
		half.write(1);
		half.write(2);
	}, "~IndexBufferWriteStream: not enough data written.");
	{
		IndexBufferWriteStream full = room.stream();
		full.write(Indices{1, 2, 3, 4}, 4, 0);
	}
	// Only the half-written stream reported; the untouched stream and the full one passed.
	EXPECT_TRUE(errors->fatals.size() == 1);
	EXPECT_FATAL(IndexBufferWriteStream(room.indices.data(), 0), "IndexBufferWriteStream: cannot create zero-length stream");
}

TEST(IndexBufferWriteStream, aWritePastTheEndIsRefusedBeforeItHappens)
{
	ScopedThrowingErrorHandler errors;
	struct Case
	{
		char const * name;
		void (*write)(IndexBufferWriteStream & stream);
		uint16 last;
	};
	Case const cases[] = {
		{"one index", [](IndexBufferWriteStream & stream) { stream.write(uint16(7)); }, 7},
		{"a quad", [](IndexBufferWriteStream & stream) { stream.writeQuads(1, 0); }, 0xbeef},
		{"a vector", [](IndexBufferWriteStream & stream) { stream.write(Indices{1, 2}, 2, 0); }, 0xbeef},
	};
	for (Case const & c : cases)
	{
		// One index left: the case's write needs more, except a single index.
		GuardedIndices room(4);
		// Three of four slots are filled first. The case's first call then fits only for a single
		// index and is refused otherwise, and the second call always overflows, so every case ends
		// with the same report.
		EXPECT_FATAL({
			IndexBufferWriteStream stream = room.stream();
			stream.write(Indices{9, 9, 9}, 3, 0);
			c.write(stream);
			c.write(stream);
		}, "~IndexBufferWriteStream: too much data written.");
		// Nothing of a refused write lands, not even the part that would fit.
		EXPECT_EQ(room.indices[3], c.last) << c.name;
		EXPECT_TRUE(room.guardsIntact()) << c.name;
	}

	// Asking for 2 entries from a one-entry vector is reported before anything is written.
	GuardedIndices room(2);
	EXPECT_FATAL({
		IndexBufferWriteStream stream = room.stream();
		stream.write(Indices{1}, 2, 0);
	}, "not enough indices");
}
