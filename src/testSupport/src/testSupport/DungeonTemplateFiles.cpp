/*
 * Builds a whole ".dng" dungeon template as a DataFileBuilder tree, with helpers for the repeated
 * parts: spawn-location forms, quest-position chunks, a default fog form and the collision
 * wrapper. makeDungeon writes the blocks in a fixed order, and the number parsed from the version
 * tag decides which version-dependent fields and blocks are added. Fog and collision trees given
 * by the caller are spliced in with append, so their outermost blocks land inside the form that is
 * open at that point. makeEmptyComposite returns IFF bytes of a composite appearance that has no
 * children.
 */
#include "testSupport/DungeonTemplateFiles.h"

namespace DungeonTemplateFilesNamespace
{
	using DungeonTemplateFiles::QuestPosition;
	using DungeonTemplateFiles::SpawnLocation;

	void spawnLocation(DataFileBuilder & tree, SpawnLocation const & location)
	{
		// Each location is its own "PSL " form holding one chunk "0000" of the name, position,
		// start radius and both yaws. Both blocks are closed before returning, so the caller's
		// open form is the same as before.
		tree.form("PSL ").chunk("0000").str(location.name, "Name").f32(location.x, "X").f32(location.y, "Y").f32(location.radius, "Player Start Radius")
			.f32(location.playerYaw, "Player Yaw").f32(location.cameraYaw, "Camera Yaw").end().end();
	}

	void questPositions(DataFileBuilder & tree, char const * const tag, std::vector<QuestPosition> const & positions)
	{
		// All positions share one chunk, four values each (a quest name and three coordinates). An
		// empty list still writes the chunk, empty.
		tree.chunk(tag);
		for (QuestPosition const & entry : positions)
			tree.str(entry.quest, "quest").f32(entry.position[0], "position.x").f32(entry.position[1], "position.y").f32(entry.position[2], "position.z");
		tree.end();
	}

	// A fog form: enabled or not, linear from 20 to 90 in the fixed-function part.
	void fog(DataFileBuilder & tree, bool const enabled)
	{
		// The nesting is FOGC > 0002 > (DATA, PROG > (DATA, PLFA > 0002, PLCF > 0001), FIXF). The
		// final two end() calls close "0002" and "FOGC".
		tree.form("FOGC").form("0002")
			.chunk("DATA").i8(enabled ? 1 : 0, "enabled").end()
			.form("PROG")
				.chunk("DATA").f32(10.0f, "start").f32(300.0f, "end").end()
				.form("PLFA").chunk("0002").i8(0).i8(0).f32(0.0f).f32(1.0f).f32(0.0f).f32(1.0f).i32(1).f32(0.5f).u32(0xff204080u).end().end()
				.form("PLCF").chunk("0001").i8(1).i8(0).f32(0.0f).f32(1.0f).f32(0.0f).f32(1.0f).i32(2).f32(0.0f).f32(0.25f).f32(100.0f).f32(1.0f).end().end()
			.end()
			.chunk("FIXF").u32(0x80c0d0e0u, "color").i8(0, "equation").f32(20.0f, "start").f32(90.0f, "end").end()
			.end().end();
	}

	// "COLT" > "0000" > the collision.
	void collision(DataFileBuilder & tree, std::optional<DataFileBuilder> const & form)
	{
		tree.form("COLT").form("0000");
		// A given form is copied in whole. Otherwise a "COLL" "0001" is written, holding a "POLY"
		// form whose "DATA" chunk has a single zero, plus zero-valued "POV " and "VISG" chunks.
		if (form)
			tree.append(*form);
		else
			tree.form("COLL").form("0001").form("POLY").chunk("DATA").i16(0).end().end().chunk("POV ").i16(0).end().chunk("VISG").i32(0).end().end().end();
		// Closes "0000" and "COLT" in both cases.
		tree.end().end();
	}
}

using namespace DungeonTemplateFilesNamespace;

DataFileBuilder DungeonTemplateFiles::makeDungeon(DungeonFile const & file)
{
	// std::stoi reads the tag as a decimal number, so "0019" gives 19. A tag that does not start
	// with digits makes it throw std::invalid_argument.
	int const version = std::stoi(file.version);
	DataFileBuilder tree;
	tree.form("_DNG").form(file.version);
	tree.chunk("DATA").f32(file.startRadius, "Player Start Radius").f32(file.playerYaw, "Player Yaw").f32(file.cameraYaw, "Camera Yaw")
		.str(file.style, "Dungeon Style").i32(file.width, "Width").i32(file.height, "Height").u32(file.clearColor, "Clear Color").u32(file.mapColor, "Map Color")
		.str(file.shadowBlobShader, "Shadow Blob Shader").str(file.cameraAttached, "Camera Attached Object").str(file.playerAttached, "Player Attached Object");
	// Version 20 alone carries four floats and a string after the attached objects, written here
	// with fixed values.
	if (version == 20)
		tree.f32(1.0f).f32(2.0f).f32(3.0f).f32(4.0f).str("ignored");
	// Loot categories follow as pairs of category and table strings at the end of "DATA".
	for (std::pair<std::string, std::string> const & loot : file.lootCategories)
		tree.str(loot.first, "category").str(loot.second, "table");
	tree.end();
	// An empty optional leaves "SZFL" out entirely. The default, an empty vector, writes an empty
	// "SZFL" chunk.
	if (file.zoneFlags)
	{
		tree.chunk("SZFL");
		for (std::string const & flag : *file.zoneFlags)
			tree.str(flag, "Starting Zone Flags");
		tree.end();
	}
	// When a fog tree is given, its outermost blocks go in where the hand-made "FOGC" form would
	// otherwise be.
	if (file.fog)
		tree.append(*file.fog);
	else
		fog(tree, file.fogEnabled);
	tree.form("PSLV");
	for (SpawnLocation const & location : file.spawnLocations)
		spawnLocation(tree, location);
	// Closes "PSLV" and opens "TSLM". "TSLM" holds one "TEAM" form per team: a "NAME" chunk
	// followed by that team's spawn-location forms.
	tree.end().form("TSLM");
	for (std::pair<std::string, std::vector<SpawnLocation>> const & team : file.teams)
	{
		tree.form("TEAM").chunk("NAME").str(team.first, "Team Name").end();
		for (SpawnLocation const & location : team.second)
			spawnLocation(tree, location);
		tree.end();
	}
	// Each piece is a "PIEC" form whose single chunk is tagged with the piece's versionTag, "0001"
	// by default.
	tree.end().form("PLST");
	for (Piece const & piece : file.pieces)
		tree.form("PIEC").chunk(piece.versionTag).str(piece.objectTemplate, "ObjectTemplate").f32(piece.x, "X").f32(piece.y, "Y").i32(piece.rotation, "Rotation").end().end();
	tree.end();
	if (file.environment)
	{
		tree.chunk("ENVO");
		for (Environment const & entry : *file.environment)
			tree.str(entry.appearance, "appearance").f32(entry.position[0], "position.x").f32(entry.position[1], "position.y").f32(entry.position[2], "position.z")
				.f32(entry.yaw, "yaw").f32(entry.pitch, "pitch").f32(entry.roll, "roll");
		tree.end();
	}
	collision(tree, file.collision);
	// From 18 on, "QSTC" is always written, even when empty. "QSTO" comes before it and is left
	// out when the optional is empty.
	if (version >= 18)
	{
		if (file.questOffers)
			questPositions(tree, "QSTO", *file.questOffers);
		questPositions(tree, "QSTC", file.questCompletions);
	}
	// light holds the intensity, the maximum radius and the fade radius, in that order.
	if (version >= 19)
		tree.form("LDAT").chunk("0000").f32(file.light[0], "Light Intensity").f32(file.light[1], "Max Light Radius").f32(file.light[2], "Fade Light Radius").end().end();
	// Closes the version form, then "_DNG".
	tree.end().end();
	return tree;
}

std::string DungeonTemplateFiles::makeEmptyComposite()
{
	DataFileBuilder file;
	// The nesting is CMPA > 0002 > APPR > 0000 > (chunk "SRC ", three "NULL" forms). The last four
	// end() calls close "0000", "APPR", "0002" and "CMPA", so "0002" holds no child after "APPR".
	file.form("CMPA").form("0002").form("APPR").form("0000").chunk("SRC ").str("source/test.max").end().form("NULL").end().form("NULL").end().form("NULL").end().end().end().end().end();
	return file.toIff();
}
