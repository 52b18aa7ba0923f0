/*
 * Lays out the dungeon table and the dungeon category table as builder trees, field by field in a
 * fixed order. makeDungeonTable uses the version number to choose which fields go into each row's
 * "DATA" chunk, and it adds a "DESC" chunk and a "FICT" chunk for every row. makeCategoryTable
 * writes one "DATA" chunk per category, all at the single version "0011".
 */
#include "testSupport/DungeonTableFiles.h"

DungeonTableFiles::Row DungeonTableFiles::row(std::string const & name, int8 const type, std::string const & category)
{
	Row made;
	made.name = name;
	made.type = type;
	made.category = category;
	return made;
}

DataFileBuilder DungeonTableFiles::makeDungeonTable(std::string const & version, std::vector<Row> const & rows)
{
	// A four-character tag starting with "00" gives its number, so "0018" gives 18. Any other tag,
	// such as "0A21" or a three-character one, counts as 21, so every field is written.
	int const number = (version.size() == 4 && version.compare(0, 2, "00") == 0) ? std::stoi(version.substr(2)) : 21;
	DataFileBuilder tree;
	tree.form("DUNG").form(version);
	for (Row const & r : rows)
	{
		tree.chunk("DATA").str(r.name).str(r.category).str(r.displayName).str(r.spareNameA).str(r.purchaseRequiredCharacterFlag);
		// The three checkpoint strings are present only from 21.
		if (number >= 21)
			tree.str(r.checkpointCharacterFlag).str(r.checkpointSpawnLocation).str(r.checkpointImage);
		tree.str(r.spareNameB).str(r.followupDungeon).i32(r.minimumAiLevel).i32(r.maximumAiLevel).str(r.storyPage);
		if (number >= 17)
			tree.str(r.cutscene);
		tree.str(r.introClientEffect).str(r.hudPage).str(r.ambientSound).str(r.musicSound).i8(r.visible ? 1 : 0).i8(r.type)
			.i32(r.playerLimit).i32(r.arenaMaximumScore);
		if (number >= 18)
		{
			tree.str(r.purchaseVendorFileName).str(r.purchaseItemFileName);
			// At 18 the two completion flags are written unless the row asks to leave them out.
			// From 19 on they are always written.
			if (number >= 19 || !r.withoutCompletionFlags)
				tree.i8(r.allowKillCompletion ? 1 : 0).i8(r.allowFlagCompletion ? 1 : 0);
		}
		if (number >= 20)
			tree.f32(r.continuousKillsMinimum).f32(r.continuousKillsMaximum).f32(r.continuousKillsTimerLength).f32(r.continuousKillsTimerPenalty)
				.str(r.continuousKillsAchievedEffect).f32(r.continuousKillsRadius);
		// Each row is three chunks in turn: "DATA", then "DESC" with the icon and one string per
		// lobby line, then "FICT" built the same way. An empty description gives a chunk holding
		// only the icon.
		tree.end().chunk("DESC").str(r.lobbyIcon);
		for (std::string const & line : r.lobbyDescription)
			tree.str(line);
		tree.end().chunk("FICT").str(r.fictionIcon);
		for (std::string const & line : r.fictionDescription)
			tree.str(line);
		tree.end();
	}
	// Closes the version form, then "DUNG".
	tree.end().end();
	return tree;
}

DataFileBuilder DungeonTableFiles::makeCategoryTable(std::vector<Category> const & categories)
{
	DataFileBuilder tree;
	tree.form("DCAT").form("0011");
	// A zero byte after visible and two empty strings after the item template are fixed. A
	// negative maximum level writes the minimum in its place, so minimum 10 with maximum -1 writes
	// 10 and 10.
	for (Category const & c : categories)
		tree.chunk("DATA").str(c.name).i8(c.visible ? 1 : 0).i8(0).str(c.displayName).str(c.icon).str(c.accessAccountFlag).str(c.accessItemTemplate).str("").str("").str(c.mapTitle).str(c.mapDescription)
			.str(c.mapUiPage).str(c.mapTowneDungeonTemplate).i32(c.recommendedLevelMinimum).i32(c.recommendedLevelMaximum < 0 ? c.recommendedLevelMinimum : c.recommendedLevelMaximum).end();
	tree.end().end();
	return tree;
}
