// The deferred loot table read from files written by hand in each version, IFF and XML: the
// flags and tuning values, the records by item, slot and rarity, and cash, with their object
// templates fetched; its entry on the game's chain.
#include "shared/loot/DeferredLootTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/event/EventContext.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/resource/FileResource.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace DeferredLootTableTestNamespace
{
	typedef DeferredLootTable::ObjectDataList ObjectDataList;

	// The five tuning floats written after the switch bytes in every "DATA" chunk below; they are
	// all different, so describeSwitches shows whether they are read back in order.
	std::array<float, 5> const cs_fileTuning = {0.5f, 30.0f, 2.0f, 4.0f, 8.0f};

	// Records as {loot box, pop, grant}; the pop name is written from "0003" on.
	typedef std::vector<std::array<char const *, 3>> Records;

	// Writes each record's strings into the open chunk: loot box, then the pop name only from
	// version 3 on, then grant. So with version 2 the record {a, b, c} writes just a and c, and b
	// never reaches the file.
	void records(DataFileBuilder & tree, int const version, Records const & list)
	{
		for (std::array<char const *, 3> const & record : list)
		{
			tree.str(record[0], "loot box .obt");
			if (version >= 3)
				tree.str(record[1], "pop cef object template");
			tree.str(record[2], "grant cef event");
		}
	}

	// "text(loot box|pop|grant|fetched loot box|fetched pop)" per record.
	std::string describe(ObjectDataList const & list)
	{
		// A template that was not fetched prints as "-". So "(a||g|a|-)" means loot box a, an
		// empty pop name, grant g, a fetched loot box template and no pop template.
		std::ostringstream out;
		for (std::shared_ptr<DeferredLootTable::ObjectData> const & record : list)
			out << "(" << record->lootBoxObjectTemplateName.getStdString() << "|" << record->popClientEffectObjectTemplateName.getStdString() << "|"
				<< record->grantClientEffectEventName.getStdString() << "|" << (record->lootBoxObjectTemplate ? record->lootBoxObjectTemplate->getName().getStdString() : "-")
				<< "|" << (record->popClientEffectObjectTemplate ? record->popClientEffectObjectTemplate->getName().getStdString() : "-") << ")";
		return out.str();
	}

	// The bools print as 0 or 1 because no boolalpha is set, and each value is followed by a
	// comma. For example (true, false, cs_fileTuning) gives "enabled=1 cash=0
	// tuning=0.5,30,2,4,8,\n".
	std::string describeSwitches(bool const enabled, bool const cashEnabled, std::array<float, 5> const & tuning)
	{
		std::ostringstream out;
		out << "enabled=" << enabled << " cash=" << cashEnabled << " tuning=";
		for (float const value : tuning)
			out << value << ",";
		out << "\n";
		return out.str();
	}

	// Everything the table holds, one line per part.
	std::string describeTable()
	{
		std::ostringstream out;
		// Parts come in a fixed order: switches, items, slots with their rarities indented, then
		// the cash line and its tiers. The "cash: " line is printed even when empty, so an empty
		// table ends in "cash: \n".
		out << describeSwitches(DeferredLootTable::isEnabled(), DeferredLootTable::isCashEnabled(), DeferredLootTable::getTuningValues());
		for (auto const & [item, list] : DeferredLootTable::getItemObjectData())
			out << "item " << item.getStdString() << ": " << describe(list) << "\n";
		for (auto const & [slot, data] : DeferredLootTable::getSlotData())
		{
			out << "slot " << slot.getStdString() << ": " << describe(data.defaultObjectData) << "\n";
			for (auto const & [rarity, list] : data.rarityObjectData)
				out << "  rarity " << rarity.getStdString() << ": " << describe(list) << "\n";
		}
		out << "cash: " << describe(DeferredLootTable::getCashDefaultObjectData()) << "\n";
		for (DeferredLootTable::CashTier const & tier : DeferredLootTable::getCashTiers())
			out << "  tier " << tier.amount << ": " << describe(tier.objectData) << "\n";
		return out.str();
	}

	// Each test starts from an installed engine, chain and table, and TearDown's ExitChain::run
	// undoes them. SetUp writes three minimal "OBJT"/"0003" templates first, so the records that
	// name them fetch real templates.
	class DeferredLootTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			for (char const * const name : {"object/lootbox/chest.obt", "object/lootbox/bag.obt", "object/clienteffect/pop.obt"})
				m_kit.writeFile(name, DataFileBuilder().form("OBJT").form("0003").end().end().toIff());
			m_kit.installEngine();
			ProjectInitializeChain::install();
			DeferredLootTable::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		// Writes the table file under DeferredLootTable::cms_fileName and runs entry 0 of
		// ProjectInitializeChain, which reads it. Calling it again reloads whatever file is now
		// there.
		void load(DataFileBuilder const & tree, bool const iff = true)
		{
			m_kit.writeFile(DeferredLootTable::cms_fileName, iff ? tree.toIff() : tree.toXml());
			ProjectInitializeChain::runEntry(0);
		}

		// Declared before m_kit, so it is constructed first and destroyed last.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace DeferredLootTableTestNamespace;

TEST_F(DeferredLootTableTest, aDisabledTableReadsOnlyItsSwitch)
{
	DataFileBuilder tree;
	// A "0001" "DATA" chunk holds only the enabled byte, here 0.
	tree.form("DLOO").form("0001").chunk("DATA").i8(0, "enabled").end().end().end();
	// The tuning values and the cash switch, which "0001" does not hold, keep their values.
	bool const cashEnabled = DeferredLootTable::isCashEnabled();
	std::array<float, 5> const tuning = DeferredLootTable::getTuningValues();
	// The same tree is loaded as IFF, then as XML, and both must give the same table.
	for (bool const iff : {true, false})
	{
		load(tree, iff);
		EXPECT_EQ(describeTable(), describeSwitches(false, cashEnabled, tuning) + "cash: \n");
	}
}

TEST_F(DeferredLootTableTest, eachVersionReadsItsRecordsAndFetchesTheirTemplates)
{
	Records const chest = {{"object/lootbox/chest.obt", "object/clienteffect/pop.obt", "grant"}};
	Records const twoRecords = {{"object/lootbox/bag.obt", "", "bagged"}, {"", "object/clienteffect/pop.obt", "none"}};
	// Before "0004" the cash switch is not read.
	bool const cashEnabled = DeferredLootTable::isCashEnabled();
	// Versions 2 and 4 are loaded as IFF and versions 1 and 3 as XML (see the version % 2 test
	// below), so each format is covered with and without pop names.
	for (int const version : {1, 2, 3, 4})
	{
		SCOPED_TRACE(version);
		DataFileBuilder tree;
		tree.form("DLOO").form("000" + std::to_string(version)).chunk("DATA").i8(1, "enabled");
		// Only "0004" has the cash byte, and it is written as 0 so the expected cash value differs
		// from the one kept by earlier versions.
		if (version == 4)
			tree.i8(0, "cash enabled");
		for (float const value : cs_fileTuning)
			tree.f32(value);
		tree.end();
		// "ITEM" chunks exist only from "0002" on. Each holds the item name, then its records.
		if (version >= 2)
		{
			// One item twice: its records gather in file order.
			tree.chunk("ITEM").str("item/sword.itm");
			records(tree, version, chest);
			tree.end().chunk("ITEM").str("item/sword.itm");
			records(tree, version, twoRecords);
			tree.end();
		}
		// A "SLOT" form: a "DATA" chunk with the slot name, a "DFLT" chunk of default records, and
		// a "RARE" chunk with the rarity name followed by its records.
		tree.form("SLOT").chunk("DATA").str("head").end().chunk("DFLT");
		records(tree, version, chest);
		tree.end().chunk("RARE").str("rare");
		records(tree, version, twoRecords);
		tree.end().end();
		// A slot with an empty default and no rarity.
		tree.form("SLOT").chunk("DATA").str("chest").end().chunk("DFLT").end().end();
		tree.end().end();
		load(tree, version % 2 == 0);

		// Before "0003" no pop name is read and no pop template fetched.
		std::string const chestText = version >= 3 ? "(object/lootbox/chest.obt|object/clienteffect/pop.obt|grant|object/lootbox/chest.obt|object/clienteffect/pop.obt)"
			: "(object/lootbox/chest.obt||grant|object/lootbox/chest.obt|-)";
		std::string const twoText = version >= 3 ? "(object/lootbox/bag.obt||bagged|object/lootbox/bag.obt|-)(|object/clienteffect/pop.obt|none|-|object/clienteffect/pop.obt)"
			: "(object/lootbox/bag.obt||bagged|object/lootbox/bag.obt|-)(||none|-|-)";
		// Version 4 wrote cash 0; earlier versions expect the value saved before loading.
		std::string expected = describeSwitches(true, version == 4 ? false : cashEnabled, cs_fileTuning);
		if (version >= 2)
			expected += "item item/sword.itm: " + chestText + twoText + "\n";
		// Slots in the map's order, by the names' CRCs.
		expected += "slot head: " + chestText + "\n  rarity rare: " + twoText + "\nslot chest: \ncash: \n";
		EXPECT_EQ(describeTable(), expected);
	}
}

TEST_F(DeferredLootTableTest, cashAloneReadsTheTuningAndTheCashForm)
{
	DataFileBuilder tree;
	// The table is disabled but cash is on; the tuning values and the "CASH" form are still read.
	tree.form("DLOO").form("0004").chunk("DATA").i8(0, "enabled").i8(1, "cash enabled");
	for (float const value : cs_fileTuning)
		tree.f32(value);
	tree.end();
	// The "CASH" form holds a "DFLT" chunk of default records, then one "DATA" chunk per tier: an
	// int32 amount followed by its records. The 1000 tier has no records, so it prints "tier 1000:
	// ".
	tree.form("CASH").chunk("DFLT");
	records(tree, 4, {{"object/lootbox/bag.obt", "", "coins"}});
	tree.end().chunk("DATA").i32(100);
	records(tree, 4, {{"object/lootbox/chest.obt", "", "pile"}});
	tree.end().chunk("DATA").i32(1000).end().end();
	tree.end().end();
	load(tree);
	EXPECT_EQ(describeTable(), "enabled=0 cash=1 tuning=0.5,30,2,4,8,\ncash: (object/lootbox/bag.obt||coins|object/lootbox/bag.obt|-)\n"
		"  tier 100: (object/lootbox/chest.obt||pile|object/lootbox/chest.obt|-)\n  tier 1000: \n");

	// Loading again replaces everything: the same contents, one change event more.
	std::string const once = describeTable();
	int changes = 0;
	// Counts the change events seen on the table's local event context; it holds a reference to
	// changes, which lives on the stack.
	struct Counter
	{
		int & count;
		void onChanged() { ++count; }
	} counter{changes};
	// Subscribed only around the reload and unsubscribed straight after, so the event never calls
	// the stack counter once this test has returned. The reload reads the same file, which is
	// still in place.
	FileResource::getChangedEvent().subscribe(*DeferredLootTable::getLocalEventContext(), &counter, &Counter::onChanged);
	ProjectInitializeChain::runEntry(0);
	FileResource::getChangedEvent().unsubscribe(*DeferredLootTable::getLocalEventContext(), &counter, &Counter::onChanged);
	EXPECT_EQ(changes, 1);
	EXPECT_EQ(describeTable(), once);
}

TEST_F(DeferredLootTableTest, theExitChainEmptiesTheRecordsAndKeepsTheSwitches)
{
	DataFileBuilder tree;
	// Written without field labels: the enabled byte, then the five tuning floats.
	tree.form("DLOO").form("0003").chunk("DATA").i8(1);
	for (float const value : cs_fileTuning)
		tree.f32(value);
	// One "0003" record: item, loot box bag, an empty pop name, grant "g".
	tree.end().chunk("ITEM").str("item/sword.itm").str("object/lootbox/bag.obt").str("").str("g").end().end().end();
	load(tree);
	bool const cashEnabled = DeferredLootTable::isCashEnabled();
	ExitChain::run();
	// The exit chain drops the table's local event context, so the getter returns null.
	EXPECT_FALSE(DeferredLootTable::getLocalEventContext());
	// Items, slots and cash are gone, but the enabled switch and tuning values from the file
	// remain.
	EXPECT_EQ(describeTable(), describeSwitches(true, cashEnabled, cs_fileTuning) + "cash: \n");
}

TEST_F(DeferredLootTableTest, aMissingObjectTemplateGivesTheDefaultAndAnotherVersionIsFatal)
{
	DataFileBuilder tree;
	tree.form("DLOO").form("0002").chunk("DATA").i8(1);
	for (float const value : cs_fileTuning)
		tree.f32(value);
	// A "0002" record without a pop name, whose loot box template file does not exist.
	tree.end().chunk("ITEM").str("item/sword.itm").str("object/lootbox/gone.obt").str("g").end().end().end();
	load(tree);
	ObjectDataList const & list = DeferredLootTable::getItemObjectData().at(CrcString("item/sword.itm"));
	ASSERT_EQ(list.size(), 1u);
	// Still a non-null template: the fetch of the missing file falls back and warns, naming the
	// file.
	EXPECT_TRUE(list[0]->lootBoxObjectTemplate);
	EXPECT_TRUE(m_errors.hasWarningContaining("object/lootbox/gone.obt"));

	DataFileBuilder later;
	// "0005" is beyond the versions read, so loading it is fatal with the file name and tag in the
	// message.
	later.form("DLOO").form("0005").chunk("DATA").i8(0).end().end().end();
	EXPECT_FATAL(load(later), "[system/deferred_loot_table.xml] unknown version tag 0005, path=[");
	// Without the file, rerunning the entry is fatal, and the message names the file.
	m_kit.removeFile(DeferredLootTable::cms_fileName);
	EXPECT_FATAL(ProjectInitializeChain::runEntry(0), "system/deferred_loot_table.xml");
}
