/*
 * Tests the light marker drawn by LightAppearance and the LightProperty that marks a light as
 * highlighted. Each test builds a light of one type at (3, 4, 5), turned a quarter turn, adds a
 * property when it needs a highlight, and draws the marker once through the capturing renderer.
 * The captured lines give line counts and colours per type and whether a highlight adds guides and
 * recolours the shape. They also give the positions of known points after the light's transform. A
 * last test checks the collision sphere of radius 2 and the render extent.
 */
#include "../graphics/GraphicsTestKit.h"

#include "shared/appearance/LightAppearance.h"
#include "shared/clientEffect/property/LightProperty.h"
#include "shared/graphics/CameraView.h"
#include "shared/graphics/DiscardableIndexBuffer.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/GraphicsUtilities.h"
#include "shared/graphics/Light.h"
#include "shared/graphics/LightData.h"

#include "shared/core/Crc.h"
#include "shared/extent/Extent.h"
#include "shared/math/Math.h"

#include <cmath>
#include <memory>
#include <vector>

namespace LightAppearanceTestNamespace
{
	// Colour of the main shape's lines when the light is highlighted; guides keep the light's own
	// colour.
	uint32 const cms_yellow = 0xffffff00u;
	uint32 const cms_lightColor = 0xff2050a0u;

	// A light of the type at (3, 4, 5), turned a quarter to the right, with its marker.
	class LightAppearanceTest : public GraphicsTest
	{
	protected:
		void SetUp() override
		{
			installGraphics();
			DiscardableVertexBuffer::install();
			DiscardableIndexBuffer::install();
			GraphicsUtilities::install();
		}

		// The outer cone angle is the data's, a right angle.
		std::shared_ptr<Light> makeLight(int8 const type, float const range = 10.0f)
		{
			LightData data;
			data.setType(type);
			data.setColor(PackedArgb(cms_lightColor));
			data.setRange(range);
			// Position and yaw are set after construction, so the marker sees a non-identity
			// transform.
			std::shared_ptr<Light> const light(new Light(data));
			light->setPosition_p(Vector(3.0f, 4.0f, 5.0f));
			light->yaw_o(Math::cms_halfPi);
			return light;
		}

		struct Point
		{
			Vector position;
			uint32 color;
		};

		// The lines the marker drew, two points each; empty when it drew nothing.
		std::vector<Point> drawMarker(Light & light)
		{
			// Each call builds a fresh appearance and updates it with the light's own transform.
			// It expects exactly one drawable that is not batchable.
			LightAppearance appearance(&light);
			appearance.updateShaderPrimitives(CameraView(), light.getTransform_o2w());
			std::vector<std::shared_ptr<ShaderPrimitive>> primitives;
			appearance.addShaderPrimitives(primitives, false);
			EXPECT_EQ(primitives.size(), 1u);
			EXPECT_FALSE(primitives[0]->isBatchable());
			// Clears earlier locks so the last vertex lock after this frame belongs to the marker
			// alone.
			capturer->clearLocks();
			renderFrame([&](RenderInterface &) { primitives[0]->draw(Graphics::getDrawInterface()); });
			std::vector<Point> points;
			if (capturer->getVertexLocks().empty())
				return points;
			CapturingRenderer::Vertices const & lines = capturer->getVertexLocks().back();
			for (int vertex = 0; vertex < lines.getCount(); ++vertex)
				points.push_back(Point{lines.getPosition(vertex), lines.getColor(vertex)});
			return points;
		}
	};

	void expectNear(Vector const & actual, Vector const & expected, char const * const what)
	{
		EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
		EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
		EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
	}
}

using namespace LightAppearanceTestNamespace;

TEST_F(LightAppearanceTest, aLightPropertyIsAPlainMarkerWithOneFlag)
{
	std::shared_ptr<Light> const light = makeLight(1);
	std::shared_ptr<LightProperty> const property = std::make_shared<LightProperty>(*light);
	EXPECT_FALSE(property->isHighlighted());
	property->setHighlighted(true);
	EXPECT_TRUE(property->isHighlighted());
	EXPECT_EQ(LightProperty::getClassPropertyId(), Crc::calculate("LightProperty"));
	EXPECT_TRUE(property->isPropertyId(Crc::calculate("LightProperty")));
	EXPECT_FALSE(property->isPropertyId(Crc::calculate("SnapToHardpointProperty")));
	EXPECT_STREQ(property->getPropertyName(), "LightProperty");
	EXPECT_FALSE(property->needsAlter());
}

TEST_F(LightAppearanceTest, eachTypeDrawsItsShapeAndAHighlightedLightItsGuidesInItsOwnColour)
{
	struct Case
	{
		int8 type;
		bool highlighted;
		int mainLines;
		int guideLines;
	};
	// Line counts per type, with a highlight adding guides: type 1 has 20 main lines, type 2 has
	// 12 and type 3 has 24. Types 0 and 4 draw nothing even when highlighted.
	Case const cases[] = {
		{1, false, 20, 0}, {1, true, 20, 44},
		{2, false, 12, 0}, {2, true, 12, 60},
		{3, false, 24, 0}, {3, true, 24, 24},
		{0, false, 0, 0}, {0, true, 0, 0},
		{4, true, 0, 0},
	};
	for (Case const & c : cases)
	{
		std::shared_ptr<Light> const light = makeLight(c.type);
		std::shared_ptr<LightProperty> const property = std::make_shared<LightProperty>(*light);
		property->setHighlighted(c.highlighted);
		light->addProperty(property);

		std::vector<Point> const lines = drawMarker(*light);
		int const expected = c.mainLines + c.guideLines;
		ASSERT_EQ(static_cast<int>(lines.size()), 2 * expected) << int(c.type) << " " << c.highlighted;
		for (int vertex = 0; vertex < static_cast<int>(lines.size()); ++vertex)
		{
			// The first two points of each main line are yellow under a highlight; the rest, and
			// every point without a highlight, use the light's colour.
			uint32 const color = vertex < 2 * c.mainLines && c.highlighted ? cms_yellow : cms_lightColor;
			EXPECT_EQ(lines[static_cast<size_t>(vertex)].color, color) << int(c.type) << " vertex " << vertex;
		}
		light->removeProperty(property);
	}
	// Without a property the light is not highlighted.
	std::shared_ptr<Light> const bare = makeLight(2);
	// A type 2 light with no property draws its 12 lines unhighlighted, which is 24 points.
	EXPECT_EQ(drawMarker(*bare).size(), 24u);
}

TEST_F(LightAppearanceTest, everyPointGoesThroughTheLightsTransform)
{
	float const range = 10.0f;
	// Half the outer cone's tangent: the cone's corners lie along (-t, -t, 1) in the light's
	// space.
	float const t = std::tan(LightData().getOuterConeAngle() * 0.5f);
	for (int8 const type : {1, 2, 3})
	{
		std::shared_ptr<Light> const light = makeLight(type, range);
		std::shared_ptr<LightProperty> const property = std::make_shared<LightProperty>(*light);
		property->setHighlighted(true);
		light->addProperty(property);
		Transform const & transform = light->getTransform_o2w();
		std::vector<Point> const lines = drawMarker(*light);
		ASSERT_GT(static_cast<int>(lines.size()), 0);

		switch (type)
		{
		case 1:
			// Segment 0-4 of the arrow reaches its tip at (0, 0, 4); the last join runs 50 along +z.
			expectNear(lines[static_cast<size_t>(9)].position, transform.rotateTranslate_l2p(Vector(0.0f, 0.0f, 4.0f)), "arrow tip");
			// The last line runs 50 along local +z.
			expectNear(lines.back().position - lines[lines.size() - 2].position, transform.rotate_l2p(Vector(0.0f, 0.0f, 50.0f)), "join");
			break;
		case 2:
			// The first point is the octahedron corner at local (-2, 0, -2).
			expectNear(lines[static_cast<size_t>(0)].position, transform.rotateTranslate_l2p(Vector(-2.0f, 0.0f, -2.0f)), "octahedron corner");
			// Every point of the three circles lies at the range from the light.
			for (int vertex = 24; vertex < static_cast<int>(lines.size()); ++vertex)
				EXPECT_NEAR(lines[static_cast<size_t>(vertex)].position.magnitudeBetween(transform.getPosition()), range, 1e-4f) << vertex;
			break;
		default:
		{
			expectNear(lines[static_cast<size_t>(0)].position, transform.getPosition(), "from the light");
			// The cone's first line runs from the light to its near corner, at distance 2 along
			// (-t, -t, 1).
			expectNear(lines[static_cast<size_t>(1)].position, transform.rotateTranslate_l2p(Vector(-t, -t, 1.0f) * 2.0f), "near corner");
			Vector direction(-t, -t, 1.0f);
			static_cast<void>(direction.normalize());
			// The guides follow the 24 lines of the cone: near corner to far corner first.
			expectNear(lines[static_cast<size_t>(48)].position, transform.rotateTranslate_l2p(Vector(-t, -t, 1.0f) * 2.0f), "guide from the near corner");
			expectNear(lines[static_cast<size_t>(49)].position, transform.rotateTranslate_l2p(direction * range), "far corner");
			break;
		}
		}
		light->removeProperty(property);
	}
}

TEST_F(LightAppearanceTest, segmentsHitOnlyTheSphereOfRadiusTwo)
{
	std::shared_ptr<Light> const light = makeLight(2);
	LightAppearance const appearance(light.get());
	Vector hitPoint;
	Vector normal;
	// Seeded with a drawable so that clearing it to null on a hit can be seen.
	std::shared_ptr<ShaderPrimitive> hitPrimitive = std::make_shared<LightAppearance::LocalShaderPrimitive>(light.get());
	EXPECT_TRUE(appearance.collide(Vector(-5.0f, 0.0f, 0.0f), Vector(5.0f, 0.0f, 0.0f)));
	ASSERT_TRUE(appearance.collide(Vector(-5.0f, 0.0f, 0.0f), Vector(5.0f, 0.0f, 0.0f), hitPoint, normal, hitPrimitive));
	// The segment along x through the origin enters the radius 2 sphere at (-2, 0, 0). The light's
	// position at (3, 4, 5) plays no part here, so the sphere is in the appearance's own space.
	expectNear(hitPoint, Vector(-2.0f, 0.0f, 0.0f), "sphere surface");
	EXPECT_FALSE(hitPrimitive);
	// Offset 2.5 along y passes outside the radius 2 sphere.
	EXPECT_FALSE(appearance.collide(Vector(-5.0f, 2.5f, 0.0f), Vector(5.0f, 2.5f, 0.0f), hitPoint));
	EXPECT_FLOAT_EQ(appearance.getRenderExtent()->getSphere().getRadius(), 2.0f);
}
