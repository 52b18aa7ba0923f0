#include "shared/graphics/Graphics.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/PackedArgb.h"
#include "shared/object/Object.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/ColoredQuadAppearance.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/AllocationCounter.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// One frame of a graphics world seen by a world camera on the null renderer: every object's
// primitives brought up to date, collected, culled against the frustum and the minimum size,
// queued by sort layer and drawn, the batchable ones through the batcher. 500 objects of 4
// primitives (one in each of 4 sort layers; the first two batchable, all of one layer into
// one batch, the other two drawn one by one) stand on a grid in front of the camera, a few
// beyond its sides. The reference is the same frame of an empty world; the goal is at most
// 2 ms of the 16.7 ms frame.

namespace GraphicsWorldBenchmarkNamespace
{
	int const cms_width = 1136;
	int const cms_height = 640;
	int const cms_primitivesPerObject = 4;
	int const cms_batchablePerObject = 2;
	int const cms_sortLayers[cms_primitivesPerObject] = {-1, 0, 2, 5};

	// A shader template of the kit's depth-tested colour effect in the sort layer.
	std::string makeShaderTemplate(int const sortLayer)
	{
		DataFileBuilder tree;
		tree.form("STAT").form("0001")
			.chunk("DATA").str("effect/e_3d_color_z.eft").i32(sortLayer).end()
			.form("NAME").chunk("DATA").str("material/default.mat").end().end()
			.chunk("TXMS").i32(0).end()
			.end().end();
		return tree.toIff();
	}

	// Six unit quads around the offset: the vertex and index counts of a box.
	std::vector<ColoredQuads::Quad> makeBox(float const offset)
	{
		std::vector<ColoredQuads::Quad> quads;
		for (int face = 0; face < 6; ++face)
			quads.push_back(ColoredQuads::facingQuad(offset - 0.5f, -0.5f, offset + 0.5f, 0.5f, static_cast<float>(face) * 0.1f - 0.25f, PackedArgb::white));
		return quads;
	}

	struct BenchmarkWorld
	{
		explicit BenchmarkWorld(int const numberOfObjects) :
			renderer(cms_width, cms_height, true)
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			for (int layer = 0; layer < cms_primitivesPerObject; ++layer)
				kit.writeFile("shader/layer" + std::to_string(layer) + ".sht", makeShaderTemplate(cms_sortLayers[layer]));
			SetupSharedEngine::Data data;
			data.installObjectSystems = false;
			kit.installEngine(data);
			Os::setScreenSize(cms_width, cms_height);
			GraphicsInstalls::installShaders(&renderer);
			GraphicsInstalls::installWorldDrawing();

			std::shared_ptr<Shader> shaders[cms_primitivesPerObject];
			for (int layer = 0; layer < cms_primitivesPerObject; ++layer)
				shaders[layer] = ShaderTemplateList::fetchShader(CrcString(("shader/layer" + std::to_string(layer) + ".sht").c_str()));
			world = std::make_shared<GraphicsWorld>("benchmark");
			for (int i = 0; i < numberOfObjects; ++i)
			{
				std::shared_ptr<Object> const object(new Object);
				object->setPosition_p(Vector(static_cast<float>(i % 25) * 2.0f - 24.0f, 0.0f, 10.0f + static_cast<float>(i / 25) * 2.0f));
				std::shared_ptr<ColoredQuadAppearance> const appearance = std::make_shared<ColoredQuadAppearance>(*object);
				for (int primitive = 0; primitive < cms_primitivesPerObject; ++primitive)
					appearance->addPrimitive(std::make_shared<ColoredQuadPrimitive>(shaders[primitive], makeBox(static_cast<float>(primitive) * 0.5f), primitive < cms_batchablePerObject));
				object->setAppearance(appearance);
				object->addNotification(world->getObjectNotification(), false);
				object->addToWorld();
				objects.push_back(object);
			}
			camera = std::shared_ptr<GraphicsWorldCamera>(new GraphicsWorldCamera(*world));
			camera->addToWorld();
		}

		~BenchmarkWorld()
		{
			camera->removeFromWorld();
			for (std::shared_ptr<Object> const & object : objects)
				object->removeFromWorld();
			camera.reset();
			world.reset();
			objects.clear();
			// The renderer lets go of the frame's shader before the lists go.
			Graphics::setShader(std::shared_ptr<Shader>(), 0, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
			SetupSharedEngine::remove();
		}

		void renderFrame()
		{
			RenderInterface & renderInterface = Graphics::getRenderInterface();
			Graphics::beginFrame();
			renderInterface.beginScene(nullptr);
			renderInterface.pushViewport(Viewport(0, 0, cms_width, cms_height));
			camera->render(renderInterface);
			renderInterface.popViewport();
			renderInterface.endScene();
			renderInterface.present(nullptr);
		}

		TestDataKit kit;
		NullRenderer renderer;
		std::shared_ptr<GraphicsWorld> world;
		std::vector<std::shared_ptr<Object>> objects;
		std::shared_ptr<GraphicsWorldCamera> camera;
	};

	void runFrames(benchmark::State & state, int const numberOfObjects)
	{
		BenchmarkWorld world(numberOfObjects);
		world.renderFrame();
		Graphics::DrawInterface::Metrics const & metrics = Graphics::getDrawInterface().getMetrics();
		int const before = metrics.getShaderPrimitives();
		AllocationCounter const counter;
		for (auto _ : state)
			world.renderFrame();
		double const frames = state.iterations() ? static_cast<double>(state.iterations()) : 1.0;
		state.counters["primitivesQueuedPerFrame"] = static_cast<double>(metrics.getShaderPrimitives() - before) / frames;
		state.counters["allocationsPerFrame"] = static_cast<double>(counter.getAllocations()) / frames;
		state.SetItemsProcessed(state.iterations());
	}
}

using namespace GraphicsWorldBenchmarkNamespace;

static void BM_GraphicsWorldFrame500Objects(benchmark::State & state)
{
	runFrames(state, 500);
}
BENCHMARK(BM_GraphicsWorldFrame500Objects)->Unit(benchmark::kMicrosecond);

static void BM_GraphicsWorldFrameEmpty(benchmark::State & state)
{
	runFrames(state, 0);
}
BENCHMARK(BM_GraphicsWorldFrameEmpty)->Unit(benchmark::kMicrosecond);
