/*
 * Holds the usable condition categories in a map from label CRC to duration and description, which
 * load fills from the table file. install puts load on the initialize chain and remove on the exit
 * chain, and creates the event context on which load fires a changed event after each read.
 * getDuration, getDescription and validateLabel look labels up through findCategory; lookups
 * before any load find nothing.
 */
#include "shared/usable/UsableConditionCategoryTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <map>
#include <memory>

namespace UsableConditionCategoryTableNamespace
{
	Tag const cms_categoryVersion0000 = makeTag("0000");

	struct Category
	{
		float duration = 0.0f;
		std::string description;
	};

	typedef std::map<uint32, Category> Categories;

	// Keyed by label CRC; empty before the first load and after remove.
	Categories ms_categories;
	std::unique_ptr<LocalEventContext> ms_categoryEventContext;

	// Null for a CRC with no category. The pointer stays valid until the next load or remove
	// replaces the map.
	Category const * findCategory(uint32 const labelCrc)
	{
		Categories::const_iterator const found = ms_categories.find(labelCrc);
		return found != ms_categories.end() ? &found->second : nullptr;
	}
}

using namespace UsableConditionCategoryTableNamespace;

char const * const UsableConditionCategoryTable::cms_fileName = "system/usable_condition_category_table.xml";
char const * const UsableConditionCategoryTable::cms_categoriesLabel = "usable condition categories";
char const * const UsableConditionCategoryTable::cms_categoryLabel = "category";
char const * const UsableConditionCategoryTable::cms_durationLabel = "duration";
char const * const UsableConditionCategoryTable::cms_descriptionLabel = "use action description";

void UsableConditionCategoryTable::install()
{
	// The chain's entry empties the categories and reads them again; the context, which
	// listeners hold, lives until the exit chain.
	ProjectInitializeChain::add(load, "UsableConditionCategoryTable");
	ExitChain::add(remove, "UsableConditionCategoryTable");
	ms_categoryEventContext = std::make_unique<LocalEventContext>();
}

void UsableConditionCategoryTable::remove()
{
	ms_categories.clear();
	// Dropping the context here is what makes getLocalEventContext return null after exit.
	ms_categoryEventContext.reset();
}

void UsableConditionCategoryTable::load()
{
	// Cleared before reading, so a read that fails partway leaves the table empty rather than
	// holding the old categories.
	ms_categories.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	// Categories are gathered in a local map and moved in only after both forms close.
	Categories categories;
	reader->enterForm(makeTag("UCCT"));
	// Only "0000" is read; any other tag is reported.
	if (reader->getCurrentTag() != cms_categoryVersion0000)
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->enterForm(cms_categoryVersion0000);
	// One DATA chunk per category, until the version form ends.
	while (!reader->isAtEndOfForm())
	{
		CrcString label;
		Category category;
		reader->enterChunk(makeTag("DATA"));
		reader->readString(label);
		category.duration = reader->readFloat();
		reader->readString(category.description);
		reader->exitChunk();
		// The first category of a label stays.
		categories.emplace(label.getCrc(), std::move(category));
	}
	reader->exitForm();
	reader->exitForm();
	ms_categories = std::move(categories);

	// The context exists only after install, so a load before it fires nothing; listeners holding
	// the context hear each later reload.
	if (ms_categoryEventContext)
		FileResource::getChangedEvent().fire(*ms_categoryEventContext);
}

float UsableConditionCategoryTable::getDuration(uint32 const labelCrc)
{
	Category const * const category = findCategory(labelCrc);
	return category ? category->duration : 0.0f;
}

std::string const & UsableConditionCategoryTable::getDescription(uint32 const labelCrc)
{
	// A static empty string, so the returned reference stays valid for an unknown label.
	static std::string const s_none;
	Category const * const category = findCategory(labelCrc);
	return category ? category->description : s_none;
}

void UsableConditionCategoryTable::validateLabel(CrcString const & ownerName, CrcString const & label)
{
	// Looked up by CRC only, so a different label with the same CRC passes.
	WARNING(!findCategory(label.getCrc()), ("'%s' specifies unknown usable condition category label: '%s'", ownerName.getString(), label.getString()));
}

LocalEventContext * UsableConditionCategoryTable::getLocalEventContext()
{
	return ms_categoryEventContext.get();
}
