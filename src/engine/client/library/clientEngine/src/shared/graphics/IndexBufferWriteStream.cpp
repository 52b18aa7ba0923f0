/*
 * Writes 16-bit indices in order into a locked block. Each write checks room against the end,
 * fills it, then advances m_current. Destruction checks that the block was either left untouched
 * or filled completely. Moving a stream hands that check to the new one.
 */
#include "shared/graphics/IndexBufferWriteStream.h"

#include "shared/graphics/SystemIndexBuffer.h"

#include "shared/core/ErrorReporter.h"

#include <exception>

// Two bytes per index, so an odd final byte is ignored: 10 bytes give 5 indices.
IndexBufferWriteStream::IndexBufferWriteStream(uint16 * const data, int const lengthInBytes) :
	m_current(data),
	m_numberOfIndices(lengthInBytes / 2),
	m_start(data),
	m_end(data + lengthInBytes / 2),
	m_uncaughtExceptions(std::uncaught_exceptions())
{
	FATAL(lengthInBytes == 0, ("IndexBufferWriteStream: cannot create zero-length stream"));
}

IndexBufferWriteStream::IndexBufferWriteStream(IndexBufferWriteStream && other) noexcept :
	m_current(other.m_current),
	m_numberOfIndices(other.m_numberOfIndices),
	m_start(other.m_start),
	m_end(other.m_end),
	m_uncaughtExceptions(other.m_uncaughtExceptions)
{
	// A null m_start marks a moved-from stream, whose destructor then does nothing.
	other.m_start = nullptr;
	other.m_current = nullptr;
	other.m_end = nullptr;
}

IndexBufferWriteStream::~IndexBufferWriteStream() noexcept(false)
{
	// Unwinding from a refused write (a fatal report under test) must not report twice.
	if (!m_start || std::uncaught_exceptions() > m_uncaughtExceptions)
		return;
	// Only a partial fill is fatal; an untouched or exactly filled stream passes.
	FATAL(m_current != m_start && m_current < m_end, ("~IndexBufferWriteStream: not enough data written.  You may want to enable VERIFY to help you track this down."));
}

uint16 * IndexBufferWriteStream::reserve(int const count)
{
	// Checks room without advancing; each caller advances m_current itself once its indices are
	// in.
	FATAL(count > m_end - m_current, ("~IndexBufferWriteStream: too much data written.  You may want to enable VERIFY to help you track this down."));
	return m_current;
}

void IndexBufferWriteStream::write(SystemIndexBuffer const & indices, int const offset)
{
	int const count = indices.getNumberOfIndices();
	uint16 * const destination = reserve(count);
	uint16 const * const source = indices.getData();
	// The offset is added to each index and wraps modulo 65536 in the cast.
	for (int index = 0; index < count; ++index)
		destination[index] = static_cast<uint16>(source[index] + offset);
	m_current += count;
}

void IndexBufferWriteStream::write(std::vector<uint16> const & indices, int const count, int const offset)
{
	FATAL(count < 0 || indices.size() < static_cast<size_t>(count), ("not enough indices"));
	uint16 * const destination = reserve(count);
	for (int index = 0; index < count; ++index)
		destination[index] = static_cast<uint16>(indices[static_cast<size_t>(index)] + offset);
	m_current += count;
}

void IndexBufferWriteStream::writeQuads(int const numberOfQuads, int const firstVertex)
{
	uint16 const first = static_cast<uint16>(firstVertex);
	// With firstVertex 8 and 2 quads, end is 16 and quads is 2. The twelve indices are
	// 8,9,10,8,10,11 then 12,13,14,12,14,15, two triangles per quad sharing its first and third
	// vertex. Zero quads write nothing.
	uint16 const end = static_cast<uint16>(static_cast<uint32>(firstVertex) + 4u * static_cast<uint32>(numberOfQuads));
	// The two differ by a multiple of four, so the loop ends on end without wrapping.
	int const quads = first < end ? (end - first) / 4 : 0;
	uint16 * destination = reserve(6 * quads);
	for (uint16 vertex = first; vertex < end; vertex = static_cast<uint16>(vertex + 4))
	{
		destination[0] = vertex;
		destination[1] = static_cast<uint16>(vertex + 1);
		destination[2] = static_cast<uint16>(vertex + 2);
		destination[3] = vertex;
		destination[4] = static_cast<uint16>(vertex + 2);
		destination[5] = static_cast<uint16>(vertex + 3);
		destination += 6;
	}
	m_current += 6 * quads;
}
