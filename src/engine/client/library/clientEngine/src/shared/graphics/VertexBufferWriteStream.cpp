#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/graphics/SystemVertexBuffer.h"

#include "shared/core/ErrorReporter.h"
#include "shared/math/Rectangle2d.h"
#include "shared/math/Transform.h"

#include <algorithm>
#include <exception>

namespace VertexBufferWriteStreamNamespace
{
	// The positions of a run of vertices, stride bytes apart, transformed in place. The
	// transform's floats are locals (every store through the byte pointer could otherwise
	// change them), and each value goes in and out on its own, never through a temporary.
	void transformRun(uint8 * position, int count, int const stride, Transform const & transform)
	{
		Vector const & i = transform.getAxisI();
		Vector const & j = transform.getAxisJ();
		Vector const & k = transform.getAxisK();
		Vector const & p = transform.getPosition();
		float const ix = i.x, iy = i.y, iz = i.z, jx = j.x, jy = j.y, jz = j.z, kx = k.x, ky = k.y, kz = k.z, px = p.x, py = p.y, pz = p.z;
		for (; count > 0; --count, position += stride)
		{
			float x;
			float y;
			float z;
			memcpy(&x, position, sizeof(float));
			memcpy(&y, position + sizeof(float), sizeof(float));
			memcpy(&z, position + 2 * sizeof(float), sizeof(float));
			float const newX = ix * x + jx * y + kx * z + px;
			float const newY = iy * x + jy * y + ky * z + py;
			float const newZ = iz * x + jz * y + kz * z + pz;
			memcpy(position, &newX, sizeof(float));
			memcpy(position + sizeof(float), &newY, sizeof(float));
			memcpy(position + 2 * sizeof(float), &newZ, sizeof(float));
		}
	}

	float const cms_textureCoordinateScale = 4096.0f;

	float fromFixed(int16 const value)
	{
		return static_cast<float>(value) / cms_textureCoordinateScale;
	}

	uint8 toChannel(float const value)
	{
		if (!(value > 0.0f))
			return 0;
		if (value >= 255.0f)
			return 255;
		return static_cast<uint8>(value);
	}
}

using namespace VertexBufferWriteStreamNamespace;

VertexBufferWriteStream::VertexBufferWriteStream(VertexBufferWriteStream && other) noexcept :
	m_format(other.m_format),
	m_current(other.m_current),
	m_length(other.m_length),
	m_start(other.m_start),
	m_end(other.m_end),
	m_uncaughtExceptions(other.m_uncaughtExceptions)
{
	other.m_start = nullptr;
	other.m_current = nullptr;
	other.m_end = nullptr;
}

void VertexBufferWriteStream::refuseEmpty()
{
	ErrorReporter::setFileAndLine(__FILE__, __LINE__);
	ErrorReporter::fatal("VertexBufferWriteStream: cannot create zero-length stream");
}

void VertexBufferWriteStream::reportPartWritten(int const uncaughtExceptionsAtStart)
{
	// Unwinding from a refused write (a fatal report under test) must not report twice.
	if (std::uncaught_exceptions() > uncaughtExceptionsAtStart)
		return;
	ErrorReporter::setFileAndLine(__FILE__, __LINE__);
	ErrorReporter::fatal("~VertexBufferWriteStream: Not enough data written.  You may want to enable VERIFY to help you track this down.");
}

void VertexBufferWriteStream::refuseWrite()
{
	ErrorReporter::setFileAndLine(__FILE__, __LINE__);
	ErrorReporter::fatal("~VertexBufferWriteStream: Too much data written.  You may want to enable VERIFY to help you track this down.");
}

void VertexBufferWriteStream::setPositionW(float const w)
{
	memcpy(reserve(m_format.getPositionWOffset(), sizeof(w)), &w, sizeof(w));
}

void VertexBufferWriteStream::setVector0(Vector const & vector)
{
	setVectorAt(m_format.getVector0Offset(), vector);
}

void VertexBufferWriteStream::setVector1(Vector const & vector)
{
	setVectorAt(m_format.getVector1Offset(), vector);
}

void VertexBufferWriteStream::setColor1(PackedArgb const & color)
{
	setColorAt(m_format.getColor1Offset(), color);
}

void VertexBufferWriteStream::setTextureCoordinates(int const set, float const u)
{
	setCoordinatesAt(set, &u, 1);
}

void VertexBufferWriteStream::setTextureCoordinates(int const set, float const u, float const v, float const w)
{
	float const values[3] = {u, v, w};
	setCoordinatesAt(set, values, 3);
}

void VertexBufferWriteStream::setTextureCoordinates(int const set, float const u, float const v, float const w, float const q)
{
	float const values[4] = {u, v, w, q};
	setCoordinatesAt(set, values, 4);
}

int VertexBufferWriteStream::getRemainingVertices() const
{
	int const vertexSize = m_format.getVertexSize();
	return vertexSize > 0 ? static_cast<int>((m_end - m_current) / vertexSize) : 0;
}

VertexBufferWriteStream VertexBufferWriteStream::split(int const count)
{
	int64 const length = static_cast<int64>(count) * m_format.getVertexSize();
	if (count < 0 || m_end - m_current < length)
		refuseWrite();
	uint8 * const start = m_current;
	m_current += length;
	return VertexBufferWriteStream(m_format, start, static_cast<int>(length));
}

void VertexBufferWriteStream::write(SystemVertexBuffer const & vertices)
{
	int const size = vertices.getDataSize();
	if (size > 0)
		memcpy(reserve(0, size), vertices.getData(), static_cast<size_t>(size));
	m_current += size;
}

void VertexBufferWriteStream::transformPositions(Transform const & transform)
{
	int const count = getRemainingVertices();
	if (count > 0)
	{
		int const offset = m_format.getPositionOffset();
		int const stride = m_format.getVertexSize();
		// One check for the run: the last vertex's position ends inside the stream.
		if (m_end - m_current < static_cast<int64>(count - 1) * stride + offset + static_cast<int64>(sizeof(float) * 3))
			refuseWrite();
		transformRun(m_current + offset, count, stride, transform);
	}
	m_current = m_end;
}

void VertexBufferWriteStream::writeTransformed(SystemVertexBuffer const & vertices, Transform const & transform)
{
	int const size = vertices.getDataSize();
	if (size <= 0)
		return;
	uint8 * const destination = reserve(0, size);
	uint8 const * const source = static_cast<uint8 const *>(vertices.getData());
	int const stride = m_format.getVertexSize();
	int const offset = m_format.getPositionOffset();
	int const count = stride > 0 ? size / stride : 0;
	if (count > 0 && static_cast<int64>(count - 1) * stride + offset + static_cast<int64>(sizeof(float) * 3) > size)
		refuseWrite();
	// In blocks small enough to stay in the first-level cache from the copy to the transform,
	// so that each byte goes through memory once.
	int const perBlock = std::max(1, 4096 / std::max(stride, 1));
	int copied = 0;
	for (int first = 0; first < count; first += perBlock)
	{
		int const block = std::min(perBlock, count - first);
		int const bytes = block * stride;
		memcpy(destination + copied, source + copied, static_cast<size_t>(bytes));
		transformRun(destination + copied + offset, block, stride, transform);
		copied += bytes;
	}
	if (copied < size)
		memcpy(destination + copied, source + copied, static_cast<size_t>(size - copied));
	m_current += size;
}

void VertexBufferWriteStream::fadeColors(Transform const & transform, Vector const & point, float const factor, float const radius, float const band)
{
	float const radiusSquared = radius * radius;
	float const bandSquared = band * band;
	for (int vertex = getRemainingVertices(); vertex > 0; --vertex)
	{
		float values[3];
		memcpy(values, reserve(m_format.getPositionOffset(), sizeof(values)), sizeof(values));
		Vector const position = transform.rotateTranslate_l2p(Vector(values[0], values[1], values[2]));
		setVectorAt(m_format.getPositionOffset(), position);

		float const distanceSquared = position.magnitudeBetweenSquared(point);
		if (distanceSquared <= radiusSquared + bandSquared)
		{
			uint8 * const color = reserve(m_format.getColor0Offset(), 4);
			// Within the band the scaled colour is blended back toward the colour as it was.
			float const blend = distanceSquared <= radiusSquared ? 0.0f : (distanceSquared - radiusSquared) / bandSquared;
			for (int channel = 0; channel < 4; ++channel)
			{
				int const original = color[channel];
				int const scaled = toChannel(static_cast<float>(original) * factor);
				color[channel] = toChannel(static_cast<float>(scaled) + static_cast<float>(original - scaled) * blend);
			}
		}
		m_current += m_format.getVertexSize();
	}
	m_current = m_end;
}

void VertexBufferWriteStream::modulateColorsAndMapTextureCoordinates(PackedArgb const & color, Rectangle2d const & rectangle)
{
	// Only what the format has: a colour or set 0 it lacks has no bytes to write.
	bool const hasColor = m_format.hasFlags(VertexBufferFormat::VBF_color0);
	int const dimension = m_format.getNumberOfTextureCoordinateSets() > 0 ? std::min(m_format.getTextureCoordinateSetDimension(0), 2) : 0;
	int const count = getRemainingVertices();
	if (count <= 0 || (!hasColor && dimension == 0))
	{
		m_current = m_end;
		return;
	}

	int const stride = m_format.getVertexSize();
	int const colorOffset = hasColor ? m_format.getColor0Offset() : 0;
	int const coordinateOffset = dimension > 0 ? m_format.getTextureCoordinateSetOffset(0) : 0;
	// One check for the run: the last vertex's colour and coordinates end inside the stream.
	int64 const last = static_cast<int64>(count - 1) * stride;
	if ((hasColor && m_end - m_current < last + colorOffset + 4) || (dimension > 0 && m_end - m_current < last + coordinateOffset + static_cast<int64>(sizeof(int16)) * dimension))
		refuseWrite();

	// Locals only: stores through the byte pointer could otherwise change anything the loop reads.
	float const modulation[4] = {static_cast<float>(color.getR()) / 255.0f, static_cast<float>(color.getG()) / 255.0f, static_cast<float>(color.getB()) / 255.0f, static_cast<float>(color.getA()) / 255.0f};
	float const low[2] = {rectangle.getX0(), rectangle.getY0()};
	float const size[2] = {rectangle.getX1() - rectangle.getX0(), rectangle.getY1() - rectangle.getY0()};
	uint8 * vertex = m_current;
	for (int n = 0; n < count; ++n, vertex += stride)
	{
		if (hasColor)
		{
			uint8 * const vertexColor = vertex + colorOffset;
			for (int channel = 0; channel < 4; ++channel)
				vertexColor[channel] = toChannel(static_cast<float>(vertexColor[channel]) / 255.0f * modulation[channel] * 255.0f);
		}
		// Copies of a constant size, which the compiler makes plain moves rather than calls.
		uint8 * const coordinates = vertex + coordinateOffset;
		if (dimension == 2)
		{
			int16 uv[2];
			memcpy(uv, coordinates, sizeof(uv));
			uv[0] = toFixed(low[0] + fromFixed(uv[0]) * size[0]);
			uv[1] = toFixed(low[1] + fromFixed(uv[1]) * size[1]);
			memcpy(coordinates, uv, sizeof(uv));
		}
		else if (dimension == 1)
		{
			int16 u;
			memcpy(&u, coordinates, sizeof(u));
			u = toFixed(low[0] + fromFixed(u) * size[0]);
			memcpy(coordinates, &u, sizeof(u));
		}
	}
	m_current = m_end;
}

void VertexBufferWriteStream::setAllColors(PackedArgb const & color)
{
	uint8 * const current = m_current;
	m_current = m_start;
	for (int vertex = getRemainingVertices(); vertex > 0; --vertex)
	{
		setColorAt(m_format.getColor0Offset(), color);
		m_current += m_format.getVertexSize();
	}
	m_current = current;
}
