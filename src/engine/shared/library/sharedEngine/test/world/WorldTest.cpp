/*
 * Checks World's per-list alter passes and the AlterScheduler a world may use instead. Each
 * ScriptedObject appends an "id:elapsed" line to a shared log whenever it is altered. WorldFixture
 * owns the log, the world and two notifications for lists 0 and 1. Objects join a list by carrying
 * a notification and calling addToWorld, and the fixture's destructor empties every list before
 * the world goes. Each test drives World::alter with chosen elapsed times, then compares the log,
 * list sizes and scheduler counts with what each pass should have done. The last test checks the
 * warning DebugTransformObjectNotification gives for a far-off position.
 */
#include "../object/ObjectTestKit.h"

#include "shared/core/Exception.h"
#include "shared/world/AlterScheduler.h"
#include "shared/world/DebugTransformObjectNotification.h"
#include "shared/world/ObjectList.h"
#include "shared/world/World.h"
#include "shared/world/WorldObjectNotification.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace ObjectTestKitNamespace;

namespace WorldTestNamespace
{
	// An object whose alter answers from a script, logs the elapsed time it was given and may
	// run something while it alters.
	class ScriptedObject : public Object
	{
	public:
		// The network id starts every log line, so tests tell objects apart by it.
		ScriptedObject(int32 const id, Log & log) : m_log(log) { setNetworkId(id); }

		// Object::alter runs before the line is logged, and onAlter runs after it. For example, id
		// 2 altered with 0.25 logs "2:0.250". The returned answer is what the world or scheduler
		// then acts on.
		float alter(float elapsedSeconds) override
		{
			Object::alter(elapsedSeconds);
			char text[64];
			// snprintf cuts the text at the buffer size rather than write past it.
			snprintf(text, sizeof(text), "%d:%.3f", static_cast<int>(getNetworkId()), elapsedSeconds);
			m_log.push_back(text);
			if (onAlter)
				onAlter();
			// In these tests an answer of -1 takes the object out, FLT_MAX means no further
			// scheduled alter, and other values are seconds until the next alter.
			return answer;
		}

		float answer = FLT_MAX;
		// Tests use this to add or remove objects in the middle of a pass.
		std::function<void()> onAlter;

	private:
		// A reference into the fixture's log, so the object must not be altered after that fixture
		// is gone.
		Log & m_log;
	};

	// A world and one notification per list, as the owners of worlds set them up.
	struct WorldFixture
	{
		// removeObjectsFromWorld decides whether a world answer of -1 takes an object out, and
		// useAlterScheduler switches the lists to scheduled alters. The notifications are built
		// after the world, for list indexes 0 and 1.
		WorldFixture(bool removeObjectsFromWorld, bool useAlterScheduler) :
			world("test", removeObjectsFromWorld, useAlterScheduler),
			list0(&world, 0),
			list1(&world, 1)
		{
		}

		// Worlds that keep their objects in the world leave that to the owner.
		~WorldFixture()
		{
			// Each step takes the front object, so a list is done only when it is empty. Objects
			// still in the world leave through their notification; any that are not are dropped
			// from the list directly.
			for (int listIndex = 0; listIndex < 2; ++listIndex)
				while (world.getNumberOfObjects(listIndex) > 0)
				{
					std::shared_ptr<Object> const object = world.getObject(0, listIndex);
					if (object->isInWorld())
						object->removeFromWorld();
					else
						world.removeObject(object, listIndex);
				}
			// Clears the remaining lists so the world holds no objects when it is destroyed after
			// this body, which would otherwise warn.
			world.removeAllObjects();
		}

		// The notification must belong to this fixture's world.
		std::shared_ptr<ScriptedObject> add(int32 const id, WorldObjectNotification & notification, float answer = FLT_MAX)
		{
			std::shared_ptr<ScriptedObject> const object(new ScriptedObject(id, log));
			object->answer = answer;
			// It is added before addToWorld, so entering the world is what puts the object on the
			// notification's list.
			object->addNotification(&notification, false);
			object->addToWorld();
			return object;
		}

		// Declared before the world, so it is destroyed after the world and every object logging
		// into it.
		Log log;
		World world;
		WorldObjectNotification list0;
		WorldObjectNotification list1;
	};
}

using namespace WorldTestNamespace;

// A world has no lists until something is added. Count and list lookups on a missing list answer 0
// or null, while getObject and removeObject on one are fatal. alter on all lists (-1) or on a
// missing one (3) does nothing.
TEST(World, listsAppearOnFirstUseAndAnEmptyWorldAltersNothing)
{
	ScopedThrowingErrorHandler errors;
	World world("empty", true, false);
	world.alter(-1, 0.1f);
	world.alter(3, 0.1f);
	EXPECT_EQ(world.getNumberOfObjectLists(), 0);
	EXPECT_EQ(world.getNumberOfObjects(0), 0);
	EXPECT_EQ(world.getObjectList(0), nullptr);
	EXPECT_FATAL(world.getObject(0, 2), "list 2 does not exist");
	EXPECT_FATAL(world.removeObject(makeObject(1), 5), "list 5 does not exist");
}

// Adding through list1 first still creates both lists. getObject(1, 1) is the second object in
// list 1, c.
TEST(World, objectsEnterAndLeaveTheirListsThroughTheirNotification)
{
	WorldFixture fixture(true, false);
	std::shared_ptr<ScriptedObject> const a = fixture.add(1, fixture.list1);
	std::shared_ptr<ScriptedObject> const b = fixture.add(2, fixture.list0);
	std::shared_ptr<ScriptedObject> const c = fixture.add(3, fixture.list1);
	EXPECT_EQ(fixture.world.getNumberOfObjectLists(), 2);
	EXPECT_EQ(fixture.world.getNumberOfObjects(1), 2);
	EXPECT_EQ(fixture.world.getObject(1, 1), c);
	EXPECT_EQ(fixture.world.getObjectCount(), 3);

	// Every list, lowest index first, each in insertion order.
	fixture.world.alter(-1, 0.25f);
	// alter(-1) walks list 0 and then list 1: b alone, then a and c in the order they were added.
	EXPECT_EQ(fixture.log, (Log{"2:0.250", "1:0.250", "3:0.250"}));

	// Leaving the world also drops a from list 1 and from the total count.
	a->removeFromWorld();
	EXPECT_EQ(fixture.world.getNumberOfObjects(1), 1);
	EXPECT_EQ(fixture.world.getObjectCount(), 2);
	fixture.log.clear();
	// alter(1, ...) touches list 1 only, so b in list 0 is not logged.
	fixture.world.alter(1, 0.5f);
	EXPECT_EQ(fixture.log, (Log{"3:0.500"}));
}

// Only the parent sits in list 0, even though the child carries the same notification. The child's
// line comes first because it is written inside the parent's Object::alter, before the parent
// logs.
TEST(World, childObjectsAreAlteredByTheirParentsNotByAList)
{
	WorldFixture fixture(true, false);
	std::shared_ptr<ScriptedObject> const parent(new ScriptedObject(1, fixture.log));
	std::shared_ptr<ScriptedObject> const child(new ScriptedObject(2, fixture.log));
	parent->addNotification(&fixture.list0, false);
	child->addNotification(&fixture.list0, false);
	parent->addChildObject(child, CrcString::empty);
	parent->addToWorld();
	EXPECT_TRUE(child->isInWorld());
	EXPECT_EQ(fixture.world.getNumberOfObjects(0), 1);
	fixture.world.alter(0, 0.1f);
	EXPECT_EQ(fixture.log, (Log{"2:0.100", "1:0.100"}));
}

// Runs once with a world that removes objects and once with one that keeps them. An answer of -1
// takes quitter out only in the first; stayer's 0 keeps it in both.
TEST(World, minusOneTakesAnObjectOutOnlyWhenTheWorldRemovesObjects)
{
	for (bool const removing : {true, false})
	{
		WorldFixture fixture(removing, false);
		std::shared_ptr<ScriptedObject> const quitter = fixture.add(1, fixture.list0, -1.0f);
		std::shared_ptr<ScriptedObject> const stayer = fixture.add(2, fixture.list0, 0.0f);
		fixture.world.alter(-1, 0.1f);
		EXPECT_EQ(quitter->isInWorld(), !removing);
		EXPECT_EQ(fixture.world.getNumberOfObjects(0), removing ? 1 : 2);
		EXPECT_TRUE(stayer->isInWorld());
		EXPECT_EQ(fixture.log, (Log{"1:0.100", "2:0.100"})) << "removal waits until the pass is over";
	}
}

// late carries the notification but enters the world only inside spawner's alter. The list grows
// to 2 during the first pass, yet only spawner is logged; the second pass alters both, spawner
// first.
TEST(World, objectsAddedDuringAPassAreAlteredInTheNextOne)
{
	WorldFixture fixture(true, false);
	std::shared_ptr<ScriptedObject> const late(new ScriptedObject(9, fixture.log));
	late->addNotification(&fixture.list0, false);
	std::shared_ptr<ScriptedObject> const spawner = fixture.add(1, fixture.list0);
	// The check makes late enter only once, so later passes do not add it again.
	spawner->onAlter = [&late] {
		if (!late->isInWorld())
			late->addToWorld();
	};

	fixture.world.alter(-1, 0.1f);
	EXPECT_EQ(fixture.log, (Log{"1:0.100"}));
	EXPECT_EQ(fixture.world.getNumberOfObjects(0), 2);
	fixture.world.alter(-1, 0.1f);
	EXPECT_EQ(fixture.log, (Log{"1:0.100", "1:0.100", "9:0.100"}));
}

// first takes second out during its own alter, so second is never altered in that pass and the
// list keeps only first.
TEST(World, objectsRemovedDuringAPassAreAlteredNoMore)
{
	WorldFixture fixture(true, false);
	std::shared_ptr<ScriptedObject> const first = fixture.add(1, fixture.list0);
	std::shared_ptr<ScriptedObject> const second = fixture.add(2, fixture.list0);
	first->onAlter = [&second] { second->removeFromWorld(); };
	fixture.world.alter(-1, 0.1f);
	EXPECT_EQ(fixture.log, (Log{"1:0.100"}));
	EXPECT_EQ(fixture.world.getNumberOfObjects(0), 1);
}

// The pass walks the list itself: objects leaving before, at and after its place leave every
// other object altered exactly once, and one whose only owner was the list lives through its
// alter.
TEST(World, objectsLeavingDuringAPassLeaveEveryOtherOneAlteredOnce)
{
	// Objects 1 to 5 are added. During object 2's alter, object 1 (already altered) and object 2
	// itself leave; during object 4's alter, object 5 (not yet reached) leaves.
	WorldFixture fixture(true, false);
	std::shared_ptr<ScriptedObject> objects[5];
	for (int i = 0; i < 5; ++i)
		objects[i] = fixture.add(i + 1, fixture.list0);
	// A weak reference only, so after the reset below the world is object 2's only owner.
	std::weak_ptr<ScriptedObject> const second = objects[1];
	bool secondAliveAfterLeaving = false;
	objects[1]->onAlter = [&objects, &second, &secondAliveAfterLeaving] {
		objects[0]->removeFromWorld();
		second.lock()->removeFromWorld();
		// Read right after leaving: the world must still hold object 2 while its own alter runs.
		secondAliveAfterLeaving = !second.expired();
	};
	objects[3]->onAlter = [&objects] { objects[4]->removeFromWorld(); };
	objects[1].reset();

	fixture.world.alter(-1, 0.1f);
	EXPECT_EQ(fixture.log, (Log{"1:0.100", "2:0.100", "3:0.100", "4:0.100"}));
	EXPECT_TRUE(secondAliveAfterLeaving) << "held until the pass is over";
	EXPECT_TRUE(second.expired()) << "and let go then";
	// Objects 3 and 4 remain in their first order. getObject takes the index within the list
	// first, then the list.
	ASSERT_EQ(fixture.world.getNumberOfObjects(0), 2);
	EXPECT_EQ(fixture.world.getObject(0, 0), objects[2]);
	EXPECT_EQ(fixture.world.getObject(1, 0), objects[3]);

	fixture.log.clear();
	// Object 5 has already left, so clearing the callback stops a second removeFromWorld on it.
	objects[3]->onAlter = nullptr;
	fixture.world.alter(-1, 0.1f);
	EXPECT_EQ(fixture.log, (Log{"3:0.100", "4:0.100"}));
}

// removeAllObjects takes every object out of the world and drops the lists themselves, with no
// warnings.
TEST(World, removingAllObjectsTakesThemOutAndLeavesNoLists)
{
	ScopedThrowingErrorHandler errors;
	WorldFixture fixture(true, false);
	std::shared_ptr<ScriptedObject> const a = fixture.add(1, fixture.list0);
	std::shared_ptr<ScriptedObject> const b = fixture.add(2, fixture.list1);
	fixture.world.removeAllObjects();
	EXPECT_FALSE(a->isInWorld());
	EXPECT_FALSE(b->isInWorld());
	EXPECT_EQ(fixture.world.getNumberOfObjectLists(), 0);
	EXPECT_EQ(fixture.world.getObjectCount(), 0);
	EXPECT_TRUE(errors.warnings().empty());
}

// A world that keeps objects in the world is added to directly and destroyed while holding one. It
// warns with its name, and the object stays in the world, so the test takes it out by hand.
TEST(World, aWorldLeftWithObjectsWarnsAndWorldsThatKeepObjectsLeaveThemIn)
{
	ScopedThrowingErrorHandler errors;
	std::shared_ptr<Object> const object = makeObject(1);
	object->addToWorld();
	{
		World world("graphics", false, false);
		world.addObject(object, 0);
	}
	EXPECT_TRUE(errors.hasWarningContaining("World::remove: world [graphics] still has Objects"));
	EXPECT_TRUE(object->isInWorld());
	object->removeFromWorld();
}

// ======================================================================

TEST(AlterScheduler, anObjectSleepsForTheTimeItsAlterAnswers)
{
	// Under a scheduler an object is altered only once its due time has passed, and its answer
	// sets the next due time.
	WorldFixture fixture(false, true);
	std::shared_ptr<ScriptedObject> const sleeper = fixture.add(1, fixture.list0, 0.5f);
	std::shared_ptr<ScriptedObject> const never = fixture.add(2, fixture.list0, FLT_MAX);
	// The scheduler belongs to list 0 and exists once that list does.
	AlterScheduler & scheduler = *fixture.world.getObjectList(0)->getAlterScheduler();

	// Scheduled at 0 on entry: the first pass whose clock passes 0 alters both.
	fixture.world.alter(-1, 0.0004f);
	EXPECT_TRUE(fixture.log.empty()) << "under half a millisecond the clock stays";
	fixture.world.alter(-1, 0.1f);
	// The clock is now at 0.1 s. The sleeper is due at 0.6 s, and never, having answered FLT_MAX,
	// is left unscheduled.
	EXPECT_EQ(fixture.log, (Log{"1:0.100", "2:0.100"}));
	EXPECT_FALSE(scheduler.isScheduled(never.get()));

	// The sleeper asked for 0.5 s: nothing until its time has passed, then the time since its own last alter.
	fixture.log.clear();
	// Four 0.1 s passes bring the clock to 0.5 s and a fifth to 0.6 s, exactly the sleeper's due
	// time. Another 0.05 s passes it, and the sleeper logs 0.55 s, the sum since its last alter.
	for (int i = 0; i < 4; ++i)
		fixture.world.alter(-1, 0.1f);
	EXPECT_TRUE(fixture.log.empty());
	fixture.world.alter(-1, 0.1f);
	EXPECT_TRUE(fixture.log.empty()) << "due exactly now is not yet before now";
	fixture.world.alter(-1, 0.05f);
	EXPECT_EQ(fixture.log, (Log{"1:0.550"}));

	// FLT_MAX means never, until the object is scheduled again.
	fixture.log.clear();
	// Still answering 0.5 s, the sleeper is due at every 100 s pass and logs the full 100 s each
	// time, while never stays silent.
	for (int i = 0; i < 10; ++i)
		fixture.world.alter(-1, 100.0f);
	EXPECT_EQ(fixture.log, (Log{"1:100.000", "1:100.000", "1:100.000", "1:100.000", "1:100.000", "1:100.000", "1:100.000", "1:100.000", "1:100.000", "1:100.000"}));
	fixture.log.clear();
	// A delay of 0 makes never due at the next pass that moves the clock.
	scheduler.scheduleAlter(never, 0.0f);
	fixture.world.alter(-1, 0.001f);
	EXPECT_EQ(fixture.log, (Log{"2:0.001"})) << "a new entry counts from when it was scheduled";
	// An unscheduled object stays in its list.
	EXPECT_TRUE(fixture.world.getObjectList(0)->getNumberOfObjects() == 2);
}

// The first pass leaves a 10 s request at about 0.001 s.
TEST(AlterScheduler, anEarlierRequestStandsAndOutdatedOnesAreSkipped)
{
	WorldFixture fixture(false, true);
	std::shared_ptr<ScriptedObject> const object = fixture.add(1, fixture.list0, 10.0f);
	AlterScheduler & scheduler = *fixture.world.getObjectList(0)->getAlterScheduler();
	fixture.world.alter(-1, 0.001f);
	fixture.log.clear();

	// Expected heap count 2: the 20 s request, later than the pending 10 s one, is not added,
	// while the earlier 1 s one is.
	scheduler.scheduleAlter(object, 20.0f);
	scheduler.scheduleAlter(object, 1.0f);
	EXPECT_EQ(scheduler.getNumberOfHeapItems(), 2);
	object->answer = FLT_MAX;
	// The 1 s item fires with the 1.5 s since the last alter, and FLT_MAX schedules nothing new.
	fixture.world.alter(-1, 1.5f);
	EXPECT_EQ(fixture.log, (Log{"1:1.500"}));
	// The outdated 10 s request is dropped when it comes up, without an alter.
	fixture.world.alter(-1, 20.0f);
	EXPECT_EQ(fixture.log, (Log{"1:1.500"}));
	EXPECT_EQ(scheduler.getNumberOfHeapItems(), 0);

	// Unlike an alter answer, a negative delay passed directly is rejected with an exception.
	EXPECT_THROW(scheduler.scheduleAlter(object, -0.5f), Exception);
	EXPECT_FALSE(scheduler.isScheduled(object.get()));
}

// The fixture's world keeps objects, yet under the scheduler an answer of -1 still takes the
// object out.
TEST(AlterScheduler, minusOneTakesTheObjectOutWhateverTheWorldSays)
{
	WorldFixture fixture(false, true);
	std::shared_ptr<ScriptedObject> const quitter = fixture.add(1, fixture.list0, -1.0f);
	fixture.world.alter(-1, 0.1f);
	EXPECT_FALSE(quitter->isInWorld());
	EXPECT_EQ(fixture.world.getNumberOfObjects(0), 0);
}

// Both answer 0.5 s, but the leaver removes itself during its alter, leaving one scheduled object
// and one heap item. Six more passes reach 0.7 s: at 0.6 s the stayer is due exactly now and
// waits, and at 0.7 s it logs 0.6 s.
TEST(AlterScheduler, anObjectThatLeavesTheWorldDuringItsAlterIsNotScheduledAgain)
{
	WorldFixture fixture(false, true);
	std::shared_ptr<ScriptedObject> const leaver = fixture.add(1, fixture.list0, 0.5f);
	std::shared_ptr<ScriptedObject> const stayer = fixture.add(2, fixture.list0, 0.5f);
	AlterScheduler & scheduler = *fixture.world.getObjectList(0)->getAlterScheduler();
	// It asks to come back in half a second, but has taken itself off the scheduler by then.
	leaver->onAlter = [&leaver] { leaver->removeFromWorld(); };
	fixture.world.alter(-1, 0.1f);

	EXPECT_EQ(fixture.log, (Log{"1:0.100", "2:0.100"}));
	EXPECT_FALSE(leaver->isInWorld());
	EXPECT_FALSE(scheduler.isScheduled(leaver.get()));
	EXPECT_EQ(scheduler.getNumberOfScheduledObjects(), 1);
	EXPECT_EQ(scheduler.getNumberOfHeapItems(), 1);
	for (int i = 0; i < 6; ++i)
		fixture.world.alter(-1, 0.1f);
	EXPECT_EQ(fixture.log, (Log{"1:0.100", "2:0.100", "2:0.600"}));
}

// late enters during spawner's alter and is scheduled only after that pass, so it first runs in
// the second pass, after spawner.
TEST(AlterScheduler, objectsAddedDuringAPassAreScheduledAfterIt)
{
	WorldFixture fixture(false, true);
	std::shared_ptr<ScriptedObject> const late(new ScriptedObject(9, fixture.log));
	late->addNotification(&fixture.list0, false);
	std::shared_ptr<ScriptedObject> const spawner = fixture.add(1, fixture.list0, 0.0f);
	spawner->onAlter = [&late] {
		if (!late->isInWorld())
			late->addToWorld();
	};
	fixture.world.alter(-1, 0.1f);
	EXPECT_EQ(fixture.log, (Log{"1:0.100"}));
	fixture.world.alter(-1, 0.1f);
	EXPECT_EQ(fixture.log, (Log{"1:0.100", "1:0.100", "9:0.100"}));
}

// The object is due again at about 4,294,960 s and is altered by the second pass. Its next 10 s
// request would pass the clock's limit, so the clock rebases.
TEST(AlterScheduler, theClockRebasesBeforeItsThirtyTwoBitsRunOut)
{
	WorldFixture fixture(false, true);
	std::shared_ptr<ScriptedObject> const object = fixture.add(1, fixture.list0, 10.0f);
	AlterScheduler & scheduler = *fixture.world.getObjectList(0)->getAlterScheduler();

	// 4,294,960 s is just under 2^32 ms; the object then asks for 10 s more, past the limit.
	object->answer = 4294960.0f;
	fixture.world.alter(-1, 0.001f);
	object->answer = 10.0f;
	fixture.world.alter(-1, 4294960.5f);
	ASSERT_EQ(fixture.log.size(), 2u);
	EXPECT_LT(scheduler.getNow(), 1000u) << "rebased";

	// After rebasing, the object is still due 10 s after its last alter: 9 s and then 9.5 s fall
	// short, and 10.5 s passes it, logging the full 10.5 s.
	fixture.world.alter(-1, 9.0f);
	fixture.world.alter(-1, 0.5f);
	EXPECT_EQ(fixture.log.size(), 2u);
	fixture.world.alter(-1, 1.0f);
	ASSERT_EQ(fixture.log.size(), 3u);
	EXPECT_EQ(fixture.log.back(), "1:10.500");
}

// After the first pass alters all three, NaN and -0.5 make their objects due at the next pass. The
// 1e30 answer, beyond the clock, still leaves its object waiting past a further 1e6 s pass.
TEST(AlterScheduler, answersBeyondTheClockOrNotANumberStayWithinIt)
{
	WorldFixture fixture(false, true);
	std::shared_ptr<ScriptedObject> const far = fixture.add(1, fixture.list0, 1.0e30f);
	std::shared_ptr<ScriptedObject> const odd = fixture.add(2, fixture.list0, std::nanf(""));
	std::shared_ptr<ScriptedObject> const negative = fixture.add(3, fixture.list0, -0.5f);
	fixture.world.alter(-1, 0.1f);
	fixture.log.clear();
	// Reset so those two are altered once more and then left unscheduled.
	odd->answer = FLT_MAX;
	negative->answer = FLT_MAX;

	// Not a number and negative times count as "at the next opportunity"; the far one waits.
	fixture.world.alter(-1, 0.1f);
	std::sort(fixture.log.begin(), fixture.log.end());
	EXPECT_EQ(fixture.log, (Log{"2:0.100", "3:0.100"})) << "equal times come out in no set order";
	fixture.log.clear();
	fixture.world.alter(-1, 1.0e6f);
	EXPECT_TRUE(fixture.log.empty());
}

// ======================================================================

TEST(DebugTransformObjectNotification, warnsAboutFramesThatAreNotValid)
{
	// Position (1,2,3) gives no warning; (6000,0,0) gives one naming the object by id and showing
	// the old and new positions. The notification is a single shared instance, so the test takes
	// it off the object before the object leaves.
	ScopedThrowingErrorHandler errors;
	DebugTransformObjectNotification & check = DebugTransformObjectNotification::getInstance();
	std::shared_ptr<Object> const object = makeObject(5);
	object->addNotification(&check, false);
	object->addToWorld();
	object->setPosition_p(Vector(1.0f, 2.0f, 3.0f));
	EXPECT_TRUE(errors.warnings().empty());

	object->setPosition_p(Vector(6000.0f, 0.0f, 0.0f));
	ASSERT_EQ(errors.warnings().size(), 1u);
	EXPECT_NE(errors.warnings()[0].find("object '[id=5 ot=<null>"), std::string::npos) << errors.warnings()[0];
	EXPECT_NE(errors.warnings()[0].find("has a bad transform. oldTransform_p position = [1.000000 2.000000 3.000000]. transform_o2p position = [6000.000000 0.000000 0.000000]"), std::string::npos) << errors.warnings()[0];
	object->removeNotification(&check, false);
	object->removeFromWorld();
}
