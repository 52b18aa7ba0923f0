/*
 * Loads the dungeon categories through a step added to the ProjectInitializeChain and serves them
 * from one file-ordered vector, which every look-up scans. readCategory fills one category from
 * its "DATA" chunk and skips the fields its version lacks, so those keep their defaults. load
 * reads the whole file into a fresh vector and swaps it in only at the end. It then fires the
 * file-changed event on the table's context when install has created one; remove drops the context
 * and the categories.
 */
#include "shared/dungeon/DungeonCategoryTable.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace DungeonCategoryTableNamespace
{
	Tag const cms_categoryVersion0009 = makeTag("0009");
	Tag const cms_categoryVersion0010 = makeTag("0010");
	Tag const cms_categoryVersion0011 = makeTag("0011");

	std::vector<DungeonCategoryTable::Category> ms_dungeonCategories;
	std::unique_ptr<LocalEventContext> ms_categoryEventContext;

	// "0010" added Hide If Completed, "0011" the Map Ui Page.
	void readCategory(DataFileReadInterface & reader, Tag const version, DungeonCategoryTable::Category & category)
	{
		// Fields are read strictly in file order, so an optional field must be skipped exactly
		// where the file lacks it: a "0009" category keeps hideIfCompleted false, and a "0009" or
		// "0010" one keeps the header's default map UI page.
		reader.enterChunk(makeTag("DATA"));
		reader.readString(category.name);
		category.visible = reader.readBool();
		if (version != cms_categoryVersion0009)
			category.hideIfCompleted = reader.readBool();
		reader.readString(category.displayName);
		reader.readString(category.icon);
		reader.readString(category.accessAccountFlag);
		reader.readString(category.accessItemTemplate);
		reader.readString(category.followupAccessItemTemplate);
		reader.readString(category.purchaseCampaignUiPage);
		reader.readString(category.mapTitle);
		reader.readString(category.mapDescription);
		if (version == cms_categoryVersion0011)
			reader.readString(category.mapUiPage);
		reader.readString(category.mapTowneDungeonTemplate);
		category.recommendedLevelMinimum = reader.readInt32();
		category.recommendedLevelMaximum = reader.readInt32();
		reader.exitChunk();
	}
}

using namespace DungeonCategoryTableNamespace;

char const * const DungeonCategoryTable::cms_fileName = "system/dungeoncategory_table.xml";

void DungeonCategoryTable::install()
{
	ProjectInitializeChain::add(load, "DungeonCategoryTable");
	ExitChain::add(remove, "DungeonCategoryTable");
	ms_categoryEventContext = std::make_unique<LocalEventContext>();
}

void DungeonCategoryTable::remove()
{
	ms_categoryEventContext.reset();
	ms_dungeonCategories.clear();
}

void DungeonCategoryTable::load()
{
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	// Read whole before replacing: a file that fails part-way leaves the previous categories.
	std::vector<Category> categories;
	reader->enterForm(makeTag("DCAT"));
	Tag const version = reader->getCurrentTag();
	if (version == cms_categoryVersion0009 || version == cms_categoryVersion0010 || version == cms_categoryVersion0011)
	{
		reader->enterForm(version);
		while (!reader->isAtEndOfForm())
			readCategory(*reader, version, categories.emplace_back());
		reader->exitForm();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
	// Moving the new vector in destroys the old categories, so references from getCategories or
	// getCategory held across a reload no longer refer to live data.
	ms_dungeonCategories = std::move(categories);

	// The event fires only between install and remove, while the context exists.
	if (ms_categoryEventContext)
		FileResource::getChangedEvent().fire(*ms_categoryEventContext);
}

std::vector<DungeonCategoryTable::Category> const & DungeonCategoryTable::getCategories()
{
	return ms_dungeonCategories;
}

DungeonCategoryTable::Category const & DungeonCategoryTable::getCategory(CrcString const & name)
{
	// Returned for an unknown name: its fields are the struct defaults, so its name is empty and
	// its minimum entry level works from a recommended minimum of 1.
	static Category const s_default;
	for (Category const & category : ms_dungeonCategories)
		if (category.name == name)
			return category;
	return s_default;
}

std::vector<CrcString> DungeonCategoryTable::getCategoryChoices()
{
	// The vector starts with one empty name so the editor can choose no category; two categories
	// give three choices.
	std::vector<CrcString> choices(1);
	for (Category const & category : ms_dungeonCategories)
		choices.push_back(category.name);
	return choices;
}

void DungeonCategoryTable::findCategory(CrcString const & name, CrcString const & referrer)
{
	bool const found = std::any_of(ms_dungeonCategories.begin(), ms_dungeonCategories.end(), [&name](Category const & category) { return category.name == name; });
	WARNING(!found, ("'%s' specifies unknown dungeon category: '%s'", referrer.getString(), name.getString()));
}

int32 DungeonCategoryTable::Category::getMinimumEntryLevel() const
{
	// Both values come from data files: the difference is taken wide and held in range.
	int64 const level = static_cast<int64>(recommendedLevelMinimum) - SharedGameConfig::getLevelRequirementAllowance();
	// Example: a recommended minimum of 1 with an allowance of 3 gives -2. Only results beyond the
	// 32-bit range are clamped to its ends.
	return static_cast<int32>(std::clamp<int64>(level, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
}

LocalEventContext * DungeonCategoryTable::getLocalEventContext()
{
	return ms_categoryEventContext.get();
}
