#ifndef INCLUDED_ManagerCollaborators_H
#define INCLUDED_ManagerCollaborators_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// What the session's managers need of the game's data tables, reduced to the look-ups they
// make. Until the tables are read from their files each holds what its setter gave (empty at
// first); tests fill them.

// The campaign categories of dungeons and the item template whose account flag unlocks each.
class DungeonCategoryTable
{
public:
	struct Category
	{
		CrcString name;
		// "Access ItemTemplate": empty when the category needs no unlock.
		std::string accessItemTemplate;
	};

	// Null when no category has that name.
	static Category const * getCategory(CrcString const & name);
	static void setCategories(std::vector<Category> const & categories);
};

// The campaign and rank each mission belongs to.
class DungeonCategoryMissionsTable
{
public:
	// An empty name and rank 0 for a mission the table does not list.
	static std::pair<CrcString, int> getCampaignAndRank(uint32 missionId);
	static void setMissions(std::map<uint32, std::pair<CrcString, int>> const & missions);
};

// The playable classes, in the order the server counts them, with what a new character of
// each starts with and the customisation options the creation windows offer.
class CharacterCreationTable
{
public:
	struct ItemTemplateEntry
	{
		CrcString name;
		bool equipped = false; // "Equipped"
	};

	// One option of a customisation category: the item templates that make it up.
	struct Subcategory
	{
		CrcString name;                  // "SubcategoryName"
		CrcString baseWearableOverride;  // "base wearable override"
		std::vector<CrcString> itemTemplates;
	};

	struct Category
	{
		CrcString name;
		std::vector<Subcategory> subcategories;
	};

	struct Entry
	{
		CrcString name;                     // "Class Name"
		CrcString objectTemplate;           // "ObjectTemplate"
		CrcString displayTemplate;          // "ui scene .obt"
		CrcString icon;                     // "Icon"
		std::vector<ItemTemplateEntry> itemTemplates;  // "ItemTemplates"
		std::vector<Category> customizationCategories; // "CustomizationCategories", in table order
		std::vector<std::string> description;          // "Character Description", by line

		// Null for a category the entry does not have.
		Category const * findCategory(CrcString const & categoryName) const;
	};

	static int getNumberOfEntries();
	// The index must be below the number of entries.
	static Entry const & getEntry(int index);
	// The entry of that object template, else an empty entry.
	static Entry const & findEntry(CrcString const & objectTemplateName);
	// The creation data comes with the table; until then there is nothing to preload.
	static void preloadCreationData(int index);
	static void setEntries(std::vector<Entry> const & entries);
	// An entry that has only its class name.
	static Entry makeEntry(CrcString const & className);
};

#endif
