#ifndef INCLUDED_CharacterCreationTable_H
#define INCLUDED_CharacterCreationTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <map>
#include <memory>
#include <vector>

class LocalEventContext;
class ObjectTemplate;

// Every playable character kind: its object template and class, what a new character of it
// starts with, how its look can be customised and the text that describes it. Read from
// "system/charactercreation_table.xml" (form "CHAR", version forms "0012" to "0014", one form
// "CLAS" per entry) at every run of the ProjectInitializeChain, in file order. A missing file
// or an unknown version is fatal. Failed look-ups answer a shared empty entry.
class CharacterCreationTable
{
public:
	struct Item
	{
		CrcString itemTemplate;
		bool equipped = false;
	};

	// One choice of a customisation category.
	struct Subcategory
	{
		CrcString name;
		// Handed to the preview character's inventory when chosen and not empty.
		CrcString baseWearableOverride;
		std::vector<CrcString> itemTemplates;
	};

	// Category name to its choices, in CrcString order (CRC first), not file order.
	typedef std::map<CrcString, std::vector<Subcategory>> CustomizationCategories;

	struct Entry
	{
		CrcString objectTemplate;
		CrcString uiSceneObjectTemplate;
		CrcString dealOfTheDayVendor;
		CrcString premiumCharacterVendor;
		CrcString lobbyPremiumCharacterVendor;
		// A name of the class table.
		CrcString className;
		CrcString icon;
		int32 cash = 0;
		int32 healthPotions = 0;
		int32 manaPotions = 0;
		std::vector<Item> items;
		CustomizationCategories customizationCategories;
		// One per line.
		std::vector<CrcString> description;
		std::vector<CrcString> startingQuests;
		// Empty until fetchObjectTemplate; emptied again by the reset step.
		std::shared_ptr<ObjectTemplate const> loadedObjectTemplate;
	};

	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain, the remove step on the ExitChain and the reset
	// step on the ResetChain, all "CharacterCreationTable", and the table's event context.
	static void install();

	static int getNumberOfEntries();
	// An index outside the entries (the server's class indexes come here) gives the empty
	// entry, with a warning.
	static Entry const & getEntry(int index);
	// The first entry of that object template; the empty entry when none has it.
	static Entry const & findEntry(CrcString const & objectTemplateName);
	// Fetches the entry's object template and keeps it in the entry; an index outside the
	// entries does nothing but warn.
	static void fetchObjectTemplate(int index);

	// Preloading an entry's creation data is the client's (it installs it; not owned; null
	// uninstalls); without one nothing happens.
	class CreationDataPreloader
	{
	public:
		virtual ~CreationDataPreloader();
		virtual void preloadCreationData(int index) = 0;
	};
	static void installCreationDataPreloader(CreationDataPreloader * preloader);
	static void preloadCreationData(int index);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
	static void reset();
};

#endif
