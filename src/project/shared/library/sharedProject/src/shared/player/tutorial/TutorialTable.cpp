/*
 * Reads the tutorial table file into static lists of entries and categories. Helpers enter a
 * kind's form and its version form, read the DATA chunk whose fields depend on the version, then
 * read the nested forms. load clears the lists, reads the file into local vectors and swaps them
 * in, then fires the changed event on the table's context. install registers load and remove on
 * their chains and fills the editor's name lists. load may run again later, while remove drops
 * everything, including the context.
 */
#include "shared/player/tutorial/TutorialTable.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/player/tutorial/TutorialEventMonitorTemplateFactory.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/objectAction/ObjectActionFactory.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"
#include "shared/resource/FileResource.h"

#include <algorithm>
#include <initializer_list>

namespace TutorialTableNamespace
{
	Tag const cs_tutorialTableTag = makeTag("TUTT");
	Tag const cs_tutorialEntryTag = makeTag("TUTE");
	Tag const cs_tutorialCategoryTag = makeTag("UICT");
	Tag const cs_tutorialStageTag = makeTag("STGE");
	Tag const cs_tutorialMonitorTag = makeTag("TEMT");
	Tag const cs_tutorialDataTag = makeTag("DATA");
	Tag const cs_tutorialVersion0000 = makeTag("0000");
	Tag const cs_tutorialVersion0001 = makeTag("0001");
	Tag const cs_tutorialVersion0002 = makeTag("0002");

	std::vector<std::shared_ptr<TutorialTable::Entry const>> ms_tutorialEntries;
	std::vector<std::shared_ptr<TutorialTable::Category const>> ms_tutorialCategories;
	std::vector<CrcString> ms_completionMethodNames;
	std::vector<CrcString> ms_hardwareActionNames;
	std::unique_ptr<LocalEventContext> ms_tutorialEventContext;

	// Enters the kind's form and its version form, fatal for a version not listed.
	Tag enterTutorialForm(DataFileReadInterface & reader, Tag const kind, std::initializer_list<Tag> const versions)
	{
		reader.enterForm(kind);
		Tag const version = reader.getCurrentTag();
		// The version is the tag of the first sub-form; any tag missing from the list goes to
		// reportUnknownVersionTag.
		if (std::find(versions.begin(), versions.end(), version) == versions.end())
			DataFileUtilities::reportUnknownVersionTag(reader);
		reader.enterForm(version);
		return version;
	}

	// Closes the version form and then the kind form, mirroring enterTutorialForm. Any chunk or
	// inner form must already be closed.
	void leaveTutorialForm(DataFileReadInterface & reader)
	{
		reader.exitForm();
		reader.exitForm();
	}

	std::vector<CrcString> readTutorialStrings(DataFileReadInterface & reader)
	{
		std::vector<CrcString> strings;
		// Reads until the chunk ends, so the list must be the chunk's last field. Both callers
		// read it last, and an empty tail gives an empty vector.
		while (!reader.isAtEndOfChunk())
			reader.readString(strings.emplace_back());
		return strings;
	}

	std::shared_ptr<TutorialTable::Entry const> readTutorialEntry(DataFileReadInterface & reader)
	{
		std::shared_ptr<TutorialTable::Entry> const entry = std::make_shared<TutorialTable::Entry>();
		enterTutorialForm(reader, cs_tutorialEntryTag, {cs_tutorialVersion0000});
		reader.enterChunk(cs_tutorialDataTag);
		reader.readString(entry->name);
		reader.readString(entry->prerequisiteZoneFlag);
		reader.exitChunk();
		reader.enterForm(cs_tutorialMonitorTag);
		// An editing tool keeps no monitors.
		if (Os::isTool())
			reader.exitFormSkipping();
		else
		{
			// The factory reads the one monitor template's form inside TEMT.
			entry->eventMonitorTemplate = TutorialEventMonitorTemplateFactory::create(reader);
			reader.exitForm();
		}
		// Read after TEMT is closed, at the level of the entry's version form.
		ObjectActionFactory::readObjectActions(entry->completionObjectActions, reader);
		leaveTutorialForm(reader);
		return entry;
	}

	std::shared_ptr<TutorialTable::Category::Stage const> readTutorialStage(DataFileReadInterface & reader)
	{
		std::shared_ptr<TutorialTable::Category::Stage> const stage = std::make_shared<TutorialTable::Category::Stage>();
		Tag const version = enterTutorialForm(reader, cs_tutorialStageTag, {cs_tutorialVersion0000, cs_tutorialVersion0001, cs_tutorialVersion0002});
		reader.enterChunk(cs_tutorialDataTag);
		reader.readString(stage->name);
		stage->hidesCategory = reader.readBool();
		stage->completionMethod = reader.readInt32();
		stage->completionDuration = reader.readInt32();
		reader.readString(stage->completionPage);
		// Version 0000 has no hardware action, so it stays HA_none. Version 0001 adds it plus one
		// more int, which is read and discarded. Version 0002 adds it plus the listened events up
		// to the chunk's end. For example, a 0001 chunk holds name, bool, int, int, page, hardware
		// action, then the ignored int.
		if (version != cs_tutorialVersion0000)
			stage->hardwareAction = reader.readInt32();
		if (version == cs_tutorialVersion0001)
			static_cast<void>(reader.readInt32());
		if (version == cs_tutorialVersion0002)
			stage->listenedUiEvents = readTutorialStrings(reader);
		reader.exitChunk();
		// Prerequisites come before actions, the order in which the file stores them after the
		// chunk.
		ObjectPrerequisiteFactory::readObjectPrerequisites(stage->completionPagePrerequisites, reader);
		ObjectActionFactory::readObjectActions(stage->objectActions, reader);
		leaveTutorialForm(reader);
		return stage;
	}

	std::shared_ptr<TutorialTable::Category const> readTutorialCategory(DataFileReadInterface & reader)
	{
		std::shared_ptr<TutorialTable::Category> const category = std::make_shared<TutorialTable::Category>();
		Tag const version = enterTutorialForm(reader, cs_tutorialCategoryTag, {cs_tutorialVersion0000, cs_tutorialVersion0001, cs_tutorialVersion0002});
		reader.enterChunk(cs_tutorialDataTag);
		reader.readString(category->name);
		category->initiateOnCharacterCreate = reader.readBool();
		category->canBeResetByPlayer = reader.readBool();
		// Version 0000 stops after the two flags. Version 0001 adds the character-creation flag
		// and the follow-up name, and 0002 also adds the blocked events up to the chunk's end.
		if (version != cs_tutorialVersion0000)
		{
			category->partOfCharacterCreation = reader.readBool();
			reader.readString(category->followupCategory);
		}
		if (version == cs_tutorialVersion0002)
			category->blockedUiEvents = readTutorialStrings(reader);
		reader.exitChunk();
		// When the stages form is absent, the category keeps an empty stage list.
		if (reader.enterForm(cs_tutorialStageTag, true))
		{
			// Each stage is its own STGE form inside the outer one, read until that outer form
			// ends, so stage order is file order.
			while (!reader.isAtEndOfForm())
				category->stages.push_back(readTutorialStage(reader));
			reader.exitForm();
		}
		leaveTutorialForm(reader);
		return category;
	}

	void readTutorialEntries(DataFileReadInterface & reader, std::vector<std::shared_ptr<TutorialTable::Entry const>> & entries)
	{
		while (!reader.isAtEndOfForm())
			entries.push_back(readTutorialEntry(reader));
	}
}

using namespace TutorialTableNamespace;

char const * const TutorialTable::cms_fileName = "system/tutorial_table.xml";

void TutorialTable::install()
{
	ProjectInitializeChain::add(load, "TutorialTable");
	ExitChain::add(remove, "TutorialTable");
	ms_tutorialEventContext = std::make_unique<LocalEventContext>();
	// The order matches CompletionMethod 0 to 3, so a method's value indexes this list.
	ms_completionMethodNames = {CrcString("On Page View"), CrcString("On Ui Event"), CrcString("On Timer"), CrcString("On Object Action")};
	// Index 0 is the empty name for HA_none, and the rest follow HardwareAction 1 to 4.
	ms_hardwareActionNames = {CrcString(), CrcString("specific ui event"), CrcString("camera rotated"), CrcString("camera zoomed"), CrcString("joystick moved")};
}

void TutorialTable::load()
{
	ms_tutorialEntries.clear();
	ms_tutorialCategories.clear();
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(CrcString(cms_fileName));
	std::vector<std::shared_ptr<Entry const>> entries;
	std::vector<std::shared_ptr<Category const>> categories;
	// A 0000 table holds entry forms directly in its version form and has no categories. A 0001
	// table nests the entries in TUTE and the categories in UICT.
	Tag const version = enterTutorialForm(*reader, cs_tutorialTableTag, {cs_tutorialVersion0000, cs_tutorialVersion0001});
	if (version == cs_tutorialVersion0000)
		readTutorialEntries(*reader, entries);
	else
	{
		reader->enterForm(cs_tutorialEntryTag);
		readTutorialEntries(*reader, entries);
		reader->exitForm();
		reader->enterForm(cs_tutorialCategoryTag);
		while (!reader->isAtEndOfForm())
			categories.push_back(readTutorialCategory(*reader));
		reader->exitForm();
	}
	leaveTutorialForm(*reader);
	// The lists were cleared at the start, so each swap moves the new data in and leaves the
	// locals empty.
	ms_tutorialEntries.swap(entries);
	ms_tutorialCategories.swap(categories);

	// Skipped after remove has reset the context, so a load that runs then sends no change event.
	if (ms_tutorialEventContext)
		FileResource::getChangedEvent().fire(*ms_tutorialEventContext);
}

void TutorialTable::remove()
{
	// The context goes first, so any later load fires nothing.
	ms_tutorialEventContext.reset();
	ms_tutorialEntries.clear();
	ms_tutorialCategories.clear();
	ms_completionMethodNames.clear();
	ms_hardwareActionNames.clear();
}

std::vector<std::shared_ptr<TutorialTable::Entry const>> const & TutorialTable::getEntries()
{
	return ms_tutorialEntries;
}

std::vector<std::shared_ptr<TutorialTable::Category const>> const & TutorialTable::getCategories()
{
	return ms_tutorialCategories;
}

std::shared_ptr<TutorialTable::Category const> TutorialTable::findCategory(uint32 const nameCrc)
{
	// A linear scan by CRC; when names repeat, the first category in file order wins.
	for (std::shared_ptr<Category const> const & category : ms_tutorialCategories)
		if (category->name.getCrc() == nameCrc)
			return category;
	return {};
}

std::vector<CrcString> TutorialTable::getCategoryNames()
{
	// Starts with the empty name, so the list is one longer than getCategories: two categories
	// give three names.
	std::vector<CrcString> names{CrcString()};
	for (std::shared_ptr<Category const> const & category : ms_tutorialCategories)
		names.push_back(category->name);
	return names;
}

std::vector<CrcString> TutorialTable::getStageNames(uint32 const categoryNameCrc)
{
	std::vector<CrcString> names;
	if (std::shared_ptr<Category const> const category = findCategory(categoryNameCrc))
		for (std::shared_ptr<Category::Stage const> const & stage : category->stages)
			names.push_back(stage->name);
	return names;
}

void TutorialTable::validateCategoryName(CrcString const & ownerName, CrcString const & categoryName)
{
	WARNING(!findCategory(categoryName.getCrc()), ("'%s' specifies unknown tutorial categoryName '%s'", ownerName.getString(), categoryName.getString()));
}

void TutorialTable::validateStageName(CrcString const & ownerName, CrcString const & categoryName, CrcString const & stageName)
{
	validateCategoryName(ownerName, categoryName);
	// validateCategoryName has already warned about an unknown category, so here that case returns
	// quietly with no stages to check.
	std::shared_ptr<Category const> const category = findCategory(categoryName.getCrc());
	if (!category)
		return;
	for (std::shared_ptr<Category::Stage const> const & stage : category->stages)
		if (stage->name.getCrc() == stageName.getCrc())
			return;
	// Reached only when no stage's CRC matched.
	WARNING(true, ("'%s' specifies unknown tutorial stageName '%s' in category '%s'", ownerName.getString(), stageName.getString(), categoryName.getString()));
}

std::vector<CrcString> const & TutorialTable::getCompletionMethodNames()
{
	return ms_completionMethodNames;
}

std::vector<CrcString> const & TutorialTable::getHardwareActionNames()
{
	return ms_hardwareActionNames;
}

LocalEventContext * TutorialTable::getLocalEventContext()
{
	return ms_tutorialEventContext.get();
}
