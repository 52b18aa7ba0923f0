/*
 * Builds the bytes of a dungeon template data file from plain structs, with `makeDungeon` as the
 * entry point. `makeDungeon` writes the forms and chunks in a fixed order, using small helpers for
 * spawn locations, quest positions, fog and collision. Each helper closes every form and chunk it
 * opens, so the builder is back at the depth it started from. An empty optional leaves its chunk
 * out, while an empty vector writes the chunk with no entries. The version string decides which
 * later sections are written.
 */
#ifndef INCLUDED_DungeonTemplateTestKit_H
#define INCLUDED_DungeonTemplateTestKit_H

// Dungeon template files laid out by hand from the format, for the template's tests and the
// seeds of its fuzz target: form "_DNG" > the version form > "DATA", "SZFL", "FOGC", "PSLV",
// "TSLM", "PLST", optional "ENVO", "COLT", ("0018" on) "QSTO" and "QSTC", ("0019" on) "LDAT".
// Angles are written in degrees.

#include "shared/core/Types.h"

#include "testSupport/DataFileBuilder.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace DungeonTemplateTestKit
{
	struct SpawnLocation
	{
		std::string name;
		float x = 0.0f;
		float y = 0.0f;
		float radius = 4.0f;
		float playerYaw = 0.0f;
		float cameraYaw = 0.0f;
	};

	struct Piece
	{
		std::string objectTemplate;
		float x = 0.0f;
		float y = 0.0f;
		int32 rotation = 0;
		// Used as the tag of the piece's own chunk, so a test can give one piece a different chunk
		// tag from the rest.
		std::string versionTag = "0001";
	};

	struct Environment
	{
		std::string appearance;
		float position[3] = {0.0f, 0.0f, 0.0f};
		float yaw = 0.0f;
		float pitch = 0.0f;
		float roll = 0.0f;
	};

	struct QuestPosition
	{
		std::string quest;
		float position[3] = {0.0f, 0.0f, 0.0f};
	};

	struct DungeonFile
	{
		std::string version = "0019";
		float startRadius = 4.0f;
		float playerYaw = 0.0f;
		float cameraYaw = 0.0f;
		std::string style;
		int32 width = 0;
		int32 height = 0;
		uint32 clearColor = 0xff000000u;
		uint32 mapColor = 0xff00ffffu;
		std::string shadowBlobShader;
		std::string cameraAttached;
		std::string playerAttached;
		std::vector<std::pair<std::string, std::string>> lootCategories;
		// The default is an empty list rather than none, so "SZFL" is written with no flags unless
		// this is set to std::nullopt.
		std::optional<std::vector<std::string>> zoneFlags = std::vector<std::string>();
		bool fogEnabled = false;
		std::vector<SpawnLocation> spawnLocations;
		std::vector<std::pair<std::string, std::vector<SpawnLocation>>> teams;
		std::vector<Piece> pieces;
		std::optional<std::vector<Environment>> environment;
		// Written only from "0018".
		std::optional<std::vector<QuestPosition>> questOffers = std::vector<QuestPosition>();
		std::vector<QuestPosition> questCompletions;
		// Written only from "0019".
		float light[3] = {2.0f, 0.0f, 10.0f};
	};

	// Writes a "PSL " form holding one "0000" chunk. The first end() closes the chunk and the
	// second closes the form.
	inline void spawnLocation(DataFileBuilder & tree, SpawnLocation const & location)
	{
		tree.form("PSL ").chunk("0000").str(location.name, "Name").f32(location.x, "X").f32(location.y, "Y").f32(location.radius, "Player Start Radius")
			.f32(location.playerYaw, "Player Yaw").f32(location.cameraYaw, "Camera Yaw").end().end();
	}

	// Writes all entries into one chunk, four values per entry. An empty vector still writes an
	// empty chunk.
	inline void questPositions(DataFileBuilder & tree, char const * const tag, std::vector<QuestPosition> const & positions)
	{
		tree.chunk(tag);
		for (QuestPosition const & entry : positions)
			tree.str(entry.quest, "quest").f32(entry.position[0], "position.x").f32(entry.position[1], "position.y").f32(entry.position[2], "position.z");
		tree.end();
	}

	// A fog form: enabled or not, linear from 20 to 90 in the fixed-function part.
	inline void fog(DataFileBuilder & tree, bool const enabled)
	{
		// Only the enabled flag comes from the caller; every other value is fixed.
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

	// "COLT" > "0000" > a collision form the seam passes over.
	inline void collision(DataFileBuilder & tree)
	{
		// Five nested forms are opened here. The four end() calls at the close shut "0001",
		// "COLL", "0000" and "COLT".
		tree.form("COLT").form("0000").form("COLL").form("0001").form("POLY").chunk("DATA").i16(0).end().end()
			.chunk("POV ").i16(0).end().chunk("VISG").i32(0).end().end().end().end().end();
	}

	inline DataFileBuilder makeDungeon(DungeonFile const & file)
	{
		// std::stoi throws if the version has no leading digits. Leading zeros parse as expected,
		// so "0018" gives 18.
		int const version = std::stoi(file.version);
		DataFileBuilder tree;
		tree.form("_DNG").form(file.version);
		tree.chunk("DATA").f32(file.startRadius, "Player Start Radius").f32(file.playerYaw, "Player Yaw").f32(file.cameraYaw, "Camera Yaw")
			.str(file.style, "Dungeon Style").i32(file.width, "Width").i32(file.height, "Height").u32(file.clearColor, "Clear Color").u32(file.mapColor, "Map Color")
			.str(file.shadowBlobShader, "Shadow Blob Shader").str(file.cameraAttached, "Camera Attached Object").str(file.playerAttached, "Player Attached Object");
		// Only version "0020" gets four floats and a string after the attached objects and before
		// the loot pairs.
		if (version == 20)
			tree.f32(1.0f).f32(2.0f).f32(3.0f).f32(4.0f).str("ignored");
		// Each category and table pair follows the fixed fields inside the same "DATA" chunk.
		for (std::pair<std::string, std::string> const & loot : file.lootCategories)
			tree.str(loot.first, "category").str(loot.second, "table");
		tree.end();
		if (file.zoneFlags)
		{
			tree.chunk("SZFL");
			for (std::string const & flag : *file.zoneFlags)
				tree.str(flag, "Starting Zone Flags");
			tree.end();
		}
		fog(tree, file.fogEnabled);
		tree.form("PSLV");
		for (SpawnLocation const & location : file.spawnLocations)
			spawnLocation(tree, location);
		// The first end() closes "PSLV". "TSLM" opens even when there are no teams.
		tree.end().form("TSLM");
		for (std::pair<std::string, std::vector<SpawnLocation>> const & team : file.teams)
		{
			// "NAME" is closed at once, so the team's spawn forms sit beside it inside "TEAM".
			tree.form("TEAM").chunk("NAME").str(team.first, "Team Name").end();
			for (SpawnLocation const & location : team.second)
				spawnLocation(tree, location);
			tree.end();
		}
		tree.end().form("PLST");
		for (Piece const & piece : file.pieces)
			tree.form("PIEC").chunk(piece.versionTag).str(piece.objectTemplate, "ObjectTemplate").f32(piece.x, "X").f32(piece.y, "Y").i32(piece.rotation, "Rotation").end().end();
		tree.end();
		// "environment" has no default, so "ENVO" is left out unless a test sets it.
		if (file.environment)
		{
			tree.chunk("ENVO");
			for (Environment const & entry : *file.environment)
				tree.str(entry.appearance, "appearance").f32(entry.position[0], "position.x").f32(entry.position[1], "position.y").f32(entry.position[2], "position.z")
					.f32(entry.yaw, "yaw").f32(entry.pitch, "pitch").f32(entry.roll, "roll");
			tree.end();
		}
		collision(tree);
		// With version 18, "QSTO" and "QSTC" are written but not "LDAT". Offers can be left out
		// with std::nullopt, but completions are always written.
		if (version >= 18)
		{
			if (file.questOffers)
				questPositions(tree, "QSTO", *file.questOffers);
			questPositions(tree, "QSTC", file.questCompletions);
		}
		if (version >= 19)
			tree.form("LDAT").chunk("0000").f32(file.light[0], "Light Intensity").f32(file.light[1], "Max Light Radius").f32(file.light[2], "Fade Light Radius").end().end();
		// Closes the version form and then "_DNG", so the returned builder has no open form.
		tree.end().end();
		return tree;
	}
}

#endif
