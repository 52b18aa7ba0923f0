#include "shared/graphics/CameraView.h"
#include "shared/graphics/DiscardableIndexBuffer.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderEffect.h"
#include "shared/graphics/ShaderPrimitive.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/VertexBufferWriteStream.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/appearance/Appearance.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/graphics/Frustum.h"
#include "shared/math/AxisAlignedBox.h"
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

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// One frame of a graphics world seen by a world camera on the null renderer: every object's
// primitives brought up to date, collected, culled against the frustum and the minimum size,
// queued by sort layer and drawn, the batchable ones through the batcher. 500 objects of 4
// primitives (one in each of 4 sort layers; the first two batchable, a layer's into as few
// batches as the batcher's maxima allow, the other two drawn one by one) stand on a grid in
// front of the camera, a few beyond its sides. Beside it:
// - the reference: the same objects' primitives brought up to date, culled, sorted by layer
//   and drawn in a plain loop (std::stable_sort, one lock per run of batchable primitives
//   below the same maxima, singles one by one), through the same facade; goal at most 1.5×;
// - the same frame of an empty world, for the frame's fixed cost.
// The frames report their heap allocations after the first (goal 0) and the primitives
// queued.

namespace GraphicsWorldBenchmarkNamespace
{
	int const cms_width = 1136;
	int const cms_height = 640;
	int const cms_primitivesPerObject = 4;
	int const cms_batchablePerObject = 2;
	int const cms_sortLayers[cms_primitivesPerObject] = {-1, 0, 2, 5};
	// The sorter's and the batcher's defaults, which the kit leaves as they are.
	float const cms_minimumScreenSpaceSize = 8.0f;
	int const cms_maximumVertexBufferSize = 250000;
	int const cms_maximumIndices = 16384;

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
			collected.clear();
			queued.clear();
			// The renderer lets go of the frame's shader before the lists go.
			Graphics::setShader(std::shared_ptr<Shader>(), 0, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
			SetupSharedEngine::remove();
		}

		// The reference's frame: what the camera, the world and the sorter do for this world,
		// written as one plain loop.
		void renderPlainFrame()
		{
			RenderInterface & renderInterface = Graphics::getRenderInterface();
			Graphics::beginFrame();
			renderInterface.beginScene(nullptr);
			renderInterface.pushViewport(Viewport(0, 0, cms_width, cms_height));
			std::shared_ptr<Frustum> const & frustum = camera->getFrustum();
			renderInterface.pushViewport(frustum->getViewport());
			renderInterface.setCameraData(*frustum, Transform::identity);
			drawPlainly(*frustum, CameraView(frustum, renderInterface.getViewport()));
			renderInterface.popViewport();
			renderInterface.popViewport();
			renderInterface.endScene();
			renderInterface.present(nullptr);
		}

		void drawPlainly(Frustum const & frustum, CameraView const & view)
		{
			Graphics::DrawInterface & drawInterface = Graphics::getDrawInterface();
			collected.clear();
			for (std::shared_ptr<Object> const & object : objects)
			{
				std::shared_ptr<Appearance> const & appearance = object->getAppearance();
				appearance->updateShaderPrimitives(view, object->getTransform_o2w());
				appearance->addShaderPrimitives(collected, false);
			}

			queued.clear();
			Vector const & eye = frustum.getTransform().getPosition();
			for (std::shared_ptr<ShaderPrimitive> const & primitive : collected)
			{
				Sphere const & sphere = primitive->getSphere_w();
				if (!frustum.testSphereVisibility_w(sphere) || 2.0f * frustum.computeScreenRadius(eye.magnitudeBetween(sphere.getCentre()), sphere.getRadius()) < cms_minimumScreenSpaceSize)
					continue;
				primitive->markDrawn();
				drawInterface.getMetrics().incrementShaderPrimitiveCount();
				ShaderTemplate const & shaderTemplate = *primitive->getShader()->getTemplate();
				queued.push_back(Queued{shaderTemplate.getSortLayer() * 4 + (shaderTemplate.isDrawFirst() ? 0 : 2) + (primitive->isBatchable() ? 0 : 1), primitive.get()});
			}
			std::stable_sort(queued.begin(), queued.end(), [](Queued const & a, Queued const & b) { return a.key < b.key; });

			drawInterface.setGlobalColor(world->getGlobalColor());
			size_t first = 0;
			while (first < queued.size())
			{
				ShaderPrimitive & primitive = *queued[first].primitive;
				if (!primitive.isBatchable())
				{
					std::shared_ptr<Shader> const & shader = primitive.getShader();
					primitive.prepareToDraw(drawInterface);
					primitive.preDraw(drawInterface);
					for (int pass = 0; pass < shader->getEffect().getNumberOfPasses(); ++pass)
					{
						drawInterface.setShader(shader, pass, primitive.getColor());
						primitive.draw(drawInterface);
					}
					++first;
					continue;
				}
				// A run of one key and shader, below the batcher's maxima.
				VertexBufferFormat const format = primitive.getVertexBufferFormat();
				int const maximumVertices = cms_maximumVertexBufferSize / format.getVertexSize();
				int vertices = 0;
				int indices = 0;
				size_t end = first;
				for (; end < queued.size() && queued[end].key == queued[first].key && queued[end].primitive->getShader() == primitive.getShader(); ++end)
				{
					uint64 const counts = queued[end].primitive->getCounts();
					if (end > first && (vertices + ShaderPrimitive::getVertexCount(counts) >= maximumVertices || indices + ShaderPrimitive::getIndexCount(counts) >= cms_maximumIndices))
						break;
					vertices += ShaderPrimitive::getVertexCount(counts);
					indices += ShaderPrimitive::getIndexCount(counts);
				}
				drawInterface.setObjectTransform(Transform::identity, Vector(1.0f, 1.0f, 1.0f), Vector(), AxisAlignedBox());
				std::shared_ptr<DiscardableVertexBuffer> const vertexBuffer = DiscardableVertexBuffer::fetch(format);
				DiscardableIndexBuffer & indexBuffer = DiscardableIndexBuffer::getInstance();
				{
					VertexBufferWriteStream vertexStream = vertexBuffer->lock(0, vertices);
					IndexBufferWriteStream indexStream = indexBuffer.lock(0, indices);
					int baseVertex = 0;
					for (size_t i = first; i < end; ++i)
					{
						queued[i].primitive->writeVertices(vertexStream, indexStream, baseVertex);
						baseVertex += ShaderPrimitive::getVertexCount(queued[i].primitive->getCounts());
					}
				}
				vertexBuffer->unlock();
				indexBuffer.unlock();
				drawInterface.setVertexBuffer(*vertexBuffer);
				drawInterface.setIndexBuffer(indexBuffer);
				std::shared_ptr<Shader> const & shader = primitive.getShader();
				for (int pass = 0; pass < shader->getEffect().getNumberOfPasses(); ++pass)
				{
					drawInterface.setShader(shader, pass, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
					drawInterface.drawIndexedTriangleList(0);
				}
				first = end;
			}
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

		// The reference's lists, kept from frame to frame as the sorter's are.
		struct Queued
		{
			int key;
			ShaderPrimitive * primitive;
		};
		std::vector<std::shared_ptr<ShaderPrimitive>> collected;
		std::vector<Queued> queued;
	};

	template <void (BenchmarkWorld::*render)()>
	void runFrames(benchmark::State & state, int const numberOfObjects)
	{
		BenchmarkWorld world(numberOfObjects);
		(world.*render)();
		Graphics::DrawInterface::Metrics const & metrics = Graphics::getDrawInterface().getMetrics();
		int const before = metrics.getShaderPrimitives();
		AllocationCounter const counter;
		for (auto _ : state)
			(world.*render)();
		// Read before the counters below allocate.
		double const allocations = static_cast<double>(counter.getAllocations());
		double const frames = state.iterations() ? static_cast<double>(state.iterations()) : 1.0;
		state.counters["primitivesQueuedPerFrame"] = static_cast<double>(metrics.getShaderPrimitives() - before) / frames;
		state.counters["allocationsPerFrame"] = allocations / frames;
		state.SetItemsProcessed(state.iterations());
	}
}

using namespace GraphicsWorldBenchmarkNamespace;

static void BM_GraphicsWorldFrame500Objects(benchmark::State & state)
{
	runFrames<&BenchmarkWorld::renderFrame>(state, 500);
}
BENCHMARK(BM_GraphicsWorldFrame500Objects)->Unit(benchmark::kMicrosecond);

static void BM_GraphicsWorldFrame500ObjectsReferencePlainLoop(benchmark::State & state)
{
	runFrames<&BenchmarkWorld::renderPlainFrame>(state, 500);
}
BENCHMARK(BM_GraphicsWorldFrame500ObjectsReferencePlainLoop)->Unit(benchmark::kMicrosecond);

static void BM_GraphicsWorldFrameEmpty(benchmark::State & state)
{
	runFrames<&BenchmarkWorld::renderFrame>(state, 0);
}
BENCHMARK(BM_GraphicsWorldFrameEmpty)->Unit(benchmark::kMicrosecond);
