/*
 * Writes an item template as nested forms and chunks through DataFileBuilder. tree opens ITEM,
 * then the version form, and writes DATA. It then calls names for the two optional lists and
 * statistics for the two tables before closing both forms. Each chunk or form opened must be
 * matched by one end in the same order.
 */
#include "testSupport/ItemTemplateFile.h"

namespace ItemTemplateFileNamespace
{
	void names(DataFileBuilder & tree, char const * const tag, std::vector<std::string> const & values, char const * const label)
	{
		// An empty list writes no chunk at all.
		if (values.empty())
			return;
		tree.chunk(tag);
		for (std::string const & value : values)
			tree.str(value, label);
		tree.end();
	}

	void statistics(DataFileBuilder & tree, char const * const tag, ItemTemplateFile::Statistics const & values)
	{
		// Unlike the name lists, a statistics table is always written, even when empty. It is a
		// form in a STAT form around a "0002" chunk, closed by three ends.
		tree.form(tag).form("STAT").chunk("0002");
		for (auto const & value : values)
			tree.str(value.first, "Statistic").f32(value.second);
		tree.end().end().end();
	}
}

using namespace ItemTemplateFileNamespace;

DataFileBuilder ItemTemplateFile::tree() const
{
	DataFileBuilder tree;
	tree.form("ITEM").form(version).chunk("DATA");
	tree.str(name, "name").str(description, "description").str(detailedDescription, "Detailed Description").str(icon, "Icon");
	tree.str(ability, "equipped ability").str(abilityEffect, "equipped ability effect").i32(level, "Level");
	// A "0014" file has no class field, and every other version gets one.
	if (version != "0014")
		tree.u32(classCrc, "Class");
	tree.i32(liquidationValue, "liquidation value").i8(tradable ? 1 : 0, "Tradable").i8(stashable ? 1 : 0, "Stashable");
	// This end closes DATA; the two at the finish close the version form and ITEM.
	tree.u32(rarity, "rarity").str(marketingCategory, "MarketingCategory").end();
	names(tree, "EQSL", slots, "equipment slot");
	names(tree, "WEAR", wearables, "WearableName");
	if (occlusion)
		tree.chunk("OCCL").str("head", "slot").i32(7).end();
	statistics(tree, "SREQ", requirements);
	statistics(tree, "SMOD", modifications);
	tree.end().end();
	return tree;
}
