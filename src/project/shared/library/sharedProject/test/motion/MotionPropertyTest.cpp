// The motion property: path following as a table of objects altered at fixed steps with
// their transforms recorded, pushes, charges, the collision on entering a path and while
// pushed, the queries, the override hooks through a subclass, the baselines, and orders that
// carry values that are not finite. The walker's template: speed 2, a quarter turn a second,
// radius 0.5; the turn slow-down at the configuration's defaults (no slow-down straight ahead).
#include "MotionTestKit.h"

#include "shared/collision/CollisionEvents.h"
#include "shared/math/Math.h"
#include "shared/message/MessageReader.h"
#include "shared/object/GetLinearVelocityQuery.h"
#include "shared/objectPrerequisite/ObjectLinearVelocityObjectPrerequisite.h"

#include "testSupport/ObjectBaselines.h"
#include "testSupport/WireBytes.h"

#include <cmath>
#include <limits>
#include <sstream>

using namespace MotionTestKit;

namespace MotionPropertyTestNamespace
{
	// The walker turns a quarter turn a second, which is π/2 radians.
	float const cs_quarterTurn = Math::cms_halfPi;

	// What one alter left: the position (x, z) and heading in the parent's space, the path's
	// length and whether the object moved.
	struct Frame
	{
		// Here x is the parent-space x, and y carries the parent-space z.
		Vector2d position;
		float headingDegrees;
		// This is the length of the motion path left after the alter. It drops as points are
		// passed.
		size_t pathLength;
		// This is isMoving, which reflects path following: a push alone leaves it false.
		bool moving;
	};

	std::string describe(Frame const & frame)
	{
		std::ostringstream text;
		text << "(" << frame.position.x << " " << frame.position.y << ") " << frame.headingDegrees << "deg path " << frame.pathLength << (frame.moving ? " moving" : " standing");
		return text.str();
	}

	struct PathCase
	{
		char const * name;
		// The modifier names are given to Modifiers::set before the orders run.
		std::vector<char const *> modifiers;
		// Attached to a parent before the orders.
		bool child;
		// The orders run once, before the first of the recorded alters.
		std::function<void(Object & object)> orders;
		// Every frame alters by this many seconds.
		float seconds;
		std::vector<Frame> frames;
	};

	std::shared_ptr<Collision> makeCollision()
	{
		// A fresh Collision is handed to SetCollisionEvent. In these tests the answers come from
		// the CollisionStandIn, through its clear and corrected fields.
		return std::make_shared<Collision>();
	}

	// A test's own client: each hook answers what the test set, and the calls are kept.
	class HookedMotionProperty : public MotionProperty
	{
	public:
		using MotionProperty::MotionProperty;

		// Mode 0 means no override.
		int32 overrideMode = 0;
		float overrideSpeedFactor = 1.0f;
		Transform overrideTransform;
		std::vector<bool> endedOverrides;
		// The size of each path passed to onMotionPathSet is recorded here.
		std::vector<size_t> pathsSet;

	protected:
		Transform const & getOverrideTransform() const override { return overrideTransform; }
		int32 getOverrideMode() const override { return overrideMode; }
		float getOverrideSpeedFactor() const override { return overrideSpeedFactor; }
		void onMotionPathSet(MotionPath const & path) override { pathsSet.push_back(path.size()); }

		void endOverride(bool const reached) override
		{
			endedOverrides.push_back(reached);
			// Mode is reset to 0 so that the next alter runs without an override. The later parts
			// of the override test depend on that.
			overrideMode = 0;
		}
	};
}

using namespace MotionPropertyTestNamespace;

// ======================================================================

TEST_F(MotionTest, followsPathsTurnsAndStandsAsTheModifiersAllow)
{
	MotionPath const ahead{Vector2d(0.0f, 2.0f), Vector2d(0.0f, 5.0f)};
	Vector2d const farAhead(0.0f, 10.0f);
	PathCase const cases[] = {
		// Speed 2 by 1.5; (0, 2) is passed in the second frame; the last frame ends on (0, 5).
		{"two points at speed by multiplier", {}, false,
			[&](Object & object) {
				// The multiplier of 1.5 makes the speed 3, or 1.5 units in each half-second frame.
				SetSpeedMultiplierEvent::fire(object, 1.5f);
				SetMotionPathEvent::fire(object, ahead, farAhead);
			}, 0.5f,
			{{{0.0f, 1.5f}, 0.0f, 2, true}, {{0.0f, 3.0f}, 0.0f, 1, true}, {{0.0f, 4.5f}, 0.0f, 1, true}, {{0.0f, 5.0f}, 0.0f, 1, true}, {{0.0f, 5.0f}, 0.0f, 1, false}}},
		{"an advance beyond the path ends on its last point", {}, false,
			[&](Object & object) { SetMotionPathEvent::fire(object, MotionPath{Vector2d(0.0f, 1.0f), Vector2d(0.0f, 2.0f), Vector2d(0.0f, 3.0f)}, farAhead); }, 10.0f,
			{{{0.0f, 3.0f}, 0.0f, 1, true}, {{0.0f, 3.0f}, 0.0f, 1, false}}},
		{"a destination within 0.1 is reached", {}, false,
			[&](Object & object) { SetMotionPathEvent::fire(object, MotionPath{Vector2d(0.0f, 0.09f)}, farAhead); }, 0.01f,
			{{{0.0f, 0.0f}, 0.0f, 1, false}}},
		{"a destination beyond 0.1 is walked to", {}, false,
			[&](Object & object) { SetMotionPathEvent::fire(object, MotionPath{Vector2d(0.0f, 0.11f)}, farAhead); }, 0.01f,
			{{{0.0f, 0.02f}, 0.0f, 1, true}}},
		// A quarter turn a second: an eighth in each half second, then no more once facing it.
		{"at the destination it turns toward a point behind", {}, false,
			[&](Object & object) { SetMotionPathEvent::fire(object, MotionPath{Vector2d()}, Vector2d(0.0f, -5.0f)); }, 0.5f,
			{{{0.0f, 0.0f}, 45.0f, 1, false}, {{0.0f, 0.0f}, 90.0f, 1, false}, {{0.0f, 0.0f}, 135.0f, 1, false}, {{0.0f, 0.0f}, 180.0f, 1, false}, {{0.0f, 0.0f}, 180.0f, 1, false}}},
		{"norotate keeps it from turning", {"norotate"}, false,
			[&](Object & object) { SetMotionPathEvent::fire(object, MotionPath{Vector2d()}, Vector2d(0.0f, -5.0f)); }, 0.5f,
			{{{0.0f, 0.0f}, 0.0f, 1, false}, {{0.0f, 0.0f}, 0.0f, 1, false}}},
		{"nomove holds it", {"nomove"}, false,
			[&](Object & object) { SetMotionPathEvent::fire(object, ahead, farAhead); }, 0.5f,
			{{{0.0f, 0.0f}, 0.0f, 2, false}, {{0.0f, 0.0f}, 0.0f, 2, false}}},
		{"noinput ignores a path", {"noinput"}, false,
			[&](Object & object) { SetMotionPathEvent::fire(object, ahead, farAhead); }, 0.5f,
			{{{0.0f, 0.0f}, 0.0f, 1, false}}},
		{"noinput still obeys a freeze", {"noinput"}, false,
			[&](Object & object) { FreezeEvent::fire(object, Vector2d(0.0f, 1.0f), farAhead); }, 0.25f,
			{{{0.0f, 0.5f}, 0.0f, 1, true}, {{0.0f, 1.0f}, 0.0f, 1, true}, {{0.0f, 1.0f}, 0.0f, 1, false}}},
		{"a child object never moves", {}, true,
			[&](Object & object) { SetMotionPathEvent::fire(object, ahead, Vector2d(-10.0f, 0.0f)); }, 0.5f,
			{{{0.0f, 0.0f}, 0.0f, 2, false}}},
		// An empty path makes where it stands the destination: it turns toward the facing point.
		{"an empty path stops it where it is", {}, false,
			[&](Object & object) {
				SetMotionPathEvent::fire(object, ahead, farAhead);
				// Half a second at speed 2 brings the walker to (0, 1) before the empty path is
				// sent.
				object.alter(0.5f);
				SetMotionPathEvent::fire(object, MotionPath(), Vector2d(10.0f, 1.0f));
			}, 0.5f,
			{{{0.0f, 1.0f}, 45.0f, 0, false}, {{0.0f, 1.0f}, 90.0f, 0, false}, {{0.0f, 1.0f}, 90.0f, 0, false}}},
	};

	for (PathCase const & c : cases)
	{
		std::shared_ptr<Object> parent;
		if (c.child)
		{
			parent = std::make_shared<Object>();
			parent->addToWorld();
			m_objects.push_back(parent);
		}
		Object & object = makeWalker(Vector(), 0.0f, cs_walkerTemplate, !c.child);
		if (parent)
			parent->addChildObject(m_objects.back(), CrcString());
		Modifiers modifiers(object);
		modifiers.set(c.modifiers);
		c.orders(object);
		for (size_t i = 0; i < c.frames.size(); ++i)
		{
			object.alter(c.seconds);
			Frame const & expected = c.frames[i];
			Vector const & position = object.getTransform_o2p().getPosition();
			Frame const seen{Vector2d(position.x, position.z), Math::radiansToDegrees(headingOf(object)), motionOf(object).getMotionPath().size(), motionOf(object).isMoving()};
			// The heading difference is wrapped before comparing, so 180 and −180 degrees match.
			// Every frame must also keep y at exactly 0.
			bool const same = std::abs(seen.position.x - expected.position.x) < 1.0e-5f && std::abs(seen.position.y - expected.position.y) < 1.0e-5f
				&& std::abs(Math::radiansToDegrees(Math::wrapAngle(Math::degreesToRadians(seen.headingDegrees - expected.headingDegrees)))) < 1.0e-3f
				&& seen.pathLength == expected.pathLength && seen.moving == expected.moving && position.y == 0.0f;
			EXPECT_TRUE(same) << c.name << ", frame " << i << ": " << describe(seen) << ", expected " << describe(expected);
		}
	}
	// The message after << is streamed only when the expectation fails, so front() is never called
	// on an empty list.
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}

TEST_F(MotionTest, theLastPointOfAPathIsReachedExactlyAndPassedPointsLeaveItsFront)
{
	Object & object = makeWalker(Vector(1.0f, 0.0f, 1.0f));
	// The walker starts at (1, 0, 1). The first leg is 0.7 long, the second 0.6 and the third 0.3.
	SetMotionPathEvent::fire(object, MotionPath{Vector2d(1.0f, 1.7f), Vector2d(1.0f, 2.3f), Vector2d(1.3f, 2.3f)}, Vector2d(1.3f, 9.0f));
	object.alter(0.5f);
	// One unit: past the first point, 0.3 along the second leg.
	ASSERT_EQ(motionOf(object).getMotionPath().size(), 2u);
	EXPECT_EQ(motionOf(object).getMotionPath().front(), Vector2d(1.0f, 2.3f));
	// In half a second the walker covers one unit: 0.7 to the first point and 0.3 up the second
	// leg, so z = 1 + 0.7 + 0.3 = 2.
	EXPECT_NEAR(object.getPosition_w().z, 2.0f, 1.0e-5f);
	for (int frame = 0; frame < 5; ++frame)
		object.alter(1.0f);
	// An exact comparison: the walker lands on the last point itself, with no rounding left over.
	EXPECT_EQ(object.getPosition_w(), Vector(1.3f, 0.0f, 2.3f));
	// The last point stays on the path after it is reached.
	ASSERT_EQ(motionOf(object).getMotionPath().size(), 1u);
	EXPECT_EQ(motionOf(object).getMotionPath().front(), Vector2d(1.3f, 2.3f));
}

// ======================================================================

TEST_F(MotionTest, aPushFadesByTenUnitsASecondAndStopsAtExactlyZero)
{
	Object & object = makeWalker();
	MotionProperty const & motion = motionOf(object);
	// Speed 5 along (0.6, 0.8), with a vertical part that does not fade.
	AddExternalVelocityEvent::fire(object, Vector(3.0f, 1.0f, 4.0f), Vector());
	object.alter(0.1f);
	// Fading ten a second removes 1 in 0.1 seconds, leaving 4. Along (0.6, 0.8) that gives x =
	// 2.4.
	EXPECT_NEAR(motion.getExternalVelocity().magnitudeXZ(), 4.0f, 1.0e-5f);
	EXPECT_NEAR(motion.getExternalVelocity().x, 2.4f, 1.0e-5f);
	EXPECT_EQ(motion.getExternalVelocity().y, 1.0f);
	// Moved by the mean of 5 and 4 for a tenth of a second.
	EXPECT_NEAR(object.getPosition_w().x, 0.27f, 1.0e-5f);
	EXPECT_NEAR(object.getPosition_w().z, 0.36f, 1.0e-5f);
	// A push does not count as moving, because isMoving answers for path following only.
	EXPECT_FALSE(motion.isMoving());

	object.alter(0.3f);
	// After another 0.3 seconds, 4 − 3 = 1 remains.
	EXPECT_NEAR(motion.getExternalVelocity().magnitudeXZ(), 1.0f, 1.0e-5f);
	// Within a thousandth of stopping: the ground parts are 0 exactly.
	object.alter(0.09995f);
	EXPECT_EQ(motion.getExternalVelocity().x, 0.0f);
	EXPECT_EQ(motion.getExternalVelocity().z, 0.0f);
	EXPECT_EQ(motion.getExternalVelocity().y, 1.0f);
	// The vertical part alone moves nothing and is dropped, and the path is followed again.
	Vector const stopped = object.getPosition_w();
	object.alter(0.5f);
	EXPECT_EQ(motion.getExternalVelocity(), Vector::zero);
	EXPECT_EQ(object.getPosition_w(), stopped);
	SetMotionPathEvent::fire(object, MotionPath{Vector2d(stopped.x, stopped.z + 5.0f)}, Vector2d(stopped.x, stopped.z + 9.0f));
	object.alter(0.5f);
	// Back on the path, half a second at speed 2 adds 1 to z.
	EXPECT_NEAR(object.getPosition_w().z, stopped.z + 1.0f, 1.0e-5f);
	EXPECT_TRUE(motion.isMoving());
}

// A push with only a vertical part used to hold off path following for good.
TEST_F(MotionTest, aVerticalPushIsDroppedAndThePathFollowedOnTheNextFrame)
{
	Object & object = makeWalker();
	SetMotionPathEvent::fire(object, MotionPath{Vector2d(0.0f, 5.0f)}, Vector2d(0.0f, 9.0f));
	SetExternalVelocityEvent::fire(object, Vector(0.0f, 5.0f, 0.0f));
	// In the first frame the push with only a vertical part moves nothing, and it is dropped.
	object.alter(0.5f);
	EXPECT_EQ(object.getPosition_w(), Vector());
	EXPECT_EQ(motionOf(object).getExternalVelocity(), Vector::zero);
	object.alter(0.5f);
	// The next frame follows the path: 2 × 0.5 gives z = 1.
	EXPECT_NEAR(object.getPosition_w().z, 1.0f, 1.0e-5f);
}

TEST_F(MotionTest, aPushTurnsTheObjectTowardItsFacingDirectionAndNovelocityDropsIt)
{
	Object & object = makeWalker();
	Modifiers modifiers(object);
	// Facing +x: a quarter turn away, at most an eighth in half a second.
	AddExternalVelocityEvent::fire(object, Vector(0.0f, 0.0f, 8.0f), Vector(1.0f, 0.0f, 0.0f));
	object.alter(0.5f);
	// The turn is capped at the rate: a quarter turn a second for half a second is an eighth of a
	// turn.
	EXPECT_NEAR(headingOf(object), cs_quarterTurn / 2.0f, 1.0e-5f);
	// (8 + 3) / 2 for half a second.
	EXPECT_NEAR(object.getPosition_w().z, 2.75f, 1.0e-5f);

	// With novelocity the remaining push of 3 is dropped in the next frame, so z stays at 2.75.
	modifiers.set({"novelocity"});
	object.alter(0.1f);
	EXPECT_EQ(motionOf(object).getExternalVelocity(), Vector::zero);
	EXPECT_NEAR(object.getPosition_w().z, 2.75f, 1.0e-5f);
}

TEST_F(MotionTest, aPushIntoTheCollisionIsCorrectedAndTheOldPositionWalkedBackThrough)
{
	CollisionStandIn collision;
	Object & object = makeWalker(Vector(1.0f, 0.0f, 1.0f));
	SetMotionPathEvent::fire(object, MotionPath{Vector2d(1.0f, 3.0f)}, Vector2d(1.0f, 9.0f));
	SetCollisionEvent::fire(object, makeCollision());
	collision.clear = false;
	collision.corrected = Vector2d(1.5f, 1.0f);
	// Walker position is (1, 0, 1). A push of 4 fading over 0.1 seconds averages 3.5, so the
	// planned move is 0.35 in x.
	AddExternalVelocityEvent::fire(object, Vector(4.0f, 0.0f, 0.0f), Vector());
	object.alter(0.1f);

	// The move from (1, 1) by 0.35 is corrected; the path cannot be rejoined from there.
	ASSERT_EQ(collision.questions.size(), 2u);
	EXPECT_EQ(collision.questions[0].from, Vector2d(1.0f, 1.0f));
	EXPECT_NEAR(collision.questions[0].to.x, 1.35f, 1.0e-5f);
	// The radius asked with is the template's collision radius.
	EXPECT_EQ(collision.questions[0].radius, 0.5f);
	EXPECT_EQ(collision.questions[1].from, Vector2d(1.5f, 1.0f));
	EXPECT_EQ(collision.questions[1].to, Vector2d(1.0f, 3.0f));
	EXPECT_EQ(object.getPosition_w(), Vector(1.5f, 0.0f, 1.0f));
	// The way from (1.5, 1) to (1, 3) is blocked, so the old position (1, 1) is put ahead of the
	// path's point for the walker to walk back through.
	EXPECT_EQ(motionOf(object).getMotionPath(), (MotionPath{Vector2d(1.0f, 1.0f), Vector2d(1.0f, 3.0f)}));

	// A clear way keeps the path as it is.
	collision.clear = true;
	object.alter(0.1f);
	EXPECT_EQ(motionOf(object).getMotionPath().size(), 2u);
}

TEST_F(MotionTest, aPathThatCannotBeEnteredIsEnteredAtItsFirstPointAndNoCollisionMeansNoJump)
{
	CollisionStandIn collision;
	Object & object = makeWalker(Vector(1.0f, 0.0f, 1.0f));
	MotionPath const path{Vector2d(3.0f, 4.0f), Vector2d(5.0f, 6.0f)};
	SetMotionPathEvent::fire(object, path, Vector2d());
	// Without a collision the walker does not move when a path is set, and no question is asked.
	EXPECT_EQ(object.getPosition_w(), Vector(1.0f, 0.0f, 1.0f));
	EXPECT_TRUE(collision.questions.empty());

	SetCollisionEvent::fire(object, makeCollision());
	SetMotionPathEvent::fire(object, path, Vector2d());
	// With a clear way, entering the path asks a question and leaves the walker where it stands.
	EXPECT_EQ(object.getPosition_w(), Vector(1.0f, 0.0f, 1.0f));
	collision.clear = false;
	SetMotionPathEvent::fire(object, path, Vector2d());
	// When the way is blocked, the walker is put on the path's first point, (3, 4).
	EXPECT_EQ(object.getPosition_w(), Vector(3.0f, 0.0f, 4.0f));
	ASSERT_EQ(collision.questions.size(), 2u);
	// questions[0] came from the clear call. questions[1] is the blocked way from the walker to
	// the first point.
	EXPECT_EQ(collision.questions[1].from, Vector2d(1.0f, 1.0f));
	EXPECT_EQ(collision.questions[1].to, Vector2d(3.0f, 4.0f));
	EXPECT_EQ(collision.questions[1].radius, 0.5f);

	// Collision taken away again: no question, no jump.
	SetCollisionEvent::fire(object, std::shared_ptr<Collision>());
	SetMotionPathEvent::fire(object, MotionPath{Vector2d(9.0f, 9.0f)}, Vector2d());
	EXPECT_EQ(object.getPosition_w(), Vector(3.0f, 0.0f, 4.0f));
	EXPECT_EQ(collision.questions.size(), 2u);
}

// ======================================================================

TEST_F(MotionTest, aChargeRunsAtItsOwnSpeedOverPushesAndEndsAtItsDestination)
{
	Object & object = makeWalker();
	// The charge runs at speed 7 to (0, 10).
	StartChargeEvent::fire(object, MotionPath{Vector2d(0.0f, 10.0f)}, Vector2d(0.0f, 20.0f), 7.0f);
	AddExternalVelocityEvent::fire(object, Vector(5.0f, 0.0f, 0.0f), Vector());
	object.alter(0.5f);
	// The push along x is held back while charging, so x stays 0 and z = 7 × 0.5.
	EXPECT_EQ(object.getPosition_w().x, 0.0f);
	EXPECT_NEAR(object.getPosition_w().z, 3.5f, 1.0e-5f);
	EXPECT_TRUE(IsChargingQuery::ask(object));
	EXPECT_EQ(GetSpeedQuery::ask(object, -1.0f), 7.0f);
	// The movement velocity is forward in the object's own space. The linear velocity is given in
	// world space. Both read (0, 0, 7) because the walker faces +z.
	EXPECT_EQ(ObjectLinearVelocityObjectPrerequisite::getMovementVelocityQuery().ask(object, Vector()), Vector(0.0f, 0.0f, 7.0f));
	EXPECT_EQ(GetLinearVelocityQuery::ask(object), Vector(0.0f, 0.0f, 7.0f));

	// Arrived on the second frame; the third finds nothing to do and ends the charge.
	object.alter(1.0f);
	// A full second at 7 would reach 10.5, but the walker stops on the destination.
	EXPECT_NEAR(object.getPosition_w().z, 10.0f, 1.0e-5f);
	EXPECT_TRUE(IsChargingQuery::ask(object));
	object.alter(0.1f);
	EXPECT_FALSE(IsChargingQuery::ask(object));
	EXPECT_EQ(GetSpeedQuery::ask(object, -1.0f), 2.0f);
	// The push that waited moves the object now.
	object.alter(0.1f);
	// 1.6 seconds have gone by since the push, and a fade of ten a second would have used up 5 in
	// half a second. So an x above 0 shows the push was held, not faded, during the charge.
	EXPECT_GT(object.getPosition_w().x, 0.0f);
}

TEST_F(MotionTest, aChargeWithAnEmptyPathEndsWhereTheObjectStands)
{
	Object & object = makeWalker(Vector(2.0f, 0.0f, 2.0f));
	// An empty path gives the charge nothing to run, so it ends at the next alter.
	StartChargeEvent::fire(object, MotionPath(), Vector2d(2.0f, 9.0f), 7.0f);
	EXPECT_TRUE(IsChargingQuery::ask(object));
	object.alter(0.1f);
	EXPECT_FALSE(IsChargingQuery::ask(object));
	EXPECT_EQ(object.getPosition_w(), Vector(2.0f, 0.0f, 2.0f));
	// The destination falls back to the walker's own position. The (−1, −1) default is not used.
	EXPECT_EQ(GetDestinationQuery::ask(object, Vector2d(-1.0f, -1.0f)), Vector2d(2.0f, 2.0f));
}

TEST_F(MotionTest, theQueriesAnswerForAMovingAndAStandingObject)
{
	// Facing +x, walking to (5, 0) at speed 2.
	Object & moving = makeWalker(Vector(), cs_quarterTurn);
	SetMotionPathEvent::fire(moving, MotionPath{Vector2d(5.0f, 0.0f)}, Vector2d(10.0f, 0.0f));
	moving.alter(0.5f);
	Object & standing = makeWalker(Vector(3.0f, 0.0f, -4.0f), cs_quarterTurn);
	standing.alter(0.5f);

	// The quantities are printed as rounded text so that the expected answers can be written as
	// short strings.
	auto const text = [](Vector const & v) {
		std::ostringstream out;
		// Rounded to thousandths, without a negative zero.
		auto const round = [](float const value) { return std::round(value * 1000.0f) / 1000.0f + 0.0f; };
		out << round(v.x) << " " << round(v.y) << " " << round(v.z);
		return out.str();
	};
	struct Answer
	{
		char const * query;
		std::function<std::string(Object &)> ask;
		std::string moving;
		std::string standing;
	};
	Answer const answers[] = {
		{"GetDestinationQuery", [](Object & o) { Vector2d const d = GetDestinationQuery::ask(o, Vector2d(-9.0f, -9.0f)); return std::to_string(d.x) + " " + std::to_string(d.y); },
			"5.000000 0.000000", "3.000000 -4.000000"},
		{"GetLinearVelocityQuery", [&](Object & o) { return text(GetLinearVelocityQuery::ask(o, Vector(9.0f, 9.0f, 9.0f))); }, "2 0 0", "0 0 0"},
		{"GetMovementVelocityQuery", [&](Object & o) { return text(ObjectLinearVelocityObjectPrerequisite::getMovementVelocityQuery().ask(o, Vector(9.0f, 9.0f, 9.0f))); }, "0 0 2", "0 0 0"},
		{"GetSpeedQuery", [](Object & o) { return std::to_string(GetSpeedQuery::ask(o, -1.0f)); }, "2.000000", "2.000000"},
		{"IsChargingQuery", [](Object & o) { return std::to_string(IsChargingQuery::ask(o)); }, "0", "0"},
		{"GetCollisionRadiusQuery", [](Object & o) { return std::to_string(GetCollisionRadiusQuery::query(o, -1.0f)); }, "0.500000", "0.500000"},
	};
	for (Answer const & answer : answers)
	{
		EXPECT_EQ(answer.ask(moving), answer.moving) << answer.query << " moving";
		EXPECT_EQ(answer.ask(standing), answer.standing) << answer.query << " standing";
	}
}

TEST_F(MotionTest, theMultipliersScaleSpeedAndTurnRateAndTravelInTheBaselines)
{
	Object & object = makeWalker();
	MotionProperty const & motion = motionOf(object);
	// The baselines are the speed multiplier, then the turn rate multiplier, each as an f32.
	EXPECT_EQ(ObjectBaselines::pack(object), WireBuilder().f32(1.0f).f32(1.0f).bytes());
	SetSpeedMultiplierEvent::fire(object, 1.5f);
	SetTurnRateMultiplierEvent::fire(object, 2.0f);
	EXPECT_EQ(motion.getSpeed(), 3.0f);
	// The turn rate is the template's quarter turn times the multiplier of 2.
	EXPECT_FLOAT_EQ(motion.getTurnRate(), 2.0f * cs_quarterTurn);
	EXPECT_EQ(ObjectBaselines::pack(object), WireBuilder().f32(1.5f).f32(2.0f).bytes());

	// A complete block makes unpack return false. Both values are taken as sent, including a
	// negative turn rate multiplier.
	EXPECT_FALSE(ObjectBaselines::unpack(object, WireBuilder().f32(0.25f).f32(-3.0f).bytes()));
	EXPECT_EQ(motion.getSpeedMultiplier(), 0.25f);
	EXPECT_EQ(motion.getTurnRateMultiplier(), -3.0f);
	// The speed query gives 2 × 0.25 = 0.5.
	EXPECT_EQ(GetSpeedQuery::ask(object, -1.0f), 0.5f);
}

TEST_F(MotionTest, aBaselineBlockShorterThanItsFieldsKeepsTheMultipliersWithOneWarning)
{
	Object & object = makeWalker();
	MotionProperty const & motion = motionOf(object);
	SetSpeedMultiplierEvent::fire(object, 1.5f);
	SetTurnRateMultiplierEvent::fire(object, 2.0f);
	// Each cut leaves out a field or part of one: none of them may read as zero.
	std::string const whole = WireBuilder().f32(0.25f).f32(-3.0f).bytes();
	// The cuts are 0 bytes, half of the first field, the first field alone, and all but the last
	// byte. Each returns true, warns once and changes neither multiplier, so the block is applied
	// whole or not at all.
	for (size_t const length : {size_t(0), size_t(2), size_t(4), whole.size() - 1})
	{
		SCOPED_TRACE(length);
		// The errors are cleared for each cut, so the count of 1 is for that cut alone.
		m_errors.clear();
		EXPECT_TRUE(ObjectBaselines::unpack(object, whole.substr(0, length)));
		EXPECT_EQ(motion.getSpeedMultiplier(), 1.5f);
		EXPECT_EQ(motion.getTurnRateMultiplier(), 2.0f);
		EXPECT_EQ(m_errors.warnings().size(), 1u);
	}
}

// ======================================================================

TEST_F(MotionTest, theOverrideHooksWalkToTheTransformStandOnItAndEndForACharge)
{
	std::shared_ptr<MotionPropertyTemplate const> const motionTemplate = fetchMotionTemplate();
	HookedMotionProperty * hooks = nullptr;
	Object & object = makeObject(Vector(), 0.0f, [&](Object & owner) {
		// The raw pointer stays valid because the object keeps the property in the shared_ptr made
		// here.
		hooks = new HookedMotionProperty(owner, motionTemplate);
		return std::shared_ptr<Property>(hooks);
	});
	Transform target(Vector(0.0f, 0.0f, 3.0f));
	target.yaw_l(cs_quarterTurn);

	// Mode 1 at twice the speed: a unit each half second, facing the point ahead of the target.
	hooks->overrideMode = 1;
	hooks->overrideTransform = target;
	hooks->overrideSpeedFactor = 2.0f;
	// The speed query gives the template's 2 times the override factor of 2.
	EXPECT_EQ(GetSpeedQuery::ask(object, -1.0f), 4.0f);
	object.alter(0.25f);
	// Speed 4 for 0.25 seconds moves one unit toward the target at (0, 3).
	EXPECT_NEAR(object.getPosition_w().z, 1.0f, 1.0e-5f);
	// The target faces +x, so the point one unit ahead of it is (1, 3). atan2(1, 3) is its bearing
	// from the origin, and that turn fits within the quarter turn a second allowed.
	EXPECT_NEAR(headingOf(object), std::atan2(1.0f, 3.0f), 1.0e-5f);
	EXPECT_TRUE(motionOf(object).isMoving());
	// Orders from outside are ignored while the override is set.
	SetMotionPathEvent::fire(object, MotionPath{Vector2d(9.0f, 9.0f)}, Vector2d());
	EXPECT_TRUE(hooks->pathsSet.empty());
	// The override put the target's position on the path. The outside path was not passed to the
	// hook.
	EXPECT_EQ(motionOf(object).getMotionPath().back(), Vector2d(0.0f, 3.0f));
	object.alter(0.25f);
	EXPECT_TRUE(hooks->endedOverrides.empty());
	// Within a step of the target: it stands on the target's transform and the override ends.
	object.alter(0.25f);
	// The walker was at z = 2, within one step of z = 3. It takes the target's position and facing
	// exactly, and endOverride reports true.
	EXPECT_EQ(object.getTransform_o2p().getPosition(), target.getPosition());
	EXPECT_EQ(object.getTransform_o2p().getAxisK(), target.getAxisK());
	EXPECT_EQ(hooks->endedOverrides, std::vector<bool>{true});

	// Any other mode stands on the transform at once.
	hooks->overrideMode = 2;
	hooks->overrideTransform = Transform(Vector(7.0f, 1.0f, 7.0f));
	object.alter(0.25f);
	// Mode 2 moves the walker straight onto the transform, y of 1 included. It does not call
	// endOverride.
	EXPECT_EQ(object.getPosition_w(), Vector(7.0f, 1.0f, 7.0f));
	EXPECT_EQ(hooks->endedOverrides.size(), 1u);

	// A charge ends the override, and its path, refused by the override, is not taken.
	StartChargeEvent::fire(object, MotionPath{Vector2d(9.0f, 9.0f)}, Vector2d(), 6.0f);
	EXPECT_TRUE(hooks->pathsSet.empty());
	EXPECT_TRUE(IsChargingQuery::ask(object));
	object.alter(0.25f);
	// The charge makes endOverride report false. That call resets the mode, which the next path
	// relies on.
	EXPECT_EQ(hooks->endedOverrides, (std::vector<bool>{true, false}));

	// Without an override a path is handed to the hook first.
	SetMotionPathEvent::fire(object, MotionPath{Vector2d(1.0f, 1.0f), Vector2d(2.0f, 2.0f)}, Vector2d());
	// With the mode back at 0, the path's size of 2 reaches onMotionPathSet.
	EXPECT_EQ(hooks->pathsSet, std::vector<size_t>{2});
}

TEST_F(MotionTest, anOverrideEndsWhenTheObjectMayNotMoveOrTurn)
{
	std::shared_ptr<MotionPropertyTemplate const> const motionTemplate = fetchMotionTemplate();
	for (char const * const modifier : {"nomove", "norotate"})
	{
		HookedMotionProperty * hooks = nullptr;
		Object & object = makeObject(Vector(), 0.0f, [&](Object & owner) {
			hooks = new HookedMotionProperty(owner, motionTemplate);
			return std::shared_ptr<Property>(hooks);
		});
		Modifiers modifiers(object);
		modifiers.set({modifier});
		hooks->overrideMode = 2;
		hooks->overrideTransform = Transform(Vector(5.0f, 0.0f, 5.0f));
		// The walker may not move or may not turn, so it cannot take the transform. The override
		// ends with false, and the walker stays at the origin.
		object.alter(0.25f);
		EXPECT_EQ(hooks->endedOverrides, std::vector<bool>{false}) << modifier;
		EXPECT_EQ(object.getPosition_w(), Vector()) << modifier;
	}
}

// ======================================================================

// Velocities, facing points, path points and multipliers come from the zone server.
TEST_F(MotionTest, anOrderCarryingAValueThatIsNotFiniteChangesNothingAndWarnsOnce)
{
	float const nan = std::numeric_limits<float>::quiet_NaN();
	float const infinity = std::numeric_limits<float>::infinity();
	struct Order
	{
		char const * event;
		std::function<void(Object & object)> fire;
	};
	Order const orders[] = {
		{"AddExternalVelocityEvent", [&](Object & o) { AddExternalVelocityEvent::fire(o, Vector(nan, 0.0f, 1.0f), Vector()); }},
		{"AddExternalVelocityEvent", [&](Object & o) { AddExternalVelocityEvent::fire(o, Vector(1.0f, 0.0f, 1.0f), Vector(0.0f, infinity, 0.0f)); }},
		{"SetExternalVelocityEvent", [&](Object & o) { SetExternalVelocityEvent::fire(o, Vector(0.0f, 0.0f, -infinity)); }},
		{"FreezeEvent", [&](Object & o) { FreezeEvent::fire(o, Vector2d(nan, 1.0f), Vector2d()); }},
		{"FreezeEvent", [&](Object & o) { FreezeEvent::fire(o, Vector2d(1.0f, 1.0f), Vector2d(0.0f, nan)); }},
		{"SetMotionPathEvent", [&](Object & o) { SetMotionPathEvent::fire(o, MotionPath{Vector2d(1.0f, 1.0f), Vector2d(infinity, 2.0f)}, Vector2d()); }},
		{"SetMotionPathEvent", [&](Object & o) { SetMotionPathEvent::fire(o, MotionPath{Vector2d(1.0f, 1.0f)}, Vector2d(nan, nan)); }},
		{"SetSpeedMultiplierEvent", [&](Object & o) { SetSpeedMultiplierEvent::fire(o, nan); }},
		{"SetTurnRateMultiplierEvent", [&](Object & o) { SetTurnRateMultiplierEvent::fire(o, -infinity); }},
		{"StartChargeEvent", [&](Object & o) { StartChargeEvent::fire(o, MotionPath{Vector2d(1.0f, 1.0f)}, Vector2d(), infinity); }},
		{"StartChargeEvent", [&](Object & o) { StartChargeEvent::fire(o, MotionPath{Vector2d(nan, 1.0f)}, Vector2d(), 5.0f); }},
		{"UnpackBaselinesEvent", [&](Object & o) { ObjectBaselines::unpack(o, WireBuilder().f32(2.0f).f32(nan).bytes()); }},
	};
	for (Order const & order : orders)
	{
		// A new walker is made for each order, so one order's result cannot carry into the next.
		Object & object = makeWalker(Vector(1.0f, 0.0f, 2.0f));
		MotionProperty const & motion = motionOf(object);
		size_t const warnings = m_errors.warnings().size();
		order.fire(object);
		ASSERT_EQ(m_errors.warnings().size(), warnings + 1) << order.event;
		// The one new warning must name the event that carried the value.
		EXPECT_NE(m_errors.warnings().back().find(order.event), std::string::npos) << m_errors.warnings().back();
		// The path still holds only the walker's own position, (1, 2): the rejected order has not
		// changed it.
		EXPECT_EQ(motion.getMotionPath(), MotionPath{Vector2d(1.0f, 2.0f)}) << order.event;
		EXPECT_EQ(motion.getExternalVelocity(), Vector::zero) << order.event;
		EXPECT_EQ(motion.getSpeedMultiplier(), 1.0f) << order.event;
		EXPECT_EQ(motion.getTurnRateMultiplier(), 1.0f) << order.event;
		EXPECT_FALSE(motion.isCharging()) << order.event;
		object.alter(0.5f);
		// An alter after the rejected order leaves the walker exactly where it was, so nothing
		// from the order was kept.
		EXPECT_EQ(object.getPosition_w(), Vector(1.0f, 0.0f, 2.0f)) << order.event;
	}
}
