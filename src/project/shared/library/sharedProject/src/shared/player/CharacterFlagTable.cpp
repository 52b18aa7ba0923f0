/*
 * Reads the character flag names from the data file into rows of name and persistence, in one of
 * two layouts chosen by the version tag. install registers load and remove on the call chains and
 * creates the event context that load fires after each read. In version "0000" the version tag is
 * itself a single name chunk, and persistence comes from each name. In version "0001" it is a form
 * holding a persistent chunk and then a non-persistent one, appended in that order. The name lists
 * handed out are ordered by CrcStringTextLess, not by file order.
 */
#include "shared/player/CharacterFlagTable.h"

#include "shared/core/NameTableReading.h"
#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <memory>

namespace CharacterFlagTableNamespace
{

	Tag const cms_characterFlagVersion0000 = makeTag("0000");
	Tag const cms_characterFlagVersion0001 = makeTag("0001");

	std::vector<CharacterFlagTable::Row> ms_characterFlagRows;
	std::unique_ptr<LocalEventContext> ms_characterFlagEventContext;

	// Each name becomes one row carrying the same persistence flag; repeated names are kept as
	// separate rows.
	void appendCharacterFlagRows(std::vector<CrcString> const & names, bool const persistent, std::vector<CharacterFlagTable::Row> & rows)
	{
		for (CrcString const & name : names)
			rows.push_back(CharacterFlagTable::Row{name, persistent});
	}

	// The first version told the kinds apart by the name alone (case-sensitive).
	void readCharacterFlagVersion0000(DataFileReadInterface & reader, std::vector<CharacterFlagTable::Row> & rows)
	{
		std::vector<CrcString> names;
		// In this layout the version tag names a chunk, not a form, so the names are read straight
		// from it.
		NameTableReading::readNameChunk(reader, cms_characterFlagVersion0000, names);
		// The marker may appear anywhere in the name, so "a_nopersist_b" is non-persistent as well
		// as "nopersist_b"; any name without it is persistent.
		for (CrcString const & name : names)
			rows.push_back(CharacterFlagTable::Row{name, name.getStdString().find("nopersist_") == std::string::npos});
	}

	void readCharacterFlagVersion0001(DataFileReadInterface & reader, std::vector<CharacterFlagTable::Row> & rows)
	{
		std::vector<CrcString> persistentNames;
		std::vector<CrcString> otherNames;
		// The two chunk reads must match the file's order: "PRST" first, then "NPST".
		reader.enterForm(cms_characterFlagVersion0001);
		NameTableReading::readNameChunk(reader, makeTag("PRST"), persistentNames);
		NameTableReading::readNameChunk(reader, makeTag("NPST"), otherNames);
		reader.exitForm();
		appendCharacterFlagRows(persistentNames, true, rows);
		appendCharacterFlagRows(otherNames, false, rows);
	}
}

using namespace CharacterFlagTableNamespace;

char const * const CharacterFlagTable::cms_fileName = "system/characterflag_table.xml";

void CharacterFlagTable::install()
{
	ProjectInitializeChain::add(load, "CharacterFlagTable");
	ExitChain::add(remove, "CharacterFlagTable");
	ms_characterFlagEventContext = std::make_unique<LocalEventContext>();
}

void CharacterFlagTable::remove()
{
	ms_characterFlagEventContext.reset();
	ms_characterFlagRows.clear();
}

void CharacterFlagTable::load()
{
	// The rows are cleared before the file is opened, built in a local vector, and moved in only
	// after the outer form is closed.
	ms_characterFlagRows.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	std::vector<CharacterFlagTable::Row> rows;
	reader->enterForm(makeTag("CFLG"));
	Tag const version = reader->getCurrentTag();
	if (version == cms_characterFlagVersion0000)
		readCharacterFlagVersion0000(*reader, rows);
	else if (version == cms_characterFlagVersion0001)
		readCharacterFlagVersion0001(*reader, rows);
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
	ms_characterFlagRows = std::move(rows);

	if (ms_characterFlagEventContext)
		FileResource::getChangedEvent().fire(*ms_characterFlagEventContext);
}

std::vector<CrcString> CharacterFlagTable::getFlagNames()
{
	std::vector<CrcString> names;
	names.reserve(ms_characterFlagRows.size());
	for (CharacterFlagTable::Row const & row : ms_characterFlagRows)
		names.push_back(row.name);
	// The sort uses CrcStringTextLess, so callers do not get the file order or the
	// persistent-first order of the rows.
	std::sort(names.begin(), names.end(), CrcStringTextLess());
	return names;
}

std::vector<CrcString> CharacterFlagTable::getFlagNamesWithNone()
{
	std::vector<CrcString> names = getFlagNames();
	// An empty name goes ahead of every flag, so index 0 of the list stands for no flag.
	names.insert(names.begin(), CrcString());
	return names;
}

void CharacterFlagTable::verifyFlag(CrcString const & owner, CrcString const & flag)
{
	// An empty flag means no flag and is never warned about.
	if (flag.isEmpty())
		return;
	// This is a linear scan comparing by CrcString equality, so a flag is known if any row of
	// either kind has it.
	bool const known = std::any_of(ms_characterFlagRows.begin(), ms_characterFlagRows.end(), [&flag](CharacterFlagTable::Row const & row) { return row.name == flag; });
	WARNING(!known, ("'%s' specifies unknown character flag '%s'", owner.getString(), flag.getString()));
}

std::vector<CharacterFlagTable::Row> const & CharacterFlagTable::getRows()
{
	return ms_characterFlagRows;
}

LocalEventContext * CharacterFlagTable::getLocalEventContext()
{
	return ms_characterFlagEventContext.get();
}
