#include "opengl_ff/OpenGl_FF.h"
#include "opengl_ff/OpenGl_FF_Gl.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/Math.h"
#include "shared/math/PackedArgb.h"
#include "shared/object/Object.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/ColoredQuadAppearance.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "testSupport/TestDataKit.h"

#include <GLES/gl.h>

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
	int const cms_size = 256;
	int const cms_columns = 40;
	int const cms_rows = 25;
	float const cms_halfSide = 0.15f;
	// Every quad drawn, however small it looks.
	char const * const cms_configuration = "[ClientEngine/SimpleShaderPrimitiveSorter]\nminimumScreenSpaceSize=0\n";

	struct QuadWorld
	{
		QuadWorld(SurfacelessGl & gl, bool const batchable)
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			Os::setScreenSize(gl.getWidth(), gl.getHeight());
			SetupSharedEngine::Data data;
			data.installObjectSystems = false;
			kit.installEngine(data, cms_configuration);
			renderer = std::make_unique<OpenGl_FF>(gl.getProcAddressLoader());
			GraphicsInstalls::installShaders(renderer.get());
			GraphicsInstalls::installWorldDrawing();

			world = std::make_shared<GraphicsWorld>("benchmark");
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
					object->addNotification(world->getObjectNotification(), false);
					object->addToWorld();
					objects.push_back(object);
				}
			camera = std::shared_ptr<GraphicsWorldCamera>(new GraphicsWorldCamera(*world));
			camera->addToWorld();
			camera->setFieldOfView(Math::cms_halfPi, 1.0f);
		}

		~QuadWorld()
		{
			camera->removeFromWorld();
			for (std::shared_ptr<Object> const & object : objects)
				object->removeFromWorld();
			camera.reset();
			objects.clear();
			world.reset();
			// The renderer lets go of the frame's shader and buffers before the lists go.
			Graphics::setShader(std::shared_ptr<Shader>(), 0, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
			SetupSharedEngine::remove();
			renderer.reset();
		}

		void renderFrame()
		{
			RenderInterface & renderInterface = Graphics::getRenderInterface();
			Graphics::beginFrame();
			renderInterface.beginScene(nullptr);
			renderInterface.pushViewport(Viewport(0, 0, cms_size, cms_size));
			renderInterface.clearViewport(PackedArgb::black);
			camera->render(renderInterface);
			renderInterface.popViewport();
			renderInterface.endScene();
			glFinish();
		}

		TestDataKit kit;
		std::unique_ptr<OpenGl_FF> renderer;
		std::shared_ptr<GraphicsWorld> world;
		std::vector<std::shared_ptr<Object>> objects;
		std::shared_ptr<GraphicsWorldCamera> camera;
	};

	void runFrames(benchmark::State & state, bool const batchable)
	{
		SurfacelessGl gl(cms_size, cms_size);
		std::string error;
		if (!gl.create(error))
		{
			state.SkipWithError(error.c_str());
			return;
		}
		QuadWorld world(gl, batchable);

		// One frame with the call log on, for the counts; the log is off while timing.
		Graphics::DrawInterface::Metrics const & metrics = Graphics::getDrawInterface().getMetrics();
		int const before = metrics.getShaderPrimitives();
		OpenGl_FF_CallLog::clear();
		OpenGl_FF_CallLog::enable(true);
		world.renderFrame();
		OpenGl_FF_CallLog::enable(false);
		state.counters["drawCallsPerFrame"] = static_cast<double>(OpenGl_FF_CallLog::count("glDrawElements") + OpenGl_FF_CallLog::count("glDrawArrays"));
		state.counters["primitivesPerFrame"] = static_cast<double>(metrics.getShaderPrimitives() - before);
		OpenGl_FF_CallLog::clear();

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
