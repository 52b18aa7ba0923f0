/*
 * Tests the shader primitive batcher as the simple sorter uses it. The renderer is a capturing one
 * that records calls and keeps the vertices and indices locked into the discardable buffers. The
 * fixture writes four shader templates, installs the graphics, buffers, camera and batcher, and
 * hands Primitive objects to the sorter through PrimitiveAppearance. drawFrame then draws one
 * frame and keeps only the shader, vertex buffer and draw calls. The tests cover drawing by sort
 * layer, draw-first effects before the others, and pass-by-pass drawing. They also cover merging
 * equivalent primitives into one indexed draw, batches starting afresh each frame, colour
 * splitting batches, and the vertex and index maxima.
 */
#include "ShaderTestKit.h"

#include "shared/graphics/Camera.h"
#include "shared/graphics/DiscardableIndexBuffer.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/ShaderPrimitive.h"
#include "shared/graphics/ShaderPrimitiveBatcher.h"
#include "shared/graphics/SimpleShaderPrimitiveSorter.h"
#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/core/Os.h"
#include "shared/graphics/Frustum.h"
#include "shared/math/Math.h"
#include "shared/object/Object.h"

#include "clientTestSupport/CapturingRenderer.h"
#include "testSupport/TestAppearances.h"

using namespace ShaderTestKit;

namespace ShaderPrimitiveBatcherTestNamespace
{
	// The screen is 256 by 240, and drawFrame uses the same sides for its viewport and frustum.
	int const cms_width = 256;
	int const cms_height = 240;

	// Position and colour: 16 bytes a vertex.
	VertexBufferFormat const cms_format(VertexBufferFormat::VBF_position | VertexBufferFormat::VBF_color0);

	// A primitive with a shader of the test's choosing, at a point ahead of the camera. A
	// batchable one writes its vertices at (id, i, 0) and a fan of triangles over them; one that
	// is not draws a triangle list of its own each pass.
	class Primitive : public ShaderPrimitive
	{
	public:
		Primitive(std::shared_ptr<Shader> const & shader, bool const batchable, int const vertices, int const indices, float const id) :
			m_shader(shader),
			m_batchable(batchable),
			m_vertices(vertices),
			m_indices(indices),
			m_id(id)
		{
			// Centred at z = 10, the extents lie ahead of drawFrame's camera, which looks along +z
			// from the origin, so the frustum keeps each primitive.
			setSphereExtent(Sphere(Vector(0.0f, 0.0f, 10.0f), 1.0f));
			setBoxExtent(AxisAlignedBox(Vector(-1.0f, -1.0f, 9.0f), Vector(1.0f, 1.0f, 11.0f)));
			// Singles in a colour of their own; batchable ones untinted, as most are.
			if (!batchable)
				setColor(FloatArgb(1.0f, id / 10.0f, 0.0f, 0.0f));
		}

		std::shared_ptr<Shader> const & getShader() const override { return m_shader; }
		bool intersect(Vector const &, Vector const &) const override { return false; }
		bool intersect(Vector const &, Vector const &, Vector &) const override { return false; }
		bool intersect(Vector const &, Vector const &, Vector &, Vector &) const override { return false; }
		bool isBatchable() const override { return m_batchable; }
		VertexBufferFormat getVertexBufferFormat() const override { return cms_format; }
		// The batcher reads the primitive's sizes from this packed value when deciding whether it
		// fits a batch.
		uint64 getCounts() const override { return makeCounts(m_vertices, m_indices); }

		// Indices wrap over the primitive's own vertices and are offset by baseVertex. For
		// example, 4 vertices and 6 indices written at base 3 give 3, 4, 5, 6, 3, 4.
		void writeVertices(VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int const baseVertex) const override
		{
			for (int vertex = 0; vertex < m_vertices; ++vertex)
			{
				vertices.setPosition(Vector(m_id, static_cast<float>(vertex), 0.0f));
				vertices.setColor(PackedArgb::white);
				vertices.advance();
			}
			for (int index = 0; index < m_indices; ++index)
				indices.write(static_cast<uint16>(baseVertex + index % m_vertices));
		}

		// Only singles reach this; batched primitives are drawn by their batch as one indexed
		// list.
		void draw(Graphics::DrawInterface & drawInterface) const override
		{
			drawInterface.drawTriangleList();
		}

	private:
		std::shared_ptr<Shader> const m_shader;
		bool const m_batchable;
		int const m_vertices;
		int const m_indices;
		float const m_id;
	};

	class PrimitiveAppearance : public PlainTestAppearance
	{
	public:
		explicit PrimitiveAppearance(Object & owner) : PlainTestAppearance(&owner) {}

		void fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool) const override
		{
			primitives.insert(primitives.end(), m_primitives.begin(), m_primitives.end());
		}

		// Passes the view and the object's transform on to each primitive, with the appearance's
		// render extent.
		void updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w) override
		{
			for (std::shared_ptr<ShaderPrimitive> const & primitive : m_primitives)
				primitive->update(view, transform_o2w, getRenderExtent());
		}

		std::vector<std::shared_ptr<ShaderPrimitive>> m_primitives;
	};

	// The engine over a kit of four shader templates: layer 0 draw-first, layer 0 of the
	// other group with two passes, layer 5 and layer -1; the graphics on a capturing renderer
	// with the discardable buffers and the batcher.
	class ShaderPrimitiveBatcherTest : public ::testing::Test
	{
	protected:
		// The shader files are written before the engine is installed so that the fetches below
		// find them. The sorter is made last, after the configuration it reads is in place.
		void install(std::string const & configuration = std::string())
		{
			write("vertex/camera.vsh", makeVertexShader(0, 0, 0));
			write("pixel/plain.psh", makePixelShader({}));
			write("effect/first.eft", makeEffect({{0, 0, {"pixel/plain.psh"}}}, false, true));
			write("effect/other.eft", makeEffect({{0, 0, {"pixel/plain.psh", "pixel/plain.psh"}}}, false, false));
			write("shader/first.sht", makeShaderTemplate("effect/first.eft", {}, 0));
			write("shader/other.sht", makeShaderTemplate("effect/other.eft", {}, 0));
			write("shader/layer5.sht", makeShaderTemplate("effect/first.eft", {}, 5));
			write("shader/layerm1.sht", makeShaderTemplate("effect/first.eft", {}, -1));
			kit.installEngine(SetupSharedEngine::Data(), configuration);
			Os::setScreenSize(cms_width, cms_height);
			GraphicsInstalls::installShaders(&renderer);
			DiscardableVertexBuffer::install();
			DiscardableIndexBuffer::install();
			Camera::install();
			ShaderPrimitiveBatcher::install();
			sorter = std::make_unique<SimpleShaderPrimitiveSorter>("sorter", &globalColor, nullptr);
			Os::incrementFrameNumber();
		}

		void write(std::string const & fileName, DataFileBuilder const & tree)
		{
			kit.writeFile(fileName, tree.toIff());
		}

		// The objects and the sorter go before the engine is removed, which releases what they
		// hold while the systems they use are still installed.
		void TearDown() override
		{
			objects.clear();
			sorter.reset();
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		static std::shared_ptr<Shader> shader(char const * const name)
		{
			return ShaderTemplateList::fetchShader(CrcString(name));
		}

		// One object holding the primitives.
		void addObject(std::vector<std::shared_ptr<ShaderPrimitive>> const & primitives)
		{
			std::shared_ptr<Object> const object(new Object);
			std::shared_ptr<PrimitiveAppearance> const appearance = std::make_shared<PrimitiveAppearance>(*object);
			appearance->m_primitives = primitives;
			object->setAppearance(appearance);
			sorter->addObject(object);
			objects.push_back(object);
		}

		// The sorter drawn in one frame from the origin along +z: the draw calls, with the
		// shader colours and vertex counts that tell the primitives apart.
		std::vector<std::string> drawFrame()
		{
			Os::incrementFrameNumber();
			// A quarter-turn field of view with the screen's aspect ratio.
			std::shared_ptr<Frustum> const frustum = std::make_shared<Frustum>(Transform::identity, cms_width, cms_height, Math::cms_halfPi, static_cast<float>(cms_width) / cms_height);
			RenderInterface & renderInterface = Graphics::getRenderInterface();
			Graphics::beginFrame();
			renderInterface.beginScene(nullptr);
			renderInterface.pushViewport(Viewport(0, 0, cms_width, cms_height));
			// The recorded calls and locks are cleared after the scene and viewport are set, so
			// only what the sorter draws is kept.
			renderer.clearCalls();
			renderer.clearLocks();
			sorter->draw(renderInterface, frustum);
			std::vector<std::string> calls;
			for (std::string const & call : renderer.getCalls())
				if (call.rfind("setShader", 0) == 0 || call.rfind("setVertexBuffer", 0) == 0 || call.rfind("draw", 0) == 0)
					calls.push_back(call);
			renderInterface.popViewport();
			renderInterface.endScene();
			renderInterface.present(nullptr);
			return calls;
		}

		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
		CapturingRenderer renderer{cms_width, cms_height};
		PackedArgb globalColor;
		// Made once the configuration is there.
	std::unique_ptr<SimpleShaderPrimitiveSorter> sorter;
		std::vector<std::shared_ptr<Object>> objects;
	};

	std::shared_ptr<ShaderPrimitive> single(std::shared_ptr<Shader> const & shader, float const id)
	{
		return std::make_shared<Primitive>(shader, false, 3, 3, id);
	}

	std::shared_ptr<ShaderPrimitive> batchable(std::shared_ptr<Shader> const & shader, float const id, int const vertices = 3, int const indices = 3)
	{
		return std::make_shared<Primitive>(shader, true, vertices, indices, id);
	}
}

using namespace ShaderPrimitiveBatcherTestNamespace;

// The layer -1 single (id 1, colour 0.1) is drawn before the layer 5 single (id 5, colour 0.5),
// although it was queued second.
TEST_F(ShaderPrimitiveBatcherTest, lowerSortLayersAreDrawnFirst)
{
	install();
	addObject({single(shader("shader/layer5.sht"), 5.0f), single(shader("shader/layerm1.sht"), 1.0f)});
	EXPECT_EQ(drawFrame(), (std::vector<std::string>{
		"setShader shader 0 (1 0.1 0 0)", "drawTriangleList",
		"setShader shader 0 (1 0.5 0 0)", "drawTriangleList"}));
}

TEST_F(ShaderPrimitiveBatcherTest, withinALayerDrawFirstBatchesAndSinglesComeBeforeTheOthersPassByPass)
{
	install();
	std::shared_ptr<Shader> const first = shader("shader/first.sht");
	std::shared_ptr<Shader> const other = shader("shader/other.sht");
	// Queued in the reverse of the drawing order.
	addObject({single(other, 4.0f), batchable(other, 3.0f, 5, 6), single(first, 2.0f), batchable(first, 1.0f, 4, 3)});
	// The order, traced: the first template's batch (4 vertices), then its single (id 2), then the
	// other template's batch (5 vertices) on passes 0 and 1, then its single (id 4) on both
	// passes.
	EXPECT_EQ(drawFrame(), (std::vector<std::string>{
		"setVertexBuffer 4", "setShader shader 0 (1 1 1 1)", "drawIndexedTriangleList 0",
		"setShader shader 0 (1 0.2 0 0)", "drawTriangleList",
		"setVertexBuffer 5", "setShader shader 0 (1 1 1 1)", "drawIndexedTriangleList 0", "setShader shader 1 (1 1 1 1)", "drawIndexedTriangleList 0",
		"setShader shader 0 (1 0.4 0 0)", "drawTriangleList", "setShader shader 1 (1 0.4 0 0)", "drawTriangleList"}));
}

TEST_F(ShaderPrimitiveBatcherTest, equivalentPrimitivesShareOneDrawWithTheirIndicesOffsetByTheVerticesBefore)
{
	install();
	std::shared_ptr<Shader> const first = shader("shader/first.sht");
	// Two shaders of one template are equivalent; a primitive without indices is not drawn.
	addObject({batchable(first, 1.0f, 3, 3), batchable(shader("shader/first.sht"), 2.0f, 4, 6), batchable(first, 3.0f, 5, 0), batchable(first, 4.0f, 0, 3)});
	EXPECT_EQ(drawFrame(), (std::vector<std::string>{"setVertexBuffer 7", "setShader shader 0 (1 1 1 1)", "drawIndexedTriangleList 0"}));
	ASSERT_EQ(1u, renderer.getIndexLocks().size());
	// The first primitive gives 0, 1, 2. The second starts at base 3 and wraps its 6 indices over
	// its 4 vertices: 3, 4, 5, 6, 3, 4.
	EXPECT_EQ((std::vector<uint16>{0, 1, 2, 3, 4, 5, 6, 3, 4}), renderer.getIndexLocks()[0]);
	ASSERT_EQ(1u, renderer.getVertexLocks().size());
	// Vertex 6 is the second primitive's vertex 3, so it is written at (id 2, 3, 0).
	EXPECT_EQ(Vector(2.0f, 3.0f, 0.0f), renderer.getVertexLocks()[0].getPosition(6));
}

TEST_F(ShaderPrimitiveBatcherTest, aBatchKeptFromTheLastDrawHoldsNothingOfItAndStartsAfreshForTheNext)
{
	// With 16-byte vertices this allows 160 / 16 = 10 vertices, and 7 indices.
	install("[ClientEngine/ShaderPrimitiveBatcher]\nmaximumVertexBufferSize=160\nmaximumIndices=7\n");
	std::shared_ptr<Shader> const first = shader("shader/first.sht");
	std::shared_ptr<ShaderPrimitive> primitive = batchable(first, 1.0f, 5, 3);
	std::weak_ptr<ShaderPrimitive> const drawn = primitive;
	addObject({primitive, batchable(first, 2.0f, 4, 3)});
	primitive.reset();
	// 5 + 4 = 9 vertices and 3 + 3 = 6 indices stay under both maxima, so the first frame has one
	// batch.
	EXPECT_EQ(drawFrame(), (std::vector<std::string>{"setVertexBuffer 9", "setShader shader 0 (1 1 1 1)", "drawIndexedTriangleList 0"}));

	sorter->removeObject(objects.front());
	objects.clear();
	std::shared_ptr<Shader> const other = shader("shader/other.sht");
	addObject({batchable(other, 3.0f, 6, 3), batchable(other, 4.0f, 4, 3)});
	// 6 + 4 = 10 vertices would reach the maximum, so the second frame splits into batches of 6
	// and 4. Each is drawn on both passes of the other template.
	EXPECT_EQ(drawFrame(), (std::vector<std::string>{
		"setVertexBuffer 6", "setShader shader 0 (1 1 1 1)", "drawIndexedTriangleList 0", "setShader shader 1 (1 1 1 1)", "drawIndexedTriangleList 0",
		"setVertexBuffer 4", "setShader shader 0 (1 1 1 1)", "drawIndexedTriangleList 0", "setShader shader 1 (1 1 1 1)", "drawIndexedTriangleList 0"}));
	// The first primitive's last owner was its batch. It has expired, so the batch kept from the
	// last frame no longer holds it.
	EXPECT_TRUE(drawn.expired());
	ASSERT_EQ(2u, renderer.getVertexLocks().size());
	EXPECT_EQ(Vector(3.0f, 0.0f, 0.0f), renderer.getVertexLocks()[0].getPosition(0));
	EXPECT_EQ(Vector(4.0f, 0.0f, 0.0f), renderer.getVertexLocks()[1].getPosition(0));
}

TEST_F(ShaderPrimitiveBatcherTest, aTintedPrimitiveIsBatchedOnlyWithThoseOfItsColourAndDrawnInIt)
{
	install();
	std::shared_ptr<Shader> const first = shader("shader/first.sht");
	std::shared_ptr<ShaderPrimitive> const tinted = batchable(first, 2.0f);
	tinted->setColor(FloatArgb(1.0f, 0.5f, 0.5f, 0.5f));
	std::shared_ptr<ShaderPrimitive> const alike = batchable(first, 3.0f);
	alike->setColor(FloatArgb(1.0f, 0.5f, 0.5f, 0.5f));
	addObject({batchable(first, 1.0f), tinted, alike});
	std::vector<std::string> const calls = drawFrame();
	// The two primitives with the same tint share one batch drawn in that tint, and the untinted
	// one is drawn apart in white, which makes two draws.
	EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "setShader shader 0 (1 1 1 1)"));
	EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "setShader shader 0 (1 0.5 0.5 0.5)"));
	EXPECT_EQ(2, std::count(calls.begin(), calls.end(), "drawIndexedTriangleList 0"));
}

TEST_F(ShaderPrimitiveBatcherTest, aBatchWhoseCountWouldReachItsMaximumMakesANewBatch)
{
	// Ten vertices of 16 bytes, seven indices.
	install("[ClientEngine/ShaderPrimitiveBatcher]\nmaximumVertexBufferSize=160\nmaximumIndices=7\n");
	std::shared_ptr<Shader> const first = shader("shader/first.sht");
	ShaderPrimitiveBatcher::BatchList batches;
	ShaderPrimitiveBatcher::addPrimitive(batches, batchable(first, 1.0f, 5, 3));
	ASSERT_EQ(1u, batches.size());
	// 160 bytes at 16 bytes a vertex gives 10.
	EXPECT_EQ(10, batches[0]->getMaximumVertices());
	// 5 + 5 vertices would reach 10.
	ShaderPrimitiveBatcher::addPrimitive(batches, batchable(first, 2.0f, 5, 3));
	EXPECT_EQ(2u, batches.size());
	// 5 + 4 vertices and 3 + 3 indices stay below both.
	ShaderPrimitiveBatcher::addPrimitive(batches, batchable(first, 3.0f, 4, 3));
	EXPECT_EQ(2u, batches.size());
	// The first batch took the 4-vertex primitive: 5 + 4 = 9.
	EXPECT_EQ(9, batches[0]->getVertexCount());
	// 3 + 4 indices would reach 7 in the second; a primitive alone beyond the maxima still
	// gets a batch.
	ShaderPrimitiveBatcher::addPrimitive(batches, batchable(first, 4.0f, 1, 4));
	// Neither batch can take the 1-vertex, 4-index primitive: the first would reach 10 vertices
	// and the second 7 indices, so it opens a third batch. The 20 by 20 primitive exceeds both
	// maxima on its own and gets a fourth.
	ShaderPrimitiveBatcher::addPrimitive(batches, batchable(first, 5.0f, 20, 20));
	ASSERT_EQ(4u, batches.size());
	EXPECT_EQ(20, batches[3]->getVertexCount());
	// Cleared here, while the batcher is still installed, before TearDown removes the engine.
	batches.clear();
}

TEST_F(ShaderPrimitiveBatcherTest, aBatchNeverHoldsMoreVerticesThanSixteenBitIndicesReachWhateverTheConfiguration)
{
	install("[ClientEngine/ShaderPrimitiveBatcher]\nmaximumVertexBufferSize=100000000\nmaximumIndices=1000000\n");
	ShaderPrimitiveBatcher::BatchList batches;
	// 60000 + 6000 vertices would pass cms_maximumBatchVertices, so the second primitive opens its
	// own batch even though the configuration allows far more.
	ShaderPrimitiveBatcher::addPrimitive(batches, batchable(shader("shader/first.sht"), 1.0f, 60000, 3));
	ShaderPrimitiveBatcher::addPrimitive(batches, batchable(shader("shader/first.sht"), 2.0f, 6000, 3));
	ASSERT_EQ(2u, batches.size());
	EXPECT_EQ(ShaderPrimitiveBatcher::cms_maximumBatchVertices, batches[0]->getMaximumVertices());
	batches.clear();
}

TEST_F(ShaderPrimitiveBatcherTest, withGeometryInfoEveryPrimitiveHasItsOwnBatchDrawnDarkWithTheHotspotShader)
{
	install("[ClientProject/Graphics]\ndebugRenderGeometryInfo=true\n");
	InitializeChain::run();
	std::shared_ptr<Shader> const first = shader("shader/first.sht");
	addObject({batchable(first, 1.0f), batchable(first, 2.0f)});
	std::vector<std::string> const calls = drawFrame();
	// With geometry info on, the two equivalent primitives are not merged: each gets its own batch
	// and draw, and every vertex is written in 0xff101010.
	EXPECT_EQ(2, std::count(calls.begin(), calls.end(), "drawIndexedTriangleList 0"));
	ASSERT_EQ(2u, renderer.getVertexLocks().size());
	for (CapturingRenderer::Vertices const & lock : renderer.getVertexLocks())
		for (int vertex = 0; vertex < lock.getCount(); ++vertex)
			EXPECT_EQ(0xff101010u, lock.getColor(vertex));
}

TEST_F(ShaderPrimitiveBatcherTest, batchesComeFromThePoolWhichIsFatalBeforeInstall)
{
	kit.installEngine();
	GraphicsInstalls::installShaders(&renderer);
	EXPECT_FALSE(ShaderPrimitiveBatcher::isInstalled());
	ShaderPrimitiveBatcher::BatchList batches;
	// The batcher was never installed here, so adding a primitive fails when the batch is taken
	// from the pool.
	EXPECT_FATAL(ShaderPrimitiveBatcher::addPrimitive(batches, batchable(ShaderTemplateList::fetchShader(CrcString("shader/defaultshader.sht")), 1.0f)), "not installed");
}
