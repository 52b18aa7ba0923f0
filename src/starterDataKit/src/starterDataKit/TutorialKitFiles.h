#ifndef INCLUDED_TutorialKitFiles_H
#define INCLUDED_TutorialKitFiles_H

#include <string>

// The starter data kit's tutorial table "system/tutorial_table.xml": its one category (see
// SharedGameKitFiles) and two entries, each watched while the zone server holds its zone flag
// on the player in the newbie dungeon: a swipe that turns the camera by more than 90 degrees
// in all, and the tutorial game event "opened_map". The zone flag table names both flags.
namespace TutorialKitFiles
{
	char const * const cms_swipeEntryName = "tutorial_swipe";
	char const * const cms_swipeZoneFlag = "tutorial_swipe_shown";
	float const cms_swipeDegrees = 90.0f;
	char const * const cms_mapEntryName = "tutorial_map";
	char const * const cms_mapZoneFlag = "tutorial_map_shown";
	char const * const cms_mapGameEvent = "opened_map";

	std::string makeTutorialTable();
	// The same table without its entries, for the test programs of libraries that register
	// no tutorial event monitor kinds (the client's set-up registers them).
	std::string makeTutorialTableWithoutEntries();
}

#endif
