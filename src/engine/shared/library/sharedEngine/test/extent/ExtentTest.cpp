/*
 * Tests reading, building, writing and querying box, sphere and composite extents through
 * ExtentFactory. Small helpers append box, sphere and transform data to a DataFileBuilder, which
 * can emit the same tree as two binary encodings or as XML. Each test opens those bytes, creates
 * an extent and checks its box, its sphere and where segments hit it. expectNearestHits holds the
 * hit checks the tests share, all made along the x axis. Every TEST_F runs with the factory and
 * extent kinds the fixture installs; the last test installs the engine set-up through TestEngine
 * and removes it again.
 */
#include "ExtentTestSupport.h"

#include "shared/core/Exception.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestEngine.h"

#include <cmath>

using namespace ExtentTestSupport;

namespace ExtentTestNamespace
{
	// Appends the vector as three floats, x then y then z; every position, axis and box corner in
	// these files goes through it.
	DataFileBuilder & vector(DataFileBuilder & file, Vector const & v)
	{
		return file.f32(v.x).f32(v.y).f32(v.z);
	}

	// Writes a BOXE form holding one 0000 chunk: min, max, then the sphere's centre and radius,
	// ten floats in all. The first end() closes the chunk and the second the form, so the builder
	// is back at the level it was called from.
	DataFileBuilder & boxForm(DataFileBuilder & file, Vector const & min, Vector const & max, Vector const & centre, float const radius)
	{
		file.form("BOXE").chunk("0000");
		vector(file, min);
		vector(file, max);
		vector(file, centre);
		return file.f32(radius).end().end();
	}

	// The radius is half the unit cube's diagonal, sqrt(0.5² × 3) = sqrt(0.75), so the stored
	// sphere just encloses the box.
	DataFileBuilder & unitBoxForm(DataFileBuilder & file)
	{
		return boxForm(file, Vector(-0.5f, -0.5f, -0.5f), Vector(0.5f, 0.5f, 0.5f), Vector::zero, std::sqrt(0.75f));
	}

	// Same layout as boxForm without the corners: a SPHE form with a 0000 chunk of four floats,
	// closed back to the caller's level.
	DataFileBuilder & sphereForm(DataFileBuilder & file, Vector const & centre, float const radius)
	{
		file.form("SPHE").chunk("0000");
		vector(file, centre);
		return file.f32(radius).end().end();
	}

	// Twelve floats: position, then the axes i, j and k.
	DataFileBuilder & transformChunk(DataFileBuilder & file, Vector const & position, Vector const & i, Vector const & j, Vector const & k)
	{
		// Only the chunk is opened and closed, so callers place it inside an EXNT form, after the
		// child's own form.
		file.chunk("TRAN");
		vector(file, position);
		vector(file, i);
		vector(file, j);
		vector(file, k);
		return file.end();
	}

	// The shared test segment runs along the x axis through the origin, and every shape checked
	// with it is laid out along x.
	Vector const cms_left(-10.0f, 0.0f, 0.0f);
	Vector const cms_right(10.0f, 0.0f, 0.0f);

	// Checks all three intersect overloads on one segment, in both directions. The point must be
	// the entry nearest the start, fromLeft or fromRight, and the normal must face back toward the
	// start: (-1, 0, 0) from the left, (1, 0, 0) from the right. The last check moves the segment
	// up to y = 3, above every shape these tests lay on the axis, and expects a miss. what labels
	// each failure with its case.
	void expectNearestHits(Extent const & extent, Vector const & fromLeft, Vector const & fromRight, char const * const what)
	{
		Vector point;
		Vector normal;
		EXPECT_TRUE(extent.intersect(cms_left, cms_right)) << what;
		// ASSERT rather than EXPECT, so a miss ends the check before the point is compared.
		ASSERT_TRUE(extent.intersect(cms_left, cms_right, point)) << what;
		EXPECT_TRUE(vectorNear(point, fromLeft)) << what;
		ASSERT_TRUE(extent.intersect(cms_left, cms_right, point, normal)) << what;
		EXPECT_TRUE(vectorNear(point, fromLeft)) << what;
		EXPECT_TRUE(vectorNear(normal, Vector(-1.0f, 0.0f, 0.0f))) << what;
		// Reversed segment: the nearest hit is now the right end, and the normal turns with it.
		ASSERT_TRUE(extent.intersect(cms_right, cms_left, point, normal)) << what;
		EXPECT_TRUE(vectorNear(point, fromRight)) << what;
		EXPECT_TRUE(vectorNear(normal, Vector(1.0f, 0.0f, 0.0f))) << what;
		EXPECT_FALSE(extent.intersect(Vector(-10.0f, 3.0f, 0.0f), Vector(10.0f, 3.0f, 0.0f), point)) << what;
	}
}

using namespace ExtentTestNamespace;

TEST_F(ExtentFactoryFixture, compositeFilesOfBothVersionsReportTheNearestHit)
{
	// "0001": unit boxes at x = -3 and x = 3, each placed by a position and a quaternion;
	// the stored sphere does not match the box and is kept as it is.
	DataFileBuilder version1;
	version1.form("CMPE").form("0001");
	// The box at x = 3 is written first, so the left-hand hit at -3.5 is reported only if the
	// nearer of the two child hits is kept, not the first child's.
	for (float const x : {3.0f, -3.0f})
	{
		version1.form("EXNT");
		unitBoxForm(version1);
		// Seven floats: the position (x, 0, 0), then the four rotation values 0, 0, 0, 1 that
		// version 0001 stores where version 0002 has three axes.
		version1.chunk("TRAN").f32(x).f32(0.0f).f32(0.0f).f32(0.0f).f32(0.0f).f32(0.0f).f32(1.0f).end();
		version1.end();
	}
	// Version 0001 data: the box around both children, then a sphere centre and radius.
	version1.chunk("DATA");
	vector(version1, Vector(-3.5f, -0.5f, -0.5f));
	vector(version1, Vector(3.5f, 0.5f, 0.5f));
	vector(version1, Vector(0.0f, 1.0f, 0.0f));
	// The three end() calls close DATA, the 0001 form and CMPE.
	version1.f32(20.0f).end().end().end();

	// The same tree is read from both binary encodings and from XML, and each must give the same
	// extent.
	for (std::string const & bytes : {version1.toIff(), version1.toIff2(), version1.toXml()})
	{
		std::shared_ptr<Extent> const extent = ExtentFactory::create(*open(bytes));
		ASSERT_TRUE(extent);
		ASSERT_TRUE(extent->asCompositeExtent());
		// Kept as stored: a sphere made from the box would be centred at the origin with radius
		// sqrt(3.5² + 0.5² + 0.5²) ≈ 3.57, not (0, 1, 0) and 20.
		EXPECT_EQ(extent->getSphere().getCentre(), Vector(0.0f, 1.0f, 0.0f));
		EXPECT_EQ(extent->getSphere().getRadius(), 20.0f);
		EXPECT_EQ(extent->getBoundingBox().getMin(), Vector(-3.5f, -0.5f, -0.5f));
		expectNearestHits(*extent, Vector(-3.5f, 0.0f, 0.0f), Vector(3.5f, 0.0f, 0.0f), "0001");
	}

	// The same two boxes in "0002": twelve-float transforms, the sphere made from the box.
	DataFileBuilder twoBoxes;
	// Version 0002 children carry twelve-float transforms, and the DATA chunk holds only the box.
	twoBoxes.form("CMPE").form("0002");
	for (float const x : {-3.0f, 3.0f})
	{
		twoBoxes.form("EXNT");
		unitBoxForm(twoBoxes);
		transformChunk(twoBoxes, Vector(x, 0.0f, 0.0f), Vector::unitX, Vector::unitY, Vector::unitZ);
		twoBoxes.end();
	}
	twoBoxes.chunk("DATA");
	vector(twoBoxes, Vector(-3.5f, -0.5f, -0.5f));
	vector(twoBoxes, Vector(3.5f, 0.5f, 0.5f));
	twoBoxes.end().end().end();
	std::shared_ptr<Extent> const boxes = ExtentFactory::create(*open(twoBoxes.toIff()));
	ASSERT_TRUE(boxes);
	EXPECT_EQ(boxes->getSphere().getCentre(), Vector::zero);
	// Half the box diagonal: half extents (3.5, 0.5, 0.5) give sqrt(12.25 + 0.25 + 0.25), written
	// here as sqrt(3.5² + 0.5).
	EXPECT_FLOAT_EQ(boxes->getSphere().getRadius(), std::sqrt(3.5f * 3.5f + 0.5f));
	expectNearestHits(*boxes, Vector(-3.5f, 0.0f, 0.0f), Vector(3.5f, 0.0f, 0.0f), "0002 boxes");

	// "0002": a long box turned a quarter about y so that it lies along x from -7 to -3,
	// a sphere of radius 1 at x = 4 and a composite of one unit box at the origin; twelve-float
	// transforms and a box-only data chunk.
	DataFileBuilder version2;
	version2.form("CMPE").form("0002");
	version2.form("EXNT");
	// With position (-5, 0, 0) and k = (1, 0, 0), local z from -2 to 2 lands on world x from -7 to
	// -3, and local x, along i = (0, 0, -1), on z from 0.5 to -0.5. The stored radius sqrt(4.5) is
	// this box's half-diagonal, sqrt(0.25 + 0.25 + 4).
	boxForm(version2, Vector(-0.5f, -0.5f, -2.0f), Vector(0.5f, 0.5f, 2.0f), Vector::zero, std::sqrt(4.5f));
	transformChunk(version2, Vector(-5.0f, 0.0f, 0.0f), Vector(0.0f, 0.0f, -1.0f), Vector(0.0f, 1.0f, 0.0f), Vector(1.0f, 0.0f, 0.0f));
	version2.end();
	version2.form("EXNT");
	// Moved by (4, 0, 0) the sphere spans x from 3 to 5, so the right-hand hit is at x = 5.
	sphereForm(version2, Vector::zero, 1.0f);
	transformChunk(version2, Vector(4.0f, 0.0f, 0.0f), Vector::unitX, Vector::unitY, Vector::unitZ);
	version2.end();
	// Opens the third child and, inside it, a whole nested composite with one EXNT child; the
	// nested composite's own DATA chunk follows that child.
	version2.form("EXNT").form("CMPE").form("0002").form("EXNT");
	unitBoxForm(version2);
	transformChunk(version2, Vector::zero, Vector::unitX, Vector::unitY, Vector::unitZ);
	version2.end().chunk("DATA");
	vector(version2, Vector(-0.5f, -0.5f, -0.5f));
	vector(version2, Vector(0.5f, 0.5f, 0.5f));
	version2.end().end().end();
	// The outer child's transform comes after the nested CMPE form is closed, inside the same
	// EXNT.
	transformChunk(version2, Vector::zero, Vector::unitX, Vector::unitY, Vector::unitZ);
	version2.end();
	version2.chunk("DATA");
	// The outer box is taken as stored: z reaches 3, though no child goes past 1, and the sphere
	// checked below is made from this box.
	vector(version2, Vector(-7.0f, -1.0f, -1.0f));
	vector(version2, Vector(5.0f, 1.0f, 3.0f));
	version2.end().end().end();

	std::shared_ptr<Extent> const extent = ExtentFactory::create(*open(version2.toIff()));
	ASSERT_TRUE(extent);
	CompositeExtent const * const composite = extent->asCompositeExtent();
	ASSERT_TRUE(composite);
	ASSERT_EQ(composite->getChildren().size(), 3u);
	EXPECT_TRUE(composite->getChildren()[2].extent->asCompositeExtent());
	// The sphere is made from the box.
	EXPECT_EQ(extent->getSphere().getCentre(), Vector(-1.0f, 0.0f, 1.0f));
	// Centre ((-7 + 5) / 2, 0, (-1 + 3) / 2) = (-1, 0, 1); half extents (6, 1, 2) give the radius
	// sqrt(36 + 1 + 4).
	EXPECT_FLOAT_EQ(extent->getSphere().getRadius(), std::sqrt(36.0f + 1.0f + 4.0f));
	expectNearestHits(*extent, Vector(-7.0f, 0.0f, 0.0f), Vector(5.0f, 0.0f, 0.0f), "0002");

	// Between the ends the nearest is the inner composite's box.
	Vector point;
	// From x = -2 to 2.5 the segment starts past the long box, which ends at -3, and stops before
	// the sphere, which begins at 3. Only the unit box at the origin is met, at its face x = -0.5.
	ASSERT_TRUE(extent->intersect(Vector(-2.0f, 0.0f, 0.0f), Vector(2.5f, 0.0f, 0.0f), point));
	EXPECT_TRUE(vectorNear(point, Vector(-0.5f, 0.0f, 0.0f)));
}

TEST_F(ExtentFactoryFixture, compositeFromChildrenHoldsTheirBoxesWithAMargin)
{
	CompositeExtent::ChildList children;
	// A unit box moved to x = -3 covers x from -3.5 to -2.5.
	children.push_back(CompositeExtent::Child{std::make_shared<BoxExtent>(AxisAlignedBox::unitBox), Transform(Vector(-3.0f, 0.0f, 0.0f))});
	// A quarter turn about y: local z runs along x, local x against z.
	Transform turned(Vector(3.0f, -0.5f, 0.0f));
	turned.yaw_l(0.5f * 3.1415927f);
	// The local box spans x -0.5 to 0.5, y 0 to 1 and z 0 to 2. After the quarter turn and the
	// move to (3, -0.5, 0) it covers world x 3 to 5, y -0.5 to 0.5 and z -0.5 to 0.5.
	children.push_back(CompositeExtent::Child{std::make_shared<BoxExtent>(AxisAlignedBox(Vector(-0.5f, 0.0f, 0.0f), Vector(0.5f, 1.0f, 2.0f))), turned});
	CompositeExtent composite(children);

	// The bounds join both children's world boxes, x -3.5 to 5 and y and z -0.5 to 0.5, and widen
	// each side by 0.01, which gives -3.51 and 5.01.
	AxisAlignedBox const box = composite.getBoundingBox();
	EXPECT_NEAR(box.getMin().x, -3.51f, 1e-5f);
	EXPECT_NEAR(box.getMax().x, 5.01f, 1e-5f);
	EXPECT_NEAR(box.getMin().y, -0.51f, 1e-5f);
	EXPECT_NEAR(box.getMax().y, 0.51f, 1e-5f);
	EXPECT_NEAR(box.getMin().z, -0.51f, 1e-5f);
	EXPECT_NEAR(box.getMax().z, 0.51f, 1e-5f);
	// No sphere is given, so the sphere is taken from this box: the same centre, and the radius
	// the box reports.
	EXPECT_EQ(composite.getSphere().getCentre(), box.getCentre());
	EXPECT_EQ(composite.getSphere().getRadius(), box.getRadius());
	// Hits come from the children themselves, so the 0.01 margin does not move them: -3.5 on the
	// left, and the turned box's end at 5 on the right.
	expectNearestHits(composite, Vector(-3.5f, 0.0f, 0.0f), Vector(5.0f, 0.0f, 0.0f), "built");

	// An empty child pointer placed at index 1 must make construction fail, and the message names
	// that index.
	children.insert(children.begin() + 1, CompositeExtent::Child{std::shared_ptr<Extent>(), Transform::identity});
	bool thrown = false;
	try
	{
		CompositeExtent const broken(children);
	}
	catch (Exception const & exception)
	{
		thrown = true;
		EXPECT_STREQ(exception.what(), "extentVector[1] has null extent");
	}
	EXPECT_TRUE(thrown);
}

TEST_F(ExtentFactoryFixture, compositeWritesVersion0002WithoutTheSphere)
{
	DataFileBuilder version1;
	version1.form("CMPE").form("0001").form("EXNT");
	sphereForm(version1, Vector(0.0f, 0.0f, 0.0f), 2.0f);
	// The same rotation values 0, 0, 0, 1 as in the first test; the expected file below holds the
	// unit axes in their place.
	version1.chunk("TRAN").f32(1.0f).f32(2.0f).f32(3.0f).f32(0.0f).f32(0.0f).f32(0.0f).f32(1.0f).end();
	version1.end().chunk("DATA");
	vector(version1, Vector(-1.0f, 0.0f, 1.0f));
	vector(version1, Vector(3.0f, 4.0f, 5.0f));
	// The stored sphere at (9, 9, 9) with radius 1 lies outside the box, and version 0001 keeps it
	// anyway.
	vector(version1, Vector(9.0f, 9.0f, 9.0f));
	version1.f32(1.0f).end().end().end();
	std::shared_ptr<Extent> const extent = ExtentFactory::create(*open(version1.toIff()));
	ASSERT_TRUE(extent);
	EXPECT_EQ(extent->getSphere().getCentre(), Vector(9.0f, 9.0f, 9.0f));

	DataFileBuilder expected;
	// What writing must produce: version 0002, the twelve-float transform, and a DATA chunk with
	// the box but no sphere.
	expected.form("CMPE").form("0002").form("EXNT");
	sphereForm(expected, Vector(0.0f, 0.0f, 0.0f), 2.0f);
	transformChunk(expected, Vector(1.0f, 2.0f, 3.0f), Vector::unitX, Vector::unitY, Vector::unitZ);
	expected.end().chunk("DATA");
	vector(expected, Vector(-1.0f, 0.0f, 1.0f));
	vector(expected, Vector(3.0f, 4.0f, 5.0f));
	expected.end().end().end();
	std::string const written = writeToXml(*extent);
	// readBack gives the structure parsed from the written XML, compared against the builder's own
	// description of what it built.
	EXPECT_EQ(expected.readBack(*open(written)), expected.describe());

	// Read again, the sphere now comes from the box.
	std::shared_ptr<Extent> const again = ExtentFactory::create(*open(written));
	ASSERT_TRUE(again);
	// From the box (-1, 0, 1) to (3, 4, 5): centre ((-1 + 3) / 2, (0 + 4) / 2, (1 + 5) / 2) = (1,
	// 2, 3).
	EXPECT_EQ(again->getSphere().getCentre(), Vector(1.0f, 2.0f, 3.0f));
}

TEST_F(ExtentFactoryFixture, boxAndSphereExtentsReadAndWriteTheirForms)
{
	DataFileBuilder box;
	// The stored sphere, centre (0, 0.5, 0) and radius 0.25, is far smaller than the box (-1, -2,
	// -3) to (1, 2, 3).
	boxForm(box, Vector(-1.0f, -2.0f, -3.0f), Vector(1.0f, 2.0f, 3.0f), Vector(0.0f, 0.5f, 0.0f), 0.25f);
	std::shared_ptr<Extent> const boxExtent = ExtentFactory::create(*open(box.toIff()));
	ASSERT_TRUE(boxExtent);
	EXPECT_EQ(boxExtent->getBoundingBox().getMax(), Vector(1.0f, 2.0f, 3.0f));
	// Writing reproduces the form as it was read, with the stored sphere included.
	EXPECT_EQ(box.readBack(*open(writeToXml(*boxExtent))), box.describe());
	// The sphere is trusted: a segment through the box that misses it misses.
	EXPECT_FALSE(boxExtent->intersect(Vector(-5.0f, -1.5f, 0.0f), Vector(5.0f, -1.5f, 0.0f)));
	Vector point;
	Vector normal;
	// The segment at y = -1.5 above lies 2 from the sphere centre, beyond the radius 0.25. At y =
	// 0.5 it passes through the centre, so the box is tested and entered at x = -1, with normal
	// (-1, 0, 0).
	ASSERT_TRUE(boxExtent->intersect(Vector(-5.0f, 0.5f, 0.0f), Vector(5.0f, 0.5f, 0.0f), point, normal));
	EXPECT_EQ(point, Vector(-1.0f, 0.5f, 0.0f));
	EXPECT_EQ(normal, Vector(-1.0f, 0.0f, 0.0f));

	DataFileBuilder sphere;
	sphereForm(sphere, Vector(1.0f, 2.0f, 3.0f), 2.0f);
	// Read from the second binary encoding; the bounding box is the centre plus and minus the
	// radius 2 on each axis.
	std::shared_ptr<Extent> const sphereExtent = ExtentFactory::create(*open(sphere.toIff2()));
	ASSERT_TRUE(sphereExtent);
	EXPECT_EQ(sphereExtent->getBoundingBox().getMin(), Vector(-1.0f, 0.0f, 1.0f));
	EXPECT_EQ(sphereExtent->getBoundingBox().getMax(), Vector(3.0f, 4.0f, 5.0f));
	EXPECT_EQ(sphere.readBack(*open(writeToXml(*sphereExtent))), sphere.describe());
	// Along z through the centre (1, 2, 3): entry at z = 3 - 2 = 1, with the normal pointing back
	// toward the start.
	ASSERT_TRUE(sphereExtent->intersect(Vector(1.0f, 2.0f, -10.0f), Vector(1.0f, 2.0f, 10.0f), point, normal));
	EXPECT_EQ(point, Vector(1.0f, 2.0f, 1.0f));
	EXPECT_EQ(normal, Vector(0.0f, 0.0f, -1.0f));
}

TEST_F(ExtentFactoryFixture, nullFormsUnknownTagsAndVersions)
{
	DataFileBuilder nothing;
	// A NULL form on its own gives an empty pointer, not an error, and raises no warning.
	nothing.form("NULL").end();
	EXPECT_FALSE(ExtentFactory::create(*open(nothing.toIff())));
	EXPECT_TRUE(m_errors.warnings().empty());

	DataFileBuilder nullChild;
	// The same NULL form as a composite's child is fatal.
	nullChild.form("CMPE").form("0002").form("EXNT").form("NULL").end();
	transformChunk(nullChild, Vector::zero, Vector::unitX, Vector::unitY, Vector::unitZ);
	nullChild.end().chunk("DATA").f32(0.0f).f32(0.0f).f32(0.0f).f32(0.0f).f32(0.0f).f32(0.0f).end().end().end();
	EXPECT_FATAL(ExtentFactory::create(*open(nullChild.toIff())), "CompositeExtent::create: extent is NULL");

	DataFileBuilder version3;
	// A composite version the reader does not know is fatal.
	version3.form("CMPE").form("0003").end().end();
	EXPECT_FATAL(ExtentFactory::create(*open(version3.toIff())), "unknown version tag 0003");

	DataFileBuilder unknown;
	unknown.form("CAPS").end();
	// The message names the file passed to open, whose default name is appearance/test.iff.
	EXPECT_FATAL(ExtentFactory::create(*open(unknown.toIff())), "ExtentFactory: found file appearance/test.iff with unknown tag binding CAPS");
	// Binding BOXE a second time and unbinding the unbound CAPS are both fatal.
	EXPECT_FATAL(ExtentFactory::registerTag(makeTag("BOXE"), &BoxExtent::create), "ExtentFactory: Tag BOXE is already bound");
	EXPECT_FATAL(ExtentFactory::unregisterTag(makeTag("CAPS")), "ExtentFactory: Tag CAPS is not bound");

	// Running the exit chain uninstalls the factory; after that the create, register and
	// unregister calls all fail with not installed.
	ExitChain::run();
	EXPECT_FALSE(ExtentFactory::isInstalled());
	EXPECT_FATAL(ExtentFactory::create(*open(nothing.toIff())), "not installed");
	EXPECT_FATAL(ExtentFactory::registerTag(makeTag("BOXE"), &BoxExtent::create), "not installed");
	EXPECT_FATAL(ExtentFactory::unregisterTag(makeTag("BOXE")), "not installed");
}

// Composites inside composites recurse while they are read: a file cannot nest them without end.
TEST_F(ExtentFactoryFixture, compositesNestedTooDeeplyAreRefused)
{
	// Builds depth nested composites, each with one child, around a single unit box. First come
	// depth openings of CMPE, 0002 and EXNT. Then, for each level, come the child's transform, the
	// EXNT close, a DATA box from -1 to 1, and the closes of 0002 and CMPE.
	auto nested = [](int const depth)
	{
		DataFileBuilder file;
		for (int level = 0; level < depth; ++level)
			file.form("CMPE").form("0002").form("EXNT");
		unitBoxForm(file);
		for (int level = 0; level < depth; ++level)
		{
			transformChunk(file, Vector::zero, Vector::unitX, Vector::unitY, Vector::unitZ);
			file.end().chunk("DATA").f32(-1.0f).f32(-1.0f).f32(-1.0f).f32(1.0f).f32(1.0f).f32(1.0f).end().end().end();
		}
		return file.toIff();
	};

	// Thirty-two levels are accepted, and the test segment still reaches the innermost box.
	std::shared_ptr<Extent> const deep = ExtentFactory::create(*open(nested(32)));
	ASSERT_TRUE(deep);
	EXPECT_TRUE(deep->intersect(cms_left, cms_right));

	bool thrown = false;
	try
	{
		// One more level is refused with a FormatErrorException whose message names the limit.
		ExtentFactory::create(*open(nested(33)));
	}
	catch (FormatErrorException const & exception)
	{
		thrown = true;
		EXPECT_NE(std::string(exception.what()).find("nested deeper than 32"), std::string::npos) << exception.what();
	}
	EXPECT_TRUE(thrown);
	// The count of open composites is back at zero after the refusal.
	EXPECT_TRUE(ExtentFactory::create(*open(nested(32))));
}

TEST_F(ExtentFactoryFixture, debugDrawingGoesThroughTheInstalledRenderer)
{
	CompositeExtent::ChildList children;
	// A box child at x = -3 and a sphere child at x = 3, both drawn relative to placed at y = 10.
	children.push_back(CompositeExtent::Child{std::make_shared<BoxExtent>(AxisAlignedBox::unitBox), Transform(Vector(-3.0f, 0.0f, 0.0f))});
	children.push_back(CompositeExtent::Child{std::make_shared<SphereExtent>(Sphere(Vector::zero, 1.0f)), Transform(Vector(3.0f, 0.0f, 0.0f))});
	CompositeExtent const composite(children);
	Transform const placed(Vector(0.0f, 10.0f, 0.0f));

	// Nothing is drawn, and nothing fails, without a renderer.
	composite.debugDraw(placed, PackedArgb::green, true);

	std::shared_ptr<RecordingDebugRenderer> const recording = std::make_shared<RecordingDebugRenderer>();
	RecordingDebugRenderer & renderer = *recording;
	// The renderer is installed by shared pointer; the test keeps a reference to read the calls it
	// records.
	DebugRenderer::install(recording);
	composite.debugDraw(placed, PackedArgb::green, true);
	// Five calls. The first is the composite's own box in red at the placement. Then, for each
	// child, there is a blue call and the child's own drawing in the caller's colour. The first
	// child's blue box sits at (-3, 0, 0) moved by the placement to (-3, 10, 0).
	ASSERT_EQ(renderer.calls.size(), 5u);
	EXPECT_EQ(renderer.calls[0].kind, "box");
	EXPECT_EQ(renderer.calls[0].colour, PackedArgb::red);
	EXPECT_EQ(renderer.calls[0].position, Vector(0.0f, 10.0f, 0.0f));
	EXPECT_EQ(renderer.calls[1].kind, "box");
	EXPECT_EQ(renderer.calls[1].colour, PackedArgb::blue);
	EXPECT_EQ(renderer.calls[1].position, Vector(-3.0f, 10.0f, 0.0f));
	EXPECT_EQ(renderer.calls[2].kind, "box");
	EXPECT_EQ(renderer.calls[2].colour, PackedArgb::green);
	EXPECT_EQ(renderer.calls[3].colour, PackedArgb::blue);
	EXPECT_EQ(renderer.calls[4].kind, "sphere");
	EXPECT_EQ(renderer.calls[4].colour, PackedArgb::green);
	EXPECT_EQ(renderer.calls[4].position, Vector(3.0f, 10.0f, 0.0f));
	// The option flag reaches every recorded call as passed.
	for (RecordingDebugRenderer::Call const & call : renderer.calls)
		EXPECT_TRUE(call.option);

	// Its own colours turn white when the caller asks for the same.
	renderer.calls.clear();
	composite.debugDraw(placed, PackedArgb::red, false);
	EXPECT_EQ(renderer.calls[0].colour, PackedArgb::white);
	EXPECT_EQ(renderer.calls[1].colour, PackedArgb::blue);
	renderer.calls.clear();
	// Asking for blue turns the children's blue to white instead and leaves the composite's red.
	composite.debugDraw(placed, PackedArgb::blue, false);
	EXPECT_EQ(renderer.calls[0].colour, PackedArgb::red);
	EXPECT_EQ(renderer.calls[1].colour, PackedArgb::white);

	// An empty implementation pointer uninstalls the renderer, so drawing records nothing.
	DebugRenderer::install(std::shared_ptr<DebugRenderer::Implementation>());
	renderer.calls.clear();
	composite.debugDraw(placed, PackedArgb::green, true);
	EXPECT_TRUE(renderer.calls.empty());
}

TEST(ExtentSetUp, engineSetUpInstallsTheFactoryAndEveryKind)
{
	// No fixture here: TestEngine installs the factory and its kinds, and
	// SetupSharedEngine::remove takes them down at the end.
	ScopedThrowingErrorHandler errors;
	TestEngine::installWithoutObjectSystems();
	ASSERT_TRUE(ExtentFactory::isInstalled());
	// All five tags, NULL among them, are already bound after set-up, so binding any of them again
	// is fatal.
	for (char const * const tag : {"BOXE", "CMPE", "INDE", "SPHE", "NULL"})
		EXPECT_FATAL(ExtentFactory::registerTag(tagFromText(tag), &BoxExtent::create), "is already bound");

	DataFileBuilder box;
	unitBoxForm(box);
	// A unit BOXE form is readable through the factory that set-up installed.
	EXPECT_TRUE(ExtentFactory::create(*open(box.toIff())));

	SetupSharedEngine::remove();
	EXPECT_FALSE(ExtentFactory::isInstalled());
}
