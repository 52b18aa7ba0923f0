#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/graphics/SystemVertexBuffer.h"

#include "shared/core/ErrorReporter.h"
#include "shared/math/Rectangle2d.h"
#include "shared/math/Transform.h"

#include <algorithm>
#include <exception>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

#if defined(__x86_64__)
#define VERTEX_STREAM_AVX 1
#include <immintrin.h>
#endif

namespace VertexBufferWriteStreamNamespace
{
	// The transform's floats as locals: every store through a vertex's bytes could otherwise
	// change them, and they would be read again for each vertex.
	struct TransformFloats
	{
		explicit TransformFloats(Transform const & transform) :
			ix(transform.getAxisI().x), iy(transform.getAxisI().y), iz(transform.getAxisI().z),
			jx(transform.getAxisJ().x), jy(transform.getAxisJ().y), jz(transform.getAxisJ().z),
			kx(transform.getAxisK().x), ky(transform.getAxisK().y), kz(transform.getAxisK().z),
			px(transform.getPosition().x), py(transform.getPosition().y), pz(transform.getPosition().z)
		{
		}

		float ix, iy, iz, jx, jy, jz, kx, ky, kz, px, py, pz;
	};

	// The wide forms below load the sixteen bytes from each of four positions, turn them into
	// rows of x, y, z and the fourth float, work a row at a time and turn them back; the fourth
	// row is only moved, so its bytes come back as they were. Each lane does the products and
	// sums in the order of a single vertex, without fused multiply-adds, so every form gives
	// the same result to the bit.

#if defined(VERTEX_STREAM_AVX)
	// Two halves of four vertices each: the halves never mix, so the shuffles within a half
	// are those of the four-wide form.
	__attribute__((target("avx"))) inline __m256 loadHalves(uint8 const * const low, uint8 const * const high)
	{
		return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(reinterpret_cast<float const *>(low))), _mm_loadu_ps(reinterpret_cast<float const *>(high)), 1);
	}

	__attribute__((target("avx"))) inline void storeHalves(__m256 const value, uint8 * const low, uint8 * const high)
	{
		_mm_storeu_ps(reinterpret_cast<float *>(low), _mm256_castps256_ps128(value));
		_mm_storeu_ps(reinterpret_cast<float *>(high), _mm256_extractf128_ps(value, 1));
	}

	__attribute__((target("avx"))) inline void transpose(__m256 & a, __m256 & b, __m256 & c, __m256 & d)
	{
		__m256 const abLow = _mm256_unpacklo_ps(a, b);
		__m256 const cdLow = _mm256_unpacklo_ps(c, d);
		__m256 const abHigh = _mm256_unpackhi_ps(a, b);
		__m256 const cdHigh = _mm256_unpackhi_ps(c, d);
		a = _mm256_shuffle_ps(abLow, cdLow, 0x44);
		b = _mm256_shuffle_ps(abLow, cdLow, 0xee);
		c = _mm256_shuffle_ps(abHigh, cdHigh, 0x44);
		d = _mm256_shuffle_ps(abHigh, cdHigh, 0xee);
	}

	// Eight vertices at a time while eight remain; the count left.
	__attribute__((target("avx"))) int transformEights(uint8 * position, int count, int const stride, TransformFloats const & r)
	{
		__m256 const ix = _mm256_set1_ps(r.ix), iy = _mm256_set1_ps(r.iy), iz = _mm256_set1_ps(r.iz);
		__m256 const jx = _mm256_set1_ps(r.jx), jy = _mm256_set1_ps(r.jy), jz = _mm256_set1_ps(r.jz);
		__m256 const kx = _mm256_set1_ps(r.kx), ky = _mm256_set1_ps(r.ky), kz = _mm256_set1_ps(r.kz);
		__m256 const px = _mm256_set1_ps(r.px), py = _mm256_set1_ps(r.py), pz = _mm256_set1_ps(r.pz);
		ptrdiff_t const step = stride;
		for (; count >= 8; count -= 8, position += 8 * step)
		{
			__m256 x = loadHalves(position, position + 4 * step);
			__m256 y = loadHalves(position + step, position + 5 * step);
			__m256 z = loadHalves(position + 2 * step, position + 6 * step);
			__m256 rest = loadHalves(position + 3 * step, position + 7 * step);
			transpose(x, y, z, rest);
			__m256 newX = _mm256_add_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(ix, x), _mm256_mul_ps(jx, y)), _mm256_mul_ps(kx, z)), px);
			__m256 newY = _mm256_add_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(iy, x), _mm256_mul_ps(jy, y)), _mm256_mul_ps(ky, z)), py);
			__m256 newZ = _mm256_add_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(iz, x), _mm256_mul_ps(jz, y)), _mm256_mul_ps(kz, z)), pz);
			transpose(newX, newY, newZ, rest);
			storeHalves(newX, position, position + 4 * step);
			storeHalves(newY, position + step, position + 5 * step);
			storeHalves(newZ, position + 2 * step, position + 6 * step);
			storeHalves(rest, position + 3 * step, position + 7 * step);
		}
		return count;
	}

	bool hasAvx()
	{
		static bool const avx = __builtin_cpu_supports("avx");
		return avx;
	}
#endif

	// The positions of a run of vertices, stride bytes apart, transformed in place; four or
	// eight at a time where sixteen bytes from each position lie inside its vertex, the rest
	// one by one, each value in and out on its own, never through a temporary.
	void transformRun(uint8 * position, int count, int const stride, bool const sixteenBytes, Transform const & transform)
	{
		TransformFloats const r(transform);
#if defined(VERTEX_STREAM_AVX)
		if (sixteenBytes && count >= 8 && hasAvx())
		{
			int const left = transformEights(position, count, stride, r);
			position += static_cast<ptrdiff_t>(count - left) * stride;
			count = left;
		}
#endif
#if defined(__SSE2__)
		if (sixteenBytes && count >= 4)
		{
			__m128 const ix = _mm_set1_ps(r.ix), iy = _mm_set1_ps(r.iy), iz = _mm_set1_ps(r.iz);
			__m128 const jx = _mm_set1_ps(r.jx), jy = _mm_set1_ps(r.jy), jz = _mm_set1_ps(r.jz);
			__m128 const kx = _mm_set1_ps(r.kx), ky = _mm_set1_ps(r.ky), kz = _mm_set1_ps(r.kz);
			__m128 const px = _mm_set1_ps(r.px), py = _mm_set1_ps(r.py), pz = _mm_set1_ps(r.pz);
			for (; count >= 4; count -= 4, position += 4 * stride)
			{
				float * const first = reinterpret_cast<float *>(position);
				float * const second = reinterpret_cast<float *>(position + stride);
				float * const third = reinterpret_cast<float *>(position + 2 * stride);
				float * const fourth = reinterpret_cast<float *>(position + 3 * stride);
				__m128 x = _mm_loadu_ps(first);
				__m128 y = _mm_loadu_ps(second);
				__m128 z = _mm_loadu_ps(third);
				__m128 rest = _mm_loadu_ps(fourth);
				_MM_TRANSPOSE4_PS(x, y, z, rest);
				__m128 newX = _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(ix, x), _mm_mul_ps(jx, y)), _mm_mul_ps(kx, z)), px);
				__m128 newY = _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(iy, x), _mm_mul_ps(jy, y)), _mm_mul_ps(ky, z)), py);
				__m128 newZ = _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(iz, x), _mm_mul_ps(jz, y)), _mm_mul_ps(kz, z)), pz);
				_MM_TRANSPOSE4_PS(newX, newY, newZ, rest);
				_mm_storeu_ps(first, newX);
				_mm_storeu_ps(second, newY);
				_mm_storeu_ps(third, newZ);
				_mm_storeu_ps(fourth, rest);
			}
		}
#else
		static_cast<void>(sixteenBytes);
#endif
		for (; count > 0; --count, position += stride)
		{
			float x;
			float y;
			float z;
			memcpy(&x, position, sizeof(float));
			memcpy(&y, position + sizeof(float), sizeof(float));
			memcpy(&z, position + 2 * sizeof(float), sizeof(float));
			float const newX = r.ix * x + r.jx * y + r.kx * z + r.px;
			float const newY = r.iy * x + r.jy * y + r.ky * z + r.py;
			float const newZ = r.iz * x + r.jz * y + r.kz * z + r.pz;
			memcpy(position, &newX, sizeof(float));
			memcpy(position + sizeof(float), &newY, sizeof(float));
			memcpy(position + 2 * sizeof(float), &newZ, sizeof(float));
		}
	}

	// Whether sixteen bytes from the position lie inside each vertex of the format.
	bool hasSixteenBytesAtPosition(VertexBufferFormat const & format)
	{
		return format.getPositionOffset() + static_cast<int>(4 * sizeof(float)) <= format.getVertexSize();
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
		transformRun(m_current + offset, count, stride, hasSixteenBytesAtPosition(m_format), transform);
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
	bool const sixteenBytes = hasSixteenBytesAtPosition(m_format);
	int copied = 0;
	for (int first = 0; first < count; first += perBlock)
	{
		int const block = std::min(perBlock, count - first);
		int const bytes = block * stride;
		memcpy(destination + copied, source + copied, static_cast<size_t>(bytes));
		transformRun(destination + copied + offset, block, stride, sixteenBytes, transform);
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
