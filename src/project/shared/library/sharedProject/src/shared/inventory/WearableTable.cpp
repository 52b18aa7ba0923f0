/*
 * Loads the wearable spreadsheet into static tables and answers lookups from them. load empties
 * every table, reads the header row into ms_wearerGroups, one set of wearer CRCs per column from 4
 * on, and turns each later row into a Row whose pointers refer to single copies kept in the name
 * sets. After loading it fires the changed event if the table is installed. A lookup finds a Row
 * by wearable name, then finds the group index that holds the wearer's CRC. That index matches the
 * Row's objectTemplates, because both are filled over the same columns in the same order.
 */
#include "shared/inventory/WearableTable.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/inventory/SlotOcclusionPropertyTemplate.h"
#include "shared/validation/WearableImageAtlasValidator.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataTable.h"
#include "shared/event/EventContext.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace WearableTableNamespace
{
	// The names are held once in the sets below; rows point at them.
	struct Row
	{
		// These point into ms_hardpointNames and ms_modifierNames. A std::set element never moves
		// when other elements are inserted, so the pointers stay valid until clearWearables.
		CrcString const * hardpoint = nullptr;
		CrcString const * modifier = nullptr;
		// One per wearer group, in group order (more when the wearable has several rows).
		std::vector<CrcString const *> objectTemplates;
	};

	// Columns 0 to 3 hold the name, hardpoint, modifier and default object template, so wearer
	// groups start at column 4.
	int32 const cms_firstGroupColumn = 4;
	std::string const cms_vanityPrefix = "property/occlusion/vanity_";

	// Entry i is the group read from column cms_firstGroupColumn + i, holding the CRCs of that
	// group's wearer object templates.
	std::vector<std::set<uint32>> ms_wearerGroups;
	std::map<CrcString, Row> ms_wearableRows;
	std::set<CrcString> ms_hardpointNames;
	std::set<CrcString> ms_modifierNames;
	std::set<CrcString> ms_wearableObjectTemplateNames;
	std::unique_ptr<LocalEventContext> ms_wearableEventContext;

	// Rows are cleared together with the sets, because their pointers refer into those sets.
	void clearWearables()
	{
		ms_wearableRows.clear();
		ms_wearerGroups.clear();
		ms_hardpointNames.clear();
		ms_modifierNames.clear();
		ms_wearableObjectTemplateNames.clear();
	}

	// For a name already present, emplace keeps the existing element and returns it. Every row
	// that shares a name therefore points at the same CrcString.
	CrcString const & storeName(std::set<CrcString> & names, std::string const & text)
	{
		return *names.emplace(text).first;
	}

	Row const * findRow(CrcString const & wearableName)
	{
		std::map<CrcString, Row>::const_iterator const found = ms_wearableRows.find(wearableName);
		return found != ms_wearableRows.end() ? &found->second : nullptr;
	}

	char const * describeVanity(bool const vanity)
	{
		return vanity ? "vanity" : "non-vanity";
	}

	// Reads only row 0. A cell "a.iff|b.iff" gives one group holding the CRCs of both names. Every
	// column adds a group through emplace_back, so group indices stay equal to column offsets.
	void readWearerGroups(DataTable const & table)
	{
		for (int32 column = cms_firstGroupColumn; column < table.getNumberOfColumns(); ++column)
		{
			std::vector<std::string> wearers;
			StringUtilities::split(table.getString(0, column), "|", wearers);
			std::set<uint32> & group = ms_wearerGroups.emplace_back();
			for (std::string const & wearer : wearers)
				group.insert(CrcString(wearer).getCrc());
		}
	}

	// operator[] creates the Row the first time a name is seen. For a repeated name it overwrites
	// hardpoint and modifier, and appends further object templates after the earlier row's.
	void readWearable(DataTable const & table, int32 const rowIndex)
	{
		CrcString const & hardpoint = storeName(ms_hardpointNames, table.getString(rowIndex, 1));
		CrcString const & modifier = storeName(ms_modifierNames, table.getString(rowIndex, 2));
		CrcString const & defaultObjectTemplate = storeName(ms_wearableObjectTemplateNames, table.getString(rowIndex, 3));
		Row & row = ms_wearableRows[CrcString(table.getString(rowIndex, 0))];
		row.hardpoint = &hardpoint;
		row.modifier = &modifier;
		for (int32 column = cms_firstGroupColumn; column < table.getNumberOfColumns(); ++column)
		{
			std::string const & cell = table.getString(rowIndex, column);
			// An empty cell falls back to the default, so each per-group entry points at a stored
			// name.
			row.objectTemplates.push_back(cell.empty() ? &defaultObjectTemplate : &storeName(ms_wearableObjectTemplateNames, cell));
		}
	}
}

using namespace WearableTableNamespace;

char const * const WearableTable::cms_fileName = "system/wearable_table.tab";

void WearableTable::install()
{
	ProjectInitializeChain::add(load, "WearableTable");
	ExitChain::add(remove, "WearableTable");
	ms_wearableEventContext = std::make_unique<LocalEventContext>();
}

void WearableTable::remove()
{
	ms_wearableEventContext.reset();
	clearWearables();
}

// Clearing first makes a reload replace the tables rather than add to them.
void WearableTable::load()
{
	clearWearables();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	// A table of its own, not the data table list's, so that every load reads the file.
	std::shared_ptr<DataTable const> const table = std::make_shared<DataTable>(name);
	readWearerGroups(*table);
	// Starts at 1 because row 0 is the header of wearer groups.
	for (int32 row = 1; row < table->getNumberOfRows(); ++row)
		readWearable(*table, row);

	// The context exists only between install and remove, so a load outside that span raises no
	// event.
	if (ms_wearableEventContext)
		FileResource::getChangedEvent().fire(*ms_wearableEventContext);
}

WearableTable::Attachment WearableTable::getWearableAttachment(CrcString const & wearerObjectTemplateName, CrcString const & wearableName)
{
	Row const * const row = findRow(wearableName);
	if (row)
	{
		uint32 const wearerCrc = wearerObjectTemplateName.getCrc();
		// Groups are tried in column order and the first match wins. A wearer listed in groups 1
		// and 3 gets row->objectTemplates[1].
		for (size_t group = 0; group < ms_wearerGroups.size(); ++group)
			if (ms_wearerGroups[group].count(wearerCrc) != 0)
				return Attachment(*row->hardpoint, *row->objectTemplates[group]);
	}
	return Attachment(CrcString::empty, CrcString::empty);
}

CrcString const & WearableTable::getAnimationStateModifier(CrcString const & wearableName)
{
	Row const * const row = findRow(wearableName);
	return row ? *row->modifier : CrcString::empty;
}

std::vector<CrcString> WearableTable::getWearableNames()
{
	std::vector<CrcString> names;
	// The extra slot is for the leading empty name.
	names.reserve(ms_wearableRows.size() + 1);
	names.emplace_back();
	for (auto const & entry : ms_wearableRows)
		names.push_back(entry.first);
	// Sorting from begin() + 1 keeps the empty name first, whatever the text order.
	std::sort(names.begin() + 1, names.end(), CrcStringTextLess());
	return names;
}

bool WearableTable::isWearableObjectTemplate(CrcString const & objectTemplateName)
{
	return ms_wearableObjectTemplateNames.count(objectTemplateName) != 0;
}

void WearableTable::validateWearableName(CrcString const & wearableName, CrcString const & owner)
{
	WARNING(!findRow(wearableName), ("[%s] references bad wearableName [%s]", owner.getString(), wearableName.getString()));
}

void WearableTable::validateVanity(CrcString const & wearableName, CrcString const & itemTemplateName, bool const vanitySlot)
{
	Row const * const row = findRow(wearableName);
	if (!row)
		return;
	for (size_t group = 0; group < ms_wearerGroups.size(); ++group)
	{
		CrcString const & objectTemplateName = *row->objectTemplates[group];
		// An empty template name has nothing to fetch or check.
		if (objectTemplateName.isEmpty())
			continue;
		WearableImageAtlasValidator::begin();
		std::shared_ptr<ObjectTemplate const> const objectTemplate = ObjectTemplateList::fetch(objectTemplateName);
		WearableImageAtlasValidator::end(objectTemplateName);

		std::shared_ptr<PropertyTemplate const> const occlusion = objectTemplate ? objectTemplate->getPropertyTemplate(SlotOcclusionPropertyTemplate::cms_tag) : nullptr;
		if (!occlusion)
			continue;
		// The vanity kind comes from the occlusion template's name prefix, so
		// "property/occlusion/vanity_hat.occ" counts as vanity.
		bool const vanityTemplate = occlusion->getName().getStdString().starts_with(cms_vanityPrefix);
		WARNING(vanityTemplate != vanitySlot, ("%s slot item [%s] references wearable [%s] with %s wearable obt [%s]", describeVanity(vanitySlot),
			itemTemplateName.getString(), wearableName.getString(), describeVanity(vanityTemplate), objectTemplate->getName().getString()));
	}
}

LocalEventContext * WearableTable::getLocalEventContext()
{
	return ms_wearableEventContext.get();
}
