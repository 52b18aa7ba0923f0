#ifndef INCLUDED_DungeonKitFiles_H
#define INCLUDED_DungeonKitFiles_H

#include <string>

// The dungeon tables of the starter data kit: one category, "tutorial", and one row, the kit's
// newbie dungeon "dungeon/tutorial.dng" in that category.
//
// The dungeon style table: one style, "stone", whose type 1 pieces are the sample prop.
//
// The dungeon templates: the list's default "dungeon/default.dng" (no pieces) and the newbie
// dungeon: two sample props side by side (rotations 0 and 1), one spawn location and one
// environment object of the default appearance. Both are version "0019" and hold the
// collision of one square room, its walls facing in, around all of that.
namespace DungeonKitFiles
{
	char const * const cms_dungeonCategoryTableName = "system/dungeoncategory_table.xml";
	char const * const cms_dungeonTableName = "system/dungeon_table.xml";
	char const * const cms_dungeonStyleTableName = "system/dungeonstyle_table.xml";
	char const * const cms_styleName = "stone";
	char const * const cms_defaultDungeonName = "dungeon/default.dng";
	char const * const cms_tutorialDungeonName = "dungeon/tutorial.dng";

	struct Placement
	{
		float x;
		float y;
		int rotation;
	};

	int const cms_numberOfTutorialPieces = 2;
	Placement const cms_tutorialPieces[cms_numberOfTutorialPieces] = {{4.0f, 6.0f, 0}, {-4.0f, 6.0f, 1}};
	char const * const cms_tutorialSpawnLocationName = "start";
	// Degrees on file.
	float const cms_tutorialSpawnCameraYawDegrees = 90.0f;
	float const cms_tutorialEnvironmentPosition[3] = {0.0f, 0.0f, 12.0f};
	// The room's corners on the ground (x, z).
	float const cms_roomMinimum[2] = {-12.0f, -8.0f};
	float const cms_roomMaximum[2] = {12.0f, 20.0f};
	unsigned int const cms_tutorialMapColor = 0xff336699u;
	unsigned int const cms_tutorialClearColor = 0xff102030u;

	std::string makeDungeonCategoryTable();
	std::string makeDungeonTable();
	std::string makeDungeonStyleTable();
	std::string makeDefaultDungeon();
	std::string makeTutorialDungeon();
}

#endif
