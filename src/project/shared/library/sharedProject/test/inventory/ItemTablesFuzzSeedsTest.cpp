// Writes the seeds of the item tables' fuzz target into QM_WRITE_ITEM_TABLES_CORPUS: the byte
// that chooses the file (0 equipment slots, 1 rarities, 2 marketing categories, 3 occlusion
// slots, 4 wearables, 5 a slot-occlusion template), then the file.
#include "ItemTableTestKit.h"

#include "testSupport/FuzzSeeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <utility>

using namespace ItemTableTestKit;

// Writes nothing unless the variable names a directory, so ordinary test runs skip it.
TEST(ItemTablesFuzzCorpus, writeSeeds)
{
	char const * const directory = getenv("QM_WRITE_ITEM_TABLES_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_ITEM_TABLES_CORPUS not set";
	// A NaN drop frequency, mixed with ordinary ones in the rarities-0004-nan seed.
	float const nan = std::numeric_limits<float>::quiet_NaN();
	// Each pair is a seed's name and its bytes; '\0' + string puts the selector byte first. The
	// seeds include repeated and differently cased slot names, an empty slot name, unknown
	// versions, IFF2 and XML encodings, a file that is only the selector byte, duplicate rarity
	// names, and wearable text with four columns, a short row, a repeated row or a header alone.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"equipmentslots-0003", '\0' + makeEquipmentSlots({"offhand", "mainhand", "", "Mainhand"}, {"ring", "mainhand"}).toIff()},
		{"equipmentslots-0003-xml", '\0' + makeEquipmentSlots({"head"}, {}).toXml()},
		{"equipmentslots-unknown-version", '\0' + makeEquipmentSlots({"head"}, {}, "0002").toIff()},
		{"equipmentslots-missing", std::string(1, '\0')},
		{"rarities-0002", '\1' + makeRarities({{"common", 1.0f, true}, {"rare", 5.0f}, {"magic", 5.0f}}, "0002").toIff()},
		{"rarities-0003-iff2", '\1' + makeRarities({{"common", 1.0f}, {"common", 2.0f}}, "0003").toIff2()},
		{"rarities-0004-nan", '\1' + makeRarities({{"n", nan}, {"a", 9.0f}, {"m", 1.0f}, {"g", 0.5f}}).toIff()},
		{"rarities-0004-xml", '\1' + makeRarities({{"rare", 0.1f, true}}).toXml()},
		{"rarities-unknown-version", '\1' + makeRarities({}, "0001").toIff()},
		{"marketing-0000", '\2' + makeMarketingCategories({"b", "a", "ab"}).toIff()},
		{"marketing-0000-xml", '\2' + makeMarketingCategories({"weapon"}).toXml()},
		{"marketing-unknown-version", '\2' + makeMarketingCategories({}, "0001").toIff()},
		{"occlusion-0000", '\3' + makeOcclusionSlots({"torso", "arms", "arms"}).toIff()},
		{"occlusion-unknown-version", '\3' + makeOcclusionSlots({"torso"}, "0001").toIff2()},
		{"wearables-groups", '\4' + cs_swordWearables},
		{"wearables-repeated", '\4' + cs_swordWearables + "sword\tbelt\tsheathe\tlate.obt\tlate_ab.obt\t\n"},
		{"wearables-four-columns", std::string("\4wearable\thardpoint\tmodifier\tdefault\nbow\tback\t\tbow.obt\n")},
		{"wearables-short-row", '\4' + cs_swordWearables + "axe\thand\n"},
		{"wearables-header-only", std::string("\4wearable\thardpoint\tmodifier\tdefault\tobject/player.obt\n")},
		{"slotocclusion-0000", '\5' + makeSlotOcclusion("torso", {"arms", "torso"}).toIff()},
		{"slotocclusion-empty-occupied-xml", '\5' + makeSlotOcclusion("", {"legs"}).toXml()},
		{"slotocclusion-unknown-version", '\5' + makeSlotOcclusion("torso", {}, "0001").toIff()},
	};
	std::string failedPath;
	// On failure, failedPath names the seed that could not be written.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
