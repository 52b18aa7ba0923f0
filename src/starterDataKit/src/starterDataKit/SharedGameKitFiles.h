#ifndef INCLUDED_SharedGameKitFiles_H
#define INCLUDED_SharedGameKitFiles_H

#include <string>

// The game library's files of the starter data kit: the shared game configuration with every
// value at its default, one region and one newbie dungeon (the table refuses a file without
// one), and a game event table of a few events.
namespace SharedGameKitFiles
{
	char const * const cms_configurationName = "system/shared_game_config.xml";
	char const * const cms_gameEventTableName = "system/gameevent_table.xml";

	std::string makeConfiguration();
	std::string makeGameEventTable();
}

#endif
