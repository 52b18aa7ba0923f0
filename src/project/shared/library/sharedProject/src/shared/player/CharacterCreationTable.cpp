/*
 * Loads the playable character kinds from the data file into a namespace-level vector, one entry
 * per "CLAS" form, read strictly in file order. Each form holds a "DATA" chunk of strings and
 * three counts, an "ITEM" chunk of template and equipped pairs, a "CUST" form of customisation
 * categories, then "QEST" and "DESC" string chunks. install registers load, remove and reset on
 * the call chains and creates the event context that load fires after every read. Index look-ups
 * pass through isIndexInTable, which warns, so callers can answer the shared empty entry instead.
 */
#include "shared/player/CharacterCreationTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

namespace CharacterCreationTableNamespace
{
	Tag const cs_version0012 = makeTag("0012");
	Tag const cs_version0013 = makeTag("0013");
	Tag const cs_version0014 = makeTag("0014");

	std::vector<CharacterCreationTable::Entry> ms_creationEntries;
	CharacterCreationTable::Entry const cs_emptyCreationEntry;
	std::unique_ptr<LocalEventContext> ms_creationEventContext;
	char const * const cms_resetName = "CharacterCreationTable";
	CharacterCreationTable::CreationDataPreloader * ms_creationDataPreloader = nullptr;

	std::vector<CrcString> readCreationStrings(DataFileReadInterface & reader, Tag const chunk)
	{
		std::vector<CrcString> strings;
		// Every string up to the end of the chunk becomes one element, so an empty chunk gives an
		// empty vector.
		reader.enterChunk(chunk);
		while (!reader.isAtEndOfChunk())
			reader.readString(strings.emplace_back());
		reader.exitChunk();
		return strings;
	}

	void readCustomizationCategories(DataFileReadInterface & reader, CharacterCreationTable::CustomizationCategories & categories)
	{
		reader.enterForm(makeTag("CUST"));
		while (!reader.isAtEndOfForm())
		{
			reader.enterForm(makeTag("CATE"));
			CrcString name;
			reader.enterChunk(makeTag("DATA"));
			reader.readString(name);
			reader.exitChunk();
			std::vector<CharacterCreationTable::Subcategory> subcategories;
			// Every "SUBC" chunk up to the end of the "CATE" form is one choice: its name, its
			// override, then item templates until the chunk ends.
			while (!reader.isAtEndOfForm())
			{
				CharacterCreationTable::Subcategory & subcategory = subcategories.emplace_back();
				reader.enterChunk(makeTag("SUBC"));
				reader.readString(subcategory.name);
				reader.readString(subcategory.baseWearableOverride);
				while (!reader.isAtEndOfChunk())
					reader.readString(subcategory.itemTemplates.emplace_back());
				reader.exitChunk();
			}
			reader.exitForm();
			// A repeated category takes the later list.
			categories[name] = std::move(subcategories);
		}
		reader.exitForm();
	}

	// "0013" carries one more string after the object template, which nothing uses.
	void readCreationEntry(DataFileReadInterface & reader, Tag const version, CharacterCreationTable::Entry & entry)
	{
		reader.enterForm(makeTag("CLAS"));

		reader.enterChunk(makeTag("DATA"));
		reader.readString(entry.objectTemplate);
		if (version == cs_version0013)
		{
			CrcString dropped;
			reader.readString(dropped);
		}
		// The reads must follow the file's field order exactly, because the reader only walks
		// forward through the chunk.
		reader.readString(entry.uiSceneObjectTemplate);
		reader.readString(entry.dealOfTheDayVendor);
		reader.readString(entry.premiumCharacterVendor);
		reader.readString(entry.lobbyPremiumCharacterVendor);
		reader.readString(entry.className);
		reader.readString(entry.icon);
		// The three counts come after all the strings, as 32-bit integers.
		entry.cash = reader.readInt32();
		entry.healthPotions = reader.readInt32();
		entry.manaPotions = reader.readInt32();
		reader.exitChunk();

		reader.enterChunk(makeTag("ITEM"));
		while (!reader.isAtEndOfChunk())
		{
			CharacterCreationTable::Item & item = entry.items.emplace_back();
			reader.readString(item.itemTemplate);
			item.equipped = reader.readBool();
		}
		reader.exitChunk();

		// These three blocks must come in this order after "ITEM", because each call enters the
		// next block in sequence.
		readCustomizationCategories(reader, entry.customizationCategories);
		entry.startingQuests = readCreationStrings(reader, makeTag("QEST"));
		entry.description = readCreationStrings(reader, makeTag("DESC"));

		reader.exitForm();
	}

	bool isIndexInTable(int const index, char const * const operation)
	{
		// With 3 entries, index 3 or -1 is outside: this warns and answers false, and the caller
		// then answers the empty entry or does nothing.
		bool const inside = index >= 0 && index < static_cast<int>(ms_creationEntries.size());
		WARNING(!inside, ("CharacterCreationTable::%s: index %d is outside the %d entries", operation, index, static_cast<int>(ms_creationEntries.size())));
		return inside;
	}
}

using namespace CharacterCreationTableNamespace;

char const * const CharacterCreationTable::cms_fileName = "system/charactercreation_table.xml";

void CharacterCreationTable::install()
{
	ProjectInitializeChain::add(load, "CharacterCreationTable");
	ExitChain::add(remove, "CharacterCreationTable");
	// The exit chain leaves the reset chain as it is: a set-up after it may find the step there.
	if (!ResetChain::isOnChain(reset, cms_resetName))
		ResetChain::add(reset, cms_resetName);
	// load fires the changed event only while this context exists, so a load after remove still
	// reads the file but fires nothing.
	ms_creationEventContext = std::make_unique<LocalEventContext>();
}

void CharacterCreationTable::remove()
{
	ms_creationEntries.clear();
	// After this, a reset step still on the ResetChain finds no entries and does nothing.
	ms_creationEventContext.reset();
}

void CharacterCreationTable::reset()
{
	// Only the held templates are dropped; the entries stay, and a later fetchObjectTemplate
	// fetches the template again.
	for (CharacterCreationTable::Entry & entry : ms_creationEntries)
		entry.loadedObjectTemplate.reset();
}

void CharacterCreationTable::load()
{
	// The table is cleared before the file is opened, so it is empty for as long as the read is
	// under way.
	ms_creationEntries.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	reader->enterForm(makeTag("CHAR"));
	// The version form's tag is read here, before the form is entered, to choose how each entry is
	// read.
	Tag const version = reader->getCurrentTag();
	if (version != cs_version0012 && version != cs_version0013 && version != cs_version0014)
		DataFileUtilities::reportUnknownVersionTag(*reader);

	std::vector<CharacterCreationTable::Entry> entries;
	// Entries are built in a local vector and swapped in only after the whole version form has
	// been read.
	reader->enterForm(version);
	while (!reader->isAtEndOfForm())
		readCreationEntry(*reader, version, entries.emplace_back());
	reader->exitForm();
	ms_creationEntries.swap(entries);
	reader->exitForm();

	if (ms_creationEventContext)
		FileResource::getChangedEvent().fire(*ms_creationEventContext);
}

int CharacterCreationTable::getNumberOfEntries()
{
	return static_cast<int>(ms_creationEntries.size());
}

CharacterCreationTable::Entry const & CharacterCreationTable::getEntry(int const index)
{
	// The empty entry is a namespace-level constant, so the reference stays valid whatever the
	// index.
	return isIndexInTable(index, "getEntry") ? ms_creationEntries[static_cast<size_t>(index)] : cs_emptyCreationEntry;
}

CharacterCreationTable::Entry const & CharacterCreationTable::findEntry(CrcString const & objectTemplateName)
{
	// This is a linear scan in file order, compared by CrcString equality, so of two entries with
	// one template the earlier wins.
	for (CharacterCreationTable::Entry const & entry : ms_creationEntries)
		if (entry.objectTemplate == objectTemplateName)
			return entry;
	return cs_emptyCreationEntry;
}

void CharacterCreationTable::fetchObjectTemplate(int const index)
{
	if (isIndexInTable(index, "fetchObjectTemplate"))
	{
		CharacterCreationTable::Entry & entry = ms_creationEntries[static_cast<size_t>(index)];
		// This replaces any template already held for the entry.
		entry.loadedObjectTemplate = ObjectTemplateList::fetch(entry.objectTemplate);
	}
}

LocalEventContext * CharacterCreationTable::getLocalEventContext()
{
	return ms_creationEventContext.get();
}

CharacterCreationTable::CreationDataPreloader::~CreationDataPreloader() = default;

void CharacterCreationTable::installCreationDataPreloader(CreationDataPreloader * const preloader)
{
	ms_creationDataPreloader = preloader;
}

void CharacterCreationTable::preloadCreationData(int const index)
{
	// With no preloader installed, or after null was installed, this call does nothing.
	if (ms_creationDataPreloader)
		ms_creationDataPreloader->preloadCreationData(index);
}
