/*
 * Checks the debug-drawing utilities by what they leave on the capturing renderer: the buffer
 * binds and draw calls, and the vertices and indices each discardable lock held. Each test calls
 * install to put the discardable vertex and index buffers and the utilities on top of the graphics
 * facade. It then runs one drawing through draw, which wraps it in a frame and filters the
 * recorded calls, and reads the captured vertices back through lock.
 */
#include "GraphicsTestKit.h"

#include "shared/graphics/DiscardableIndexBuffer.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/GraphicsUtilities.h"

#include "shared/math/AxisAlignedBox.h"
#include "shared/math/Capsule.h"
#include "shared/math/Sphere.h"
#include "shared/math/Transform.h"

namespace GraphicsUtilitiesTestNamespace
{
	class GraphicsUtilitiesTest : public GraphicsTest
	{
	protected:
		// The configuration string goes straight to the engine's install, so a test can switch on
		// options such as the solid triangle list by installing again with an ini section.
		void install(std::string const & configuration = std::string())
		{
			installGraphics(configuration);
			DiscardableVertexBuffer::install();
			DiscardableIndexBuffer::install();
			GraphicsUtilities::install();
		}

		// Runs the drawing in a frame and answers the draw calls it made.
		template <typename Draw>
		std::vector<std::string> draw(Draw const & drawing)
		{
			// Locks are cleared per drawing, so lock(0) is always the first lock of the latest
			// draw. After the three draws in the shapes test, only drawFrame's three locks remain.
			capturer->clearLocks();
			renderFrame([&](RenderInterface &) {
				// Calls are cleared inside the frame, after beginFrame, beginScene and
				// pushViewport, so the frame's own set-up never reaches the filter below.
				recorder->clearCalls();
				drawing(Graphics::getDrawInterface());
			});
			std::vector<std::string> draws;
			// rfind(prefix, 0) == 0 is a starts-with test. It keeps every draw call plus the
			// vertex and index buffer binds with their recorded counts, such as "setVertexBuffer
			// 5".
			for (std::string const & call : recorder->getCalls())
				if (call.rfind("draw", 0) == 0 || call.rfind("setVertexBuffer", 0) == 0 || call.rfind("setIndexBuffer", 0) == 0)
					draws.push_back(call);
			return draws;
		}

		// at() throws when fewer locks were captured than index + 1, so a missing lock fails the
		// test instead of reading past the vector.
		CapturingRenderer::Vertices const & lock(size_t index = 0) const
		{
			return capturer->getVertexLocks().at(index);
		}
	};

	// The tolerance covers positions that come out of sine and cosine; what names the failing
	// check in the message.
	void expectNear(Vector const & expected, Vector const & actual, char const * const what)
	{
		EXPECT_NEAR(expected.x, actual.x, 1e-5f) << what;
		EXPECT_NEAR(expected.y, actual.y, 1e-5f) << what;
		EXPECT_NEAR(expected.z, actual.z, 1e-5f) << what;
	}
}

using namespace GraphicsUtilitiesTestNamespace;

// Centre (100, 50) with radius 10 and four segments: vertex 0 at angle 0 is (110, 50). One quarter
// turn gives (100, 60). The fifth vertex closes the strip onto the first.
TEST_F(GraphicsUtilitiesTest, aFourSegmentCircleHasFiveVerticesTheFirstEqualToTheLast)
{
	install();
	std::vector<std::string> const draws = draw([](Graphics::DrawInterface & drawInterface) { GraphicsUtilities::drawCircle2d(drawInterface, PackedArgb::red, 100, 50, 4, 10.0f); });
	EXPECT_EQ((std::vector<std::string>{"setVertexBuffer 5", "drawLineStrip"}), draws);
	ASSERT_EQ(5, lock().getCount());
	EXPECT_EQ(Vector(110.0f, 50.0f, 0.0f), lock().getPosition(0));
	EXPECT_EQ(lock().getPosition(0), lock().getPosition(4));
	expectNear(Vector(100.0f, 60.0f, 0.0f), lock().getPosition(1), "a quarter turn");
	EXPECT_EQ(0xffff0000u, lock().getColor(2));
	// Screen pixels with w = 1.
	EXPECT_TRUE(lock().format.hasFlags(VertexBufferFormat::VBF_positionW));
}

// The corners of a 1×2×3 box: corner 0 is (1, 0, 0) and corner 5 is the maximum. Twelve edges of
// two indices each make 24: one face, then the four joins 0-4 to 3-7, then the other face.
TEST_F(GraphicsUtilitiesTest, aBoxDrawsItsTwelveEdgesFromTheCornersInTheirOrder)
{
	install();
	std::vector<std::string> const draws = draw([](Graphics::DrawInterface & drawInterface) { GraphicsUtilities::drawBox(drawInterface, Transform(Vector(5.0f, 0.0f, 0.0f)), PackedArgb::green, AxisAlignedBox(Vector(0.0f, 0.0f, 0.0f), Vector(1.0f, 2.0f, 3.0f))); });
	EXPECT_EQ((std::vector<std::string>{"setVertexBuffer 8", "setIndexBuffer 24", "drawIndexedLineList"}), draws);
	EXPECT_EQ(Vector(1.0f, 0.0f, 0.0f), lock().getPosition(0));
	EXPECT_EQ(Vector(1.0f, 2.0f, 3.0f), lock().getPosition(5));
	ASSERT_EQ(1u, capturer->getIndexLocks().size());
	EXPECT_EQ((std::vector<uint16>{0, 1, 1, 2, 2, 3, 3, 0, 0, 4, 1, 5, 2, 6, 3, 7, 4, 5, 5, 6, 6, 7, 7, 4}), capturer->getIndexLocks()[0]);
	// The box's own transform goes to the renderer, not into the vertices.
	ASSERT_EQ(1u, recorder->getCalls("setObjectTransform").size());
}

// The trailing seventh index does not complete a triangle, so only two triangles are drawn. Their
// six edges become 12 line-list vertices, and the solid pass adds 2 × 3 = 6.
TEST_F(GraphicsUtilitiesTest, sevenIndicesDrawTwoTrianglesAsTwelveLineVerticesAndSolidListsAddShades)
{
	std::vector<Vector> const vertices = {Vector(0, 0, 0), Vector(1, 0, 0), Vector(0, 1, 0), Vector(1, 1, 0)};
	std::vector<uint16> const indices = {0, 1, 2, 2, 1, 3, 0};
	auto const drawing = [&](Graphics::DrawInterface & drawInterface) { GraphicsUtilities::drawIndexedTriangleList(drawInterface, Transform::identity, PackedArgb::white, vertices, indices); };

	install();
	EXPECT_EQ((std::vector<std::string>{"setVertexBuffer 12", "drawLineList"}), draw(drawing));
	// The second triangle's edges: 2-1, 1-3, 3-2.
	EXPECT_EQ(vertices[2], lock().getPosition(6));
	EXPECT_EQ(vertices[3], lock().getPosition(9));
	EXPECT_EQ(vertices[2], lock().getPosition(11));
	// The engine is removed so it can be installed afresh with the solid-list option; lock(1)
	// below is then the solid pass's lock.
	SetupSharedEngine::remove();

	install("[ClientEngine/GraphicsUtilities]\nsolidIndexedTriangleList=true\n");
	EXPECT_EQ((std::vector<std::string>{"setVertexBuffer 12", "drawLineList", "setVertexBuffer 6", "drawTriangleList"}), draw(drawing));
	// Shade 0 of opaque white: (255 + 170) modulo 256 in each colour, alpha kept.
	EXPECT_EQ(0xffa9a9a9u, lock(1).getColor(0));
	// Shade 1 of the second triangle: 255 + trunc(−170 × −0.9) = 408, modulo 256.
	EXPECT_EQ(0xff989898u, lock(1).getColor(3));
}

// Eight segments give nine strip vertices, running from p1 to p2. The outer points p0 and p3 only
// shape the curve.
TEST_F(GraphicsUtilitiesTest, aSplinePassesThroughItsTwoInnerPoints)
{
	install();
	Vector const p0(-1, 0, 0), p1(0, 0, 0), p2(1, 1, 0), p3(2, 1, 0);
	EXPECT_EQ((std::vector<std::string>{"setVertexBuffer 9", "drawLineStrip"}), draw([&](Graphics::DrawInterface & drawInterface) { GraphicsUtilities::drawSpline(drawInterface, PackedArgb::blue, p0, p1, p2, p3, 8); }));
	EXPECT_EQ(p1, lock().getPosition(0));
	EXPECT_EQ(p2, lock().getPosition(8));
	// Half-way between the symmetric points lies the middle.
	expectNear(Vector(0.5f, 0.5f, 0.0f), lock().getPosition(4), "half-way");
}

TEST_F(GraphicsUtilitiesTest, shapesWriteTheirVertexCountsAndTheFrameItsThreeColouredAxes)
{
	install();
	EXPECT_EQ((std::vector<std::string>{"setVertexBuffer 768", "drawLineList"}), draw([](Graphics::DrawInterface & drawInterface) { GraphicsUtilities::drawCapsule(drawInterface, Transform::identity, PackedArgb::red, Capsule(Vector(0, 0, 0), Vector(0, 2, 0), 0.5f)); }));
	EXPECT_EQ((std::vector<std::string>{"setVertexBuffer 96", "drawLineList"}), draw([](Graphics::DrawInterface & drawInterface) { GraphicsUtilities::drawSphere(drawInterface, Transform::identity, PackedArgb::red, Sphere(Vector(0, 0, 0), 1.0f), 4, 3); }));
	// drawFrame makes three separate draws, each a bind plus a draw, so six filtered calls halve
	// to three. Axis length 2 puts the red axis's end at (2, 0, 0).
	EXPECT_EQ(3u, draw([](Graphics::DrawInterface & drawInterface) { GraphicsUtilities::drawFrame(drawInterface, Transform::identity, 2.0f); }).size() / 2);
	ASSERT_EQ(3u, capturer->getVertexLocks().size());
	EXPECT_EQ(0xffff0000u, lock(0).getColor(1));
	EXPECT_EQ(Vector(2, 0, 0), lock(0).getPosition(1));
	EXPECT_EQ(0xff00ff00u, lock(1).getColor(1));
	EXPECT_EQ(0xff0000ffu, lock(2).getColor(1));
}

// Line drawings fail fatally on an empty vector. Triangle drawings only warn, including an index
// list over no vertices, and no vertex lock is taken by any of them.
TEST_F(GraphicsUtilitiesTest, emptyVectorsAreFatalForLinesAndWarnedForTriangles)
{
	install();
	renderFrame([&](RenderInterface &) {
		Graphics::DrawInterface & drawInterface = Graphics::getDrawInterface();
		EXPECT_FATAL(GraphicsUtilities::drawLine2dVector(drawInterface, {}), "line2dVector empty");
		EXPECT_FATAL(GraphicsUtilities::drawLine3dVector(drawInterface, {}), "line3dVector empty");
		GraphicsUtilities::drawTriangleVector(drawInterface, {});
		GraphicsUtilities::drawIndexedTriangleList(drawInterface, Transform::identity, PackedArgb::white, {}, {0, 1, 2});
	});
	EXPECT_EQ(1u, errors.countWarningsContaining("GraphicsUtilities::drawTriangleVector: empty triangle vector"));
	EXPECT_EQ(1u, errors.countWarningsContaining("GraphicsUtilities::drawIndexedTriangleList: empty indexed triangle list"));
	EXPECT_TRUE(capturer->getVertexLocks().empty());
}
