#include "shared/graphics/Camera.h"
#include "shared/graphics/CameraView.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/ShaderPrimitive.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/appearance/Appearance.h"
#include "shared/core/CallChain.h"
#include "shared/core/Os.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/AllocationCounter.h"
#include "testSupport/TestEngine.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// One frame of a graphics world seen by a world camera on the null renderer: every object's
// primitives brought up to date, collected, culled against the frustum and the minimum size,
// and queued. 500 objects of 4 primitives stand on a grid in front of the camera, a few
// beyond its sides. The reference is the same frame of an empty world; the goal is at most
// 2 ms of the 16.7 ms frame.

namespace GraphicsWorldBenchmarkNamespace
{
	int const cms_width = 1136;
	int const cms_height = 640;
	int const cms_primitivesPerObject = 4;

	class BenchmarkPrimitive : public ShaderPrimitive
	{
	public:
		explicit BenchmarkPrimitive(Vector const & offset)
		{
			setSphereExtent(Sphere(offset, 0.5f));
			setBoxExtent(AxisAlignedBox(offset - Vector(0.5f, 0.5f, 0.5f), offset + Vector(0.5f, 0.5f, 0.5f)));
		}

		std::shared_ptr<Shader> const & getShader() const override { return m_shader; }
		bool intersect(Vector const &, Vector const &) const override { return false; }
		bool intersect(Vector const &, Vector const &, Vector &) const override { return false; }
		bool intersect(Vector const &, Vector const &, Vector &, Vector &) const override { return false; }
		bool isBatchable() const override { return true; }
		uint64 getCounts() const override { return makeCounts(24, 36); }

	private:
		std::shared_ptr<Shader> m_shader;
	};

	class BenchmarkAppearance : public Appearance
	{
	public:
		explicit BenchmarkAppearance(Object & owner) : Appearance(&owner)
		{
			for (int i = 0; i < cms_primitivesPerObject; ++i)
				m_primitives.push_back(std::make_shared<BenchmarkPrimitive>(Vector(static_cast<float>(i) * 0.5f, 0.0f, 0.0f)));
		}

		void fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool) const override
		{
			primitives.insert(primitives.end(), m_primitives.begin(), m_primitives.end());
		}

		void updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w) override
		{
			for (std::shared_ptr<ShaderPrimitive> const & primitive : m_primitives)
				primitive->update(view, transform_o2w, getExtent());
		}

	private:
		std::vector<std::shared_ptr<ShaderPrimitive>> m_primitives;
	};

	struct BenchmarkWorld
	{
		explicit BenchmarkWorld(int const numberOfObjects) :
			renderer(cms_width, cms_height, true)
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			TestEngine::installWithoutObjectSystems();
			Os::setScreenSize(cms_width, cms_height);
			Graphics::install(&renderer);
			RenderInterface::install();
			Camera::install();

			world = std::make_shared<GraphicsWorld>("benchmark");
			for (int i = 0; i < numberOfObjects; ++i)
			{
				std::shared_ptr<Object> const object(new Object);
				object->setPosition_p(Vector(static_cast<float>(i % 25) * 2.0f - 24.0f, 0.0f, 10.0f + static_cast<float>(i / 25) * 2.0f));
				object->setAppearance(std::make_shared<BenchmarkAppearance>(*object));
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
