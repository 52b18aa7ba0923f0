/*
 * Keeps the colour entries in one namespace-level vector, which read refills from a "UICT" form,
 * and a LocalEventContext that exists only between install and remove. Each read clears the
 * entries first, parses version "0000" and, when installed, fires the file-resource changed event
 * so that users can fetch their colours again. Lookups are linear scans that return the first
 * entry with a matching name.
 */
#include "shared/userInterface/UiColorTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <memory>

namespace UiColorTableNamespace
{
	Tag const cms_colorFormTag = makeTag("UICT");
	Tag const cms_colorVersionTag = makeTag("0000");
	Tag const cms_colorDataTag = makeTag("DATA");

	std::vector<UiColorTable::Entry> ms_colorEntries;
	std::unique_ptr<LocalEventContext> ms_colorEventContext;

	void loadColors_0000(DataFileReadInterface & reader)
	{
		reader.enterForm(cms_colorVersionTag);
		while (!reader.isAtEndOfForm())
		{
			UiColorTable::Entry & entry = ms_colorEntries.emplace_back();
			reader.enterChunk(cms_colorDataTag);
			reader.readString(entry.name);
			// Each DATA chunk holds the name and then the colour as one 32-bit packed value.
			entry.color = PackedArgb(reader.readUint32());
			reader.exitChunk();
		}
		reader.exitForm();
	}
}

using namespace UiColorTableNamespace;

char const * const UiColorTable::cms_fileName = "system/uicolor_table.xml";

void UiColorTable::install()
{
	ms_colorEventContext = std::make_unique<LocalEventContext>();
	InitializeChain::add(load, "UiColorTable");
	ExitChain::add(remove, "UiColorTable");
}

void UiColorTable::remove()
{
	ms_colorEventContext.reset();
	ms_colorEntries.clear();
}

void UiColorTable::load()
{
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	read(*reader);
}

void UiColorTable::read(DataFileReadInterface & reader)
{
	// Clearing first means a second read replaces the entries instead of appending to them, and an
	// unknown version leaves the table empty.
	ms_colorEntries.clear();
	reader.enterForm(cms_colorFormTag);
	if (reader.getCurrentTag() == cms_colorVersionTag)
		loadColors_0000(reader);
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();

	// A read before install or after remove still fills the entries but fires nothing.
	if (ms_colorEventContext)
		FileResource::getChangedEvent().fire(*ms_colorEventContext);
}

std::vector<UiColorTable::Entry> const & UiColorTable::getColors()
{
	return ms_colorEntries;
}

UiColorTable::Entry const & UiColorTable::findColor(CrcString const & name)
{
	// The default-constructed entry is static, so the reference returned for an unknown name stays
	// valid; references to found entries last only until the next read or remove.
	static Entry const none;
	for (Entry const & entry : ms_colorEntries)
		if (entry.name == name)
			return entry;
	return none;
}

void UiColorTable::validateColor(CrcString const & name, CrcString const & owner)
{
	for (Entry const & entry : ms_colorEntries)
		if (entry.name == name)
			return;
	WARNING(true, ("%s references unknown color '%s'", owner.getString(), name.getString()));
}

LocalEventContext * UiColorTable::getLocalEventContext()
{
	return ms_colorEventContext.get();
}
