#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/core/Types.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Vector.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

// 10,000 vertices of position, colour and one two-component texture set filled through the
// write stream, beside the same bytes written through a plain pointer: the stream's checks
// of every write against the end are what the first costs over the second.

namespace VertexBufferWriteStreamBenchmarkNamespace
{
	int const cms_numberOfVertices = 10000;

	VertexBufferFormat const cms_format(VertexBufferFormat::VBF_position | VertexBufferFormat::VBF_color0, 1, 2);

	// The values of vertex i, the same for both ways of writing.
	Vector positionOf(int const i)
	{
		return Vector(static_cast<float>(i), static_cast<float>(i) * 0.5f, 1.0f);
	}

	PackedArgb colorOf(int const i)
	{
		return PackedArgb(255, static_cast<uint8>(i), static_cast<uint8>(i >> 8), 128);
	}

	float uOf(int const i)
	{
		return static_cast<float>(i & 0xff) / 256.0f;
	}

	float vOf(int const i)
	{
		return static_cast<float>(i >> 8 & 0xff) / 256.0f;
	}

	void fillThroughTheStream(std::vector<uint8> & bytes)
	{
		VertexBufferWriteStream stream(cms_format, bytes.data(), static_cast<int>(bytes.size()));
		for (int i = 0; i < cms_numberOfVertices; ++i)
		{
			stream.setPosition(positionOf(i));
			stream.setColor(colorOf(i));
			stream.setTextureCoordinates(0, uOf(i), vOf(i));
			stream.advance();
		}
	}

	void fillThroughAPointer(std::vector<uint8> & bytes)
	{
		uint8 * vertex = bytes.data();
		for (int i = 0; i < cms_numberOfVertices; ++i)
		{
			Vector const position = positionOf(i);
			float const xyz[3] = {position.x, position.y, position.z};
			memcpy(vertex, xyz, sizeof(xyz));
			PackedArgb const color = colorOf(i);
			uint8 const rgba[4] = {color.getR(), color.getG(), color.getB(), color.getA()};
			memcpy(vertex + 12, rgba, sizeof(rgba));
			int16 const uv[2] = {static_cast<int16>(uOf(i) * 4096.0f), static_cast<int16>(vOf(i) * 4096.0f)};
			memcpy(vertex + 16, uv, sizeof(uv));
			vertex += 20;
		}
	}

	template <void (*fill)(std::vector<uint8> &)>
	void runFills(benchmark::State & state)
	{
		std::vector<uint8> bytes(static_cast<size_t>(cms_format.getVertexSize()) * cms_numberOfVertices);
		for (auto _ : state)
		{
			fill(bytes);
			benchmark::DoNotOptimize(bytes.data());
			benchmark::ClobberMemory();
		}
		state.SetItemsProcessed(state.iterations() * cms_numberOfVertices);
		state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
	}
}

using namespace VertexBufferWriteStreamBenchmarkNamespace;

static void BM_VertexBufferWriteStreamFill(benchmark::State & state)
{
	runFills<fillThroughTheStream>(state);
}
BENCHMARK(BM_VertexBufferWriteStreamFill);

static void BM_PlainPointerFill(benchmark::State & state)
{
	runFills<fillThroughAPointer>(state);
}
BENCHMARK(BM_PlainPointerFill);
