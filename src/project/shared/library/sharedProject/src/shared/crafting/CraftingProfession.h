#ifndef INCLUDED_CraftingProfession_H
#define INCLUDED_CraftingProfession_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/resource/FileResource.h"

#include <memory>
#include <vector>

// A crafting profession's recipes: a data table (".crf") whose heading line is skipped, then
// one recipe per line by position: schematic, product, cost type ("platinum", "gold" or
// "free", exactly; anything else none), cost, and components (one pair of surrounding quotes
// dropped, split at every ","; no spaces trimmed). Fetched through CraftingProfessionList.
class CraftingProfession : public FileResource
{
public:
	enum CostType
	{
		CT_none,
		CT_platinum,
		CT_gold,
		CT_free
	};

	struct Recipe
	{
		CrcString schematic;
		CrcString product;
		std::vector<CrcString> components;
		int32 costType = CT_none;
		int32 cost = 0;
	};

	// Reads the table of that name; without one the profession has no recipe.
	explicit CraftingProfession(CrcString const & fileName);
	~CraftingProfession() override;

	// Warns about missing item files and about schematics named by several recipes.
	void validate() const override;

	std::vector<std::shared_ptr<Recipe>> const & getRecipes() const;

private:
	std::vector<std::shared_ptr<Recipe>> m_recipes;
};

#endif
