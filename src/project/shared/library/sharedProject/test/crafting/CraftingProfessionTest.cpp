// Crafting professions read from tab files written here: the recipes' columns by position,
// the components cell with and without quotes, the cost-type words, and the checks.
#include "shared/crafting/CraftingProfession.h"
#include "shared/crafting/CraftingProfessionList.h"

#include "../player/GameTableTestKit.h"

#include <string>
#include <vector>

using namespace GameTableTestKit;

namespace CraftingProfessionTestNamespace
{
	// Five tab-separated column names; writeProfession puts this line before the rows, so every
	// file has the same header.
	char const * const cs_craftingHeader = "schematic\tproduct\tcostType\tcost\tcomponents\n";

	// Brackets around each component keep leading spaces visible, so " item/b.itm" shows as [
	// item/b.itm].
	std::string describeRecipe(CraftingProfession::Recipe const & recipe)
	{
		std::string out = recipe.schematic.getStdString() + ">" + recipe.product.getStdString() + " type=" + std::to_string(recipe.costType)
			+ " cost=" + std::to_string(recipe.cost) + " of";
		for (CrcString const & component : recipe.components)
			out += " [" + component.getStdString() + "]";
		return out;
	}

	class CraftingProfessionTest : public GameTableTest<&CraftingProfessionList::install, false>
	{
	protected:
		std::shared_ptr<CraftingProfession const> writeProfession(char const * const name, std::string const & rows)
		{
			// The file is written before the fetch, so the list reads it on the first request for
			// that name.
			m_kit.writeFile(name, cs_craftingHeader + rows);
			return CraftingProfessionList::fetch(CrcString(name));
		}
	};
}

using namespace CraftingProfessionTestNamespace;

TEST_F(CraftingProfessionTest, recipesReadTheirColumnsByPosition)
{
	std::shared_ptr<CraftingProfession const> const profession = writeProfession("crafting/smith.crf",
		"item/s1.itm\titem/p1.itm\tplatinum\t5\t\"item/a.itm,item/b.itm,item/c.itm\"\n"
		"item/s2.itm\titem/p2.itm\tgold\t100\titem/a.itm,item/b.itm,item/c.itm\n"
		"item/s3.itm\titem/p3.itm\tfree\t0\titem/a.itm, item/b.itm\n"
		"item/s4.itm\titem/p4.itm\tGold\t7\t\n"
		"item/s5.itm\titem/p5.itm\tsilver\t7\t\"\n");
	std::vector<std::string> recipes;
	for (std::shared_ptr<CraftingProfession::Recipe> const & recipe : profession->getRecipes())
		recipes.push_back(describeRecipe(*recipe));
	// Cost-type words map as platinum 1, gold 2, free 3, while "Gold" and "silver" give 0. A
	// quoted components cell gives the same three components as an unquoted one.
	EXPECT_EQ(recipes, (std::vector<std::string>{
		"item/s1.itm>item/p1.itm type=1 cost=5 of [item/a.itm] [item/b.itm] [item/c.itm]",
		"item/s2.itm>item/p2.itm type=2 cost=100 of [item/a.itm] [item/b.itm] [item/c.itm]",
		// The space after the comma stays.
		"item/s3.itm>item/p3.itm type=3 cost=0 of [item/a.itm] [ item/b.itm]",
		// The word's case counts; an empty cell, or a lone quote, has no component.
		"item/s4.itm>item/p4.itm type=0 cost=7 of",
		"item/s5.itm>item/p5.itm type=0 cost=7 of",
	}));
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(CraftingProfessionTest, validationWarnsAboutMissingItemsAndOnceForEachRepeatedSchematic)
{
	// Only these four items exist, each with placeholder content, so every other item named in the
	// rows is reported missing.
	for (char const * const item : {"item/s1.itm", "item/p1.itm", "item/a.itm", "item/b.itm"})
		m_kit.writeFile(item, "x");
	std::shared_ptr<CraftingProfession const> const profession = writeProfession("crafting/checks.crf",
		"item/s1.itm\titem/p1.itm\tgold\t1\titem/a.itm, item/b.itm\n"
		"item/s1.itm\titem/gone.itm\tgold\t1\titem/a.itm\n"
		"item/nos.itm\titem/p1.itm\tgold\t1\titem/b.itm,item/none.itm\n"
		"item/s1.itm\titem/p1.itm\tgold\t1\t\n");
	profession->validate();
	// Missing items are reported row by row. " item/b.itm" is missing because of its leading
	// space, hence the two blanks in its message. item/s1.itm, the schematic of three rows, is
	// reported once, after all of them.
	EXPECT_EQ(m_errors.takeWarnings(), (std::vector<std::string>{
		"crafting/checks.crf: missing component itm  item/b.itm",
		"crafting/checks.crf: missing product itm item/gone.itm",
		"crafting/checks.crf: missing schematic itm item/nos.itm",
		"crafting/checks.crf: missing component itm item/none.itm",
		"crafting/checks.crf: duplicate schematic item/s1.itm",
	}));
}

TEST_F(CraftingProfessionTest, aMissingProfessionIsTheDefaultAndTheListIsFatalBeforeInstall)
{
	// An unknown name still gives a profession, with no recipes, the name that was asked for, and
	// one warning.
	std::shared_ptr<CraftingProfession const> const missing = CraftingProfessionList::fetch(CrcString("crafting/none.crf"));
	EXPECT_TRUE(missing->getRecipes().empty());
	EXPECT_EQ(missing->getName().getStdString(), "crafting/none.crf");
	EXPECT_EQ(m_errors.warnings().size(), 1u);
	// After the exit chain the list is no longer installed, and fetch reports that as fatal.
	ExitChain::run();
	EXPECT_FATAL(CraftingProfessionList::fetch(CrcString("crafting/none.crf")), "not installed");
}
