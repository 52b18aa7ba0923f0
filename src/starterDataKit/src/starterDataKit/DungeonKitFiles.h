#ifndef INCLUDED_DungeonKitFiles_H
#define INCLUDED_DungeonKitFiles_H

#include <string>

// The dungeon tables of the starter data kit: the category "tutorial" with the kit's newbie
// dungeon "dungeon/tutorial.dng", and the category "highlands" with its town "dungeon/town.dng"
// and the dungeon "dungeon/crypt.dng", which has a story page.
//
// The dungeon style table: one style, "stone", whose type 1 pieces are the sample prop.
//
// The dungeon templates: the list's default "dungeon/default.dng" (no pieces) and the newbie
// dungeon, whose room the town and the crypt share: two sample props side by side (rotations 0 and 1), one spawn location and one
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
	char const * const cms_highlandsCategoryName = "highlands";
	char const * const cms_townDungeonName = "dungeon/town.dng";
	char const * const cms_townDisplayName = "Highland Towne";
	char const * const cms_cryptDungeonName = "dungeon/crypt.dng";
	char const * const cms_cryptDisplayName = "The Sunken Crypt";
	char const * const cms_cryptDescriptionLines[2] = {"Something stirs below the hill.", "Bring a torch."};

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
	std::string makeTownDungeon();
	std::string makeCryptDungeon();
}

#endif
