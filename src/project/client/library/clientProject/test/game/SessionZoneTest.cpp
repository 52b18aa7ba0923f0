#include "InitializedSessionFixture.h"

#include "shared/collision/Collision.h"
#include "shared/message/MessageRecords.h"
#include "shared/message/ZoneMessages.h"
#include "shared/player/TeamTable.h"

#include "testSupport/CollisionFiles.h"

using namespace SessionTestKitNamespace;

namespace SessionZoneTestNamespace
{
	// Remembers which object heard which zone flag, in order.
	class FlagListener
	{
	public:
		void listen(Object & object)
		{
			AddZoneFlagEvent::get().subscribe(object, this, &FlagListener::onAdd);
			RemoveZoneFlagEvent::get().subscribe(object, this, &FlagListener::onRemove);
			m_objects.push_back(&object);
		}

		void leave()
		{
			for (Object * const object : m_objects)
			{
				AddZoneFlagEvent::get().unsubscribe(*object, this, &FlagListener::onAdd);
				RemoveZoneFlagEvent::get().unsubscribe(*object, this, &FlagListener::onRemove);
			}
			m_objects.clear();
		}

		void onAdd(uint32 const flag) { heard.push_back("+" + std::to_string(flag)); }
		void onRemove(uint32 const flag) { heard.push_back("-" + std::to_string(flag)); }

		std::vector<std::string> heard;

	private:
		std::vector<Object *> m_objects;
	};

	// A collision whose polygons have these corners, read from a hand-written file.
	std::shared_ptr<Collision> makeCollision(std::vector<std::vector<Vector2d>> const & loops)
	{
		CollisionFiles::File file;
		for (std::vector<Vector2d> const & loop : loops)
			file.polygons.push_back(CollisionFiles::makePolygon(loop));
		return Collision::load(*CollisionFiles::open(file));
	}
}

using namespace SessionZoneTestNamespace;

// ======================================================================

TEST_F(InitializedSessionFixture, zoneFlagsAreKeptInOrderAndToldToEveryObjectInIdOrder)
{
	TestDynamicData & model = makeModel();
	connect();
	// The setup's flags may come unsorted and doubled; the query answers correctly.
	model.setZoneFlags({9, 5, 3, 5});
	EXPECT_EQ(model.getZoneFlags(), (std::vector<uint32>{3, 5, 5, 9}));
	for (uint32 const flag : {3u, 5u, 9u})
		EXPECT_TRUE(HasZoneFlagQuery::ask(*m_session, flag, false)) << flag;
	EXPECT_FALSE(HasZoneFlagQuery::ask(*m_session, 4, true));

	// Objects made in another order hear the flags in id order.
	std::shared_ptr<Object> const second = fireCreate(20, "object/plain.obt");
	std::shared_ptr<Object> const first = fireCreate(10, "object/plain.obt");
	ASSERT_TRUE(first && second);
	FlagListener firstListener;
	FlagListener secondListener;
	std::vector<std::string> order;
	struct Ordered
	{
		std::vector<std::string> & order;
		std::string name;
		void onAdd(uint32 const flag) { order.push_back(name + "+" + std::to_string(flag)); }
	};
	Ordered firstOrdered{order, "10"};
	Ordered secondOrdered{order, "20"};
	AddZoneFlagEvent::get().subscribe(*first, &firstOrdered, &Ordered::onAdd);
	AddZoneFlagEvent::get().subscribe(*second, &secondOrdered, &Ordered::onAdd);
	firstListener.listen(*first);
	secondListener.listen(*second);

	AddZoneFlagEvent::fire(*m_session, 4);
	EXPECT_EQ(model.getZoneFlags(), (std::vector<uint32>{3, 4, 5, 5, 9}));
	EXPECT_EQ(order, (std::vector<std::string>{"10+4", "20+4"}));
	EXPECT_TRUE(HasZoneFlagQuery::ask(*first, 4, false));

	// A flag already held changes nothing and is told to nobody.
	AddZoneFlagEvent::fire(*m_session, 5);
	EXPECT_EQ(model.getZoneFlags(), (std::vector<uint32>{3, 4, 5, 5, 9}));
	EXPECT_EQ(firstListener.heard, (std::vector<std::string>{"+4"}));

	// Removing takes every occurrence; a flag not held is told to nobody.
	RemoveZoneFlagEvent::fire(*m_session, 5);
	RemoveZoneFlagEvent::fire(*m_session, 7);
	EXPECT_EQ(model.getZoneFlags(), (std::vector<uint32>{3, 4, 9}));
	EXPECT_FALSE(HasZoneFlagQuery::ask(*second, 5, true));
	EXPECT_EQ(firstListener.heard, (std::vector<std::string>{"+4", "-5"}));
	EXPECT_EQ(secondListener.heard, (std::vector<std::string>{"+4", "-5"}));

	// The request to remove one goes to the server only for a flag held, and the flag stays.
	model.removeZoneFlag(8);
	model.removeZoneFlag(9);
	WireFrame frame;
	ASSERT_TRUE(m_peer->receiveFrame(frame));
	EXPECT_EQ(frame.type, wireTypeId("RemoveZoneFlag"));
	EXPECT_EQ(frame.payload, WireBuilder().u32(9).bytes());
	EXPECT_TRUE(model.hasZoneFlag(9));

	AddZoneFlagEvent::get().unsubscribe(*first, &firstOrdered, &Ordered::onAdd);
	AddZoneFlagEvent::get().unsubscribe(*second, &secondOrdered, &Ordered::onAdd);
	firstListener.leave();
	secondListener.leave();
}

TEST_F(InitializedSessionFixture, zoneStatusNamesTheLeadingTeamInItsColour)
{
	TestDynamicData & model = makeModel();
	// The team table as the loading window reads it.
	DataFileBuilder teams;
	teams.form("TEAT").form("0000");
	std::pair<char const *, uint32> const colors[] = {{"blue", 0xFF1020ABu}, {"red", 0x80FF0001u}, {"g{#ff0000}x", 0xFF010203u}};
	for (auto const & [name, color] : colors)
		teams.chunk("DATA").str(name).str("").u32(color).end();
	teams.end().end();
	m_data.writeFile(TeamTable::cms_fileName, teams.toIff());
	TeamTable::install();
	ProjectInitializeChain::runEntry(ProjectInitializeChain::getNumberOfEntries() - 1);
	std::vector<PlayerStatus> entries(1);
	entries[0].kills = 4;
	entries[0].goals = 2;
	entries[0].name = "Alia";
	entries[0].teamName = CrcString("red");

	std::string const blue = "Lead: {#1020ab}blue{#} (100%)";
	std::string const red = "Lead: {#ff0001}red{#} (100%)";
	// On a tie the team first in the map's key order leads, whichever that is.
	std::map<CrcString, int32> const tie = {{CrcString("red"), 6}, {CrcString("blue"), 6}};
	std::string const tieLeader = tie.begin()->first == CrcString("red") ? red : blue;
	std::string const tieOther = tieLeader == red ? blue : red;

	struct Case
	{
		char const * name;
		std::map<CrcString, int32> scores;
		std::string leading;
	};
	std::vector<Case> const cases = {
		{"red leads", {{CrcString("blue"), 3}, {CrcString("red"), 5}}, red},
		{"blue leads", {{CrcString("blue"), 9}, {CrcString("red"), 5}}, blue},
		{"zero counts", {{CrcString(tieOther == red ? "red" : "blue"), 0}}, tieOther},
		{"a tie", tie, tieLeader},
		{"nobody above -1: the text stays", {{CrcString(tieOther == red ? "red" : "blue"), -1}}, tieLeader},
		{"braces in a name open no markup", {{CrcString("g{#ff0000}x"), 1}}, "Lead: {#010203}g#ff0000x{#} (100%)"},
		{"an unknown team is white", {{CrcString("green"), 1}}, "Lead: {#ffffff}green{#} (100%)"},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.name);
		ZoneStatusEvent::fire(*m_session, 17, row.scores, entries);
		EXPECT_EQ(model.getLeadingTeamText(), row.leading);
		EXPECT_EQ(model.getTeamScores(), row.scores);
	}
	EXPECT_EQ(model.getZoneStatusValue(), 17u);
	ASSERT_EQ(model.getZoneStatusEntries().size(), 1u);
	EXPECT_EQ(model.getZoneStatusEntries()[0].name, "Alia");

	// The text keeps at most 127 characters.
	std::string const longName(200, 'n');
	ZoneStatusEvent::fire(*m_session, 1, {{CrcString(longName.c_str()), 1}}, {});
	EXPECT_EQ(model.getLeadingTeamText().size(), 127u);

	EXPECT_FALSE(model.isZoneCompleted());
	ZoneCompletedEvent::fire(*m_session);
	EXPECT_TRUE(model.isZoneCompleted());
}

TEST_F(InitializedSessionFixture, theMinimapIsBuiltFromTheBoundariesAndRevealedNearThePlayer)
{
	TestDynamicData & model = makeModel();
	model.setMinimapRgb(PackedArgb(0, 10, 20, 30));
	model.setMinimapOpacity(0.5f);
	EXPECT_EQ(model.getMinimapColor(), PackedArgb(127, 10, 20, 30));

	// A polygon of three corners gives three lines, a polygon of one corner one line.
	std::shared_ptr<Collision> const collision = makeCollision({{{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 5.0f}}, {{50.0f, 60.0f}}});
	model.buildMinimap(*collision, false);
	DynamicData::MinimapSegments const & hidden = model.getHiddenMinimapSegments();
	ASSERT_EQ(hidden.size(), 4u);
	EXPECT_TRUE(model.getRevealedMinimapSegments().empty());
	EXPECT_EQ(hidden[1].start, Vector(10.0f, 0.0f, 0.0f));
	EXPECT_EQ(hidden[1].end, Vector(10.0f, 0.0f, 5.0f));
	EXPECT_EQ(hidden[2].end, Vector(0.0f, 0.0f, 0.0f));
	EXPECT_EQ(hidden[3].start, Vector(50.0f, 0.0f, 60.0f));
	EXPECT_EQ(hidden[3].end, hidden[3].start);
	EXPECT_EQ(hidden[0].color, PackedArgb(127, 10, 20, 30));

	// A line whose nearest point is exactly 18 away is seen; one just beyond is not.
	model.revealMinimap(Vector(5.0f, 0.0f, -18.0f));
	ASSERT_EQ(model.getRevealedMinimapSegments().size(), 1u);
	EXPECT_EQ(model.getRevealedMinimapSegments()[0].end, Vector(10.0f, 0.0f, 0.0f));
	EXPECT_EQ(model.getHiddenMinimapSegments().size(), 3u);
	model.revealMinimap(Vector(50.0f, 0.0f, 78.01f));
	EXPECT_EQ(model.getHiddenMinimapSegments().size(), 3u);
	model.revealMinimap(Vector(50.0f, 0.0f, 60.0f));
	EXPECT_EQ(model.getHiddenMinimapSegments().size(), 2u);

	// The same opacity again touches no line; another recolours every line.
	model.setMinimapRgb(PackedArgb(0, 1, 1, 1));
	model.setMinimapOpacity(0.5f);
	EXPECT_EQ(model.getRevealedMinimapSegments()[0].color, PackedArgb(127, 10, 20, 30));
	model.setMinimapOpacity(1.0f);
	EXPECT_EQ(model.getRevealedMinimapSegments()[0].color, PackedArgb(255, 1, 1, 1));
	EXPECT_EQ(model.getHiddenMinimapSegments()[0].color, PackedArgb(255, 1, 1, 1));
	// Out of range opacities are kept within the alpha.
	model.setMinimapOpacity(7.0f);
	EXPECT_EQ(model.getMinimapColor().getA(), 255);
	model.setMinimapOpacity(-2.0f);
	EXPECT_EQ(model.getMinimapColor().getA(), 0);

	// A town shows everything at once; a rebuild starts over.
	model.buildMinimap(*collision, true);
	EXPECT_EQ(model.getRevealedMinimapSegments().size(), 4u);
	EXPECT_TRUE(model.getHiddenMinimapSegments().empty());
}
