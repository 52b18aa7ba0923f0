/*
 * Loads the content event table into a module-level vector and signals each load through the
 * table's own event context. install adds load to the project initialize chain and remove to the
 * exit chain, and creates the context. load clears the vector and refills it with one event per
 * "INFO" form, in file order, then fires the file-resource changed event on the context if it
 * exists. Callers get the vector by const reference, so a later load changes what they see.
 */
#include "shared/contentEvent/ContentEventTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <memory>
#include <string>

namespace ContentEventTableNamespace
{
	Tag const cms_contentEventVersion0000 = makeTag("0000");
	Tag const cms_contentEventVersion0001 = makeTag("0001");

	// The vector itself outlives loads, so the reference from getContentEvents stays usable, but
	// references to its elements do not survive a load or remove.
	std::vector<ContentEventTable::ContentEvent> ms_contentEvents;
	// Created by install and reset by remove; load fires the changed event only while it exists,
	// so a load after remove notifies nobody.
	std::unique_ptr<LocalEventContext> ms_contentEventContext;

	// The date is stored as text and handed to Timestamp::parse as read.
	Timestamp readDate(DataFileReadInterface & reader)
	{
		std::string text;
		reader.readString(text);
		return Timestamp::parse(text);
	}

	// Appends one string per remaining value until the chunk ends, without clearing names first;
	// an empty chunk adds nothing.
	void readNames(DataFileReadInterface & reader, Tag const chunkTag, std::vector<CrcString> & names)
	{
		reader.enterChunk(chunkTag);
		while (!reader.isAtEndOfChunk())
			reader.readString(names.emplace_back());
		reader.exitChunk();
	}

	// Version "0001" added the required ability effect before the spawned object.
	void readVersion(DataFileReadInterface & reader, Tag const version)
	{
		reader.enterForm(version);
		while (!reader.isAtEndOfForm())
		{
			// The event is appended first and its fields are filled in place, so the vector keeps
			// the file's order.
			ContentEventTable::ContentEvent & contentEvent = ms_contentEvents.emplace_back();
			reader.enterForm(makeTag("INFO"));
			reader.enterChunk(makeTag("DATA"));
			reader.readString(contentEvent.key);
			contentEvent.startDate = readDate(reader);
			contentEvent.endDate = readDate(reader);
			contentEvent.chance = reader.readFloat();
			// Only version "0001" stores this string here; for "0000" the field keeps its default.
			if (version == cms_contentEventVersion0001)
				reader.readString(contentEvent.requiredAbilityEffectTemplate);
			reader.readString(contentEvent.spawnObjectTemplate);
			reader.exitChunk();
			// The "OTFV" chunk must come before "OBTV", because each is entered by tag in this
			// order.
			readNames(reader, makeTag("OTFV"), contentEvent.allowedObjectTemplateForms);
			readNames(reader, makeTag("OBTV"), contentEvent.allowedObjectTemplates);
			reader.exitForm();
		}
		reader.exitForm();
	}
}

using namespace ContentEventTableNamespace;

char const * const ContentEventTable::cms_fileName = "system/content_event_table.xml";

void ContentEventTable::install()
{
	ProjectInitializeChain::add(load, "ContentEventTable");
	ExitChain::add(remove, "ContentEventTable");
	ms_contentEventContext = std::make_unique<LocalEventContext>();
}

void ContentEventTable::remove()
{
	ms_contentEventContext.reset();
	ms_contentEvents.clear();
}

void ContentEventTable::load()
{
	// Cleared first so that a reload replaces the previous events instead of appending to them.
	ms_contentEvents.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	reader->enterForm(makeTag("COEV"));
	// The version is the tag nested directly in "COEV"; readVersion enters that form itself.
	Tag const version = reader->getCurrentTag();
	if (version == cms_contentEventVersion0001 || version == cms_contentEventVersion0000)
		readVersion(*reader, version);
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();

	// Guarded because load can run while the context is absent, and then no event is fired.
	if (ms_contentEventContext)
		FileResource::getChangedEvent().fire(*ms_contentEventContext);
}

std::vector<ContentEventTable::ContentEvent> const & ContentEventTable::getContentEvents()
{
	return ms_contentEvents;
}

LocalEventContext * ContentEventTable::getLocalEventContext()
{
	return ms_contentEventContext.get();
}
