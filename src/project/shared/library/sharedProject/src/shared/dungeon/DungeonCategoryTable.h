#ifndef INCLUDED_DungeonCategoryTable_H
#define INCLUDED_DungeonCategoryTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <vector>

class LocalEventContext;

// The dungeon categories (the player's campaigns) of "system/dungeoncategory_table.xml": form
// "DCAT", version form "0009", "0010" or "0011", one chunk "DATA" per category. A missing file
// or an unknown version is fatal; a file that fails part-way leaves the previous categories.
class DungeonCategoryTable
{
public:
	struct Category
	{
		// "Category": the key of every look-up.
		CrcString name;
		bool visible = true;
		// Not in "0009" files.
		bool hideIfCompleted = false;
		// "Name": the name shown for the category.
		CrcString displayName;
		CrcString icon;
		// The account flag whose holder may enter; empty for none.
		CrcString accessAccountFlag;
		// The item that sells access; empty when the category needs no unlock.
		CrcString accessItemTemplate;
		CrcString followupAccessItemTemplate;
		CrcString purchaseCampaignUiPage;
		CrcString mapTitle;
		CrcString mapDescription;
		// Not in "0009" and "0010" files.
		CrcString mapUiPage = CrcString("ui/lobby/host.uip");
		CrcString mapTowneDungeonTemplate;
		int32 recommendedLevelMinimum = 1;
		int32 recommendedLevelMaximum = 1;

		// The recommended minimum less the shared configuration's level requirement
		// allowance, held within the 32-bit range.
		int32 getMinimumEntryLevel() const;
	};

	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "DungeonCategoryTable", and the table's event context.
	static void install();

	// In file order.
	static std::vector<Category> const & getCategories();
	// The first category of that name; the default category (empty name) when none has it.
	static Category const & getCategory(CrcString const & name);
	// The editor's selection of a category: an empty name, then every name in table order.
	static std::vector<CrcString> getCategoryChoices();
	// Validation of a data file that names a category: warns "'%s' specifies unknown dungeon
	// category: '%s'" (referrer, name) when no category has the name.
	static void findCategory(CrcString const & name, CrcString const & referrer);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
