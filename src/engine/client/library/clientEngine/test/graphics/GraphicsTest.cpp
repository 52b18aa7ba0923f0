/*
 * Checks the Graphics facade on recording and null renderers: install reading its settings and
 * registering its debug switches, removal clearing all frame state, the viewport, render-target
 * and scissor stacks and what endScene needs of them, draw metrics and their report, the shared
 * quad index buffer, and projecting world points to the screen. The helpers find debug switches by
 * their full name, make buffers that only carry an element count, and capture each static index
 * buffer's data so its indices can be read. Most tests begin with installGraphics and then read
 * the fixture's recorder for renderer calls or its sink for report lines.
 */
#include "GraphicsTestKit.h"

#include "shared/graphics/DiscardableIndexBuffer.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Frustum.h"
#include "shared/graphics/GraphicsData.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/RenderTarget.h"
#include "shared/graphics/StaticIndexBuffer.h"
#include "shared/graphics/VertexBufferWriteStream.h"
#include "shared/graphics/nullRenderer/NullRendererData.h"

#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/math/IntRectangle.h"
#include "shared/math/Math.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"

#include "testSupport/FreshProcess.h"

#include <cmath>

namespace GraphicsTestNamespace
{
	typedef std::vector<std::string> Lines;

	// A linear search by full name; on an unknown name FAIL ends only this helper, so the calling
	// test goes on with a fatal failure recorded.
	void setFlag(std::string const & name, bool const value)
	{
		for (int i = 0; i < DebugFlags::getNumberOfFlags(); ++i)
			if (DebugFlags::getFlagName(i) == name)
			{
				DebugFlags::setFlagValue(i, value);
				return;
			}
		FAIL() << "no debug flag " << name;
	}

	// On an unknown name it records a failure and answers false, so a check for false alone can't
	// show that a switch exists.
	bool getFlag(std::string const & name)
	{
		for (int i = 0; i < DebugFlags::getNumberOfFlags(); ++i)
			if (DebugFlags::getFlagName(i) == name)
				return DebugFlags::getFlagValue(i);
		ADD_FAILURE() << "no debug flag " << name;
		return false;
	}

	// rfind with position 0 matches only at the start, so this counts the names that begin with
	// the prefix.
	int countFlagsUnder(std::string const & prefix)
	{
		int count = 0;
		for (int i = 0; i < DebugFlags::getNumberOfFlags(); ++i)
			if (DebugFlags::getFlagName(i).rfind(prefix, 0) == 0)
				++count;
		return count;
	}

	// A render target that only has to be there; the renderer asks it its size.
	std::shared_ptr<RenderTarget> makeStandInRenderTarget()
	{
		// Its size is never checked; the renderer only needs some target to ask.
		return std::make_shared<RenderTarget>("stand-in", 16, 8, 0, false, false, false);
	}

	// Buffers of a given size that select nothing: the facade only reads their counts.
	class CountedVertexBuffer : public HardwareVertexBuffer
	{
	public:
		// select does nothing, so the renderer records only the facade's own setVertexBuffer call,
		// with this count.
		explicit CountedVertexBuffer(int const numberOfVertices) : HardwareVertexBuffer(VertexBufferFormat(VertexBufferFormat::VBF_position), numberOfVertices) {}
		void select() const override {}
	};

	class CountedIndexBuffer : public HardwareIndexBuffer
	{
	public:
		explicit CountedIndexBuffer(int const numberOfIndices) : HardwareIndexBuffer(numberOfIndices) {}
		void select() const override {}
	};

	// Keeps the indices of every static index buffer where the test can read them.
	class KeptIndexData : public Graphics::StaticIndexBufferData
	{
	public:
		// The indices start as zeros, one for each index of the owner; lock gives a pointer at the
		// first index whatever count is asked, and each unlock is counted.
		explicit KeptIndexData(StaticIndexBuffer & owner) : Graphics::StaticIndexBufferData(owner), indices(static_cast<size_t>(owner.getNumberOfIndices()), 0) {}
		uint16 * lock(int const first, int) override { return indices.data() + first; }
		void unlock() override { ++unlocks; }
		void select() override {}

		std::vector<uint16> indices;
		int unlocks = 0;
	};

	class IndexKeepingRenderer : public RecordingRenderer
	{
	public:
		IndexKeepingRenderer() : RecordingRenderer(64, 64) {}

		// Every static index buffer made through this renderer stays in kept, so its contents can
		// be read after install.
		std::shared_ptr<Graphics::StaticIndexBufferData> createStaticIndexBufferData(StaticIndexBuffer & owner) override
		{
			std::shared_ptr<KeptIndexData> const data = std::make_shared<KeptIndexData>(owner);
			kept.push_back(data);
			return data;
		}

		std::vector<std::shared_ptr<KeptIndexData>> kept;
	};

	// The report of a frame on the null renderer with nothing drawn, after its first line.
	Lines const cms_emptyFrameReport =
	{
		"Hardware: Null Renderer\n",
		"Version: Null Driver\n",
		"-- TOTAL\n",
		"  DiscardableVertexBuffer: count=0, size=0\n",
		"  DiscardableIndexBuffer: size=0\n",
		"  DynamicIndexBuffer: count=0, size=0\n",
		"  DynamicVertexBuffer: count=0, size=0\n",
		"  StaticIndexBuffer: count=1, size=196596\n",
		"  StaticVertexBuffer: count=0, size=0\n",
		"  DynamicTexture: count=0, size=0\n",
		"  StaticTexture: count=0, size=0\n",
		"  RenderTarget: count=0, size=0\n",
		"  PixelFragmentProgram: count=0, size=0\n",
		"  VertexFragmentProgram: count=0, size=0\n",
		"  TOTAL SIZE: 196596\n",
		"  Video Memory: available=0, total=0\n",
		"-- FRAME (Render)\n",
		"-- FRAME (Draw)\n",
		"  PT_pointList: calls=0, verts=0, primitives=0\n",
		"  PT_lineList: calls=0, verts=0, primitives=0\n",
		"  PT_lineStrip: calls=0, verts=0, primitives=0\n",
		"  PT_triangleList: calls=0, verts=0, primitives=0\n",
		"  PT_triangleStrip: calls=0, verts=0, primitives=0\n",
		"  PT_triangleFan: calls=0, verts=0, primitives=0\n",
		"  PT_quadList: calls=0, verts=0, primitives=0\n",
		"  PT_indexedPointList: calls=0, verts=0, primitives=0\n",
		"  PT_indexedLineList: calls=0, verts=0, primitives=0\n",
		"  PT_indexedLineStrip: calls=0, verts=0, primitives=0\n",
		"  PT_indexedTriangleList: calls=0, verts=0, primitives=0\n",
		"  PT_indexedTriangleStrip: calls=0, verts=0, primitives=0\n",
		"  PT_indexedTriangleFan: calls=0, verts=0, primitives=0\n",
		"  Total: calls=0, verts=0, primitives=0\n",
		"  Textures: count=0, size=0\n",
		"  Shader Primitives: count=0\n"
	};
}

using namespace GraphicsTestNamespace;

TEST_F(GraphicsTest, installReadsItsSettingsRegistersItsSwitchesAndRemovesThem)
{
	// The settings set brightness, contrast and gamma and turn printMetrics off; each is read back
	// below.
	installGraphics("[ClientEngine/Graphics]\nbrightness=0.5\ncontrast=2\ngamma=1.5\nprintMetrics=false\n");
	EXPECT_FLOAT_EQ(Graphics::getBrightness(), 0.5f);
	EXPECT_FLOAT_EQ(Graphics::getContrast(), 2.0f);
	EXPECT_FLOAT_EQ(Graphics::getGamma(), 1.5f);
	// Eleven switches are registered under the engine's graphics prefix.
	EXPECT_EQ(countFlagsUnder("ClientEngine/Graphics/"), 11);
	EXPECT_FALSE(getFlag("ClientProject/Graphics/debugRenderGeometryInfo"));
	EXPECT_FALSE(Graphics::isPrintMetrics());
	EXPECT_TRUE(getFlag("ClientEngine/Graphics/texturesEnabled"));
	EXPECT_EQ(Graphics::getViewport(), Viewport(0, 0, cms_width, cms_height));
	EXPECT_EQ(Graphics::getShaderCapability(), ShaderCapability(0, 2));
	EXPECT_EQ(Graphics::getWindowWidth(), cms_width);
	EXPECT_EQ(Graphics::getRenderTargetWidth(), cms_width);
	// 16383 quads of four vertices use vertex indices up to 65531, which still fit in 16 bits.
	EXPECT_EQ(Graphics::getMaximumQuadCount(), 16383);

	// The exit chain unregisters the switches and forgets the renderer: a second install works.
	SetupSharedEngine::remove();
	// After removal the window height is 0 again, so no window state is left.
	EXPECT_EQ(Graphics::getWindowHeight(), 0);
	installGraphics();
	// A second install without settings has printMetrics on, so the earlier false came from the
	// settings and was not kept.
	EXPECT_TRUE(Graphics::isPrintMetrics());
	EXPECT_TRUE(errors->fatals.empty());
}

TEST_F(GraphicsTest, withoutRendererQueriesAnswerTheirDefaultsAndTheReportSaysNoDriver)
{
	// Graphics keeps its metrics switches and counts for the process; run whole, an earlier test has set them.
	EXPECT_IN_FRESH_PROCESS(
		TestEngine::installWithoutObjectSystems("[ClientEngine/Graphics]\ndisplayMetrics=true\n");
		Graphics::install(nullptr);
		DebugOutput::setSink(sink);

		EXPECT_EQ(Graphics::getShaderCapability(), ShaderCapability(-1, -1));
		EXPECT_EQ(Graphics::getWindowWidth(), 0);
		EXPECT_EQ(Graphics::getWindowHeight(), 0);
		EXPECT_EQ(Graphics::getRenderTargetWidth(), 0);
		EXPECT_EQ(Graphics::getViewport(), Viewport());

		Graphics::beginFrame();
		Graphics::beginScene(nullptr);
		Graphics::pushViewport(Viewport(0, 0, 8, 8));
		Graphics::drawLineList();
		Graphics::endScene();
		Graphics::present(nullptr);

		ASSERT_GE(sink->lines.size(), 3u);
		EXPECT_EQ(sink->lines[1], "Hardware: No driver\n");
		EXPECT_EQ(sink->lines[2], "Version: No driver\n");
		EXPECT_NE(std::find(sink->lines.begin(), sink->lines.end(), "  Video Memory: available=0, total=0\n"), sink->lines.end());
		EXPECT_NE(std::find(sink->lines.begin(), sink->lines.end(), "  PT_lineList: calls=1, verts=0, primitives=0\n"), sink->lines.end());
	);
}

TEST_F(GraphicsTest, aSceneMayEndWithTheFrameViewportStillPushedButNotWithTwo)
{
	installGraphics();
	Graphics::beginScene(nullptr);
	Graphics::pushViewport(Viewport(0, 0, cms_width, cms_height));
	Graphics::endScene();
	EXPECT_EQ(Graphics::getViewport(), Viewport(0, 0, cms_width, cms_height));
	// Beginning the scene and pushing the full viewport each send a setViewport, and the shader is
	// reset before the scene ends.
	EXPECT_EQ(recorder->getCalls(), (Lines{"beginScene", "setViewport 0 0 320 240", "setViewport 0 0 320 240", "setShader none 0 (1 1 1 1)", "endScene"}));

	Graphics::beginScene(nullptr);
	Graphics::pushViewport(Viewport(0, 0, cms_width, cms_height));
	Graphics::pushViewport(Viewport(1, 2, 3, 4));
	// A second pushed viewport is left behind, and endScene rejects it.
	EXPECT_FATAL(Graphics::endScene(), "!ms_viewportStack.empty()");
}

TEST_F(GraphicsTest, poppingAnEmptyStackIsFatal)
{
	installGraphics();
	// Each of the three stacks is fatal when popped empty, and the message names that stack.
	EXPECT_FATAL(Graphics::popViewport(), "ms_viewportStack is empty");
	EXPECT_FATAL(Graphics::popRenderTarget(), "ms_renderTargetStack is empty");
	EXPECT_FATAL(Graphics::popScissorRect(), "ms_scissorRectStack is empty");
}

TEST_F(GraphicsTest, renderTargetsPushTheirViewportAndMustBePoppedBeforeTheSceneEnds)
{
	installGraphics();
	Graphics::pushViewport(Viewport(10, 20, 100, 50));
	recorder->clearCalls();

	// The window as a target: its full size becomes the viewport, and popping restores both.
	Graphics::pushRenderTarget(std::shared_ptr<RenderTarget>());
	EXPECT_EQ(Graphics::getViewport(), Viewport(0, 0, cms_width, cms_height));
	Graphics::popRenderTarget();
	EXPECT_EQ(Graphics::getViewport(), Viewport(10, 20, 100, 50));
	EXPECT_EQ(recorder->getCalls(), (Lines{"setRenderTarget window", "setViewport 0 0 320 240", "setRenderTarget window", "setViewport 10 20 100 50"}));

	Graphics::pushRenderTarget(makeStandInRenderTarget());
	// A real target still pushed at endScene is fatal.
	EXPECT_FATAL(Graphics::endScene(), "ms_renderTarget != 0");
	Graphics::popRenderTarget();
	Graphics::pushRenderTarget(std::shared_ptr<RenderTarget>());
	// The window target, an empty pointer, is also fatal at endScene, because the stack is not
	// empty.
	EXPECT_FATAL(Graphics::endScene(), "!ms_renderTargetStack.empty()");
}

TEST_F(GraphicsTest, removingTheFacadeLeavesNoFrameStateForTheNextInstall)
{
	installGraphics();
	std::shared_ptr<RenderTarget> target = makeStandInRenderTarget();
	std::weak_ptr<RenderTarget> const held = target;
	Graphics::beginScene(nullptr);
	Graphics::pushViewport(Viewport(0, 0, cms_width, cms_height));
	Graphics::pushViewport(Viewport(1, 2, 3, 4));
	Graphics::pushRenderTarget(target);
	Graphics::pushScissorRect(IntRectangle(0, 0, 8, 8));
	Graphics::getRenderInterface().setCameraData(Frustum(Transform(Vector(0.0f, 0.0f, -12.0f)), 256, 240, Math::cms_halfPi, 1.0f), Transform::identity);
	// The test drops its own pointer, so only Graphics's stacks hold the target; held expiring
	// after removal shows they let it go.
	target.reset();
	// A frame cut short by the engine's removal; the next install replaces the renderer.
	SetupSharedEngine::remove();
	installGraphics();
	// After the reinstall the target is gone, the camera is back to identity and both stacks are
	// empty, so a normal scene ends cleanly.
	EXPECT_TRUE(held.expired());
	EXPECT_TRUE(Graphics::getRenderInterface().getCameraTransform().isApproximately(Transform::identity, 1.0e-6f));
	Graphics::beginScene(nullptr);
	Graphics::pushViewport(Viewport(0, 0, cms_width, cms_height));
	EXPECT_NO_THROW(Graphics::endScene());
	EXPECT_FATAL(Graphics::popScissorRect(), "ms_scissorRectStack is empty");
	EXPECT_FATAL(Graphics::popRenderTarget(), "ms_renderTargetStack is empty");
}

TEST_F(GraphicsTest, poppingTheLastScissorRectangleRestoresTheWholeViewport)
{
	installGraphics();
	Graphics::pushViewport(Viewport(10, 20, 100, 50));
	recorder->clearCalls();

	Graphics::pushScissorRect(IntRectangle(1, 2, 30, 40));
	Graphics::pushScissorRect(IntRectangle(5, 6, 7, 8));
	Graphics::popScissorRect();
	Graphics::popScissorRect();
	// Popping the inner rectangle restores the outer one; popping the last sets the scissor to the
	// whole pushed viewport, placed at 0 0 with its size 100 × 50.
	EXPECT_EQ(recorder->getCalls(), (Lines{"setScissorRect 1 2 30 40", "setScissorRect 5 6 7 8", "setScissorRect 1 2 30 40", "setScissorRect 0 0 100 50"}));

	// One pop too many is a broken promise, reported as with the other stacks.
	EXPECT_FATAL(Graphics::popScissorRect(), "ms_scissorRectStack is empty");
}

TEST_F(GraphicsTest, drawsAreCountedOnlyWhileMetricsAreOnAndClearedAtEachScene)
{
	// Graphics keeps its metrics switches and counts for the process; run whole, an earlier test has set them.
	EXPECT_IN_FRESH_PROCESS(
		installGraphics("[ClientEngine/Graphics]\nprintMetrics=false\nrenderMetrics=true\n");
		Graphics::DrawInterface::Metrics & metrics = Graphics::getDrawInterface().getMetrics();

		Graphics::drawLineList();
		metrics.incrementShaderPrimitiveCount();
		EXPECT_EQ(metrics.getPrimitiveMetric(Graphics::DrawInterface::Metrics::PT_total).calls, 0);
		EXPECT_EQ(metrics.getShaderPrimitives(), 1);

		setFlag("ClientEngine/Graphics/displayMetrics", true);
		Graphics::beginScene(nullptr);
		EXPECT_EQ(metrics.getShaderPrimitives(), 0);
		recorder->clearCalls();
		Graphics::drawIndexedLineList();
		Graphics::drawIndexedTriangleList(0);
		Graphics::drawLineList();
		Graphics::drawLineStrip();
		Graphics::drawTriangleList();
		Graphics::drawTriangleList();
		EXPECT_EQ(metrics.getPrimitiveMetric(Graphics::DrawInterface::Metrics::PT_triangleList).calls, 2);
		EXPECT_EQ(metrics.getPrimitiveMetric(Graphics::DrawInterface::Metrics::PT_indexedTriangleList).calls, 1);
		EXPECT_EQ(metrics.getPrimitiveMetric(Graphics::DrawInterface::Metrics::PT_quadList).calls, 0);
		EXPECT_EQ(metrics.getPrimitiveMetric(Graphics::DrawInterface::Metrics::PT_total).calls, 6);
		EXPECT_EQ(recorder->getCalls("draw"), (Lines{"drawIndexedLineList", "drawIndexedTriangleList 0", "drawLineList", "drawLineStrip", "drawTriangleList", "drawTriangleList"}));

		Graphics::endScene();
		Graphics::beginScene(nullptr);
		EXPECT_EQ(metrics.getPrimitiveMetric(Graphics::DrawInterface::Metrics::PT_total).calls, 0);
	);
}

TEST_F(GraphicsTest, theQuadIndexBufferHolds98298IndicesFor16383Quads)
{
	TestEngine::installWithoutObjectSystems();
	IndexKeepingRenderer keeping;
	Graphics::install(&keeping);
	// Install makes exactly one static index buffer, the quad one, and fills it with a single lock
	// and unlock.
	ASSERT_EQ(keeping.kept.size(), 1u);
	KeptIndexData const & quads = *keeping.kept.front();
	ASSERT_EQ(quads.indices.size(), 98298u);
	EXPECT_EQ(quads.unlocks, 1);
	// Each quad of vertices v to v+3 gives two triangles, v v+1 v+2 and v v+2 v+3; the last quad,
	// number 16382, starts at 16382 × 4 = 65528.
	EXPECT_EQ(std::vector<uint16>(quads.indices.begin(), quads.indices.begin() + 12), (std::vector<uint16>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
	EXPECT_EQ(std::vector<uint16>(quads.indices.end() - 6, quads.indices.end()), (std::vector<uint16>{65528, 65529, 65530, 65528, 65530, 65531}));

	// A quad draw selects them first.
	Graphics::setVertexBuffer(CountedVertexBuffer(8));
	keeping.clearCalls();
	Graphics::drawQuadList();
	// A quad draw sets the quad index buffer, 98298 = 16383 × 6 indices, right before drawing.
	EXPECT_EQ(keeping.getCalls(), (Lines{"setIndexBuffer 98298", "drawQuadList"}));

	// Removing the facade releases them: only the test still holds their data.
	SetupSharedEngine::remove();
	// Removal drops every other owner of the quad buffer's data.
	EXPECT_EQ(keeping.kept.front().use_count(), 1);
}

TEST_F(GraphicsTest, buffersCountTheirElementsForTheDrawMetrics)
{
	installGraphics("[ClientEngine/Graphics]\nprintMetrics=false\nrenderMetrics=true\ndisplayMetrics=true\n");
	Graphics::DrawInterface::Metrics const & metrics = Graphics::getDrawInterface().getMetrics();
	Graphics::beginScene(nullptr);
	recorder->clearCalls();

	Graphics::getDrawInterface().setVertexBuffer(CountedVertexBuffer(1));
	Graphics::drawLineStrip();
	Graphics::getDrawInterface().setIndexBuffer(CountedIndexBuffer(7));
	Graphics::drawIndexedTriangleList(0);
	Graphics::setVertexBuffer(CountedVertexBuffer(8));
	Graphics::getDrawInterface().drawQuadList();
	// The quad draw brings in its own index buffer, replacing the 7-index one set before.
	EXPECT_EQ(recorder->getCalls(), (Lines{"setVertexBuffer 1", "drawLineStrip", "setIndexBuffer 7", "drawIndexedTriangleList 0", "setVertexBuffer 8", "setIndexBuffer 98298", "drawQuadList"}));

	typedef Graphics::DrawInterface::Metrics M;
	// Primitives come from element counts: a strip of 1 vertex has none, 7 indices give 2
	// triangles with one index left over, 8 vertices for quads give 4, so 0 + 2 + 4 = 6 in all.
	EXPECT_EQ(metrics.getPrimitiveMetric(M::PT_lineStrip).primitives, 0);
	EXPECT_EQ(metrics.getPrimitiveMetric(M::PT_lineStrip).verts, 1);
	EXPECT_EQ(metrics.getPrimitiveMetric(M::PT_indexedTriangleList).primitives, 2);
	EXPECT_EQ(metrics.getPrimitiveMetric(M::PT_quadList).primitives, 4);
	EXPECT_EQ(metrics.getPrimitiveMetric(M::PT_total).calls, 3);
	EXPECT_EQ(metrics.getPrimitiveMetric(M::PT_total).primitives, 6);
	Graphics::endScene();

	// Without a renderer the counts are kept all the same.
	SetupSharedEngine::remove();
	TestEngine::installWithoutObjectSystems();
	Graphics::install(nullptr);
	// The counts are read through the metrics reference taken before removal, and they still
	// change after the install without a renderer.
	Graphics::setIndexBuffer(CountedIndexBuffer(9));
	setFlag("ClientEngine/Graphics/printMetrics", false);
	setFlag("ClientEngine/Graphics/renderMetrics", true);
	setFlag("ClientEngine/Graphics/displayMetrics", true);
	Graphics::beginScene(nullptr);
	Graphics::drawIndexedLineList();
	// 9 indices of an indexed line list give 4 primitives, with one index left over.
	EXPECT_EQ(metrics.getPrimitiveMetric(M::PT_indexedLineList).primitives, 4);
	Graphics::drawQuadList();
	EXPECT_EQ(metrics.getPrimitiveMetric(M::PT_quadList).calls, 1);
}

TEST_F(GraphicsTest, theMetricsReportShowsWhatTheDiscardableBuffersHold)
{
	installGraphics();
	DiscardableIndexBuffer::install();
	DiscardableVertexBuffer::install();
	setFlag("ClientEngine/Graphics/displayMetrics", true);
	{
		// 12 indices locked show as an index buffer size of 24, two bytes each; the two vertex
		// formats fetched show as a count of 2.
		IndexBufferWriteStream indices = DiscardableIndexBuffer::getInstance().lock(0, 12);
		VertexBufferWriteStream vertices = DiscardableVertexBuffer::fetch(VertexBufferFormat(VertexBufferFormat::VBF_position | VertexBufferFormat::VBF_color0))->lock(0, 4);
		DiscardableVertexBuffer::fetch(VertexBufferFormat(VertexBufferFormat::VBF_position));
	}
	renderFrame();
	Lines expected = cms_emptyFrameReport;
	expected[3] = "  DiscardableVertexBuffer: count=2, size=64\n";
	expected[4] = "  DiscardableIndexBuffer: size=24\n";
	// 196684 is the empty frame's 196596, the 98298 two-byte quad indices, plus 64 and 24 for the
	// discardable buffers.
	expected[14] = "  TOTAL SIZE: 196684\n";
	ASSERT_EQ(sink->lines.size(), expected.size() + 1);
	EXPECT_EQ(Lines(sink->lines.begin() + 1, sink->lines.end()), expected);
	DiscardableIndexBuffer::getInstance().unlock();
}

TEST_F(GraphicsTest, printedMetricsReportEveryFrameAndKeepDisplayMetricsOn)
{
	installGraphics();
	renderFrame();
	// With displayMetrics off a frame prints nothing.
	EXPECT_TRUE(sink->lines.empty());

	setFlag("ClientEngine/Graphics/displayMetrics", true);
	// A live texture file's data is counted by its length, whatever its pixels.
	std::vector<uint8> const file(4096, 0);
	// The 4096 zero bytes are counted as a live static texture of 4096 bytes.
	NullRenderer::StaticTextureData const texture(file.data(), static_cast<int>(file.size()));
	for (int frame = 0; frame < 2; ++frame)
	{
		sink->lines.clear();
		renderFrame();
		Lines expected = cms_emptyFrameReport;
		expected[10] = "  StaticTexture: count=1, size=4096\n";
		// 200692 is 196596 plus the texture's 4096.
		expected[14] = "  TOTAL SIZE: 200692\n";
		ASSERT_EQ(sink->lines.size(), expected.size() + 1);
		// The first line holds a changing rate, so only its start is checked; the rest must match
		// exactly.
		EXPECT_EQ(sink->lines[0].rfind("FPS: ", 0), 0u) << sink->lines[0];
		EXPECT_EQ(Lines(sink->lines.begin() + 1, sink->lines.end()), expected);
		EXPECT_TRUE(getFlag("ClientEngine/Graphics/displayMetrics"));
	}

	// With neither output wanted the report runs once and switches itself off.
	setFlag("ClientEngine/Graphics/printMetrics", false);
	renderFrame();
	// printMetrics is off and renderMetrics is not set, so one report runs and then displayMetrics
	// turns itself off.
	EXPECT_FALSE(getFlag("ClientEngine/Graphics/displayMetrics"));
}

TEST_F(GraphicsTest, projectionPlacesWorldPointsInTheViewport)
{
	installGraphics();
	float const rightAngle = 1.5707964f;
	// The camera sits at the origin and the offset moves it 10 back; both angles are a right
	// angle, so at distance 10 the view reaches 10 to each side.
	Graphics::setCameraData(Transform::identity, Transform(Vector(0.0f, 0.0f, -10.0f)), 1.0f, 100.0f, rightAngle, rightAngle);
	Graphics::pushViewport(Viewport(10, 20, 201, 101));
	Graphics::DrawInterface const & drawInterface = Graphics::getDrawInterface();

	struct Case
	{
		Vector point;
		// Passed to projectToScreen; with 1, a point 0.5 in front of the camera is still placed,
		// while with 0 it is not.
		int flags;
		bool projected;
		int x;
		int y;
	};
	// The offset moves the camera 10 back: a point at z 0 lies 10 in front of it. The sizes
	// are odd so that no answer lies on a whole pixel, where rounding would decide.
	Case const cases[] =
	{
		{Vector(0.0f, 0.0f, 0.0f), 0, true, 110, 70},
		{Vector(5.0f, 5.0f, 0.0f), 0, true, 160, 45},
		{Vector(-10.0f, -9.0f, 0.0f), 0, true, 10, 115},
		{Vector(0.0f, 0.0f, -9.5f), 0, false, -1, -1},
		{Vector(0.0f, 0.0f, -9.5f), 1, true, 110, 70},
		// In the camera's own plane a pinned point has no place on the screen.
		{Vector(1.0f, 1.0f, -10.0f), 1, false, -1, -1}
	};
	for (Case const & entry : cases)
	{
		int x = -1;
		int y = -1;
		// x and y start at -1, so the cases that fail also show that a failed projection leaves
		// them untouched.
		EXPECT_EQ(drawInterface.projectToScreen(entry.point, x, y, entry.flags), entry.projected) << entry.point.x << " " << entry.point.z;
		EXPECT_EQ(x, entry.x) << entry.point.x << " " << entry.point.z;
		EXPECT_EQ(y, entry.y) << entry.point.x << " " << entry.point.z;
	}
	// Pushing a viewport and projecting send no camera data to the renderer; only the one
	// setCameraData call arrives.
	EXPECT_EQ(recorder->getCalls("setCameraData"), (Lines{"setCameraData (0 0 0) 1 100 1.5708 1.5708"}));
}
