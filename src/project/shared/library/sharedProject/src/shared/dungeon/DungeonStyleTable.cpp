/*
 * Loads the dungeon styles through a step added to the ProjectInitializeChain and keeps them in
 * two places: a name-keyed map of shared, read-only styles and a separate list of names for
 * editing forms. readStyle turns one "STYL" form into a Style. load gathers every form into fresh
 * containers, swaps them in only after the whole file is read, and fires the file-changed event
 * when install's context exists. remove drops the context and both containers.
 */
#include "shared/dungeon/DungeonStyleTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <map>

namespace DungeonStyleTableNamespace
{
	Tag const cms_styleVersion0001 = makeTag("0001");
	Tag const cms_pieceTags[5] = {makeTag("PT1 "), makeTag("PT2A"), makeTag("PT2B"), makeTag("PT3 "), makeTag("PT4 ")};

	typedef std::map<CrcString, std::shared_ptr<DungeonStyleTable::Style const>> Styles;

	std::vector<CrcString> ms_styleNames;
	Styles ms_styles;
	std::unique_ptr<LocalEventContext> ms_styleEventContext;

	std::shared_ptr<DungeonStyleTable::Style const> readStyle(DataFileReadInterface & reader)
	{
		std::shared_ptr<DungeonStyleTable::Style> const style = std::make_shared<DungeonStyleTable::Style>();
		reader.enterChunk(makeTag("DATA"));
		reader.readString(style->name);
		style->gridSize = reader.readFloat();
		reader.exitChunk();
		// The five piece chunks must follow the order of cms_pieceTags, and each holds strings up
		// to its end, so an empty chunk gives a piece type with no templates.
		for (int type = 0; type < 5; ++type)
		{
			reader.enterChunk(cms_pieceTags[type]);
			while (!reader.isAtEndOfChunk())
				reader.readString(style->pieces[type].emplace_back());
			reader.exitChunk();
		}
		return style;
	}
}

using namespace DungeonStyleTableNamespace;

char const * const DungeonStyleTable::cms_fileName = "system/dungeonstyle_table.xml";

void DungeonStyleTable::install()
{
	ProjectInitializeChain::add(load, "DungeonStyleTable");
	ExitChain::add(remove, "DungeonStyleTable");
	ms_styleEventContext = std::make_unique<LocalEventContext>();
}

void DungeonStyleTable::remove()
{
	ms_styleEventContext.reset();
	ms_styles.clear();
	ms_styleNames.clear();
}

void DungeonStyleTable::load()
{
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	// Read whole before replacing: a file that fails part-way leaves the previous styles.
	std::vector<CrcString> names;
	Styles styles;
	reader->enterForm(makeTag("DGST"));
	if (reader->getCurrentTag() == cms_styleVersion0001)
	{
		reader->enterForm(cms_styleVersion0001);
		// The loop stops when enterForm finds no further "STYL" form.
		while (reader->enterForm(makeTag("STYL"), true))
		{
			std::shared_ptr<Style const> const style = readStyle(*reader);
			names.push_back(style->name);
			// A repeated name overwrites the map entry, so findStyle returns the last style of
			// that name while the name list keeps every copy.
			styles[style->name] = style;
			reader->exitForm();
		}
		reader->exitForm();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
	// Sorting from the second name keeps the first style read in front, and the empty check keeps
	// begin() + 1 in range. Example: "stone", "brick", "ash" become "stone", "ash", "brick".
	if (!names.empty())
		std::sort(names.begin() + 1, names.end(), CrcStringTextLess());
	ms_styleNames = std::move(names);
	ms_styles = std::move(styles);

	if (ms_styleEventContext)
		FileResource::getChangedEvent().fire(*ms_styleEventContext);
}

std::vector<CrcString> const & DungeonStyleTable::getStyleNames()
{
	return ms_styleNames;
}

std::shared_ptr<DungeonStyleTable::Style const> DungeonStyleTable::findStyle(CrcString const & name)
{
	Styles::const_iterator const found = ms_styles.find(name);
	// Callers share ownership, so a style they hold stays alive after a reload replaces the map.
	return found != ms_styles.end() ? found->second : std::shared_ptr<Style const>();
}

LocalEventContext * DungeonStyleTable::getLocalEventContext()
{
	return ms_styleEventContext.get();
}
