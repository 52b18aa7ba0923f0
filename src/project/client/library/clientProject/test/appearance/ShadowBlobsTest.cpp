/*
 * Tests for the shadow blob appearance, which builds one ground quad for each object in its world
 * that carries a blob property. Each fixture builds a kit with an extra multiply shader and
 * installs the engine, shaders, the blob property template, zone services and high quality. It
 * then keeps every object it enters so TearDown can take them out before it drops the world and
 * runs the exit chain. The tests cover the fade with height in alpha and multiply modes, the cases
 * that cast nothing, yaw, reading the template file, and the cap on how many blobs are built.
 */
#include "shared/appearance/ShadowBlobsAppearance.h"

#include "shared/game/ClientZoneServices.h"
#include "shared/property/ShadowBlobProperty.h"
#include "shared/property/ShadowBlobPropertyTemplate.h"
#include "shared/window/GameWindow.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/graphics/CameraView.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/math/Math.h"
#include "shared/object/Object.h"
#include "shared/setup/SetupSharedEngine.h"

#include "starterDataKit/ShaderKitFiles.h"
#include "starterDataKit/StarterDataKit.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace ShadowBlobsTestNamespace
{
	// Shipped with the kit; the multiply shader below exists only because SetUp writes it.
	char const * const cs_plainShader = "shader/e_3d_color_z.sht";
	char const * const cs_multiplyShader = "shader/blob_multiply.sht";

	// The kit's file of that name.
	std::string kitFile(char const * const name)
	{
		// Linear scan of the kit's files by exact name; an unmatched name yields an empty string.
		for (StarterDataKit::File const & file : StarterDataKit::getFiles())
			if (std::strcmp(file.fileName, name) == 0)
				return file.contents();
		return std::string();
	}

	class ShadowBlobsTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The multiply effect: the colour effect's passes under the multiply name.
			m_kit.writeFile("effect/e_3d_multiply.eft", kitFile("effect/e_3d_color_z.eft"));
			// Both extra files are written before the engine is installed, so they are already
			// there when the shaders are installed.
			m_kit.writeFile(cs_multiplyShader, ShaderKitFiles::makeShaderTemplate("effect/e_3d_multiply.eft", nullptr));
			m_kit.installEngine();
			GraphicsInstalls::installShaders(nullptr);
			ShadowBlobPropertyTemplate::install();
			ClientZoneServices::install();
			GameWindow::setHighQuality(true);
			m_world = std::make_shared<GraphicsWorld>("blobs");
		}

		void TearDown() override
		{
			// Objects leave the world before the world is released and the exit chain runs.
			for (std::shared_ptr<Object> const & object : m_objects)
				if (object->isInWorld())
					object->removeFromWorld();
			m_objects.clear();
			m_world.reset();
			GameWindow::setHighQuality(false);
			ExitChain::run();
		}

		std::shared_ptr<Object> enter(std::shared_ptr<Object> const & object)
		{
			// Registers with the world's notification before adding, so the world learns of the
			// object as it enters; the object is kept for TearDown.
			object->addNotification(m_world->getObjectNotification(), false);
			object->addToWorld();
			m_objects.push_back(object);
			return object;
		}

		// A template read from its file.
		std::shared_ptr<PropertyTemplate const> readTemplate(float const halfWidth, float const halfDepth)
		{
			DataFileBuilder tree;
			// Form SBLP with a version 0000 chunk holding half width then half depth.
			tree.form("SBLP").chunk("0000").f32(halfWidth).f32(halfDepth).end().end();
			// Named by the count of objects entered so far, so two calls with a caster added
			// between them write distinct files.
			std::string const name = "property/shadowblob/" + std::to_string(m_objects.size()) + ".sbl";
			m_kit.writeFile(name, tree.toIff());
			// Read straight from the file just written, under the same name.
			return ShadowBlobPropertyTemplate::create(CrcString(name), *DataFileReadInterface::open(CrcString(name)));
		}

		// An object of the world at the position whose template reads the blob's size.
		std::shared_ptr<Object> addCaster(Vector const & position, float const halfWidth, float const halfDepth, float const yaw = 0.0f)
		{
			return addCaster(position, readTemplate(halfWidth, halfDepth), yaw);
		}

		std::shared_ptr<Object> addCaster(Vector const & position, std::shared_ptr<PropertyTemplate const> const & propertyTemplate, float const yaw = 0.0f)
		{
			std::shared_ptr<Object> const object = std::make_shared<Object>();
			object->addProperty(propertyTemplate->createProperty(*object));
			object->setPosition_p(position);
			object->yaw_o(yaw);
			return enter(object);
		}

		ShadowBlobsAppearance & addCarrier(char const * const shaderName)
		{
			std::shared_ptr<Object> const carrier = ZoneServices::get().createShadowBlob(CrcString(shaderName));
			// EXPECT rather than ASSERT, since gtest's fatal assertions cannot sit in a function
			// that returns a value.
			EXPECT_TRUE(carrier);
			enter(carrier);
			return static_cast<ShadowBlobsAppearance &>(*carrier->getAppearance());
		}

		static std::vector<ShadowBlobsAppearance::LocalShaderPrimitive::Vertex> const & rebuild(ShadowBlobsAppearance & appearance)
		{
			// Default camera and identity transform; the returned reference is to the primitive's
			// own vertices, which the next rebuild replaces.
			appearance.updateShaderPrimitives(CameraView(), Transform::identity);
			return appearance.getPrimitive().getVertices();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		std::shared_ptr<GraphicsWorld> m_world;
		std::vector<std::shared_ptr<Object>> m_objects;
	};
}

using namespace ShadowBlobsTestNamespace;

TEST_F(ShadowBlobsTest, theBlobFadesWithHeightInBothModes)
{
	float const heights[] = {0.0f, 0.5f, 1.0f, -1.0f};
	// Expected strength per height above: full on the ground, about half at 0.5, none at 1 and
	// none below the ground.
	uint8 const strengths[] = {255, 127, 0, 0};
	for (float const height : heights)
		addCaster(Vector(static_cast<float>(m_objects.size()) * 4.0f, height, 0.0f), 1.0f, 1.0f);

	for (bool const multiply : {false, true})
	{
		ShadowBlobsAppearance & appearance = addCarrier(multiply ? cs_multiplyShader : cs_plainShader);
		auto const & vertices = rebuild(appearance);
		ASSERT_EQ(vertices.size(), 16u) << "four quads, the carrier casting none";
		for (size_t blob = 0; blob < 4; ++blob)
		{
			uint8 const t = strengths[blob];
			// Multiply mode darkens through the colour channels at full alpha; alpha mode draws
			// white and fades through alpha.
			PackedArgb const expected = multiply ? PackedArgb(255, t, t, t) : PackedArgb(t, 255, 255, 255);
			for (size_t corner = 0; corner < 4; ++corner)
			{
				ShadowBlobsAppearance::LocalShaderPrimitive::Vertex const & vertex = vertices[blob * 4 + corner];
				EXPECT_EQ(vertex.color.getArgb(), expected.getArgb()) << "height " << heights[blob] << (multiply ? " multiply" : " alpha");
				// Flattened onto the ground plane.
				EXPECT_FLOAT_EQ(vertex.position.y, 0.005f);
			}
		}
		uint64 const counts = appearance.getPrimitive().getCounts();
		EXPECT_EQ(ShaderPrimitive::getVertexCount(counts), 16);
		// Six indices per quad, two triangles: four quads give 16 vertices and 24 indices.
		EXPECT_EQ(ShaderPrimitive::getIndexCount(counts), 24);
		// The carrier just entered is last in the list; taking it out leaves the next mode's
		// carrier as the only one.
		m_objects.back()->removeFromWorld();
	}
}

TEST_F(ShadowBlobsTest, noHalfWidthNoPropertyOrNoHighQualityCastsNothing)
{
	// A zero half width and an object with no blob property; neither adds a quad.
	addCaster(Vector(), 0.0f, 3.0f);
	enter(std::make_shared<Object>());
	ShadowBlobsAppearance & appearance = addCarrier(cs_plainShader);
	EXPECT_TRUE(rebuild(appearance).empty());

	addCaster(Vector(), 1.0f, 1.0f);
	EXPECT_EQ(rebuild(appearance).size(), 4u);
	GameWindow::setHighQuality(false);
	// With high quality off the primitive is emptied, its vertex count goes to zero and the
	// appearance is not cullable.
	EXPECT_TRUE(rebuild(appearance).empty());
	EXPECT_EQ(ShaderPrimitive::getVertexCount(appearance.getPrimitive().getCounts()), 0);
	EXPECT_FALSE(appearance.isCullable());
}

TEST_F(ShadowBlobsTest, aBlobFollowsTheObjectsYaw)
{
	float const halfWidth = 2.0f;
	float const halfDepth = 0.5f;
	// A quarter turn of yaw, at a point away from the origin, so a wrong rotation or offset shows
	// up in the corners.
	std::shared_ptr<Object> const caster = addCaster(Vector(10.0f, 0.0f, 20.0f), halfWidth, halfDepth, Math::cms_halfPi);
	ShadowBlobsAppearance & appearance = addCarrier(cs_plainShader);
	auto const & vertices = rebuild(appearance);
	ASSERT_EQ(vertices.size(), 4u);
	Vector const right = caster->getTransform_o2w().getAxisI();
	Vector const forward = caster->getTransform_o2w().getAxisK();
	// A quarter turn: the right axis lies along the world's z.
	EXPECT_NEAR(std::fabs(right.z), 1.0f, 1.0e-5f);
	// Corner order the vertices are checked in: back left, back right, front right, front left,
	// along the object's own axes.
	Vector const corners[] = {-right * halfWidth - forward * halfDepth, right * halfWidth - forward * halfDepth, right * halfWidth + forward * halfDepth, -right * halfWidth + forward * halfDepth};
	for (size_t i = 0; i < 4; ++i)
	{
		EXPECT_NEAR(vertices[i].position.x, 10.0f + corners[i].x, 1.0e-4f) << i;
		EXPECT_NEAR(vertices[i].position.z, 20.0f + corners[i].z, 1.0e-4f) << i;
	}
}

TEST_F(ShadowBlobsTest, theTemplateReadsItsSizeAndRefusesAnotherVersion)
{
	std::shared_ptr<PropertyTemplate> const defaults = ShadowBlobPropertyTemplate::create();
	// A template made without a file defaults both half sizes to 1.
	EXPECT_FLOAT_EQ(static_cast<ShadowBlobPropertyTemplate &>(*defaults).getHalfWidth(), 1.0f);
	EXPECT_FLOAT_EQ(static_cast<ShadowBlobPropertyTemplate &>(*defaults).getHalfDepth(), 1.0f);

	std::shared_ptr<Object> const caster = addCaster(Vector(), 0.25f, 0.75f);
	float const none[2] = {0.0f, 0.0f};
	// The query is given a fallback pair and answers the caster's own sizes in its place.
	float const * const answer = GetShadowBlobQuery::ask(*caster, none);
	EXPECT_FLOAT_EQ(answer[0], 0.25f);
	EXPECT_FLOAT_EQ(answer[1], 0.75f);
	EXPECT_TRUE(caster->getProperty(ShadowBlobProperty::getPropertyClassId()));

	DataFileBuilder tree;
	// The version chunk 0001 is refused, and the fatal message names the file.
	tree.form("SBLP").chunk("0001").f32(1.0f).f32(1.0f).end().end();
	m_kit.writeFile("property/shadowblob/bad.sbl", tree.toIff());
	EXPECT_FATAL(ShadowBlobPropertyTemplate::create(CrcString("property/shadowblob/bad.sbl"), *DataFileReadInterface::open(CrcString("property/shadowblob/bad.sbl"))), "property/shadowblob/bad.sbl");
}

TEST_F(ShadowBlobsTest, atMostSoManyBlobsAreBuiltSoTheirIndicesCannotWrap)
{
	std::shared_ptr<PropertyTemplate const> const propertyTemplate = readTemplate(0.5f, 0.5f);
	// One caster more than the maximum, laid out 128 to a row one unit apart, all sharing one
	// template.
	for (int i = 0; i <= ShadowBlobsAppearance::cms_maximumBlobs; ++i)
		addCaster(Vector(static_cast<float>(i % 128), 0.0f, static_cast<float>(i / 128)), propertyTemplate);
	ShadowBlobsAppearance & appearance = addCarrier(cs_plainShader);
	// The extra caster is dropped, so the vertex count stays within what 16-bit indices can
	// address.
	EXPECT_EQ(rebuild(appearance).size(), static_cast<size_t>(ShadowBlobsAppearance::cms_maximumBlobs) * 4);
	EXPECT_LE(ShaderPrimitive::getVertexCount(appearance.getPrimitive().getCounts()), 65536);
}
