/*
 * Covers how the session model handles motion and targeting. Zone-server motion and move-to
 * messages reach the right objects. The player's own motion is applied and reported only when
 * collision data and the motion timer allow it. The tests also cover picking along a ray,
 * collecting nearby targets, finding the nearest object of a template, the usable target, and the
 * debug drawing of target boxes. The helpers record what events deliver (PathLog, MoveToLog),
 * stand in for the targeting services (Targeting), or answer the dead query (DeadAnswer). Each
 * test unsubscribes them before they go out of scope.
 */
#include "SessionTopicsFixture.h"

#include "shared/core/DebugFlags.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/Transform.h"
#include "shared/message/MotionMessages.h"
#include "shared/window/targeting/TargetingAction.h"

#include "testSupport/RecordingDebugRenderer.h"

#include <set>

using namespace SessionTestKitNamespace;

namespace SessionMotionTestNamespace
{
	// Paths and velocities are pushed together, so index i of both vectors belongs to one event.
	struct PathLog
	{
		void onPath(MotionPath const & path, Vector2d const & velocity)
		{
			paths.push_back(path);
			velocities.push_back(velocity);
		}

		std::vector<MotionPath> paths;
		std::vector<Vector2d> velocities;
	};

	// Every "TARP" box spans -1 to 1; the camera looks along +z from where it stands; the
	// padding grows each box by the radius given.
	struct Targeting : TargetingServices::Implementation, TargetingAction
	{
		// Installs itself as the targeting services for its lifetime. The destructor uninstalls it
		// so no later call reaches a destroyed object.
		Targeting() { TargetingServices::install(this); }
		~Targeting() override { TargetingServices::install(nullptr); }

		bool getTargetBox(PropertyTemplate const &, Vector & minimum, Vector & maximum) override
		{
			minimum = Vector(-1.0f, -1.0f, -1.0f);
			maximum = Vector(1.0f, 1.0f, 1.0f);
			return true;
		}
		bool isUsableAbilityIdle(PropertyTemplate const &, Object &) override { return abilityIdle; }
		// Ignores the screen coordinates and returns a point one unit along +z. With the camera at
		// the identity transform, every pick ray therefore runs along +z from the origin.
		Vector reverseProject(Object const &, int32, int32) override { return Vector(0.0f, 0.0f, 1.0f); }
		// Records each padding the model asks about and grows every box by radius on each side. A
		// radius of 0.5 turns the −1..1 box into −1.5..1.5.
		float computeRadius(Object const &, Vector const &, float const screenUnits) override
		{
			paddings.push_back(screenUnits);
			return radius;
		}

		void onTargetTapped(std::shared_ptr<Object> const &, std::shared_ptr<Object> const &) override {}
		bool isTargetable(Object const *, Object const & candidate) const override { return refused.count(candidate.getNetworkId()) == 0; }
		bool isAttackable(Object const &, Object const &) const override { return true; }
		// Only objects with even network ids count as interactable.
		bool isInteractable(Object const &, Object const & candidate) const override { return candidate.getNetworkId() % 2 == 0; }
		bool handleTap(int32, int32, Vector2d &) override { return false; }

		bool abilityIdle = true;
		float radius = 0.0f;
		std::vector<float> paddings;
		std::set<int32> refused;
	};

	struct MoveToLog
	{
		// Writes every value into one line. k.z is the z of the forward axis, so a half turn shows
		// −1. The 160-character buffer truncates anything longer.
		void onMoveTo(int32 const value, CrcString const & name, Transform const & transform, float const valueA, int32 const valueB, int32 const valueC, float const valueD)
		{
			char text[160];
			snprintf(text, sizeof(text), "%d %s (%g %g %g) k.z=%g %g %d %d %g", value, name.getString(), transform.getPosition().x, transform.getPosition().y, transform.getPosition().z, transform.getAxisK().z, valueA, valueB, valueC, valueD);
			calls.push_back(text);
		}

		std::vector<std::string> calls;
	};

	struct DeadAnswer
	{
		// Any object subscribed to this answer reads as dead.
		bool answer() { return true; }
	};

	// Reduces objects to their network ids, in order, so found lists compare as plain vectors.
	std::vector<int32> ids(std::vector<std::shared_ptr<Object>> const & objects)
	{
		std::vector<int32> result;
		for (auto const & object : objects)
			result.push_back(object->getNetworkId());
		return result;
	}
}

using namespace SessionMotionTestNamespace;

// ======================================================================

TEST_F(SessionTopicsFixture, anotherObjectsPathIsAppliedAtOnceAndUnknownIdsAreDropped)
{
	makeSession();
	connect();
	std::shared_ptr<Object> const other = fireCreate(20, "object/mover.obt");
	PathLog log;
	SetMotionPathEvent::get().subscribe(*other, &log, &PathLog::onPath);
	// Object 20 receives two points, (1, 2) and (3, 4), and the half-float velocity 0x3C00 and
	// 0x4000, which is (1, 2).
	serverSends("MotionComplex", WireBuilder().u32(20).u16(2).f32(1.0f).f32(2.0f).f32(3.0f).f32(4.0f).u16(0x3C00).u16(0x4000).bytes(), [&] { return !log.paths.empty(); });
	ASSERT_EQ(log.paths.size(), 1u);
	EXPECT_EQ(log.paths[0].size(), 2u);
	EXPECT_EQ(log.paths[0][1].y, 4.0f);
	EXPECT_EQ(log.velocities[0].y, 2.0f);
	// Id 77 names no object, so the motion is dropped and no path is logged.
	ReceivedMotionEvent::get().fire(*m_session, 77u, MotionPath{Vector2d(1.0f, 1.0f)}, Vector2d(), true);
	EXPECT_EQ(log.paths.size(), 1u);
	// Nothing is echoed for another object.
	expectNothingSent();
	SetMotionPathEvent::get().unsubscribe(*other, &log, &PathLog::onPath);
}

TEST_F(SessionTopicsFixture, thePlayersMotionIsCheckedAppliedAndReportedOnlyWhenAllowed)
{
	TestDynamicData & model = makeSession();
	connect();
	// The resolve check uses the x and z of this position, which is why resolveCalls starts from
	// (3, 4).
	m_player->setPosition_p(Vector(3.0f, 0.0f, 4.0f));
	PathLog log;
	SetMotionPathEvent::get().subscribe(*m_player, &log, &PathLog::onPath);
	MotionPath const one{Vector2d(5.0f, 6.0f)};
	MotionPath const three{Vector2d(1.0f, 1.0f), Vector2d(2.0f, 2.0f), Vector2d(3.0f, 3.0f)};

	// Without collision data nothing is applied or reported, even an override.
	ReceivedMotionEvent::get().fire(*m_session, 9u, one, Vector2d(1.0f, 0.0f), true);
	EXPECT_TRUE(log.paths.empty());
	EXPECT_TRUE(m_account.resolveCalls.empty());

	model.setCollision(std::make_shared<Collision>());
	// The timer runs: only an override goes through, checked from the player's position.
	ReceivedMotionEvent::get().fire(*m_session, 9u, one, Vector2d(1.0f, 0.0f), false);
	EXPECT_TRUE(log.paths.empty());
	ReceivedMotionEvent::get().fire(*m_session, 9u, one, Vector2d(1.0f, 0.0f), true);
	ASSERT_EQ(log.paths.size(), 1u);
	ASSERT_EQ(m_account.resolveCalls.size(), 1u);
	EXPECT_EQ(m_account.resolveCalls[0].from.x, 3.0f);
	EXPECT_EQ(m_account.resolveCalls[0].from.y, 4.0f);
	EXPECT_EQ(m_account.resolveCalls[0].to.x, 5.0f);
	// The one-point path is reported as MotionSimple. The velocity (1, 0) goes out as the half
	// floats 0x3C00 and 0.
	WireFrame frame = nextFrame();
	EXPECT_EQ(frame.type, wireTypeId("MotionSimple"));
	EXPECT_EQ(frame.payload, WireBuilder().u32(9).f32(5.0f).f32(6.0f).u16(0x3C00).u16(0).bytes());

	// Once the timer has run out every motion is checked; three points are a complex motion.
	model.alterWorld(1000.0f);
	ReceivedMotionEvent::get().fire(*m_session, 9u, three, Vector2d(), false);
	ASSERT_EQ(log.paths.size(), 2u);
	frame = nextFrame();
	EXPECT_EQ(frame.type, wireTypeId("MotionComplex"));
	EXPECT_EQ(frame.payload, WireBuilder().u32(9).u16(3).f32(1.0f).f32(1.0f).f32(2.0f).f32(2.0f).f32(3.0f).f32(3.0f).u16(0).u16(0).bytes());

	// Refused by collision, or an empty path: nothing.
	m_account.reachable = false;
	ReceivedMotionEvent::get().fire(*m_session, 9u, one, Vector2d(), true);
	m_account.reachable = true;
	ReceivedMotionEvent::get().fire(*m_session, 9u, MotionPath(), Vector2d(), true);
	// Restarts the timer, so the non-override motion after it is dropped again.
	model.resetMotionTimer();
	ReceivedMotionEvent::get().fire(*m_session, 9u, one, Vector2d(), false);
	EXPECT_EQ(log.paths.size(), 2u);
	expectNothingSent();
	SetMotionPathEvent::get().unsubscribe(*m_player, &log, &PathLog::onPath);
}

TEST_F(SessionTopicsFixture, aMoveToReachesItsObjectWithEveryValueAndUnknownIdsFireNothing)
{
	makeSession();
	connect();
	std::shared_ptr<Object> const other = fireCreate(20, "object/mover.obt");
	MoveToLog log;
	MoveToLog playerLog;
	ClientMoveToEvent::get().subscribe(*other, &log, &MoveToLog::onMoveTo);
	ClientMoveToEvent::get().subscribe(*m_player, &playerLog, &MoveToLog::onMoveTo);

	// Half a turn about the vertical axis: the packed rotation drops y and keeps zeros.
	serverSends("MoveTo", WireBuilder().u32(20).u32(0xFFFFFFFEu).u16(4).raw("walk").f32(1.0f).f32(-2.0f).f32(3.0f).u32(1u)
		.f32(1.5f).u32(7u).u32(0xFFFFFFF7u).f32(-10.0f).bytes(), [&] { return !log.calls.empty(); });
	// 0xFFFFFFFE arrives as −2 and 0xFFFFFFF7 as −9. Position (1, −2, 3) and the other values pass
	// through unchanged.
	EXPECT_EQ(log.calls, (std::vector<std::string>{"-2 walk (1 -2 3) k.z=-1 1.5 7 -9 -10"}));

	// Id 77 is unknown, so neither the other object's log nor the player's log grows.
	ReceivedMoveToEvent::get().fire(*m_session, MoveToMessage(77, 1, CrcString("run"), Transform(), 0.0f, 0, 0, 0.0f));
	EXPECT_EQ(log.calls.size(), 1u);
	EXPECT_TRUE(playerLog.calls.empty());
	expectNothingSent();
	ClientMoveToEvent::get().unsubscribe(*other, &log, &MoveToLog::onMoveTo);
	ClientMoveToEvent::get().unsubscribe(*m_player, &playerLog, &MoveToLog::onMoveTo);
}

// ======================================================================

TEST_F(SessionTopicsFixture, pickingKeepsTheNearestGrownBoxAndSkipsIdZeroDeadAndRefusedObjects)
{
	// The TARP property gives these objects the fixed target box.
	writeTemplate("object/target.obt", {"TARP"});
	TestDynamicData & model = makeSession();
	// Puts the camera at the origin looking along +z.
	model.getCamera()->setTransform_o2p(Transform());
	Targeting targeting;
	auto place = [&](uint32 const id, Vector const & position) {
		std::shared_ptr<Object> const object = fireCreate(id, "object/target.obt");
		object->setPosition_p(position);
		return object;
	};
	place(30, Vector(0.0f, 0.0f, 10.0f));
	place(31, Vector(0.0f, 0.0f, 6.0f));
	// Id 0 is the nearest on the ray but is skipped. So are dead 32 at z 3 and refused 33 at z 4.
	// With radius 0, 31 at z 6 wins over 30 at z 10, and 34 beside the ray is missed.
	place(0, Vector(0.0f, 0.0f, 2.0f));
	std::shared_ptr<Object> const dead = place(32, Vector(0.0f, 0.0f, 3.0f));
	DeadAnswer deadAnswer;
	IsDeadQuery::get().subscribe(*dead, &deadAnswer, &DeadAnswer::answer);
	place(33, Vector(0.0f, 0.0f, 4.0f));
	targeting.refused.insert(33);
	// Beside the ray: met only once its box grows.
	place(34, Vector(2.5f, 0.0f, 5.0f));

	std::shared_ptr<Object> picked = model.pickObject(10, 20, targeting);
	ASSERT_TRUE(picked);
	EXPECT_EQ(picked->getNetworkId(), 31);
	ASSERT_FALSE(targeting.paddings.empty());
	// The padding asked for is the game data's target box padding of 12.5.
	EXPECT_EQ(targeting.paddings[0], 12.5f);

	// Each box now grows by 2 on each side. Object 34's box spans x −0.5 to 5.5 and z 2 to 8, so
	// the ray enters it at z 2, before 31's box at z 3.
	targeting.radius = 2.0f;
	picked = model.pickObject(10, 20, targeting);
	ASSERT_TRUE(picked);
	EXPECT_EQ(picked->getNetworkId(), 34);
	IsDeadQuery::get().unsubscribe(*dead, &deadAnswer, &DeadAnswer::answer);
}

TEST_F(SessionTopicsFixture, collectingStaysWithinTheDistanceAndTheNearestOfATemplateTakesTheFirstOnATie)
{
	TestDynamicData & model = makeSession();
	Targeting targeting;
	std::vector<std::shared_ptr<Object>> objects;
	for (uint32 const id : {20u, 21u, 22u, 23u})
		objects.push_back(fireCreate(id, "object/plain.obt"));
	objects[0]->setPosition_p(Vector(2.0f, 0.0f, 0.0f));
	objects[1]->setPosition_p(Vector(0.0f, 0.0f, -2.0f));
	objects[2]->setPosition_p(Vector(0.0f, 0.0f, 2.0f));
	objects[3]->setPosition_p(Vector(3.0f, 0.0f, 0.0f));
	DeadAnswer deadAnswer;
	IsDeadQuery::get().subscribe(*objects[2], &deadAnswer, &DeadAnswer::answer);

	std::vector<std::shared_ptr<Object>> found;
	// The player (9) and 20 and 21, each 2 away, are kept. Object 22 is dead, and 23 at 3 is left
	// out.
	model.collectTargetsA(targeting, found, 4.0f);
	// The player itself stands at the origin and counts as a candidate of the action.
	EXPECT_EQ(ids(found), (std::vector<int32>{9, 20, 21}));
	found.clear();
	// Only 20 remains: it is the one candidate with an even id that is also alive.
	model.collectTargetsB(targeting, found, 9.0f);
	EXPECT_EQ(ids(found), (std::vector<int32>{20}));

	// Objects 20, 21 and 22 are all 2 from the origin. The first one, 20, wins the tie.
	std::shared_ptr<Object> const nearest = model.findNearestObjectByTemplate(CrcString("object/plain.obt"), Vector());
	ASSERT_TRUE(nearest);
	EXPECT_EQ(nearest->getNetworkId(), 20);
	// From (3, 0, 0.5), object 23 is 0.5 away and is the nearest.
	EXPECT_EQ(model.findNearestObjectByTemplate(CrcString("object/plain.obt"), Vector(3.0f, 0.0f, 0.5f))->getNetworkId(), 23);
	EXPECT_FALSE(model.findNearestObjectByTemplate(CrcString("object/none.obt"), Vector()));
	IsDeadQuery::get().unsubscribe(*objects[2], &deadAnswer, &DeadAnswer::answer);
}

TEST_F(SessionTopicsFixture, theUsableTargetNeedsTheUsablePropertyAndAnIdleAbility)
{
	// The USAP property is what makes object 40 usable; 41 lacks it.
	writeTemplate("object/usable.obt", {"USAP"});
	TestDynamicData & model = makeSession();
	Targeting targeting;
	fireCreate(40, "object/usable.obt");
	fireCreate(41, "object/plain.obt");
	// The arguments are data 7, user 9 (the player) and object 40.
	SetUsableDataEvent::get().fire(*m_session, 7, 9u, 40u);
	EXPECT_TRUE(model.canUseTarget());
	EXPECT_EQ(model.getUsableObjectId(), 40u);
	EXPECT_EQ(model.getUsableData(), 7);
	targeting.abilityIdle = false;
	// With the ability busy, the query fails and also clears the stored object id and data to 0.
	EXPECT_FALSE(model.canUseTarget());
	EXPECT_EQ(model.getUsableObjectId(), 0u);
	EXPECT_EQ(model.getUsableData(), 0);
	targeting.abilityIdle = true;
	SetUsableDataEvent::get().fire(*m_session, 8, 9u, 41u);
	// Object 41's plain template has no usable property.
	EXPECT_FALSE(model.canUseTarget());
	// Another user's data is not the player's.
	SetUsableDataEvent::get().fire(*m_session, 9, 20u, 40u);
	EXPECT_EQ(model.getUsableObjectId(), 0u);
}

TEST_F(SessionTopicsFixture, theTargetBoxFlagDrawsEachBoxBeforeAndAfterGrowing)
{
	writeTemplate("object/target.obt", {"TARP"});
	DynamicData::install();
	TestDynamicData & model = makeSession();
	model.getCamera()->setTransform_o2p(Transform());
	Targeting targeting;
	targeting.radius = 0.5f;
	fireCreate(30, "object/target.obt")->setPosition_p(Vector(0.0f, 0.0f, 10.0f));
	std::shared_ptr<RecordingDebugRenderer> const renderer = std::make_shared<RecordingDebugRenderer>();
	DebugRenderer::install(renderer);

	// Off by default: nothing is drawn.
	ASSERT_TRUE(model.pickObject(0, 0, targeting));
	EXPECT_TRUE(renderer->calls.empty());

	// Keeps the last index whose name matches; it stays −1 when none does.
	int flag = -1;
	for (int i = 0; i < DebugFlags::getNumberOfFlags(); ++i)
		if (DebugFlags::getFlagName(i) == "ClientProject/DynamicData/renderTargetBox")
			flag = i;
	ASSERT_GE(flag, 0);
	DebugFlags::setFlagValue(flag, true);
	ASSERT_TRUE(model.pickObject(0, 0, targeting));
	DebugFlags::setFlagValue(flag, false);
	// The renderer is uninstalled before the check so nothing later draws into the recorder.
	DebugRenderer::install(std::shared_ptr<DebugRenderer::Implementation>());
	// Two boxes are drawn for object 30: the plain −1..1 box and then the box grown by 0.5 to
	// −1.5..1.5.
	EXPECT_EQ(renderer->calls, (std::vector<std::string>{
		"box ffffff00 1 (0 0 10) (-1 -1 -1) (1 1 1)",
		"box ff00ff00 1 (0 0 10) (-1.5 -1.5 -1.5) (1.5 1.5 1.5)"}));
}
