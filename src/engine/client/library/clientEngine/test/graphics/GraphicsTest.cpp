#include "GraphicsTestKit.h"

#include "shared/graphics/GraphicsData.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/RenderTarget.h"
#include "shared/graphics/nullRenderer/NullRendererData.h"

#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/math/IntRectangle.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"

#include <cmath>

namespace GraphicsTestNamespace
{
	typedef std::vector<std::string> Lines;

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

	bool getFlag(std::string const & name)
	{
		for (int i = 0; i < DebugFlags::getNumberOfFlags(); ++i)
			if (DebugFlags::getFlagName(i) == name)
				return DebugFlags::getFlagValue(i);
		ADD_FAILURE() << "no debug flag " << name;
		return false;
	}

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
		return std::make_shared<RenderTarget>("stand-in", 16, 8, 0, false, false, false);
	}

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
		"  StaticIndexBuffer: count=0, size=0\n",
		"  StaticVertexBuffer: count=0, size=0\n",
		"  DynamicTexture: count=0, size=0\n",
		"  StaticTexture: count=0, size=0\n",
		"  RenderTarget: count=0, size=0\n",
		"  PixelFragmentProgram: count=0, size=0\n",
		"  VertexFragmentProgram: count=0, size=0\n",
		"  TOTAL SIZE: 0\n",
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
	installGraphics("[ClientEngine/Graphics]\nbrightness=0.5\ncontrast=2\ngamma=1.5\nprintMetrics=false\n");
	EXPECT_FLOAT_EQ(Graphics::getBrightness(), 0.5f);
	EXPECT_FLOAT_EQ(Graphics::getContrast(), 2.0f);
	EXPECT_FLOAT_EQ(Graphics::getGamma(), 1.5f);
	EXPECT_EQ(countFlagsUnder("ClientEngine/Graphics/"), 11);
	EXPECT_FALSE(getFlag("ClientProject/Graphics/debugRenderGeometryInfo"));
	EXPECT_FALSE(Graphics::isPrintMetrics());
	EXPECT_TRUE(getFlag("ClientEngine/Graphics/texturesEnabled"));
	EXPECT_EQ(Graphics::getViewport(), Viewport(0, 0, cms_width, cms_height));
	EXPECT_EQ(Graphics::getShaderCapability(), ShaderCapability(0, 2));
	EXPECT_EQ(Graphics::getWindowWidth(), cms_width);
	EXPECT_EQ(Graphics::getRenderTargetWidth(), cms_width);
	EXPECT_EQ(Graphics::getMaximumQuadCount(), 16383);

	// The exit chain unregisters the switches and forgets the renderer: a second install works.
	SetupSharedEngine::remove();
	EXPECT_EQ(Graphics::getWindowHeight(), 0);
	installGraphics();
	EXPECT_TRUE(Graphics::isPrintMetrics());
	EXPECT_TRUE(errors->fatals.empty());
}

TEST_F(GraphicsTest, withoutRendererQueriesAnswerTheirDefaultsAndTheReportSaysNoDriver)
{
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
}

TEST_F(GraphicsTest, aSceneMayEndWithTheFrameViewportStillPushedButNotWithTwo)
{
	installGraphics();
	Graphics::beginScene(nullptr);
	Graphics::pushViewport(Viewport(0, 0, cms_width, cms_height));
	Graphics::endScene();
	EXPECT_EQ(Graphics::getViewport(), Viewport(0, 0, cms_width, cms_height));
	EXPECT_EQ(recorder->getCalls(), (Lines{"beginScene", "setViewport 0 0 320 240", "setViewport 0 0 320 240", "setShader none 0 (1 1 1 1)", "endScene"}));

	Graphics::beginScene(nullptr);
	Graphics::pushViewport(Viewport(0, 0, cms_width, cms_height));
	Graphics::pushViewport(Viewport(1, 2, 3, 4));
	EXPECT_FATAL(Graphics::endScene(), "!ms_viewportStack.empty()");
}

TEST_F(GraphicsTest, poppingAnEmptyStackIsFatal)
{
	installGraphics();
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
	EXPECT_FATAL(Graphics::endScene(), "ms_renderTarget != 0");
	Graphics::popRenderTarget();
	Graphics::pushRenderTarget(std::shared_ptr<RenderTarget>());
	EXPECT_FATAL(Graphics::endScene(), "!ms_renderTargetStack.empty()");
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
	EXPECT_EQ(recorder->getCalls(), (Lines{"setScissorRect 1 2 30 40", "setScissorRect 5 6 7 8", "setScissorRect 1 2 30 40", "setScissorRect 0 0 100 50"}));

	// One pop too many is a broken promise, reported as with the other stacks.
	EXPECT_FATAL(Graphics::popScissorRect(), "ms_scissorRectStack is empty");
}

TEST_F(GraphicsTest, drawsAreCountedOnlyWhileMetricsAreOnAndClearedAtEachScene)
{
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
}

TEST_F(GraphicsTest, printedMetricsReportEveryFrameAndKeepDisplayMetricsOn)
{
	installGraphics();
	renderFrame();
	EXPECT_TRUE(sink->lines.empty());

	setFlag("ClientEngine/Graphics/displayMetrics", true);
	// A live texture file's data is counted by its length, whatever its pixels.
	std::vector<uint8> const file(4096, 0);
	NullRenderer::StaticTextureData const texture(file.data(), static_cast<int>(file.size()));
	for (int frame = 0; frame < 2; ++frame)
	{
		sink->lines.clear();
		renderFrame();
		Lines expected = cms_emptyFrameReport;
		expected[10] = "  StaticTexture: count=1, size=4096\n";
		expected[14] = "  TOTAL SIZE: 4096\n";
		ASSERT_EQ(sink->lines.size(), expected.size() + 1);
		EXPECT_EQ(sink->lines[0].rfind("FPS: ", 0), 0u) << sink->lines[0];
		EXPECT_EQ(Lines(sink->lines.begin() + 1, sink->lines.end()), expected);
		EXPECT_TRUE(getFlag("ClientEngine/Graphics/displayMetrics"));
	}

	// With neither output wanted the report runs once and switches itself off.
	setFlag("ClientEngine/Graphics/printMetrics", false);
	renderFrame();
	EXPECT_FALSE(getFlag("ClientEngine/Graphics/displayMetrics"));
}

TEST_F(GraphicsTest, projectionPlacesWorldPointsInTheViewport)
{
	installGraphics();
	float const rightAngle = 1.5707964f;
	Graphics::setCameraData(Transform::identity, Transform(Vector(0.0f, 0.0f, -10.0f)), 1.0f, 100.0f, rightAngle, rightAngle);
	Graphics::pushViewport(Viewport(10, 20, 201, 101));
	Graphics::DrawInterface const & drawInterface = Graphics::getDrawInterface();

	struct Case
	{
		Vector point;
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
		EXPECT_EQ(drawInterface.projectToScreen(entry.point, x, y, entry.flags), entry.projected) << entry.point.x << " " << entry.point.z;
		EXPECT_EQ(x, entry.x) << entry.point.x << " " << entry.point.z;
		EXPECT_EQ(y, entry.y) << entry.point.x << " " << entry.point.z;
	}
	EXPECT_EQ(recorder->getCalls("setCameraData"), (Lines{"setCameraData (0 0 0) 1 100 1.5708 1.5708"}));
}
