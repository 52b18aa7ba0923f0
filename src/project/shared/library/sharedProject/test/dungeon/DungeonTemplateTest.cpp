// Dungeon templates read from hand-written files of every version, the quest positions found
// from the pieces' quest givers, the spawn-location look-up, the static-collision flag, the
// objects made from pieces and environment entries, saving with the collision made again from
// the pieces, reloading, the list, and the editor's fields read back.
#include "../spawning/GameTemplateTestKit.h"
#include "DungeonPieceForms.h"

#include "shared/collision/Collision.h"
#include "shared/collision/CollisionQuadrant.h"
#include "shared/collision/CollisionTemplate.h"
#include "shared/dungeon/DungeonStyleTable.h"
#include "shared/dungeon/DungeonTemplate.h"
#include "shared/dungeon/DungeonTemplateList.h"
#include "shared/loot/LootCategoryTable.h"
#include "shared/player/TeamTable.h"
#include "shared/player/ZoneFlagTable.h"
#include "shared/quest/QuestProviderPropertyTemplate.h"

#include "shared/appearance/Appearance.h"
#include "shared/core/Crc.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/XmlDataFileWriter.h"
#include "shared/math/Vector.h"

#include "starterDataKit/DungeonKitFiles.h"
#include "testSupport/CollisionFiles.h"
#include "testSupport/DataEncoderText.h"
#include "testSupport/DungeonTemplateFiles.h"
#include "testSupport/FuzzSeeds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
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

	// Builds object-template and dungeon files in the test kit with data-file builders, loads
	// DungeonTemplate objects from them, and checks what each load, walk, spawn look-up, object
	// creation, save, reload and list fetch produces. The fixture's SetUp installs what the loads
	// need and writes a fixed set of object templates (quest givers, towers, spawners, walls) that
	// the dungeon pieces name. write then stores a dungeon file under a name and builds a new
	// template from it. Most checks flatten a template into one text with describe, so a load of
	// each version, a save and read back, or a reload can be compared as strings. The editing
	// fixture adds team, zone-flag, style and loot tables, and its tests run encodeData, change
	// the encoder, run decodeData and compare again.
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


	// One child entry of an object template: the child's template name, an optional hardpoint it
	// is placed at (empty writes no HPNT chunk) and an optional offset (absent writes no OFFS
	// chunk).
	struct Child
	{
		std::string objectTemplate;
		std::string hardpoint;
		std::optional<Vector> offset;
	};

	// Appends twelve floats for a hardpoint or a child offset: the position's x, y and z, then the
	// rows 1 0 0, 0 1 0 and 0 0 1. Only the position varies, so a child at the hardpoint "top" of
	// (0, 5, 0) sits 5 up from its parent.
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
		// The HDPT form is written only when there are hardpoints, so a template without them has
		// PROP directly after its version form.
		if (!hardpoints.empty())
		{
			// The DATA chunk holds the hardpoint count, then for each hardpoint a zero byte, its
			// name and its transform.
			tree.form("HDPT").form("HPMP").form("0002").chunk("DATA").i32(static_cast<int32>(hardpoints.size()));
			for (std::pair<std::string, Vector> const & hardpoint : hardpoints)
			{
				tree.i8(0).str(hardpoint.first);
				transformFloats(tree, hardpoint.second);
			}
			// Four ends close DATA, 0002, HPMP and HDPT in that order; one fewer would nest PROP
			// inside the hardpoint form.
			tree.end().end().end().end();
		}
		// Each property builder is copied into PROP in the order given, so cs_movingWall carries
		// MOTN before CLSN.
		tree.form("PROP");
		for (DataFileBuilder const & property : properties)
			tree.append(property);
		tree.end();
		// Each child becomes its own CHLD form after PROP, with a CLNT chunk holding 1 and an OBJT
		// chunk naming the child template.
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
			// Closes the child's 0000 form and then its CHLD form.
			tree.end().end();
		}
		// Closes the 0003 version form and the outer OBJT form before the tree is turned into IFF
		// bytes.
		tree.end().end();
		return tree.toIff();
	}

	// Prints a position as "(x y z)" at the stream's default precision, so 10.0f reads "10"; the
	// tests compare positions as this text.
	std::string text(Vector const & v)
	{
		std::ostringstream out;
		out << "(" << v.x << " " << v.y << " " << v.z << ")";
		return out.str();
	}

	// Prints a spawn location with its angles in whole thousandths of a radian: a yaw of 90
	// degrees, held as about 1.5708, prints as p1571, and -90 as c-1571.
	std::string text(DungeonTemplate::PlayerSpawnLocation const & location)
	{
		std::ostringstream out;
		out << "'" << location.name.getStdString() << "' " << location.x << " " << location.y << " r" << location.startRadius << " p" << std::lround(location.playerYaw * 1000.0f)
			<< " c" << std::lround(location.cameraYaw * 1000.0f);
		return out.str();
	}

	// Each quest's name is followed by its position and a space, in the map's own order, so one
	// entry reads "quest/a.qst(10 0 20) ".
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
		// An attached template that is not set prints as empty quotes rather than being skipped,
		// so losing one changes the text.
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
		// Teams print one line each in the order getTeams yields them, which is why the first test
		// reorders its expected text when blue's CrcString sorts before red's.
		for (auto const & [team, locations] : dungeon.getTeams())
		{
			out << "\nteam " << team.getStdString();
			for (DungeonTemplate::PlayerSpawnLocation const & location : locations)
				out << " [" << text(location) << "]";
		}
		out << "\npieces";
		// A piece without an object template prints "-" in place of a name.
		for (std::shared_ptr<DungeonTemplate::Piece> const & piece : dungeon.getPieces())
			out << " [" << (piece->objectTemplate ? piece->objectTemplate->getName().getStdString() : "-") << " " << piece->x << " " << piece->y << " " << piece->rotation << "]";
		out << "\nenvironment";
		for (DungeonTemplate::EnvironmentObject const & entry : dungeon.getEnvironmentObjects())
			out << " [" << entry.appearanceTemplateName.getStdString() << " " << text(entry.position) << " " << std::lround(entry.yaw * 1000.0f) << " " << std::lround(entry.pitch * 1000.0f)
				<< " " << std::lround(entry.roll * 1000.0f) << "]";
		out << "\noffers " << text(dungeon.getQuestOfferPositions()) << "\ncompletions " << text(dungeon.getQuestCompletionPositions());
		DungeonTemplate::PlayerLight const & light = dungeon.getPlayerLight();
		// The last line ends with the static-collision flag printed as 1 or 0, so describe also
		// covers arePiecesFreeOfStaticCollision.
		out << "\nlight " << light.getLightIntensity() << " " << light.getMaxLightRadius() << " " << light.getFadeLightRadius() << " free " << dungeon.arePiecesFreeOfStaticCollision();
		return out.str();
	}

	// Every block with a value of its own.
	DungeonFile fullFile(std::string const & version)
	{
		DungeonFile file;
		file.version = version;
		// The default location's radius and yaws; the yaws are read in degrees, so 90 and 180 show
		// as p1571 and c3142 in the expected text.
		file.startRadius = 6.0f;
		file.playerYaw = 90.0f;
		file.cameraYaw = 180.0f;
		file.style = "crypt";
		file.width = 64;
		file.height = 32;
		// These colors read back as ff102030 and ff405060 in describe, and as the decimals
		// 4279246896 and 4282404960 in the encoder.
		file.clearColor = 0xff102030u;
		file.mapColor = 0xff405060u;
		file.shadowBlobShader = "shader/blob.sht";
		file.cameraAttached = cs_plain;
		// "boss" is listed twice; the loaded template keeps only loot/boss_b.llt, the later table.
		file.lootCategories = {{"boss", "loot/boss_a.llt"}, {"trash", "loot/trash.llt"}, {"boss", "loot/boss_b.llt"}};
		file.zoneFlags = std::vector<std::string>{"door_open", "lights_on"};
		file.fogEnabled = true;
		file.spawnLocations = {{"gate", 1.0f, 2.0f, 3.0f, 90.0f, -90.0f}};
		// "red" appears in two entries, and the loaded template merges them into one team holding
		// red_a and then red_b. A location given only a name and a place takes radius 4 and yaws
		// of 0.
		file.teams = {{"red", {{"red_a", 5.0f, 6.0f}}}, {"blue", {{"blue_a", 7.0f, 8.0f}}}, {"red", {{"red_b", 9.0f, 10.0f}}}};
		// The giver piece at (10, 20) is what a version 0017 file turns into its quest positions;
		// the second piece has rotation 3.
		file.pieces = {{cs_giver, 10.0f, 20.0f, 0}, {cs_plain, -4.0f, 2.0f, 3}};
		// Angles of 90, 45 and -180 degrees show as 1571, 785 and -3142 thousandths of a radian.
		file.environment = std::vector<Environment>{{cs_emptyAppearance, {1.0f, 2.0f, 3.0f}, 90.0f, 45.0f, -180.0f}};
		// Both offers name one quest; versions from 0018 on keep the later position, (3 0 4).
		file.questOffers = std::vector<QuestPosition>{{"quest/file_offer.qst", {1.0f, 0.0f, 2.0f}}, {"quest/file_offer.qst", {3.0f, 0.0f, 4.0f}}};
		file.questCompletions = {{"quest/file_done.qst", {5.0f, 0.0f, 6.0f}}};
		// Only versions 0019 and 0020 read these light values; the older versions keep intensity
		// 2, max radius 0 and fade radius 10.
		file.light[0] = 0.5f;
		file.light[1] = 12.0f;
		file.light[2] = 9.0f;
		return file;
	}

	// Reads a whole file as raw bytes; a file that cannot be opened gives an empty string.
	std::string readFile(std::string const & path)
	{
		std::ifstream stream(path, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
	}

	// Fixture for the dungeon template tests; each test gets the installs and the object templates
	// written in SetUp.
	class DungeonTemplateTest : public GameTemplateTest
	{
	protected:
		void SetUp() override
		{
			GameTemplateTest::SetUp();
			// The quest-provider property and the CLSN and MOTN tags bound here are the property
			// forms the object templates below carry.
			QuestProviderPropertyTemplate::install();
			bindMarker<makeTag("CLSN")>();
			bindMarker<makeTag("MOTN")>();
			DungeonTemplateList::install();
			Collision::Quadrant::install();

			// cs_giver offers quest/a.qst, names quest/grouped.qst in its second list and
			// completes quest/b.qst; the later tests find a and b but never grouped.
			m_kit.writeFile(cs_emptyAppearance, DungeonTemplateFiles::makeEmptyComposite());
			m_kit.writeFile(cs_plain, objectTemplate({}));
			m_kit.writeFile(cs_giver, objectTemplate({questGiver({"quest/a.qst"}, {"quest/grouped.qst"}, {"quest/b.qst"})}));
			m_kit.writeFile(cs_otherGiver, objectTemplate({questGiver({"quest/c.qst"}, {}, {})}));
			m_kit.writeFile(cs_hiddenGiver, objectTemplate({questGiver({"quest/hidden.qst"}, {}, {})}));
			// The tower holds cs_giver at its hardpoint "top", 5 up. The offset tower holds
			// cs_otherGiver one metre along x and names no hardpoint.
			m_kit.writeFile(cs_tower, objectTemplate({}, {{"top", Vector(0.0f, 5.0f, 0.0f)}}, {{cs_giver, "top", std::nullopt}}));
			m_kit.writeFile(cs_offsetTower, objectTemplate({}, {}, {{cs_otherGiver, "", Vector(1.0f, 0.0f, 0.0f)}}));
			// The camp's spawner is flagged true and the hidden camp's false; only a true
			// spawner's spawn list is walked, so quest/hidden.qst is never found.
			m_kit.writeFile(cs_camp, objectTemplate({spawner(true, cs_otherGiver)}));
			m_kit.writeFile(cs_hiddenCamp, objectTemplate({spawner(false, cs_hiddenGiver)}));
			// A wall has a CLSN form. The moving wall also has MOTN and counts as free of static
			// collision. The parent and the spawner reach a wall only through a child or a spawn
			// list.
			m_kit.writeFile(cs_wall, objectTemplate({emptyForm("CLSN")}));
			m_kit.writeFile(cs_movingWall, objectTemplate({emptyForm("MOTN"), emptyForm("CLSN")}));
			m_kit.writeFile(cs_wallParent, objectTemplate({}, {}, {{cs_wall, "", std::nullopt}}));
			m_kit.writeFile(cs_wallSpawner, objectTemplate({spawner(true, cs_wall)}));
		}

		// Writes the file as IFF under the name and builds a new template straight from it rather
		// than through DungeonTemplateList, so each call reads the file just written; writing a
		// name again overwrites the earlier file.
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
	// The lines every version shares; the quest positions and the light differ by version and come
	// from each case. The default location has no name and sits at 0 0, and team locations show
	// radius 4 and zero yaws, the defaults for what their entries leave out.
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
	// Swaps the two team lines, which sit next to each other, when blue's CRC sorts first; with
	// red first the text is returned as it is.
	auto const withTeamOrder = [redFirst](std::string text) {
		if (redFirst)
			return text;
		std::string const red = "team red ['red_a' 5 6 r4 p0 c0] ['red_b' 9 10 r4 p0 c0]\n";
		std::string const blue = "team blue ['blue_a' 7 8 r4 p0 c0]\n";
		size_t const at = text.find(red);
		text.replace(at, red.size() + blue.size(), blue + red);
		return text;
	};
	// Versions from 0018 on read the offers from the file; of the two positions of
	// quest/file_offer.qst, the later one is kept.
	std::string const fromFile = "offers quest/file_offer.qst(3 0 4) \ncompletions quest/file_done.qst(5 0 6) \n";
	// Version 0017 ignores the file's quest blocks and finds the giver piece at (10, 20), so its
	// offer and its completion both stand at (10 0 20).
	std::string const fromPieces = "offers quest/a.qst(10 0 20) \ncompletions quest/b.qst(10 0 20) \n";
	struct Case
	{
		std::string version;
		std::string tail;
	};
	// Versions 0017 and 0018 have no light block and show the default light 2 0 10. Every version
	// reports free of static collision, since neither piece's template carries CLSN.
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

	// A default file loads with no environment objects and radius 4, and still has a collision and
	// a collision template, though they hold no polygons.
	DungeonFile bare;
	std::shared_ptr<DungeonTemplate const> const plain = write(bare);
	EXPECT_TRUE(plain->getEnvironmentObjects().empty());
	EXPECT_EQ(plain->getDefaultPlayerSpawnLocation().startRadius, 4.0f);
	ASSERT_TRUE(plain->getCollision());
	EXPECT_TRUE(plain->getCollision()->getPolygons().empty());
	ASSERT_TRUE(plain->getCollisionTemplate());
	// Loading any of these files leaves no warnings.
	EXPECT_TRUE(takeWarnings().empty());
}

TEST_F(DungeonTemplateTest, missingBlocksAreFormatErrorsAndUnknownVersionsAreFatal)
{
	// Dropping the zone-flag block, or the quest-offer block in version 0018, makes the read fail
	// with FormatErrorException.
	DungeonFile noZoneFlags;
	noZoneFlags.zoneFlags.reset();
	DungeonFile noQuestOffers;
	noQuestOffers.version = "0018";
	noQuestOffers.questOffers.reset();
	// A piece of version "0000" and a dungeon of version "0016" are versions the reader does not
	// take, and they raise FatalReport instead.
	DungeonFile oldPiece;
	oldPiece.pieces = {{cs_plain, 0.0f, 0.0f, 0, "0000"}};
	DungeonFile oldDungeon;
	oldDungeon.version = "0016";

	EXPECT_THROW(write(noZoneFlags), FormatErrorException);
	EXPECT_THROW(write(noQuestOffers), FormatErrorException);
	EXPECT_THROW(write(oldPiece), FatalReport);
	EXPECT_THROW(write(oldDungeon), FatalReport);

	// A 0019 form holding no blocks at all is also a format error.
	DataFileBuilder badCollision;
	badCollision.form("_DNG").form("0019").end().end();
	m_kit.writeFile(cs_dungeonName, badCollision.toIff());
	// The template is built directly here because this file is not made by makeDungeon and write
	// does not apply.
	EXPECT_THROW(DungeonTemplate(CrcString(cs_dungeonName)), FormatErrorException);
}

// Version 0017 finds its quest positions from the pieces: through a child at a hardpoint
// or an offset and through a listed spawner's spawn list, never below an unlisted spawner.
TEST_F(DungeonTemplateTest, version0017FindsQuestPositionsFromThePiecesQuestGivers)
{
	DungeonFile file;
	file.version = "0017";
	// In order: the tower with one quarter turn, the offset tower, the camp with two quarter
	// turns, the hidden camp, and a plain giver.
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
	// quest/a.qst is offered both by the tower's giver at (3 5 4) and by the last piece; the last
	// piece's (20 0 30) is the one kept.
	EXPECT_TRUE(dungeon->findQuestOfferPosition(Crc::calculate("quest/a.qst"), position));
	EXPECT_EQ(text(position), text(Vector(20.0f, 0.0f, 30.0f)));
	EXPECT_TRUE(dungeon->findQuestCompletionPosition(Crc::calculate("quest/b.qst"), position));
	EXPECT_EQ(text(position), text(Vector(20.0f, 0.0f, 30.0f)));
	// The spawner's giver stands where the spawner is; the offset one one metre along x.
	std::vector<DungeonTemplate::WalkEntry> const givers = dungeon->walkObjectTemplates(&DungeonTemplate::selectQuestProviders);
	// Four givers: the tower's child, the offset tower's child, the camp's spawned giver and the
	// last piece. The hidden camp adds none, and the order follows the pieces.
	ASSERT_EQ(givers.size(), 4u);
	// The tower stands at (3, 4) and its hardpoint lifts the giver by 5, giving (3 5 4); a quarter
	// turn leaves a point on the vertical axis where it is.
	EXPECT_EQ(text(givers[0].transform.getPosition()), text(Vector(3.0f, 5.0f, 4.0f)));
	EXPECT_EQ(text(givers[1].transform.getPosition()), text(Vector(-1.0f, 0.0f, 6.0f)));
	EXPECT_EQ(text(givers[2].transform.getPosition()), text(Vector(8.0f, 0.0f, 9.0f)));
	// A giver reached through a spawner still reports the piece it came from, the camp at index 2,
	// while its template is the spawned one.
	EXPECT_EQ(givers[2].piece, dungeon->getPieces()[2].get());
	EXPECT_EQ(givers[2].objectTemplate->getName(), CrcString(cs_otherGiver));

	// There are two offers, quest/a.qst and quest/c.qst; quest/c.qst is given by both the offset
	// tower and the camp but is held once.
	EXPECT_EQ(dungeon->getQuestOfferPositions().size(), 2u);
	EXPECT_TRUE(dungeon->findQuestOfferPosition(Crc::calculate("quest/c.qst"), position));
	EXPECT_FALSE(dungeon->findQuestOfferPosition(Crc::calculate("quest/hidden.qst"), position));
	EXPECT_FALSE(dungeon->findQuestOfferPosition(Crc::calculate("quest/grouped.qst"), position));
	// A failed look-up returns false and leaves the out position as it was, here (7 7 7).
	Vector untouched(7.0f, 7.0f, 7.0f);
	EXPECT_FALSE(dungeon->findQuestCompletionPosition(Crc::calculate("quest/a.qst"), untouched));
	EXPECT_EQ(text(untouched), text(Vector(7.0f, 7.0f, 7.0f)));
}

// Templates that share children multiply the paths: a chain of levels each holding the next
// twice has 2^17 of them, and the walk stops after 65536 templates met, with one warning.
TEST_F(DungeonTemplateTest, aWalkThatMultipliesThroughSharedChildrenStopsAtItsBound)
{
	int const levels = 17;
	// Level 17 is the giver, and each level below holds two children naming the next, so level 0
	// reaches the giver by 2^17 = 131072 paths.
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
	// Drops the warnings from loading, so the check below sees only the walk's warnings.
	takeWarnings();

	std::vector<DungeonTemplate::WalkEntry> const givers = dungeon->walkObjectTemplates(&DungeonTemplate::selectQuestProviders);
	// The walk returns some givers but fewer than 65536, because the 65536 templates met include
	// the templates of every level, not only givers.
	EXPECT_GT(givers.size(), 0u);
	EXPECT_LT(givers.size(), 65536u);
	// Exactly one warning with this text, however many paths are left unwalked.
	EXPECT_EQ(takeWarnings(), std::vector<std::string>{"DungeonTemplate: walking the object templates met 65536 templates; the rest are not walked"});
}

TEST_F(DungeonTemplateTest, spawnLocationsAreFoundUngroupedFirstThenByTeamInNameOrder)
{
	DungeonFile file;
	// 45 degrees is read back as about 0.7853982 radians, which is checked on the default
	// location.
	file.cameraYaw = 45.0f;
	// An unnamed location and "shared" are ungrouped; "shared" is also held by the omega team, at
	// x 3.
	file.spawnLocations = {{"", 1.0f, 1.0f}, {"shared", 2.0f, 2.0f}};
	// Two teams hold "both"; the one first in name order answers.
	std::string const first = CrcString("alpha") < CrcString("omega") ? "alpha" : "omega";
	// Omega is listed first in the file, but the team first in name order answers for "both", so
	// the expected x is 5 if alpha sorts first and 4 if omega does.
	file.teams = {{"omega", {{"shared", 3.0f, 3.0f}, {"both", 4.0f, 4.0f}}}, {"alpha", {{"both", 5.0f, 5.0f}, {"team_only", 6.0f, 6.0f}}}};
	std::shared_ptr<DungeonTemplate const> const dungeon = write(file);

	struct Case
	{
		uint32 crc;
		float expectedX;
		char const * expectedName;
	};
	// A CRC of 0 and a name held nowhere both give the default location, with x 0 and no name; the
	// unnamed ungrouped location at x 1 is not returned for 0.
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
	// The default is returned by reference: the very object that getDefaultPlayerSpawnLocation
	// gives.
	EXPECT_EQ(&dungeon->findPlayerSpawnLocation(0), &dungeon->getDefaultPlayerSpawnLocation());
	EXPECT_NEAR(dungeon->findPlayerSpawnLocation(0).cameraYaw, 0.7853982f, 1e-6f);
	// This list holds only the two ungrouped locations; the team locations are held apart from it.
	EXPECT_EQ(dungeon->getPlayerSpawnLocations().size(), 2u);
}

TEST_F(DungeonTemplateTest, piecesAreFreeOfStaticCollisionUnlessATemplateStandsStillWithCollisionEdges)
{
	struct Case
	{
		char const * piece;
		bool free;
	};
	// The moving wall has CLSN yet is free, since MOTN marks it as not standing still. A wall
	// reached through a child or a true spawner's spawn list still counts. The camp spawns only a
	// giver and stays free.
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
		// Each case pairs the piece with a plain one, so one blocking piece among free ones is
		// enough to clear the flag.
		file.pieces = {{cs_plain, 0.0f, 0.0f, 0}, {c.piece, 1.0f, 1.0f, 0}};
		EXPECT_EQ(write(file)->arePiecesFreeOfStaticCollision(), c.free);
	}
}

TEST_F(DungeonTemplateTest, pieceObjectsStandAtTheirPlacesTurnedByQuarterTurnsAndAnEmptyPieceMakesNone)
{
	DungeonFile file;
	// Rotations 0 and 1, one piece with an empty template name, then rotations -1 and 3, which
	// turn the same way.
	file.pieces = {{cs_plain, 3.0f, 4.0f, 0}, {cs_plain, -1.0f, 2.0f, 1}, {"", 9.0f, 9.0f, 0}, {cs_plain, 0.0f, 0.0f, -1}, {cs_plain, 0.0f, 0.0f, 3}};
	std::shared_ptr<DungeonTemplate const> const dungeon = write(file);
	takeWarnings();

	// The vector starts with one null entry and createPieceObjects appends after it, so the four
	// objects made land at indexes 1 to 4 and the empty piece adds nothing.
	std::vector<std::shared_ptr<Object>> objects(1);
	dungeon->createPieceObjects(objects);
	ASSERT_EQ(objects.size(), 5u);
	EXPECT_FALSE(objects[0]);
	// A piece at (3, 4) stands at x 3, y 0, z 4.
	EXPECT_EQ(text(objects[1]->getPosition_p()), text(Vector(3.0f, 0.0f, 4.0f)));
	EXPECT_EQ(text(objects[2]->getPosition_p()), text(Vector(-1.0f, 0.0f, 2.0f)));
	for (size_t index = 1; index < objects.size(); ++index)
	{
		EXPECT_EQ(objects[index]->getObjectTemplate()->getName(), CrcString(cs_plain));
		// The objects are made but not added to the world.
		EXPECT_FALSE(objects[index]->isInWorld());
	}
	Vector const forward0 = objects[1]->getObjectFrameK_p();
	Vector const forward1 = objects[2]->getObjectFrameK_p();
	// Rotations 0 and 1 face at right angles in the horizontal plane: their dot product is 0 and
	// their cross product points straight up or down.
	EXPECT_NEAR(forward0.dot(forward1), 0.0f, 1e-6f);
	EXPECT_NEAR(std::fabs(forward0.cross(forward1).y), 1.0f, 1e-6f);
	// Rotation -1 and rotation 3 face the same way, and that way is opposite to rotation 1.
	EXPECT_NEAR(objects[3]->getObjectFrameK_p().x, objects[4]->getObjectFrameK_p().x, 1e-6f);
	EXPECT_NEAR(objects[3]->getObjectFrameK_p().z, objects[4]->getObjectFrameK_p().z, 1e-6f);
	EXPECT_NEAR(objects[3]->getObjectFrameK_p().dot(forward1), -1.0f, 1e-6f);
	// The warning counts pieces from 0 and names the one with the empty template.
	EXPECT_EQ(takeWarnings(), std::vector<std::string>{"DungeonTemplate::createPieceObjects: dungeon/test.dng: piece 2 names no object template; no object is made for it"});
	// This file sets no attached objects, so neither is made.
	EXPECT_FALSE(dungeon->createCameraAttachedObject());
	EXPECT_FALSE(dungeon->createPlayerAttachedObject());
}

TEST_F(DungeonTemplateTest, environmentObjectsGetTheirAppearanceAndAreYawedPitchedAndRolledInThatOrder)
{
	DungeonFile file;
	// Yaw 90, pitch 90 and roll 30 degrees; pitching after a yaw of 90 gives a different facing
	// from yawing after the pitch.
	file.environment = std::vector<Environment>{{cs_emptyAppearance, {1.0f, 2.0f, 3.0f}, 90.0f, 90.0f, 30.0f}};
	file.cameraAttached = cs_plain;
	file.playerAttached = cs_giver;
	std::shared_ptr<DungeonTemplate const> const dungeon = write(file);

	std::vector<std::shared_ptr<Object>> objects;
	dungeon->createEnvironmentObjects(objects);
	ASSERT_EQ(objects.size(), 1u);
	ASSERT_TRUE(objects[0]->getAppearance());
	EXPECT_EQ(objects[0]->getAppearance()->getAppearanceTemplateName(), CrcString(cs_emptyAppearance));
	// An environment object has an appearance but no object template.
	EXPECT_FALSE(objects[0]->getObjectTemplate());
	EXPECT_EQ(text(objects[0]->getPosition_p()), text(Vector(1.0f, 2.0f, 3.0f)));

	Object expected;
	// 0.017453292 turns degrees into radians; expected applies yaw, pitch and roll in that order
	// to a fresh Object.
	expected.yaw_o(90.0f * 0.017453292f);
	expected.pitch_o(90.0f * 0.017453292f);
	expected.roll_o(30.0f * 0.017453292f);
	Object otherOrder;
	otherOrder.pitch_o(90.0f * 0.017453292f);
	otherOrder.yaw_o(90.0f * 0.017453292f);
	otherOrder.roll_o(30.0f * 0.017453292f);
	Vector const k = objects[0]->getObjectFrameK_p();
	EXPECT_NEAR(k.dot(expected.getObjectFrameK_p()), 1.0f, 1e-5f);
	// The other order must face clearly apart, so the check above can tell the two orders from
	// each other.
	EXPECT_LT(k.dot(otherOrder.getObjectFrameK_p()), 0.99f);

	// Each create call returns an object of the named template: cs_plain for the camera and
	// cs_giver for the player.
	ASSERT_TRUE(dungeon->createCameraAttachedObject());
	EXPECT_EQ(dungeon->createCameraAttachedObject()->getObjectTemplate()->getName(), CrcString(cs_plain));
	EXPECT_EQ(dungeon->createPlayerAttachedObject()->getObjectTemplate()->getName(), CrcString(cs_giver));
}

// Saved as 0019 with the collision made again from the pieces and the quest positions found
// again, and read back the same; the file's own collision is not copied.
TEST_F(DungeonTemplateTest, savingWritesVersion0019WithANewCollisionAndReadsBackTheSame)
{
	// Each of these versions is loaded, saved and read back; the saved file is version 0019 every
	// time.
	for (char const * const version : {"0017", "0018", "0020"})
	{
		SCOPED_TRACE(version);
		DungeonFile file = fullFile(version);
		// The file's own collision holds one 2 by 2 block, and the loaded template holds it as one
		// polygon.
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
		// Saving also finds the quest positions again from the pieces on the held template, so
		// even 0018 and 0020, loaded with the file's offer at (3 0 4), now hold quest/a.qst at (10
		// 0 20).
		EXPECT_EQ(text(dungeon->getQuestOfferPositions()), "quest/a.qst(10 0 20) ");

		std::string const written = readFile(m_kit.getPath() + "/" + savedName);
		// The saved XML holds a 0019 form and a COLL form.
		EXPECT_NE(written.find("<form tag=\"0019\">"), std::string::npos);
		EXPECT_NE(written.find("<form tag=\"COLL\">"), std::string::npos);
		std::shared_ptr<DungeonTemplate> const readBack = std::make_shared<DungeonTemplate>(CrcString(savedName));
		// The read-back template matches the saved one in every line of describe.
		EXPECT_EQ(describe(*readBack), describe(*dungeon));
		// The pieces have no floor meshes: the regenerated collision has no walls.
		ASSERT_TRUE(readBack->getCollision());
		// The read-back collision is the one made from the pieces, not the file's block.
		EXPECT_TRUE(readBack->getCollision()->getPolygons().empty());
		// The template's collision is the same pointer its collision template holds.
		EXPECT_EQ(dungeon->getCollision(), dungeon->getCollisionTemplate()->getCollision());
	}

	DungeonFile bare;
	std::shared_ptr<DungeonTemplate const> const plain = write(bare);
	XmlDataFileWriter writer((m_kit.getPath() + "/dungeon/saved_bare.dng").c_str());
	plain->save(writer);
	// With no environment objects, the saved file holds no ENVO block.
	EXPECT_EQ(readFile(m_kit.getPath() + "/dungeon/saved_bare.dng").find("ENVO"), std::string::npos);
	EXPECT_TRUE(takeWarnings().empty());
}

TEST_F(DungeonTemplateTest, reloadingReadsAFreshStateAndABadFileLeavesTheTemplateAsItWas)
{
	// write returns a const pointer to an object made without const by make_shared, so casting the
	// const away to call reload is defined.
	std::shared_ptr<DungeonTemplate> const dungeon = std::const_pointer_cast<DungeonTemplate>(write(fullFile("0019")));
	std::string const once = describe(*dungeon);
	// Reloading twice gives the same state as the first load, with no list doubled.
	dungeon->reload();
	dungeon->reload();
	EXPECT_EQ(describe(*dungeon), once);

	DungeonFile broken = fullFile("0019");
	broken.questOffers.reset();
	m_kit.writeFile(cs_dungeonName, DungeonTemplateFiles::makeDungeon(broken).toIff());
	// A file without its quest-offer block fails the reload and leaves every member as it was.
	EXPECT_THROW(dungeon->reload(), FormatErrorException);
	EXPECT_EQ(describe(*dungeon), once);

	// A version without a player light keeps the one held.
	m_kit.writeFile(cs_dungeonName, DungeonTemplateFiles::makeDungeon(fullFile("0018")).toIff());
	dungeon->reload();
	// Version 0018 has no light block, so the intensity 0.5 from the earlier 0019 load stays.
	EXPECT_EQ(dungeon->getPlayerLight().getLightIntensity(), 0.5f);
}

TEST_F(DungeonTemplateTest, theListHandsOutOneTemplateWhileHeldAndTheDefaultForAMissingOrEmptyName)
{
	// Only the file is needed; the template write returns is dropped, and the list reads the file
	// itself.
	write(fullFile("0019"));
	takeWarnings();
	std::shared_ptr<DungeonTemplate const> const first = DungeonTemplateList::fetch(CrcString(cs_dungeonName));
	// While first is held, a second fetch of the name returns the same pointer.
	EXPECT_EQ(DungeonTemplateList::fetch(CrcString(cs_dungeonName)), first);
	EXPECT_EQ(first->getDungeonStyle(), CrcString("crypt"));
	EXPECT_TRUE(takeWarnings().empty());

	// A name with no file gives a template read from the default file that still carries the
	// requested name, has no pieces, and leaves one warning naming the missing file.
	std::shared_ptr<DungeonTemplate const> const missing = DungeonTemplateList::fetch(CrcString("dungeon/missing.dng"));
	EXPECT_EQ(missing->getFileName(), CrcString(DungeonTemplateList::cms_defaultFileName));
	EXPECT_EQ(missing->getName(), CrcString("dungeon/missing.dng"));
	EXPECT_TRUE(missing->getPieces().empty());
	std::vector<std::string> const warnings = takeWarnings();
	ASSERT_EQ(warnings.size(), 1u);
	EXPECT_NE(warnings[0].find("DungeonTemplateList::fetch: file resource"), std::string::npos);
	EXPECT_NE(warnings[0].find("dungeon/missing.dng"), std::string::npos);

	// An empty name also gets the default file.
	EXPECT_EQ(DungeonTemplateList::fetch(CrcString())->getFileName(), CrcString(DungeonTemplateList::cms_defaultFileName));
}

// Writes the seeds of the dungeon template's fuzz target into QM_WRITE_DUNGEON_TEMPLATE_CORPUS.
TEST(DungeonTemplateFuzzCorpus, writeSeeds)
{
	// Runs only when the variable names a directory; otherwise the test is skipped.
	char const * const directory = getenv("QM_WRITE_DUNGEON_TEMPLATE_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_DUNGEON_TEMPLATE_CORPUS not set";

	// Names the fuzz target's kit holds.
	auto const fuzzFile = [](char const * const version) {
		// The empty piece name is kept so the seeds also cover a piece with no template.
		DungeonFile file = fullFile(version);
		file.cameraAttached = "object/defaultobject.obt";
		file.pieces = {{"object/defaultobject.obt", 1.0f, 2.0f, 1}, {"", 0.0f, 0.0f, 0}};
		file.environment = std::vector<Environment>{{"appearance/fuzz_empty.apt", {1.0f, 2.0f, 3.0f}, 90.0f, 45.0f, -180.0f}};
		return file;
	};
	std::vector<std::pair<std::string, std::string>> seeds;
	// One IFF seed per version, then one XML seed of 0019 and the default file through toIff2;
	// each pair is a seed name and its bytes.
	for (char const * const version : {"0017", "0018", "0019", "0020"})
		seeds.emplace_back(std::string("dungeon-") + version, DungeonTemplateFiles::makeDungeon(fuzzFile(version)).toIff());
	seeds.emplace_back("dungeon-0019-xml", DungeonTemplateFiles::makeDungeon(fuzzFile("0019")).toXml());
	DungeonFile bare;
	seeds.emplace_back("dungeon-bare", DungeonTemplateFiles::makeDungeon(bare).toIff2());
	std::string failedPath;
	// On failure the message holds the path that could not be written.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}

// The tutorial holds the same room (one writer makes both); its props need the client's kinds.
TEST_F(DungeonTemplateTest, theKitsDefaultDungeonHoldsTheWallsOfARoomAroundTheTutorialsPieces)
{
	// The kit's default dungeon is built straight from its file name.
	std::shared_ptr<DungeonTemplate const> const dungeon = std::make_shared<DungeonTemplate>(CrcString(DungeonKitFiles::cms_defaultDungeonName));
	ASSERT_TRUE(dungeon->getCollision());
	// One polygon of four points.
	ASSERT_EQ(dungeon->getCollision()->getPolygons().size(), 1u);
	EXPECT_EQ(dungeon->getCollision()->getPolygons()[0].size(), 4u);
	Vector2d resolved;
	// A move from the origin to x 40 with a radius of 0.4 is stopped, and the place it reaches is
	// x 11.59.
	EXPECT_FALSE(dungeon->getCollision()->resolvePosition(Vector2d(0.0f, 0.0f), Vector2d(40.0f, 0.0f), resolved, 0.4f));
	EXPECT_NEAR(resolved.x, 11.59f, 1e-4f);
	// Each tutorial piece's place is reached from the origin without meeting a wall.
	for (DungeonKitFiles::Placement const & piece : DungeonKitFiles::cms_tutorialPieces)
		EXPECT_TRUE(dungeon->getCollision()->resolvePosition(Vector2d(0.0f, 0.0f), Vector2d(piece.x, piece.y), resolved, 0.4f));
}

namespace DungeonTemplateTestNamespace
{
	// Two teams, three spawn locations, two loot categories, two environment objects, fog on
	// and a player light.
	DungeonFile editingFile()
	{
		DungeonFile file = fullFile("0019");
		file.playerAttached = cs_giver;
		// Three locations, so the middle one's organize choice offers both moves.
		file.spawnLocations = {{"gate", 1.0f, 2.0f, 3.0f, 90.0f, -90.0f}, {"hall", 4.0f, 5.0f, 6.0f, 0.0f, 45.0f}, {"back", -1.0f, -2.0f, 4.0f, 180.0f, 0.0f}};
		file.environment = std::vector<Environment>{{cs_emptyAppearance, {1.0f, 2.0f, 3.0f}, 90.0f, 45.0f, -180.0f}, {cs_emptyAppearance, {4.0f, 5.0f, 6.0f}, 0.0f, 10.0f, 20.0f}};
		return file;
	}

	// The lines of describe that the editor reaches: not the pieces nor the quest positions.
	std::string describeEdited(DungeonTemplate const & dungeon)
	{
		// Lines starting with "pieces", "offers" or "completions" are dropped; rfind from position
		// 0 matches only at the start.
		std::istringstream in(describe(dungeon));
		std::string result;
		for (std::string line; std::getline(in, line);)
			if (line.rfind("pieces", 0) != 0 && line.rfind("offers", 0) != 0 && line.rfind("completions", 0) != 0)
				result += line + "\n";
		return result;
	}

	// A missing list fails the expectation and returns an empty vector.
	std::vector<DataEncoder> listOf(DataEncoder const & encoder, char const * const name)
	{
		std::vector<DataEncoder> elements;
		EXPECT_TRUE(encoder.getList(name, elements)) << name;
		return elements;
	}

	// An editor's list: decoding does not read the element template.
	void putList(DataEncoder & encoder, char const * const name, std::vector<DataEncoder> const & elements)
	{
		encoder.setList(name, DataEncoder(), elements);
	}

	// Names in the order the locations are held, so a list's order can be compared.
	std::vector<std::string> spawnNames(std::vector<DungeonTemplate::PlayerSpawnLocation> const & locations)
	{
		std::vector<std::string> names;
		for (DungeonTemplate::PlayerSpawnLocation const & location : locations)
			names.push_back(location.name.getStdString());
		return names;
	}

	// Fixture for the editor tests; it adds the four tables whose choices the encoder offers.
	class DungeonTemplateEditingTest : public DungeonTemplateTest
	{
	protected:
		void SetUp() override
		{
			DungeonTemplateTest::SetUp();
			TeamTable::install();
			ZoneFlagTable::install();
			DungeonStyleTable::install();
			LootCategoryTable::install();

			// Three teams, each a DATA chunk of its name, an empty string and one color.
			DataFileBuilder teams;
			teams.form("TEAT").form("0000");
			for (char const * const team : {"red", "blue", "green"})
				teams.chunk("DATA").str(team).str("").u32(0xff00ff00u).end();
			teams.end().end();
			m_kit.writeFile(TeamTable::cms_fileName, teams.toIff());
			DataFileBuilder flags;
			// The zone flags, styles and loot categories on offer; "alarm", "cave" and "rare" are
			// not used by editingFile and appear only as choices.
			flags.form("ZFLG").chunk("0000").str("door_open").str("lights_on").str("alarm").end().end();
			m_kit.writeFile(ZoneFlagTable::cms_fileName, flags.toIff());
			DataFileBuilder styles;
			// Each style is a STYL form with a DATA chunk of its name and 16.0f, followed by five
			// empty chunks.
			styles.form("DGST").form("0001");
			for (char const * const style : {"crypt", "cave"})
			{
				styles.form("STYL").chunk("DATA").str(style).f32(16.0f).end();
				for (char const * const tag : {"PT1 ", "PT2A", "PT2B", "PT3 ", "PT4 "})
					styles.chunk(tag).end();
				styles.end();
			}
			styles.end().end();
			m_kit.writeFile(DungeonStyleTable::cms_fileName, styles.toIff());
			DataFileBuilder loot;
			loot.form("LCAT").chunk("0000").str("boss").str("trash").str("rare").end().end();
			m_kit.writeFile(LootCategoryTable::cms_fileName, loot.toIff());

			// Only the four table entries of the initialize chain are run, found by name, and each
			// runs after its file is written.
			std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
			for (size_t index = 0; index < names.size(); ++index)
				if (names[index] == "TeamTable" || names[index] == "ZoneFlagTable" || names[index] == "DungeonStyleTable" || names[index] == "LootCategoryTable")
					ProjectInitializeChain::runEntry(static_cast<int>(index));
		}

		// The same cast as in the reload test: the template was made without const.
		std::shared_ptr<DungeonTemplate> writeEditable(DungeonFile const & file, char const * const name = cs_dungeonName)
		{
			return std::const_pointer_cast<DungeonTemplate>(write(file, name));
		}

		static DataEncoder encode(DungeonTemplate const & dungeon)
		{
			DataEncoder encoder;
			// encodeData fills a fresh encoder on each call.
			dungeon.encodeData(encoder);
			return encoder;
		}
	};
}

TEST_F(DungeonTemplateEditingTest, theEncoderHoldsTheFieldsInOrderWithTheTablesChoices)
{
	std::shared_ptr<DungeonTemplate const> const dungeon = write(editingFile());
	DataEncoder fog;
	dungeon->getFog().encodeData(fog);
	// The fog encodes its own sub-encoder, and its text is spliced into the expected text as it
	// is.
	ASSERT_NE(DataEncoderText::describe(fog).find("fog (programmable)=sub-encoder"), std::string::npos);

	// The spawn list's template holds only an empty name.
	std::string const spawnTemplate = "  template:\n    Name=string \n";
	// Builds one spawn element: the five floats come from values in order, and organize lists the
	// moves that element allows.
	auto const spawn = [](std::string const & indent, char const * const name, char const * const values, char const * const organize) {
		std::string text = indent + "element:\n" + indent + "  Name=string " + name + "\n";
		std::istringstream in(values);
		for (char const * const field : {"X", "Y", "Radius", "Player Yaw", "Camera Yaw"})
		{
			std::string value;
			in >> value;
			text += indent + "  " + field + "=float " + value + "\n";
		}
		return text + indent + "  organize=selection[" + organize + "]=<none>\n";
	};
	std::string const teamChoices = "Team Name=selection[,red,blue,green]=";
	// The red team holds two locations, so each carries an organize line; blue's single location
	// carries none.
	std::string const red = "  element:\n    " + teamChoices + "red\n    Player Spawn Locations=list 2\n      template:\n        Name=string \n" +
		spawn("      ", "red_a", "5 6 4 0 0", "<none>,<move down>") + spawn("      ", "red_b", "9 10 4 0 0", "<none>,<move up>");
	std::string const blue = "  element:\n    " + teamChoices + "blue\n    Player Spawn Locations=list 1\n      template:\n        Name=string \n" +
		"      element:\n        Name=string blue_a\n        X=float 7\n        Y=float 8\n        Radius=float 4\n        Player Yaw=float 0\n        Camera Yaw=float 0\n";
	// Teams in name order, CRC first; each element's organize choice last.
	bool const redFirst = CrcString("red") < CrcString("blue");
	// Each team element's own organize line follows it, and which team gets "move down" depends on
	// which one sorts first.
	std::string const teams = redFirst ? red + "    organize=selection[<none>,<move down>]=<none>\n" + blue + "    organize=selection[<none>,<move up>]=<none>\n"
										: blue + "    organize=selection[<none>,<move down>]=<none>\n" + red + "    organize=selection[<none>,<move up>]=<none>\n";
	std::string const lootChoices = "category=selection[boss,trash,rare]=";
	auto const lootElement = [&lootChoices](char const * const category, char const * const table, char const * const organize) {
		return "  element:\n    " + lootChoices + category + "\n    level loot table=file(Select level loot table,levelloot,0)=" + table + "\n    organize=selection[" + organize + "]=<none>\n";
	};
	// Loot categories are held in name order too, so the order of boss and trash follows their
	// CRCs.
	std::string const loot = CrcString("boss") < CrcString("trash")
		? lootElement("boss", "loot/boss_b.llt", "<none>,<move down>") + lootElement("trash", "loot/trash.llt", "<none>,<move up>")
		: lootElement("trash", "loot/trash.llt", "<none>,<move down>") + lootElement("boss", "loot/boss_b.llt", "<none>,<move up>");
	std::string const appearance = "Appearance=file(Select appearance template," + AppearanceTemplateList::getFileSelectionFilter() + ",0)=";
	// The appearance filter comes from the list and must contain the appearance entry.
	ASSERT_NE(AppearanceTemplateList::getFileSelectionFilter().find("appearance|"), std::string::npos);

	// Angles are shown in degrees, as they were written: 90 and 180 for the default location, 90
	// and -90 for gate. Colors are the decimals of ff102030 and ff405060.
	std::string const expected =
		"Player Start Radius=float 6\n"
		"Player Yaw=float 90\n"
		"Camera Yaw=float 180\n"
		"Dungeon Style=selection[crypt,cave]=crypt\n"
		"Width=integer 64\n"
		"Height=integer 32\n"
		"Clear Color=color 4279246896\n" +
		DataEncoderText::describe(fog) +
		"Map Color=color 4282404960\n"
		"Shadow Blob Shader=file(Select shader,shader/shadow,0)=shader/blob.sht\n"
		"Camera Attached Object=file(Select object,object,0)=object/plain.obt\n"
		"Player Attached Object=file(Select object,object,0)=object/giver.obt\n"
		"Player Spawn Locations=list 3\n" + spawnTemplate +
		spawn("  ", "gate", "1 2 3 90 -90", "<none>,<move down>") + spawn("  ", "hall", "4 5 6 0 45", "<none>,<move up>,<move down>") + spawn("  ", "back", "-1 -2 4 180 0", "<none>,<move up>") +
		"Teams=list 2\n  template:\n    " + teamChoices + "\n" + teams +
		"Loot Categories=list 2\n  template:\n    " + lootChoices + "<none>\n" + loot +
		"Environment Objects=list 2\n  template:\n    " + appearance + "\n"
		"  element:\n    " + appearance + "appearance/empty_composite.apt\n    Position=vector 1 2 3\n    Yaw=float 90\n    Pitch=float 45\n    Roll=float -180\n"
		"    organize=selection[<none>,<move down>]=<none>\n"
		"  element:\n    " + appearance + "appearance/empty_composite.apt\n    Position=vector 4 5 6\n    Yaw=float 0\n    Pitch=float 10\n    Roll=float 20\n"
		"    organize=selection[<none>,<move up>]=<none>\n"
		"Starting Zone Flags=list 2\n  template:\n    Zone Flag=selection[door_open,lights_on,alarm]=<none>\n"
		"  element:\n    Zone Flag=selection[door_open,lights_on,alarm]=door_open\n    organize=selection[<none>,<move down>]=<none>\n"
		"  element:\n    Zone Flag=selection[door_open,lights_on,alarm]=lights_on\n    organize=selection[<none>,<move up>]=<none>\n"
		"Player Light=sub-encoder\n  Light Intensity=float 0.5\n  Max Light Radius=float 12\n  Fade Light Radius=float 9\n";
	EXPECT_EQ(DataEncoderText::describe(encode(*dungeon)), expected);

	// Fog off shows only its switch; no attached objects show empty names.
	DungeonFile bare;
	// A default file: clear color 4278190080 is ff000000. With fog off, only its switch sits
	// between the two colors. The camera name is empty, there are no spawn locations, and no style
	// is picked.
	std::string const plain = DataEncoderText::describe(encode(*write(bare, "dungeon/bare.dng")));
	EXPECT_NE(plain.find("Clear Color=color 4278190080\nfog enabled=boolean false\nMap Color="), std::string::npos) << plain;
	EXPECT_NE(plain.find("Camera Attached Object=file(Select object,object,0)=\n"), std::string::npos) << plain;
	EXPECT_NE(plain.find("Player Spawn Locations=list 0\n"), std::string::npos) << plain;
	EXPECT_NE(plain.find("Dungeon Style=selection[crypt,cave]=<none>\n"), std::string::npos) << plain;
	EXPECT_TRUE(takeWarnings().empty());
}

TEST_F(DungeonTemplateEditingTest, encodingThenDecodingLeavesEveryEditedMemberAsItWas)
{
	// The target starts from a default file, so each edited member it ends with comes from the
	// encoder.
	std::shared_ptr<DungeonTemplate const> const source = write(editingFile());
	DungeonFile bare;
	std::shared_ptr<DungeonTemplate> const target = writeEditable(bare, "dungeon/target.dng");
	target->decodeData(encode(*source));
	EXPECT_EQ(describeEdited(*target), describeEdited(*source));
	// The camera attached template is the same pointer as the source's.
	EXPECT_EQ(target->getCameraAttachedObjectTemplate(), source->getCameraAttachedObjectTemplate());

	// Degrees and back, within float precision.
	auto const near = [](float const a, float const b) { EXPECT_NEAR(a, b, 1e-6f * std::max(1.0f, std::fabs(b))); };
	near(target->getDefaultPlayerSpawnLocation().cameraYaw, source->getDefaultPlayerSpawnLocation().cameraYaw);
	for (size_t index = 0; index < source->getPlayerSpawnLocations().size(); ++index)
	{
		near(target->getPlayerSpawnLocations()[index].playerYaw, source->getPlayerSpawnLocations()[index].playerYaw);
		near(target->getPlayerSpawnLocations()[index].cameraYaw, source->getPlayerSpawnLocations()[index].cameraYaw);
	}
	for (size_t index = 0; index < source->getEnvironmentObjects().size(); ++index)
	{
		near(target->getEnvironmentObjects()[index].yaw, source->getEnvironmentObjects()[index].yaw);
		near(target->getEnvironmentObjects()[index].roll, source->getEnvironmentObjects()[index].roll);
	}
	// The fog's own fields come across too.
	DataEncoder sourceFog;
	source->getFog().encodeData(sourceFog);
	DataEncoder targetFog;
	target->getFog().encodeData(targetFog);
	// The fog's encoded text matches that of the source.
	EXPECT_EQ(DataEncoderText::describe(targetFog), DataEncoderText::describe(sourceFog));
	EXPECT_TRUE(takeWarnings().empty());
}

TEST_F(DungeonTemplateEditingTest, decodingReadsWhatTheEncoderHoldsAndLeavesWhatItLacks)
{
	struct Case
	{
		char const * what;
		std::function<void (DataEncoder &)> edit;
		std::function<void (DungeonTemplate const &, DungeonTemplate const &)> check;
	};
	// Each case names what it checks, changes the encoder, and then compares the decoded template
	// with an unedited copy.
	Case const cases[] = {
		{"an encoder of the width alone leaves every list",
			[](DataEncoder & encoder) { encoder = DataEncoder(); encoder.setInteger("Width", 7); },
			[](DungeonTemplate const & edited, DungeonTemplate const & before) {
				// With the whole encoder replaced by one holding only Width, the width becomes 7
				// and every list is kept.
				std::string expected = describeEdited(before);
				expected.replace(expected.find("64x32"), 5, "7x32");
				EXPECT_EQ(describeEdited(edited), expected);
				EXPECT_EQ(edited.getPlayerSpawnLocations().size(), 3u);
			}},
		{"an empty spawn list empties the locations, an empty flag list the flags",
			[](DataEncoder & encoder) {
				// An empty list empties its member, while an absent list, Teams here, leaves its
				// member as it was.
				putList(encoder, "Player Spawn Locations", {});
				encoder.setStringSelectionList("Starting Zone Flags", "Zone Flag", {}, {});
			},
			[](DungeonTemplate const & edited, DungeonTemplate const & before) {
				EXPECT_TRUE(edited.getPlayerSpawnLocations().empty());
				EXPECT_TRUE(edited.getStartingZoneFlags().empty());
				EXPECT_EQ(edited.getTeams().size(), before.getTeams().size());
			}},
		{"an environment element with an empty appearance is dropped",
			[](DataEncoder & encoder) {
				std::vector<DataEncoder> elements = listOf(encoder, "Environment Objects");
				// The first element's appearance is cleared, so it is dropped; an element with
				// only a position is dropped too; an element with only an appearance stays, at 0 0
				// 0 and with no turn.
				elements[0].setFileName("Appearance", "Select appearance template", "", CrcString(), false);
				DataEncoder withoutAppearance;
				withoutAppearance.setVector("Position", Vector(9.0f, 9.0f, 9.0f));
				elements.push_back(withoutAppearance);
				DataEncoder withoutAngles;
				withoutAngles.setFileName("Appearance", "Select appearance template", "", CrcString(cs_emptyAppearance), false);
				elements.push_back(withoutAngles);
				putList(encoder, "Environment Objects", elements);
			},
			[](DungeonTemplate const & edited, DungeonTemplate const &) {
				std::ostringstream out;
				for (DungeonTemplate::EnvironmentObject const & entry : edited.getEnvironmentObjects())
					out << "[" << text(entry.position) << " " << std::lround(entry.yaw * 1000.0f) << " " << std::lround(entry.pitch * 1000.0f) << " " << std::lround(entry.roll * 1000.0f) << "]";
				// The second original element stays: 10 and 20 degrees are 175 and 349 thousandths
				// of a radian.
				EXPECT_EQ(out.str(), "[(4 5 6) 0 175 349][(0 0 0) 0 0 0]");
			}},
		{"two team elements of one name make one team with the locations of both",
			[](DataEncoder & encoder) {
				std::vector<DataEncoder> elements = listOf(encoder, "Teams");
				CrcString first;
				// The second team element is given the first one's name, and the decoded team
				// holds the locations of both in list order.
				elements[0].getStringSelection("Team Name", first);
				elements[1].setStringSelection("Team Name", {CrcString(), CrcString("red"), CrcString("blue")}, first);
				putList(encoder, "Teams", elements);
			},
			[](DungeonTemplate const & edited, DungeonTemplate const &) {
				bool const redFirst = CrcString("red") < CrcString("blue");
				ASSERT_EQ(edited.getTeams().size(), 1u);
				EXPECT_EQ(edited.getTeams().begin()->first, CrcString(redFirst ? "red" : "blue"));
				EXPECT_EQ(spawnNames(edited.getTeams().begin()->second),
					redFirst ? (std::vector<std::string>{"red_a", "red_b", "blue_a"}) : (std::vector<std::string>{"blue_a", "red_a", "red_b"}));
			}},
		{"a later loot element of one category wins",
			[](DataEncoder & encoder) {
				std::vector<DataEncoder> elements = listOf(encoder, "Loot Categories");
				DataEncoder again;
				again.setStringSelection("category", LootCategoryTable::getCategories(), CrcString("boss"));
				again.setFileName("level loot table", "Select level loot table", "levelloot", CrcString("loot/boss_c.llt"), false);
				elements.push_back(again);
				DataEncoder rare;
				rare.setStringSelection("category", LootCategoryTable::getCategories(), CrcString("rare"));
				// A rare element with no table goes first and a second boss element goes last;
				// rare maps to an empty table, and the later boss table replaces boss_b.
				elements.insert(elements.begin(), rare);
				putList(encoder, "Loot Categories", elements);
			},
			[](DungeonTemplate const & edited, DungeonTemplate const &) {
				EXPECT_EQ(edited.getLootCategories(), (std::map<CrcString, CrcString>{{CrcString("boss"), CrcString("loot/boss_c.llt")},
					{CrcString("trash"), CrcString("loot/trash.llt")}, {CrcString("rare"), CrcString()}}));
			}},
		{"an empty loot list empties the categories",
			[](DataEncoder & encoder) { putList(encoder, "Loot Categories", {}); },
			[](DungeonTemplate const & edited, DungeonTemplate const & before) {
				EXPECT_TRUE(edited.getLootCategories().empty());
				EXPECT_EQ(edited.getEnvironmentObjects().size(), before.getEnvironmentObjects().size());
			}},
		{"an empty attached name clears the object and a name fetches it",
			[](DataEncoder & encoder) {
				// The empty camera name clears that object, and the tower's name fetches the tower
				// for the player.
				encoder.setFileName("Camera Attached Object", "Select object", "object", CrcString(), false);
				encoder.setFileName("Player Attached Object", "Select object", "object", CrcString(cs_tower), false);
			},
			[](DungeonTemplate const & edited, DungeonTemplate const &) {
				EXPECT_FALSE(edited.getCameraAttachedObjectTemplate());
				ASSERT_TRUE(edited.getPlayerAttachedObjectTemplate());
				EXPECT_EQ(edited.getPlayerAttachedObjectTemplate()->getName(), CrcString(cs_tower));
			}},
		{"the organize choices reorder a list before it is read",
			[](DataEncoder & encoder) {
				std::vector<DataEncoder> elements = listOf(encoder, "Player Spawn Locations");
				std::vector<CrcString> const choices = {CrcString(DataEncoder::cms_organizeNone), CrcString(DataEncoder::cms_organizeMoveUp), CrcString(DataEncoder::cms_organizeMoveDown)};
				// The first element, gate, moves down one place before the list is read, giving
				// hall, gate, back.
				char const * const picked[] = {DataEncoder::cms_organizeMoveDown, DataEncoder::cms_organizeNone, DataEncoder::cms_organizeNone};
				for (size_t index = 0; index < elements.size(); ++index)
					elements[index].setStringSelection(DataEncoder::cms_organize, choices, CrcString(picked[index]));
				putList(encoder, "Player Spawn Locations", elements);
			},
			[](DungeonTemplate const & edited, DungeonTemplate const &) {
				EXPECT_EQ(spawnNames(edited.getPlayerSpawnLocations()), (std::vector<std::string>{"hall", "gate", "back"}));
			}},
		{"a spawn element takes what it holds and keeps the defaults of the rest",
			[](DataEncoder & encoder) {
				// The element holds only a name and a camera yaw: position 0 0, radius 4 and
				// player yaw 0 are defaults, and 90 degrees becomes c1571.
				DataEncoder location;
				location.setString("Name", CrcString("new"));
				location.setFloat("Camera Yaw", 90.0f);
				putList(encoder, "Player Spawn Locations", {location});
				// The top-level Player Yaw of -45 degrees reaches the default location as about
				// -0.7853982 radians.
				encoder.setFloat("Player Yaw", -45.0f);
			},
			[](DungeonTemplate const & edited, DungeonTemplate const &) {
				ASSERT_EQ(edited.getPlayerSpawnLocations().size(), 1u);
				EXPECT_EQ(text(edited.getPlayerSpawnLocations()[0]), "'new' 0 0 r4 p0 c1571");
				EXPECT_NEAR(edited.getDefaultPlayerSpawnLocation().playerYaw, -0.7853982f, 1e-6f);
			}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		// Each case loads a fresh template and, under another name, a separate unedited copy, so
		// no case's edits reach the next.
		std::shared_ptr<DungeonTemplate> const dungeon = writeEditable(editingFile());
		std::shared_ptr<DungeonTemplate const> const before = write(editingFile(), "dungeon/before.dng");
		DataEncoder encoder = encode(*dungeon);
		c.edit(encoder);
		// decodeData reads the edited encoder into the template.
		dungeon->decodeData(encoder);
		c.check(*dungeon, *before);
	}
}

TEST_F(DungeonTemplateEditingTest, aTemplateSavedAfterDecodingReadsBackWithTheEditedMembers)
{
	std::shared_ptr<DungeonTemplate> const dungeon = writeEditable(editingFile());
	DataEncoder encoder = encode(*dungeon);
	// Height 48 and style cave, the camera object cleared, the last spawn location dropped and the
	// first one's radius set to 11, the zone flags replaced by alarm, and the loot by rare alone.
	encoder.setInteger("Height", 48);
	encoder.setStringSelection("Dungeon Style", DungeonStyleTable::getStyleNames(), CrcString("cave"));
	encoder.setFileName("Camera Attached Object", "Select object", "object", CrcString(), false);
	std::vector<DataEncoder> locations = listOf(encoder, "Player Spawn Locations");
	locations.pop_back();
	locations[0].setFloat("Radius", 11.0f);
	putList(encoder, "Player Spawn Locations", locations);
	encoder.setStringSelectionList("Starting Zone Flags", "Zone Flag", ZoneFlagTable::getZoneFlags(), {CrcString("alarm")});
	DataEncoder rare;
	rare.setStringSelection("category", LootCategoryTable::getCategories(), CrcString("rare"));
	rare.setFileName("level loot table", "Select level loot table", "levelloot", CrcString("loot/rare.llt"), false);
	putList(encoder, "Loot Categories", {rare});
	dungeon->decodeData(encoder);
	// The decoded members are already held before saving.
	EXPECT_EQ(dungeon->getHeight(), 48);
	EXPECT_EQ(dungeon->getDungeonStyle(), CrcString("cave"));

	{
		// The edited template is saved as XML and read back from that file.
		XmlDataFileWriter writer((m_kit.getPath() + "/dungeon/edited.dng").c_str());
		dungeon->save(writer);
		EXPECT_TRUE(writer.isWritten());
	}
	std::shared_ptr<DungeonTemplate const> const readBack = std::make_shared<DungeonTemplate>(CrcString("dungeon/edited.dng"));
	// The read-back template matches every line of describe, including the edited members checked
	// one by one below.
	EXPECT_EQ(describe(*readBack), describe(*dungeon));
	EXPECT_EQ(spawnNames(readBack->getPlayerSpawnLocations()), (std::vector<std::string>{"gate", "hall"}));
	EXPECT_EQ(readBack->getPlayerSpawnLocations()[0].startRadius, 11.0f);
	EXPECT_EQ(readBack->getStartingZoneFlags(), std::vector<CrcString>{CrcString("alarm")});
	EXPECT_FALSE(readBack->getCameraAttachedObjectTemplate());
	EXPECT_EQ(readBack->getLootCategories(), (std::map<CrcString, CrcString>{{CrcString("rare"), CrcString("loot/rare.llt")}}));
	EXPECT_TRUE(takeWarnings().empty());
}
