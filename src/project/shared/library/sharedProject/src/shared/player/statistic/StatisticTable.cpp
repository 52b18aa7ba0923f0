/*
 * Holds the twelve statistic entries in a fixed array in index order, with built-in names, display
 * names and percentage marks, and lets a data file replace the display names and the base prefix.
 * install queues load on the project initialize chain and remove on the exit chain, and creates
 * the event context on which load fires a change event once the new texts are in place. Lookups go
 * by index, by exact name or by the longest name at the start of a text. All of them read the same
 * namespace-level entries, so a load changes what every later call returns.
 */
#include "shared/player/statistic/StatisticTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <array>
#include <memory>

namespace StatisticTableNamespace
{
	typedef std::array<StatisticTable::Entry, StatisticTable::cms_numberOfStatistics> StatisticEntries;

	Tag const cms_statisticTableTag = makeTag("STAT");
	Tag const cms_statisticTableVersion0000 = makeTag("0000");
	Tag const cms_statisticTableVersion0001 = makeTag("0001");
	char const * const cms_defaultBasePrefix = "Base ";

	StatisticEntries makeDefaultEntries()
	{
		return {{
			{"strength", "Str", false},
			{"dexterity", "Dex", false},
			{"intelligence", "Int", false},
			{"dodgeChance", "Dodge", true},
			{"hitChance", "Hit", true},
			{"criticalHitChance", "Crit", true},
			{"health", "Health", false},
			{"healthRegeneration", "H/s", false},
			{"mana", "Mana", false},
			{"manaRegeneration", "M/s", false},
			{"damage", "Damage", false},
			{"armor", "Armor", false},
		}};
	}

	StatisticEntries ms_statisticEntries = makeDefaultEntries();
	std::string ms_basePrefix = cms_defaultBasePrefix;
	std::unique_ptr<LocalEventContext> ms_statisticEventContext;

	// Pairs of statistic name and display name until the chunk ends.
	void readDisplayNames(DataFileReadInterface & reader, StatisticEntries & entries)
	{
		std::string name;
		std::string displayName;
		while (!reader.isAtEndOfChunk())
		{
			reader.readString(name);
			reader.readString(displayName);
			// Each name goes through getStatisticIndex, so an unknown name is reported as fatal
			// with the file's name, and a name given twice keeps its last display name. Only
			// displayName is written here, so the names and percentage marks stay built in.
			entries[static_cast<size_t>(StatisticTable::getStatisticIndex(name, reader.getFileName()))].displayName = displayName;
		}
	}
}

using namespace StatisticTableNamespace;

char const * const StatisticTable::cms_fileName = "system/statistic_table.xml";

void StatisticTable::install()
{
	ProjectInitializeChain::add(load, "StatisticTable");
	ExitChain::add(remove, "StatisticTable");
	ms_statisticEventContext = std::make_unique<LocalEventContext>();
}

void StatisticTable::remove()
{
	// Resetting the context first makes getLocalEventContext return null, and a load after this
	// point fires no change event.
	ms_statisticEventContext.reset();
	// A later install starts from the built-in texts, as the program does.
	ms_statisticEntries = makeDefaultEntries();
	ms_basePrefix = cms_defaultBasePrefix;
}

void StatisticTable::load()
{
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);

	// Read over copies, so that a file that breaks off leaves the table as it was.
	StatisticEntries entries = ms_statisticEntries;
	std::string basePrefix = ms_basePrefix;
	reader->enterForm(cms_statisticTableTag);
	Tag const version = reader->getCurrentTag();
	if (version != cms_statisticTableVersion0000 && version != cms_statisticTableVersion0001)
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->enterChunk(version);
	if (version == cms_statisticTableVersion0001)
		reader->readString(basePrefix);
	// Version 0001 carries the base prefix before the pairs; version 0000 has only pairs, so the
	// prefix keeps its current text.
	readDisplayNames(*reader, entries);
	reader->exitChunk();
	reader->exitForm();
	ms_statisticEntries = std::move(entries);
	ms_basePrefix = std::move(basePrefix);

	// Fired only while installed, and only after both values are committed, so listeners read the
	// new texts.
	if (ms_statisticEventContext)
		FileResource::getChangedEvent().fire(*ms_statisticEventContext);
}

StatisticTable::Entry const & StatisticTable::getEntry(int const index)
{
	// Checked before indexing, because std::array's operator[] does no bounds check of its own.
	FATAL(index < 0 || index >= cms_numberOfStatistics, ("StatisticTable: statistic %d out of range [0..%d)", index, cms_numberOfStatistics));
	return ms_statisticEntries[static_cast<size_t>(index)];
}

std::string const & StatisticTable::getName(int const index)
{
	return getEntry(index).name;
}

std::string const & StatisticTable::getDisplayName(int const index)
{
	return getEntry(index).displayName;
}

bool StatisticTable::isPercentage(int const index)
{
	return getEntry(index).percentage;
}

std::string const & StatisticTable::getBaseDisplayNamePrefix()
{
	return ms_basePrefix;
}

int StatisticTable::getStatisticIndex(std::string const & name, CrcString const & fileName)
{
	for (int index = 0; index < cms_numberOfStatistics; ++index)
		if (ms_statisticEntries[static_cast<size_t>(index)].name == name)
			return index;
	FATAL(true, ("%s: unknown statistic %s", fileName.getString(), name.c_str()));
	return 0;
}

int StatisticTable::findStatisticAtStart(std::string_view const text, size_t & length)
{
	int found = -1;
	length = 0;
	for (int index = 0; index < cms_numberOfStatistics; ++index)
	{
		std::string const & name = ms_statisticEntries[static_cast<size_t>(index)].name;
		// A later, longer match replaces an earlier one. Example: for "healthRegeneration+2",
		// "health" (index 6) matches with length 6, then "healthRegeneration" (index 7) matches
		// with length 18, so the result is 7 with length 18. With no match, found stays -1 and
		// length stays 0.
		if (name.size() > length && text.compare(0, name.size(), name) == 0)
		{
			found = index;
			length = name.size();
		}
	}
	return found;
}

LocalEventContext * StatisticTable::getLocalEventContext()
{
	return ms_statisticEventContext.get();
}
