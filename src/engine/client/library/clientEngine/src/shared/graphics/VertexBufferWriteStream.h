#ifndef INCLUDED_VertexBufferWriteStream_H
#define INCLUDED_VertexBufferWriteStream_H

#include "shared/graphics/VertexBufferFormat.h"

#include "shared/core/Types.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Vector.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <exception>

class Rectangle2d;
class SystemVertexBuffer;
class Transform;

// Fills one lock of a vertex buffer, vertex by vertex: the setters write the components of
// the current vertex at the format's offsets, advance moves to the next. Colours are stored
// as bytes R, G, B, A; texture coordinates as value × 4096, truncated toward zero, in signed
// 16 bits (values beyond the range are held at its ends).
//
// Every write is checked against the end before it happens: a write past the end is fatal
// and writes nothing. A stream must be left either untouched or full; one left part-way is
// fatal when it is destroyed, as it would leave stale vertices to be drawn. The bulk
// operations work from the current vertex to the end and leave the stream there.
class VertexBufferWriteStream
{
public:
	VertexBufferWriteStream(VertexBufferFormat const & format, void * data, int lengthInBytes);
	// The moved-from stream checks nothing.
	VertexBufferWriteStream(VertexBufferWriteStream && other) noexcept;
	// Fatal reports reach the caller, so the check can end the program or a test.
	~VertexBufferWriteStream() noexcept(false);
	VertexBufferWriteStream(VertexBufferWriteStream const &) = delete;
	VertexBufferWriteStream & operator=(VertexBufferWriteStream const &) = delete;
	VertexBufferWriteStream & operator=(VertexBufferWriteStream &&) = delete;

	VertexBufferFormat const & getFormat() const { return m_format; }
	int getLength() const { return m_length; }

	void setPosition(Vector const & position);
	void setPositionW(float w);
	void setVector0(Vector const & vector);
	void setVector1(Vector const & vector);
	void setNormal(Vector const & normal);
	void setColor(PackedArgb const & color);
	void setColor1(PackedArgb const & color);
	void setTextureCoordinates(int set, float u);
	void setTextureCoordinates(int set, float u, float v);
	void setTextureCoordinates(int set, float u, float v, float w);
	void setTextureCoordinates(int set, float u, float v, float w, float q);
	void advance();

	// One vertex of position, colour 0 and texture coordinate set 0.
	struct TexturedVertex
	{
		Vector position;
		PackedArgb color;
		float u;
		float v;
	};
	// Writes count such vertices from the current one on and leaves the stream past them;
	// vertexAt(index) gives each. All of them are checked at once and the layout is read once,
	// so the many small quads of the user interface are written in a loop of plain stores.
	template <typename VertexAt>
	void writeTexturedVertices(int count, VertexAt const & vertexAt);

	// A stream of its own over the next count vertices, which this one passes: a part of a
	// shared buffer filled by one writer. Fatal, before anything moves, when they pass the end.
	VertexBufferWriteStream split(int count);
	// Back to the first vertex, to go over what was written again.
	void rewind() { m_current = m_start; }
	// All of the buffer's bytes, then past them.
	void write(SystemVertexBuffer const & vertices);
	// Positions from local to parent space.
	void transformPositions(Transform const & transform);
	// write, then transformPositions over what it wrote, in one pass.
	void writeTransformed(SystemVertexBuffer const & vertices, Transform const & transform);
	// Positions as transformPositions; colours within the radius of the point scaled by the
	// factor, within the band beyond it blended back toward their own, farther ones kept.
	void fadeColors(Transform const & transform, Vector const & point, float factor, float radius, float band);
	// Colours times the colour, channel by channel; set 0 mapped into the rectangle. A format
	// without colour 0 or without set 0 keeps the bytes where they would have been.
	void modulateColorsAndMapTextureCoordinates(PackedArgb const & color, Rectangle2d const & rectangle);
	// Colour 0 of every vertex of the stream; the current vertex stays where it is.
	void setAllColors(PackedArgb const & color);

private:
	// The address of size bytes at the offset in the current vertex; fatal, before anything
	// is written, when they pass the end.
	uint8 * reserve(int offset, int size);
	[[noreturn]] static void refuseWrite();
	[[noreturn]] static void refuseEmpty();
	// Reports a stream left part-way, unless a refused write is unwinding. Static, so the
	// stream's address never leaves the caller.
	static void reportPartWritten(int uncaughtExceptionsAtStart);
	// Value × 4096 truncated toward zero; outside the 16-bit range, where no conversion is
	// defined, held at the range's ends (not a number at the low end).
	static int16 toFixed(float value);
	void setVectorAt(int offset, Vector const & vector);
	void setColorAt(int offset, PackedArgb const & color);
	void setCoordinatesAt(int set, float const * values, int count);
	// The whole vertices from the current one to the end.
	int getRemainingVertices() const;

	VertexBufferFormat const m_format;
	uint8 * m_current;
	int m_length;
	uint8 * m_start;
	uint8 * m_end;
	int m_uncaughtExceptions;
};

// The constructor and the destructor are inline with the writes: a stream over the
// caller's own memory then stays in registers while it is filled.
inline VertexBufferWriteStream::VertexBufferWriteStream(VertexBufferFormat const & format, void * const data, int const lengthInBytes) :
	m_format(format),
	m_current(static_cast<uint8 *>(data)),
	m_length(lengthInBytes),
	m_start(static_cast<uint8 *>(data)),
	m_end(static_cast<uint8 *>(data) + lengthInBytes),
	m_uncaughtExceptions(std::uncaught_exceptions())
{
	if (lengthInBytes == 0)
		refuseEmpty();
}

inline VertexBufferWriteStream::~VertexBufferWriteStream() noexcept(false)
{
	// A moved-from stream has no start.
	if (m_start && m_current != m_start && m_current < m_end)
		reportPartWritten(m_uncaughtExceptions);
}

inline uint8 * VertexBufferWriteStream::reserve(int const offset, int const size)
{
	if (m_end - m_current < offset + size)
		refuseWrite();
	return m_current + offset;
}

inline void VertexBufferWriteStream::setVectorAt(int const offset, Vector const & vector)
{
	// The check first, so the values go straight to the vertex.
	uint8 * const destination = reserve(offset, 3 * sizeof(float));
	float const values[3] = {vector.x, vector.y, vector.z};
	memcpy(destination, values, sizeof(values));
}

inline void VertexBufferWriteStream::setColorAt(int const offset, PackedArgb const & color)
{
	uint8 * const destination = reserve(offset, 4);
	uint8 const bytes[4] = {color.getR(), color.getG(), color.getB(), color.getA()};
	memcpy(destination, bytes, sizeof(bytes));
}

inline void VertexBufferWriteStream::setPosition(Vector const & position)
{
	setVectorAt(m_format.getPositionOffset(), position);
}

inline void VertexBufferWriteStream::setNormal(Vector const & normal)
{
	setVectorAt(m_format.getNormalOffset(), normal);
}

inline void VertexBufferWriteStream::setColor(PackedArgb const & color)
{
	setColorAt(m_format.getColor0Offset(), color);
}

inline int16 VertexBufferWriteStream::toFixed(float const value)
{
	float const scaled = value * 4096.0f;
	// Written so each bound is one minimum or maximum instruction; the first comparison is
	// false for not a number.
	float const aboveLow = scaled > -32768.0f ? scaled : -32768.0f;
	float const clamped = aboveLow < 32767.0f ? aboveLow : 32767.0f;
	return static_cast<int16>(clamped);
}

inline void VertexBufferWriteStream::setCoordinatesAt(int const set, float const * const values, int const count)
{
	int16 coordinates[4];
	for (int index = 0; index < count; ++index)
		coordinates[index] = toFixed(values[index]);
	size_t const size = static_cast<size_t>(count) * sizeof(int16);
	memcpy(reserve(m_format.getTextureCoordinateSetOffset(set), static_cast<int>(size)), coordinates, size);
}

inline void VertexBufferWriteStream::setTextureCoordinates(int const set, float const u, float const v)
{
	// The common case, written out so the two coordinates go as one store.
	uint8 * const destination = reserve(m_format.getTextureCoordinateSetOffset(set), 2 * sizeof(int16));
	int16 const coordinates[2] = {toFixed(u), toFixed(v)};
	memcpy(destination, coordinates, sizeof(coordinates));
}

inline void VertexBufferWriteStream::advance()
{
	reserve(0, m_format.getVertexSize());
	m_current += m_format.getVertexSize();
}

template <typename VertexAt>
inline void VertexBufferWriteStream::writeTexturedVertices(int const count, VertexAt const & vertexAt)
{
	if (count <= 0)
		return;
	// The layout in locals: the byte stores below could alias the stream's own members, which
	// would otherwise be read again after each. The check covers every part written, also
	// where the format lacks one and its offset lies at the vertex's end.
	int const vertexSize = m_format.getVertexSize();
	int const positionOffset = m_format.getPositionOffset();
	int const colorOffset = m_format.getColor0Offset();
	int const coordinatesOffset = m_format.getTextureCoordinateSetOffset(0);
	int const extent = std::max(std::max(vertexSize, positionOffset + static_cast<int>(3 * sizeof(float))), std::max(colorOffset + 4, coordinatesOffset + static_cast<int>(2 * sizeof(int16))));
	int64 const length = static_cast<int64>(count - 1) * vertexSize + extent;
	if (m_end - m_current < length)
		refuseWrite();
	uint8 * vertex = m_current;
	for (int index = 0; index < count; ++index, vertex += vertexSize)
	{
		TexturedVertex const written = vertexAt(index);
		float const values[3] = {written.position.x, written.position.y, written.position.z};
		memcpy(vertex + positionOffset, values, sizeof(values));
		if constexpr (std::endian::native == std::endian::little)
		{
			// R, G, B, A in memory: red and blue of the A, R, G, B word trade places.
			uint32 const argb = written.color.getArgb();
			uint32 const rgba = (argb & 0xff00ff00u) | ((argb >> 16) & 0xffu) | ((argb & 0xffu) << 16);
			memcpy(vertex + colorOffset, &rgba, sizeof(rgba));
		}
		else
		{
			uint8 const bytes[4] = {written.color.getR(), written.color.getG(), written.color.getB(), written.color.getA()};
			memcpy(vertex + colorOffset, bytes, sizeof(bytes));
		}
		int16 const coordinates[2] = {toFixed(written.u), toFixed(written.v)};
		memcpy(vertex + coordinatesOffset, coordinates, sizeof(coordinates));
	}
	m_current = vertex;
}

#endif
