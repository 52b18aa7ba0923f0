// The gate property and its template "CLSN", written by hand: the template's values, default
// flag and end points, and the wall the property puts up and takes down in a room's collision
// as the zone flag, the collision and the world come and go.
#include "CollisionTestKit.h"

#include "shared/collision/CollisionEdgeProperty.h"
#include "shared/collision/CollisionEdgePropertyTemplate.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/player/ZoneFlagEvents.h"
#include "shared/player/ZoneFlagTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/math/Transform.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplateList.h"

#include "testSupport/DataFileBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace CollisionTestKit;

namespace CollisionEdgePropertyTestNamespace
{
	// Both templates are written in SetUp. The misplaced one has a length of 3, which cannot reach
	// any corner of the room.
	char const * const cs_gateName = "object/gate.obt";
	char const * const cs_misplacedName = "object/misplaced_gate.obt";

	// Writes a "CLSN" form whose version chunk holds length, cornerTolerance and zoneFlag as named
	// fields. "0000" reads, and "0001" is fatal.
	DataFileBuilder edgeForm(float const length, float const tolerance, std::string const & flag, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("CLSN").chunk(version).f32(length, "length").f32(tolerance, "cornerTolerance").str(flag, "zoneFlag").end().end();
		return tree;
	}

	// An object template whose PROP form holds the edge form as its only property.
	DataFileBuilder gateObject(float const length, float const tolerance, std::string const & flag)
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003").form("PROP").append(edgeForm(length, tolerance, flag)).end().end().end();
		return tree;
	}

	// The session's answer to "HasZoneFlagQuery" on one object.
	class ZoneFlags
	{
	public:
		// Subscribes hasZoneFlag for this one object. The destructor unsubscribes the same object,
		// pointer and member, and copying is deleted because the subscription is tied to this
		// address.
		explicit ZoneFlags(Object & object) :
			m_object(object)
		{
			HasZoneFlagQuery::get().subscribe(object, this, &ZoneFlags::hasZoneFlag);
		}

		~ZoneFlags()
		{
			HasZoneFlagQuery::get().unsubscribe(m_object, this, &ZoneFlags::hasZoneFlag);
		}

		ZoneFlags(ZoneFlags const &) = delete;
		ZoneFlags & operator=(ZoneFlags const &) = delete;

		// True only for ids in `set`, which the tests fill with flagId values.
		bool hasZoneFlag(uint32 const flag)
		{
			return set.count(flag) != 0;
		}

		std::set<uint32> set;

	private:
		Object & m_object;
	};

	class CollisionEdgePropertyTest : public ::testing::Test
	{
	protected:
		// The zone flag file is written before the project chain entries run, so the table reads
		// both names. "gate_open" is listed first, and it is the default the empty template picks
		// up.
		void SetUp() override
		{
			m_kit.installEngine();
			ProjectInitializeChain::install();
			ZoneFlagTable::install();
			DataFileBuilder flags;
			flags.form("ZFLG").chunk("0000").str("gate_open").str("bridge_down").end().end();
			m_kit.writeFile(ZoneFlagTable::cms_fileName, flags.toIff());
			// Runs every entry of the project initialise chain in order, by index.
			for (int i = 0; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
				ProjectInitializeChain::runEntry(i);
			CollisionEdgePropertyTemplate::install();
			Collision::install();
			Collision::Quadrant::install();
			// Across the room's middle, from (0, 5) to (10, 5).
			m_kit.writeFile(cs_gateName, gateObject(10.0f, 0.5f, "gate_open").toIff());
			// Centred at x = 5, a length of 3 gives ends (3.5,5) and (6.5,5), and neither end is
			// near a corner.
			m_kit.writeFile(cs_misplacedName, gateObject(3.0f, 0.5f, "gate_open").toIff());
			// The gated room is a single polygon until a wall goes up.
			m_room = load(CollisionFiles::File{{makeGatedRoom()}});
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		// Places the gate at ground (5,5). A length of 10 then spans (0,5) to (10,5), and the
		// misplaced length of 3 spans (3.5,5) to (6.5,5).
		static std::shared_ptr<Object> makeGate(char const * const name = cs_gateName)
		{
			std::shared_ptr<Object> const gate = ObjectTemplateList::fetch(CrcString(name))->createObject();
			gate->setPosition_p(Vector(5.0f, 0.0f, 5.0f));
			return gate;
		}

		static CollisionEdgeProperty const & getProperty(Object & gate)
		{
			// A reference dynamic_cast throws std::bad_cast if the property found is of another
			// type.
			return dynamic_cast<CollisionEdgeProperty const &>(*gate.getProperty(CollisionEdgeProperty::getPropertyClassId()));
		}

		static uint32 flagId(char const * const name)
		{
			// The CRC of the flag name, the same value ZoneFlags compares against.
			return Crc::calculate(name);
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		// Destroyed first, before the kit and the error handler.
		std::shared_ptr<Collision> m_room;
	};
}

using namespace CollisionEdgePropertyTestNamespace;

TEST_F(CollisionEdgePropertyTest, theTemplateReadsItsValuesAndDefaultsToTheFirstZoneFlag)
{
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("CollisionEdgePropertyTemplate"), makeTag("CLSN"));
	m_kit.writeFile("property/edge.tmp", edgeForm(4.5f, 0.25f, "bridge_down").toIff());
	std::shared_ptr<CollisionEdgePropertyTemplate const> const read = std::dynamic_pointer_cast<CollisionEdgePropertyTemplate const>(PropertyTemplateList::fetch(CrcString("property/edge.tmp")));
	ASSERT_TRUE(read);
	EXPECT_STREQ(read->getClassName(), "CollisionEdgePropertyTemplate");
	EXPECT_EQ(read->getBasePropertyTag(), makeTag("CLSN"));
	EXPECT_EQ(read->getLength(), 4.5f);
	EXPECT_EQ(read->getCornerTolerance(), 0.25f);
	EXPECT_EQ(read->getZoneFlag(), CrcString("bridge_down"));

	std::shared_ptr<CollisionEdgePropertyTemplate const> const empty = std::dynamic_pointer_cast<CollisionEdgePropertyTemplate const>(CollisionEdgePropertyTemplate::create());
	EXPECT_EQ(empty->getLength(), 0.0f);
	// With no data, the length is 0 and the flag is the table's first name.
	EXPECT_EQ(empty->getZoneFlag(), CrcString("gate_open"));

	// Centred on the object along its x axis, on the ground (x, z).
	Transform placed;
	// Half of 4.5 is 2.25, so the ends are x = 5 - 2.25 = 2.75 and 5 + 2.25 = 7.25, both at z = 7.
	// The height of 3 is dropped.
	placed.setPosition(Vector(5.0f, 3.0f, 7.0f));
	std::pair<Vector2d, Vector2d> const ends = read->getEndPoints(placed);
	EXPECT_EQ(ends.first, Vector2d(2.75f, 7.0f));
	EXPECT_EQ(ends.second, Vector2d(7.25f, 7.0f));

	m_kit.writeFile("property/edge_old.tmp", edgeForm(1.0f, 1.0f, "gate_open", "0001").toIff());
	// Only version "0000" of the template reads.
	EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("property/edge_old.tmp")), "unknown version tag 0001");
}

TEST_F(CollisionEdgePropertyTest, aFlagSetBeforeTheCollisionPutsTheWallUpWhenItComesAndOnlyOnce)
{
	std::shared_ptr<Object> const gate = makeGate();
	// Answers the query for the gate, so when the collision arrives the property learns the flag
	// is already set.
	ZoneFlags flags(*gate);
	flags.set.insert(flagId("gate_open"));
	AddZoneFlagEvent::fire(*gate, flagId("gate_open"));
	EXPECT_FALSE(getProperty(*gate).getDoubleEdge()) << "no collision yet";

	SetCollisionEvent::fire(*gate, m_room);
	EXPECT_EQ(getProperty(*gate).getCollision(), m_room);
	ASSERT_TRUE(getProperty(*gate).getDoubleEdge());
	// Ground (5,5) minus half of 10 along x gives (0,5).
	EXPECT_EQ(getProperty(*gate).getDoubleEdge()->pointA, Vector2d(0.0f, 5.0f));
	EXPECT_EQ(m_room->getPolygons().size(), 2u);
	Vector2d resolved;
	EXPECT_FALSE(m_room->resolvePosition(Vector2d(5.0f, 2.0f), Vector2d(5.0f, 8.0f), resolved, 0.1f));

	// A flag already set, or any other flag, must not add a second wall.
	AddZoneFlagEvent::fire(*gate, flagId("gate_open"));
	EXPECT_EQ(m_room->getPolygons().size(), 2u) << "set twice";
	AddZoneFlagEvent::fire(*gate, flagId("bridge_down"));
	RemoveZoneFlagEvent::fire(*gate, flagId("bridge_down"));
	EXPECT_EQ(m_room->getPolygons().size(), 2u) << "another flag";

	// Clearing the property's own flag takes the wall down and reopens the way across.
	RemoveZoneFlagEvent::fire(*gate, flagId("gate_open"));
	EXPECT_FALSE(getProperty(*gate).getDoubleEdge());
	EXPECT_EQ(m_room->getPolygons().size(), 1u);
	EXPECT_TRUE(m_room->resolvePosition(Vector2d(5.0f, 2.0f), Vector2d(5.0f, 8.0f), resolved, 0.1f));
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(CollisionEdgePropertyTest, clearingWithoutAWallDoesNothingAndLeavingTheWorldTakesItDown)
{
	std::shared_ptr<Object> const gate = makeGate();
	SetCollisionEvent::fire(*gate, m_room);
	// No ZoneFlags answers the query, so the new collision finds the flag unset and puts up no
	// wall.
	EXPECT_FALSE(getProperty(*gate).getDoubleEdge()) << "nobody answers the query: not set";
	RemoveZoneFlagEvent::fire(*gate, flagId("gate_open"));
	EXPECT_EQ(m_room->getPolygons().size(), 1u);

	gate->addToWorld();
	// The add event alone puts the wall up, with no query answer needed.
	AddZoneFlagEvent::fire(*gate, flagId("gate_open"));
	EXPECT_EQ(m_room->getPolygons().size(), 2u);
	// Leaving the world takes the wall down, even though the flag was never cleared.
	gate->removeFromWorld();
	EXPECT_FALSE(getProperty(*gate).getDoubleEdge());
	EXPECT_EQ(m_room->getPolygons().size(), 1u);
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(CollisionEdgePropertyTest, aNewCollisionForgetsTheWallInTheOldOne)
{
	std::shared_ptr<Object> const gate = makeGate();
	SetCollisionEvent::fire(*gate, m_room);
	AddZoneFlagEvent::fire(*gate, flagId("gate_open"));
	std::shared_ptr<Collision> const next = load(CollisionFiles::File{{makeGatedRoom()}});
	// The new collision drops the record of the old wall. Clearing the flag afterwards therefore
	// touches neither room.
	SetCollisionEvent::fire(*gate, next);
	EXPECT_FALSE(getProperty(*gate).getDoubleEdge());
	RemoveZoneFlagEvent::fire(*gate, flagId("gate_open"));
	EXPECT_EQ(m_room->getPolygons().size(), 2u) << "the old collision stays cut";
	EXPECT_EQ(next->getPolygons().size(), 1u);
}

TEST_F(CollisionEdgePropertyTest, aMisplacedGateWarnsWithItsTemplateAndHoldsNoWall)
{
	std::shared_ptr<Object> const gate = makeGate(cs_misplacedName);
	SetCollisionEvent::fire(*gate, m_room);
	AddZoneFlagEvent::fire(*gate, flagId("gate_open"));
	EXPECT_FALSE(getProperty(*gate).getDoubleEdge());
	EXPECT_EQ(m_room->getPolygons().size(), 1u);
	// The warning names the template and the ends computed from its length and position.
	EXPECT_EQ(m_errors.warningTexts(), (std::vector<std::string>{"WARNING collision unable to locate edge to add for object/misplaced_gate.obt at (3.5,5)-(6.5,5)"}));
}

TEST_F(CollisionEdgePropertyTest, registeredObjectsInTheCutAreToldWhenTheGateCloses)
{
	std::shared_ptr<Object> const gate = makeGate();
	std::shared_ptr<Object> const walker = std::make_shared<Object>();
	// Ground (3,2), in the lower half and away from the chord at y = 5.
	walker->setPosition_p(Vector(3.0f, 0.0f, 2.0f));
	std::shared_ptr<Object> const caught = std::make_shared<Object>();
	// Ground (3,5.1), only 0.1 above the chord.
	caught->setPosition_p(Vector(3.0f, 0.0f, 5.1f));
	MotionListener walkerListener(*walker, 0.5f);
	MotionListener caughtListener(*caught, 0.5f);
	m_room->registerObject(*walker);
	m_room->registerObject(*caught);

	SetCollisionEvent::fire(*gate, m_room);
	AddZoneFlagEvent::fire(*gate, flagId("gate_open"));
	EXPECT_EQ(walkerListener.told, (std::vector<std::string>{"revalidate"}));
	// The upper half's wall, 0.6 above the chord, is nearest.
	EXPECT_EQ(caughtListener.told, (std::vector<std::string>{"freeze (3,5.6) facing (3,6.6)"}));
	m_room->unregisterObject(*walker);
	m_room->unregisterObject(*caught);
}
