#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/graphics/SystemVertexBuffer.h"

#include "shared/core/ErrorReporter.h"
#include "shared/math/Rectangle2d.h"
#include "shared/math/Transform.h"

#include <exception>

namespace VertexBufferWriteStreamNamespace
{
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
	for (int vertex = getRemainingVertices(); vertex > 0; --vertex)
	{
		uint8 * const position = reserve(m_format.getPositionOffset(), sizeof(float) * 3);
		float values[3];
		memcpy(values, position, sizeof(values));
		setVectorAt(m_format.getPositionOffset(), transform.rotateTranslate_l2p(Vector(values[0], values[1], values[2])));
		m_current += m_format.getVertexSize();
	}
	m_current = m_end;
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
	uint8 const modulation[4] = {color.getR(), color.getG(), color.getB(), color.getA()};
	for (int vertex = getRemainingVertices(); vertex > 0; --vertex)
	{
		uint8 * const vertexColor = reserve(m_format.getColor0Offset(), 4);
		for (int channel = 0; channel < 4; ++channel)
			vertexColor[channel] = toChannel(static_cast<float>(vertexColor[channel]) / 255.0f * (static_cast<float>(modulation[channel]) / 255.0f) * 255.0f);

		uint8 * const coordinates = reserve(m_format.getTextureCoordinateSetOffset(0), 2 * sizeof(int16));
		int16 uv[2];
		memcpy(uv, coordinates, sizeof(uv));
		uv[0] = toFixed(rectangle.getX0() + fromFixed(uv[0]) * (rectangle.getX1() - rectangle.getX0()));
		uv[1] = toFixed(rectangle.getY0() + fromFixed(uv[1]) * (rectangle.getY1() - rectangle.getY0()));
		memcpy(coordinates, uv, sizeof(uv));
		m_current += m_format.getVertexSize();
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
