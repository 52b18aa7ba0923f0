/*
 * Loads the class table into a vector kept in file order and answers lookups with a linear scan
 * for the first row whose name CRC matches. load reads into a local vector, moves it in, and then
 * fires the file-resource changed event on the table's context; remove clears the rows and drops
 * the context. Because the scan stops at the first match, a class listed twice takes the hidden
 * mark of its earlier row.
 */
#include "shared/player/ClassTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <memory>

namespace ClassTableNamespace
{

	Tag const cms_classVersion0000 = makeTag("0000");
	Tag const cms_classVersion0001 = makeTag("0001");

	std::vector<ClassTable::Row> ms_classRows;
	std::unique_ptr<LocalEventContext> ms_classEventContext;

	// Linear in the row count. The rows are never sorted, which keeps file order for getClassNames
	// and getRows.
	ClassTable::Row const * findClassRow(uint32 const crc)
	{
		for (ClassTable::Row const & row : ms_classRows)
			if (row.name.getCrc() == crc)
				return &row;
		return nullptr;
	}

	// Version "0001" added the hidden mark after each name.
	void readClassRows(DataFileReadInterface & reader, Tag const version, std::vector<ClassTable::Row> & rows)
	{
		reader.enterChunk(version);
		while (!reader.isAtEndOfChunk())
		{
			ClassTable::Row & row = rows.emplace_back();
			reader.readString(row.name);
			// Rows from version 0000 keep hidden false, so every class in such a file is shown.
			if (version == cms_classVersion0001)
				row.hidden = reader.readBool();
		}
		reader.exitChunk();
	}
}

using namespace ClassTableNamespace;

char const * const ClassTable::cms_fileName = "system/class_table.xml";
char const * const ClassTable::cms_classesLabel = "Classes";
char const * const ClassTable::cms_classLabel = "Class";
char const * const ClassTable::cms_hiddenLabel = "Hidden";

void ClassTable::install()
{
	ProjectInitializeChain::add(load, "ClassTable");
	ExitChain::add(remove, "ClassTable");
	ms_classEventContext = std::make_unique<LocalEventContext>();
}

void ClassTable::remove()
{
	ms_classEventContext.reset();
	ms_classRows.clear();
}

void ClassTable::load()
{
	// Cleared first, so lookups made during the read find no class.
	ms_classRows.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	std::vector<ClassTable::Row> rows;
	reader->enterForm(makeTag("CLAS"));
	Tag const version = reader->getCurrentTag();
	if (version == cms_classVersion0000 || version == cms_classVersion0001)
		readClassRows(*reader, version, rows);
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
	ms_classRows = std::move(rows);

	// Fires only once install has created the context; a load before install sends no event.
	if (ms_classEventContext)
		FileResource::getChangedEvent().fire(*ms_classEventContext);
}

std::vector<CrcString> ClassTable::getClassNames(bool const includeHidden)
{
	std::vector<CrcString> names;
	// Hidden rows are dropped unless includeHidden is true, and the order stays the file order.
	for (ClassTable::Row const & row : ms_classRows)
		if (includeHidden || !row.hidden)
			names.push_back(row.name);
	return names;
}

CrcString const & ClassTable::findClass(uint32 const crc)
{
	ClassTable::Row const * const row = findClassRow(crc);
	// The reference points into ms_classRows, so it is valid only until the next load or remove
	// replaces or clears the rows.
	return row ? row->name : CrcString::empty;
}

void ClassTable::verifyClass(CrcString const & className, CrcString const & owner)
{
	// Only the CRC is compared, so a different name with the same CRC passes without a warning.
	WARNING(!findClassRow(className.getCrc()), ("'%s' specifies unknown class '%s'", owner.getString(), className.getString()));
}

bool ClassTable::isHidden(CrcString const & className)
{
	ClassTable::Row const * const row = findClassRow(className.getCrc());
	// A name that no row has gives true, the same answer as a row marked hidden.
	return !row || row->hidden;
}

std::vector<ClassTable::Row> const & ClassTable::getRows()
{
	return ms_classRows;
}

LocalEventContext * ClassTable::getLocalEventContext()
{
	return ms_classEventContext.get();
}
