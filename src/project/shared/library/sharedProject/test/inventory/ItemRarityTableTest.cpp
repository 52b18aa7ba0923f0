/*
 * Loads the item rarity table in versions 0002 to 0004 and in each encoding. It checks the row
 * order, the per-rarity lookups and colours, and the defaults an unknown rarity answers. It also
 * checks how a repeated name and a not-a-number frequency are handled, and that another version or
 * a missing file is fatal. Rows run from the highest relative drop frequency down, with ties in
 * reverse text order, and compareRarities is expected to agree with that order.
 */
#include "shared/inventory/ItemRarityTable.h"

#include "ItemTableTestKit.h"
#include "../player/GameTableTestKit.h"

#include <algorithm>
#include <cmath>
#include <limits>

// This file is compiled together with others of its folder: its names stay apart.
namespace ItemRarityTableTestScope
{

using namespace GameTableTestKit;
using namespace ItemTableTestKit;

namespace ItemRarityTableTestNamespace
{
	// The CRC of a name, which is the key the per-rarity lookups take.
	uint32 crc(char const * const name)
	{
		return CrcString(name).getCrc();
	}

	typedef GameTableTest<&ItemRarityTable::install, false> ItemRarityTableTest;
}

using namespace ItemRarityTableTestNamespace;

TEST_F(ItemRarityTableTest, rowsRunFromTheMostFrequentAndEquallyFrequentOnesInReverseTextOrder)
{
	ChangeCounter counter(ItemRarityTable::getLocalEventContext());
	int loads = 0;
	for (char const * const version : {"0002", "0003", "0004"})
		for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
		{
			// rare and magic tie at 5, so reverse text order puts rare before magic, and common at
			// 1 comes last. common is the only rarity marked searchable.
			load(ItemRarityTable::cms_fileName, makeRarities({{"common", 1.0f, true}, {"rare", 5.0f}, {"magic", 5.0f}}, version), encoding);
			++loads;
			EXPECT_EQ(texts(ItemRarityTable::getRows()), (std::vector<std::string>{"rare", "magic", "common"})) << version;
			EXPECT_EQ(ItemRarityTable::getRelativeDropFrequency(crc("rare")), 5.0f);
			EXPECT_TRUE(ItemRarityTable::isSearchable(crc("common")));
			EXPECT_FALSE(ItemRarityTable::isSearchable(crc("rare")));
			EXPECT_EQ(ItemRarityTable::getRarityName(crc("magic")).getStdString(), "magic");
			// compareRarities(x, y) is true when x comes before y in row order.
			EXPECT_TRUE(ItemRarityTable::compareRarities(CrcString("rare"), CrcString("magic")));
			EXPECT_FALSE(ItemRarityTable::compareRarities(CrcString("magic"), CrcString("rare")));
		}
	// Nine loads, one change each.
	EXPECT_EQ(counter.changes, loads);

	// A file without rarities empties the table.
	load(ItemRarityTable::cms_fileName, makeRarities({}));
	EXPECT_TRUE(ItemRarityTable::getRows().empty());
	EXPECT_EQ(ItemRarityTable::getRarityName(crc("rare")), CrcString::empty);
}

TEST_F(ItemRarityTableTest, eachVersionGivesItsColourAndMultipliers)
{
	struct Case
	{
		char const * what;
		char const * version;
		std::vector<float> channels;
		uint32 color;
		float damage;
		float armor;
	};
	// Channels fill the ARGB bytes from the highest down, each multiplied by 255, truncated and
	// clamped to 0 to 255. For example, 0.5 gives 127.5, kept as 0x7F; 0.25 gives 0x3F; 0.003
	// gives 0; 1.2 clamps to 0xFF and -0.5 to 0. Version 0004 answers the packed colour as stored,
	// and 0002 gives both multipliers 1.
	Case const cases[] = {
		{"floats truncated and clamped", "0002", {1.0f, 0.5f, 0.25f, 1.2f}, 0xFF7F3FFFu, 1.0f, 1.0f},
		{"a negative channel", "0002", {1.0f, -0.5f, 0.0f, 1.0f}, 0xFF0000FFu, 1.0f, 1.0f},
		{"floats and multipliers", "0003", {0.5f, 1.0f, 0.0f, 0.003f}, 0x7FFF0000u, 2.0f, 3.0f},
		{"packed as stored", "0004", {}, 0x12345678u, 2.0f, 3.0f},
	};
	for (Case const & check : cases)
	{
		Rarity rarity{"epic", 0.5f};
		rarity.color = 0x12345678u;
		// Only the listed channels are copied, so the 0004 case copies none.
		std::copy(check.channels.begin(), check.channels.end(), rarity.channels);
		load(ItemRarityTable::cms_fileName, makeRarities({rarity}, check.version));
		EXPECT_EQ(ItemRarityTable::getColor(CrcString("epic")).getArgb(), check.color) << check.what;
		std::shared_ptr<ItemRarityTableNamespace::RarityData const> const data = ItemRarityTable::getRarityData(crc("epic"));
		ASSERT_TRUE(data) << check.what;
		EXPECT_EQ(data->itemGenerationDamageMultiplier, check.damage) << check.what;
		EXPECT_EQ(data->itemGenerationArmorMultiplier, check.armor) << check.what;
		EXPECT_EQ(data->relativeDropFrequency, 0.5f) << check.what;
	}
}

TEST_F(ItemRarityTableTest, anUnknownRarityAnswersTheDefaultsAndARepeatedNameKeepsItsLaterRecord)
{
	Rarity first{"rare", 2.0f, true, 0xFF0000FFu};
	Rarity second{"rare", 3.0f, false, 0xFFFF0000u};
	// Both records stay as rows, but every lookup by name answers the later one: its colour, a
	// frequency of 3, and not searchable.
	load(ItemRarityTable::cms_fileName, makeRarities({first, {"common", 1.0f}, second}));
	EXPECT_EQ(texts(ItemRarityTable::getRows()), (std::vector<std::string>{"rare", "rare", "common"}));
	EXPECT_EQ(ItemRarityTable::getColor(CrcString("rare")).getArgb(), 0xFFFF0000u);
	EXPECT_EQ(ItemRarityTable::getRelativeDropFrequency(crc("rare")), 3.0f);
	EXPECT_FALSE(ItemRarityTable::isSearchable(crc("rare")));

	// Names match exactly, so "Rare" is as unknown as a name never listed, and so is the empty
	// name.
	for (char const * const unknown : {"legendary", "Rare", ""})
	{
		EXPECT_EQ(ItemRarityTable::getColor(CrcString(unknown)).getArgb(), 0xFF000000u) << unknown;
		EXPECT_EQ(ItemRarityTable::getRelativeDropFrequency(crc(unknown)), 1.0f) << unknown;
		EXPECT_FALSE(ItemRarityTable::isSearchable(crc(unknown))) << unknown;
		EXPECT_EQ(ItemRarityTable::getRarityName(crc(unknown)), CrcString::empty) << unknown;
		EXPECT_FALSE(ItemRarityTable::getRarityData(crc(unknown))) << unknown;
		// An unknown rarity comes before none and after none.
		EXPECT_FALSE(ItemRarityTable::compareRarities(CrcString(unknown), CrcString("common"))) << unknown;
		EXPECT_FALSE(ItemRarityTable::compareRarities(CrcString("common"), CrcString(unknown))) << unknown;
	}
}

TEST_F(ItemRarityTableTest, aFrequencyThatIsNotANumberSortsAsTheUnknownRaritysOne)
{
	float const nan = std::numeric_limits<float>::quiet_NaN();
	// First in the file, where a comparison that NaN makes false both ways would leave it.
	std::vector<Rarity> const rarities = {
		{"n", nan}, {"a", 9.0f}, {"b", 8.0f}, {"c", 7.0f}, {"d", 6.0f}, {"e", 5.0f}, {"f", 4.0f}, {"g", 0.5f}, {"m", 1.0f}, {"h", 2.0f},
	};
	load(ItemRarityTable::cms_fileName, makeRarities(rarities));
	// As frequent as "m", so after it in text order comes first.
	EXPECT_EQ(texts(ItemRarityTable::getRows()), (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "h", "n", "m", "g"}));
	EXPECT_TRUE(std::isnan(ItemRarityTable::getRelativeDropFrequency(crc("n"))));
	// h (2) comes before n, and n comes before g (0.5), so NaN is placed exactly where a frequency
	// of 1 would be.
	EXPECT_TRUE(ItemRarityTable::compareRarities(CrcString("h"), CrcString("n")));
	EXPECT_TRUE(ItemRarityTable::compareRarities(CrcString("n"), CrcString("g")));

	// Many of them, in a table long enough for the sort to partition it.
	std::vector<Rarity> many;
	// Every third row gets NaN and the others get frequencies 0 to 6, which gives long runs of
	// ties mixed with NaNs.
	for (int i = 0; i < 200; ++i)
		many.push_back({"r" + std::to_string(1000 + i), i % 3 == 0 ? nan : static_cast<float>(i % 7)});
	load(ItemRarityTable::cms_fileName, makeRarities(many));
	std::vector<CrcString> const & rows = ItemRarityTable::getRows();
	ASSERT_EQ(rows.size(), many.size());
	// No row may compare as belonging before the row above it.
	for (size_t i = 1; i < rows.size(); ++i)
		EXPECT_FALSE(ItemRarityTable::compareRarities(rows[i], rows[i - 1])) << i;
}

TEST_F(ItemRarityTableTest, anotherVersionAndAMissingFileAreFatal)
{
	write(ItemRarityTable::cms_fileName, makeRarities({{"rare", 1.0f}}, "0001"));
	EXPECT_FATAL(runChain(), "[system/itemrarity_table.xml] unknown version tag 0001, path=[");
	// With the file gone, the same chain run fails with "not found" instead.
	m_kit.removeFile(ItemRarityTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/itemrarity_table.xml] not found");
}
}
