/*
 * Builds a crafting profession's recipe list from a data table, one shared Recipe per row after
 * the heading, with the cost type and the components parsed from text. validate then checks every
 * item file a recipe names and reports each schematic used by more than one recipe.
 */
#include "shared/crafting/CraftingProfession.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataTable.h"
#include "shared/data/DataTableList.h"
#include "shared/file/FileSystem.h"

#include <map>
#include <string>

namespace CraftingProfessionNamespace
{
	// Column indices in the table's fixed order; each row's values are read by these positions,
	// not by heading.
	enum Column
	{
		C_schematic,
		C_product,
		C_costType,
		C_cost,
		C_components
	};

	// An exact, case-sensitive match; any other word gives CT_none, so "Gold" counts as none.
	int32 readCostType(std::string const & word)
	{
		if (word == "platinum")
			return CraftingProfession::CT_platinum;
		if (word == "gold")
			return CraftingProfession::CT_gold;
		if (word == "free")
			return CraftingProfession::CT_free;
		return CraftingProfession::CT_none;
	}

	// Takes the text by value so it can trim it. A leading quote and a trailing quote are each
	// dropped on their own, so "\"a,b\"" gives the names a and b, while " a" keeps its space.
	// Names are appended; nothing already in components is cleared.
	void readComponents(std::string text, std::vector<CrcString> & components)
	{
		if (!text.empty() && text.front() == '"')
			text.erase(0, 1);
		if (!text.empty() && text.back() == '"')
			text.pop_back();
		std::vector<std::string> names;
		StringUtilities::split(text, ",", names);
		for (std::string const & name : names)
			components.emplace_back(name);
	}
}

using namespace CraftingProfessionNamespace;

CraftingProfession::CraftingProfession(CrcString const & fileName) :
	FileResource(fileName),
	m_recipes()
{
	// The data table list has no default: only a file that is there may be asked of it.
	if (!FileSystem::exists(fileName, true))
		return;
	std::shared_ptr<DataTable const> const table = DataTableList::fetch(fileName);
	// Starts at row 1 because row 0 is the heading line.
	for (int32 row = 1; row < table->getNumberOfRows(); ++row)
	{
		std::shared_ptr<Recipe> const recipe = std::make_shared<Recipe>();
		m_recipes.push_back(recipe);
		recipe->schematic = CrcString(table->getString(row, C_schematic));
		recipe->product = CrcString(table->getString(row, C_product));
		recipe->costType = readCostType(table->getString(row, C_costType));
		recipe->cost = table->getInt(row, C_cost);
		readComponents(table->getString(row, C_components), recipe->components);
	}
}

CraftingProfession::~CraftingProfession() = default;

std::vector<std::shared_ptr<CraftingProfession::Recipe>> const & CraftingProfession::getRecipes() const
{
	return m_recipes;
}

void CraftingProfession::validate() const
{
	char const * const name = getName().getString();
	// By CRC, then by text: the order the duplicates are reported in.
	std::map<CrcString, int> schematics;
	for (std::shared_ptr<Recipe> const & recipe : m_recipes)
	{
		WARNING(!FileSystem::exists(recipe->schematic, true), ("%s: missing schematic itm %s", name, recipe->schematic.getString()));
		WARNING(!FileSystem::exists(recipe->product, true), ("%s: missing product itm %s", name, recipe->product.getString()));
		for (CrcString const & component : recipe->components)
			WARNING(!FileSystem::exists(component, true), ("%s: missing component itm %s", name, component.getString()));
		// Counts each schematic so the second pass can report every name seen more than once, once
		// each.
		++schematics[recipe->schematic];
	}
	for (auto const & [schematic, count] : schematics)
		WARNING(count > 1, ("%s: duplicate schematic %s", name, schematic.getString()));
}
