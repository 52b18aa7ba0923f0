/*
 * Builds the data that mission page tests need and the helpers that feed and inspect it. SetUp
 * writes the item files, runs the base set-up, and then installs the rarities, the loot and level
 * loot tables, the mission tables and the vault dungeon. A mission is written in two steps: a
 * ".base" file from the test files, then the template's own save after an edit. So writeMission
 * must run before addRecord fetches that template. subscribeLog ties the fixture's log and heard
 * events to the player; makeMissionPlayer turns it on and TearDown turns it off before the base
 * tear-down.
 */
#ifndef INCLUDED_MissionUiTestKit_H
#define INCLUDED_MissionUiTestKit_H

// The mission pages over the helpers' test session: mission files written by the template's
// own writer, the mission types, the rarities "common" and "rare", a level loot table that
// drops a stone (common) and a ruby (rare) below level 5 and a crown (rare) from level 5, the
// campaign "forest" and the dungeon "dungeon/vault.dng" (four players). The player's mission
// log is the test's: records by file name, the selected campaign, rank and mission tag.
#include "UiHelperTestKit.h"
#include "../game/DungeonTablesTestKit.h"

#include "shared/game/SessionEvents.h"
#include "shared/mission/MissionProgressEvents.h"
#include "shared/ui/MissionProgressHelper.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/inventory/ItemRarityTable.h"
#include "shared/loot/LevelLootTableList.h"
#include "shared/loot/LootTableList.h"
#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionProgress.h"
#include "shared/mission/MissionTemplate.h"
#include "shared/mission/MissionTemplateList.h"
#include "shared/mission/MissionTypeTable.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/XmlDataFileWriter.h"

#include "testSupport/InjectedClock.h"
#include "testSupport/MissionTestFiles.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

namespace MissionUiTestKitNamespace
{
	using namespace UiHelperTestKitNamespace;

	// File names shared by the item files, the loot tables and the dungeon row written in SetUp.
	char const * const cs_vault = "dungeon/vault.dng";
	char const * const cs_lootTable = "levelloot/mission.llt";
	char const * const cs_stone = "item/stone.itm";
	char const * const cs_ruby = "item/ruby.itm";
	char const * const cs_crown = "item/crown.itm";
	char const * const cs_reward = "item/reward.itm";

	// One iteration choice of a mission; writeMission turns each field into the matching key of an
	// element of the "iteration choices" list.
	struct ChoiceFile
	{
		std::string name;
		// Written as "iterationTime (seconds)".
		int32 seconds = 0;
		// A file name under "levelloot", such as cs_lootTable; an empty name is still set as the
		// file name.
		std::string lootTable;
		int32 timerBuyOff = 0;
		int32 cash = 0;
		int32 experience = 0;
		std::string item;
	};

	// The fields of a mission file the pages show.
	struct MissionFile
	{
		std::string name = "Mission";
		std::string dungeon;
		int32 iterations = 1;
		int32 level = 1;
		int32 actionPointCost = 1;
		int32 iterationBuyOff = 0;
		int32 cash = 0;
		int32 experience = 0;
		std::string item;
		// Starts with one default choice, so a mission gets one choice unless the test replaces
		// the list.
		std::vector<ChoiceFile> choices = {ChoiceFile()};
	};

	// The player's mission log, answered on the player.
	struct MissionLog
	{
		// Keyed by the CRC of the mission's file name, the same key that addRecord uses.
		std::map<uint32, std::shared_ptr<MissionProgress>> records;
		CrcString campaign;
		int32 rank = 1;
		CrcString selectedTag;

		// Looks the mission up by its CRC; a mission with no record answers nullptr.
		std::shared_ptr<MissionProgress> answerProgress(CrcString const & mission)
		{
			std::map<uint32, std::shared_ptr<MissionProgress>>::const_iterator const found = records.find(mission.getCrc());
			return found == records.end() ? nullptr : found->second;
		}
		// Points into this log, so the answer follows later changes to campaign without
		// resubscribing.
		CrcString const * answerCampaign() { return &campaign; }
		// Every campaign gets the same rank; the argument is ignored.
		int32 answerRank(CrcString const &) { return rank; }
		CrcString const * answerSelectedTag() { return &selectedTag; }
	};

	// Keeps the two mission events as text lines in the order they fired, so a test can compare
	// the whole sequence.
	struct HeardEvents
	{
		std::vector<std::string> lines;
		void onWaiting() { lines.push_back("WaitingOnMissionCompletion"); }
		void onSelected(CrcString const & mission) { lines.push_back("MissionSelected(" + mission.getStdString() + ")"); }
	};

	class MissionUiFixture : public UiHelperHostFixture
	{
	protected:
		void SetUp() override
		{
			// The items exist before the engine catalogues the kit, so that a CRC finds them.
			for (auto const & [file, name, rarity] : std::vector<std::tuple<char const *, char const *, char const *>>{
					 {cs_stone, "Stone", "common"}, {cs_ruby, "Ruby", "rare"}, {cs_crown, "Crown", "rare"}, {cs_reward, "Reward", "common"}})
			{
				ItemTemplateFile item;
				item.name = name;
				item.description = std::string(name) + " of the mission";
				item.rarity = CrcString(rarity).getCrc();
				m_data.writeFile(file, item.tree().toIff());
			}
			// Runs after the item files are written and before anything below, which installs
			// tables on the engine that the base set-up starts.
			UiHelperHostFixture::SetUp();
			// Each test gets a fresh clock, dropped again in TearDown.
			m_clock = std::make_unique<InjectedClock>();

			DataFileBuilder rarities;
			rarities.form("RART").form("0004");
			// One RRTY chunk per rarity, with frequency 3 for "common" and 1 for "rare"; the other
			// fields are the same for both.
			for (auto const & [name, frequency] : std::vector<std::pair<char const *, float>>{{"common", 3.0f}, {"rare", 1.0f}})
				rarities.chunk("RRTY").str(name).u32(0xFF102030u).f32(frequency).i8(0).f32(1.0f).f32(1.0f).end();
			rarities.end().end();
			m_data.writeFile(ItemRarityTable::cms_fileName, rarities.toIff());
			// The table is installed before it is loaded.
			ItemRarityTable::install();
			ItemRarityTable::load();

			// The default tables are empty. "low" holds the stone and the ruby, and "high" holds
			// the crown.
			m_data.writeFile("loot/default.ltb", lootTable({}));
			m_data.writeFile("loot/low.ltb", lootTable({cs_stone, cs_ruby}));
			m_data.writeFile("loot/high.ltb", lootTable({cs_crown}));
			m_data.writeFile("levelloot/default.llt", levelLootTable({{1, "loot/default.ltb"}}));
			// Level thresholds: levels 1 to 4 use "loot/low.ltb", and level 5 and up use
			// "loot/high.ltb".
			m_data.writeFile(cs_lootTable, levelLootTable({{1, "loot/low.ltb"}, {5, "loot/high.ltb"}}));
			LootTableList::install();
			LevelLootTableList::install();

			installMissionTables(m_data);
			m_data.writeFile(cs_vault, DungeonTemplateFiles::makeDungeon(DungeonTemplateFiles::DungeonFile()).toIff());
			// The vault row belongs to the campaign "forest". Its player limit is set to 4 after
			// the row is built.
			DungeonTableFiles::Row vault = DungeonTableFiles::row(cs_vault, 2, "forest");
			vault.playerLimit = 4;
			loadDungeonTables(m_data, {vault}, {{"forest"}});
		}

		void TearDown() override
		{
			// Unsubscribes while the player still exists, before the clock and the base fixture go
			// away.
			if (m_player)
				subscribeLog(*m_player, false);
			m_clock.reset();
			UiHelperHostFixture::TearDown();
		}

		static std::string lootTable(std::vector<std::string> const & items)
		{
			DataFileBuilder tree;
			// A fixed DATA chunk of zeros and an empty string, the same in every table.
			tree.form("LTAB").form("0001").chunk("DATA").f32(0.0f).i32(0).i32(0).f32(0.0f).i32(0).i32(0).str("").end();
			// With no items, the table gets no ILST chunk at all; the default table is written
			// that way.
			if (!items.empty())
			{
				// One list chunk: the 0.5 value, then every item name in the given order.
				tree.chunk("ILST").f32(0.5f);
				for (std::string const & item : items)
					tree.str(item);
				tree.end();
			}
			tree.end().end();
			return tree.toIff();
		}

		static std::string levelLootTable(std::vector<std::pair<int32, std::string>> const & entries)
		{
			DataFileBuilder tree;
			// All level and table pairs go into a single "0000" chunk, in the given order.
			tree.form("LLTB").chunk("0000");
			for (auto const & [level, table] : entries)
				tree.i32(level).str(table);
			tree.end().end();
			return tree.toIff();
		}

		static DataEncoder rewardOf(int32 const cash, int32 const experience, std::string const & item)
		{
			DataEncoder reward;
			reward.setInteger("cash", cash);
			reward.setInteger("experience", experience);
			// The item is stored as a file name under "item"; an empty item string still writes
			// the key.
			reward.setFileName("item", "", "item", CrcString(item), false);
			return reward;
		}

		// The mission's file, written by the template's own writer after an edit.
		void writeMission(std::string const & fileName, MissionFile const & file)
		{
			// The ".base" file holds the fields that MissionTestFiles writes: dungeon, iterations,
			// level and action point cost.
			std::string const baseName = fileName + ".base";
			MissionTestFiles::Mission base;
			base.dungeon = file.dungeon;
			base.iterations = file.iterations;
			base.level = file.level;
			base.actionPointCost = file.actionPointCost;
			m_data.writeFile(baseName, MissionTestFiles::makeMission(base).toIff());
			// Reads the base file back as a template. The edit below then sets the fields the base
			// file cannot hold.
			MissionTemplate mission{CrcString(baseName)};
			DataEncoder edit;
			edit.setString("name", file.name);
			// The description is derived from the name, so "Mission" gives "Mission described".
			edit.setString("description", file.name + " described");
			edit.setInteger("iterationBuyOffPrice (platinum)", file.iterationBuyOff);
			edit.setSubEncoder("MissionReward", rewardOf(file.cash, file.experience, file.item));
			std::vector<DataEncoder> choices;
			for (ChoiceFile const & choice : file.choices)
			{
				DataEncoder & element = choices.emplace_back();
				element.setString("iteration choice name", choice.name);
				element.setInteger("iterationTime (seconds)", choice.seconds);
				element.setFileName("iterationLevelLootTable", "", "levelloot", CrcString(choice.lootTable), false);
				element.setInteger("timerBuyOffPrice (platinum)", choice.timerBuyOff);
				element.setSubEncoder("IterationReward", rewardOf(choice.cash, choice.experience, choice.item));
			}
			edit.setList("iteration choices", DataEncoder(), choices);
			// Applies the name, buy-off, reward and choices to the loaded template.
			mission.decodeData(edit);
			// Saves under the data root at fileName itself, next to the ".base" file. A later
			// fetch by fileName reads this saved file.
			XmlDataFileWriter writer((m_data.getPath() + "/" + fileName).c_str());
			mission.save(writer);
		}

		// A record of the mission in the log, under its file name.
		std::shared_ptr<MissionProgress> addRecord(std::string const & fileName, std::string const & tag, int32 const completed = 0, int32 const state = 0, int32 const choice = 0,
			uint32 const loot = 0)
		{
			// The template comes from fileName, so writeMission must have written it first.
			std::shared_ptr<MissionTemplate const> const mission = MissionTemplateList::fetch(CrcString(fileName));
			std::shared_ptr<MissionProgress> const record = std::make_shared<MissionProgress>(CrcString(tag), mission, completed, state, choice, Timestamp::now(), loot);
			// A second record for the same file replaces the first.
			m_log.records[CrcString(fileName).getCrc()] = record;
			return record;
		}

		// The campaign "forest" with one rank of (tag, file) pairs.
		void writeCampaign(std::vector<std::pair<std::string, std::string>> const & rank)
		{
			// One campaign "forest" whose rank list holds the single rank given.
			m_data.writeFile(DungeonCategoryMissionsTable::cms_fileName, MissionTestFiles::makeCampaignTable({{"forest", 1, "", "", {rank}}}).toIff());
			// Rereads the campaign table so that it sees the file just written.
			DungeonTablesTestKitNamespace::runEntry("DungeonCategoryMissionsTable");
		}

		void subscribeLog(Object & player, bool const on)
		{
			// Both branches must name the same six query and event handlers, or TearDown leaves a
			// handler bound to the fixture.
			if (on)
			{
				GetMissionProgressQuery::get().subscribe(player, &m_log, &MissionLog::answerProgress);
				GetSelectedCampaignQuery::get().subscribe(player, &m_log, &MissionLog::answerCampaign);
				GetDungeonCategoryRankQuery::get().subscribe(player, &m_log, &MissionLog::answerRank);
				GetSelectedMissionTagQuery::get().subscribe(player, &m_log, &MissionLog::answerSelectedTag);
				WaitingOnMissionCompletionEvent::get().subscribe(player, &m_heard, &HeardEvents::onWaiting);
				MissionSelectedEvent::get().subscribe(player, &m_heard, &HeardEvents::onSelected);
			}
			else
			{
				GetMissionProgressQuery::get().unsubscribe(player, &m_log, &MissionLog::answerProgress);
				GetSelectedCampaignQuery::get().unsubscribe(player, &m_log, &MissionLog::answerCampaign);
				GetDungeonCategoryRankQuery::get().unsubscribe(player, &m_log, &MissionLog::answerRank);
				GetSelectedMissionTagQuery::get().unsubscribe(player, &m_log, &MissionLog::answerSelectedTag);
				WaitingOnMissionCompletionEvent::get().unsubscribe(player, &m_heard, &HeardEvents::onWaiting);
				MissionSelectedEvent::get().unsubscribe(player, &m_heard, &HeardEvents::onSelected);
			}
		}

		// The packed player at the level given, with the log's answers; 3 action points.
		void makeMissionPlayer(int32 const level = 4)
		{
			PlayerBaselines baselines;
			// The level becomes the player's level baseline. With the loot table above, 4 still
			// draws the low table and 5 draws the high one.
			baselines.level = static_cast<uint32_t>(level);
			makePackedPlayer(baselines);
			// The log is subscribed only after the player exists, on that player.
			subscribeLog(*m_player, true);
		}

		void setPlatinum(uint32 const platinum)
		{
			// Sets the account's platinum. Every other field goes in as zero, false or empty.
			AccountDataEvent::get().fire(*m_session, platinum, 0u, false, int16(0), int16(0), 0u, int16(0), int16(0), Timestamp(), std::vector<AccountReferralEntry>(), std::vector<uint32>());
		}

		// The payloads of the frames of that wire name the zone received up to now.
		std::vector<std::string> payloadsOf(char const * const wireName)
		{
			std::vector<std::string> payloads;
			// In the order the frames were received.
			for (WireFrame const & frame : receivedNamed(wireName))
				payloads.push_back(frame.payload);
			return payloads;
		}

		static std::string missionId(char const * const fileName)
		{
			// The id is the CRC of the file name as four bytes, lowest byte first. For example,
			// 0x11223344 gives the bytes 0x44, 0x33, 0x22, 0x11.
			uint32 const crc = CrcString(fileName).getCrc();
			std::string bytes;
			for (int shift = 0; shift < 32; shift += 8)
				bytes += static_cast<char>((crc >> shift) & 0xff);
			return bytes;
		}

		std::unique_ptr<InjectedClock> m_clock;
		MissionLog m_log;
		HeardEvents m_heard;
	};
}

#endif
