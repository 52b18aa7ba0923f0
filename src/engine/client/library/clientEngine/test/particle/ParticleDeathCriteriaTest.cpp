/*
 * Tests the particle death criteria that ParticleDeathCriteriaFactory reads, builds and writes.
 * The table test builds a form for each kind and reads it into a criterion, then checks isDead on
 * the criterion and on its clone, and writes the criterion back to compare it with the hand-built
 * form. Other tests cover the factory's list of kinds and its defaults, the editor fields that
 * encode and decode through DataEncoder, and the fatal errors for unknown tags and versions.
 */
#include "ParticleTestKit.h"

#include "shared/particle/BelowPlaneParticleDeathCriteria.h"
#include "shared/particle/LifetimeExceededParticleDeathCriteria.h"
#include "shared/particle/ParticleDeathCriteriaFactory.h"

#include "shared/data/DataEncoder.h"

#include <cmath>
#include <string>

using namespace ParticleTestKit;

namespace ParticleDeathCriteriaTestNamespace
{
	// Wraps the kind's form in the outer death-criteria form and reads it through the factory, so
	// each case takes the same path a file on disk would.
	std::shared_ptr<ParticleDeathCriteria> readCriteria(DataFileBuilder const & kind)
	{
		return readForm(ParticleFiles::deathCriteria(kind), [](DataFileReadInterface & reader) { return ParticleDeathCriteriaFactory::create(reader); });
	}

	DataFileBuilder defaultPlane()
	{
		// Normal +y with d = 0 is the plane y = 0, the ground.
		return ParticleFiles::belowPlane(Vector(0.0f, 1.0f, 0.0f), 0.0f);
	}

	bool isPlaneWithin(Plane const & plane, Vector const & normal, float const d)
	{
		// The comparison allows 0.0001 of slack because the editor fields go through angles, so a
		// decoded plane does not come back bit for bit.
		return plane.getNormal().withinEpsilon(normal, 0.0001f) && std::fabs(plane.getD() - d) < 0.0001f;
	}
}

using namespace ParticleDeathCriteriaTestNamespace;

TEST_F(ParticleKindTest, deathCriteriaKillExactlyWhenTheirKindSays)
{
	struct Case
	{
		char const * name;
		DataFileBuilder kind;
		Vector position;
		float age;
		bool dead;
	};
	// Each case sits at a boundary: a particle exactly on the plane or exactly at the lifetime
	// lives, and 0.001 past it dies. The wall has n = (-1, 0, 0) and d = 4, which is the plane x =
	// 4; at x = 4.5 the value is -4.5 + 4 = -0.5, so the particle is below it.
	Case const cases[] = {
		{"just below the ground", defaultPlane(), Vector(0.0f, -0.001f, 0.0f), 0.0f, true},
		{"on the ground", defaultPlane(), Vector(5.0f, 0.0f, -5.0f), 0.0f, false},
		{"above the ground", defaultPlane(), Vector(0.0f, 3.0f, 0.0f), 0.0f, false},
		// n = (0, 2, 0), d = -2 is the plane y = 1, not normalised.
		{"below a raised plane", ParticleFiles::belowPlane(Vector(0.0f, 2.0f, 0.0f), -2.0f), Vector(0.0f, 0.999f, 0.0f), 0.0f, true},
		{"on a raised plane", ParticleFiles::belowPlane(Vector(0.0f, 2.0f, 0.0f), -2.0f), Vector(0.0f, 1.0f, 0.0f), 0.0f, false},
		{"behind a wall", ParticleFiles::belowPlane(Vector(-1.0f, 0.0f, 0.0f), 4.0f), Vector(4.5f, 0.0f, 0.0f), 0.0f, true},
		{"at the lifetime", ParticleFiles::lifetimeExceeded(2.0f), Vector::zero, 2.0f, false},
		{"past the lifetime", ParticleFiles::lifetimeExceeded(2.0f), Vector::zero, 2.001f, true},
		{"young", ParticleFiles::lifetimeExceeded(2.0f), Vector::zero, 0.0f, false},
	};
	for (Case const & entry : cases)
	{
		std::shared_ptr<ParticleDeathCriteria> const criteria = readCriteria(entry.kind);
		ASSERT_TRUE(criteria) << entry.name;
		Particle particle;
		particle.position = entry.position;
		particle.age = entry.age;
		// The particle's own lifetime is not the criterion's.
		particle.lifetime = 1.0f;
		EXPECT_EQ(criteria->isDead(particle), entry.dead) << entry.name;
		// The clone must judge the same way, so it has to carry the plane or the lifetime over.
		EXPECT_EQ(criteria->clone()->isDead(particle), entry.dead) << entry.name;

		// Written back, the form is the one written by hand.
		EXPECT_EQ(written([&](DataFileWriteInterface & writer) { ParticleDeathCriteriaFactory::write(*criteria, writer); }).toXml(), ParticleFiles::deathCriteria(entry.kind).toXml()) << entry.name;
	}
}

TEST_F(ParticleKindTest, theDefaultCriteriaAreTheGroundAndTenSeconds)
{
	ASSERT_EQ(ParticleDeathCriteriaFactory::getKinds().size(), 2u);
	EXPECT_EQ(ParticleDeathCriteriaFactory::getKinds()[0].tag, BelowPlaneParticleDeathCriteria::cms_tag);
	EXPECT_EQ(ParticleDeathCriteriaFactory::getKinds()[0].displayName, "below plane");
	EXPECT_EQ(ParticleDeathCriteriaFactory::getKinds()[1].tag, LifetimeExceededParticleDeathCriteria::cms_tag);
	EXPECT_EQ(ParticleDeathCriteriaFactory::getKinds()[1].displayName, "lifetime exceeded");

	std::shared_ptr<ParticleDeathCriteria> const belowPlane = ParticleDeathCriteriaFactory::createDefault(BelowPlaneParticleDeathCriteria::cms_tag);
	ASSERT_TRUE(belowPlane);
	EXPECT_STREQ(belowPlane->getTypeName(), "BelowPlane");
	EXPECT_TRUE(isPlaneWithin(static_cast<BelowPlaneParticleDeathCriteria const &>(*belowPlane).getPlane(), Vector::unitY, 0.0f));
	std::shared_ptr<ParticleDeathCriteria> const lifetime = ParticleDeathCriteriaFactory::createDefault(LifetimeExceededParticleDeathCriteria::cms_tag);
	ASSERT_TRUE(lifetime);
	EXPECT_STREQ(lifetime->getTypeName(), "LifetimeExceeded");
	EXPECT_EQ(static_cast<LifetimeExceededParticleDeathCriteria const &>(*lifetime).getLifetime(), 10.0f);
	// An unknown tag yields no criterion here, whereas reading a form with an unknown tag is
	// fatal.
	EXPECT_FALSE(ParticleDeathCriteriaFactory::createDefault(makeTag("XXDC")));

	// The ground shows as a plane pitched straight up.
	DataEncoder encoder;
	belowPlane->encode(encoder);
	float pitch = 0.0f;
	// Yaw and distance start at 1 so that an encoder that left them untouched would fail the zero
	// checks below.
	float yaw = 1.0f;
	float distance = 1.0f;
	EXPECT_TRUE(encoder.getFloat("pitch", pitch));
	EXPECT_TRUE(encoder.getFloat("yaw", yaw));
	EXPECT_TRUE(encoder.getFloat("distance", distance));
	EXPECT_NEAR(pitch, -90.0f, 0.001f);
	EXPECT_EQ(yaw, 0.0f);
	EXPECT_EQ(distance, 0.0f);
}

TEST_F(ParticleKindTest, aBelowPlaneCriterionOfAUnitNormalSurvivesItsEditorFields)
{
	Vector tilted(1.0f, 2.0f, -3.0f);
	// The fields carry only a direction, so the normal must be unit length for the round trip to
	// return it unchanged.
	static_cast<void>(tilted.normalize());
	// The normals cover the axes, a negative axis, an oblique unit vector and one with a negative
	// y.
	Vector const normals[] = {Vector::unitY, Vector::unitX, Vector(0.0f, 0.0f, -1.0f), tilted, Vector(0.6f, -0.8f, 0.0f)};
	for (Vector const & normal : normals)
	{
		BelowPlaneParticleDeathCriteria const original(Plane(normal, -2.5f));
		DataEncoder encoder;
		original.encode(encoder);
		BelowPlaneParticleDeathCriteria decoded;
		decoded.decode(encoder);
		EXPECT_TRUE(isPlaneWithin(decoded.getPlane(), normal, -2.5f)) << normal.x << ", " << normal.y << ", " << normal.z;
	}

	// Fields the encoder lacks keep the plane's values: none at all keep even a long normal.
	BelowPlaneParticleDeathCriteria raised(Plane(Vector(0.0f, 2.0f, 0.0f), -2.0f));
	raised.decode(DataEncoder());
	EXPECT_EQ(raised.getPlane().getNormal(), Vector(0.0f, 2.0f, 0.0f));
	EXPECT_EQ(raised.getPlane().getD(), -2.0f);
	DataEncoder distanceOnly;
	distanceOnly.setFloat("distance", 3.0f);
	// Distance 3 becomes d = -3, the plane 3 along its normal, and the long normal (0, 2, 0) comes
	// back as unit y.
	raised.decode(distanceOnly);
	EXPECT_TRUE(isPlaneWithin(raised.getPlane(), Vector::unitY, -3.0f));

	LifetimeExceededParticleDeathCriteria lifetime(4.0f);
	// The lifetime criterion likewise keeps its value when the encoder has no field for it.
	lifetime.decode(DataEncoder());
	EXPECT_EQ(lifetime.getLifetime(), 4.0f);
	DataEncoder lifetimeEncoder;
	LifetimeExceededParticleDeathCriteria(0.5f).encode(lifetimeEncoder);
	lifetime.decode(lifetimeEncoder);
	EXPECT_EQ(lifetime.getLifetime(), 0.5f);
}

TEST_F(ParticleKindTest, anUnknownCriterionOrVersionIsFatal)
{
	DataFileBuilder unknown;
	// XXDC is not a registered tag, so the factory fails before it reads any version.
	unknown.form("XXDC").chunk("0000").end().end();
	EXPECT_FATAL(readCriteria(unknown), "ParticleDeathCriteriaFactory: found file test/form.iff with unknown tag binding XXDC");

	DataFileBuilder version;
	// The tag is known but version chunk 0001 is not, so the read fails on the version instead.
	version.form("LEDC").chunk("0001").f32(1.0f).end().end();
	EXPECT_FATAL(readCriteria(version), "[test/form.iff] unknown version tag 0001");

	DataFileBuilder wrapper;
	// This reads without readCriteria's wrapping, so the outer form itself carries version 0001
	// and is rejected before the inner lifetime form is reached.
	wrapper.form("PRDC").form("0001").append(ParticleFiles::lifetimeExceeded(1.0f)).end().end();
	EXPECT_FATAL(readForm(wrapper, [](DataFileReadInterface & reader) { return ParticleDeathCriteriaFactory::create(reader); }), "unknown version tag 0001");
}
