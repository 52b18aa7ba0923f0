/*
 * Tests the client debug renderer through the DebugRenderer facade on a capturing renderer. The
 * kit's frame helper runs the given drawing and returns the vertex lists captured for it. The
 * tests check how long lines live, what a second debug draw in a frame gives, the order of a
 * rectangle's lines, the fatal input, text behind the camera, centred and null text, the calls
 * made with nothing installed, and that normals are copied.
 */
#include "DefaultFontTestKit.h"

#include "shared/graphics/Font.h"
#include "shared/graphics/GraphicsDrawInterface.h"

#include "shared/graphics/DebugRenderer.h"
#include "shared/math/IntRectangle.h"
#include "shared/math/Rectangle2d.h"
#include "shared/math/Sphere.h"

namespace ClientDebugRendererTestNamespace
{
	class ClientDebugRendererTest : public DefaultFontTestKit::DefaultFontTest
	{
	protected:
		void SetUp() override
		{
			// Installed for each test; the facade test at the end runs without this fixture and so
			// with nothing installed.
			install();
		}
	};
}

using namespace DefaultFontTestKit;
using namespace ClientDebugRendererTestNamespace;

TEST_F(ClientDebugRendererTest, anUntimedLineIsDrawnOnceAndATimedOneInEveryFrameOfItsSecond)
{
	frame([] {
		DebugRenderer::drawLine(PackedArgb::red, true, Vector(0, 0, 5), Vector(1, 0, 5), 0.0f);
		DebugRenderer::drawLine(PackedArgb::green, false, Vector(0, 0, 5), Vector(0, 1, 5), 1.0f);
	});
	// Both were drawn in their frame, each list with its own shader.
	std::vector<CapturingRenderer::Vertices> locks = frame([] {});
	// In the next frame only the timed green line is left.
	ASSERT_EQ(1u, locks.size());
	EXPECT_EQ(0xff00ff00u, locks[0].getColor(0));

	// Three steps of 0.3 seconds (0.9 in all) keep the one-second line drawn each frame.
	for (int step = 0; step < 3; ++step)
	{
		clock.advanceSeconds(0.3);
		EXPECT_EQ(1u, frame([] {}).size()) << step;
	}
	// At 1.2 seconds the line has outlived its second; the frame after next has nothing.
	clock.advanceSeconds(0.3);
	frame([] {});
	EXPECT_TRUE(frame([] {}).empty());
}

TEST_F(ClientDebugRendererTest, aSecondDebugDrawInAFrameDrawsNothingQueuedBeforeTheFirst)
{
	std::vector<CapturingRenderer::Vertices> const locks = frame([] {
		DebugRenderer::drawSphere(Transform::identity, PackedArgb::white, true, Sphere(Vector(0, 0, 5), 1.0f));
		DebugRenderer::drawLine(PackedArgb::red, true, Vector(0, 0, 5), Vector(1, 0, 5), 0.0f);
		DebugRenderer::drawRectangle2d(PackedArgb::red, IntRectangle(1, 2, 3, 4));
	}, 2);
	// The sphere of 16 × 8 patches, the 2-D lines and the 3-D line, once.
	ASSERT_EQ(3u, locks.size());
	// That is 1024 vertices, 8 per patch; the rectangle gives its 4 lines as 8 vertices, and the
	// line gives 2.
	EXPECT_EQ(8 * 16 * 8, locks[0].getCount());
	EXPECT_EQ(8, locks[1].getCount());
	EXPECT_EQ(2, locks[2].getCount());
	// And the end of the scene dropped nothing that lives on.
	EXPECT_TRUE(frame([] {}).empty());
}

TEST_F(ClientDebugRendererTest, aRectangleGivesItsFourLinesInOrderWhateverItsCornersOrder)
{
	std::vector<CapturingRenderer::Vertices> const locks = frame([] {
		DebugRenderer::getImplementation()->drawRectangle2d(PackedArgb::blue, Rectangle2d(10.0f, 1.0f, 2.0f, 20.0f));
	});
	ASSERT_EQ(1u, locks.size());
	// The corners are used as given, not sorted: (10,1) to (2,1) to (2,20) to (10,20) and back to
	// (10,1), all at z 0.
	float const expected[8][2] = {{10, 1}, {2, 1}, {2, 1}, {2, 20}, {2, 20}, {10, 20}, {10, 20}, {10, 1}};
	for (int vertex = 0; vertex < 8; ++vertex)
		EXPECT_EQ(Vector(expected[vertex][0], expected[vertex][1], 0.0f), locks[0].getPosition(vertex)) << vertex;
}

TEST_F(ClientDebugRendererTest, anIndexedTriangleListWithoutIndicesIsFatal)
{
	// An empty vertex list or an empty index list are both fatal.
	EXPECT_FATAL(DebugRenderer::drawIndexedTriangleList(Transform::identity, PackedArgb::white, true, {Vector()}, {}), "no triangles");
	EXPECT_FATAL(DebugRenderer::drawIndexedTriangleList(Transform::identity, PackedArgb::white, true, {}, {0, 0, 0}), "no triangles");
}

TEST_F(ClientDebugRendererTest, textBehindTheCameraIsDrawnOnlyWhenPinnedAndPinnedTextStaysInTheWindow)
{
	std::shared_ptr<Font> const font = FontList::getDefaultFont();
	ASSERT_TRUE(font);
	int const glyphs = font->countDrawnGlyphs("Hi");

	// Four vertices per glyph in front of the camera, and nothing for unpinned text behind it.
	EXPECT_EQ(glyphs * 4, countVertices(frame([] { DebugRenderer::drawText3d(PackedArgb::white, Vector(0, 0, 10), "Hi", true, false, false); })));
	EXPECT_TRUE(frame([] { DebugRenderer::drawText3d(PackedArgb::white, Vector(0, 0, -10), "Hi", true, false, false); }).empty());

	// Far to the right behind the camera: pinned, the text stays within the window.
	std::vector<CapturingRenderer::Vertices> const pinned = frame([] { DebugRenderer::drawText3d(PackedArgb::white, Vector(1000, 1000, -10), "Hi", false, true, true); });
	// The pinned call gives 36 vertices per glyph against the plain 4, all in the first list.
	ASSERT_EQ(glyphs * 36, countVertices(pinned));
	for (int vertex = 0; vertex < pinned[0].getCount(); ++vertex)
	{
		Vector const position = pinned[0].getPosition(vertex);
		// The glyphs' own offsets and the outline's pixel may reach a little past the pen.
		EXPECT_GE(position.x, -2.0f) << vertex;
		EXPECT_LE(position.x, cms_width + 2.0f) << vertex;
		EXPECT_GE(position.y, -2.0f) << vertex;
		EXPECT_LE(position.y, cms_height + 2.0f) << vertex;
	}
}

TEST_F(ClientDebugRendererTest, centredTwoDimensionalTextStartsHalfItsWidthToTheLeft)
{
	std::shared_ptr<Font> const font = FontList::getDefaultFont();
	ASSERT_TRUE(font);
	float const plainLeft = frame([] { DebugRenderer::drawText2d(PackedArgb::white, 100, 50, "W", false, false, false); }).at(0).getPosition(0).x;
	float const centredLeft = frame([] { DebugRenderer::drawText2d(PackedArgb::white, 100, 50, "W", true, false, false); }).at(0).getPosition(0).x;
	// The centred text moves left by half the font's width of "W".
	EXPECT_EQ(static_cast<float>(font->getTextWidth("W") / 2), plainLeft - centredLeft);
	// A null text passes as "(null)".
	EXPECT_EQ(font->countDrawnGlyphs("(null)") * 4, countVertices(frame([] { DebugRenderer::drawText2d(PackedArgb::white, 0, 0, nullptr, false, false, false); })));
}

TEST(ClientDebugRendererRemoved, withNothingInstalledEveryFacadeCallDoesNothing)
{
	// This test has no fixture, so nothing is installed.
	ASSERT_FALSE(DebugRenderer::getImplementation());
	DebugRenderer::drawLine(PackedArgb::red, true, Vector(), Vector(1, 0, 0), 1.0f);
	DebugRenderer::drawIndexedTriangleList(Transform::identity, PackedArgb::white, true, {}, {});
	DebugRenderer::drawText2d(PackedArgb::white, 0, 0, nullptr, true, true, true);
	// Clearing with nothing installed is harmless too and installs nothing.
	ClientDebugRenderer::clear();
	EXPECT_FALSE(ClientDebugRenderer::isInstalled());
}

TEST_F(ClientDebugRendererTest, normalsAreCopiedSoTheCallersVectorsNeedNotOutliveTheCall)
{
	std::vector<CapturingRenderer::Vertices> const locks = frame([] {
		std::vector<Vector> positions = {Vector(0, 0, 5), Vector(1, 0, 5)};
		std::vector<Vector> normals = {Vector(0, 1, 0), Vector(0, 1, 0)};
		DebugRenderer::getImplementation()->drawNormals(Transform::identity, PackedArgb::white, true, positions, normals, 2.0f);
		// Gone before the debug draw.
	});
	ASSERT_EQ(1u, locks.size());
	// Two lines of two vertices; the last is the second position plus its normal times 2: (1,0,5)
	// + 2 * (0,1,0) = (1,2,5).
	ASSERT_EQ(4, locks[0].getCount());
	EXPECT_EQ(Vector(1, 2, 5), locks[0].getPosition(3));
}
