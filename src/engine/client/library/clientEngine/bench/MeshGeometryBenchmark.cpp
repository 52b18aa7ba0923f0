#include "shared/graphics/DdsTextureTemplate.h"
#include "shared/graphics/FixedFunctionPixelShader.h"
#include "shared/graphics/FixedFunctionVertexShader.h"
#include "shared/graphics/FlipbookTextureTemplate.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/MeshGeometry.h"
#include "shared/graphics/PvrTextureTemplate.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/ShaderEffectList.h"
#include "shared/graphics/ShaderStageList.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/StaticShaderTemplate.h"
#include "shared/graphics/TextureTemplateList.h"
#include "shared/graphics/VertexBufferWriteStream.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/graphics/ShaderMaterialTemplate.h"
#include "shared/graphics/ShaderMaterialTemplateList.h"
#include "shared/graphics/VertexBufferFormat.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"

#include "PlainLoads.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

// A primitive of 60,000 vertices (position, normal, colour, one set of two coordinates) read
// from IFF bytes in memory on the fixed-function null renderer, beside plain loads of the same
// fields from the same bytes (integers little-endian, floats big-endian as the encoding keeps
// them) written through the same vertex stream.

using namespace PlainLoads;

namespace MeshGeometryBenchmarkNamespace
{
	int const cms_numberOfVertices = 60000;

	std::string makePrimitiveBytes()
	{
		DataFileBuilder tree;
		tree.form("PRIM").form("0001").chunk("SHDR").str("shader/defaultshader.sht").end()
			.form("VBF ").chunk("0001").i8(1).i8(0).i8(0).i8(0).i8(1).i8(1).i8(0).i8(0).i8(0).i8(1).i8(2).end().end()
			.chunk("VRTX").i32(cms_numberOfVertices);
		for (int i = 0; i < cms_numberOfVertices; ++i)
		{
			float const f = static_cast<float>(i);
			tree.f32(f).f32(f * 0.5f).f32(-f).f32(0.0f).f32(1.0f).f32(0.0f).u32(0xff000000u | static_cast<uint32>(i)).f32(f / 60000.0f).f32(0.5f);
		}
		tree.end().chunk("INDX").i32(3).u16(0).u16(1).u16(2).end()
			.chunk("BOX ").f32(0.0f).f32(0.0f).f32(-60000.0f).f32(60000.0f).f32(30000.0f).f32(0.0f).end()
			.end().end();
		return tree.toIff();
	}

	struct InstalledShaders
	{
		InstalledShaders() :
			kit(),
			renderer(320, 240, true),
			bytes(makePrimitiveBytes())
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			kit.installEngine();
			Graphics::install(&renderer);
			RenderInterface::install();
			TextureTemplateList::install();
			DdsTextureTemplate::install();
			PvrTextureTemplate::install();
			FlipbookTextureTemplate::install();
			PixelShaderList::install();
			FixedFunctionPixelShader::install();
			VertexShaderList::install();
			FixedFunctionVertexShader::install();
			ShaderEffectList::install();
			ShaderMaterialTemplateList::install();
			ShaderMaterialTemplate::install();
			ShaderTemplateList::install();
			StaticShaderTemplate::install();
			// Held, so that every read finds the template cached.
			shaderTemplate = ShaderTemplateList::fetch(CrcString("shader/defaultshader.sht"));
		}

		~InstalledShaders()
		{
			shaderTemplate.reset();
			SetupSharedEngine::remove();
		}

		TestDataKit kit;
		NullRenderer renderer;
		std::string const bytes;
		std::shared_ptr<ShaderTemplate const> shaderTemplate;
	};

	// The same fields from the same bytes with plain loads, into the buffer the reader fills.
	void loadPlainly(std::string const & bytes, SystemVertexBuffer & buffer)
	{
		size_t const chunk = bytes.find("VRTX");
		uint8 const * data = reinterpret_cast<uint8 const *>(bytes.data()) + chunk + 8;
		int const count = static_cast<int>(loadLittleEndian32(data));
		data += 4;
		VertexBufferFormat const format(VertexBufferFormat::VBF_position | VertexBufferFormat::VBF_color0, 1, 2);
		VertexBufferWriteStream stream = buffer.lock(format, count);
		for (int i = 0; i < count; ++i, data += 36)
		{
			stream.setPosition(Vector(loadBigEndianFloat(data), loadBigEndianFloat(data + 4), loadBigEndianFloat(data + 8)));
			stream.setColor(PackedArgb(loadLittleEndian32(data + 24)));
			stream.setTextureCoordinates(0, loadBigEndianFloat(data + 28), loadBigEndianFloat(data + 32));
			stream.advance();
		}
	}
}

using namespace MeshGeometryBenchmarkNamespace;

static void BM_MeshGeometryRead(benchmark::State & state)
{
	InstalledShaders const installed;
	for (auto _ : state)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("geometry/bench.geo", installed.bytes.data(), static_cast<int32>(installed.bytes.size()));
		MeshGeometry::Primitive primitive;
		primitive.load(*reader);
		benchmark::DoNotOptimize(primitive.getVertexBuffer().getData());
	}
	state.SetItemsProcessed(state.iterations() * cms_numberOfVertices);
}
BENCHMARK(BM_MeshGeometryRead)->Unit(benchmark::kMillisecond);

// The reference: also opens a reader over a copy of the bytes, as the read does.
static void BM_MeshGeometryPlainLoads(benchmark::State & state)
{
	InstalledShaders const installed;
	for (auto _ : state)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("geometry/bench.geo", installed.bytes.data(), static_cast<int32>(installed.bytes.size()));
		SystemVertexBuffer buffer;
		loadPlainly(installed.bytes, buffer);
		benchmark::DoNotOptimize(buffer.getData());
	}
	state.SetItemsProcessed(state.iterations() * cms_numberOfVertices);
}
BENCHMARK(BM_MeshGeometryPlainLoads)->Unit(benchmark::kMillisecond);
