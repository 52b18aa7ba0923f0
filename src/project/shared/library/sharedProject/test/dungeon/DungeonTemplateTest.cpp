// Dungeon templates read from hand-written files of every version, the quest positions found
// from the pieces' quest givers, the spawn-location look-up, the static-collision flag, the
// objects made from pieces and environment entries, saving with the collision made again from
// the pieces, reloading, and the list.
#include "../spawning/GameTemplateTestKit.h"
#include "DungeonPieceForms.h"

#include "shared/collision/Collision.h"
#include "shared/collision/CollisionQuadrant.h"
#include "shared/collision/CollisionTemplate.h"
#include "shared/dungeon/DungeonTemplate.h"
#include "shared/dungeon/DungeonTemplateList.h"
#include "shared/quest/QuestProviderPropertyTemplate.h"

#include "shared/appearance/Appearance.h"
#include "shared/core/Crc.h"
#include "shared/core/Exception.h"
#include "shared/data/XmlDataFileWriter.h"
#include "shared/math/Vector.h"

#include "starterDataKit/DungeonKitFiles.h"
#include "testSupport/CollisionFiles.h"
#include "testSupport/DungeonTemplateFiles.h"
#include "testSupport/FuzzSeeds.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

using namespace GameTemplateTestKit;

namespace DungeonTemplateTestNamespace
{
	using DungeonTemplateFiles::Environment;
	using DungeonTemplateFiles::DungeonFile;
	using DungeonTemplateFiles::Piece;
	using DungeonTemplateFiles::QuestPosition;
	using DungeonTemplateFiles::SpawnLocation;
	using DungeonPieceForms::questGiver;
	using DungeonPieceForms::spawner;

	char const * const cs_dungeonName = "dungeon/test.dng";
	char const * const cs_giver = "object/giver.obt";
	char const * const cs_otherGiver = "object/other_giver.obt";
	char const * const cs_tower = "object/tower.obt";
	char const * const cs_offsetTower = "object/offset_tower.obt";
	char const * const cs_camp = "object/camp.obt";
	char const * const cs_hiddenCamp = "object/hidden_camp.obt";
	char const * const cs_hiddenGiver = "object/hidden_giver.obt";
	char const * const cs_plain = "object/plain.obt";
	char const * const cs_wall = "object/wall.obt";
	char const * const cs_movingWall = "object/moving_wall.obt";
	char const * const cs_wallParent = "object/wall_parent.obt";
	char const * const cs_wallSpawner = "object/wall_spawner.obt";
	char const * const cs_emptyAppearance = "appearance/empty_composite.apt";


	struct Child
	{
		std::string objectTemplate;
		std::string hardpoint;
		std::optional<Vector> offset;
	};

	void transformFloats(DataFileBuilder & tree, Vector const & position)
	{
		for (float const value : {position.x, position.y, position.z, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f})
			tree.f32(value);
	}

	// FORM "OBJT" > FORM "0003" > optional "HDPT" (the hardpoints), "PROP", then the children.
	std::string objectTemplate(std::vector<DataFileBuilder> const & properties, std::vector<std::pair<std::string, Vector>> const & hardpoints = {}, std::vector<Child> const & children = {})
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003");
		if (!hardpoints.empty())
		{
			tree.form("HDPT").form("HPMP").form("0002").chunk("DATA").i32(static_cast<int32>(hardpoints.size()));
			for (std::pair<std::string, Vector> const & hardpoint : hardpoints)
			{
				tree.i8(0).str(hardpoint.first);
				transformFloats(tree, hardpoint.second);
			}
			tree.end().end().end().end();
		}
		tree.form("PROP");
		for (DataFileBuilder const & property : properties)
			tree.append(property);
		tree.end();
		for (Child const & child : children)
		{
			tree.form("CHLD").form("0000").chunk("CLNT").i8(1).end().chunk("OBJT").str(child.objectTemplate).end();
			if (!child.hardpoint.empty())
				tree.chunk("HPNT").str(child.hardpoint).end();
			if (child.offset)
			{
				tree.chunk("OFFS");
				transformFloats(tree, *child.offset);
				tree.end();
			}
			tree.end().end();
		}
		tree.end().end();
		return tree.toIff();
	}

	std::string text(Vector const & v)
	{
		std::ostringstream out;
		out << "(" << v.x << " " << v.y << " " << v.z << ")";
		return out.str();
	}

	std::string text(DungeonTemplate::PlayerSpawnLocation const & location)
	{
		std::ostringstream out;
		out << "'" << location.name.getStdString() << "' " << location.x << " " << location.y << " r" << location.startRadius << " p" << std::lround(location.playerYaw * 1000.0f)
			<< " c" << std::lround(location.cameraYaw * 1000.0f);
		return out.str();
	}

	std::string text(DungeonTemplate::QuestPositions const & positions)
	{
		std::string result;
		for (auto const & [quest, position] : positions)
			result += quest.getStdString() + text(position) + " ";
		return result;
	}

	// Everything the template holds, angles in thousandths of a radian.
	std::string describe(DungeonTemplate const & dungeon)
	{
		std::ostringstream out;
		out << "default " << text(dungeon.getDefaultPlayerSpawnLocation()) << "\n";
		out << "style '" << dungeon.getDungeonStyle().getStdString() << "' " << dungeon.getWidth() << "x" << dungeon.getHeight() << std::hex << " clear " << dungeon.getClearColor().getArgb()
			<< " map " << dungeon.getMapColor().getArgb() << std::dec << " fog " << dungeon.getFog().isEnabled() << " shadow '" << dungeon.getShadowBlobShader().getStdString() << "'\n";
		out << "attached '" << (dungeon.getCameraAttachedObjectTemplate() ? dungeon.getCameraAttachedObjectTemplate()->getName().getStdString() : "") << "' '"
			<< (dungeon.getPlayerAttachedObjectTemplate() ? dungeon.getPlayerAttachedObjectTemplate()->getName().getStdString() : "") << "'\n";
		out << "loot";
		for (auto const & [category, table] : dungeon.getLootCategories())
			out << " " << category.getStdString() << "=" << table.getStdString();
		out << "\nflags";
		for (CrcString const & flag : dungeon.getStartingZoneFlags())
			out << " " << flag.getStdString();
		out << "\nspawns";
		for (DungeonTemplate::PlayerSpawnLocation const & location : dungeon.getPlayerSpawnLocations())
			out << " [" << text(location) << "]";
		for (auto const & [team, locations] : dungeon.getTeams())
		{
			out << "\nteam " << team.getStdString();
			for (DungeonTemplate::PlayerSpawnLocation const & location : locations)
				out << " [" << text(location) << "]";
		}
		out << "\npieces";
		for (std::shared_ptr<DungeonTemplate::Piece> const & piece : dungeon.getPieces())
			out << " [" << (piece->objectTemplate ? piece->objectTemplate->getName().getStdString() : "-") << " " << piece->x << " " << piece->y << " " << piece->rotation << "]";
		out << "\nenvironment";
		for (DungeonTemplate::EnvironmentObject const & entry : dungeon.getEnvironmentObjects())
			out << " [" << entry.appearanceTemplateName.getStdString() << " " << text(entry.position) << " " << std::lround(entry.yaw * 1000.0f) << " " << std::lround(entry.pitch * 1000.0f)
				<< " " << std::lround(entry.roll * 1000.0f) << "]";
		out << "\noffers " << text(dungeon.getQuestOfferPositions()) << "\ncompletions " << text(dungeon.getQuestCompletionPositions());
		DungeonTemplate::PlayerLight const & light = dungeon.getPlayerLight();
		out << "\nlight " << light.getLightIntensity() << " " << light.getMaxLightRadius() << " " << light.getFadeLightRadius() << " free " << dungeon.arePiecesFreeOfStaticCollision();
		return out.str();
	}

	// Every block with a value of its own.
	DungeonFile fullFile(std::string const & version)
	{
		DungeonFile file;
		file.version = version;
		file.startRadius = 6.0f;
		file.playerYaw = 90.0f;
		file.cameraYaw = 180.0f;
		file.style = "crypt";
		file.width = 64;
		file.height = 32;
		file.clearColor = 0xff102030u;
		file.mapColor = 0xff405060u;
		file.shadowBlobShader = "shader/blob.sht";
		file.cameraAttached = cs_plain;
		file.lootCategories = {{"boss", "loot/boss_a.llt"}, {"trash", "loot/trash.llt"}, {"boss", "loot/boss_b.llt"}};
		file.zoneFlags = std::vector<std::string>{"door_open", "lights_on"};
		file.fogEnabled = true;
		file.spawnLocations = {{"gate", 1.0f, 2.0f, 3.0f, 90.0f, -90.0f}};
		file.teams = {{"red", {{"red_a", 5.0f, 6.0f}}}, {"blue", {{"blue_a", 7.0f, 8.0f}}}, {"red", {{"red_b", 9.0f, 10.0f}}}};
		file.pieces = {{cs_giver, 10.0f, 20.0f, 0}, {cs_plain, -4.0f, 2.0f, 3}};
		file.environment = std::vector<Environment>{{cs_emptyAppearance, {1.0f, 2.0f, 3.0f}, 90.0f, 45.0f, -180.0f}};
		file.questOffers = std::vector<QuestPosition>{{"quest/file_offer.qst", {1.0f, 0.0f, 2.0f}}, {"quest/file_offer.qst", {3.0f, 0.0f, 4.0f}}};
		file.questCompletions = {{"quest/file_done.qst", {5.0f, 0.0f, 6.0f}}};
		file.light[0] = 0.5f;
		file.light[1] = 12.0f;
		file.light[2] = 9.0f;
		return file;
	}

	std::string readFile(std::string const & path)
	{
		std::ifstream stream(path, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
	}

	class DungeonTemplateTest : public GameTemplateTest
	{
	protected:
		void SetUp() override
		{
			GameTemplateTest::SetUp();
			QuestProviderPropertyTemplate::install();
			bindMarker<makeTag("CLSN")>();
			bindMarker<makeTag("MOTN")>();
			DungeonTemplateList::install();
			Collision::Quadrant::install();

			m_kit.writeFile(cs_emptyAppearance, DungeonTemplateFiles::makeEmptyComposite());
			m_kit.writeFile(cs_plain, objectTemplate({}));
			m_kit.writeFile(cs_giver, objectTemplate({questGiver({"quest/a.qst"}, {"quest/grouped.qst"}, {"quest/b.qst"})}));
			m_kit.writeFile(cs_otherGiver, objectTemplate({questGiver({"quest/c.qst"}, {}, {})}));
			m_kit.writeFile(cs_hiddenGiver, objectTemplate({questGiver({"quest/hidden.qst"}, {}, {})}));
			m_kit.writeFile(cs_tower, objectTemplate({}, {{"top", Vector(0.0f, 5.0f, 0.0f)}}, {{cs_giver, "top", std::nullopt}}));
			m_kit.writeFile(cs_offsetTower, objectTemplate({}, {}, {{cs_otherGiver, "", Vector(1.0f, 0.0f, 0.0f)}}));
			m_kit.writeFile(cs_camp, objectTemplate({spawner(true, cs_otherGiver)}));
			m_kit.writeFile(cs_hiddenCamp, objectTemplate({spawner(false, cs_hiddenGiver)}));
			m_kit.writeFile(cs_wall, objectTemplate({emptyForm("CLSN")}));
			m_kit.writeFile(cs_movingWall, objectTemplate({emptyForm("MOTN"), emptyForm("CLSN")}));
			m_kit.writeFile(cs_wallParent, objectTemplate({}, {}, {{cs_wall, "", std::nullopt}}));
			m_kit.writeFile(cs_wallSpawner, objectTemplate({spawner(true, cs_wall)}));
		}

		std::shared_ptr<DungeonTemplate const> write(DungeonFile const & file, char const * const name = cs_dungeonName)
		{
			m_kit.writeFile(name, DungeonTemplateFiles::makeDungeon(file).toIff());
			return std::make_shared<DungeonTemplate>(CrcString(name));
		}
	};
}

using namespace DungeonTemplateTestNamespace;

TEST_F(DungeonTemplateTest, everyVersionReadsItsBlocksInDegreesAndKeepsTheDefaultsOfWhatItLacks)
{
	std::string const common =
		"default '' 0 0 r6 p1571 c3142\n"
		"style 'crypt' 64x32 clear ff102030 map ff405060 fog 1 shadow 'shader/blob.sht'\n"
		"attached 'object/plain.obt' ''\n"
		"loot boss=loot/boss_b.llt trash=loot/trash.llt\n"
		"flags door_open lights_on\n"
		"spawns ['gate' 1 2 r3 p1571 c-1571]\n"
		"team red ['red_a' 5 6 r4 p0 c0] ['red_b' 9 10 r4 p0 c0]\n"
		"team blue ['blue_a' 7 8 r4 p0 c0]\n"
		"pieces [object/giver.obt 10 20 0] [object/plain.obt -4 2 3]\n"
		"environment [appearance/empty_composite.apt (1 2 3) 1571 785 -3142]\n";
	// Teams are held in name order: CRC first.
	bool const redFirst = CrcString("red") < CrcString("blue");
	auto const withTeamOrder = [redFirst](std::string text) {
		if (redFirst)
			return text;
		std::string const red = "team red ['red_a' 5 6 r4 p0 c0] ['red_b' 9 10 r4 p0 c0]\n";
		std::string const blue = "team blue ['blue_a' 7 8 r4 p0 c0]\n";
		size_t const at = text.find(red);
		text.replace(at, red.size() + blue.size(), blue + red);
		return text;
	};
	std::string const fromFile = "offers quest/file_offer.qst(3 0 4) \ncompletions quest/file_done.qst(5 0 6) \n";
	std::string const fromPieces = "offers quest/a.qst(10 0 20) \ncompletions quest/b.qst(10 0 20) \n";
	struct Case
	{
		std::string version;
		std::string tail;
	};
	Case const cases[] = {
		{"0017", fromPieces + "light 2 0 10 free 1"},
		{"0018", fromFile + "light 2 0 10 free 1"},
		{"0019", fromFile + "light 0.5 12 9 free 1"},
		{"0020", fromFile + "light 0.5 12 9 free 1"},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.version);
		EXPECT_EQ(describe(*write(fullFile(c.version))), withTeamOrder(common + c.tail));
	}

	DungeonFile bare;
	std::shared_ptr<DungeonTemplate const> const plain = write(bare);
	EXPECT_TRUE(plain->getEnvironmentObjects().empty());
	EXPECT_EQ(plain->getDefaultPlayerSpawnLocation().startRadius, 4.0f);
	ASSERT_TRUE(plain->getCollision());
	EXPECT_TRUE(plain->getCollision()->getPolygons().empty());
	ASSERT_TRUE(plain->getCollisionTemplate());
	EXPECT_TRUE(takeWarnings().empty());
}

TEST_F(DungeonTemplateTest, missingBlocksAreFormatErrorsAndUnknownVersionsAreFatal)
{
	DungeonFile noZoneFlags;
	noZoneFlags.zoneFlags.reset();
	DungeonFile noQuestOffers;
	noQuestOffers.version = "0018";
	noQuestOffers.questOffers.reset();
	DungeonFile oldPiece;
	oldPiece.pieces = {{cs_plain, 0.0f, 0.0f, 0, "0000"}};
	DungeonFile oldDungeon;
	oldDungeon.version = "0016";

	EXPECT_THROW(write(noZoneFlags), FormatErrorException);
	EXPECT_THROW(write(noQuestOffers), FormatErrorException);
	EXPECT_THROW(write(oldPiece), FatalReport);
	EXPECT_THROW(write(oldDungeon), FatalReport);

	DataFileBuilder badCollision;
	badCollision.form("_DNG").form("0019").end().end();
	m_kit.writeFile(cs_dungeonName, badCollision.toIff());
	EXPECT_THROW(DungeonTemplate(CrcString(cs_dungeonName)), FormatErrorException);
}

// Version 0017 finds its quest positions from the pieces: through a child at a hardpoint
// or an offset and through a listed spawner's spawn list, never below an unlisted spawner.
TEST_F(DungeonTemplateTest, version0017FindsQuestPositionsFromThePiecesQuestGivers)
{
	DungeonFile file;
	file.version = "0017";
	file.pieces = {
		{cs_tower, 3.0f, 4.0f, 1},
		{cs_offsetTower, -2.0f, 6.0f, 0},
		{cs_camp, 8.0f, 9.0f, 2},
		{cs_hiddenCamp, 1.0f, 1.0f, 0},
		// The quest given again: the later place holds.
		{cs_giver, 20.0f, 30.0f, 0},
	};
	std::shared_ptr<DungeonTemplate const> const dungeon = write(file);

	Vector position;
	EXPECT_TRUE(dungeon->findQuestOfferPosition(Crc::calculate("quest/a.qst"), position));
	EXPECT_EQ(text(position), text(Vector(20.0f, 0.0f, 30.0f)));
	EXPECT_TRUE(dungeon->findQuestCompletionPosition(Crc::calculate("quest/b.qst"), position));
	EXPECT_EQ(text(position), text(Vector(20.0f, 0.0f, 30.0f)));
	// The spawner's giver stands where the spawner is; the offset one one metre along x.
	std::vector<DungeonTemplate::WalkEntry> const givers = dungeon->walkObjectTemplates(&DungeonTemplate::selectQuestProviders);
	ASSERT_EQ(givers.size(), 4u);
	EXPECT_EQ(text(givers[0].transform.getPosition()), text(Vector(3.0f, 5.0f, 4.0f)));
	EXPECT_EQ(text(givers[1].transform.getPosition()), text(Vector(-1.0f, 0.0f, 6.0f)));
	EXPECT_EQ(text(givers[2].transform.getPosition()), text(Vector(8.0f, 0.0f, 9.0f)));
	EXPECT_EQ(givers[2].piece, dungeon->getPieces()[2].get());
	EXPECT_EQ(givers[2].objectTemplate->getName(), CrcString(cs_otherGiver));

	EXPECT_EQ(dungeon->getQuestOfferPositions().size(), 2u);
	EXPECT_TRUE(dungeon->findQuestOfferPosition(Crc::calculate("quest/c.qst"), position));
	EXPECT_FALSE(dungeon->findQuestOfferPosition(Crc::calculate("quest/hidden.qst"), position));
	EXPECT_FALSE(dungeon->findQuestOfferPosition(Crc::calculate("quest/grouped.qst"), position));
	Vector untouched(7.0f, 7.0f, 7.0f);
	EXPECT_FALSE(dungeon->findQuestCompletionPosition(Crc::calculate("quest/a.qst"), untouched));
	EXPECT_EQ(text(untouched), text(Vector(7.0f, 7.0f, 7.0f)));
}

// Templates that share children multiply the paths: a chain of levels each holding the next
// twice has 2^17 of them, and the walk stops after 65536 templates met, with one warning.
TEST_F(DungeonTemplateTest, aWalkThatMultipliesThroughSharedChildrenStopsAtItsBound)
{
	int const levels = 17;
	for (int level = levels; level >= 0; --level)
	{
		std::string const name = "object/level" + std::to_string(level) + ".obt";
		std::string const next = "object/level" + std::to_string(level + 1) + ".obt";
		if (level == levels)
			m_kit.writeFile(name, objectTemplate({questGiver({"quest/deep.qst"}, {}, {})}));
		else
			m_kit.writeFile(name, objectTemplate({}, {}, {{next, "", std::nullopt}, {next, "", std::nullopt}}));
	}
	DungeonFile file;
	file.pieces = {{"object/level0.obt", 0.0f, 0.0f, 0}};
	std::shared_ptr<DungeonTemplate const> const dungeon = write(file);
	takeWarnings();

	std::vector<DungeonTemplate::WalkEntry> const givers = dungeon->walkObjectTemplates(&DungeonTemplate::selectQuestProviders);
	EXPECT_GT(givers.size(), 0u);
	EXPECT_LT(givers.size(), 65536u);
	EXPECT_EQ(takeWarnings(), std::vector<std::string>{"DungeonTemplate: walking the object templates met 65536 templates; the rest are not walked"});
}

TEST_F(DungeonTemplateTest, spawnLocationsAreFoundUngroupedFirstThenByTeamInNameOrder)
{
	DungeonFile file;
	file.cameraYaw = 45.0f;
	file.spawnLocations = {{"", 1.0f, 1.0f}, {"shared", 2.0f, 2.0f}};
	// Two teams hold "both"; the one first in name order answers.
	std::string const first = CrcString("alpha") < CrcString("omega") ? "alpha" : "omega";
	file.teams = {{"omega", {{"shared", 3.0f, 3.0f}, {"both", 4.0f, 4.0f}}}, {"alpha", {{"both", 5.0f, 5.0f}, {"team_only", 6.0f, 6.0f}}}};
	std::shared_ptr<DungeonTemplate const> const dungeon = write(file);

	struct Case
	{
		uint32 crc;
		float expectedX;
		char const * expectedName;
	};
	Case const cases[] = {
		{0, 0.0f, ""},
		{Crc::calculate("shared"), 2.0f, "shared"},
		{Crc::calculate("team_only"), 6.0f, "team_only"},
		{Crc::calculate("both"), first == "alpha" ? 5.0f : 4.0f, "both"},
		{Crc::calculate("nowhere"), 0.0f, ""},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.expectedName);
		DungeonTemplate::PlayerSpawnLocation const & found = dungeon->findPlayerSpawnLocation(c.crc);
		EXPECT_EQ(found.x, c.expectedX);
		EXPECT_EQ(found.name.getStdString(), c.expectedName);
	}
	EXPECT_EQ(&dungeon->findPlayerSpawnLocation(0), &dungeon->getDefaultPlayerSpawnLocation());
	EXPECT_NEAR(dungeon->findPlayerSpawnLocation(0).cameraYaw, 0.7853982f, 1e-6f);
	EXPECT_EQ(dungeon->getPlayerSpawnLocations().size(), 2u);
}

TEST_F(DungeonTemplateTest, piecesAreFreeOfStaticCollisionUnlessATemplateStandsStillWithCollisionEdges)
{
	struct Case
	{
		char const * piece;
		bool free;
	};
	Case const cases[] = {
		{cs_plain, true},
		{cs_wall, false},
		{cs_movingWall, true},
		{cs_wallParent, false},
		{cs_wallSpawner, false},
		{cs_camp, true},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.piece);
		DungeonFile file;
		file.pieces = {{cs_plain, 0.0f, 0.0f, 0}, {c.piece, 1.0f, 1.0f, 0}};
		EXPECT_EQ(write(file)->arePiecesFreeOfStaticCollision(), c.free);
	}
}

TEST_F(DungeonTemplateTest, pieceObjectsStandAtTheirPlacesTurnedByQuarterTurnsAndAnEmptyPieceMakesNone)
{
	DungeonFile file;
	file.pieces = {{cs_plain, 3.0f, 4.0f, 0}, {cs_plain, -1.0f, 2.0f, 1}, {"", 9.0f, 9.0f, 0}, {cs_plain, 0.0f, 0.0f, -1}, {cs_plain, 0.0f, 0.0f, 3}};
	std::shared_ptr<DungeonTemplate const> const dungeon = write(file);
	takeWarnings();

	std::vector<std::shared_ptr<Object>> objects(1);
	dungeon->createPieceObjects(objects);
	ASSERT_EQ(objects.size(), 5u);
	EXPECT_FALSE(objects[0]);
	EXPECT_EQ(text(objects[1]->getPosition_p()), text(Vector(3.0f, 0.0f, 4.0f)));
	EXPECT_EQ(text(objects[2]->getPosition_p()), text(Vector(-1.0f, 0.0f, 2.0f)));
	for (size_t index = 1; index < objects.size(); ++index)
	{
		EXPECT_EQ(objects[index]->getObjectTemplate()->getName(), CrcString(cs_plain));
		EXPECT_FALSE(objects[index]->isInWorld());
	}
	Vector const forward0 = objects[1]->getObjectFrameK_p();
	Vector const forward1 = objects[2]->getObjectFrameK_p();
	EXPECT_NEAR(forward0.dot(forward1), 0.0f, 1e-6f);
	EXPECT_NEAR(std::fabs(forward0.cross(forward1).y), 1.0f, 1e-6f);
	EXPECT_NEAR(objects[3]->getObjectFrameK_p().x, objects[4]->getObjectFrameK_p().x, 1e-6f);
	EXPECT_NEAR(objects[3]->getObjectFrameK_p().z, objects[4]->getObjectFrameK_p().z, 1e-6f);
	EXPECT_NEAR(objects[3]->getObjectFrameK_p().dot(forward1), -1.0f, 1e-6f);
	EXPECT_EQ(takeWarnings(), std::vector<std::string>{"DungeonTemplate::createPieceObjects: dungeon/test.dng: piece 2 names no object template; no object is made for it"});
	EXPECT_FALSE(dungeon->createCameraAttachedObject());
	EXPECT_FALSE(dungeon->createPlayerAttachedObject());
}

TEST_F(DungeonTemplateTest, environmentObjectsGetTheirAppearanceAndAreYawedPitchedAndRolledInThatOrder)
{
	DungeonFile file;
	file.environment = std::vector<Environment>{{cs_emptyAppearance, {1.0f, 2.0f, 3.0f}, 90.0f, 90.0f, 30.0f}};
	file.cameraAttached = cs_plain;
	file.playerAttached = cs_giver;
	std::shared_ptr<DungeonTemplate const> const dungeon = write(file);

	std::vector<std::shared_ptr<Object>> objects;
	dungeon->createEnvironmentObjects(objects);
	ASSERT_EQ(objects.size(), 1u);
	ASSERT_TRUE(objects[0]->getAppearance());
	EXPECT_EQ(objects[0]->getAppearance()->getAppearanceTemplateName(), CrcString(cs_emptyAppearance));
	EXPECT_FALSE(objects[0]->getObjectTemplate());
	EXPECT_EQ(text(objects[0]->getPosition_p()), text(Vector(1.0f, 2.0f, 3.0f)));

	Object expected;
	expected.yaw_o(90.0f * 0.017453292f);
	expected.pitch_o(90.0f * 0.017453292f);
	expected.roll_o(30.0f * 0.017453292f);
	Object otherOrder;
	otherOrder.pitch_o(90.0f * 0.017453292f);
	otherOrder.yaw_o(90.0f * 0.017453292f);
	otherOrder.roll_o(30.0f * 0.017453292f);
	Vector const k = objects[0]->getObjectFrameK_p();
	EXPECT_NEAR(k.dot(expected.getObjectFrameK_p()), 1.0f, 1e-5f);
	EXPECT_LT(k.dot(otherOrder.getObjectFrameK_p()), 0.99f);

	ASSERT_TRUE(dungeon->createCameraAttachedObject());
	EXPECT_EQ(dungeon->createCameraAttachedObject()->getObjectTemplate()->getName(), CrcString(cs_plain));
	EXPECT_EQ(dungeon->createPlayerAttachedObject()->getObjectTemplate()->getName(), CrcString(cs_giver));
}

// Saved as 0019 with the collision made again from the pieces and the quest positions found
// again, and read back the same; the file's own collision is not copied.
TEST_F(DungeonTemplateTest, savingWritesVersion0019WithANewCollisionAndReadsBackTheSame)
{
	for (char const * const version : {"0017", "0018", "0020"})
	{
		SCOPED_TRACE(version);
		DungeonFile file = fullFile(version);
		file.collision = CollisionFiles::build(CollisionFiles::File({CollisionFiles::makeBlock(0.0f, 0.0f, 2.0f, 2.0f)}));
		std::shared_ptr<DungeonTemplate const> const dungeon = write(file);
		ASSERT_TRUE(dungeon->getCollision());
		EXPECT_EQ(dungeon->getCollision()->getPolygons().size(), 1u);

		std::string const savedName = std::string("dungeon/saved_") + version + ".dng";
		{
			XmlDataFileWriter writer((m_kit.getPath() + "/" + savedName).c_str());
			dungeon->save(writer);
			EXPECT_TRUE(writer.isWritten());
		}
		EXPECT_EQ(text(dungeon->getQuestOfferPositions()), "quest/a.qst(10 0 20) ");

		std::string const written = readFile(m_kit.getPath() + "/" + savedName);
		EXPECT_NE(written.find("<form tag=\"0019\">"), std::string::npos);
		EXPECT_NE(written.find("<form tag=\"COLL\">"), std::string::npos);
		std::shared_ptr<DungeonTemplate> const readBack = std::make_shared<DungeonTemplate>(CrcString(savedName));
		EXPECT_EQ(describe(*readBack), describe(*dungeon));
		// The pieces have no floor meshes: the regenerated collision has no walls.
		ASSERT_TRUE(readBack->getCollision());
		EXPECT_TRUE(readBack->getCollision()->getPolygons().empty());
		EXPECT_EQ(dungeon->getCollision(), dungeon->getCollisionTemplate()->getCollision());
	}

	DungeonFile bare;
	std::shared_ptr<DungeonTemplate const> const plain = write(bare);
	XmlDataFileWriter writer((m_kit.getPath() + "/dungeon/saved_bare.dng").c_str());
	plain->save(writer);
	EXPECT_EQ(readFile(m_kit.getPath() + "/dungeon/saved_bare.dng").find("ENVO"), std::string::npos);
	EXPECT_TRUE(takeWarnings().empty());
}

TEST_F(DungeonTemplateTest, reloadingReadsAFreshStateAndABadFileLeavesTheTemplateAsItWas)
{
	std::shared_ptr<DungeonTemplate> const dungeon = std::const_pointer_cast<DungeonTemplate>(write(fullFile("0019")));
	std::string const once = describe(*dungeon);
	dungeon->reload();
	dungeon->reload();
	EXPECT_EQ(describe(*dungeon), once);

	DungeonFile broken = fullFile("0019");
	broken.questOffers.reset();
	m_kit.writeFile(cs_dungeonName, DungeonTemplateFiles::makeDungeon(broken).toIff());
	EXPECT_THROW(dungeon->reload(), FormatErrorException);
	EXPECT_EQ(describe(*dungeon), once);

	// A version without a player light keeps the one held.
	m_kit.writeFile(cs_dungeonName, DungeonTemplateFiles::makeDungeon(fullFile("0018")).toIff());
	dungeon->reload();
	EXPECT_EQ(dungeon->getPlayerLight().getLightIntensity(), 0.5f);
}

TEST_F(DungeonTemplateTest, theListHandsOutOneTemplateWhileHeldAndTheDefaultForAMissingOrEmptyName)
{
	write(fullFile("0019"));
	takeWarnings();
	std::shared_ptr<DungeonTemplate const> const first = DungeonTemplateList::fetch(CrcString(cs_dungeonName));
	EXPECT_EQ(DungeonTemplateList::fetch(CrcString(cs_dungeonName)), first);
	EXPECT_EQ(first->getDungeonStyle(), CrcString("crypt"));
	EXPECT_TRUE(takeWarnings().empty());

	std::shared_ptr<DungeonTemplate const> const missing = DungeonTemplateList::fetch(CrcString("dungeon/missing.dng"));
	EXPECT_EQ(missing->getFileName(), CrcString(DungeonTemplateList::cms_defaultFileName));
	EXPECT_EQ(missing->getName(), CrcString("dungeon/missing.dng"));
	EXPECT_TRUE(missing->getPieces().empty());
	std::vector<std::string> const warnings = takeWarnings();
	ASSERT_EQ(warnings.size(), 1u);
	EXPECT_NE(warnings[0].find("DungeonTemplateList::fetch: file resource"), std::string::npos);
	EXPECT_NE(warnings[0].find("dungeon/missing.dng"), std::string::npos);

	EXPECT_EQ(DungeonTemplateList::fetch(CrcString())->getFileName(), CrcString(DungeonTemplateList::cms_defaultFileName));
}

// Writes the seeds of the dungeon template's fuzz target into QM_WRITE_DUNGEON_TEMPLATE_CORPUS.
TEST(DungeonTemplateFuzzCorpus, writeSeeds)
{
	char const * const directory = getenv("QM_WRITE_DUNGEON_TEMPLATE_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_DUNGEON_TEMPLATE_CORPUS not set";

	// Names the fuzz target's kit holds.
	auto const fuzzFile = [](char const * const version) {
		DungeonFile file = fullFile(version);
		file.cameraAttached = "object/defaultobject.obt";
		file.pieces = {{"object/defaultobject.obt", 1.0f, 2.0f, 1}, {"", 0.0f, 0.0f, 0}};
		file.environment = std::vector<Environment>{{"appearance/fuzz_empty.apt", {1.0f, 2.0f, 3.0f}, 90.0f, 45.0f, -180.0f}};
		return file;
	};
	std::vector<std::pair<std::string, std::string>> seeds;
	for (char const * const version : {"0017", "0018", "0019", "0020"})
		seeds.emplace_back(std::string("dungeon-") + version, DungeonTemplateFiles::makeDungeon(fuzzFile(version)).toIff());
	seeds.emplace_back("dungeon-0019-xml", DungeonTemplateFiles::makeDungeon(fuzzFile("0019")).toXml());
	DungeonFile bare;
	seeds.emplace_back("dungeon-bare", DungeonTemplateFiles::makeDungeon(bare).toIff2());
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}

// The tutorial holds the same room (one writer makes both); its props need the client's kinds.
TEST_F(DungeonTemplateTest, theKitsDefaultDungeonHoldsTheWallsOfARoomAroundTheTutorialsPieces)
{
	std::shared_ptr<DungeonTemplate const> const dungeon = std::make_shared<DungeonTemplate>(CrcString(DungeonKitFiles::cms_defaultDungeonName));
	ASSERT_TRUE(dungeon->getCollision());
	ASSERT_EQ(dungeon->getCollision()->getPolygons().size(), 1u);
	EXPECT_EQ(dungeon->getCollision()->getPolygons()[0].size(), 4u);
	Vector2d resolved;
	EXPECT_FALSE(dungeon->getCollision()->resolvePosition(Vector2d(0.0f, 0.0f), Vector2d(40.0f, 0.0f), resolved, 0.4f));
	EXPECT_NEAR(resolved.x, 11.59f, 1e-4f);
	for (DungeonKitFiles::Placement const & piece : DungeonKitFiles::cms_tutorialPieces)
		EXPECT_TRUE(dungeon->getCollision()->resolvePosition(Vector2d(0.0f, 0.0f), Vector2d(piece.x, piece.y), resolved, 0.4f));
}
