/*
 * Sets up the world every loot test runs in and the file builders those tests use. LootTest::SetUp
 * writes the slot and rarity tables into the kit and then installs the engine, the tables and the
 * lists in a fixed order. TearDown runs the exit chain to undo all of it. Tests then write item
 * templates and loot table files into the same kit before the code under test reads them by name.
 * LootTableFile and levelLootTable build file trees that can be rendered as IFF or XML and
 * compared by their description.
 */
#ifndef INCLUDED_LootTestKit_H
#define INCLUDED_LootTestKit_H

// What the loot tests share: the engine over a kit with the equipment slots "mainhand",
// "head" and the system slot "bag", the rarities "common" (1.0), "rare" (0.25), "junk" (0)
// and "cursed" (not a number), the statistic table, and the ability effect, item template,
// loot table and level loot table lists; ".itm", ".ltb" and ".llt" files written by hand.

#include "shared/ability/AbilityEffectCategoryTable.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/EquipmentSlotTable.h"
#include "shared/inventory/ItemRarityTable.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/loot/LevelLootTableList.h"
#include "shared/loot/LootTable.h"
#include "shared/loot/LootTableList.h"
#include "shared/player/statistic/StatisticTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/ItemTemplateFile.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace LootTestKit
{
	// Its defaults are the amounts the table tests expect to read back, and each list's items are
	// written in order, with any repeats kept.
	struct LootTableFile
	{
		struct List
		{
			float chance;
			std::vector<std::string> items;
		};

		std::string version = "0001";
		float cashChance = 0.5f;
		int32 cashMinimum = 10;
		int32 cashMaximum = 20;
		float potionChance = 0.25f;
		int32 potionMinimum = 1;
		int32 potionMaximum = 3;
		// Written from "0001" on.
		std::string removeEffect;
		std::vector<List> lists;

		// Builds an LTAB form around a version form, one DATA chunk of named fields, then one ILST
		// chunk per list holding its chance and its item names.
		DataFileBuilder tree() const
		{
			DataFileBuilder tree;
			tree.form("LTAB").form(version).chunk("DATA").f32(cashChance, "cashChance").i32(cashMinimum, "cashMinimum").i32(cashMaximum, "cashMaximum")
				.f32(potionChance, "potionChance").i32(potionMinimum, "potionMinimum").i32(potionMaximum, "potionMaximum");
			// Only "0000" leaves out the effect name; any other version string writes it, even
			// when the name is empty.
			if (version != "0000")
				tree.str(removeEffect, "removePersistentAbilityEffectTemplate");
			tree.end();
			for (List const & list : lists)
			{
				tree.chunk("ILST").f32(list.chance, "itemListChance");
				for (std::string const & item : list.items)
					tree.str(item, "item");
				tree.end();
			}
			tree.end().end();
			return tree;
		}
	};

	// An LLTB form with one chunk named by the version, holding level and table pairs in the given
	// order.
	inline DataFileBuilder levelLootTable(std::vector<std::pair<int32, std::string>> const & entries, char const * const version = "0000")
	{
		DataFileBuilder tree;
		tree.form("LLTB").chunk(version);
		for (std::pair<int32, std::string> const & entry : entries)
			tree.i32(entry.first, "level").str(entry.second, "table");
		tree.end().end();
		return tree;
	}

	inline std::vector<std::string> itemNames(std::vector<std::shared_ptr<ItemTemplate const>> const & items)
	{
		std::vector<std::string> names;
		for (std::shared_ptr<ItemTemplate const> const & item : items)
			names.push_back(item->getResourceName().getStdString());
		return names;
	}

	class LootTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			DataFileBuilder slots;
			// Three slots, with "bag" also listed in SYST as a system slot; the mixed-slot check
			// relies on it.
			slots.form("EQSL").form("0003").chunk("DATA").str("mainhand").str("head").str("bag").end().chunk("SYST").str("bag").end().end().end();
			m_kit.writeFile(EquipmentSlotTable::cms_fileName, slots.toIff());
			DataFileBuilder rarities;
			rarities.form("RART").form("0004");
			// Each rarity row carries its name and frequency between fixed fields; the 0 and NaN
			// frequencies give the tests a weight of nothing and one that is not a number.
			for (std::pair<char const *, float> const & rarity : {std::pair<char const *, float>{"common", 1.0f}, {"rare", 0.25f}, {"junk", 0.0f}, {"cursed", std::numeric_limits<float>::quiet_NaN()}})
				rarities.chunk("RRTY").str(rarity.first).u32(0xFFFFFFFFu).f32(rarity.second).i8(1).f32(1.0f).f32(1.0f).end();
			rarities.end().end();
			m_kit.writeFile(ItemRarityTable::cms_fileName, rarities.toIff());
			// The slot and rarity files exist before anything is installed; tests that rewrite the
			// rarity file call load again.
			m_kit.installEngine(SetupSharedEngine::Data(), extraConfiguration());
			AbilityEffectCategoryTable::install();
			ItemRarityTable::install();
			InitializeChain::run();
			ProjectInitializeChain::install();
			SharedGameConfig::install();
			StatisticTable::install();
			EquipmentSlotTable::install();
			// Runs each project initialize entry in order, after the tables above and before the
			// lists install.
			for (int i = 0; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
				ProjectInitializeChain::runEntry(i);
			AbilityEffectTemplateList::install();
			ItemTemplateList::install();
			LootTableList::install();
			LevelLootTableList::install();
		}

		// The exit chain undoes the installs, so each test starts from a fresh setup.
		void TearDown() override
		{
			ExitChain::run();
		}

		// Configuration text added to the kit's.
		virtual std::string extraConfiguration() const { return std::string(); }

		// An item of the rarity (none for an empty name) with the slots, requirements and class.
		void writeItem(std::string const & name, std::string const & rarity, std::vector<std::string> const & slots = {}, ItemTemplateFile::Statistics const & requirements = {}, std::string const & className = std::string())
		{
			ItemTemplateFile file;
			file.name = name;
			// Empty rarity and class names are stored as 0 rather than hashed.
			file.rarity = rarity.empty() ? 0 : CrcString(rarity.c_str()).getCrc();
			file.slots = slots;
			file.requirements = requirements;
			file.classCrc = className.empty() ? 0 : CrcString(className.c_str()).getCrc();
			m_kit.writeFile(name, file.tree().toIff());
		}

		// Writes the tree under the name, as IFF unless iff is false, and constructs a new
		// LootTable from that name on every call.
		std::shared_ptr<LootTable> readTable(std::string const & name, LootTableFile const & file, bool const iff = true)
		{
			DataFileBuilder const tree = file.tree();
			m_kit.writeFile(name, iff ? tree.toIff() : tree.toXml());
			return std::make_shared<LootTable>(CrcString(name.c_str()));
		}

		std::vector<std::string> takeWarnings()
		{
			return m_errors.takeWarnings();
		}

		// Declared before m_kit, so the handler is destroyed after the kit.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

#endif
