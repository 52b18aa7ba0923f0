/*
 * Loads the emote groups into one vector: the free group first, then one group per PGRP chunk,
 * with groups and emotes both in file order. load builds a local vector, moves it in and then
 * fires the file-resource changed event on the table's context. remove clears the groups and drops
 * the context.
 */
#include "shared/player/EmoteTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <memory>

namespace EmoteTableNamespace
{

	Tag const cms_emoteVersion0000 = makeTag("0000");

	std::vector<EmoteTable::Group> ms_emoteGroups;
	std::unique_ptr<LocalEventContext> ms_emoteEventContext;

	// The emotes left in the chunk the reader is in.
	void readEmoteTriples(DataFileReadInterface & reader, EmoteTable::Group & group)
	{
		// Reads icon, auxiliary name and name triples until the chunk ends; an empty chunk gives a
		// group with no emotes.
		while (!reader.isAtEndOfChunk())
		{
			EmoteTable::Emote & emote = group.emotes.emplace_back();
			reader.readString(emote.icon);
			reader.readString(emote.auxiliaryName);
			reader.readString(emote.name);
		}
	}

	void readEmoteVersion0000(DataFileReadInterface & reader, std::vector<EmoteTable::Group> & groups)
	{
		reader.enterForm(cms_emoteVersion0000);
		reader.enterChunk(makeTag("FGRP"));
		// Pushed first, which makes the free group index 0. Its name stays empty because FGRP
		// carries no name.
		readEmoteTriples(reader, groups.emplace_back());
		reader.exitChunk();
		// The loop ends at the first block that is not a PGRP chunk, so a file with no named
		// groups still loads.
		while (reader.enterChunk(makeTag("PGRP"), true))
		{
			EmoteTable::Group & group = groups.emplace_back();
			// Each PGRP chunk starts with its group's name, followed by that group's triples.
			reader.readString(group.name);
			readEmoteTriples(reader, group);
			reader.exitChunk();
		}
		reader.exitForm();
	}
}

using namespace EmoteTableNamespace;

char const * const EmoteTable::cms_fileName = "system/emote_table.xml";

void EmoteTable::install()
{
	ProjectInitializeChain::add(load, "EmoteTable");
	ExitChain::add(remove, "EmoteTable");
	ms_emoteEventContext = std::make_unique<LocalEventContext>();
}

void EmoteTable::remove()
{
	ms_emoteEventContext.reset();
	ms_emoteGroups.clear();
}

void EmoteTable::load()
{
	ms_emoteGroups.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	std::vector<EmoteTable::Group> groups;
	reader->enterForm(makeTag("EMOT"));
	if (reader->getCurrentTag() == cms_emoteVersion0000)
		readEmoteVersion0000(*reader, groups);
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
	ms_emoteGroups = std::move(groups);

	// Only after install has created the context; without it, no event fires.
	if (ms_emoteEventContext)
		FileResource::getChangedEvent().fire(*ms_emoteEventContext);
}

std::vector<EmoteTable::Group> const & EmoteTable::getEmotes()
{
	return ms_emoteGroups;
}

LocalEventContext * EmoteTable::getLocalEventContext()
{
	return ms_emoteEventContext.get();
}
