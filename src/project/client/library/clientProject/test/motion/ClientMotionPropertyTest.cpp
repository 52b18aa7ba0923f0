// The client motion property in the session: the zone server's "MoveTo" walks a walker to a
// hardpoint of a target (or to the message's transform), plays the arrival effects, holds on
// the destination and lands, as one table of cases with the server's values that are not
// numbers among them; an idle walker faces its ability target within its primary range; the
// server's debug motion is kept, and drawn while the switch is on.
#include "../game/InitializedSessionFixture.h"

#include "shared/motion/ClientMotionProperty.h"
#include "shared/motion/ClientMotionPropertyTemplate.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"

#include "shared/ability/GetAbilityTargetQuery.h"
#include "shared/collision/Collision.h"
#include "shared/collision/CollisionEvents.h"
#include "shared/collision/CollisionResolution.h"
#include "shared/motion/MotionPropertyTemplate.h"
#include "shared/player/PlayerEvents.h"

#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/core/Crc.h"
#include "shared/core/Os.h"
#include "shared/graphics/DebugRenderer.h"

#include "clientTestSupport/TestZoneServer.h"
#include "testSupport/CollisionFiles.h"
#include "testSupport/RecordingDebugRenderer.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace SessionTestKitNamespace;

namespace ClientMotionPropertyTestNamespace
{
	float const cms_notANumber = std::numeric_limits<float>::quiet_NaN();
	float const cms_infinity = std::numeric_limits<float>::infinity();
	// A quarter of a second: the walker's speed of 4 takes it one unit a frame.
	float const cms_frameSeconds = 0.25f;

	std::string groundText(float const x, float const z)
	{
		char buffer[64];
		snprintf(buffer, sizeof(buffer), "(%g %g)", static_cast<double>(x), static_cast<double>(z));
		return buffer;
	}

	std::string groundText(Vector2d const & point)
	{
		return groundText(point.x, point.y);
	}

	std::string groundText(Vector const & position)
	{
		return groundText(position.x, position.z);
	}

	// FORM "OBJT" > FORM "0003" > FORM "HDPT" > FORM "HPMP" > FORM "0002" > CHUNK "DATA" {int32
	// count, per hardpoint int8 type, string name, position and the axes i, j, k}: the seat, three
	// units to the target's right, turned a quarter to face the target's right (+x). The target
	// stands at (-3 4), so the seat is four units straight ahead of the walker at the origin.
	std::string seatTemplateFile()
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003").form("HDPT").form("HPMP").form("0002").chunk("DATA").i32(1);
		tree.i8(0).str("hp_seat");
		for (float const value : {3.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f})
			tree.f32(value);
		tree.end().end().end().end().end().end();
		return tree.toIff();
	}

	// What the walker and its target hear, with the frame it came in.
	class Listener
	{
	public:
		Listener(Object & walker, Object & target, int const & frame) :
			m_walker(walker),
			m_target(target),
			m_frame(frame)
		{
			PlayClientEffectEventEvent::get().subscribe(m_walker, this, &Listener::onWalkerEffect);
			PlayClientEffectEventEvent::get().subscribe(m_target, this, &Listener::onTargetEffect);
			SetMotionPathEvent::get().subscribe(m_walker, this, &Listener::onPath);
			ClientMoveToEvent::get().subscribe(m_walker, this, &Listener::onMoveTo);
		}

		~Listener()
		{
			PlayClientEffectEventEvent::get().unsubscribe(m_walker, this, &Listener::onWalkerEffect);
			PlayClientEffectEventEvent::get().unsubscribe(m_target, this, &Listener::onTargetEffect);
			SetMotionPathEvent::get().unsubscribe(m_walker, this, &Listener::onPath);
			ClientMoveToEvent::get().unsubscribe(m_walker, this, &Listener::onMoveTo);
		}

		Listener(Listener const &) = delete;
		Listener & operator=(Listener const &) = delete;

		std::vector<std::string> heard;
		int moveTos = 0;

	private:
		std::string prefix() const
		{
			return "frame " + std::to_string(m_frame) + ": ";
		}

		std::string contextText(std::shared_ptr<Object> const & context) const
		{
			if (!context)
				return "none";
			return context.get() == &m_walker ? "walker" : context.get() == &m_target ? "target" : "another";
		}

		void onWalkerEffect(std::shared_ptr<Object> const & context, uint32 const id)
		{
			heard.push_back(prefix() + "walker effect " + std::to_string(id) + " on " + contextText(context));
		}

		void onTargetEffect(std::shared_ptr<Object> const & context, uint32 const id)
		{
			heard.push_back(prefix() + "target effect " + std::to_string(id) + " on " + contextText(context));
		}

		// With where the walker stands as it comes.
		void onPath(MotionPath const & path, Vector2d const & facingPoint)
		{
			std::string points;
			for (Vector2d const & point : path)
				points += groundText(point);
			heard.push_back(prefix() + "path [" + points + "] facing " + groundText(facingPoint) + " at " + groundText(m_walker.getPosition_w()));
		}

		void onMoveTo(int32, CrcString const &, Transform const &, float, int32, int32, float)
		{
			++moveTos;
		}

		Object & m_walker;
		Object & m_target;
		int const & m_frame;
	};

	// "nomove" on the walker while the flag is set.
	class NoMove
	{
	public:
		explicit NoMove(Object & object) : m_object(object) { HasAnimationStateModifierQuery::get().subscribe(m_object, this, &NoMove::answer); }
		~NoMove() { HasAnimationStateModifierQuery::get().unsubscribe(m_object, this, &NoMove::answer); }
		NoMove(NoMove const &) = delete;
		NoMove & operator=(NoMove const &) = delete;

		bool on = false;

	private:
		bool answer(uint32 const modifierId) { return on && modifierId == Crc::calculate("nomove"); }

		Object & m_object;
	};

	// The ability target and the primary range the walker's own properties would answer.
	class AbilityAnswers
	{
	public:
		explicit AbilityAnswers(Object & object) : m_object(object)
		{
			GetAbilityTargetQuery::get().subscribe(m_object, this, &AbilityAnswers::answerTarget);
			GetPrimaryAbilityRangeQuery::get().subscribe(m_object, this, &AbilityAnswers::answerRange);
		}

		~AbilityAnswers()
		{
			GetAbilityTargetQuery::get().unsubscribe(m_object, this, &AbilityAnswers::answerTarget);
			GetPrimaryAbilityRangeQuery::get().unsubscribe(m_object, this, &AbilityAnswers::answerRange);
		}

		AbilityAnswers(AbilityAnswers const &) = delete;
		AbilityAnswers & operator=(AbilityAnswers const &) = delete;

		uint32 target = 0;
		float range = 0.0f;

	private:
		uint32 answerTarget() { return target; }
		float answerRange() { return range; }

		Object & m_object;
	};

	class ClientMotionPropertyTest : public InitializedSessionFixture
	{
	public:
		void SetUp() override
		{
			// Speed 4, half a turn a second, radius 0.5.
			DataFileBuilder motion;
			motion.form("CMOT").chunk("0001").f32(4.0f).f32(180.0f).f32(0.5f).end().end();
			m_data.writeFile("property/motion/walker.mpc", motion.toIff());
			m_data.writeFile("object/walker.obt", objectTemplateFile({"property/motion/walker.mpc"}));
			m_data.writeFile("object/seat.obt", seatTemplateFile());
			InitializedSessionFixture::SetUp();
			MotionPropertyTemplate::install();
			ClientMotionPropertyTemplate::install();
			Collision::install();
			TestDynamicData & model = makeModel();
			model.initialize(makeGameData());
			connect();
		}

		// A walker at the origin facing +z and the target, under new ids.
		void makePair()
		{
			m_walkerId += 2;
			serverCreates(m_walkerId, "object/walker.obt", Vector(), WireBuilder().f32(1.0f).f32(1.0f).bytes());
			serverCreates(m_walkerId + 1, "object/seat.obt", Vector(-3.0f, 0.0f, 4.0f), std::string());
			m_walker = m_model->getObjectById(m_walkerId);
			m_target = m_model->getObjectById(m_walkerId + 1);
			ASSERT_TRUE(m_walker && m_target);
			m_motion = dynamic_cast<ClientMotionProperty *>(m_walker->getProperty(MotionProperty::getClassPropertyId()).get());
			ASSERT_NE(m_motion, nullptr);
			m_frame = 0;
		}

		void sendMoveTo(Listener & listener, uint32 const targetId, char const * const hardpoint, Vector const & destination, float const speed, float const holdSeconds)
		{
			int const before = listener.moveTos;
			ZoneFrame const frame = ZoneFrames::moveTo(m_walkerId, targetId, hardpoint, destination.x, destination.y, destination.z, 3, speed, 7, 8, holdSeconds);
			serverSends(frame.wireName, frame.payload, [&] { return listener.moveTos == before + 1; });
		}

		void frame()
		{
			++m_frame;
			Os::incrementFrameNumber();
			m_model->alterWorld(cms_frameSeconds);
		}

		uint32 m_walkerId = 28;
		std::shared_ptr<Object> m_walker;
		std::shared_ptr<Object> m_target;
		ClientMotionProperty * m_motion = nullptr;
		int m_frame = 0;
	};
}

using namespace ClientMotionPropertyTestNamespace;

TEST_F(ClientMotionPropertyTest, theServersMoveToWalksHoldsLandsOrEndsAsEachCaseWants)
{
	// The seat is four units ahead, a unit a frame, facing +x; effects 7 (the walker's) and 8
	// (the target's). A row may prepare the pair, and act before and after each frame.
	typedef std::function<void(ClientMotionPropertyTest &, Listener &, NoMove &, int frame)> Step;
	struct Case
	{
		char const * name;
		bool withTarget;
		char const * hardpoint;
		Vector destination;
		float speed;
		float holdSeconds;
		int frames;
		std::vector<std::string> heard;
		// Empty: anywhere finite.
		std::string standsAt;
		int32 modeAtEnd;
		std::function<void(ClientMotionPropertyTest &)> prepare = nullptr;
		Step before = nullptr;
		Step after = nullptr;
	};
	float const nan = cms_notANumber;
	std::vector<std::string> const arrivedInFrame4 = {"frame 4: walker effect 7 on target", "frame 4: target effect 8 on walker"};

	// A block around the seat: the seat at (0 4) is inside it, the target at (-3 4) outside.
	std::shared_ptr<Collision> const wall = Collision::load(*CollisionFiles::open(CollisionFiles::File({CollisionFiles::makeBlock(-1.0f, 3.0f, 1.0f, 5.0f)})));
	Vector2d corrected;
	ASSERT_FALSE(CollisionResolution::resolvePosition(*wall, Vector2d(-3.0f, 4.0f), Vector2d(0.0f, 4.0f), corrected, 0.5f));
	ASSERT_LT(corrected.x, -1.0f);
	std::string const landing = groundText(corrected);

	// The target walks on half a unit before each frame of the hold; the walker rides its seat.
	Step const targetWalksOn = [](ClientMotionPropertyTest & test, Listener &, NoMove &, int const frame) {
		if (frame > 4)
			test.m_target->move_p(Vector(0.0f, 0.0f, 0.5f));
	};
	Step const ridesTheSeat = [](ClientMotionPropertyTest & test, Listener &, NoMove &, int const frame) {
		if (frame <= 4 || frame >= 12)
			return;
		EXPECT_EQ(groundText(test.m_walker->getPosition_w()), groundText(test.m_target->getPosition_w().x + 3.0f, test.m_target->getPosition_w().z)) << "frame " << frame;
		EXPECT_NEAR(test.m_walker->getObjectFrameK_w().x, 1.0f, 1e-6f) << "frame " << frame;
		EXPECT_EQ(test.m_motion->getOverrideMode(), 2) << "frame " << frame;
	};
	auto inFrame2 = [](std::function<void(ClientMotionPropertyTest &, Listener &, NoMove &)> const & act) -> Step {
		return [act](ClientMotionPropertyTest & test, Listener & listener, NoMove & noMove, int const frame) {
			if (frame == 2)
				act(test, listener, noMove);
		};
	};

	std::vector<Case> const cases = {
		{"hold 0 with a target: both arrival effects, over in the arrival frame, no path", true, "hp_seat", Vector(), 1.0f, 0.0f, 5, arrivedInFrame4, "(0 4)", 0},
		{"a speed factor of 2 walks two units a frame", true, "hp_seat", Vector(), 2.0f, 0.0f, 3,
			{"frame 2: walker effect 7 on target", "frame 2: target effect 8 on walker"}, "(0 4)", 0},
		{"without a target the message's transform, as no world object has the hardpoint", false, "hp_world", Vector(0.0f, 0.0f, 3.0f), 1.0f, 0.0f, 4,
			{"frame 3: walker effect 7 on none"}, "(0 3)", 0},
		// Landed where the last frame of the hold put it, facing a unit along the seat's +x;
		// it stays there rather than walking back to where the seat was at its arrival.
		{"hold 2 s: it rides the moving seat, then one path of one point facing the seat's way", true, "hp_seat", Vector(), 1.0f, 2.0f, 20,
			{"frame 4: walker effect 7 on target", "frame 4: target effect 8 on walker", "frame 12: path [(0 7.5)] facing (1 7.5) at (0 7.5)"}, "(0 7.5)", 0,
			nullptr, targetWalksOn, ridesTheSeat},
		{"a seat inside a wall: it lands where the wall stops the target's way to it, before the path", true, "hp_seat", Vector(), 1.0f, 0.5f, 7,
			{"frame 4: walker effect 7 on target", "frame 4: target effect 8 on walker", "frame 6: path [" + landing + "] facing " + groundText(corrected.x + 1.0f, corrected.y) + " at " + landing},
			landing, 0, [&wall](ClientMotionPropertyTest & test) { SetCollisionEvent::fire(*test.m_walker, wall); }},
		// Ended during the walk, without effects.
		{"a \"MoveTo\" without a hardpoint name ends the walk", true, "hp_seat", Vector(), 1.0f, 2.0f, 3, {}, "", 0, nullptr,
			inFrame2([](ClientMotionPropertyTest & test, Listener & listener, NoMove &) { test.sendMoveTo(listener, test.m_walkerId + 1, "", Vector(9.0f, 0.0f, 9.0f), 1.0f, 0.0f); })},
		{"\"nomove\" ends the walk where it is", true, "hp_seat", Vector(), 1.0f, 2.0f, 3, {}, "(0 1)", 0, nullptr,
			inFrame2([](ClientMotionPropertyTest &, Listener &, NoMove & noMove) { noMove.on = true; })},
		// The mends: the server's values that are not numbers.
		{"a speed factor that is not a number walks at factor 1", true, "hp_seat", Vector(), nan, 0.0f, 5, arrivedInFrame4, "(0 4)", 0},
		{"a speed factor of 0 walks at factor 1", true, "hp_seat", Vector(), 0.0f, 0.0f, 5, arrivedInFrame4, "(0 4)", 0},
		{"an infinite speed factor walks at factor 1", true, "hp_seat", Vector(), cms_infinity, 0.0f, 5, arrivedInFrame4, "(0 4)", 0},
		{"an infinite hold counts as 0", true, "hp_seat", Vector(), 1.0f, cms_infinity, 5, arrivedInFrame4, "(0 4)", 0},
		{"a hold that is not a number counts as 0", true, "hp_seat", Vector(), 1.0f, nan, 5, arrivedInFrame4, "(0 4)", 0},
		{"a destination that is not finite only ends a move-to", false, "hp_world", Vector(nan, 0.0f, 2.0f), 1.0f, 0.0f, 3, {}, "(0 0)", 0},
		{"a destination that is not finite ends the walk", true, "hp_seat", Vector(), 1.0f, 2.0f, 3, {}, "", 0, nullptr,
			inFrame2([nan](ClientMotionPropertyTest & test, Listener & listener, NoMove &) { test.sendMoveTo(listener, 0, "hp_world", Vector(0.0f, nan, 0.0f), 1.0f, 0.0f); })},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.name);
		makePair();
		if (row.prepare)
			row.prepare(*this);
		Listener listener(*m_walker, *m_target, m_frame);
		NoMove noMove(*m_walker);
		sendMoveTo(listener, row.withTarget ? m_walkerId + 1 : 0, row.hardpoint, row.destination, row.speed, row.holdSeconds);
		for (int i = 1; i <= row.frames; ++i)
		{
			if (row.before)
				row.before(*this, listener, noMove, i);
			frame();
			if (row.after)
				row.after(*this, listener, noMove, i);
		}
		EXPECT_EQ(listener.heard, row.heard);
		EXPECT_EQ(m_motion->getOverrideMode(), row.modeAtEnd);
		Vector const position = m_walker->getPosition_w();
		EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z)) << groundText(position);
		if (!row.standsAt.empty())
			EXPECT_EQ(groundText(position), row.standsAt);
	}
}

TEST_F(ClientMotionPropertyTest, anIdleWalkerFacesItsAbilityTargetOnlyWithinItsPrimaryRange)
{
	makePair();
	AbilityAnswers answers(*m_walker);
	struct Case
	{
		char const * name;
		uint32 target;
		float range;
		Vector targetAt;
		bool faced;
	};
	uint32 const targetId = m_walkerId + 1;
	std::vector<Case> const cases = {
		{"no ability target", 0, 2.0f, Vector(1.0f, 0.0f, 1.0f), false},
		{"an ability target nobody knows", 777, 2.0f, Vector(1.0f, 0.0f, 1.0f), false},
		{"exactly range squared plus 1 away", targetId, 2.0f, Vector(1.0f, 0.0f, 2.0f), false},
		{"slightly closer", targetId, 2.0f, Vector(1.0f, 0.0f, 1.999f), true},
		{"well inside", targetId, 2.0f, Vector(0.0f, 0.0f, 1.0f), true},
		{"a primary range of 0, however near", targetId, 0.0f, Vector(0.0f, 0.0f, 0.5f), false},
		{"a primary range that is not a number", targetId, cms_notANumber, Vector(0.0f, 0.0f, 0.5f), false},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.name);
		answers.target = row.target;
		answers.range = row.range;
		m_target->setPosition_p(row.targetAt);
		Vector facing;
		EXPECT_EQ(m_motion->getFacingTarget(facing), row.faced);
		if (row.faced)
			EXPECT_EQ(groundText(facing), groundText(row.targetAt));
	}

	// Faced in the world too: the idle walker turns to a target on its right.
	answers.target = targetId;
	answers.range = 3.0f;
	m_target->setPosition_p(Vector(2.0f, 0.0f, 0.0f));
	for (int i = 0; i < 4; ++i)
		frame();
	EXPECT_NEAR(m_walker->getObjectFrameK_w().x, 1.0f, 1e-5f);
	EXPECT_EQ(groundText(m_walker->getPosition_w()), "(0 0)");
}

TEST_F(ClientMotionPropertyTest, theServersDebugMotionIsKeptAndDrawnOnlyWhileTheSwitchIsOn)
{
	makePair();
	std::shared_ptr<RecordingDebugRenderer> const debug = std::make_shared<RecordingDebugRenderer>();
	DebugRenderer::install(debug);
	ZoneFrame const message = ZoneFrames::debugMotion(m_walkerId, 1.0f, 2.0f, 3.0f, 3, {{5.0f, 6.0f}, {7.0f, 8.0f}});
	serverSends(message.wireName, message.payload, [&] { return m_motion->getServerDebugPath().size() == 2; });
	EXPECT_EQ(groundText(m_motion->getServerDebugTransform().getPosition()), "(1 3)");

	// Off by default.
	frame();
	EXPECT_TRUE(debug->calls.empty());
	ClientMotionProperty::setDebugDrawing(true);
	frame();
	ClientMotionProperty::setDebugDrawing(false);
	frame();
	DebugRenderer::install(nullptr);
	// The server's frame, the object's smaller one, then each point of the path at height 0
	// with its index.
	ASSERT_EQ(debug->calls.size(), 6u);
	EXPECT_EQ(debug->calls[0], "frame ffffffff 1 (1 2 3) 1.000000");
	EXPECT_EQ(debug->calls[1], "frame ffffffff 1 (0 0 0) 0.500000");
	EXPECT_EQ(debug->calls[2].substr(0, 5) + debug->calls[2].substr(16), "line (1 2 3) (5 0 6) 0.000000");
	EXPECT_EQ(debug->calls[3].substr(0, 5) + debug->calls[3].substr(16), "text (5 0 6) 0 100");
	EXPECT_EQ(debug->calls[4].substr(0, 5) + debug->calls[4].substr(16), "line (5 0 6) (7 0 8) 0.000000");
	EXPECT_EQ(debug->calls[5].substr(0, 5) + debug->calls[5].substr(16), "text (7 0 8) 1 100");
}
