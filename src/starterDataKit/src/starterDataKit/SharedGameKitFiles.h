#ifndef INCLUDED_SharedGameKitFiles_H
#define INCLUDED_SharedGameKitFiles_H

#include <string>

// The game library's files of the starter data kit: the shared game configuration with every
// value at its default, one region and one newbie dungeon (the table refuses a file without
// one), a game event table of a few events, and the name tables: account and character
// flags, account first events, the character options (the well-known ones among them),
// classes, emotes, gold tracking categories and one cluster; the default advancement and
// attribute tables, one character kind of the sample player object template and the class
// "warrior", a few filtered words, the guild ranks leader, officer and member, one
// leaderboard, and two achievements with their two display categories; the default bark
// (no line), the default conversation (no line) and one usable condition category.
namespace SharedGameKitFiles
{
	char const * const cms_configurationName = "system/shared_game_config.xml";
	char const * const cms_gameEventTableName = "system/gameevent_table.xml";

	char const * const cms_accountFirstEventTableName = "system/accountfirstevent_table.xml";
	char const * const cms_accountFlagTableName = "system/accountflag_table.xml";
	char const * const cms_achievementDisplayCategoryTableName = "system/achievement_display_category_table.xml";
	char const * const cms_achievementTableName = "system/achievement_table.xml";
	char const * const cms_advancementTableName = "advancement/default.adv";
	char const * const cms_attributeTableName = "attribute/default.atr";
	char const * const cms_characterCreationTableName = "system/charactercreation_table.xml";
	char const * const cms_characterFlagTableName = "system/characterflag_table.xml";
	char const * const cms_characterOptionTableName = "system/character_options.xml";
	char const * const cms_classTableName = "system/class_table.xml";
	char const * const cms_clusterTableName = "system/cluster_table.xml";
	char const * const cms_contentFilterName = "system/content_filter.tab";
	char const * const cms_emoteTableName = "system/emote_table.xml";
	char const * const cms_goldTrackingCategoryTableName = "system/gold_tracking_category_table.xml";
	char const * const cms_guildRankTableName = "system/guild_rank.tab";
	char const * const cms_leaderboardTableName = "system/leaderboard_table.xml";
	char const * const cms_defaultBarkName = "bark/default.brk";
	char const * const cms_defaultConversationName = "property/conversation/default.cnv";
	char const * const cms_usableConditionCategoryTableName = "system/usable_condition_category_table.xml";

	std::string makeConfiguration();
	// The same with one switch or number of the "DATA" chunk, by its value name, changed.
	std::string makeConfigurationChanging(char const * name, float number);
	std::string makeGameEventTable();
	std::string makeAccountFirstEventTable();
	std::string makeAccountFlagTable();
	std::string makeAchievementDisplayCategoryTable();
	std::string makeAchievementTable();
	std::string makeAdvancementTable();
	std::string makeAttributeTable();
	std::string makeCharacterCreationTable();
	std::string makeCharacterFlagTable();
	std::string makeCharacterOptionTable();
	std::string makeClassTable();
	std::string makeClusterTable();
	std::string makeContentFilter();
	std::string makeEmoteTable();
	std::string makeGoldTrackingCategoryTable();
	std::string makeGuildRankTable();
	std::string makeLeaderboardTable();
	std::string makeDefaultBark();
	std::string makeDefaultConversation();
	std::string makeUsableConditionCategoryTable();
}

#endif
