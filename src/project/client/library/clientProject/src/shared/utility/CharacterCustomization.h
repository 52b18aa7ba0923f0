#ifndef INCLUDED_CharacterCustomization_H
#define INCLUDED_CharacterCustomization_H

#include "shared/player/CharacterCreationTable.h"

#include <map>
#include <memory>
#include <vector>

class ItemTemplate;
class ObjectTemplate;

// The character-creation and customisation windows' choice of option in each customisation
// category of a class: stepping through the options, drawing them at random, and keeping
// what they are made of cached while the window is open.
class CharacterCustomization
{
public:
	struct Selection
	{
		CrcString category;
		int option = 0;
	};

	// By category name; owned by the window.
	typedef std::map<CrcString, Selection> Selections;

	// Moves the category's option by delta, wrapping at both ends; a category the selection
	// does not hold yet starts at option 0. A category the entry lacks changes nothing.
	static void stepCategory(CrcString const & category, int delta, CharacterCreationTable::Entry const & entry, Selections & selections);
	// Steps by a random 1 to n - 1, so a category of two or more options always changes; one
	// of one option stays.
	static void randomizeCategory(CrcString const & category, CharacterCreationTable::Entry const & entry, Selections & selections);
	// Every category of the entry, in the entry's order (by the CRCs of their names).
	static void randomizeAll(CharacterCreationTable::Entry const & entry, Selections & selections);
	// Fetches every option's item templates and the object templates of their wearables, and
	// keeps them in the lists.
	static void preloadAssets(CharacterCreationTable::Entry const & entry, std::vector<std::shared_ptr<ItemTemplate const>> & itemTemplates, std::vector<std::shared_ptr<ObjectTemplate const>> & objectTemplates);
	// Makes the character-creation table's creation-data preload fetch an entry's assets as
	// above and keep them until that entry is preloaded again or the exit chain runs.
	static void installCreationDataPreload();
};

#endif
