// Item sets read from ".ist" files written by hand in both versions and saved in the newest,
// their effects' order and the effect a count earns, their checks, and the item-set table:
// the effects an equipment earns and how an object's set effects follow it.
#include "../ability/AbilityEffectTestFixture.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/inventory/ItemSet.h"
#include "shared/inventory/ItemSetList.h"
#include "shared/inventory/ItemSetTable.h"

#include "shared/data/DataEncoder.h"

#include "testSupport/DataFileBuilderWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace AbilityEffectTestFixture;
using namespace AbilityEffectTestKit;

namespace ItemSetTestNamespace
{
	// Effect file names, each paired with the item count it requires.
	typedef std::vector<std::pair<std::string, int32>> SetEffects;

	// Builds a version 0001 set: DATA holds the name, ITEM the item names, and EFFE alternates
	// effect name and count. The three closing ends close EFFE, the 0001 form and ISET.
	DataFileBuilder itemSet0001(std::string const & name, std::vector<std::string> const & items, SetEffects const & effects)
	{
		DataFileBuilder tree;
		tree.form("ISET").form("0001").chunk("DATA").str(name).end().chunk("ITEM");
		for (std::string const & item : items)
			tree.str(item);
		tree.end().chunk("EFFE");
		for (auto const & [effect, count] : effects)
			tree.str(effect).i32(count);
		tree.end().end().end();
		return tree;
	}

	// Prints each effect as (required count,name), in the set's stored order.
	std::string describeEffects(ItemSet const & itemSet)
	{
		std::string out;
		for (ItemSet::Effect const & effect : itemSet.getEffects())
			out += "(" + std::to_string(effect.requiredItemCount) + "," + effect.abilityEffect.getStdString() + ")";
		return out;
	}

	// "effect:set" pairs, sorted, so that the map's pointer order does not show.
	std::string describeEarned(ItemSetTable::SetAbilityEffects const & earned)
	{
		std::vector<std::string> pairs;
		// Each pair is the effect template's name and the item set's file resource name.
		for (auto const & [effectTemplate, itemSet] : earned)
			pairs.push_back(effectTemplate->getName().getStdString() + ":" + itemSet->FileResource::getName().getStdString());
		std::sort(pairs.begin(), pairs.end());
		std::string out;
		for (std::string const & pair : pairs)
			out += pair + " ";
		return out;
	}

	// The equipment, given as the CRCs of the item names.
	ItemSetTable::EquippedItems equip(std::vector<char const *> const & items)
	{
		ItemSetTable::EquippedItems equipped;
		for (char const * const item : items)
			equipped.insert(CrcString(item).getCrc());
		return equipped;
	}

	// The names of the effects "AddAbilityEffectEvent" asks the object for; a source is marked.
	class AddedEffects
	{
	public:
		// Subscribes for this one object. The object must outlive this instance, which the test
		// ensures by declaring the object first.
		explicit AddedEffects(Object & object) :
			m_object(object)
		{
			AddAbilityEffectEvent::get().subscribe(m_object, this, &AddedEffects::add);
		}

		~AddedEffects()
		{
			AddAbilityEffectEvent::get().unsubscribe(m_object, this, &AddedEffects::add);
		}

		// Subscribe and unsubscribe both use this instance's address, so a copy would unsubscribe
		// an address that was never subscribed.
		AddedEffects(AddedEffects const &) = delete;
		AddedEffects & operator=(AddedEffects const &) = delete;

		std::vector<std::string> names;

	private:
		// The third argument is not read.
		void add(CrcString const & name, std::shared_ptr<Object> const & source, bool &)
		{
			names.push_back(name.getStdString() + (source ? " with a source" : ""));
		}

		Object & m_object;
	};

	class ItemSetTest : public AbilityEffectTest
	{
	protected:
		void SetUp() override
		{
			AbilityEffectTest::SetUp();
			ItemSetList::install();
			ItemSetTable::install();
		}

		// Clears any interface a test installed, such as the recording one in the update test,
		// before the base teardown runs.
		void TearDown() override
		{
			AbilityEffectInterface::install(nullptr);
			AbilityEffectTest::TearDown();
		}

		std::shared_ptr<ItemSet const> writeSet(char const * const name, DataFileBuilder const & tree)
		{
			m_kit.writeFile(name, tree.toIff());
			return ItemSetList::fetch(CrcString(name));
		}

		// The defaults are a category, duration and persistence the validation accepts: good.aet,
		// written with them, draws no warning.
		void writeSetEffect(char const * const name, char const * const category = "itemset", float const duration = -1.0f, char const * const persist = "PT_noPersist")
		{
			AbilityEffectFile file;
			file.category = category;
			file.duration = duration;
			file.persistType = persist;
			m_kit.writeFile(name, file.tree().toIff());
		}

		// The table of the sets, each written first, then loaded as the chain does.
		void loadTable(std::vector<std::pair<char const *, DataFileBuilder>> const & sets)
		{
			// The table file is a single 0000 chunk of set file names inside ISTB, written as XML
			// after every set file it names.
			DataFileBuilder table;
			table.form("ISTB").chunk("0000");
			for (auto const & [name, tree] : sets)
			{
				m_kit.writeFile(name, tree.toIff());
				table.str(name);
			}
			table.end().end();
			m_kit.writeFile(ItemSetTable::cms_fileName, table.toXml());
			// Runs only the chain's last entry, once every file is in place.
			ProjectInitializeChain::runEntry(ProjectInitializeChain::getNumberOfEntries() - 1);
		}

		// Sets xy {a, b, c}: (2, X), (3, Y); twin {a, b}: (2, X); solo {a}: (1, Z).
		void loadSampleTable()
		{
			// Each effect is written with the default category, duration and persistence.
			for (char const * const effect : {"abilityeffect/itemset/x.aet", "abilityeffect/itemset/y.aet", "abilityeffect/itemset/z.aet"})
				writeSetEffect(effect);
			loadTable({
				{"itemset/xy.ist", itemSet0001("XY", {"item/a.itm", "item/b.itm", "item/c.itm"}, {{"abilityeffect/itemset/x.aet", 2}, {"abilityeffect/itemset/y.aet", 3}})},
				{"itemset/twin.ist", itemSet0001("Twin", {"item/a.itm", "item/b.itm"}, {{"abilityeffect/itemset/x.aet", 2}})},
				{"itemset/solo.ist", itemSet0001("Solo", {"item/a.itm"}, {{"abilityeffect/itemset/z.aet", 1}})},
			});
		}
	};
}

using namespace ItemSetTestNamespace;

TEST_F(ItemSetTest, aVersion0000SetRequiresAllItsItemsAndSavesAs0001)
{
	DataFileBuilder old;
	// Version 0000 is one chunk holding the name, a single effect, then the items.
	old.form("ISET").chunk("0000").str("Old Guard").str("abilityeffect/itemset/guard.aet").str("item/a.itm").str("item/b.itm").str("item/c.itm").end().end();
	std::shared_ptr<ItemSet const> const itemSet = writeSet("itemset/old.ist", old);
	EXPECT_EQ(itemSet->getName(), "Old Guard");
	ASSERT_EQ(itemSet->getItems().size(), 3u);
	EXPECT_EQ(itemSet->getItems()[2].getStdString(), "item/c.itm");
	// The single effect requires every item, which is 3 here.
	EXPECT_EQ(describeEffects(*itemSet), "(3,abilityeffect/itemset/guard.aet)");

	DataFileBuilderWriter writer;
	itemSet->save(writer);
	DataFileBuilder const expected = itemSet0001("Old Guard", {"item/a.itm", "item/b.itm", "item/c.itm"}, {{"abilityeffect/itemset/guard.aet", 3}});
	// Saving writes 0001 with the effect as a name and count pair, byte for byte the same as the
	// builder's tree.
	EXPECT_EQ(writer.getTree().toIff(), expected.toIff());
}

TEST_F(ItemSetTest, effectsSortByCountThenNameAndACountEarnsTheLastThatQualifies)
{
	std::shared_ptr<ItemSet const> const itemSet = writeSet("itemset/sorted.ist", itemSet0001("Sorted", {"item/a.itm"}, {{"B", 4}, {"A", 2}, {"C", 2}}));
	// Effects sort by count, then by name, so A and C at 2 come before B at 4.
	EXPECT_EQ(describeEffects(*itemSet), "(2,A)(2,C)(4,B)");
	// getEffect answers the last sorted effect whose count is at most the given one, or empty if
	// there is none. For example, 3 reaches A and C at 2 and answers C, 9 reaches B, and below 2
	// nothing qualifies.
	std::pair<int32, char const *> const cases[] = {{0, ""}, {1, ""}, {2, "C"}, {3, "C"}, {4, "B"}, {9, "B"}};
	for (auto const & [count, effect] : cases)
		EXPECT_EQ(itemSet->getEffect(count).getStdString(), effect) << count;

	// A name that is a prefix of another sorts first; the CRC takes no part.
	std::shared_ptr<ItemSet const> const prefixed = writeSet("itemset/prefixed.ist", itemSet0001("P", {"item/a.itm"}, {{"ab", 1}, {"a", 1}, {"b", 0}}));
	// b requires 0 and sorts first, then "a" comes before "ab".
	EXPECT_EQ(describeEffects(*prefixed), "(0,b)(1,a)(1,ab)");
}

TEST_F(ItemSetTest, editingTakesWhatTheEncoderHoldsAndSortsTheEffects)
{
	m_kit.writeFile("itemset/edit.ist", itemSet0001("Edit", {"item/a.itm"}, {{"A", 2}, {"B", 1}}).toIff());
	m_kit.writeFile("itemset/other.ist", itemSet0001("Other", {"item/b.itm", "item/c.itm"}, {{"Z", 1}}).toIff());
	std::shared_ptr<ItemSet> const edited = std::make_shared<ItemSet>(CrcString("itemset/edit.ist"));
	std::shared_ptr<ItemSet> const other = std::make_shared<ItemSet>(CrcString("itemset/other.ist"));
	DataEncoder encoder;
	edited->encodeData(encoder);
	// Decoding the full encoding replaces the name, items and effects, and the effects come out
	// sorted by count.
	other->decodeData(encoder);
	EXPECT_EQ(other->getName(), "Edit");
	ASSERT_EQ(other->getItems().size(), 1u);
	EXPECT_EQ(other->getItems()[0].getStdString(), "item/a.itm");
	EXPECT_EQ(describeEffects(*other), "(1,B)(2,A)");

	// Only what the encoder holds changes; an effect without a count requires 1.
	DataEncoder partial;
	partial.setString("name", std::string("Renamed"));
	DataEncoder withCount;
	withCount.setFileName("effect", "Choose abilityeffect", "abilityeffect/itemset", CrcString("C"), false);
	withCount.setInteger("required item count", 3);
	DataEncoder withoutCount;
	withoutCount.setFileName("effect", "Choose abilityeffect", "abilityeffect/itemset", CrcString("D"), false);
	// These two effects replace A and B entirely.
	partial.setList("effects", DataEncoder(), {withCount, withoutCount});
	other->decodeData(partial);
	EXPECT_EQ(other->getName(), "Renamed");
	// Items were not in the encoder, so they stay as they were.
	EXPECT_EQ(other->getItems().size(), 1u);
	EXPECT_EQ(describeEffects(*other), "(1,D)(3,C)");
}

TEST_F(ItemSetTest, validationWarnsForEveryFault)
{
	// Items a and b exist; item/gone.itm is never written.
	m_kit.writeFile("item/a.itm", "x");
	m_kit.writeFile("item/b.itm", "x");
	writeSetEffect("abilityeffect/itemset/good.aet");
	writeSetEffect("abilityeffect/itemset/persists.aet", "itemset", -1.0f, "PT_persistCountDownAlways");
	writeSetEffect("abilityeffect/itemset/stun.aet", "stun");
	writeSetEffect("abilityeffect/itemset/timed.aet", "itemset", 5.0f);
	struct Case
	{
		char const * what;
		DataFileBuilder tree;
		std::vector<char const *> expected;
	};
	// Each case's warnings must appear in this order, each matched as a substring. The valid
	// counts run from 1 to the set's item count, shown as (1-2) for two items.
	Case const cases[] = {
		{"a sound set", itemSet0001("Good", {"item/a.itm", "item/b.itm"}, {{"abilityeffect/itemset/good.aet", 2}}), {}},
		{"no name, no items", itemSet0001("", {}, {}), {"itemset/case.ist has no name", "itemset/case.ist contains no items"}},
		{"a missing item", itemSet0001("S", {"item/a.itm", "item/gone.itm"}, {}), {"itemset/case.ist contains missing item item/gone.itm"}},
		{"counts 0 and above the items", itemSet0001("S", {"item/a.itm", "item/b.itm"}, {{"abilityeffect/itemset/good.aet", 0}, {"abilityeffect/itemset/good.aet", 3}}),
			{"itemset/case.ist has effect for invalid item count 0 (1-2)", "itemset/case.ist has effect for invalid item count 3 (1-2)"}},
		{"a missing effect", itemSet0001("S", {"item/a.itm"}, {{"abilityeffect/itemset/gone.aet", 1}}),
			// The list's default stands in for it and is checked in turn.
			{"itemset/case.ist references missing abilityeffect abilityeffect/itemset/gone.aet",
				"itemset/case.ist references effect abilityeffect/itemset/gone.aet with incorrect category (should be itemset)",
				"itemset/case.ist references effect abilityeffect/itemset/gone.aet with duration"}},
		{"persistence, category and duration", itemSet0001("S", {"item/a.itm"},
			{{"abilityeffect/itemset/persists.aet", 1}, {"abilityeffect/itemset/stun.aet", 1}, {"abilityeffect/itemset/timed.aet", 1}}),
			{"itemset/case.ist effect abilityeffect/itemset/persists.aet should not persist",
				"itemset/case.ist references effect abilityeffect/itemset/stun.aet with incorrect category (should be itemset)",
				"itemset/case.ist references effect abilityeffect/itemset/timed.aet with duration 5 (should be -1)"}},
	};
	for (Case const & test : cases)
	{
		m_kit.writeFile("itemset/case.ist", test.tree.toIff());
		// Each case a fresh set: a reload reads the file again.
		std::shared_ptr<ItemSet const> const itemSet = ItemSetList::fetch(CrcString("itemset/case.ist"));
		// The cast is needed because the list hands out a const set.
		const_cast<ItemSet &>(*itemSet).reload();
		m_errors.clear();
		itemSet->validate();
		// Only warnings naming this set's file are kept, so warnings about other files do not
		// count.
		std::vector<std::string> ownWarnings;
		for (std::string const & warning : m_errors.warningTexts())
			if (warning.find("itemset/case.ist") != std::string::npos)
				ownWarnings.push_back(warning);
		ASSERT_EQ(ownWarnings.size(), test.expected.size()) << test.what;
		for (size_t index = 0; index < ownWarnings.size(); ++index)
			EXPECT_NE(ownWarnings[index].find(test.expected[index]), std::string::npos) << test.what << ": " << ownWarnings[index];
	}
}

TEST_F(ItemSetTest, anEquipmentEarnsEachEffectOnceFromTheFirstSetThatEarnsIt)
{
	loadSampleTable();
	struct Case
	{
		std::vector<char const *> equipped;
		char const * expected;
	};
	// With all three items, xy counts 3 and earns Y, its last qualifying effect, instead of X, so
	// X comes from twin while solo still earns Z. With c and other.itm, xy counts only c, below
	// its first effect at 2, and other.itm belongs to no set.
	Case const cases[] = {
		{{}, ""},
		{{"item/b.itm"}, ""},
		// Both xy and twin earn X, visited twice each: xy, listed first, keeps it; a counts for solo too.
		{{"item/a.itm", "item/b.itm"}, "abilityeffect/itemset/x.aet:itemset/xy.ist abilityeffect/itemset/z.aet:itemset/solo.ist "},
		{{"item/a.itm", "item/b.itm", "item/c.itm"},
			"abilityeffect/itemset/x.aet:itemset/twin.ist abilityeffect/itemset/y.aet:itemset/xy.ist abilityeffect/itemset/z.aet:itemset/solo.ist "},
		{{"item/c.itm", "item/other.itm"}, ""},
	};
	for (Case const & test : cases)
	{
		ItemSetTable::SetAbilityEffects earned;
		ItemSetTable::getSetAbilityEffects(equip(test.equipped), earned);
		// A failure identifies its case by the number of equipped items.
		EXPECT_EQ(describeEarned(earned), test.expected) << test.equipped.size();
	}
}

TEST_F(ItemSetTest, updatingRemovesSetEffectsNoLongerEarnedAndAddsTheMissingOnes)
{
	for (char const * const effect : {"abilityeffect/itemset/x.aet", "abilityeffect/itemset/y.aet"})
		writeSetEffect(effect);
	writeSetEffect("abilityeffect/other.aet", "stun");
	loadTable({{"itemset/xy.ist", itemSet0001("XY", {"item/a.itm", "item/b.itm", "item/c.itm"}, {{"abilityeffect/itemset/x.aet", 2}, {"abilityeffect/itemset/y.aet", 3}})}});
	// Records the remove and add calls made through the interface.
	std::shared_ptr<RecordingEffects> const recording = std::make_shared<RecordingEffects>();
	AbilityEffectInterface::install(recording);
	Object object;
	HeldEffects held(object);
	AddedEffects added(object);
	// Replaces the object's active effects with new ones made from the named templates.
	auto const hold = [&held](std::vector<char const *> const & names) {
		held.effects.clear();
		for (char const * const name : names)
			held.effects.push_back(AbilityEffectTemplateList::fetch(CrcString(name))->createAbilityEffect(0));
	};

	// X, earned by two items, gives way to Y at three; the other category stays; the server adds.
	hold({"abilityeffect/itemset/x.aet", "abilityeffect/other.aet"});
	ItemSetTable::updateSetAbilityEffects(object, equip({"item/a.itm", "item/b.itm", "item/c.itm"}), false);
	// The removal comes before the add.
	EXPECT_EQ(recording->calls, (std::vector<std::string>{"remove abilityeffect/itemset/x.aet", "add abilityeffect/itemset/y.aet"}));
	EXPECT_TRUE(added.names.empty());

	// An earned effect already active is not added again.
	recording->calls.clear();
	hold({"abilityeffect/itemset/y.aet", "abilityeffect/other.aet"});
	ItemSetTable::updateSetAbilityEffects(object, equip({"item/a.itm", "item/b.itm", "item/c.itm"}), true);
	EXPECT_TRUE(recording->calls.empty());
	EXPECT_TRUE(added.names.empty());

	// The client adds through the event, without a source.
	hold({"abilityeffect/other.aet"});
	// With a and b, xy counts 2 and earns X, which no held effect matches. X is therefore added
	// through AddAbilityEffectEvent, and the interface records nothing.
	ItemSetTable::updateSetAbilityEffects(object, equip({"item/a.itm", "item/b.itm"}), true);
	EXPECT_TRUE(recording->calls.empty());
	EXPECT_EQ(added.names, (std::vector<std::string>{"abilityeffect/itemset/x.aet"}));
}
