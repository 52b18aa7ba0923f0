#include "GlWorldBenchmarkScene.h"

#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplateList.h"

#include "shared/core/CrcString.h"
#include "shared/math/PackedArgb.h"
#include "shared/object/Object.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/ColoredQuadAppearance.h"
#include "clientTestSupport/SurfacelessGl.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// A world of 1,000 small quads of one shader, seen by a world camera on the OpenGL ES back end
// on Mesa's software renderer: batched (the batcher writes them all into one locked buffer and
// draws them at once), beside the same quads drawn one by one (each its own object transform,
// shader, lock and draw). Each frame clears and ends with glFinish, so both include the
// rasterisation. The draw calls of a frame are counted from the GL call log before timing.

namespace ShaderPrimitiveBatchingBenchmarkNamespace
{
	int const cms_columns = 40;
	int const cms_rows = 25;
	float const cms_halfSide = 0.15f;

	void runFrames(benchmark::State & state, bool const batchable)
	{
		SurfacelessGl gl(GlWorldBenchmarkScene::cms_size, GlWorldBenchmarkScene::cms_size);
		std::string error;
		if (!gl.create(error))
		{
			state.SkipWithError(error.c_str());
			return;
		}
		GlWorldBenchmarkScene world;
		SetupSharedEngine::Data data;
		data.installObjectSystems = false;
		world.install(gl, data);
		std::shared_ptr<Shader> const shader = ShaderTemplateList::fetchShader(CrcString("shader/e_3d_color_z.sht"));
		for (int row = 0; row < cms_rows; ++row)
			for (int column = 0; column < cms_columns; ++column)
			{
				std::shared_ptr<Object> const object(new Object);
				object->setPosition_p(Vector(static_cast<float>(column) * 0.45f - 9.0f, static_cast<float>(row) * 0.7f - 8.5f, 10.0f));
				PackedArgb const color(255, static_cast<uint8>(column * 6), static_cast<uint8>(row * 10), 128);
				std::shared_ptr<ColoredQuadAppearance> const appearance = std::make_shared<ColoredQuadAppearance>(*object);
				appearance->addPrimitive(std::make_shared<ColoredQuadPrimitive>(shader, std::vector<ColoredQuads::Quad>{ColoredQuads::facingQuad(-cms_halfSide, -cms_halfSide, cms_halfSide, cms_halfSide, 0.0f, color)}, batchable));
				object->setAppearance(appearance);
				world.addObject(object);
			}
		world.addCamera();

		// One frame with the call log on, for the counts; the log is off while timing.
		world.countOneFrame(state);

		for (auto _ : state)
			world.renderFrame();
		state.SetItemsProcessed(state.iterations() * cms_columns * cms_rows);
	}
}

using namespace ShaderPrimitiveBatchingBenchmarkNamespace;

static void BM_ThousandQuadsBatchedOnGl(benchmark::State & state)
{
	runFrames(state, true);
}
BENCHMARK(BM_ThousandQuadsBatchedOnGl)->Unit(benchmark::kMicrosecond);

static void BM_ThousandQuadsOneByOneOnGl(benchmark::State & state)
{
	runFrames(state, false);
}
BENCHMARK(BM_ThousandQuadsOneByOneOnGl)->Unit(benchmark::kMicrosecond);
