/*
 * Drives SimpleShaderPrimitiveSorter through whole rendered frames and checks which primitives it
 * queues. It covers primitives under the configured minimum screen size, primitives outside the
 * frustum unless their appearance refuses culling, and objects added twice or removed. Each test
 * builds objects whose TestAppearance holds TestPrimitive spheres and adds them to a sorter that
 * reads the fixture's global colour. It then calls drawFrame, which advances the frame number and
 * measures the change in the draw interface's shader-primitive metric. Further tests cover the
 * one-frame recent-draw window, the fatal checks on primitives missing an extent, the packing of
 * vertex and index counts, and the geometry-info debug labels.
 */
#include "WorldTestKit.h"

#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/SimpleShaderPrimitiveSorter.h"

#include "shared/graphics/Frustum.h"
#include "shared/math/Math.h"
#include "shared/math/PackedArgb.h"

#include "testSupport/RecordingDebugRenderer.h"

#include <cmath>

namespace ShaderPrimitiveSorterTestNamespace
{
	// A 256-pixel-wide view of 90 degrees from the origin along +z, so that a sphere of radius
	// r at distance 8 covers close to 2 * 16 r pixels.
	class ShaderPrimitiveSorterTest : public WorldTest
	{
	protected:
		// Past the first frames, which a primitive never drawn would count as recent.
		void SetUp() override
		{
			install();
			Os::incrementFrameNumber();
			Os::incrementFrameNumber();
		}

		// The aspect passed is the width over the height of the same 256 by 240 view; tests build
		// a fresh frustum for each draw.
		std::shared_ptr<Frustum> makeFrustum() const
		{
			return std::make_shared<Frustum>(Transform::identity, 256, 240, Math::cms_halfPi, 256.0f / 240.0f);
		}

		// Draws the sorter in one frame; answers the frame's count of queued primitives.
		int drawFrame(SimpleShaderPrimitiveSorter & sorter, std::shared_ptr<Frustum> const & frustum)
		{
			int queued = 0;
			// Advancing before rendering puts every draw in a frame of its own, so
			// wasDrawnRecently counts frames from this draw.
			Os::incrementFrameNumber();
			renderFrame([&](RenderInterface & renderInterface)
			{
				Graphics::DrawInterface::Metrics const & metrics = Graphics::getDrawInterface().getMetrics();
				// The metric is a running total, so the queued count is its difference across the
				// one draw call, leaving out anything else renderFrame draws.
				int const before = metrics.getShaderPrimitives();
				sorter.draw(renderInterface, frustum);
				queued = metrics.getShaderPrimitives() - before;
			});
			return queued;
		}

		// Alpha 0 and 32 in each colour channel; the sorter gets its address and hands the value
		// on, recorded as setGlobalColor 00202020.
		PackedArgb globalColor = PackedArgb(0, 32, 32, 32);
	};

	// Returns the primitive through the out parameter so tests can check its draw state after the
	// object is handed to a sorter; cullable goes to the appearance and decides whether the sorter
	// may cull it.
	std::shared_ptr<Object> makeObjectWithSphere(Sphere const & sphere, std::shared_ptr<TestPrimitive> & primitive, bool const cullable = true)
	{
		std::shared_ptr<Object> const object(new Object);
		std::shared_ptr<TestAppearance> const appearance = std::make_shared<TestAppearance>(*object, cullable);
		primitive = appearance->addPrimitive(sphere);
		object->setAppearance(appearance);
		return object;
	}
}

using namespace ShaderPrimitiveSorterTestNamespace;

TEST_F(ShaderPrimitiveSorterTest, aPrimitiveNarrowerThanTheMinimumScreenSizeIsSkipped)
{
	std::shared_ptr<Frustum> const frustum = makeFrustum();
	// The smallest radius that reaches 8 whole pixels across at distance 8.
	float radius8 = 0.25f;
	// Steps up one float at a time from 0.25 until the projected diameter reaches 8 pixels; at
	// about 16 pixels per unit of radius, 0.25 gives close to 8, and the assert checks the search
	// ended within 0.0001 of it.
	while (2.0f * frustum->computeScreenRadius(8.0f, radius8) < 8.0f)
		radius8 = std::nextafter(radius8, 1.0f);
	ASSERT_LT(radius8, 0.2501f);
	// Scaling by 7.9/8 gives a sphere about 7.9 pixels across, just under the 8 the larger one
	// reaches, so the pair brackets the default minimum.
	float const radius79 = radius8 * 7.9f / 8.0f;

	std::shared_ptr<TestPrimitive> small;
	std::shared_ptr<TestPrimitive> large;
	SimpleShaderPrimitiveSorter sorter("sorter", &globalColor, nullptr);
	sorter.addObject(makeObjectWithSphere(Sphere(Vector(0.0f, 0.0f, 8.0f), radius79), small));
	sorter.addObject(makeObjectWithSphere(Sphere(Vector(0.0f, 0.0f, 8.0f), radius8), large));

	// Both spheres share a centre, so only their size separates the one queued from the one
	// skipped.
	EXPECT_EQ(drawFrame(sorter, frustum), 1);
	EXPECT_FALSE(small->wasDrawnRecently());
	EXPECT_TRUE(large->wasDrawnRecently());
}

TEST_F(ShaderPrimitiveSorterTest, theMinimumScreenSizeComesFromTheConfiguration)
{
	// The engine is removed and installed again so the configuration text is read; a unit sphere
	// at distance 8 spans about 2 * 16 = 32 pixels, under the minimum of 100.
	SetupSharedEngine::remove();
	install("[ClientEngine/SimpleShaderPrimitiveSorter]\nminimumScreenSpaceSize=100\n");
	std::shared_ptr<TestPrimitive> primitive;
	SimpleShaderPrimitiveSorter sorter("sorter", &globalColor, nullptr);
	sorter.addObject(makeObjectWithSphere(Sphere(Vector(0.0f, 0.0f, 8.0f), 1.0f), primitive));
	EXPECT_EQ(drawFrame(sorter, makeFrustum()), 0);
}

TEST_F(ShaderPrimitiveSorterTest, cullingKeepsWhatTheFrustumSeesAndAnAppearanceThatRefusesCullingIsAlwaysDrawn)
{
	struct Case { char const * name; Vector centre; bool cullable; bool drawn; };
	// At z = 0.1 with radius 1 the sphere encloses the eye, so it cannot be projected but is still
	// kept; the last two cases show a non-cullable appearance queued wherever it stands.
	Case const cases[] =
	{
		{"ahead", Vector(0.0f, 0.0f, 10.0f), true, true},
		{"behind", Vector(0.0f, 0.0f, -10.0f), true, false},
		{"beyond the far plane", Vector(0.0f, 0.0f, 1100.0f), true, false},
		{"around the eye, too near to project", Vector(0.0f, 0.0f, 0.1f), true, true},
		{"behind but not cullable", Vector(0.0f, 0.0f, -10.0f), false, true},
		{"far off to the side but not cullable", Vector(500.0f, 0.0f, 10.0f), false, true},
	};
	// Each case gets its own sorter and object, so no case sees another's primitives.
	for (Case const & c : cases)
	{
		std::shared_ptr<TestPrimitive> primitive;
		SimpleShaderPrimitiveSorter sorter("sorter", &globalColor, nullptr);
		sorter.addObject(makeObjectWithSphere(Sphere(c.centre, 1.0f), primitive, c.cullable));
		EXPECT_EQ(drawFrame(sorter, makeFrustum()), c.drawn ? 1 : 0) << c.name;
		EXPECT_EQ(primitive->wasDrawnRecently(), c.drawn) << c.name;
	}
}

TEST_F(ShaderPrimitiveSorterTest, primitivesAreCulledWhereTheirOwnerStandsAndTheWorldsColourIsHandedOn)
{
	std::shared_ptr<TestPrimitive> primitive;
	std::shared_ptr<Object> const object = makeObjectWithSphere(Sphere(Vector(0.0f, 0.0f, 10.0f), 1.0f), primitive);
	SimpleShaderPrimitiveSorter sorter("sorter", &globalColor, nullptr);
	sorter.addObject(object);

	EXPECT_EQ(drawFrame(sorter, makeFrustum()), 1);
	// The world sphere is the owner's position plus the local centre; with the object at the
	// origin it stays at (0, 0, 10).
	EXPECT_EQ(primitive->getSphere_w().getCentre(), Vector(0.0f, 0.0f, 10.0f));
	ASSERT_EQ(getTestAppearance(*object).views.size(), 1u);
	// The appearance records one camera view per draw, covering the whole test viewport.
	EXPECT_EQ(getTestAppearance(*object).views[0].getViewport(), Viewport(0, 0, cms_width, cms_height));
	EXPECT_EQ(recorder->getCalls("setGlobalColor"), std::vector<std::string>{"setGlobalColor 00202020"});

	// Moving the owner to z = -30 puts the sphere at -30 + 10 = -20, behind the camera, so it is
	// culled, yet its world sphere is still updated, as the next check shows.
	object->setPosition_p(Vector(0.0f, 0.0f, -30.0f));
	EXPECT_EQ(drawFrame(sorter, makeFrustum()), 0);
	EXPECT_EQ(primitive->getSphere_w().getCentre(), Vector(0.0f, 0.0f, -20.0f));
}

TEST_F(ShaderPrimitiveSorterTest, anObjectAddedTwiceIsListedTwiceAndRemovedEverywhere)
{
	std::shared_ptr<TestPrimitive> primitive;
	std::shared_ptr<Object> const object = makeObjectWithSphere(Sphere(Vector(0.0f, 0.0f, 10.0f), 1.0f), primitive);
	std::shared_ptr<Object> const bare(new Object);
	SimpleShaderPrimitiveSorter sorter("sorter", &globalColor, nullptr);
	// The same object is added twice around one with no appearance: three entries, of which only
	// the two copies queue a primitive, one each.
	sorter.addObject(object);
	sorter.addObject(bare);
	sorter.addObject(object);
	EXPECT_EQ(sorter.getNumberOfObjects(), 3);
	EXPECT_EQ(drawFrame(sorter, makeFrustum()), 2);

	// One removal drops both copies, leaving the bare object, which queues nothing.
	sorter.removeObject(object);
	EXPECT_EQ(sorter.getNumberOfObjects(), 1);
	EXPECT_EQ(drawFrame(sorter, makeFrustum()), 0);
	EXPECT_EQ(sorter.getName(), "sorter");
}

TEST_F(ShaderPrimitiveSorterTest, aPrimitiveWasDrawnRecentlyInTheNextFrameButNotTwoFramesLater)
{
	std::shared_ptr<TestPrimitive> primitive;
	std::shared_ptr<Object> const object = makeObjectWithSphere(Sphere(Vector(0.0f, 0.0f, 10.0f), 1.0f), primitive);
	SimpleShaderPrimitiveSorter sorter("sorter", &globalColor, nullptr);
	sorter.addObject(object);
	ASSERT_EQ(drawFrame(sorter, makeFrustum()), 1);
	EXPECT_TRUE(primitive->wasDrawnRecently());

	// Removed so no later draw renews the mark; with only the frame number moving, the primitive
	// stays recent one frame after its draw but not two.
	sorter.removeObject(object);
	Os::incrementFrameNumber();
	EXPECT_TRUE(primitive->wasDrawnRecently());
	Os::incrementFrameNumber();
	EXPECT_FALSE(primitive->wasDrawnRecently());
}

TEST_F(ShaderPrimitiveSorterTest, aPrimitiveUpdatedBeforeBothExtentsAreSetIsFatal)
{
	CameraView const view(makeFrustum(), Viewport(0, 0, 10, 10));
	// The false argument leaves the box extent unset while the sphere is set, so update fails on
	// the box.
	TestPrimitive withoutBox(Sphere(Vector::zero, 1.0f), false);
	EXPECT_FATAL(withoutBox.update(view, Transform::identity, nullptr), "box not set");

	// A minimal primitive with each pure override stubbed; it gets a box but never a sphere, so
	// update fails on the sphere instead.
	struct Bare : ShaderPrimitive
	{
		std::shared_ptr<Shader> const & getShader() const override { return shader; }
		bool intersect(Vector const &, Vector const &) const override { return false; }
		bool intersect(Vector const &, Vector const &, Vector &) const override { return false; }
		bool intersect(Vector const &, Vector const &, Vector &, Vector &) const override { return false; }
		bool isBatchable() const override { return false; }
		std::shared_ptr<Shader> shader;
	};
	Bare bare;
	bare.setBoxExtent(AxisAlignedBox());
	EXPECT_FATAL(bare.update(view, Transform::identity, nullptr), "sphere not set");
}

TEST_F(ShaderPrimitiveSorterTest, thePrimitivesBaseHasNoGeometryAndAWhiteColour)
{
	TestPrimitive primitive;
	EXPECT_EQ(primitive.getCounts(), 0u);
	EXPECT_FLOAT_EQ(primitive.getAverageEdgeLength(), -1.0f);
	EXPECT_FLOAT_EQ(primitive.getColor().getA(), 1.0f);
	EXPECT_FLOAT_EQ(primitive.getColor().getB(), 1.0f);
	// makeCounts packs the index count into the high 32 bits and the vertex count into the low
	// ones, so 7 and 9 give (9 << 32) | 7.
	EXPECT_EQ(ShaderPrimitive::getVertexCount(ShaderPrimitive::makeCounts(7, 9)), 7);
	EXPECT_EQ(ShaderPrimitive::getIndexCount(ShaderPrimitive::makeCounts(7, 9)), 9);
	EXPECT_EQ(ShaderPrimitive::makeCounts(7, 9), (uint64{9} << 32) | 7u);
}

TEST_F(ShaderPrimitiveSorterTest, withGeometryInfoOnEachObjectWithIndicesGetsALabelOfItsFigures)
{
	SetupSharedEngine::remove();
	// Reinstalls with geometry info on; the recording debug renderer then captures the text and
	// line calls the sorter makes.
	install("[ClientProject/Graphics]\ndebugRenderGeometryInfo=true\n");
	ASSERT_TRUE(Graphics::isDebugRenderGeometryInfo());
	std::shared_ptr<RecordingDebugRenderer> const debug = std::make_shared<RecordingDebugRenderer>();
	DebugRenderer::install(debug);

	// Two primitives of 3 vertices and 6 indices about (0, 0, 8), twenty units from the
	// camera; one object without indices, which gets no label.
	std::shared_ptr<Object> const object(new Object);
	std::shared_ptr<TestAppearance> const appearance = std::make_shared<TestAppearance>(*object, true);
	// Each primitive is 3 vertices over 6 indices, so the object totals 6 vertices over 12
	// indices.
	appearance->addPrimitive(Sphere(Vector(-1.0f, 0.0f, 8.0f), 1.0f))->counts = ShaderPrimitive::makeCounts(3, 6);
	appearance->addPrimitive(Sphere(Vector(1.0f, 0.0f, 8.0f), 1.0f))->counts = ShaderPrimitive::makeCounts(3, 6);
	object->setAppearance(appearance);
	std::shared_ptr<TestPrimitive> bare;
	SimpleShaderPrimitiveSorter sorter("sorter", &globalColor, nullptr);
	sorter.addObject(object);
	sorter.addObject(makeObjectWithSphere(Sphere(Vector(0.0f, 0.0f, 8.0f), 1.0f), bare));

	// This camera, set on the render interface, places the labels, while the frustum passed to
	// draw still does the culling from the origin.
	Frustum const camera(Transform(Vector(0.0f, 0.0f, -12.0f)), 256, 240, Math::cms_halfPi, 1.0f);
	renderFrame([&](RenderInterface & renderInterface)
	{
		renderInterface.setCameraData(camera, Transform::identity);
		sorter.draw(renderInterface, makeFrustum());
	});
	// Uninstalled after the frame so nothing drawn later lands in the record.
	DebugRenderer::install(nullptr);

	// Alpha 32 + 223 * (1 - (20 - 10) * 0.05); 6 vertices over 12 indices: red 127, green 128.
	ASSERT_EQ(debug->calls.size(), 2u);
	// Only the object with indices produces calls: one text and one line, both in colour 8f7f8000,
	// the line starting at (0 0 8), midway between the two primitive centres.
	EXPECT_EQ(debug->calls[0].rfind("text 8f7f8000 0 (", 0), 0u) << debug->calls[0];
	// 50.0 is 6 vertices over 12 indices, times 100.
	EXPECT_NE(debug->calls[0].find(" 6 : 50.0 000"), std::string::npos) << debug->calls[0];
	EXPECT_EQ(debug->calls[1].rfind("line 8f7f8000 0 (0 0 8) (", 0), 0u) << debug->calls[1];
	EXPECT_NE(debug->calls[1].find(") 0.000000"), std::string::npos) << debug->calls[1];

	// More vertices than indices is as red as it gets, not a colour wrapped around.
	sorter.removeObject(object);
	// 6 vertices over 3 indices gives 200, which would carry red past 255; the expected ff red and
	// 00 green show the value is held at the top.
	bare->counts = ShaderPrimitive::makeCounts(6, 3);
	// The renderer was uninstalled after the last frame, so it is cleared and installed again
	// before the second draw.
	debug->calls.clear();
	DebugRenderer::install(debug);
	renderFrame([&](RenderInterface & renderInterface)
	{
		renderInterface.setCameraData(camera, Transform::identity);
		sorter.draw(renderInterface, makeFrustum());
	});
	DebugRenderer::install(nullptr);
	ASSERT_EQ(debug->calls.size(), 2u);
	EXPECT_EQ(debug->calls[0].rfind("text 8fff0000 0 (", 0), 0u) << debug->calls[0];
	EXPECT_NE(debug->calls[0].find(" 6 : 200.0 000"), std::string::npos) << debug->calls[0];
}
