/*
 * Holds the colour table as one namespace-level vector of rows: load clears and refills it from
 * the data file, remove clears it at exit, and findColor and verifyColor scan it in file order.
 * Because load clears first, running the initialize chain again replaces the rows rather than
 * appending to them.
 */
#include "shared/appearance/ColorTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/resource/ResourceList.h"

#include <memory>

namespace ColorTableNamespace
{
	Tag const cms_colorTableFormTag = makeTag("COLT");
	Tag const cms_colorTableVersion0000 = makeTag("0000");
	Tag const cms_colorTableDataTag = makeTag("DATA");

	std::vector<ColorTable::Entry> ms_colorTableRows;

	void loadColorTable_0000(DataFileReadInterface & reader)
	{
		reader.enterForm(cms_colorTableVersion0000);
		while (!reader.isAtEndOfForm())
		{
			// The row is added before its chunk is read, so each "DATA" chunk yields one row in
			// file order.
			ColorTable::Entry & entry = ms_colorTableRows.emplace_back();
			reader.enterChunk(cms_colorTableDataTag);
			reader.readString(entry.name);
			// The word is taken as packed ARGB, so 0xff0000ff reads as opaque blue.
			entry.color = PackedArgb(reader.readUint32());
			reader.exitChunk();
		}
		reader.exitForm();
	}
}

using namespace ColorTableNamespace;

char const * const ColorTable::cms_fileName = "system/color_table.xml";

void ColorTable::install()
{
	InitializeChain::add(load, "ColorTable");
	ExitChain::add(remove, "ColorTable");
}

void ColorTable::remove()
{
	ms_colorTableRows.clear();
}

void ColorTable::load()
{
	ms_colorTableRows.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	reader->enterForm(cms_colorTableFormTag);
	// Only "0000" is understood; any other tag is reported before the loader tries to enter it.
	if (reader->getCurrentTag() != cms_colorTableVersion0000)
		DataFileUtilities::reportUnknownVersionTag(*reader);
	loadColorTable_0000(*reader);
	reader->exitForm();
}

std::vector<ColorTable::Entry> const & ColorTable::getColors()
{
	return ms_colorTableRows;
}

ColorTable::Entry const & ColorTable::findColor(CrcString const & name)
{
	// The same static empty row answers every unknown name, so the returned reference stays valid
	// after the call.
	static Entry const none;
	for (Entry const & entry : ms_colorTableRows)
		if (entry.name == name)
			return entry;
	return none;
}

void ColorTable::verifyColor(CrcString const & name, CrcString const & referencedBy)
{
	// Same linear, first-match scan as findColor; it only warns and never changes the table.
	for (Entry const & entry : ms_colorTableRows)
		if (entry.name == name)
			return;
	WARNING(true, ("%s references unknown color '%s'", referencedBy.getString(), name.getString()));
}
