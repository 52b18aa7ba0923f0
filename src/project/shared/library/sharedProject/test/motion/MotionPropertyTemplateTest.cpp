// The motion and scripted-motion templates read from forms written by hand, their defaults
// and the kit's default files, a reload seen by live properties, two motion templates on one
// object template, and the scripted motion's curves applied to its owner; the motion fuzz
// target's seeds.
#include "MotionTestKit.h"

#include "shared/motion/ScriptedMotionProperty.h"

#include "shared/math/Math.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"

#include "starterDataKit/SharedGameKitFiles.h"
#include "testSupport/FuzzSeeds.h"
#include "testSupport/WireBytes.h"

#include <cstdlib>
#include <cstring>
#include <limits>

using namespace MotionTestKit;

namespace MotionPropertyTemplateTestNamespace
{
	// A piecewise-linear float curve of (time, value) points, neither smooth nor wrapping.
	void writeCurve(DataFileBuilder & tree, std::vector<std::pair<float, float>> const & points)
	{
		// The point count goes out as an int32 ahead of the pairs, so an empty vector writes a
		// curve with zero points rather than leaving the curve out; the kit's default file and the
		// scripted tests rely on that.
		tree.form("PLCF").chunk("0001").i8(0).i8(0).f32(0.0f).f32(1.0f).f32(0.0f).f32(1.0f).i32(static_cast<int32_t>(points.size()));
		for (std::pair<float, float> const & point : points)
			tree.f32(point.first).f32(point.second);
		// The first end closes the "0001" chunk and the second closes the "PLCF" form, which
		// leaves the builder back in the caller's version form for the next curve.
		tree.end().end();
	}

	// FORM "SMOT" > FORM "0000" > the six curves: x, y, z offsets, yaw, pitch, roll.
	DataFileBuilder scriptedMotionFile(std::vector<std::vector<std::pair<float, float>>> const & curves, std::string const & version = "0000")
	{
		// Each entry of curves becomes one "PLCF" form, in order. Passing fewer than six entries,
		// or none, still makes a well-formed file: the "scripted-two-curves" seed and the
		// unknown-version case use that. The version parameter lets a test write a tag the reader
		// refuses.
		DataFileBuilder tree;
		tree.form("SMOT").form(version);
		for (std::vector<std::pair<float, float>> const & curve : curves)
			writeCurve(tree, curve);
		tree.end().end();
		// The builder is returned unencoded so each caller picks toIff, toIff2 or toXml.
		return tree;
	}

	// What the client's subclass does from its baselines: the scale and the base transform.
	class PlacedScriptedMotion : public ScriptedMotionProperty
	{
	public:
		// The base class is built first, so the scale and base transform are set only after the
		// property holds its template. The scripted tests apply them through this subclass, which
		// is how the curves reach the owner.
		PlacedScriptedMotion(Object & owner, std::shared_ptr<ScriptedMotionPropertyTemplate const> const & scriptedTemplate, float const scale, Transform const & base) :
			ScriptedMotionProperty(owner, scriptedTemplate)
		{
			setScale(scale);
			setBaseTransform(base);
		}
	};

	std::shared_ptr<ScriptedMotionPropertyTemplate const> fetchScripted(char const * const name)
	{
		// dynamic_pointer_cast yields an empty pointer when the fetched template is of another
		// class. That is why callers check the result with ASSERT_TRUE before using it.
		return std::dynamic_pointer_cast<ScriptedMotionPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(name)));
	}
}

using namespace MotionPropertyTemplateTestNamespace;

TEST_F(MotionTest, aMotionTemplateReadsSpeedTurnRateInDegreesAndRadiusInEveryEncoding)
{
	// A counter gives each encoding its own file name, read1.mpc to read3.mpc, so each of the
	// three readers is fetched from a file of its own.
	int file = 0;
	for (std::string const & bytes : {motionTemplateFile(3.0f, 180.0f, 0.25f).toIff(), motionTemplateFile(3.0f, 180.0f, 0.25f).toIff2(), motionTemplateFile(3.0f, 180.0f, 0.25f).toXml()})
	{
		std::string const name = "property/motion/read" + std::to_string(++file) + ".mpc";
		m_kit.writeFile(name, bytes);
		std::shared_ptr<MotionPropertyTemplate const> const read = fetchMotionTemplate(name.c_str());
		ASSERT_TRUE(read) << name;
		EXPECT_EQ(read->getSpeed(), 3.0f);
		// The file holds 180 in degrees and the template answers in radians. FLOAT_EQ allows for
		// the rounding of the degrees-to-radians conversion.
		EXPECT_FLOAT_EQ(read->getTurnRate(), Math::cms_pi);
		EXPECT_EQ(read->getCollisionRadius(), 0.25f);
		// "CMOT" is this template's own tag. "MOTN" is the base property tag that the scripted
		// motion template also reports.
		EXPECT_EQ(read->getTag(), makeTag("CMOT"));
		EXPECT_EQ(read->getBasePropertyTag(), makeTag("MOTN"));
		EXPECT_STREQ(read->getClassName(), "MotionPropertyTemplate");
	}
	// Registration maps each tag to its class name and its default file. These are the names that
	// install later demands to exist.
	EXPECT_EQ(PropertyTemplateList::getExternalClassNames().at(makeTag("CMOT")), "MotionPropertyTemplate");
	EXPECT_EQ(PropertyTemplateList::getExternalDefaultFileName(makeTag("CMOT")).getStdString(), "property/motion/default.mpc");
	EXPECT_EQ(PropertyTemplateList::getExternalDefaultFileName(makeTag("SMOT")).getStdString(), "property/scriptedmotion/default.mps");

	// Made without a file, and the kit's default file: speed 10, a whole turn a second, 0.4.
	std::shared_ptr<PropertyTemplate> const made = MotionPropertyTemplate::create();
	std::shared_ptr<MotionPropertyTemplate const> const kitDefault = fetchMotionTemplate(SharedGameKitFiles::cms_motionTemplateName);
	for (MotionPropertyTemplate const * const defaults : {dynamic_cast<MotionPropertyTemplate const *>(made.get()), kitDefault.get()})
	{
		ASSERT_TRUE(defaults);
		EXPECT_EQ(defaults->getSpeed(), 10.0f);
		// A whole turn a second is 360 degrees, which is 2π radians once converted.
		EXPECT_FLOAT_EQ(defaults->getTurnRate(), Math::cms_twoPi);
		EXPECT_EQ(defaults->getCollisionRadius(), 0.4f);
	}
}

TEST_F(MotionTest, anUnknownVersionIsFatalAndSoIsAMissingDefaultFileAtInstall)
{
	// This motion file is written with the version tag "0000", which the motion reader does not
	// know. The object template test writes motion chunks as "0001".
	m_kit.writeFile("property/motion/old.mpc", motionTemplateFile(3.0f, 180.0f, 0.25f, "0000").toIff());
	EXPECT_FATAL(fetchMotionTemplate("property/motion/old.mpc"), "[property/motion/old.mpc] unknown version tag 0000, path=[");
	// For scripted motion the tags are the other way round: "0000" is read, as the helper's
	// default shows, and "0001" is fatal.
	m_kit.writeFile("property/scriptedmotion/new.mps", scriptedMotionFile({}, "0001").toIff());
	EXPECT_FATAL(fetchScripted("property/scriptedmotion/new.mps"), "[property/scriptedmotion/new.mps] unknown version tag 0001, path=[");

	// Install checks that each default file exists, so removing the kit's file before calling
	// install is fatal. The message names the default file.
	m_kit.removeFile(SharedGameKitFiles::cms_motionTemplateName);
	EXPECT_FATAL(MotionPropertyTemplate::install(), "default filename property/motion/default.mpc does not exist");
	m_kit.removeFile(SharedGameKitFiles::cms_scriptedMotionTemplateName);
	EXPECT_FATAL(ScriptedMotionPropertyTemplate::install(), "default filename property/scriptedmotion/default.mps does not exist");
}

TEST_F(MotionTest, aReloadChangesWhatLivePropertiesUseOnTheirNextAlter)
{
	// The first contents are speed 2, 90 degrees a second and radius 0.5.
	m_kit.writeFile("property/motion/changing.mpc", motionTemplateFile(2.0f, 90.0f, 0.5f).toIff());
	std::shared_ptr<MotionPropertyTemplate const> const changing = fetchMotionTemplate("property/motion/changing.mpc");
	Object & object = makeWalker(Vector(), 0.0f, "property/motion/changing.mpc");
	// The walker starts at the origin facing +z and is sent along z toward (0, 20).
	SetMotionPathEvent::fire(object, MotionPath{Vector2d(0.0f, 20.0f)}, Vector2d(0.0f, 30.0f));
	object.alter(0.5f);
	// Speed 2 for half a second puts the walker at z = 1.
	EXPECT_NEAR(object.getPosition_w().z, 1.0f, 1.0e-5f);

	// The same name is rewritten in XML with speed 6, 45 degrees and radius 1.5. The reload must
	// read whichever encoding is now on disk.
	m_kit.writeFile("property/motion/changing.mpc", motionTemplateFile(6.0f, 45.0f, 1.5f).toXml());
	// fetch hands out a const template, so reload is reached through a const_cast. The live
	// property's template is changed in place and is not replaced.
	const_cast<MotionPropertyTemplate &>(*changing).reload();
	// The query answers with the new radius before any alter runs.
	EXPECT_EQ(GetCollisionRadiusQuery::query(object, -1.0f), 1.5f);
	EXPECT_FLOAT_EQ(motionOf(object).getTurnRate(), Math::cms_pi / 4.0f);
	object.alter(0.5f);
	// The next half second runs at the new speed 6 and adds 3, so the walker moves from z = 1 to z
	// = 4.
	EXPECT_NEAR(object.getPosition_w().z, 4.0f, 1.0e-5f);
}

// The object template warns of a second "MOTN"; its second property would answer the same
// queries, which is fatal, so none is made.
TEST_F(MotionTest, twoMotionTemplatesOnOneObjectTemplateGiveOnePropertyAndAWarning)
{
	DataFileBuilder tree;
	tree.form("OBJT").form("0003").form("PROP");
	// The first "CMOT" form has speed 2 and the second speed 5, so the speed query shows which of
	// the two became the property.
	tree.form("CMOT").chunk("0001").f32(2.0f).f32(90.0f).f32(0.5f).end().end();
	tree.form("CMOT").chunk("0001").f32(5.0f).f32(90.0f).f32(0.5f).end().end();
	tree.end().end().end();
	m_kit.writeFile("object/twice.obt", tree.toIff());
	std::shared_ptr<Object> const object = ObjectTemplateList::fetch(CrcString("object/twice.obt"))->createObject();
	// Only one property results: speed 2 comes from the first form, and the second form gives a
	// single warning.
	EXPECT_EQ(object->getNumberOfProperties(), 1);
	EXPECT_EQ(GetSpeedQuery::ask(*object, -1.0f), 2.0f);
	EXPECT_EQ(m_errors.countWarningsContaining("has a motion property already"), 1u);
}

// ======================================================================

TEST_F(MotionTest, aScriptedMotionMovesTheBaseByScaledOffsetsAndTurnsOnlyBeyondAThousandthOfARadian)
{
	// Offsets 1, 0.5 and a ramp to 2 at one second; a yaw of 0.05 degrees, under a thousandth
	// of a radian.
	m_kit.writeFile("property/scriptedmotion/drift.mps",
		scriptedMotionFile({{{0.0f, 1.0f}}, {{0.0f, 0.5f}}, {{0.0f, 0.0f}, {1.0f, 2.0f}}, {{0.0f, 0.05f}}, {}, {}}).toIff());
	std::shared_ptr<ScriptedMotionPropertyTemplate const> const drift = fetchScripted("property/scriptedmotion/drift.mps");
	ASSERT_TRUE(drift);
	EXPECT_EQ(drift->getBasePropertyTag(), makeTag("MOTN"));
	// The scripted template makes no property of its own, so the property under test is built by
	// hand through PlacedScriptedMotion.
	EXPECT_FALSE(drift->createProperty(*std::make_shared<Object>()));

	// The base at (10, 0, 0) facing +x: the offsets (2, 1, 2) at half a second run along its
	// own axes.
	Transform base(Vector(10.0f, 0.0f, 0.0f));
	// A quarter-turn yaw makes the base's forward axis, its local +z, point along world +x.
	base.yaw_l(Math::cms_halfPi);
	Object & object = makeObject(Vector(), 0.0f, [&](Object & owner) { return std::shared_ptr<Property>(new PlacedScriptedMotion(owner, drift, 2.0f, base)); });
	// At half a second the offsets are (1, 0.5, 1), which scale 2 makes (2, 1, 2). The local z of
	// 2 runs along world +x, giving x = 12. The local x of 2 runs along world −z, giving z = −2.
	// The local y stays as y = 1.
	object.alter(0.5f);
	Transform const & placed = object.getTransform_o2p();
	EXPECT_NEAR(placed.getPosition().x, 12.0f, 1.0e-5f);
	EXPECT_NEAR(placed.getPosition().y, 1.0f, 1.0e-5f);
	EXPECT_NEAR(placed.getPosition().z, -2.0f, 1.0e-5f);
	// The axes still equal the base's. The yaw of 0.05 degrees is about 0.00087 radians, below the
	// thousandth that is needed for a turn.
	EXPECT_EQ(placed.getAxisK(), base.getAxisK());
	EXPECT_EQ(placed.getAxisJ(), base.getAxisJ());

	// A yaw of 90 degrees, then a pitch of 90: forward turns to +x, then down.
	m_kit.writeFile("property/scriptedmotion/turn.mps", scriptedMotionFile({{}, {}, {}, {{0.0f, 90.0f}}, {{0.0f, 90.0f}}, {}}).toIff());
	std::shared_ptr<ScriptedMotionPropertyTemplate const> const turn = fetchScripted("property/scriptedmotion/turn.mps");
	// The offset curves are empty and have zero points, and scale 1 over an identity base leaves
	// the turns alone to show.
	Object & turned = makeObject(Vector(), 0.0f, [&](Object & owner) { return std::shared_ptr<Property>(new PlacedScriptedMotion(owner, turn, 1.0f, Transform())); });
	turned.alter(0.25f);
	Vector const & forward = turned.getTransform_o2p().getAxisK();
	EXPECT_NEAR(forward.x, 0.0f, 1.0e-5f);
	// Only the size of the forward vector's y part is checked, so either sign of the pitch passes.
	EXPECT_NEAR(std::abs(forward.y), 1.0f, 1.0e-5f);
	EXPECT_NEAR(turned.getTransform_o2p().getAxisI().z, -1.0f, 1.0e-5f);
	// The position stays at the origin, because curves without points give no offset.
	EXPECT_EQ(turned.getTransform_o2p().getPosition(), Vector());
}

TEST_F(MotionTest, aScriptedMotionWithoutCurvesMovesNothing)
{
	// create() builds a scripted template without reading a file, so no curve is loaded at all.
	std::shared_ptr<PropertyTemplate> const made = ScriptedMotionPropertyTemplate::create();
	std::shared_ptr<ScriptedMotionPropertyTemplate const> const bare = std::dynamic_pointer_cast<ScriptedMotionPropertyTemplate const>(made);
	ASSERT_TRUE(bare);
	EXPECT_FALSE(bare->hasCurves());
	// C_count bounds the channel enum, so every channel is checked for a null curve.
	for (int channel = 0; channel < ScriptedMotionPropertyTemplate::C_count; ++channel)
		EXPECT_EQ(bare->getCurve(static_cast<ScriptedMotionPropertyTemplate::Channel>(channel)), nullptr);

	Transform start(Vector(3.0f, 0.0f, 4.0f));
	start.yaw_l(1.0f);
	// The property is placed at start's position with a yaw of 1, the same as the start transform.
	Object & object = makeObject(start.getPosition(), 1.0f, [&](Object & owner) { return std::shared_ptr<Property>(new ScriptedMotionProperty(owner, bare)); });
	ScriptedMotionProperty const & scripted = dynamic_cast<ScriptedMotionProperty const &>(*object.getProperty(ScriptedMotionProperty::getClassPropertyId()));
	// Without curves, alter still advances the property's time to 0.75. It leaves both position
	// and facing exactly as built.
	EXPECT_EQ(object.alter(0.75f), 0.0f);
	EXPECT_EQ(scripted.getTime(), 0.75f);
	EXPECT_EQ(object.getTransform_o2p().getPosition(), start.getPosition());
	EXPECT_EQ(object.getTransform_o2p().getAxisK(), start.getAxisK());

	// The kit's default file holds six curves without points: each gives 0.
	std::shared_ptr<ScriptedMotionPropertyTemplate const> const kitDefault = fetchScripted(SharedGameKitFiles::cms_scriptedMotionTemplateName);
	ASSERT_TRUE(kitDefault);
	for (int channel = 0; channel < ScriptedMotionPropertyTemplate::C_count; ++channel)
	{
		// Here the curves exist but have no points. Each curve is non-null and evaluates to 0,
		// unlike the null curves of a template made without a file.
		Curve<float> const * const curve = kitDefault->getCurve(static_cast<ScriptedMotionPropertyTemplate::Channel>(channel));
		ASSERT_NE(curve, nullptr);
		EXPECT_EQ(curve->getValue(1.0f), 0.0f);
	}
}

// ======================================================================

namespace MotionPropertyTemplateTestNamespace
{
	// The fuzz target's run of orders: a kind byte, then its values as the machine holds them.
	class Orders
	{
	public:
		// The run begins with one byte, 1 or 0, standing for the collision flag.
		explicit Orders(bool const collision) { m_bytes.push_back(collision ? '\1' : '\0'); }

		Orders & kind(int const kind) { m_bytes.push_back(static_cast<char>(kind)); return *this; }
		// A count is stored in a single char, so values above what a byte holds would wrap.
		Orders & count(int const count) { m_bytes.push_back(static_cast<char>(count)); return *this; }

		Orders & number(float const value)
		{
			char bytes[sizeof(value)];
			// memcpy copies the float's raw bytes in host byte order, with no conversion.
			memcpy(bytes, &value, sizeof(value));
			m_bytes.append(bytes, sizeof(bytes));
			return *this;
		}

		// A frame is kind 7 followed by one count byte.
		Orders & frame(int const thirtieths) { return kind(7).count(thirtieths); }
		std::string const & bytes() const { return m_bytes; }

	private:
		std::string m_bytes;
	};
}

// Writes the motion fuzz target's seeds into QM_WRITE_MOTION_CORPUS.
TEST(MotionFuzzCorpus, writeSeeds)
{
	// The test writes seeds only when this variable names a directory. Without it the test skips,
	// so an ordinary run writes nothing.
	char const * const directory = getenv("QM_WRITE_MOTION_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_MOTION_CORPUS not set";
	float const nan = std::numeric_limits<float>::quiet_NaN();
	// The walk turns collision on. It mixes kinds 0 to 6 with their counts and numbers, and frames
	// of 15, 3, 30 and 1 between them.
	Orders const walk = Orders(true).kind(0).count(3).number(0.0f).number(2.0f).number(1.0f).number(4.0f).number(-1.0f).number(5.0f).number(0.0f).number(9.0f)
		.frame(15).kind(1).number(3.0f).number(0.0f).number(4.0f).number(1.0f).number(0.0f).number(0.0f).frame(3).frame(3)
		.kind(4).number(1.5f).kind(5).number(0.5f).kind(6).count(1).number(5.0f).number(5.0f).number(5.0f).number(9.0f).number(8.0f).frame(30)
		.kind(3).number(1.0f).number(1.0f).number(0.0f).number(5.0f).kind(2).number(0.0f).number(2.0f).number(0.0f).frame(1).frame(1);
	// This run turns collision off. It carries NaN and infinity among the numbers, so the fuzz
	// target starts with non-finite orders.
	Orders const notFinite = Orders(false).kind(0).count(2).number(nan).number(1.0f).number(2.0f).number(2.0f).number(0.0f).number(0.0f)
		.kind(1).number(std::numeric_limits<float>::infinity()).number(0.0f).number(0.0f).number(0.0f).number(0.0f).number(0.0f)
		.kind(4).number(nan).kind(0).count(0).number(3.0f).number(3.0f).frame(10).frame(10);
	// Each seed is a leading selector byte followed by its payload. The byte is 0 before motion
	// template files, 1 before scripted motion files, 2 before baseline bytes and 3 before order
	// runs.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"motion", '\0' + motionTemplateFile(2.0f, 90.0f, 0.5f).toIff()},
		{"motion-xml", '\0' + motionTemplateFile(20.0f, 720.0f, 1.0f).toXml()},
		{"motion-old-version", '\0' + motionTemplateFile(2.0f, 90.0f, 0.5f, "0000").toIff()},
		{"scripted", '\1' + scriptedMotionFile({{{0.0f, 1.0f}}, {}, {{0.0f, 0.0f}, {1.0f, 2.0f}}, {{0.0f, 90.0f}}, {{0.0f, 0.05f}}, {}}).toIff()},
		{"scripted-two-curves", '\1' + scriptedMotionFile({{{0.0f, 1.0f}}, {}}).toIff2()},
		{"baselines", '\2' + WireBuilder().f32(1.5f).f32(0.5f).bytes()},
		{"baselines-short", '\2' + WireBuilder().f32(1.5f).bytes()},
		{"orders", '\3' + walk.bytes()},
		{"orders-not-finite", '\3' + notFinite.bytes()},
	};
	std::string failedPath;
	// When a write fails, failedPath names the file, and the expectation reports it.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
