/*
 * Tests composite appearance templates and appearances, built from hand-written files read through
 * the data kit. A child kind under the tag TCHD stands in for real children: its template reads an
 * ALTR float before the shared form, and its appearances answer alter with that float and collide
 * against their render extent, so what the composite forwards to them can be seen. Each test first
 * writes its files with childFile and compositeFile, then calls installWithChildren, and only
 * after that fetches or makes composites. The checks cover both file versions, merged extents,
 * alter, hardpoints, segment hits, missing children, reference cycles and debug drawing.
 */
#include "AppearanceTestKit.h"

#include "shared/appearance/Appearance.h"
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/CompositeAppearance.h"
#include "shared/appearance/CompositeAppearanceTemplate.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/extent/CompositeExtent.h"
#include "shared/extent/Extent.h"
#include "shared/extent/IndexedTriangleListExtent.h"
#include "shared/graphics/DebugDraw.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/IndexedTriangleList.h"
#include "shared/math/Transform.h"
#include "shared/resource/ResourceList.h"

#include "testSupport/RecordingDebugRenderer.h"

#include <cfloat>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace AppearanceTestKit;

namespace CompositeAppearanceTestNamespace
{
	// The quaternion parts of a quarter turn about y: the half angle is 45 degrees, and its sine
	// and cosine are both sqrt(0.5), about 0.7071.
	float const cms_root = std::sqrt(0.5f);

	// A child kind of the test's own: FORM "TCHD" > CHUNK "ALTR" (float: what alter answers),
	// then the shared form. Its appearances are hit by the render extent.
	class ChildAppearance : public PlainTestAppearance
	{
	public:
		// The alter value comes from the template, which read it from the file's ALTR chunk.
		ChildAppearance(Object * const owner, std::shared_ptr<AppearanceTemplate const> const & appearanceTemplate, float const alterValue) :
			PlainTestAppearance(owner, appearanceTemplate),
			m_alterValue(alterValue)
		{
		}

		float alter(float) override
		{
			// Counts the calls, so a test can check that the composite reached each child once.
			++alters;
			return m_alterValue;
		}

		// All four collide forms test the segment against the render extent only, in the child's
		// own frame, so a hit exists only where a sphere was written.
		bool collide(Vector const & start, Vector const & end) const override
		{
			return getRenderExtent()->intersect(start, end);
		}

		bool collide(Vector const & start, Vector const & end, Vector & hitPoint) const override
		{
			return getRenderExtent()->intersect(start, end, hitPoint);
		}

		bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal) const override
		{
			return getRenderExtent()->intersect(start, end, hitPoint, normal);
		}

		// The shader primitive is never set; a hit is answered through the overload with a normal.
		bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal, std::shared_ptr<ShaderPrimitive> &) const override
		{
			return collide(start, end, hitPoint, normal);
		}

		int alters = 0;

	private:
		float const m_alterValue;
	};

	class ChildTemplate : public AppearanceTemplate
	{
	public:
		using AppearanceTemplate::AppearanceTemplate;

		// Reads FORM TCHD, then its ALTR float, then hands the reader to load for the shared APPR
		// form, and leaves the TCHD form. The order must match childFile, or the tags will not be
		// found.
		static std::shared_ptr<AppearanceTemplate> create(CrcString const & fileName, DataFileReadInterface & reader)
		{
			std::shared_ptr<ChildTemplate> const appearanceTemplate = std::make_shared<ChildTemplate>(fileName);
			reader.enterForm(makeTag("TCHD"));
			reader.enterChunk(makeTag("ALTR"));
			appearanceTemplate->alterValue = reader.readFloat();
			reader.exitChunk();
			appearanceTemplate->load(reader);
			reader.exitForm();
			return appearanceTemplate;
		}

		Tag getTag() const override { return makeTag("TCHD"); }
		std::shared_ptr<Appearance> createAppearance(Object * const owner) const override
		{
			// The appearance keeps the template through the cast of shared_from_this, and it is
			// made with the engine's appearance allocator.
			return std::allocate_shared<ChildAppearance>(Appearance::getAllocator(), owner, std::static_pointer_cast<AppearanceTemplate const>(shared_from_this()), alterValue);
		}

		// Stays FLT_MAX until create reads ALTR.
		float alterValue = FLT_MAX;
	};

	struct ChildFile
	{
		// Written into ALTR as it is; left at FLT_MAX, the child's alter answers FLT_MAX.
		float alterValue = FLT_MAX;
		// A sphere render extent of this radius at the centre; none when 0.
		float radius = 1.0f;
		Vector centre;
		// When set, a 0.5 sphere at the centre becomes the collision extent; otherwise NULL.
		bool collisionSphere = false;
		// When set, the one-triangle list becomes the occlusion extent; otherwise NULL.
		bool occlusionTriangle = false;
		// When named, one shared hardpoint at hardpointPosition is written.
		char const * hardpoint = nullptr;
		Vector hardpointPosition;
	};

	// Writes the three extents in the fixed order render, collision, occlusion, with a NULL form
	// for each one left out, because the reader expects all three slots.
	std::string childFile(ChildFile const & child)
	{
		DataFileBuilder file;
		file.form("TCHD").chunk("ALTR").f32(child.alterValue).end();
		sharedFormHead(file);
		if (child.radius > 0.0f)
			sphereExtent(file, child.centre, child.radius);
		else
			nullExtent(file);
		if (child.collisionSphere)
			sphereExtent(file, child.centre, 0.5f);
		else
			nullExtent(file);
		if (child.occlusionTriangle)
			triangleExtent(file);
		else
			nullExtent(file);
		if (child.hardpoint)
			hardpointMap(file, child.hardpoint, child.hardpointPosition);
		// The three ends close the shared version form, the APPR form and TCHD.
		return file.end().end().end().toIff();
	}

	struct Entry
	{
		std::string name;
		Transform transform;
	};

	// A turn of a quarter about +y: +z goes to +x.
	Transform quarterTurn(Vector const & position)
	{
		Transform transform(position);
		transform.setAxes(Vector(0.0f, 0.0f, -1.0f), Vector(0.0f, 1.0f, 0.0f), Vector(1.0f, 0.0f, 0.0f));
		return transform;
	}

	// A composite of the version with the entries; the quaternion form ("0001") can only
	// hold the identity and the quarter turn.
	struct CompositeFile
	{
		char const * version = "0002";
		std::vector<Entry> entries;
		bool ownRenderSphere = false;
		bool ownCollisionBox = false;
		bool ownOcclusionTriangle = false;
		char const * hardpoint = nullptr;
	};

	// Writes FORM CMPA > FORM version, the shared form, then one APPR chunk for each entry,
	// holding the file name, the position and either a quaternion or three axes.
	std::string compositeFile(CompositeFile const & composite)
	{
		DataFileBuilder file;
		file.form("CMPA").form(composite.version);
		sharedFormHead(file);
		if (composite.ownRenderSphere)
			sphereExtent(file, Vector(0.0f, 0.0f, 0.0f), 100.0f);
		else
			nullExtent(file);
		if (composite.ownCollisionBox)
			boxExtent(file, Vector(-1.0f, -1.0f, -1.0f), Vector(1.0f, 1.0f, 1.0f));
		else
			nullExtent(file);
		if (composite.ownOcclusionTriangle)
			triangleExtent(file);
		else
			nullExtent(file);
		if (composite.hardpoint)
			hardpointMap(file, composite.hardpoint, Vector(0.0f, 7.0f, 0.0f));
		// Closes only the shared version form and APPR, so that the entry chunks follow inside the
		// composite's own version form.
		file.end().end();
		for (Entry const & entry : composite.entries)
		{
			file.chunk("APPR").str(entry.name);
			Transform const & t = entry.transform;
			vector(file, t.getPosition());
			// Only "0001" gets four quaternion floats; every other version, "0003" included, gets
			// nine axis floats.
			if (std::string(composite.version) == "0001")
			{
				// Tells the two allowed rotations apart: a quarter turn's K axis is (1,0,0), the
				// identity's is (0,0,1). Any other rotation would be written wrongly.
				bool const turned = t.getAxisK().x > 0.5f;
				// Quaternion (x, y, z, w): (0, 0.7071, 0, 0.7071) for the quarter turn, (0, 0, 0,
				// 1) for the identity.
				file.f32(0.0f).f32(turned ? cms_root : 0.0f).f32(0.0f).f32(turned ? cms_root : 1.0f);
			}
			else
			{
				vector(file, t.getAxisI());
				vector(file, t.getAxisJ());
				vector(file, t.getAxisK());
			}
			file.end();
		}
		// Closes the version form and CMPA.
		return file.end().end().toIff();
	}

	void expectNear(Vector const & actual, Vector const & expected, float const epsilon, char const * const what)
	{
		EXPECT_NEAR(actual.x, expected.x, epsilon) << what;
		EXPECT_NEAR(actual.y, expected.y, epsilon) << what;
		EXPECT_NEAR(actual.z, expected.z, epsilon) << what;
	}

	class CompositeAppearanceTest : public AppearanceTest
	{
	protected:
		void installWithChildren()
		{
			install();
			// Bound after install(), in the same way that install() binds the test kind, so that
			// TCHD files can be loaded as children.
			AppearanceTemplateList::assignBinding(makeTag("TCHD"), "ChildTemplate", "child", ChildTemplate::create);
		}

		std::shared_ptr<CompositeAppearanceTemplate const> fetchComposite(char const * const name)
		{
			std::shared_ptr<AppearanceTemplate const> const fetched = AppearanceTemplateList::fetch(CrcString(name));
			// The tag is what marks the template as a composite; the static cast below relies on
			// it.
			EXPECT_EQ(fetched->getTag(), CompositeAppearanceTemplate::cms_tag) << name;
			return std::static_pointer_cast<CompositeAppearanceTemplate const>(fetched);
		}

		std::shared_ptr<CompositeAppearance> makeComposite(char const * const name)
		{
			// Made with no owning object.
			return std::static_pointer_cast<CompositeAppearance>(fetchComposite(name)->createAppearance(nullptr));
		}
	};
}

using namespace CompositeAppearanceTestNamespace;

// Both versions hold the same two entries, the second a quarter turn, so they must decode to the
// same transforms.
TEST_F(CompositeAppearanceTest, bothVersionsGiveTheSameChildTransformsAndOtherVersionsAreFatal)
{
	write("appearance/a.tch", childFile({}));
	std::vector<Entry> const entries{{"appearance/a.tch", Transform(Vector(1.0f, 2.0f, 3.0f))}, {"appearance/a.tch", quarterTurn(Vector(-4.0f, 0.5f, 6.0f))}};
	write("appearance/quaternions.apt", compositeFile({"0001", entries}));
	write("appearance/axes.apt", compositeFile({"0002", entries}));
	write("appearance/future.apt", compositeFile({"0003", entries}));
	installWithChildren();

	std::shared_ptr<CompositeAppearanceTemplate const> const quaternions = fetchComposite("appearance/quaternions.apt");
	std::shared_ptr<CompositeAppearanceTemplate const> const axes = fetchComposite("appearance/axes.apt");
	ASSERT_EQ(quaternions->getNumberOfAppearanceTemplates(), 2);
	ASSERT_EQ(axes->getNumberOfAppearanceTemplates(), 2);
	for (int i = 0; i < 2; ++i)
	{
		// Compares the quaternion version with the axis version, and the axis version with the
		// transforms that were written.
		EXPECT_TRUE(quaternions->getTransform(i).isApproximately(axes->getTransform(i), 1e-6f)) << i;
		EXPECT_TRUE(axes->getTransform(i).isApproximately(entries[static_cast<size_t>(i)].transform, 1e-6f)) << i;
		EXPECT_EQ(quaternions->getAppearanceTemplate(i)->getName().getStdString(), "appearance/a.tch");
	}
	// Both entries name one file, so both places share one fetched template.
	EXPECT_EQ(quaternions->getAppearanceTemplate(0), quaternions->getAppearanceTemplate(1));

	// Valid indices are 0 and 1; both 2 and -1 are fatal.
	EXPECT_FATAL(axes->getAppearanceTemplate(2), "CompositeAppearanceTemplate::getNumberOfAppearanceTemplates: index 2 out of range 0..2");
	EXPECT_FATAL(axes->getTransform(-1), "CompositeAppearanceTemplate::getNumberOfAppearanceTemplates: index -1 out of range 0..2");
	// The "0003" composite is fetched only here, because loading it is fatal.
	EXPECT_FATAL(AppearanceTemplateList::fetch(CrcString("appearance/future.apt")), "unknown version tag");
}

// The composite has its own three extents and three entries: full at (0,5,0), bare (no render
// sphere) at the identity, and full again, turned and at (10,0,0).
TEST_F(CompositeAppearanceTest, extentsAreMergedFromTheChildrenInTheirPlaces)
{
	ChildFile withEverything;
	withEverything.collisionSphere = true;
	withEverything.occlusionTriangle = true;
	write("appearance/full.tch", childFile(withEverything));
	ChildFile bare;
	bare.radius = 0.0f;
	write("appearance/bare.tch", childFile(bare));
	Transform const second = quarterTurn(Vector(10.0f, 0.0f, 0.0f));
	CompositeFile composite;
	composite.entries = {{"appearance/full.tch", Transform(Vector(0.0f, 5.0f, 0.0f))}, {"appearance/bare.tch", Transform::identity}, {"appearance/full.tch", second}};
	composite.ownRenderSphere = true;
	composite.ownCollisionBox = true;
	composite.ownOcclusionTriangle = true;
	write("appearance/merged.apt", compositeFile(composite));
	write("appearance/empty.apt", compositeFile({}));
	installWithChildren();

	std::shared_ptr<CompositeAppearanceTemplate const> const merged = fetchComposite("appearance/merged.apt");

	// The own sphere of radius 100 is gone: the render extent is the two children's spheres.
	std::shared_ptr<Extent const> const render = merged->getRenderExtent();
	ASSERT_TRUE(render);
	CompositeExtent const * const renderParts = render->asCompositeExtent();
	ASSERT_TRUE(renderParts);
	// Two parts, not three: bare has no render sphere, so only the two places of full contribute.
	ASSERT_EQ(renderParts->getChildren().size(), 2u);
	std::shared_ptr<AppearanceTemplate const> const full = merged->getAppearanceTemplate(0);
	EXPECT_EQ(renderParts->getChildren()[0].extent.get(), full->getRenderExtent().get()) << "shared, not copied";
	// The second part carries the third entry's transform, because bare left no part between them.
	EXPECT_TRUE(renderParts->getChildren()[1].transform.isApproximately(second, 0.0f));
	// The children's unit spheres lie at (0,5,0) and (10,0,0), so any sphere around both stays
	// well under 20. The dropped own sphere would have a radius of 100.
	EXPECT_LT(render->getSphere().getRadius(), 20.0f);

	// The own box first, at the identity, then the two children's collision spheres.
	std::shared_ptr<Extent const> const collision = merged->getCollisionExtent();
	ASSERT_TRUE(collision && collision->asCompositeExtent());
	CompositeExtent::ChildList const & collisionParts = collision->asCompositeExtent()->getChildren();
	// The own box, full's sphere at entry 0 and full's sphere at entry 2; bare has no collision
	// extent.
	ASSERT_EQ(collisionParts.size(), 3u);
	EXPECT_TRUE(collisionParts[0].transform.isApproximately(Transform::identity, 0.0f));
	// A max x of 1 marks the part as the own box from (-1,-1,-1) to (1,1,1).
	EXPECT_NEAR(collisionParts[0].extent->getBoundingBox().getMax().x, 1.0f, 1e-6f);
	EXPECT_EQ(collisionParts[1].extent.get(), full->getCollisionExtent().get());

	// Three triangles: the own one, then the child's moved up by 5, then the child's turned
	// and moved by 10 along x, each with its indices after the ones before.
	std::shared_ptr<Extent const> const occlusion = merged->getOcclusionExtent();
	ASSERT_TRUE(occlusion && occlusion->asIndexedTriangleListExtent());
	IndexedTriangleList const & triangles = occlusion->asIndexedTriangleListExtent()->getIndexedTriangleList();
	// The turn sends the child's (0,0,1) to (1,0,0) and its (1,0,0) to (0,0,-1); adding 10 to x
	// gives the last three points.
	std::vector<Vector> const expectedPositions{
		Vector(0.0f, 0.0f, 0.0f), Vector(0.0f, 0.0f, 1.0f), Vector(1.0f, 0.0f, 0.0f),
		Vector(0.0f, 5.0f, 0.0f), Vector(0.0f, 5.0f, 1.0f), Vector(1.0f, 5.0f, 0.0f),
		Vector(10.0f, 0.0f, 0.0f), Vector(11.0f, 0.0f, 0.0f), Vector(10.0f, 0.0f, -1.0f)};
	ASSERT_EQ(triangles.getPositions().size(), expectedPositions.size());
	for (size_t i = 0; i < expectedPositions.size(); ++i)
		expectNear(triangles.getPositions()[i], expectedPositions[i], 1e-6f, "occlusion position");
	// Each triangle's indices are moved up by the three positions before it: 0..2, 3..5, 6..8.
	EXPECT_EQ(triangles.getIndices(), (std::vector<uint16>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

	// No children and no own extents: nothing at all.
	std::shared_ptr<CompositeAppearanceTemplate const> const empty = fetchComposite("appearance/empty.apt");
	// An empty composite file writes only NULL extents and no entries.
	EXPECT_FALSE(empty->getRenderExtent());
	EXPECT_FALSE(empty->getCollisionExtent());
	EXPECT_FALSE(empty->getOcclusionExtent());
}

// soon answers alter with 0.5 and carries a "shared" hardpoint; never keeps FLT_MAX and carries
// "second" at (1,0,0). The composite holds its own "shared" at (0,7,0).
TEST_F(CompositeAppearanceTest, alterAndHardpointsGoThroughTheChildren)
{
	ChildFile soon;
	soon.alterValue = 0.5f;
	soon.hardpoint = "shared";
	write("appearance/soon.tch", childFile(soon));
	ChildFile never;
	never.hardpoint = "second";
	never.hardpointPosition = Vector(1.0f, 0.0f, 0.0f);
	write("appearance/never.tch", childFile(never));
	Transform const second = quarterTurn(Vector(0.0f, 0.0f, 3.0f));
	CompositeFile composite;
	composite.entries = {{"appearance/soon.tch", Transform(Vector(0.0f, 1.0f, 0.0f))}, {"appearance/never.tch", second}};
	composite.hardpoint = "shared";
	write("appearance/pair.apt", compositeFile(composite));
	installWithChildren();

	std::shared_ptr<CompositeAppearance> const appearance = makeComposite("appearance/pair.apt");
	// The children answer 0.5 and FLT_MAX, and the composite gives 0.5.
	EXPECT_FLOAT_EQ(appearance->alter(0.1f), 0.5f);
	for (std::shared_ptr<Appearance> const & child : appearance->getChildren())
		EXPECT_EQ(static_cast<ChildAppearance &>(*child).alters, 1);

	Transform found;
	bool dynamic = true;
	// Both the composite and soon name "shared"; the composite's own hardpoint is what is found.
	ASSERT_TRUE(appearance->findHardpoint(CrcString("shared"), found, dynamic));
	EXPECT_TRUE(found.isApproximately(Transform(Vector(0.0f, 7.0f, 0.0f)), 1e-6f)) << "the composite's own, untransformed";
	EXPECT_FALSE(dynamic);

	ASSERT_TRUE(appearance->findHardpoint(CrcString("second"), found, dynamic));
	// The child's (1,0,0) is turned to (0,0,-1) and then moved by (0,0,3), which gives (0,0,2).
	EXPECT_TRUE(found.isApproximately(second.multiply(Transform(Vector(1.0f, 0.0f, 0.0f))), 1e-6f));
	expectNear(found.getPosition(), Vector(0.0f, 0.0f, 2.0f), 1e-6f, "entry 2 times the child's");
	EXPECT_FALSE(appearance->findHardpoint(CrcString("nowhere"), found, dynamic));
}

TEST_F(CompositeAppearanceTest, segmentsAnswerTheNearerChildWithItsNormalTurnedIntoTheComposite)
{
	// Two unit spheres on the z axis at 5 and 10; the nearer is placed turned.
	write("appearance/ball.tch", childFile({}));
	CompositeFile composite;
	// The z=10 ball comes first in the file, yet the segment meets the z=5 ball first, so the
	// answer depends on distance, not on entry order.
	composite.entries = {{"appearance/ball.tch", Transform(Vector(0.0f, 0.0f, 10.0f))}, {"appearance/ball.tch", quarterTurn(Vector(0.0f, 0.0f, 5.0f))}};
	write("appearance/balls.apt", compositeFile(composite));
	installWithChildren();
	std::shared_ptr<CompositeAppearance> const appearance = makeComposite("appearance/balls.apt");

	Vector const start(0.0f, 0.0f, -10.0f);
	Vector const end(0.0f, 0.0f, 20.0f);
	EXPECT_TRUE(appearance->collide(start, end));

	Vector hitPoint;
	ASSERT_TRUE(appearance->collide(start, end, hitPoint));
	// The segment runs up along z and meets the unit sphere around z=5 at its near side, z=4.
	expectNear(hitPoint, Vector(0.0f, 0.0f, 4.0f), 1e-4f, "nearer hit");

	Vector normal;
	std::shared_ptr<ShaderPrimitive> primitive;
	ASSERT_TRUE(appearance->collide(start, end, hitPoint, normal, primitive));
	expectNear(hitPoint, Vector(0.0f, 0.0f, 4.0f), 1e-4f, "nearer hit with normal");
	// In the turned child's frame the hit lies at (1,0,0), and so does the normal; turned back it
	// becomes (0,0,-1). Left in the child's frame it would read (1,0,0).
	expectNear(normal, Vector(0.0f, 0.0f, -1.0f), 1e-4f, "normal in the composite's frame");
	EXPECT_NEAR(normal.magnitude(), 1.0f, 1e-6f);

	// A segment beside both misses, and leaves the outputs.
	Vector untouched(9.0f, 9.0f, 9.0f);
	// At x=5 the segment is four units from both spheres' axis, more than their radius of 1.
	EXPECT_FALSE(appearance->collide(Vector(5.0f, 0.0f, -10.0f), Vector(5.0f, 0.0f, 20.0f), untouched));
	expectNear(untouched, Vector(9.0f, 9.0f, 9.0f), 0.0f, "left as it was");
}

// holes.apt holds a missing child at the identity and a ball at (0,0,5); nothing.apt holds only
// the missing child.
TEST_F(CompositeAppearanceTest, missingChildrenBecomeTheDefaultOrAnEmptyPlaceThatIsSkipped)
{
	write("appearance/ball.tch", childFile({}));
	CompositeFile composite;
	composite.entries = {{"appearance/missing.tch", Transform::identity}, {"appearance/ball.tch", Transform(Vector(0.0f, 0.0f, 5.0f))}};
	write("appearance/holes.apt", compositeFile(composite));
	CompositeFile onlyMissing;
	onlyMissing.entries = {{"appearance/missing.tch", Transform::identity}};
	write("appearance/nothing.apt", compositeFile(onlyMissing));
	installWithChildren();

	// Without a default file the missing child's template makes no appearance: its place
	// stays empty and everything else works around it.
	std::shared_ptr<CompositeAppearance> const appearance = makeComposite("appearance/holes.apt");
	ASSERT_EQ(appearance->getChildren().size(), 2u);
	// The empty place is a null pointer in the list of children, and it keeps its index.
	EXPECT_FALSE(appearance->getChildren()[0]);
	// Only the ball answers, and its alter value was left at FLT_MAX.
	EXPECT_FLOAT_EQ(appearance->alter(0.1f), FLT_MAX);
	Vector hitPoint;
	// The ball at z=5 is still hit.
	EXPECT_TRUE(appearance->collide(Vector(0.0f, 0.0f, -10.0f), Vector(0.0f, 0.0f, 20.0f), hitPoint));
	Transform found;
	bool dynamic = false;
	EXPECT_FALSE(appearance->findHardpoint(CrcString("any"), found, dynamic));
	std::vector<std::shared_ptr<ShaderPrimitive>> primitives;
	// Neither child adds a primitive: the test kind has none, and the empty place is skipped.
	appearance->addShaderPrimitives(primitives, false);
	EXPECT_TRUE(primitives.empty());

	// Nothing to prefilter with: no hit.
	std::shared_ptr<CompositeAppearance> const nothing = makeComposite("appearance/nothing.apt");
	EXPECT_FALSE(nothing->getRenderExtent());
	// The only child is missing, so there is no render extent, and the segment misses without any
	// child being asked.
	EXPECT_FALSE(nothing->collide(Vector(0.0f, 0.0f, -10.0f), Vector(0.0f, 0.0f, 20.0f)));
	EXPECT_FALSE(nothing->collide(Vector(0.0f, 0.0f, -10.0f), Vector(0.0f, 0.0f, 20.0f), hitPoint));
}

TEST_F(CompositeAppearanceTest, aMissingChildWithADefaultFileIsTheDefault)
{
	// The default file redirects to a real child, so the missing name resolves to that child's
	// template.
	write("appearance/defaultappearance.apt", redirectFile("appearance/default.tch"));
	write("appearance/default.tch", childFile({}));
	CompositeFile composite;
	composite.entries = {{"appearance/missing.tch", Transform::identity}};
	write("appearance/one.apt", compositeFile(composite));
	installWithChildren();

	std::shared_ptr<CompositeAppearanceTemplate const> const one = fetchComposite("appearance/one.apt");
	EXPECT_EQ(one->getAppearanceTemplate(0)->getName().getStdString(), "appearance/default.tch");
	// The substitution is reported as exactly one warning.
	ASSERT_EQ(warningTexts(m_errors).size(), 1u);
}

// self.apt names itself; first.apt and second.apt name each other.
TEST_F(CompositeAppearanceTest, compositesNamingThemselvesEndInTheCycleReport)
{
	CompositeFile self;
	self.entries = {{"appearance/self.apt", Transform::identity}};
	write("appearance/self.apt", compositeFile(self));
	CompositeFile first;
	first.entries = {{"appearance/second.apt", Transform::identity}};
	write("appearance/first.apt", compositeFile(first));
	CompositeFile second;
	second.entries = {{"appearance/first.apt", Transform::identity}};
	write("appearance/second.apt", compositeFile(second));
	installWithChildren();

	// The report lists the chain of fetches from the file back to itself.
	EXPECT_FATAL(AppearanceTemplateList::fetch(CrcString("appearance/self.apt")), "ResourceList::AutoFetch: appearance/self.apt refers back to itself through AppearanceTemplateList: appearance/self.apt -> appearance/self.apt");
	EXPECT_FATAL(AppearanceTemplateList::fetch(CrcString("appearance/first.apt")), "ResourceList::AutoFetch: appearance/first.apt refers back to itself through AppearanceTemplateList: appearance/first.apt -> appearance/second.apt -> appearance/first.apt");
	// A depth of 0 after both fatal fetches shows that each nested fetch was unwound.
	EXPECT_EQ(ResourceList::AutoFetch::getDepth(), 0);
}

TEST_F(CompositeAppearanceTest, debugDrawingDrawsEachChildTemplateInTheCompositesOwnTransform)
{
	ChildFile child;
	child.hardpoint = "hand";
	child.hardpointPosition = Vector(0.0f, 2.0f, 0.0f);
	write("appearance/hand.tch", childFile(child));
	CompositeFile composite;
	// Both entries name hand.tch, whose hardpoint is at (0,2,0); the entries are placed at (0,0,5)
	// and, turned, at (3,0,0).
	composite.entries = {{"appearance/hand.tch", Transform(Vector(0.0f, 0.0f, 5.0f))}, {"appearance/hand.tch", quarterTurn(Vector(3.0f, 0.0f, 0.0f))}};
	write("appearance/hands.apt", compositeFile(composite));
	installWithChildren();
	std::shared_ptr<RecordingDebugRenderer> const recorder = std::make_shared<RecordingDebugRenderer>();
	DebugRenderer::install(recorder);

	DebugDraw::setEnabled(true);
	// The composite is drawn at (10,0,0). Adding the hardpoint's (0,2,0) gives (10,2,0) for both
	// children, with no part played by the entries' placements.
	fetchComposite("appearance/hands.apt")->drawDebugInformation(Transform(Vector(10.0f, 0.0f, 0.0f)));
	DebugDraw::setEnabled(false);
	// The entries' placements play no part: both children's hardpoints at the same place.
	std::vector<std::string> const frames{"frame ffffffff 1 (10 2 0) 0.100000", "frame ffffffff 1 (10 2 0) 0.100000"};
	std::vector<std::string> drawnFrames;
	// Only the frame calls are compared; the labels are left out.
	for (std::string const & call : recorder->calls)
		if (call.rfind("frame", 0) == 0)
			drawnFrames.push_back(call);
	EXPECT_EQ(drawnFrames, frames);
	// Removes the recorder so later tests draw to no renderer.
	DebugRenderer::install(std::shared_ptr<DebugRenderer::Implementation>());
}
