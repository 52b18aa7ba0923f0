#ifndef INCLUDED_AbilityEffectCategoryTable_H
#define INCLUDED_AbilityEffectCategoryTable_H

#include "shared/core/CrcString.h"

#include <vector>

class LocalEventContext;

// The names of the ability effect categories that effect templates, combo actions and the
// category object actions and prerequisites may use, read from
// "system/abilityeffectcategory_table.xml" (form "AECT", chunk "0000": one name after another)
// when the engine's InitializeChain runs, and kept sorted by text (byte-wise, the shorter
// first on a common prefix). Editors offer the names; validation warns about others. A missing
// file or an unknown version is fatal.
class AbilityEffectCategoryTable
{
public:
	static char const * const cms_fileName;
	// The labels of editors that pick categories: a list of them, and one of its entries.
	static char const * const cms_categoriesLabel;
	static char const * const cms_categoryLabel;

	// The load on the InitializeChain and the remove step on the ExitChain, both
	// "AbilityEffectCategoryTable", and the table's event context.
	static void install();
	static void load();
	static void remove();

	// Sorted by text.
	static std::vector<CrcString> const & getCategories();
	// Warns "%s specifies unknown ability effect category: %s" (referring resource, category)
	// for a non-empty category the table does not hold; letter case counts.
	static void validate(CrcString const & category, CrcString const & referringName);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();
};

#endif
