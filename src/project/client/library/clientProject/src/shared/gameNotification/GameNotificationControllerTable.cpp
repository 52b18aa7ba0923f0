/*
 * Keeps the registry of notification controller kinds in four static maps and fills the table's
 * entries from the controller table file. Registration stores a kind's create function and
 * serializer under its tag and maps tag and name both ways. Loading walks the file's entries,
 * reads each one's enabled byte and template, and hands the kind's own block to its serializer.
 * Making controllers joins the maps by tag: a kind needs a registration and an enabled entry, and
 * for the batch also a name the player's account has not switched off. Reset drops only the
 * entries; the exit step clears everything, then fails if any kind was still registered.
 */
#include "shared/gameNotification/GameNotificationControllerTable.h"

#include "shared/game/SessionEvents.h"
#include "shared/gameNotification/GameNotificationController.h"
#include "shared/gameNotification/GameNotificationControllerSerializer.h"
#include "shared/gameNotification/GameNotificationTemplate.h"
#include "shared/window/GameWindow.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/object/Object.h"
#include "shared/random/UniqueId.h"
#include "shared/resource/ResourceList.h"

#include <map>
#include <set>

namespace GameNotificationControllerTableNamespace
{
	char const * const cs_tableChainName = "GameNotificationControllerTable";
	// The outer form and each entry form share this tag; only their depth in the file tells them
	// apart.
	Tag const cs_tableTag = makeTag("GNCT");
	Tag const cs_tableVersion = makeTag("0000");
	Tag const cs_tableEntriesTag = makeTag("PGNC");
	Tag const cs_tableEntryTag = makeTag("GNCT");
	Tag const cs_tableEntryDataTag = makeTag("DATA");

	// What a kind registers: the function that makes its controllers and its one settings
	// serializer, kept alive by the table until the kind unregisters.
	struct ControllerRegistration
	{
		GameNotificationControllerTable::CreateFunction create;
		std::shared_ptr<GameNotificationControllerSerializer> serializer;
	};

	// What the table file says for one kind: whether it is made at all, and the template every
	// controller of that kind is built with.
	struct ControllerEntry
	{
		bool enabled;
		std::shared_ptr<GameNotificationTemplate const> notificationTemplate;
	};

	// Maps by tag run in the tag's 32-bit order.
	std::map<Tag, ControllerRegistration> ms_controllerRegistrations;
	// Filled only by registerController; every registered tag has its name here.
	std::map<Tag, CrcString> ms_controllerNames;
	// Kept in step with ms_controllerNames; a name given to two tags maps to the later one.
	std::map<CrcString, Tag> ms_controllerTagsByName;
	// Filled by loading, emptied by reset; a kind's entry also goes when it unregisters.
	std::map<Tag, ControllerEntry> ms_controllerEntries;

	// Reads the kind's block through its serializer; the block's tag is the kind's.
	Tag loadControllerData(DataFileReadInterface & reader)
	{
		// The reader stands at the kind's block, so its tag, read without entering it, picks the
		// serializer.
		Tag const tag = reader.getCurrentTag();
		std::map<Tag, ControllerRegistration>::const_iterator const found = ms_controllerRegistrations.find(tag);
		FATAL(found == ms_controllerRegistrations.end(), ("Attempting to load notification controller static data for tag %s that has not been registered.", TagString(tag).c_str()));
		// The serializer stays registered while it reads, whatever it does.
		std::shared_ptr<GameNotificationControllerSerializer> const serializer = found->second.serializer;
		// The serializer reads the block itself; loadControllerEntry exits the entry form as soon
		// as this returns.
		serializer->read(reader);
		return tag;
	}

	// Reads one entry in the file's fixed order: DATA chunk, template, then the kind's block.
	// Because emplace never overwrites, the first entry of a tag keeps its flag and template,
	// while a later entry's block is still handed to the serializer.
	void loadControllerEntry(DataFileReadInterface & reader)
	{
		reader.enterForm(cs_tableEntryTag);
		reader.enterChunk(cs_tableEntryDataTag);
		// Any nonzero byte counts as enabled, so 1 and 2 both switch the kind on.
		bool const enabled = reader.readInt8() != 0;
		reader.exitChunk();
		// The template reader consumes the entry's template form, leaving the reader at the kind's
		// block.
		std::shared_ptr<GameNotificationTemplate const> const notificationTemplate = GameNotificationTemplate::read(reader);
		Tag const tag = loadControllerData(reader);
		ms_controllerEntries.emplace(tag, ControllerEntry{enabled, notificationTemplate});
		reader.exitForm();
	}

	// Reads entries until the PGNC form ends; an empty form leaves the table with no entries, so
	// no controller is ever made.
	void loadControllerTable_0000(DataFileReadInterface & reader)
	{
		reader.enterForm(cs_tableVersion);
		reader.enterForm(cs_tableEntriesTag);
		while (!reader.isAtEndOfForm())
			loadControllerEntry(reader);
		reader.exitForm();
		reader.exitForm();
	}

	// The kinds the player's account switched off, by name.
	std::set<CrcString> collectSwitchedOffControllers(std::shared_ptr<Object> const & player)
	{
		// With no player, a default-constructed UniqueId is passed and the account query is not
		// asked.
		UniqueId const accountId = player ? GetAccountIdQuery::ask(*player, UniqueId()) : UniqueId();
		std::set<CrcString> names;
		GameWindow::collectDisabledNotifications(accountId, names);
		return names;
	}
}

using namespace GameNotificationControllerTableNamespace;

char const * const GameNotificationControllerTable::cms_fileName = "system/game_notification_controller_table.xml";

// Each call adds loadFile and the exit check again; only the reset step is guarded against a
// second add.
void GameNotificationControllerTable::install()
{
	ProjectInitializeChain::add(loadFile, cs_tableChainName);
	// The exit chain leaves the reset chain as it is: a set-up after it may find the step there.
	if (!ResetChain::isOnChain(reset, cs_tableChainName))
		ResetChain::add(reset, cs_tableChainName);
	ExitChain::add(remove, cs_tableChainName);
}

void GameNotificationControllerTable::remove()
{
	// Everything goes before the report, so that a run that goes on after it starts clean.
	CrcString const left = ms_controllerNames.empty() ? CrcString() : ms_controllerNames.begin()->second;
	bool const anyLeft = !ms_controllerRegistrations.empty();
	ms_controllerRegistrations.clear();
	ms_controllerNames.clear();
	ms_controllerTagsByName.clear();
	ms_controllerEntries.clear();
	FATAL(anyLeft, ("Game notification controller [%s] was not unregistered.", left.getString()));
}

// Registrations stay, so a later load still finds every kind's serializer.
void GameNotificationControllerTable::reset()
{
	ms_controllerEntries.clear();
}

// Only the tag is checked for duplicates; a name reused under another tag overwrites the
// name-to-tag mapping.
void GameNotificationControllerTable::registerController(Tag const tag, CrcString const & name, CreateFunction const create, std::shared_ptr<GameNotificationControllerSerializer> const & serializer)
{
	FATAL(ms_controllerRegistrations.count(tag) != 0, ("Tried to register player notification controller with tag %s, but it has already been registered.", TagString(tag).c_str()));
	ms_controllerRegistrations[tag] = ControllerRegistration{create, serializer};
	ms_controllerNames[tag] = name;
	ms_controllerTagsByName[name] = tag;
}

// The entry is erased too, because createControllers treats an entry without a registration as
// fatal.
void GameNotificationControllerTable::unregisterController(Tag const tag)
{
	FATAL(ms_controllerRegistrations.count(tag) == 0, ("Tried to unregister player notification controller with tag %s, but it has not been registered.", TagString(tag).c_str()));
	ms_controllerRegistrations.erase(tag);
	ms_controllerEntries.erase(tag);
	std::map<Tag, CrcString>::iterator const name = ms_controllerNames.find(tag);
	// The name is looked up rather than assumed, so a missing one is simply skipped.
	if (name != ms_controllerNames.end())
	{
		ms_controllerTagsByName.erase(name->second);
		ms_controllerNames.erase(name);
	}
}

// Returns null for an unknown name, a kind with no entry or registration, or a disabled entry; the
// player's switches are not consulted.
std::shared_ptr<GameNotificationController> GameNotificationControllerTable::createController(std::shared_ptr<Object> const & player, CrcString const & name, std::shared_ptr<GameNotificationManagementInterface> const & manager)
{
	std::map<CrcString, Tag>::const_iterator const tag = ms_controllerTagsByName.find(name);
	if (tag == ms_controllerTagsByName.end())
		return nullptr;
	std::map<Tag, ControllerEntry>::const_iterator const entry = ms_controllerEntries.find(tag->second);
	std::map<Tag, ControllerRegistration>::const_iterator const registration = ms_controllerRegistrations.find(tag->second);
	if (entry == ms_controllerEntries.end() || registration == ms_controllerRegistrations.end() || !entry->second.enabled)
		return nullptr;
	return registration->second.create(entry->second.notificationTemplate, player, manager);
}

void GameNotificationControllerTable::createControllers(std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager, std::vector<std::shared_ptr<GameNotificationController>> & out)
{
	// Nothing read, nothing to make: the account's switches are not asked.
	if (ms_controllerEntries.empty())
		return;
	// Asked once for the whole batch, not once per kind.
	std::set<CrcString> const switchedOff = collectSwitchedOffControllers(player);
	// A copy: a kind's construction may register or unregister.
	std::map<Tag, ControllerEntry> const entries = ms_controllerEntries;
	for (auto const & [tag, entry] : entries)
	{
		std::map<Tag, CrcString>::const_iterator const name = ms_controllerNames.find(tag);
		// Switched-off kinds are skipped before the registration check, so they never reach the
		// fatal below.
		if (switchedOff.count(name != ms_controllerNames.end() ? name->second : CrcString()) != 0)
			continue;
		std::map<Tag, ControllerRegistration>::const_iterator const registration = ms_controllerRegistrations.find(tag);
		// Checked even for disabled entries: any entry read must still have its kind registered.
		FATAL(registration == ms_controllerRegistrations.end(), ("Tried to create controller with tag %s which has loaded data, but no utility methods.  This is a programming error.", TagString(tag).c_str()));
		if (entry.enabled)
			out.push_back(registration->second.create(entry.notificationTemplate, player, manager));
	}
}

// Any version other than 0000 is reported through DataFileUtilities before the 0000 reader runs.
void GameNotificationControllerTable::load(DataFileReadInterface & reader)
{
	reader.enterForm(cs_tableTag);
	if (reader.getCurrentTag() != cs_tableVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	loadControllerTable_0000(reader);
	reader.exitForm();
}

void GameNotificationControllerTable::loadFile()
{
	CrcString const name(cms_fileName);
	// Held for the whole function, so it covers the open and the entire read.
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name);
	load(*reader);
}
