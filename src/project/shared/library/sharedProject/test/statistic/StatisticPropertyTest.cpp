// The statistic property on a character whose object template carries "STAT" and "STDV", with
// the level answered by the test: sequences of the events it hears against the totals, the
// available points and their announcements; its baselines against bytes laid out by hand; and
// the arithmetic of points at levels and counters from the far ends of their range.
#include "StatisticTestKit.h"

#include "shared/core/Crc.h"
#include "shared/data/Mapping.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageReader.h"
#include "shared/property/DepersistEvent.h"

#include "testSupport/StatisticBaselines.h"

#include <array>
#include <functional>
#include <limits>

using namespace StatisticTestKit;

namespace StatisticPropertyTestNamespace
{
	// Strings a case's steps record (acceptances, respec flags, spent counters, builds), so that
	// one equality check covers them all.
	typedef std::vector<std::string> Notes;

	// The int32 extremes, used for levels and counters whose points go past 32 bits.
	int32 const cs_int32Maximum = std::numeric_limits<int32>::max();
	int32 const cs_int32Minimum = std::numeric_limits<int32>::min();

	// Counts its hook.
	class RecordingStatisticProperty : public StatisticProperty
	{
	public:
		using StatisticProperty::StatisticProperty;

		// Times the change hook ran; each case of the first test compares it with its expected
		// count.
		int hooks = 0;

	protected:
		void onStatisticsChanged() override { ++hooks; }
	};

	// Its object, the level the test answers, and its property.
	struct Character
	{
		std::shared_ptr<Object> object;
		// Answers the level and collects, in its available vector, each available-points
		// announcement the cases compare against.
		std::unique_ptr<CharacterSide> side;
		// Not owning: after makeCharacter the object's shared_ptr holds the property, so this
		// stays valid only while object lives.
		RecordingStatisticProperty * property = nullptr;
	};

	// The outputs start at -7, so when no handler answers, as on an object without the property,
	// the result stays "-7 -7 -7".
	std::string spent(Object & object)
	{
		int32 strength = -7;
		int32 dexterity = -7;
		int32 intelligence = -7;
		GetSpentAttributePointsEvent::fire(object, strength, dexterity, intelligence);
		return std::to_string(strength) + " " + std::to_string(dexterity) + " " + std::to_string(intelligence);
	}

	// The outputs start at 7, so an index out of range or a missing property gives ":7 7 7" with
	// an empty name, while an empty slot in range reads ":0 0 0".
	std::string build(Object & object, int32 const index)
	{
		int32 strength = 7;
		int32 dexterity = 7;
		int32 intelligence = 7;
		GetAttributeBuildEvent::fire(object, index, strength, dexterity, intelligence);
		return GetAttributeBuildNameQuery::ask(object, index) + ":" + std::to_string(strength) + " " + std::to_string(dexterity) + " " + std::to_string(intelligence);
	}

	// accepted starts true, so "refused" shows up only when a handler clears it.
	std::string setSpent(Object & object, int32 const strength, int32 const dexterity, int32 const intelligence)
	{
		bool accepted = true;
		SetSpentAttributePointsEvent::fire(object, strength, dexterity, intelligence, accepted);
		return accepted ? "accepted" : "refused";
	}

	// changed goes in as given: a handler can set it, and a true passed in stays "changed" even
	// when nothing was spent.
	std::string respec(Object & object, bool changed)
	{
		RespecEvent::fire(object, changed);
		return changed ? "changed" : "unchanged";
	}

	// Packs into a fresh writer and returns the bytes as a string, so they compare directly with
	// StatisticBaselines::bytes().
	std::string packed(StatisticProperty & property, bool const includeBuilds)
	{
		BufferedMessageWriter writer;
		property.packBaselines(includeBuilds, writer);
		return std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize());
	}

	// Builds the mapping a saved build or set of counters is read from; an empty name leaves out
	// the "name" key.
	std::shared_ptr<Mapping> mapping(std::vector<std::pair<std::string, int32>> const & integers, std::string const & name = std::string())
	{
		std::shared_ptr<Mapping> const made = std::make_shared<Mapping>();
		for (std::pair<std::string, int32> const & integer : integers)
			made->setInteger(integer.first, integer.second);
		if (!name.empty())
			made->setString("name", name);
		return made;
	}

	class StatisticPropertyTest : public StatisticTest
	{
	protected:
		void SetUp() override
		{
			StatisticTest::SetUp();
			runChain();
			// Each strength gives 10 health, each dexterity 1 dodge chance and each intelligence 2
			// mana, so with base strength 5 health starts at 100 + 5 x 10 = 150.
			write("property/derivation/hero.sdv", derivationFile({{"health", 10}}, {{"dodgeChance", 1}}, {{"mana", 2}}));
			m_template = writeCharacterTemplate({{"strength", 5}, {"health", 100}, {"mana", 20}}, "property/derivation/hero.sdv");
		}

		// Made as its object template would make it, but of the recording kind; the
		// announcement of its construction is dropped.
		Character makeCharacter()
		{
			Character character;
			character.object = std::make_shared<Object>(m_template);
			character.side = std::make_unique<CharacterSide>(*character.object);
			// Made straight from the template's "STAT" property template so that it can be the
			// recording subclass; addProperty below takes ownership.
			character.property = new RecordingStatisticProperty(*character.object, m_template->getPropertyTemplate(makeTag("STAT")));
			character.object->addProperty(std::shared_ptr<Property>(character.property));
			// Level 1 earns (1 - 1) x 5 = 0, so construction announces a single 0.
			EXPECT_EQ(character.side->available, std::vector<int32>{0});
			// Cleared so that each case's list holds only what its own steps announce.
			character.side->available.clear();
			return character;
		}

		void loadConfigurationChanging(char const * const name, float const value)
		{
			// Writes the configuration with one value changed, then reruns only the chain's first
			// entry, so the value is read before a character is made.
			m_kit.writeFile(SharedGameKitFiles::cms_configurationName, SharedGameKitFiles::makeConfigurationChanging(name, value));
			ProjectInitializeChain::runEntry(0);
		}

		std::shared_ptr<ObjectTemplate const> m_template;
	};
}

using namespace StatisticPropertyTestNamespace;

// Each case runs on a fresh character; its expected announcements and hook count show which events
// change state and which are ignored.
TEST_F(StatisticPropertyTest, sequencesOfEventsGiveTheTotalsAndPointsTheRulesSay)
{
	// The character: strength 5, health 100, mana 20; health 10 per strength, dodge 1 per
	// dexterity, mana 2 per intelligence; 5 points per level (the kit's configuration).
	struct Case
	{
		char const * name;
		std::function<void(Character &, Notes &)> run;
		Values totals;
		// Checked both through the getter and through the query.
		int32 available;
		std::vector<int32> announced;
		int hooks;
		Notes notes;
	};
	// Equipped, strength is 5 + 2 = 7, so health is 100 + 7 x 10 = 170; armor 10 has no base
	// value.
	StatisticData const sword = makeData({{"strength", 2}, {"armor", 10}});
	// As an effect, dexterity 4 gives dodge 4 x 1 + 3 = 7, and health is 150 + 20 = 170.
	StatisticData const haste = makeData({{"dexterity", 4}, {"dodgeChance", 3}, {"health", 20}});
	// The totals with nothing added or spent; removals and respecs must come back to these.
	Values const initial = {{"strength", 5}, {"health", 150}, {"mana", 20}};
	Case const cases[] = {
		{"equip", [&](Character & c, Notes &) { AddItemStatisticDataEvent::fire(*c.object, sword); },
			{{"strength", 7}, {"health", 170}, {"mana", 20}, {"armor", 10}}, 0, {0}, 1, {}},
		{"equip and unequip", [&](Character & c, Notes &) { AddItemStatisticDataEvent::fire(*c.object, sword); RemoveItemStatisticDataEvent::fire(*c.object, sword); },
			initial, 0, {0, 0}, 2, {}},
		{"effect", [&](Character & c, Notes &) { AddEffectStatisticDataEvent::fire(*c.object, haste); },
			{{"strength", 5}, {"dexterity", 4}, {"dodgeChance", 7}, {"health", 170}, {"mana", 20}}, 0, {0}, 1, {}},
		{"effect and its end", [&](Character & c, Notes &) { AddEffectStatisticDataEvent::fire(*c.object, haste); RemoveEffectStatisticDataEvent::fire(*c.object, haste); },
			initial, 0, {0, 0}, 2, {}},
		{"spend at level 1", [](Character & c, Notes & notes) {
				// Level 1 earns nothing, so both spends and the set of 1 are refused with no
				// announcement; the accepted set of zeros still announces 0 and runs the hook
				// once.
				SpendAttributePointEvent::fire(*c.object, 0);
				SpendAttributePointEvent::fire(*c.object, 1);
				notes.push_back(setSpent(*c.object, 1, 0, 0));
				notes.push_back(setSpent(*c.object, 0, 0, 0));
			},
			initial, 0, {0}, 1, {"refused", "accepted"}},
		{"spend at level 5", [](Character & c, Notes & notes) {
				// Level 5 earns (5 - 1) x 5 = 20. Attributes 0 to 2 each spend one, down to 17;
				// attributes 3 and -1 spend nothing but still announce 17 and run the hook.
				c.side->advanceTo(5);
				for (int32 const attribute : {0, 1, 2, 3, -1})
					SpendAttributePointEvent::fire(*c.object, attribute);
				notes.push_back(spent(*c.object));
			},
			{{"strength", 6}, {"dexterity", 1}, {"intelligence", 1}, {"dodgeChance", 1}, {"health", 160}, {"mana", 22}}, 17, {20, 19, 18, 17, 17, 17}, 6, {"1 1 1"}},
		{"set spent with refusals", [](Character & c, Notes & notes) {
				c.side->advanceTo(5);
				// Against 20 points: a negative count, 21 in one attribute and a sum of 21 are
				// refused with no announcement; 10 + 5 + 5 = 20 is accepted and leaves 0.
				for (std::array<int32, 3> const & values : std::vector<std::array<int32, 3>>{{-1, 0, 0}, {0, 21, 0}, {10, 10, 1}, {0, 0, 21}, {10, 5, 5}})
					notes.push_back(setSpent(*c.object, values[0], values[1], values[2]));
			},
			{{"strength", 15}, {"dexterity", 5}, {"intelligence", 5}, {"dodgeChance", 5}, {"health", 250}, {"mana", 30}}, 0, {20, 0}, 2,
			{"refused", "refused", "refused", "refused", "accepted"}},
		{"respec with points", [](Character & c, Notes & notes) {
				c.side->advanceTo(5);
				// 4 + 3 + 2 = 9 spent leaves 11; the respec gives back all 20 and reports a
				// change.
				notes.push_back(setSpent(*c.object, 4, 3, 2));
				notes.push_back(respec(*c.object, false));
				notes.push_back(spent(*c.object));
			},
			initial, 20, {20, 11, 20}, 3, {"accepted", "changed", "0 0 0"}},
		{"respec without points", [](Character & c, Notes & notes) {
				// With nothing spent, the respec leaves false as it was and a true stays true;
				// neither call announces anything or runs the hook.
				notes.push_back(respec(*c.object, false));
				notes.push_back(respec(*c.object, true));
			},
			initial, 0, {}, 0, {"unchanged", "changed"}},
		{"a level below what is spent", [](Character & c, Notes & notes) {
				// 20 are spent at level 5, then level 2 earns 5, leaving 5 - 20 = -15: the count
				// goes below zero instead of stopping there.
				c.side->advanceTo(5);
				notes.push_back(setSpent(*c.object, 10, 5, 5));
				c.side->advanceTo(2);
				// With no points left the spend changes nothing and announces nothing.
				SpendAttributePointEvent::fire(*c.object, 0);
				// The property's answer replaces the asker's default of 99.
				notes.push_back(std::to_string(GetNumberOfAttributePointsQuery::ask(*c.object, 99)));
			},
			{{"strength", 15}, {"dexterity", 5}, {"intelligence", 5}, {"dodgeChance", 5}, {"health", 250}, {"mana", 30}}, -15, {20, 0, -15}, 3, {"accepted", "-15"}},
		{"builds in and out of range", [](Character & c, Notes & notes) {
				// Only indices 0 to 3 hold builds, so values and names at 4 and -1 are dropped,
				// while index 3 takes a name and keeps zero values; builds never touch the spent
				// counters or the hook.
				SetAttributeBuildEvent::fire(*c.object, 1, 3, 2, 1);
				SetAttributeBuildNameEvent::fire(*c.object, 1, "Tank");
				SetAttributeBuildEvent::fire(*c.object, 4, 9, 9, 9);
				SetAttributeBuildEvent::fire(*c.object, -1, 9, 9, 9);
				SetAttributeBuildNameEvent::fire(*c.object, 4, "Lost");
				SetAttributeBuildNameEvent::fire(*c.object, 3, "Last");
				for (int32 const index : {0, 1, 3, 4, -1})
					notes.push_back(build(*c.object, index));
				notes.push_back(spent(*c.object));
			},
			initial, 0, {}, 0, {":0 0 0", "Tank:3 2 1", "Last:0 0 0", ":7 7 7", ":7 7 7", "0 0 0"}},
		{"depersist with build 3 missing", [](Character & c, Notes & notes) {
				// The level is set without advancing, so it announces nothing; the single 17 = 20
				// - 2 - 1 comes from the depersist.
				c.side->level = 5;
				std::shared_ptr<Mapping> const builds = std::make_shared<Mapping>();
				// Each "buildN" carries its own index: build0 fills slot 2, build1 fills slot 0,
				// build2's index 9 is out of range, and reading stops at the missing build3, so
				// build4 is never read.
				builds->setMapping("build0", mapping({{"index", 2}, {"strength", 4}, {"dexterity", 5}, {"intelligence", 6}}, "Archer"));
				builds->setMapping("build1", mapping({{"index", 0}, {"strength", 1}}, "Brute"));
				builds->setMapping("build2", mapping({{"index", 9}, {"strength", 8}}, "Nowhere"));
				builds->setMapping("build4", mapping({{"index", 1}, {"strength", 8}}, "Unread"));
				// Spent strength 2 gives total strength 7 and health 170, dexterity 1 gives dodge
				// 1, and the intelligence left out reads as 0.
				std::shared_ptr<Mapping> const statistic = mapping({{"strength", 2}, {"dexterity", 1}});
				statistic->setMapping("attribute_builds", builds);
				Mapping saved;
				saved.setMapping("statistic", statistic);
				// The loaded state announces its points but doesn't run the change hook.
				DepersistEvent::fire(*c.object, saved);
				for (int32 const index : {0, 1, 2, 3})
					notes.push_back(build(*c.object, index));
				notes.push_back(spent(*c.object));
			},
			{{"strength", 7}, {"dexterity", 1}, {"dodgeChance", 1}, {"health", 170}, {"mana", 20}}, 17, {17}, 0,
			{"Brute:1 0 0", ":0 0 0", "Archer:4 5 6", ":0 0 0", "2 1 0"}},
	};
	for (Case const & c : cases)
	{
		Character character = makeCharacter();
		Notes notes;
		c.run(character, notes);
		// Compared through makeData, so the expected totals list only nonzero statistics.
		EXPECT_EQ(valuesOf(GetTotalStatisticDataQuery::ask(*character.object)), valuesOf(makeData(c.totals))) << c.name;
		EXPECT_EQ(character.property->getAvailablePoints(), c.available) << c.name;
		EXPECT_EQ(GetNumberOfAttributePointsQuery::ask(*character.object), c.available) << c.name;
		EXPECT_EQ(character.side->available, c.announced) << c.name;
		EXPECT_EQ(character.property->hooks, c.hooks) << c.name;
		EXPECT_EQ(notes, c.notes) << c.name;
		// The totals keep the base statistics' text, whatever was added.
		EXPECT_EQ(GetTotalStatisticDataQuery::ask(*character.object).getText(), "5 Str, 100 Health, 20 Mana") << c.name;
	}
	// No refused or out-of-range request in the cases above gives a warning.
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(StatisticPropertyTest, removingWhatWasAddedGivesTheTotalsBackExactly)
{
	Character character = makeCharacter();
	Object & object = *character.object;
	// A snapshot that must come back exactly, not within a tolerance.
	std::vector<float> const before = valuesOf(GetTotalStatisticDataQuery::ask(object));

	// One modification of awkward values, on and off.
	StatisticData const odd = makeData({{"strength", 0.1f}, {"dodgeChance", 1e-7f}, {"health", 12345.678f}, {"armor", -3.3f}});
	// Fractional, tiny and negative values, put on and taken off, must leave the snapshot
	// unchanged.
	AddItemStatisticDataEvent::fire(object, odd);
	EXPECT_NE(valuesOf(GetTotalStatisticDataQuery::ask(object)), before);
	RemoveItemStatisticDataEvent::fire(object, odd);
	EXPECT_EQ(valuesOf(GetTotalStatisticDataQuery::ask(object)), before);

	// Several, taken off in another order than they were put on.
	std::vector<StatisticData> const items = {makeData({{"strength", 3}, {"armor", 12}}), makeData({{"dexterity", 2}, {"strength", -1}}),
		makeData({{"intelligence", 4}, {"damage", 6.5f}})};
	for (StatisticData const & item : items)
		AddItemStatisticDataEvent::fire(object, item);
	// items[1] counts twice, as an item and as an effect: strength 5 + 3 - 1 - 1 = 6, so health is
	// 100 + 60; dexterity 4 gives dodge 4; intelligence 4 gives mana 20 + 8.
	AddEffectStatisticDataEvent::fire(object, items[1]);
	EXPECT_EQ(valuesOf(GetTotalStatisticDataQuery::ask(object)),
		(std::vector<float>{5 + 3 - 2, 4, 4, 4, 0, 0, 100 + 60, 0, 20 + 8, 0, 6.5f, 12}));
	RemoveEffectStatisticDataEvent::fire(object, items[1]);
	// Taken off in the order 1, 2, 0, after the effect has ended.
	for (StatisticData const & item : {items[1], items[2], items[0]})
		RemoveItemStatisticDataEvent::fire(object, item);
	EXPECT_EQ(valuesOf(GetTotalStatisticDataQuery::ask(object)), before);
	// Nothing is left in the modifiers once every addition is gone.
	EXPECT_TRUE(character.property->getModifiers().isZero());
}

TEST_F(StatisticPropertyTest, theBaselinesCarryTheCountersTheModifiersAndTheBuildsAsLaidOutByHand)
{
	Character character = makeCharacter();
	StatisticProperty & property = *character.property;
	Object & object = *character.object;
	// Level 5 earns 20; spending 3 + 2 + 1 leaves the 14 in the block below.
	character.side->advanceTo(5);
	ASSERT_EQ(setSpent(object, 3, 2, 1), "accepted");
	AddItemStatisticDataEvent::fire(object, makeData({{"armor", 8}, {"strength", 1}}));
	SetAttributeBuildEvent::fire(object, 2, 7, 8, 9);
	SetAttributeBuildNameEvent::fire(object, 2, "Sage");

	StatisticBaselines block;
	block.spentStrength = 3;
	block.spentDexterity = 2;
	block.spentIntelligence = 1;
	block.availablePoints = 14;
	// The item's strength 1 and armor 8 sit at indices 0 and 11 of the twelve modifiers.
	block.modifiers = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8};
	EXPECT_EQ(packed(property, false), block.bytes());
	block.includeBuilds = true;
	// Only slot 2 was set; the other slots go out as empty names with zero values.
	block.builds = {{"", 0, 0, 0}, {"", 0, 0, 0}, {"Sage", 7, 8, 9}, {"", 0, 0, 0}};
	EXPECT_EQ(packed(property, true), block.bytes());
	// The property's slot packs the builds.
	BufferedMessageWriter slot;
	// The one-argument pack gives the same bytes as packing with builds.
	property.packBaselines(slot);
	EXPECT_EQ(std::string(reinterpret_cast<char const *>(slot.getData()), slot.getSize()), block.bytes());

	// Received: a modifier count of 11 or 13 keeps the builds after it in place; the totals
	// wait for the next update.
	std::vector<float> const thirteen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
	for (size_t const count : {11u, 12u, 13u})
	{
		StatisticBaselines received;
		received.spentStrength = 4;
		received.spentDexterity = 0;
		received.spentIntelligence = 6;
		received.availablePoints = -3;
		received.modifiers.assign(thirteen.begin(), thirteen.begin() + static_cast<long>(count));
		received.includeBuilds = true;
		received.builds = {{"One", 1, 2, 3}, {"Two", 4, 5, 6}, {"", 0, 0, 0}, {"Four", 10, 11, 12}};
		// The trailing byte must stay unread, showing the block is read exactly to its end
		// whatever the count.
		std::string const bytes = received.bytes() + "!";
		// Taken before unpacking, to show the unpack doesn't recompute the totals.
		std::vector<float> const totalsBefore = valuesOf(property.getTotal());
		MessageReader reader("test", bytes.data(), bytes.size());
		property.unpackBaselines(reader);
		EXPECT_FALSE(reader.hasFailed()) << count;
		EXPECT_EQ(reader.getBytesRemaining(), 1u) << count;
		EXPECT_EQ(spent(object), "4 0 6") << count;
		EXPECT_EQ(property.getAvailablePoints(), -3) << count;
		// Twelve are kept: a thirteenth is read and dropped, and with 11 the last entry becomes 0
		// instead of keeping the armor 8 set earlier.
		std::vector<float> modifiers(thirteen.begin(), thirteen.begin() + 12);
		if (count == 11)
			modifiers[11] = 0.0f;
		EXPECT_EQ(valuesOf(property.getModifiers()), modifiers) << count;
		EXPECT_EQ(build(object, 0), "One:1 2 3") << count;
		EXPECT_EQ(build(object, 3), "Four:10 11 12") << count;
		EXPECT_EQ(valuesOf(property.getTotal()), totalsBefore) << count;
	}
	// The next update: level 5 earns 20, 10 are spent.
	character.side->advanceTo(5);
	// 20 earned less 4 + 0 + 6 spent gives 10, replacing the received -3.
	EXPECT_EQ(property.getAvailablePoints(), 10);
	// Base 5, plus 4 spent, plus the received modifier 1.
	EXPECT_EQ(GetTotalStatisticDataQuery::ask(object).getStatistic(StatisticData::cms_strength), 5.0f + 4.0f + 1.0f);

	// A block without builds leaves them.
	StatisticBaselines bare;
	// A block without builds: its counters replace the spent ones, while the builds from the last
	// block stay.
	std::string const bytes = bare.bytes();
	MessageReader reader("test", bytes.data(), bytes.size());
	property.unpackBaselines(reader);
	EXPECT_EQ(reader.getBytesRemaining(), 0u);
	EXPECT_EQ(build(object, 1), "Two:4 5 6");
	EXPECT_EQ(spent(object), "3 2 1");
}

TEST_F(StatisticPropertyTest, aBaselineBlockShorterThanItsFieldsChangesNothingWithOneWarning)
{
	Character character = makeCharacter();
	StatisticProperty & property = *character.property;
	Object & object = *character.object;
	StatisticBaselines first;
	first.spentStrength = 4;
	first.spentDexterity = 0;
	first.spentIntelligence = 6;
	first.availablePoints = -3;
	first.includeBuilds = true;
	first.builds = {{"One", 1, 2, 3}, {"Two", 4, 5, 6}, {"", 0, 0, 0}, {"Four", 10, 11, 12}};
	std::string const firstBytes = first.bytes();
	MessageReader firstReader("test", firstBytes.data(), firstBytes.size());
	// A known state that differs in every field from the block cut below, so any partial apply
	// would show.
	property.unpackBaselines(firstReader);
	ASSERT_FALSE(firstReader.hasFailed());
	std::vector<float> const modifiers = valuesOf(property.getModifiers());

	StatisticBaselines other;
	other.spentStrength = 7;
	other.spentDexterity = 8;
	other.spentIntelligence = 9;
	other.availablePoints = 5;
	other.modifiers.assign(12, 6.0f);
	other.includeBuilds = true;
	other.builds = {{"Ace", 7, 7, 7}, {"Bee", 8, 8, 8}, {"Cue", 9, 9, 9}, {"Dee", 1, 1, 1}};
	// Every field differs from the state set above.
	std::string const whole = other.bytes();
	// Cut in the counters, the modifiers, before the builds' flag, in a build's name and at the end.
	for (size_t const length : {size_t(0), size_t(6), size_t(17), size_t(30), size_t(66), size_t(70), whole.size() - 1})
	{
		SCOPED_TRACE(length);
		// Cleared so that each length's warnings are counted alone.
		m_errors.clear();
		MessageReader reader("test", whole.data(), length);
		property.unpackBaselines(reader);
		EXPECT_TRUE(reader.hasFailed());
		// Every field keeps the first block's value, so nothing is applied unless the whole block
		// is read.
		EXPECT_EQ(spent(object), "4 0 6");
		EXPECT_EQ(property.getAvailablePoints(), -3);
		EXPECT_EQ(valuesOf(property.getModifiers()), modifiers);
		EXPECT_EQ(build(object, 0), "One:1 2 3");
		EXPECT_EQ(build(object, 3), "Four:10 11 12");
		EXPECT_EQ(m_errors.warnings().size(), 1u);
	}
}

TEST_F(StatisticPropertyTest, pointsAreWorkedOutInSixtyFourBitsAndHeldWithinThirtyTwo)
{
	Character character = makeCharacter();
	Object & object = *character.object;
	StatisticProperty & property = *character.property;

	// (level - 1) x 5 beyond int32 either way.
	character.side->advanceTo(cs_int32Maximum);
	// (max - 1) x 5 is far past int32, and the result is held at the maximum instead of wrapping.
	EXPECT_EQ(property.getAvailablePoints(), cs_int32Maximum);
	character.side->advanceTo(cs_int32Minimum);
	// (min - 1) x 5 is held at the minimum in the same way.
	EXPECT_EQ(property.getAvailablePoints(), cs_int32Minimum);

	// The check of a set adds strength and dexterity without wrapping.
	character.side->advanceTo(cs_int32Maximum);
	// At the top level about 5 x max is earned, so 2 x max and then 3 x max are accepted, because
	// their sums aren't wrapped.
	EXPECT_EQ(setSpent(object, cs_int32Maximum, cs_int32Maximum, 0), "accepted");
	EXPECT_EQ(setSpent(object, cs_int32Maximum, cs_int32Maximum, cs_int32Maximum), "accepted");
	character.side->advanceTo(2);
	// Level 2 earns 5; 5 - 3 x max is below int32 and is held at the minimum.
	EXPECT_EQ(property.getAvailablePoints(), cs_int32Minimum);
	// 5 + 1 = 6 is more than the 5 earned.
	EXPECT_EQ(setSpent(object, 5, 1, 0), "refused");

	// Counters from the server at the top of their range stay there when a point is spent.
	StatisticBaselines block;
	block.spentStrength = cs_int32Maximum;
	block.spentDexterity = cs_int32Minimum;
	block.spentIntelligence = 0;
	// Counters max, min and 0 add up to -1, so level 10's 45 earned leaves 46 available.
	std::string const bytes = block.bytes();
	MessageReader reader("test", bytes.data(), bytes.size());
	property.unpackBaselines(reader);
	character.side->advanceTo(10);
	ASSERT_GE(property.getAvailablePoints(), 1);
	// Strength is already at the maximum, and the spend leaves it there instead of wrapping.
	SpendAttributePointEvent::fire(object, 0);
	EXPECT_EQ(spent(object), std::to_string(cs_int32Maximum) + " " + std::to_string(cs_int32Minimum) + " 0");
}

TEST_F(StatisticPropertyTest, theNumberOfBuildsComesFromTheConfigurationWithinItsBounds)
{
	// value configured, builds held
	for (std::pair<float, size_t> const builds : {std::pair<float, size_t>{4, 4}, {0, 0}, {-5, 0}, {100000, 256}})
	{
		loadConfigurationChanging("numberOfAttributeBuilds", builds.first);
		Character character = makeCharacter();
		// 4 gives 4, 0 and -5 give none, and 100000 is held at 256.
		EXPECT_EQ(character.property->getAttributeBuilds().size(), builds.second) << builds.first;
		// With no builds, index 0 is out of range and the outputs stay at 7.
		EXPECT_EQ(build(*character.object, 0), builds.second > 0 ? ":0 0 0" : ":7 7 7");
	}
}

TEST_F(StatisticPropertyTest, withoutAnAnswerTheLevelIsOneAndTheAnswersGiveTheDefaults)
{
	// Made through the template, with no CharacterSide to answer the level.
	std::shared_ptr<Object> const object = m_template->createObject();
	StatisticProperty & property = statistics(*object);
	// Level 1: nothing earned.
	EXPECT_EQ(property.getAvailablePoints(), 0);
	// Level 1 earns nothing, so the spend leaves every counter at 0.
	SpendAttributePointEvent::fire(*object, 0);
	EXPECT_EQ(spent(*object), "0 0 0");
	EXPECT_EQ(property.needsAlter(), true);
	EXPECT_EQ(property.alter(0.5f), 0.0f);
	EXPECT_STREQ(property.getPropertyName(), "StatisticProperty");
	// The property id is the CRC of its name.
	EXPECT_EQ(property.getPropertyId(), Crc::calculate("StatisticProperty"));
	EXPECT_TRUE(property.isPropertyId(Crc::calculate("StatisticProperty")));

	// An object without the property: the askers' defaults.
	std::shared_ptr<Object> const other = std::make_shared<Object>();
	// No property answers, so each asker gives its own default: the shared zero data, the invalid
	// data passed in, 0 points, an empty name, and the helpers' untouched starting values.
	Object & bare = *other;
	EXPECT_EQ(&GetTotalStatisticDataQuery::ask(bare), &StatisticData::ms_zero);
	EXPECT_EQ(&GetBaseStatisticDataQuery::ask(bare, StatisticData::ms_invalid), &StatisticData::ms_invalid);
	EXPECT_EQ(GetNumberOfAttributePointsQuery::ask(bare), 0);
	EXPECT_EQ(GetAttributeBuildNameQuery::ask(bare, 0), "");
	EXPECT_EQ(spent(bare), "-7 -7 -7");
	EXPECT_EQ(build(bare, 0), ":7 7 7");

	// Made from any other template is a broken promise.
	EXPECT_FATAL(static_cast<void>(std::make_unique<StatisticProperty>(*object, StatisticDerivationPropertyTemplate::create())), "StatisticProperty: made without a statistic property template");
}
