#ifndef INCLUDED_SharedGameKitFiles_H
#define INCLUDED_SharedGameKitFiles_H

#include <string>

// The game library's files of the starter data kit: the shared game configuration with every
// value at its default, one region and one newbie dungeon (the table refuses a file without
// one), a game event table of a few events, and the name tables: account and character
// flags, account first events, the character options (the well-known ones among them),
// classes, emotes, gold tracking categories and one cluster.
namespace SharedGameKitFiles
{
	char const * const cms_configurationName = "system/shared_game_config.xml";
	char const * const cms_gameEventTableName = "system/gameevent_table.xml";

	char const * const cms_accountFirstEventTableName = "system/accountfirstevent_table.xml";
	char const * const cms_accountFlagTableName = "system/accountflag_table.xml";
	char const * const cms_characterFlagTableName = "system/characterflag_table.xml";
	char const * const cms_characterOptionTableName = "system/character_options.xml";
	char const * const cms_classTableName = "system/class_table.xml";
	char const * const cms_clusterTableName = "system/cluster_table.xml";
	char const * const cms_emoteTableName = "system/emote_table.xml";
	char const * const cms_goldTrackingCategoryTableName = "system/gold_tracking_category_table.xml";

	std::string makeConfiguration();
	std::string makeGameEventTable();
	std::string makeAccountFirstEventTable();
	std::string makeAccountFlagTable();
	std::string makeCharacterFlagTable();
	std::string makeCharacterOptionTable();
	std::string makeClassTable();
	std::string makeClusterTable();
	std::string makeEmoteTable();
	std::string makeGoldTrackingCategoryTable();
}

#endif
