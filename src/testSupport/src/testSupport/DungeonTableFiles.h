#ifndef INCLUDED_DungeonTableFiles_H
#define INCLUDED_DungeonTableFiles_H

#include "testSupport/DataFileBuilder.h"

#include "shared/core/Types.h"

#include <string>
#include <vector>

// The dungeon table ("system/dungeon_table.xml") and the dungeon category table
// ("system/dungeoncategory_table.xml") laid out by hand, for the tests of the tables and of
// their readers.
namespace DungeonTableFiles
{
	char const * const cms_dungeonTableName = "system/dungeon_table.xml";
	char const * const cms_categoryTableName = "system/dungeoncategory_table.xml";

	// One dungeon row: every field, each written where its version carries it.
	struct Row
	{
		std::string name;
		std::string category;
		std::string displayName;
		std::string spareNameA;
		std::string purchaseRequiredCharacterFlag;
		std::string checkpointCharacterFlag;
		std::string checkpointSpawnLocation;
		std::string checkpointImage;
		std::string spareNameB;
		std::string followupDungeon;
		int32 minimumAiLevel = 0;
		int32 maximumAiLevel = 0;
		std::string storyPage;
		std::string cutscene;
		std::string introClientEffect;
		std::string hudPage;
		std::string ambientSound;
		std::string musicSound;
		bool visible = true;
		int8 type = 2;
		int32 playerLimit = 5;
		int32 arenaMaximumScore = 0;
		std::string purchaseVendorFileName;
		std::string purchaseItemFileName;
		bool allowKillCompletion = true;
		bool allowFlagCompletion = true;
		float continuousKillsMinimum = 0.0f;
		float continuousKillsMaximum = 0.0f;
		float continuousKillsTimerLength = 0.0f;
		float continuousKillsTimerPenalty = 0.0f;
		std::string continuousKillsAchievedEffect;
		float continuousKillsRadius = 0.0f;
		std::string lobbyIcon;
		std::vector<std::string> lobbyDescription;
		std::string fictionIcon;
		std::vector<std::string> fictionDescription;
		// Version "0018" only: the "DATA" chunk ends after the purchase item.
		bool withoutCompletionFlags = false;
	};

	// A row of a name, a type and a category.
	Row row(std::string const & name, int8 type, std::string const & category = "");

	// Form "DUNG" with the version form ("0016" to "0021", or any other tag) and the rows.
	DataFileBuilder makeDungeonTable(std::string const & version, std::vector<Row> const & rows);

	// One category: the fields that tests of other classes set.
	struct Category
	{
		std::string name;
		std::string accessAccountFlag = "";
		std::string accessItemTemplate = "";
		int32 recommendedLevelMinimum = 1;
		bool visible = true;
		// "Name" and "Icon".
		std::string displayName = "";
		std::string icon = "";
		// The map's texts and town.
		std::string mapTitle = "";
		std::string mapDescription = "";
		std::string mapTowneDungeonTemplate = "";
		// The page the host window shows for the campaign.
		std::string mapUiPage = "ui/lobby/host.uip";
		// -1: the minimum.
		int32 recommendedLevelMaximum = -1;
	};

	// Form "DCAT", version "0011", the categories with the other fields empty or their defaults.
	DataFileBuilder makeCategoryTable(std::vector<Category> const & categories);
}

#endif
