/*
 * Checks how SnapToHardpointProperty places a child object on a named hardpoint of its parent.
 * Attaching a child with a hardpoint name adds the property to the child, and the property answers
 * the attached-to-hardpoint query for as long as it exists. A static hardpoint, from the object
 * template or the appearance template, places the child once and the property then removes itself.
 * A dynamic appearance hardpoint keeps the property and is followed on each alter. A hardpoint
 * found only on the root, or found nowhere, leaves the property in place, and a hardpoint found
 * nowhere warns only once.
 */
#include "../object/ObjectTestKit.h"

#include "shared/appearance/HardpointMap.h"
#include "shared/event/Event.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/property/SnapToHardpointProperty.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

using namespace ObjectTestKitNamespace;

namespace SnapToHardpointPropertyTestNamespace
{
	// ask returns the given default whenever no property on the object answers, as the checks
	// before and after the property's scope show.
	QueryType<CrcString> const s_attachedToHardpointName("GetAttachedToHardpointNameQuery");
	EventType<Object &, Transform const &> const s_positionAndRotationChanged("ObjectPositionAndRotationChangedEvent");

	// Counts deliveries of the position-and-rotation event, so the test can tell a real re-snap
	// from a skipped one.
	class MoveCounter
	{
	public:
		void onMoved(Object &, Transform const &) { ++moves; }
		int moves = 0;
	};

	// Presence is tested by class property id, so this is true only while the property is still
	// attached to the object.
	bool hasSnap(Object & object)
	{
		return object.getProperty(SnapToHardpointProperty::getClassPropertyId()) != nullptr;
	}

	// Each component is allowed 1e-5 because rotating and composing transforms leaves float
	// rounding.
	void expectNear(Vector const & actual, Vector const & expected)
	{
		EXPECT_NEAR(actual.x, expected.x, 1e-5f);
		EXPECT_NEAR(actual.y, expected.y, 1e-5f);
		EXPECT_NEAR(actual.z, expected.z, 1e-5f);
	}

	// A parent made from a template whose hardpoint "hand" sits at (1, 2, 0), turned a quarter.
	std::shared_ptr<Object> makeTemplateParent()
	{
		std::shared_ptr<ObjectTemplate> const objectTemplate = std::make_shared<ObjectTemplate>(CrcString("object/parent.obt"));
		Transform hand(Vector(1.0f, 2.0f, 0.0f));
		hand.yaw_l(1.0f);
		objectTemplate->getHardpoints().addHardpoint(HardpointMap::T_shared, CrcString("hand"), hand);
		std::shared_ptr<Object> const parent(new Object(objectTemplate));
		parent->setNetworkId(1);
		// With the parent at x = 10 and unrotated, a child on the hand ends up at world (1 + 10,
		// 2, 0) = (11, 2, 0).
		parent->setPosition_p(Vector(10.0f, 0.0f, 0.0f));
		return parent;
	}
}

using namespace SnapToHardpointPropertyTestNamespace;

// The property's lifetime drives the query: inside the scope it answers "saddle", and after
// destruction the default "none" comes back.
TEST(SnapToHardpointProperty, identityAndQuery)
{
	std::shared_ptr<Object> const object = makeObject(1);
	// The class property id is the CRC of the class name.
	EXPECT_EQ(SnapToHardpointProperty::getClassPropertyId(), Crc::calculate("SnapToHardpointProperty"));
	EXPECT_EQ(s_attachedToHardpointName.ask(*object, CrcString("none")).getStdString(), "none");
	{
		SnapToHardpointProperty property(*object, CrcString("saddle"));
		EXPECT_STREQ(property.getPropertyName(), "SnapToHardpointProperty");
		EXPECT_TRUE(property.needsAlter());
		EXPECT_TRUE(property.isPropertyId(SnapToHardpointProperty::getClassPropertyId()));
		EXPECT_EQ(s_attachedToHardpointName.ask(*object, CrcString("none")).getStdString(), "saddle");
	}
	EXPECT_EQ(s_attachedToHardpointName.ask(*object, CrcString("none")).getStdString(), "none");
}

// Before the parent is in the world the property only waits; addToWorld snaps the child and then
// drops the property, so the query falls back to its default.
TEST(SnapToHardpointProperty, staticTemplateHardpointPlacesTheChildOnceAndThePropertyGoes)
{
	std::shared_ptr<Object> const parent = makeTemplateParent();
	std::shared_ptr<Object> const child = makeObject(2);
	parent->addChildObject(child, CrcString("hand"));
	EXPECT_TRUE(hasSnap(*child));
	EXPECT_EQ(s_attachedToHardpointName.ask(*child, CrcString()).getStdString(), "hand");

	parent->addToWorld();
	EXPECT_FALSE(hasSnap(*child));
	EXPECT_EQ(s_attachedToHardpointName.ask(*child, CrcString("gone")).getStdString(), "gone");
	expectNear(child->getPosition_p(), Vector(1.0f, 2.0f, 0.0f));
	expectNear(child->getPosition_w(), Vector(11.0f, 2.0f, 0.0f));
	Transform hand;
	hand.yaw_l(1.0f);
	// The child takes the hardpoint's rotation as well as its position, so its K axis matches the
	// yawed hand transform.
	expectNear(child->getObjectFrameK_w(), hand.getAxisK());

	// Placed once: the parent's frame carries the child from now on.
	parent->move_p(Vector(0.0f, 0.0f, 5.0f));
	// Once the property is gone, nothing on the parent asks for another alter, and alter returns
	// FLT_MAX.
	EXPECT_FLOAT_EQ(parent->alter(0.1f), FLT_MAX);
	// The child follows the parent's move of (0, 0, 5) through the frame alone: (11, 2, 0) becomes
	// (11, 2, 5).
	expectNear(child->getPosition_w(), Vector(11.0f, 2.0f, 5.0f));
	parent->removeFromWorld();
}

TEST(SnapToHardpointProperty, staticAppearanceHardpointOfAChildInTheWorldSnapsOnItsFirstAlter)
{
	// The hardpoint lives on the appearance template rather than the object template, which is the
	// second static source.
	std::shared_ptr<HardpointMap> const hardpoints = std::make_shared<HardpointMap>();
	hardpoints->addHardpoint(HardpointMap::T_shared, CrcString("mount"), Transform(Vector(0.0f, 3.0f, 0.0f)));
	std::shared_ptr<TestAppearanceTemplate> const appearanceTemplate = std::make_shared<TestAppearanceTemplate>("appearance/horse.apt");
	appearanceTemplate->hardpoints = hardpoints;

	std::shared_ptr<Object> const parent = makeObject(1);
	setTestAppearance(*parent, nullptr, appearanceTemplate);
	std::shared_ptr<Object> const child = makeObject(2);
	parent->addToWorld();
	child->addToWorld();

	// Already in the world: the property arrives before the parent link and waits.
	parent->addChildObject(child, CrcString("mount"));
	EXPECT_TRUE(hasSnap(*child));
	// The first alter snaps the child and removes the property, returning 0; the next alter
	// returns FLT_MAX because nothing is left to alter.
	EXPECT_FLOAT_EQ(parent->alter(0.1f), 0.0f);
	EXPECT_FALSE(hasSnap(*child));
	expectNear(child->getPosition_p(), Vector(0.0f, 3.0f, 0.0f));
	EXPECT_FLOAT_EQ(parent->alter(0.1f), FLT_MAX);
	parent->removeFromWorld();
}

// An identity hardpoint overwrites the child's own offset of (4, 0, 0), so the child ends up
// exactly at the parent's origin.
TEST(SnapToHardpointProperty, firstPlacementOnTheParentsOriginMovesAChildHeldAtAnOffset)
{
	std::shared_ptr<ObjectTemplate> const objectTemplate = std::make_shared<ObjectTemplate>(CrcString("object/parent.obt"));
	objectTemplate->getHardpoints().addHardpoint(HardpointMap::T_shared, CrcString("origin"), Transform());
	std::shared_ptr<Object> const parent(new Object(objectTemplate));
	std::shared_ptr<Object> const child = makeObject(2);
	child->setPosition_p(Vector(4.0f, 0.0f, 0.0f));
	parent->addChildObject(child, CrcString("origin"));
	parent->addToWorld();
	expectNear(child->getPosition_p(), Vector::zero);
	EXPECT_FALSE(hasSnap(*child));
	parent->removeFromWorld();
}

TEST(SnapToHardpointProperty, dynamicHardpointIsFollowedEveryAlterAndTinyMovesAreIgnored)
{
	std::shared_ptr<Object> const parent = makeObject(1);
	std::shared_ptr<TestAppearance> const appearance = setTestAppearance(*parent, nullptr);
	// Dynamic hardpoints come from the live appearance, so the property stays and rereads the
	// hardpoint on each alter.
	appearance->dynamicHardpoints["bone"] = Transform(Vector(1.0f, 0.0f, 0.0f));
	std::shared_ptr<Object> const child = makeObject(2);
	parent->addChildObject(child, CrcString("bone"));
	parent->addToWorld();
	expectNear(child->getPosition_p(), Vector(1.0f, 0.0f, 0.0f));
	EXPECT_TRUE(hasSnap(*child));

	MoveCounter counter;
	// From here on each re-snap that actually moves the child adds one to the count.
	s_positionAndRotationChanged.subscribe(*parent, &counter, &MoveCounter::onMoved);

	appearance->dynamicHardpoints["bone"] = Transform(Vector(1.0f, 1.0f, 0.0f));
	EXPECT_FLOAT_EQ(parent->alter(0.1f), 0.0f);
	expectNear(child->getPosition_p(), Vector(1.0f, 1.0f, 0.0f));
	EXPECT_EQ(counter.moves, 1);

	// A change of 0.0005 in y is too small to act on: the child stays at (1, 1, 0) and no event
	// fires.
	appearance->dynamicHardpoints["bone"] = Transform(Vector(1.0f, 1.0005f, 0.0f));
	parent->alter(0.1f);
	EXPECT_EQ(counter.moves, 1);
	expectNear(child->getPosition_p(), Vector(1.0f, 1.0f, 0.0f));
	EXPECT_TRUE(hasSnap(*child));

	// Detaching takes the property away.
	parent->removeChildObject(child);
	EXPECT_FALSE(hasSnap(*child));
	parent->removeFromWorld();
}

// The parent is a plain object with no "hand" hardpoint, so the lookup falls through to the root's
// template.
TEST(SnapToHardpointProperty, staticHardpointFoundOnlyOnTheRootKeepsTheProperty)
{
	std::shared_ptr<Object> const root = makeTemplateParent();
	std::shared_ptr<Object> const parent = makeObject(3);
	parent->setPosition_p(Vector(0.0f, 0.0f, 1.0f));
	root->addChildObject(parent, CrcString::empty);
	std::shared_ptr<Object> const child = makeObject(4);
	parent->addChildObject(child, CrcString("hand"));
	root->addToWorld();

	EXPECT_TRUE(hasSnap(*child));
	// Placed on the root's hand, expressed in the parent's frame.
	expectNear(child->getPosition_w(), Vector(11.0f, 2.0f, 0.0f));
	// The parent sits at root (10, 0, 0) plus (0, 0, 1), so world (11, 2, 0) becomes (1, 2, -1) in
	// the parent's frame.
	expectNear(child->getPosition_p(), Vector(1.0f, 2.0f, -1.0f));
	root->alter(0.1f);
	// Because the hardpoint came from the root rather than the direct parent, the property is kept
	// after alter.
	EXPECT_TRUE(hasSnap(*child));
	root->removeFromWorld();
}

TEST(SnapToHardpointProperty, unknownHardpointWarnsOnceHoweverOftenItIsTried)
{
	// Captures warnings instead of printing them, so the test can count them.
	ScopedThrowingErrorHandler errors;
	std::shared_ptr<Object> const parent = makeObject(1);
	std::shared_ptr<Object> const child = makeObject(2);
	child->setPosition_p(Vector(5.0f, 0.0f, 0.0f));
	parent->addChildObject(child, CrcString("nowhere"));
	parent->addToWorld();
	for (int i = 0; i < 5; ++i)
		parent->alter(0.1f);

	// addToWorld and five alters each try the lookup, yet only one warning is raised.
	ASSERT_EQ(errors.warnings().size(), 1u);
	EXPECT_NE(errors.warnings()[0].find("SnapToHardpointProperty::snap: Object [id=2"), std::string::npos) << errors.warnings()[0];
	EXPECT_NE(errors.warnings()[0].find("is unable to snap to hardpoint 'nowhere' on object [id=1"), std::string::npos) << errors.warnings()[0];
	EXPECT_TRUE(hasSnap(*child));
	// A failed snap leaves the child at its own offset and keeps the property for later attempts.
	expectNear(child->getPosition_p(), Vector(5.0f, 0.0f, 0.0f));
	parent->removeFromWorld();
}
