// A character's twelve statistics: arithmetic and requirements, the summary and requirement
// texts, and the data-file, editor and message forms against bytes laid out by hand.
#include "StatisticTestKit.h"

#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageReader.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/WireBytes.h"

#include <cmath>
#include <limits>

using namespace StatisticTestKit;

namespace StatisticDataTestNamespace
{
	// The kit's shared fixture under this file's name, so each TEST_F below is grouped as
	// StatisticDataTest.
	typedef StatisticTest StatisticDataTest;

	// Packs the data through a BufferedMessageWriter and copies the writer's bytes into a string,
	// so they compare byte for byte with what wire builds by hand.
	std::string packed(StatisticData const & data)
	{
		BufferedMessageWriter writer;
		data.pack(writer);
		return std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize());
	}

	// The message form by hand: the count, then that many floats.
	std::string wire(std::vector<float> const & values, size_t const count)
	{
		WireBuilder builder;
		// The count is written apart from the values, so a case can send a count that disagrees
		// with how many floats follow, such as 4 with only three.
		builder.u16(static_cast<uint16_t>(count));
		for (size_t i = 0; i < values.size(); ++i)
			builder.f32(values[i]);
		return builder.bytes();
	}
}

using namespace StatisticDataTestNamespace;

// The test expects a comparison with 0: -0.0f compares equal and passes, while a denormal, a NaN
// or an infinity at any single index fails.
TEST_F(StatisticDataTest, zeroMeansEveryValueIsZeroOrMinusZero)
{
	EXPECT_TRUE(StatisticData().isZero());
	StatisticData minusZero;
	for (int index = 0; index < StatisticData::cms_numberOfStatistics; ++index)
		minusZero.setStatistic(index, -0.0f);
	EXPECT_TRUE(minusZero.isZero());
	float const values[] = {1.0f, -1.0f, std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()};
	for (int index = 0; index < StatisticData::cms_numberOfStatistics; ++index)
		for (float const value : values)
		{
			// A fresh copy per case, so exactly one index differs from -0: twelve indices by six
			// values make 72 checks.
			StatisticData one = minusZero;
			one.setStatistic(index, value);
			EXPECT_FALSE(one.isZero()) << index << " " << value;
		}
}

TEST_F(StatisticDataTest, recordsAddSubtractAndMeetRequirementsOnTheThreeAttributesOnly)
{
	// The three-float constructor fills strength, dexterity and intelligence, the first three
	// indices, and leaves the other nine at 0.
	StatisticData const attributes(5.0f, 3.0f, 2.0f);
	EXPECT_EQ(valuesOf(attributes), (std::vector<float>{5, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
	EXPECT_TRUE(StatisticData().isZero());
	EXPECT_FALSE(attributes.isZero());
	EXPECT_EQ(valuesOf(StatisticData::ms_invalid), std::vector<float>(12, -1.0f));
	EXPECT_TRUE(StatisticData::ms_zero.isZero());

	StatisticData sum = makeData({{"strength", 1.5f}, {"armor", 0.1f}});
	sum.updateText();
	std::string const text = sum.getText();
	StatisticData const item = makeData({{"strength", 0.7f}, {"health", 3.3f}, {"armor", 0.2f}});
	sum.add(item);
	EXPECT_EQ(sum.getStatistic(StatisticData::cms_strength), 1.5f + 0.7f);
	sum.subtract(item);
	// What adding put on, subtracting takes off: plain float arithmetic, and the text stays.
	EXPECT_EQ(sum.getText(), text);
	// "health" in makeData names cms_maximumHealth, so 3.3f added and then taken away leaves
	// exactly 0.
	EXPECT_EQ(sum.getStatistic(StatisticData::cms_maximumHealth), 3.3f - 3.3f);

	// requirement, statistics, met
	struct Case
	{
		Values requirement;
		Values statistics;
		bool met;
	};
	// Each required value must be at most the statistic: 9.5 below 10 fails, one short attribute
	// fails the whole requirement, and health or armor asked of an empty record is ignored.
	Case const cases[] = {
		{{{"strength", 10}}, {{"strength", 10}}, true},
		{{{"strength", 10}}, {{"strength", 9.5f}}, false},
		{{{"dexterity", 1}, {"intelligence", 2}}, {{"dexterity", 1}, {"intelligence", 1}}, false},
		{{{"health", 500}, {"armor", 9}}, {}, true},
		{{}, {}, true},
	};
	for (Case const & c : cases)
		EXPECT_EQ(makeData(c.requirement).isSatisfiedBy(makeData(c.statistics)), c.met);
	// An object without statistics meets no requirement.
	EXPECT_FALSE(StatisticData().isSatisfiedBy(StatisticData::ms_invalid));

	// Index 12 is one past the last and -1 is below the first; both are fatal, and the message
	// gives the half-open range.
	EXPECT_FATAL(sum.getStatistic(12), "StatisticData::getStatistic: statistic 12 out of range [0..12)");
	EXPECT_FATAL(sum.setStatistic(-1, 0.0f), "StatisticData::setStatistic: statistic -1 out of range [0..12)");
}

// Summary rules from the cases: values are cut toward 0 (3.7 to 3, -2.9 to -2, 0.5 to 0), listed
// in index order whatever order they were given (health before armor), stored zeros are left out,
// and dodgeChance carries a "%".
TEST_F(StatisticDataTest, theSummaryAndTheRequirementsReadTheTablesTexts)
{
	// values, summary
	std::pair<Values, std::string> const summaries[] = {
		{{{"strength", 5}, {"dodgeChance", 3.7f}}, "5 Str, 3% Dodge"},
		{{{"armor", -2.9f}, {"health", 0.5f}}, "0 Health, -2 Armor"},
		{{}, ""},
		// Beyond an int's range the value stops at its end; NaN reads 0.
		{{{"health", 1e20f}, {"mana", -1e20f}, {"damage", std::numeric_limits<float>::quiet_NaN()}}, "2147483647 Health, -2147483648 Mana, 0 Damage"},
	};
	for (std::pair<Values, std::string> const & summary : summaries)
	{
		StatisticData data = makeData(summary.first);
		data.updateText();
		EXPECT_EQ(data.getText(), summary.second);
	}

	// A table that names them otherwise.
	DataFileBuilder table;
	// The first string goes before each requirement's label, as the requirement text below shows;
	// the rest pair a statistic's name with its label, and statistics not listed keep their Dex,
	// Int and Armor labels.
	table.form("STAT").chunk("0001").str("Minimum ").str("strength").str("Might").str("dodgeChance").str("Evade").end().end();
	write(StatisticTable::cms_fileName, table);
	// The table is written before runChain so the texts that follow read its labels.
	runChain();
	StatisticData data = makeData({{"strength", 5}, {"dodgeChance", 3.7f}});
	data.updateText();
	EXPECT_EQ(data.getText(), "5 Might, 3% Evade");

	// The colour is written where the choice changes from the statistic before.
	StatisticData const requirement = makeData({{"strength", 10}, {"dexterity", 4}, {"intelligence", 6}, {"dodgeChance", 2}, {"armor", 0.4f}});
	StatisticData const statistics = makeData({{"strength", 12}, {"dexterity", 3}, {"intelligence", 1}, {"dodgeChance", 2}});
	std::string out = "Level 3";
	// Trace against statistics: strength 10 met by 12 (green), dexterity 4 not met by 3 (red),
	// intelligence 6 not met by 1 (still red, so no code), dodgeChance 2 met by 2 (green), armor
	// 0.4 not met by 0 (red) and printed as 0; each entry is appended after "{#}, ".
	requirement.formatRequirements(out, statistics, "{#00ff00}", "{#ff0000}");
	EXPECT_EQ(out, "Level 3{#}, {#00ff00}10 Minimum Might{#}, {#ff0000}4 Minimum Dex{#}, 6 Minimum Int{#}, {#00ff00}2% Minimum Evade{#}, {#ff0000}0 Minimum Armor");
	out.clear();
	// An empty requirement appends nothing, not even the separator.
	StatisticData().formatRequirements(out, statistics, "a", "b");
	EXPECT_EQ(out, "");
}

TEST_F(StatisticDataTest, aHandWrittenRecordReadsOverAnotherAndTheWriterLeavesOutZeros)
{
	for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
	{
		DataFileBuilder tree;
		addStatistics(tree, {{"health", 100.0f}, {"strength", 5.0f}, {"dodgeChance", 0.25f}});
		// The record starts with strength 1 and armor 9; loading overwrites strength, sets health
		// and dodgeChance and leaves armor at 9. It also refreshes the text without updateText,
		// and 0.25 prints as "0% Dodge" because only stored zeros are left out.
		StatisticData data = makeData({{"strength", 1}, {"armor", 9}});
		data.load(*openTree(tree, encoding));
		EXPECT_EQ(valuesOf(data), (std::vector<float>{5, 0, 0, 0.25f, 0, 0, 100, 0, 0, 0, 0, 9}));
		EXPECT_EQ(data.getText(), "5 Str, 0% Dodge, 100 Health, 9 Armor");
	}

	// Only the values that are not 0, in index order, each name labelled "Statistic".
	StatisticData const written = makeData({{"armor", 2.5f}, {"strength", -1}, {"mana", 0}});
	// mana 0 is not written, strength -1 is, and strength comes before armor because indices
	// decide the order.
	DataFileBuilderWriter writer;
	written.write(writer);
	DataFileBuilder expected;
	addStatistics(expected, {{"strength", -1}, {"armor", 2.5f}});
	EXPECT_EQ(writer.getTree().toXml(), expected.toXml());
	StatisticData readBack;
	readBack.load(*openTree(writer.getTree(), Encoding::Xml));
	EXPECT_EQ(valuesOf(readBack), valuesOf(written));

	DataFileBuilder unknownName;
	addStatistics(unknownName, {{"Strength", 1}});
	// Names match with case, and the fatal message begins with the file's path.
	EXPECT_FATAL(StatisticData().load(*openTree(unknownName)), "test/statistic.dat: unknown statistic Strength");
	DataFileBuilder unknownVersion;
	unknownVersion.form("STAT").chunk("0001").end().end();
	// "0001" is refused as fatal, while "0002" followed by a name with no float throws
	// FormatErrorException instead.
	EXPECT_FATAL(StatisticData().load(*openTree(unknownVersion)), "unknown version tag 0001");
	DataFileBuilder cut;
	cut.form("STAT").chunk("0002").str("health").end().end();
	EXPECT_THROW(StatisticData().load(*openTree(cut)), FormatErrorException);
}

TEST_F(StatisticDataTest, theEditorSeesTwelveFloatsByNameAndAbsentOnesStay)
{
	DataEncoder encoder;
	// The editor form holds all twelve in index order, zeros included, with cms_maximumHealth
	// under "health".
	makeData({{"strength", 2}, {"armor", 7}}).encodeData(encoder);
	EXPECT_EQ(DataEncoderText::describe(encoder),
		"strength=float 2\ndexterity=float 0\nintelligence=float 0\ndodgeChance=float 0\nhitChance=float 0\ncriticalHitChance=float 0\n"
		"health=float 0\nhealthRegeneration=float 0\nmana=float 0\nmanaRegeneration=float 0\ndamage=float 0\narmor=float 7\n");

	DataEncoder partial;
	partial.setFloat("mana", 30.0f);
	partial.setString("armor", std::string("not a float"));
	StatisticData data = makeData({{"strength", 1}, {"armor", 4}});
	// Absent fields keep their values (strength 1), a field of another type keeps its value (armor
	// 4), and only mana, a float, is read.
	data.decodeData(partial);
	EXPECT_EQ(valuesOf(data), (std::vector<float>{1, 0, 0, 0, 0, 0, 0, 0, 30, 0, 0, 4}));
}

TEST_F(StatisticDataTest, theMessageFormAlwaysHoldsTwelveValuesWhateverTheCountSays)
{
	std::vector<float> const twelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
	StatisticData sent;
	for (int index = 0; index < 12; ++index)
		sent.setStatistic(index, twelve[static_cast<size_t>(index)]);
	// The packed form is a 16-bit count of 12, then the twelve floats in index order.
	EXPECT_EQ(packed(sent), wire(twelve, 12));

	// count, values sent, values read
	struct Case
	{
		size_t count;
		std::vector<float> sent;
		std::vector<float> read;
	};
	std::vector<float> thirteen = twelve;
	thirteen.push_back(13);
	// Count 11 reads eleven floats and sets the twelfth to 0, so armor 99 is lost; count 13 reads
	// all thirteen floats and keeps the first twelve; count 0 zeros every value.
	Case const cases[] = {
		{12, twelve, twelve},
		{11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}},
		{13, thirteen, twelve},
		{0, {}, std::vector<float>(12, 0.0f)},
	};
	for (Case const & c : cases)
	{
		// A byte after the record shows where the reading ended.
		std::string const bytes = wire(c.sent, c.count) + "!";
		MessageReader reader("test", bytes.data(), bytes.size());
		StatisticData data = makeData({{"armor", 99}});
		data.unpack(reader);
		EXPECT_FALSE(reader.hasFailed()) << c.count;
		// Exactly the "!" is left, so every float the count announces is consumed, the thirteenth
		// included.
		EXPECT_EQ(reader.getBytesRemaining(), 1u) << c.count;
		EXPECT_EQ(valuesOf(data), c.read) << c.count;
	}

	StatisticData data = makeData({{"health", 100}});
	data.updateText();
	StatisticData const before = data;
	{
		// A count whose values are not all there fails the reader and changes nothing.
		std::string const bytes = wire({1, 2, 3}, 4);
		MessageReader reader("test", bytes.data(), bytes.size());
		data.unpack(reader);
		EXPECT_TRUE(reader.hasFailed());
		EXPECT_EQ(valuesOf(data), valuesOf(before));
		EXPECT_EQ(data.getText(), "100 Health");
	}
	{
		std::string const bytes = wire({0, 5}, 2);
		MessageReader reader("test", bytes.data(), bytes.size());
		// A successful unpack replaces every value and refreshes the text itself: health goes back
		// to 0 and dexterity 5 is all that is listed.
		data.unpack(reader);
		EXPECT_EQ(data.getText(), "5 Dex");
	}
}
