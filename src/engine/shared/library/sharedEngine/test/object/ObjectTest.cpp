/*
 * Exercises Object through its public calls: parent and child transforms, entering and leaving the
 * world, alter answers, properties, notifications, events, debug text, extents, hardpoints and
 * memory counting. Objects come from the test kit's makeObject, and appearances, properties and
 * notifications come from its recording helpers. Those helpers push text entries into a shared
 * Log, so each test can compare the exact order of calls. EventRecorder subscribes to the event
 * types on one object and writes into the same Log, which lets a test see where an event fires
 * relative to the notification calls. Most tests add the object to the world first and remove it
 * at the end, because much of what is checked only happens while the object is in the world.
 */
#include "ObjectTestKit.h"

#include "shared/appearance/HardpointMap.h"
#include "shared/core/Exception.h"
#include "shared/event/Event.h"
#include "shared/extent/Extent.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/PackedArgb.h"
#include "shared/memory/MemoryTracker.h"
#include "shared/object/ObjectTemplate.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace ObjectTestKitNamespace;

namespace ObjectTestNamespace
{
	// Each event type is built from its name string. EventRecorder logs the same names as
	// literals, and the expected logs below repeat them, so a rename must change all three places.
	EventType<Object &, Transform const &> const s_positionAndRotationChanged("ObjectPositionAndRotationChangedEvent");
	EventType<Object &, Transform const &> const s_positionChanged("ObjectPositionChangedEvent");
	EventType<Object &, Transform const &> const s_rotationChanged("ObjectRotationChangedEvent");
	EventType<Object &> const s_extentChanged("ObjectExtentChangedEvent");
	EventType<Object &, Object &> const s_childAdded("ChildObjectAddedEvent");
	EventType<Object &, Object &> const s_childRemoved("ChildObjectRemovedEvent");
	// Used by the extent test: an object that answers this query lends another object's appearance
	// to its own sphere and box lookups.
	QueryType<Object *> const s_activeWorldObject("GetActiveWorldObjectQuery");

	// Subscribes to the object events of one context and logs them with the ids involved.
	class EventRecorder
	{
	public:
		// Each handler is subscribed with the given object as its context. The tests subscribe on
		// the root and still see a child's changes, because the child's events fire with the root
		// as the context.
		EventRecorder(Object & owner, Log & log) : m_log(log)
		{
			s_positionAndRotationChanged.subscribe(owner, this, &EventRecorder::onPositionAndRotation);
			s_positionChanged.subscribe(owner, this, &EventRecorder::onPosition);
			s_rotationChanged.subscribe(owner, this, &EventRecorder::onRotation);
			s_extentChanged.subscribe(owner, this, &EventRecorder::onExtent);
			s_childAdded.subscribe(owner, this, &EventRecorder::onChildAdded);
			s_childRemoved.subscribe(owner, this, &EventRecorder::onChildRemoved);
		}

		void onPositionAndRotation(Object & object, Transform const & previous) { record("ObjectPositionAndRotationChangedEvent", object, previous); }
		void onPosition(Object & object, Transform const & previous) { record("ObjectPositionChangedEvent", object, previous); }
		void onRotation(Object & object, Transform const & previous) { record("ObjectRotationChangedEvent", object, previous); }
		void onExtent(Object & object) { m_log.push_back("ObjectExtentChangedEvent#" + std::to_string(object.getNetworkId())); }
		void onChildAdded(Object & parent, Object & child) { m_log.push_back("ChildObjectAddedEvent#" + std::to_string(parent.getNetworkId()) + "+" + std::to_string(child.getNetworkId())); }
		void onChildRemoved(Object & parent, Object & child) { m_log.push_back("ChildObjectRemovedEvent#" + std::to_string(parent.getNetworkId()) + "-" + std::to_string(child.getNetworkId())); }

	private:
		// The previous position is truncated to whole numbers, so (2.7, 2, 3) would print as
		// 2,2,3. The tests keep positions integral so the entries stay exact.
		void record(char const * name, Object & object, Transform const & previous)
		{
			Vector const & p = previous.getPosition();
			m_log.push_back(std::string(name) + "#" + std::to_string(object.getNetworkId()) + " was " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + "," + std::to_string(static_cast<int>(p.z)));
		}

		// Held by reference, so the Log must outlive the recorder.
		Log & m_log;
	};

	// A minimal Extent backed by an axis-aligned box. Its sphere is set from the box centre and
	// radius, so sphere and box lookups agree: the box (-1,0,-1)..(1,2,1) gives centre (0,1,0) and
	// radius sqrt(3).
	class BoxExtent final : public Extent
	{
	public:
		explicit BoxExtent(AxisAlignedBox const & box) : m_box(box) { setSphere(Sphere(box.getCentre(), box.getRadius())); }
		AxisAlignedBox getBoundingBox() const override { return m_box; }
		// Drawing and writing do nothing; the tests only read the bounds.
		void debugDraw(Transform const &, PackedArgb, bool) const override {}
		void write(DataFileWriteInterface &) const override {}

	private:
		AxisAlignedBox m_box;
	};

	// Answers the active-world-object query with a fixed pointer that it does not own.
	class StandIn
	{
	public:
		explicit StandIn(Object * object) : m_object(object) {}
		Object * answer() { return m_object; }

	private:
		Object * m_object;
	};

	// Each component is compared within 1e-5, so rotations built from a float pi still match exact
	// expected positions.
	void expectNear(Vector const & actual, Vector const & expected)
	{
		EXPECT_NEAR(actual.x, expected.x, 1e-5f);
		EXPECT_NEAR(actual.y, expected.y, 1e-5f);
		EXPECT_NEAR(actual.z, expected.z, 1e-5f);
	}
}

using namespace ObjectTestNamespace;

// ======================================================================

TEST(Object, freshObjectIsOutOfTheWorldWithItsOwnFrameAsWorldFrame)
{
	// The argument to makeObject becomes the network id, as the debug-text test shows.
	std::shared_ptr<Object> const object = makeObject(0);
	EXPECT_FALSE(object->isInWorld());
	EXPECT_FALSE(object->isChildObject());
	EXPECT_TRUE(object->isTransformDirty());
	object->setPosition_p(Vector(1.0f, 2.0f, 3.0f));
	// Without a parent, the parent frame is the world frame, so the position reads back unchanged.
	expectNear(object->getPosition_w(), Vector(1.0f, 2.0f, 3.0f));
	// A root never recomputes, so it stays marked.
	EXPECT_TRUE(object->isTransformDirty());
	// FLT_MAX is the answer when nothing contributes; it is the identity for AlterTime::minimum.
	EXPECT_FLOAT_EQ(object->alter(0.1f), FLT_MAX);
	EXPECT_EQ(object->getEventContext(), nullptr);
}

TEST(Object, grandchildFollowsItsGrandparentAndDetachingKeepsTheLocalFrameAsWorldFrame)
{
	std::shared_ptr<Object> const grandparent = makeObject(1);
	std::shared_ptr<Object> const parent = makeObject(2);
	std::shared_ptr<Object> const child = makeObject(3);
	parent->setPosition_p(Vector(0.0f, 10.0f, 0.0f));
	child->setPosition_p(Vector(0.0f, 0.0f, 1.0f));
	grandparent->addChildObject(parent, CrcString::empty);
	parent->addChildObject(child, CrcString::empty);

	// The world position adds the offsets: (0,10,0) from the parent plus (0,0,1) from the child.
	expectNear(child->getPosition_w(), Vector(0.0f, 10.0f, 1.0f));
	// Reading the world position recomputed the child's cached transform and cleared its dirty
	// mark.
	EXPECT_FALSE(child->isTransformDirty());

	// Moving the grandparent marks the whole subtree; one read brings the grandchild along.
	grandparent->move_p(Vector(100.0f, 0.0f, 0.0f));
	EXPECT_TRUE(parent->isTransformDirty());
	EXPECT_TRUE(child->isTransformDirty());
	expectNear(child->getPosition_w(), Vector(100.0f, 10.0f, 1.0f));

	// Turning the grandparent a quarter about its up axis swings the grandchild's forward offset onto x.
	grandparent->yaw_o(static_cast<float>(M_PI / 2.0));
	// A yaw of pi/2 turns the child's local +z offset of 1 into +x, so (100,10,1) becomes
	// (101,10,0).
	expectNear(child->getPosition_w(), Vector(101.0f, 10.0f, 0.0f));
	expectNear(child->getObjectFrameK_w(), Vector(1.0f, 0.0f, 0.0f));
	// Mapping the child's own world position back into its object frame gives the origin, which
	// shows that w2o inverts the recomputed world transform.
	expectNear(child->rotateTranslate_w2o(Vector(101.0f, 10.0f, 0.0f)), Vector::zero);

	// Detached, the grandchild's frame relative to its old parent is its world frame.
	parent->removeChildObject(child);
	EXPECT_FALSE(child->isChildObject());
	EXPECT_EQ(child->getParent(), nullptr);
	expectNear(child->getPosition_w(), Vector(0.0f, 0.0f, 1.0f));
	// The parent keeps its grandparent's translation and yaw. Its own (0,10,0) offset lies on the
	// yaw axis, so the yaw leaves it unchanged.
	expectNear(parent->getPosition_w(), Vector(100.0f, 10.0f, 0.0f));
}

TEST(Object, transformChangesOutOfTheWorldAreSilent)
{
	Log log;
	std::shared_ptr<Object> const object = makeObject(5);
	// With default flags, this notification would log any move it was told about.
	RecordingNotification notification("n", &log);
	object->addNotification(&notification, false);
	EventRecorder recorder(*object, log);

	object->setPosition_p(Vector(1.0f, 0.0f, 0.0f));
	object->yaw_o(1.0f);
	object->setTransform_o2p(Transform());
	// Neither notifications nor events fire while the object is out of the world.
	EXPECT_TRUE(log.empty());
	// The last call replaced the whole transform with identity, which undoes the earlier move and
	// yaw.
	expectNear(object->getPosition_p(), Vector::zero);
}

TEST(Object, transformChangesInTheWorldTellNotificationsInOrderThenFireOnTheRoot)
{
	Log log;
	std::shared_ptr<Object> const root = makeObject(1);
	std::shared_ptr<Object> const child = makeObject(2);
	root->addChildObject(child, CrcString::empty);
	RecordingNotification first("first", &log);
	RecordingNotification second("second", &log);
	child->addNotification(&first, false);
	child->addNotification(&second, false);
	// The child enters the world through its root; changes made before this point would be silent.
	root->addToWorld();
	EventRecorder recorder(*root, log);
	// Drops the addedToWorld entries that the notifications logged on entry.
	log.clear();

	child->setPosition_p(Vector(1.0f, 2.0f, 3.0f));
	child->move_p(Vector(1.0f, 0.0f, 0.0f));
	child->yaw_o(0.5f);
	child->pitch_o(0.5f);
	child->roll_o(0.5f);
	child->resetRotation_o2p();
	child->setTransform_o2p(Transform(Vector(7.0f, 0.0f, 0.0f)));

	// Each change tells both notifications in the order they were added, then fires one event
	// carrying the previous transform. The move takes 1,2,3 to 2,2,3, and the rotations leave the
	// position at 2,2,3. resetRotation counts as a rotation change, and setTransform counts as a
	// change of both position and rotation.
	Log const expected = {
		"first:positionChanged#2", "second:positionChanged#2", "ObjectPositionChangedEvent#2 was 0,0,0",
		"first:positionChanged#2", "second:positionChanged#2", "ObjectPositionChangedEvent#2 was 1,2,3",
		"first:rotationChanged#2", "second:rotationChanged#2", "ObjectRotationChangedEvent#2 was 2,2,3",
		"first:rotationChanged#2", "second:rotationChanged#2", "ObjectRotationChangedEvent#2 was 2,2,3",
		"first:rotationChanged#2", "second:rotationChanged#2", "ObjectRotationChangedEvent#2 was 2,2,3",
		"first:rotationChanged#2", "second:rotationChanged#2", "ObjectRotationChangedEvent#2 was 2,2,3",
		"first:positionAndRotationChanged#2", "second:positionAndRotationChanged#2", "ObjectPositionAndRotationChangedEvent#2 was 2,2,3",
	};
	EXPECT_EQ(log, expected);

	root->removeFromWorld();
}

// Whether a move calls the notifications is kept on the object: every addition and removal
// must keep it right, whatever the order.
TEST(Object, movesTellOnlyWhileANotificationListedHearsThem)
{
	Log log;
	std::shared_ptr<Object> const object = makeObject(4);
	// The last two false arguments make this notification not propagate and not hear moves. The
	// propagating test below passes true in the third place.
	RecordingNotification deaf("deaf", &log, false, false);
	RecordingNotification hearing("hearing", &log);
	RecordingNotification other("other", &log);
	object->addNotification(&deaf, false);
	object->addToWorld();
	EventRecorder recorder(*object, log);
	log.clear();

	// With only a deaf notification listed, the move fires the event but tells no notification.
	object->move_p(Vector(1.0f, 0.0f, 0.0f));
	EXPECT_EQ(log, (Log{"ObjectPositionChangedEvent#4 was 0,0,0"}));

	// A hearing one added after a deaf one: the whole list is told again, in order.
	object->addNotification(&hearing, false);
	object->addNotification(&other, false);
	log.clear();
	object->yaw_o(0.5f);
	// The deaf notification is told too: once any listed notification hears, every listed one is
	// called.
	EXPECT_EQ(log, (Log{"deaf:rotationChanged#4", "hearing:rotationChanged#4", "other:rotationChanged#4", "ObjectRotationChangedEvent#4 was 1,0,0"}));

	// Removing one hearing notification leaves the other heard.
	object->removeNotification(&hearing, false);
	log.clear();
	object->setTransform_o2p(Transform(Vector(2.0f, 0.0f, 0.0f)));
	// other still hears, so the list is still told, deaf included.
	EXPECT_EQ(log, (Log{"deaf:positionAndRotationChanged#4", "other:positionAndRotationChanged#4", "ObjectPositionAndRotationChangedEvent#4 was 1,0,0"}));

	// Removing the last one silences the list; adding one back is heard again.
	object->removeNotification(&other, false);
	log.clear();
	// Nothing listed hears now, so this move only fires its event, with previous position 2,0,0.
	object->move_p(Vector(1.0f, 0.0f, 0.0f));
	// Adding a notification while in the world tells it addedToWorld at once.
	object->addNotification(&hearing, false);
	object->move_p(Vector(1.0f, 0.0f, 0.0f));
	EXPECT_EQ(log, (Log{"ObjectPositionChangedEvent#4 was 2,0,0", "hearing:addedToWorld#4", "deaf:positionChanged#4", "hearing:positionChanged#4", "ObjectPositionChangedEvent#4 was 3,0,0"}));

	object->removeFromWorld();
}

TEST(Object, enteringAndLeavingTheWorldTellEveryPartInOrder)
{
	Log log;
	std::shared_ptr<Object> const object = makeObject(1);
	std::shared_ptr<Object> const child = makeObject(2);
	// The bool after the property name picks the altering list (true) or the other list (false).
	setTestAppearance(*object, &log);
	addTestProperty<TestProperty>(*object, "Altering", true, &log);
	addTestProperty<TestProperty>(*object, "Other", false, &log);
	addTestProperty<TestProperty>(*child, "ChildProperty", false, &log);
	object->addChildObject(child, CrcString::empty);
	RecordingNotification first("first", &log, true);
	RecordingNotification second("second", &log);
	object->addNotification(&first, true);
	object->addNotification(&second, false);
	// first was built propagating, so the child already lists it; second was not.
	EXPECT_TRUE(child->hasNotification(&first));
	EXPECT_FALSE(child->hasNotification(&second));

	object->addToWorld();
	EXPECT_TRUE(object->isInWorld());
	EXPECT_TRUE(child->isInWorld());
	// On entry the appearance goes first, then the properties (the other list before the altering
	// list), then the children, then the object's own notifications. That is why the child's
	// notification entry comes before the parent's.
	Log const added = {
		"appearance:addToWorld", "Other:addedToWorld", "Altering:addedToWorld",
		"ChildProperty:addedToWorld", "first:addedToWorld#2",
		"first:addedToWorld#1", "second:addedToWorld#1",
	};
	EXPECT_EQ(log, added);

	log.clear();
	object->removeFromWorld();
	// Leaving also starts with the appearance. Then come the object's own notifications, then the
	// children, then the properties in the reverse of their entry order.
	Log const removed = {
		"appearance:removeFromWorld", "first:removedFromWorld#1", "second:removedFromWorld#1",
		"first:removedFromWorld#2", "ChildProperty:removedFromWorld",
		"Altering:removedFromWorld", "Other:removedFromWorld",
	};
	EXPECT_EQ(log, removed);
	EXPECT_FALSE(child->isInWorld());
}

TEST(Object, worldMembershipMistakesAreFatal)
{
	// Turns fatal errors into exceptions that EXPECT_FATAL checks against the given message text,
	// and keeps warnings for hasWarningContaining.
	ScopedThrowingErrorHandler errors;
	std::shared_ptr<Object> const object = makeObject(9);
	// Removing an object that was never added is fatal, and the message names it by its debug
	// information.
	EXPECT_FATAL(object->removeFromWorld(), "Object::removeFromWorld: Object [id=9 ot=<null>");
	object->addToWorld();
	EXPECT_FATAL(object->addToWorld(), "Object::addToWorld: Object [id=9 ot=<null>");
	object->removeFromWorld();

	// Altering an object that is out of the world only warns; it is not fatal.
	object->alter(0.0f);
	EXPECT_TRUE(errors.hasWarningContaining("Object::alter: Object [id=9"));
}

TEST(Object, alterAnswersTheSoonestOfAppearancePropertiesAndChildren)
{
	Log log;
	std::shared_ptr<Object> const object = makeObject(1);
	std::shared_ptr<TestAppearance> const appearance = setTestAppearance(*object, &log);
	std::shared_ptr<TestProperty> const altering = addTestProperty<TestProperty>(*object, "Altering", true, &log);
	std::shared_ptr<TestProperty> const other = addTestProperty<TestProperty>(*object, "Other", false, &log);
	object->addToWorld();
	log.clear();

	appearance->alterAnswer = 2.0f;
	altering->alterAnswer = 0.5f;
	other->alterAnswer = 0.0f;
	// The answers are appearance 2, Altering 0.5 and Other 0, but Other is never altered, so the
	// minimum is 0.5 rather than 0.
	EXPECT_FLOAT_EQ(object->alter(0.25f), 0.5f);
	EXPECT_FLOAT_EQ(appearance->lastElapsed, 0.25f);
	EXPECT_EQ(log, (Log{"appearance:alter", "Altering:alter"})) << "properties of the other list are never altered";

	// A NaN answer loses to a number.
	altering->alterAnswer = std::nanf("");
	// The appearance's 2 is now the only number, so it wins.
	EXPECT_FLOAT_EQ(object->alter(0.25f), 2.0f);
	object->removeFromWorld();
}

// An object with nothing to alter skips its alter; whatever it gains or keeps is altered.
TEST(Object, alterFollowsTheAppearancePropertiesAndChildrenAsTheyComeAndGo)
{
	Log log;
	std::shared_ptr<Object> const object = makeObject(1);
	object->addToWorld();
	std::shared_ptr<Object> const child = makeObject(2);
	std::shared_ptr<TestAppearance> const childAppearance = std::make_shared<TestAppearance>(child.get(), std::shared_ptr<AppearanceTemplate const>(), "child", &log);
	childAppearance->alterAnswer = 3.0f;
	child->setAppearance(childAppearance);
	// The child is not attached yet and the object has nothing of its own to alter, so the answer
	// is FLT_MAX.
	EXPECT_EQ(object->alter(0.1f), FLT_MAX);

	std::shared_ptr<TestAppearance> const appearance = setTestAppearance(*object, &log);
	appearance->alterAnswer = 2.0f;
	EXPECT_FLOAT_EQ(object->alter(0.1f), 2.0f);
	object->addChildObject(child, CrcString::empty);
	// Now the child answers 3 and the appearance answers 2, so the minimum stays 2.
	EXPECT_FLOAT_EQ(object->alter(0.1f), 2.0f);
	object->setAppearance(std::shared_ptr<Appearance>());
	EXPECT_FLOAT_EQ(object->alter(0.1f), 3.0f) << "the child is still there";
	std::shared_ptr<TestProperty> const altering = addTestProperty<TestProperty>(*object, "Altering", true, &log);
	altering->alterAnswer = 0.5f;
	object->removeChildObject(child);
	EXPECT_FLOAT_EQ(object->alter(0.1f), 0.5f) << "the property is still there";
	object->removeProperty(altering);
	// Nothing is left to alter, so the answer is FLT_MAX again and this pass logs no alter
	// entries.
	EXPECT_EQ(object->alter(0.1f), FLT_MAX);
	object->addChildObject(child, CrcString::empty);
	EXPECT_FLOAT_EQ(object->alter(0.1f), 3.0f);

	// One line per pass that altered anything. The first pass and the emptied pass log nothing,
	// and in the third pass the appearance is altered before the child.
	Log const expected = {
		"appearance:alter",
		"appearance:alter", "child:alter",
		"child:alter",
		"Altering:alter",
		"child:alter",
	};
	Log altered;
	// Filters out world entry and exit entries so that only the alter order is compared.
	std::copy_if(log.begin(), log.end(), std::back_inserter(altered), [](std::string const & entry) { return entry.ends_with(":alter"); });
	EXPECT_EQ(altered, expected);
	object->removeFromWorld();
}

TEST(Object, childAnsweringMinusOneIsDetachedAndTheOneSwappedInIsAlteredInTheSamePass)
{
	Log log;
	std::shared_ptr<Object> const parent = makeObject(1);
	std::shared_ptr<Object> children[3] = {makeObject(10), makeObject(11), makeObject(12)};
	std::shared_ptr<TestAppearance> appearances[3];
	for (int i = 0; i < 3; ++i)
	{
		appearances[i] = std::make_shared<TestAppearance>(children[i].get(), std::shared_ptr<AppearanceTemplate const>(), "child" + std::to_string(10 + i), &log);
		children[i]->setAppearance(appearances[i]);
		parent->addChildObject(children[i], CrcString::empty);
	}
	parent->addToWorld();
	EventRecorder recorder(*parent, log);
	log.clear();

	// An answer of -1 asks for child10 to be detached.
	appearances[0]->alterAnswer = -1.0f;
	appearances[1]->alterAnswer = 3.0f;
	appearances[2]->alterAnswer = 4.0f;
	// child10's -1 is not counted, so the result is the minimum of 3 and 4.
	EXPECT_FLOAT_EQ(parent->alter(0.1f), 3.0f);

	// child10 leaves the world, and ChildObjectRemovedEvent fires on the parent before the walk
	// continues. The last child is swapped into the freed slot and altered next, so child12 comes
	// before child11.
	Log const expected = {
		"child10:alter", "child10:removeFromWorld", "ChildObjectRemovedEvent#1-10",
		"child12:alter", "child11:alter",
	};
	EXPECT_EQ(log, expected);
	ASSERT_EQ(parent->getNumberOfChildObjects(), 2);
	// After the swap, child12 is in slot 0 and child11 is in slot 1.
	EXPECT_EQ(parent->getChildObject(0), children[2]);
	EXPECT_EQ(parent->getChildObject(1), children[1]);
	EXPECT_FALSE(children[0]->isInWorld());
	EXPECT_FALSE(children[0]->isChildObject());
	parent->removeFromWorld();
}

TEST(Object, propertiesAreFoundAlteringListFirstAndDuplicatesWarn)
{
	ScopedThrowingErrorHandler errors;
	std::shared_ptr<Object> const object = makeObject(4);
	// Two properties share one id, one in each list; adding the second warns but keeps both.
	std::shared_ptr<TestProperty> const other = addTestProperty<TestProperty>(*object, "Same", false, nullptr);
	std::shared_ptr<TestProperty> const altering = addTestProperty<TestProperty>(*object, "Same", true, nullptr);
	EXPECT_TRUE(errors.hasWarningContaining("Object::addProperty: object [id=4"));
	EXPECT_TRUE(errors.hasWarningContaining("already has property class id Same"));
	EXPECT_EQ(object->getNumberOfProperties(), 2);
	// The lookup searches the altering list first, so it finds the altering property even though
	// it was added later.
	EXPECT_EQ(object->getProperty(Crc::calculate("Same")), altering);
	EXPECT_EQ(std::const_pointer_cast<Object const>(object)->getProperty(Crc::calculate("Same")), altering);
	EXPECT_EQ(object->getProperty(Crc::calculate("Missing")), nullptr);

	// Only the property that the id finds can be removed.
	EXPECT_THROW(object->removeProperty(other), Exception);
	EXPECT_THROW(object->addProperty(std::shared_ptr<Property>()), Exception);
	object->removeProperty(altering);
	// With the altering property gone, the lookup falls through to the other list.
	EXPECT_EQ(object->getProperty(Crc::calculate("Same")), other);
	object->removeProperty(other);
	EXPECT_EQ(object->getNumberOfProperties(), 0);

	// Checks the message text; if nothing is thrown, the check is skipped.
	try
	{
		object->addProperty(std::shared_ptr<Property>());
	}
	catch (Exception const & exception)
	{
		EXPECT_STREQ(exception.what(), "Cannot add null property");
	}
}

TEST(Object, aPropertyThatRemovesItselfDuringAlterLeavesTheOthersAltered)
{
	Log log;
	std::shared_ptr<Object> const object = makeObject(1);
	object->addToWorld();
	addTestProperty<TestProperty>(*object, "First", true, &log);
	std::shared_ptr<TestProperty> leaving = addTestProperty<TestProperty>(*object, "Leaving", true, &log);
	addTestProperty<TestProperty>(*object, "Last", true, &log)->alterAnswer = 2.0f;
	// The object holds the only reference: the walk must keep the property alive to the end of
	// its own alter.
	Object & owner = *object;
	TestProperty * const self = leaving.get();
	// The lambda captures a reference and a raw pointer, not a shared_ptr, so it adds no owning
	// reference of its own.
	leaving->onAlter = [&owner, self] { owner.removeProperty(owner.getProperty(self->getPropertyId())); };
	leaving->alterAnswer = 0.5f;
	leaving.reset();
	log.clear();

	// Leaving's 0.5 still counts even though it removes itself during its own alter.
	EXPECT_FLOAT_EQ(object->alter(0.1f), 0.5f);
	// A removal from inside alter tells the property that it left the world, and the walk goes on
	// to Last without skipping it.
	EXPECT_EQ(log, (Log{"First:alter", "Leaving:alter", "Leaving:removedFromWorld", "Last:alter"}));
	EXPECT_EQ(object->getNumberOfProperties(), 2);
	log.clear();
	// Only First and Last are altered now, and the result is Last's 2.
	EXPECT_FLOAT_EQ(object->alter(0.1f), 2.0f);
	EXPECT_EQ(log, (Log{"First:alter", "Last:alter"}));
	object->removeFromWorld();
}

TEST(Object, propertiesJoinAndLeaveTheWorldWithTheirObject)
{
	Log log;
	std::shared_ptr<Object> const object = makeObject(1);
	object->addToWorld();
	// A property added while its object is in the world is told at once, and on removal it is told
	// that it left.
	std::shared_ptr<TestProperty> const property = addTestProperty<TestProperty>(*object, "Late", true, &log);
	object->removeProperty(property);
	EXPECT_EQ(log, (Log{"Late:addedToWorld", "Late:removedFromWorld"}));
	object->removeFromWorld();
}

TEST(Object, notificationsAreListedOnceAndOnlyListedOnesAreToldOfRemoval)
{
	ScopedThrowingErrorHandler errors;
	Log log;
	std::shared_ptr<Object> const object = makeObject(3);
	RecordingNotification notification("n", &log);
	object->addToWorld();
	object->addNotification(&notification, false);
	EXPECT_EQ(log, (Log{"n:addedToWorld#3"}));
	// Adding the same notification twice is fatal.
	EXPECT_FATAL(object->addNotification(&notification, false), "Object already has notification");

	object->removeNotification(&notification, false);
	EXPECT_FALSE(object->hasNotification(&notification));
	// A second removal only warns and calls nothing, so the log gains no second removedFromWorld.
	object->removeNotification(&notification, false);
	EXPECT_TRUE(errors.hasWarningContaining("Object does not have notification"));
	EXPECT_EQ(log, (Log{"n:addedToWorld#3", "n:removedFromWorld#3"}));
	object->removeFromWorld();
}

TEST(Object, propagatingNotificationsFollowChildrenInAndOut)
{
	Log log;
	std::shared_ptr<Object> const parent = makeObject(1);
	std::shared_ptr<Object> const child = makeObject(2);
	std::shared_ptr<Object> const grandchild = makeObject(3);
	child->addChildObject(grandchild, CrcString::empty);
	RecordingNotification propagating("p", &log, true);
	RecordingNotification local("l", &log, false);
	parent->addNotification(&propagating, false);
	parent->addNotification(&local, false);
	parent->addToWorld();
	log.clear();

	// Attaching copies the propagating notification down the whole subtree, grandchild included;
	// the local one stays on the parent.
	parent->addChildObject(child, CrcString::empty);
	EXPECT_TRUE(child->hasNotification(&propagating));
	EXPECT_TRUE(grandchild->hasNotification(&propagating));
	EXPECT_FALSE(child->hasNotification(&local));
	// The child entered the world before it got the notification, which is told at once.
	EXPECT_EQ(log, (Log{"p:addedToWorld#2", "p:addedToWorld#3"}));

	log.clear();
	// Detaching strips the notification from every level, and each level is told removedFromWorld,
	// child before grandchild.
	parent->removeChildObject(child);
	EXPECT_FALSE(child->hasNotification(&propagating));
	EXPECT_FALSE(grandchild->hasNotification(&propagating));
	EXPECT_EQ(log, (Log{"p:removedFromWorld#2", "p:removedFromWorld#3"}));
	parent->removeFromWorld();
}

TEST(Object, attachingAndDetachingFireOnTheRootAndCheckTheLinks)
{
	ScopedThrowingErrorHandler errors;
	Log log;
	std::shared_ptr<Object> const root = makeObject(1);
	std::shared_ptr<Object> const middle = makeObject(2);
	std::shared_ptr<Object> const leaf = makeObject(3);
	std::shared_ptr<Object> const stranger = makeObject(4);
	root->addChildObject(middle, CrcString::empty);
	EventRecorder recorder(*root, log);

	// Attaching below middle fires ChildObjectAddedEvent on the root context, naming middle as the
	// parent.
	middle->addChildObject(leaf, CrcString::empty);
	EXPECT_EQ(leaf->getRootParent(), root);
	EXPECT_EQ(leaf->getRootObject(), root);
	EXPECT_EQ(leaf->getParent(), middle);
	// An object that already has a parent cannot be attached again, even to its own root. The
	// message gives the debug information of the object, its parent and its root.
	EXPECT_FATAL(root->addChildObject(leaf, CrcString::empty), "object [id=3 ot=<null> at=<null> pid=2 pot=<null> pat=<null>, rid=1 rot=<null> rat=<null>] is already a child object");
	EXPECT_FATAL(root->removeChildObject(stranger), "child object is not a child object");
	EXPECT_FATAL(root->removeChildObject(leaf), "child object is not a child of this parent");
	middle->removeChildObject(leaf);
	// A detached object is its own root parent.
	EXPECT_EQ(leaf->getRootParent(), leaf);

	// Only the attach and detach that succeeded fired events; the fatal calls fired nothing, and
	// middle's own attach came before the recorder existed.
	EXPECT_EQ(log, (Log{"ChildObjectAddedEvent#2+3", "ChildObjectRemovedEvent#2-3"}));
}

TEST(Object, replacingTheAppearanceInTheWorldMovesBothAndReportsTheExtent)
{
	Log log;
	std::shared_ptr<Object> const object = makeObject(6);
	RecordingNotification notification("n", &log);
	object->addNotification(&notification, false);
	std::shared_ptr<TestAppearance> const first = std::make_shared<TestAppearance>(object.get(), std::shared_ptr<AppearanceTemplate const>(), "first", &log);
	std::shared_ptr<TestAppearance> const second = std::make_shared<TestAppearance>(object.get(), std::shared_ptr<AppearanceTemplate const>(), "second", &log);
	object->setAppearance(first);
	EXPECT_TRUE(log.empty()) << "out of the world nothing is told";

	object->addToWorld();
	EventRecorder recorder(*object, log);
	log.clear();
	object->setAppearance(first);
	EXPECT_TRUE(log.empty()) << "the same appearance again changes nothing";
	object->setAppearance(second);
	// In the world, the old appearance leaves and the new one joins. Then the notifications hear
	// extentChanged before the event fires.
	EXPECT_EQ(log, (Log{"first:removeFromWorld", "second:addToWorld", "n:extentChanged#6", "ObjectExtentChangedEvent#6"}));
	object->removeFromWorld();
}

TEST(Object, debugInformationNamesTheObjectItsParentItsRootAndItsProperties)
{
	std::shared_ptr<Object> const lonely = makeObject(0);
	// An object with no parent prints pid=0 and rid=0 with <null> names.
	EXPECT_EQ(lonely->getDebugInformation(), "[id=0 ot=<null> at=<null> pid=0 pot=<null> pat=<null>, rid=0 rot=<null> rat=<null>]");

	std::shared_ptr<Object> const root(new Object(std::make_shared<ObjectTemplate>(CrcString("object/root.obt"))));
	root->setNetworkId(7);
	std::shared_ptr<Object> const parent = makeObject(8);
	std::shared_ptr<Object> const child = makeObject(9);
	setTestAppearance(*parent, nullptr, std::make_shared<TestAppearanceTemplate>("appearance/parent.apt"));
	root->addChildObject(parent, CrcString::empty);
	parent->addChildObject(child, CrcString::empty);
	addTestProperty<TestProperty>(*child, "Quiet", false, nullptr);
	addTestProperty<TestProperty>(*child, "Chatty", false, nullptr)->debugInformation = "x=1";
	addTestProperty<TestProperty>(*child, "Busy", true, nullptr)->debugInformation = "y=2";

	// The parent's appearance template and the root's object template are named by path.
	// Properties appear after the bracket only if they give debug text, Busy from the altering
	// list before Chatty; Quiet gives none.
	EXPECT_EQ(child->getDebugInformation(), "[id=9 ot=<null> at=<null> pid=8 pot=<null> pat=appearance/parent.apt, rid=7 rot=object/root.obt rat=<null>] Busy[y=2] Chatty[x=1]");
	EXPECT_EQ(root->getObjectTemplateName().getStdString(), "object/root.obt");

	// Each formatted piece stops at 511 characters.
	std::shared_ptr<Object> const wordy = makeObject(1);
	addTestProperty<TestProperty>(*wordy, "Wordy", false, nullptr)->debugInformation = std::string(1000, 'w');
	std::string const text = wordy->getDebugInformation();
	// The whole tail after the header, including its leading space, name and brackets, adds
	// exactly 511 characters.
	EXPECT_EQ(text.size(), std::string("[id=1 ot=<null> at=<null> pid=0 pot=<null> pat=<null>, rid=0 rot=<null> rat=<null>]").size() + 511);
}

TEST(Object, extentsComeFromTheActiveWorldObjectsAppearance)
{
	std::shared_ptr<Object> const object = makeObject(1);
	// Without an appearance, the sphere has a default radius of 0.1 at the origin and both boxes
	// are empty.
	EXPECT_FLOAT_EQ(object->getSphereRadius(), 0.1f);
	expectNear(object->getSphereCenter_o(), Vector::zero);
	EXPECT_TRUE(object->getBox_o().isEmpty());
	EXPECT_TRUE(object->getBox_w().isEmpty()) << "an empty box stays empty in world space";

	std::shared_ptr<TestAppearanceTemplate> const appearanceTemplate = std::make_shared<TestAppearanceTemplate>("appearance/box.apt");
	appearanceTemplate->setRenderExtent(std::make_shared<BoxExtent>(AxisAlignedBox(Vector(-1.0f, 0.0f, -1.0f), Vector(1.0f, 2.0f, 1.0f))));
	setTestAppearance(*object, nullptr, appearanceTemplate);
	object->setPosition_p(Vector(10.0f, 0.0f, 0.0f));
	// The box centre (0,1,0) is shifted by the position (10,0,0). The radius is half the diagonal
	// of the 2x2x2 box, which is sqrt(3).
	expectNear(object->getSphereCenter_w(), Vector(10.0f, 1.0f, 0.0f));
	EXPECT_NEAR(object->getSphereRadius(), std::sqrt(3.0f), 1e-5f);
	AxisAlignedBox const box = object->getBox_w();
	// The box is translated into world space: x goes from -1..1 to 9..11.
	expectNear(box.getMin(), Vector(9.0f, 0.0f, -1.0f));
	expectNear(box.getMax(), Vector(11.0f, 2.0f, 1.0f));

	// A child without an appearance adds nothing to the box with children.
	std::shared_ptr<Object> const bare = makeObject(2);
	object->addChildObject(bare, CrcString::empty);
	std::shared_ptr<Object> const boxed = makeObject(3);
	setTestAppearance(*boxed, nullptr, appearanceTemplate);
	boxed->setPosition_p(Vector(0.0f, 5.0f, 0.0f));
	object->addChildObject(boxed, CrcString::empty);
	// boxed sits at (0,5,0) relative to the object, so its box spans y 5..7 and raises the union's
	// top to 7; bare adds nothing.
	AxisAlignedBox const withChildren = object->getBoxWithChildren_w();
	expectNear(withChildren.getMin(), Vector(9.0f, 0.0f, -1.0f));
	expectNear(withChildren.getMax(), Vector(11.0f, 7.0f, 1.0f));

	// A stand-in answering the query lends its appearance.
	std::shared_ptr<Object> const standIn = makeObject(4);
	StandIn answer(boxed.get());
	s_activeWorldObject.subscribe(*standIn, &answer, &StandIn::answer);
	// standIn has no appearance of its own, so the radius of sqrt(3) comes from boxed.
	EXPECT_NEAR(standIn->getSphereRadius(), std::sqrt(3.0f), 1e-5f);
}

TEST(Object, hardpointsAreSearchedInTheAppearanceThenTheTemplateThenTheChildren)
{
	std::shared_ptr<ObjectTemplate> const objectTemplate = std::make_shared<ObjectTemplate>(CrcString("object/holder.obt"));
	// Template hardpoints come in three kinds; the cases below expect the shared and client ones
	// to be found and the server one not.
	objectTemplate->getHardpoints().addHardpoint(HardpointMap::T_shared, CrcString("both"), Transform(Vector(2.0f, 0.0f, 0.0f)));
	objectTemplate->getHardpoints().addHardpoint(HardpointMap::T_client, CrcString("template"), Transform(Vector(3.0f, 0.0f, 0.0f)));
	objectTemplate->getHardpoints().addHardpoint(HardpointMap::T_server, CrcString("server"), Transform(Vector(4.0f, 0.0f, 0.0f)));
	std::shared_ptr<Object> const holder(new Object(objectTemplate));
	std::shared_ptr<TestAppearance> const appearance = setTestAppearance(*holder, nullptr);
	// The appearance's dynamic "both" at x=1 shadows the template's "both" at x=2.
	appearance->dynamicHardpoints["both"] = Transform(Vector(1.0f, 0.0f, 0.0f));
	std::shared_ptr<Object> const child = makeObject(2);
	std::shared_ptr<TestAppearance> const childAppearance = setTestAppearance(*child, nullptr);
	childAppearance->dynamicHardpoints["deep"] = Transform(Vector(5.0f, 0.0f, 0.0f));
	holder->addChildObject(child, CrcString::empty);

	struct Case
	{
		char const * name;
		bool found;
		Object * owner;
		float x;
		bool dynamic;
	};
	Case const cases[] = {
		{"both", true, holder.get(), 1.0f, true},
		{"template", true, holder.get(), 3.0f, false},
		{"server", false, nullptr, 0.0f, false},
		{"deep", true, child.get(), 5.0f, true},
		{"nowhere", false, nullptr, 0.0f, false},
	};
	for (Case const & c : cases)
	{
		std::shared_ptr<Object> owner;
		Transform transform;
		// dynamic starts as the opposite of the expected value, so the check proves that
		// findHardpoint wrote it.
		bool dynamic = !c.dynamic;
		EXPECT_EQ(holder->findHardpoint(CrcString(c.name), owner, transform, dynamic), c.found) << c.name;
		if (!c.found)
			continue;
		EXPECT_EQ(owner.get(), c.owner) << c.name;
		EXPECT_FLOAT_EQ(transform.getPosition().x, c.x) << c.name;
		EXPECT_EQ(dynamic, c.dynamic) << c.name;
	}
}

TEST(Object, objectsAndPropertiesComeFromTheObjectMemorySystem)
{
	int64 const before = MemoryTracker::getCurrentAllocations();
	{
		std::shared_ptr<Object> const object = makeObject(1);
		addTestProperty<TestProperty>(*object, "Counted", false, nullptr);
		// The object and its property each count as one allocation.
		EXPECT_EQ(MemoryTracker::getCurrentAllocations(), before + 2);
	}
	// Both allocations are released when the last references go at the end of the scope.
	EXPECT_EQ(MemoryTracker::getCurrentAllocations(), before);
}
