/*
 * Loads the marketing category table in each of three encodings, expecting the categories sorted
 * by text with duplicates kept and one change event per load. It then checks the warnings the
 * per-item validation gives, and expects a wrong version tag or a missing file to make the chain
 * run fatal.
 */
#include "shared/inventory/ItemMarketingCategoryTable.h"

#include "ItemTableTestKit.h"
#include "../player/GameTableTestKit.h"

using namespace GameTableTestKit;
using namespace ItemTableTestKit;

namespace ItemMarketingCategoryTableTestNamespace
{
	typedef GameTableTest<&ItemMarketingCategoryTable::install, false> ItemMarketingCategoryTableTest;
}

using namespace ItemMarketingCategoryTableTestNamespace;

TEST_F(ItemMarketingCategoryTableTest, categoriesAreSortedByTextAndTheCheckWarnsOfEmptyAndUnknownOnes)
{
	ChangeCounter counter(ItemMarketingCategoryTable::getLocalEventContext());
	for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
	{
		load(ItemMarketingCategoryTable::cms_fileName, makeMarketingCategories({"b", "a", "ab", "a"}), encoding);
		// {"b", "a", "ab", "a"} comes back as a, a, ab, b: ascending text order, with the repeated
		// "a" kept twice.
		EXPECT_EQ(texts(ItemMarketingCategoryTable::getCategories()), (std::vector<std::string>{"a", "a", "ab", "b"}));
	}
	// One change per load, and one load per encoding.
	EXPECT_EQ(counter.changes, 3);

	struct Case
	{
		char const * category;
		char const * warning;
	};
	// Matching is exact. "ab" passes, "AB" differs only in case and is unknown, and an empty name
	// draws the missing warning instead of the unknown one.
	Case const cases[] = {
		{"ab", nullptr},
		{"", "WARNING 'item/sword.itm' missing marketing category"},
		{"AB", "WARNING 'item/sword.itm' specifies unknown marketing category: 'AB'"},
		{"c", "WARNING 'item/sword.itm' specifies unknown marketing category: 'c'"},
	};
	for (Case const & check : cases)
	{
		// Cleared for each case, so each expectation sees only the warnings of this one validate
		// call.
		m_errors.clear();
		ItemMarketingCategoryTable::validate(CrcString(check.category), CrcString("item/sword.itm"));
		EXPECT_EQ(m_errors.warningTexts(), check.warning ? std::vector<std::string>{check.warning} : std::vector<std::string>{}) << check.category;
	}
}

TEST_F(ItemMarketingCategoryTableTest, anotherVersionAndAMissingFileAreFatal)
{
	write(ItemMarketingCategoryTable::cms_fileName, makeMarketingCategories({"a"}, "0001"));
	EXPECT_FATAL(runChain(), "[system/item_marketing_category_table.xml] unknown version tag 0001, path=[");
	m_kit.removeFile(ItemMarketingCategoryTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/item_marketing_category_table.xml] not found");
}
