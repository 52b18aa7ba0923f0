#ifndef INCLUDED_DungeonCategoryTable_H
#define INCLUDED_DungeonCategoryTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <string>
#include <vector>

// The campaign categories of dungeons, reduced to what the session's managers and the game's
// prerequisites and actions read of them. Until the table is read from its file it holds what
// its setter gave (empty at first); tests fill it.
class DungeonCategoryTable
{
public:
	struct Category
	{
		CrcString name;
		// "Access ItemTemplate": empty when the category needs no unlock.
		std::string accessItemTemplate;
		// "Access AccountFlag": the account flag whose holder may enter; empty for none.
		CrcString accessAccountFlag;
		// "Recommended Level Minimum".
		int32 recommendedLevelMinimum = 1;
	};

	// In table order.
	static std::vector<Category> const & getCategories();
	// Null when no category has that name.
	static Category const * getCategory(CrcString const & name);
	// The name of the first category whose name has that CRC; empty when none has.
	static CrcString getCategoryName(uint32 categoryCrc);
	// Null when no category has that name, with the warning "'%s' specifies unknown dungeon
	// category: '%s'" (owner, name) while the table holds categories: data validated before
	// the table exists is not reported.
	static Category const * findCategory(CrcString const & name, CrcString const & owner);
	// The category's recommended minimum level less the shared configuration's level
	// requirement allowance, held within the 32-bit range.
	static int32 getCampaignLevelRequirement(Category const & category);
	static void setCategories(std::vector<Category> const & categories);
};

#endif
