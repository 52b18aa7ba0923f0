#ifndef INCLUDED_DungeonTemplateFiles_H
#define INCLUDED_DungeonTemplateFiles_H

// Dungeon template files (".dng") laid out by hand from the format, for the template's tests,
// the seeds of its fuzz target and the session's zone set-up: form "_DNG" > the version form > "DATA", "SZFL", "FOGC", "PSLV",
// "TSLM", "PLST", optional "ENVO", "COLT", ("0018" on) "QSTO" and "QSTC", ("0019" on) "LDAT".
// Angles are written in degrees.

#include "testSupport/DataFileBuilder.h"

#include "shared/core/Types.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace DungeonTemplateFiles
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
		// A form "FOGC" in place of the hand-made one (enabled as fogEnabled, linear 20 to 90).
		std::optional<DataFileBuilder> fog;
		// The form put inside "COLT" > "0000" in place of a "COLL" of no polygons.
		std::optional<DataFileBuilder> collision;
	};

	// The whole file; the fog and the collision as the file gives them or hand-made defaults.
	DataFileBuilder makeDungeon(DungeonFile const & file);
	// An appearance file the shared engine makes alone, for environment objects: a composite
	// ("CMPA" "0002") of no children.
	std::string makeEmptyComposite();
}

#endif
